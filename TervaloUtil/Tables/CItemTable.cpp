/*
 * Parses the compound cells of an item row, sorts rows into the lists used for random draws, the
 * market, star experience and planting, and answers what kind of item a row is. LoadItem runs Init
 * on the row before filing it. The kind tests turn the row's type texts into enum values on each
 * call, while tests such as IsExChange and IsUseSkill read fields that Init fills. ClearItems
 * drops the filed lists so that a new load does not add to old ones.
 */
#include "TervaloUtil/Tables/CItemTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

#include <array>

namespace {

// These column numbers only tell a logged fault where the cell is; they do not choose what is
// read.
constexpr int kColExChange = 22;
constexpr int kColAddPro = 32;
constexpr int kColObtain = 35;

// The codex kinds of GetTuJianType.
constexpr std::int32_t kTuJianSkill = 2;
constexpr std::int32_t kTuJianEquip = 3;
constexpr std::int32_t kTuJianWine = 4;
constexpr std::int32_t kTuJianFood = 5;
constexpr std::int32_t kTuJianPill = 6;
constexpr std::int32_t kTuJianMaterial = 7;

TableCellRef At(const CItemPair& r, int column, std::string_view cell) {
    return TableCellRef(CItemTable::kCsvName, r.m_nID, column, cell);
}

// "count|item": both or neither.
void ParseExChange(CItemPair& r) {
    // Returning early keeps the values Init has just set, which stand for no exchange. "5|1001"
    // means a need of 5 and item 1001.
    if (r.m_strExChangeInfo.empty()) return;
    const auto p = TableCells::Pieces(r.m_strExChangeInfo, GlobleConfig::SplitSymbol_Part());
    if (p.size() != 2) return;
    // Read into locals first, so a bad second piece cannot leave the count set without its item.
    std::int32_t need = 0;
    std::int32_t item = 0;
    if (!TableCells::Int32Piece(p[0], need) || !TableCells::Int32Piece(p[1], item)) {
        At(r, kColExChange, r.m_strExChangeInfo).Fault("a piece is no number");
        return;
    }
    r.m_nNeedNumber = need;
    r.m_nExChangeItemID = item;
}

void LogAddPro(const CItemPair& r, std::string_view tail) {
    DebugCustom::LogError("item.csv ID:" + std::to_string(r.m_nID) + "  AddPro:" + r.m_strAddPro + std::string(tail));
}

// "level*type*value[*target]"; a level other than 1 or 2 is kept but logged.
void ParseAddPro(CItemPair& r) {
    if (r.m_strAddPro.empty()) return;
    const auto p = TableCells::Pieces(r.m_strAddPro, GlobleConfig::SplitSymbol_VarLink());
    // Level, type and value are required, so fewer than three pieces are logged and the fields
    // stay untouched.
    if (p.size() <= 2) {
        LogAddPro(r, "Error!!!!");
        return;
    }
    std::array<std::int32_t, 4> v{0, 0, 0, 0};
    // Pieces after the fourth are ignored. With three pieces "1*2*50" the target field keeps the
    // value it had; "1*2*50*1" sets it to 1.
    const std::size_t n = p.size() > 3 ? 4 : 3;
    for (std::size_t i = 0; i < n; ++i) {
        // The row is written only after the loop has read each needed piece, so a fault changes
        // none of the four fields.
        if (!TableCells::Int32Piece(p[i], v[i])) {
            At(r, kColAddPro, r.m_strAddPro).Fault("a piece is no number");
            return;
        }
    }
    r.m_nAttrPro = v[0];
    r.m_nAddProType = v[1];
    r.m_nAddProValue = v[2];
    if (n == 4) r.m_nIsAddMainRolePro = v[3];
    if (r.m_nAttrPro != 1 && r.m_nAttrPro != 2) LogAddPro(r, "'s AttrPro Type Error!!!!");
}

// "item*count|item*count", on the fixed characters whatever the separators say.
void ParseObtain(CItemPair& r) {
    constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    // The list is replaced and not extended, so running Init again on a row does not double its
    // contents.
    r.m_lstObtainItem = TableCells::Records(r.m_strObtainItemInfo, '|', '*', kPair,
                                            At(r, kColObtain, r.m_strObtainItemInfo),
                                            [](const std::array<TableValue, 2>& v) {
                                                RewardItem item;
                                                item.m_nItemID = v[0].i;
                                                item.m_nItemCountMax = v[1].i;
                                                return item;
                                            });
}

// The market kind of a market row, by the first test that holds.
bool MarketKind(const CItemPair& r, eMarketType& kind) {
    // The type tests exclude one another, since a row has a single item type. A row of another
    // type, such as food or a pill, gets no market kind and kind is left alone.
    if (r.IsMaterial()) {
        kind = eMT_Material;
    } else if (r.IsItem()) {
        kind = eMT_Other;
    } else if (r.IsEquip()) {
        // Equipment belonging to a suit is listed under the suit kind only.
        kind = r.m_nSuitID > 0 ? eMT_Suit : eMT_Equip;
    } else if (r.IsSkill()) {
        kind = eMT_Skill;
    } else {
        return false;
    }
    return true;
}

bool IsMarketRow(const CItemPair& r) {
    // A row needs the shop flag, a price in gold or in diamonds, and a positive show count.
    return r.m_bIsShopItem && (r.m_nUseGold > 0 || r.m_nUseDiamond > 0) && r.m_nShopShowCount > 0;
}

}  // namespace

// ---- the table ------------------------------------------------------------

void CItemTable::LoadItem(const std::shared_ptr<CItemPair>& row) {
    CItemPair& r = *row;
    // Parsing comes first, so the row is complete by the time it is shared with the lists.
    r.Init();
    if (IsMarketRow(r)) {
        // A market row can be drawn by RandItem even when MarketKind finds no kind for it; it is
        // then missing only from the lists by kind.
        m_lstCanRand.push_back(row);
        eMarketType kind = eMT_Max;
        if (MarketKind(r, kind)) InsertMarketItem(kind, row);
    }
    // These two lists do not depend on the market test, so an item that is not for sale is filed
    // here too.
    if (r.m_nAddStarExp > 0) m_dicAddStarExp.Set(std::int32_t(r.m_nID), row);
    if (r.IsGrow()) m_lstGrowItem.push_back(row);
}

// The lists of rows die with m_lst; the shown type names are values and stay.
void CItemTable::ClearItems() {
    m_lstCanRand.clear();
    m_dicMarketRand.Clear();
    m_dicAddStarExp.Clear();
    m_lstGrowItem.clear();
}

std::string CItemTable::GetEquipTypeShow(std::int32_t type) const {
    // The number is cast to the enum unchecked; one without a stored name gives an empty string.
    const std::string* name = m_dicEquipTypeShow.Find(static_cast<eItem_EquipType>(type));
    return name != nullptr ? *name : std::string();
}

std::shared_ptr<const CItemPair> CItemTable::RandItem() const {
    if (m_lstCanRand.empty()) return nullptr;
    // Each entry is one slot of the draw, with no weight by price or quality.
    const int i = UnManagedHelper::rand(static_cast<int>(m_lstCanRand.size()));
    // The index is tested again, so a draw outside the list gives null and no read past its end.
    if (i < 0 || static_cast<std::size_t>(i) >= m_lstCanRand.size()) return nullptr;
    return m_lstCanRand[static_cast<std::size_t>(i)];
}

void CItemTable::InsertMarketItem(eMarketType eType, const std::shared_ptr<CItemPair>& row) {
    if (!row) return;
    // Find hands back the stored vector, so push_back changes the map's own list; only the first
    // row of a kind needs Add.
    if (auto* list = m_dicMarketRand.Find(eType)) {
        list->push_back(row);
        return;
    }
    m_dicMarketRand.Add(eMarketType(eType), std::vector<std::shared_ptr<CItemPair>>{row});
}

std::int32_t CItemTable::GetEquipPartType(std::string_view text) {
    // Goes from the type text to the slot the piece is worn in. GetEquipTypeByPart is the reverse,
    // so a new slot needs a case in both. Text that matches none of these types gives eMaxPart.
    switch (GetEquipType(text)) {
        case eItem_EquipType::eEquipType_ShiPing: return erBangle;
        case eItem_EquipType::eEquipType_JieZhi: return eRing;
        case eItem_EquipType::eEquipType_WuQi: return eWeaponItemPart;
        case eItem_EquipType::eEquipType_XiangLian: return eAccouterment;
        case eItem_EquipType::eEquipType_HuJia: return eArmourPart;
        case eItem_EquipType::eEquipType_XieZi: return eShoePart;
        default: return eMaxPart;
    }
}

std::int32_t CItemTable::GetEquipTypeByPart(std::int32_t part) {
    using T = eItem_EquipType;
    switch (part) {
        case eShoePart: return static_cast<std::int32_t>(T::eEquipType_XieZi);
        case eArmourPart: return static_cast<std::int32_t>(T::eEquipType_HuJia);
        case eWeaponItemPart: return static_cast<std::int32_t>(T::eEquipType_WuQi);
        case eAccouterment: return static_cast<std::int32_t>(T::eEquipType_XiangLian);
        case eRing: return static_cast<std::int32_t>(T::eEquipType_JieZhi);
        case erBangle: return static_cast<std::int32_t>(T::eEquipType_ShiPing);
        default: return static_cast<std::int32_t>(T::eEquipType_None);
    }
}

// ---- the row --------------------------------------------------------------

void CItemPair::Init() {
    // ParseExChange can return without writing, so the no-exchange state is set first; otherwise a
    // second Init would keep the old exchange.
    m_nNeedNumber = 0;
    m_nExChangeItemID = RewardItem::kNoItem;
    ParseExChange(*this);
    ParseAddPro(*this);
    ParseObtain(*this);
}

const std::string& CItemPair::GetItemName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

const std::string& CItemPair::GetIconFile() const { return m_strIconFile; }
const std::string& CItemPair::GetSuiPianIcon() const { return m_strSuiPianIcon; }

std::int32_t CItemPair::RandQuality(std::int32_t nRate) const {
    // Summed wide, so a downloaded weight cannot wrap the sum negative.
    std::int64_t sum = 0;
    // nRate is a draw that the caller makes. With weights 50, 30 and 20 for qualities 1, 2 and 3,
    // a draw of 60 passes 50 and falls below 80, which gives quality 2.
    for (const auto& [quality, weight] : m_dicQualityRate) {
        sum += weight;
        if (nRate < sum) return quality;
    }
    // An empty map, or a draw at or above the sum of the weights, ends up at quality 1.
    return 1;
}

std::int32_t CItemPair::GetFirstQuality() const {
    // Returns in the first pass, so this is the first entry in the map's order, whatever its
    // weight.
    for (const auto& entry : m_dicQualityRate) return entry.first;
    return 1;
}

std::int32_t CItemPair::GetTuJianType() const {
    // The tests look at the same item type, so at most one holds and their order does not matter.
    // 0 means the item has no place in the codex.
    if (IsSkill()) return kTuJianSkill;
    if (IsEquip()) return kTuJianEquip;
    if (IsHeJiu()) return kTuJianWine;
    if (IsFood()) return kTuJianFood;
    if (IsDanYao()) return kTuJianPill;
    if (IsMaterial()) return kTuJianMaterial;
    return 0;
}

// Nothing is cached: each test below looks its text up again, so it follows the current text of
// the row but costs a lookup per call.
eItem_Type CItemPair::ItemType() const { return CItemTable::GetType(m_strType); }
eItem_ChildType CItemPair::ChildType() const { return CItemTable::GetChildType(m_strChildType); }
eItem_EquipType CItemPair::EquipType() const { return CItemTable::GetEquipType(m_strEquipType); }

bool CItemPair::IsHuoBi() const { return ItemType() == eItem_Type::eType_HuoBi; }
// Tests the same type as IsDaoJu; the two give the same answer.
bool CItemPair::IsItem() const { return ItemType() == eItem_Type::eType_DaoJu; }
bool CItemPair::IsDaoJu() const { return ItemType() == eItem_Type::eType_DaoJu; }
bool CItemPair::IsTaskItem() const { return ItemType() == eItem_Type::eType_RenWuDaoJu; }
bool CItemPair::IsDanYao() const { return ItemType() == eItem_Type::eType_DanYao; }
bool CItemPair::IsMaterial() const { return ItemType() == eItem_Type::eType_Material; }
bool CItemPair::IsHeJiu() const { return ItemType() == eItem_Type::eType_HeJiu; }
bool CItemPair::IsFood() const { return ItemType() == eItem_Type::eType_Food; }
// True for ZhuangBei only; the separate type Equipment has its own test in IsEquipment, and
// IsExclusive covers both.
bool CItemPair::IsEquip() const { return ItemType() == eItem_Type::eType_ZhuangBei; }
bool CItemPair::IsSkill() const { return ItemType() == eItem_Type::eType_JiNeng; }
bool CItemPair::IsCustomSkill() const { return ItemType() == eItem_Type::eType_ZCWuXue; }
bool CItemPair::IsEquipment() const { return ItemType() == eItem_Type::eType_Equipment; }
bool CItemPair::IsExclusive() const { return IsEquip() || IsCustomSkill() || IsEquipment(); }
bool CItemPair::IsSuit() const { return IsEquip() && m_nSuitID > 0; }
// A skill item is usable only if it yields something and has a button text. The yield list comes
// from ParseObtain, so this is false before Init.
bool CItemPair::IsUseSkill() const { return IsSkill() && !m_lstObtainItem.empty() && !m_strUseBtnDesc.empty(); }
bool CItemPair::IsWuQi() const { return EquipType() == eItem_EquipType::eEquipType_WuQi; }
bool CItemPair::IsDanYaoBuff() const { return ChildType() == eItem_ChildType::eChildType_AddBuff; }
bool CItemPair::IsDanYaoPro() const { return ChildType() == eItem_ChildType::eChildType_AddPro; }
bool CItemPair::IsTrap() const { return ChildType() == eItem_ChildType::eChildType_Trap; }
bool CItemPair::IsBook() const { return ChildType() == eItem_ChildType::eChildType_Book; }
bool CItemPair::IsRestoreDanYao() const { return ChildType() == eItem_ChildType::eChildType_Restore; }
bool CItemPair::IsGrow() const { return ChildType() == eItem_ChildType::eChildType_Grow; }
bool CItemPair::IsFish() const { return ChildType() == eItem_ChildType::eChildType_Fish; }
bool CItemPair::IsTuZhi() const { return ChildType() == eItem_ChildType::eChildType_TuZhi; }
bool CItemPair::IsDanFang() const { return ChildType() == eItem_ChildType::eChildType_DanFang; }
bool CItemPair::IsCaiPu() const { return ChildType() == eItem_ChildType::eChildType_CaiPu; }
bool CItemPair::IsJiuPu() const { return ChildType() == eItem_ChildType::eChildType_JiuPu; }
bool CItemPair::IsEventItem() const { return ChildType() == eItem_ChildType::eChildType_EventItem; }
bool CItemPair::IsEventFood() const { return ChildType() == eItem_ChildType::eChildType_EventFood; }
bool CItemPair::IsEventJiu() const { return ChildType() == eItem_ChildType::eChildType_EventJiu; }
// Both halves are checked: the count must be at least 1 and an item must be named. After Init, a
// row without a valid exchange cell fails both.
bool CItemPair::IsExChange() const { return m_nNeedNumber >= 1 && m_nExChangeItemID != RewardItem::kNoItem; }
bool CItemPair::IsCanAddExp() const { return m_nAddExp > 0; }
bool CItemPair::IsCanAddStarExp() const { return m_nAddStarExp > 0; }
bool CItemPair::IsCanInjury() const { return m_nRestoreInjury > 0; }
// Zero means yes: the bonus goes to the main role unless the fourth piece of the AddPro cell sets
// another number.
bool CItemPair::IsAddMainRolePro() const { return m_nIsAddMainRolePro == 0; }
