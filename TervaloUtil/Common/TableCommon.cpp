/*
 * Answers game rules by joining rows of the static tables with the player's state, which is read
 * through the installed player view. Most queries fetch a table instance, return a neutral result
 * if it is missing, and then filter or count its rows. Drop rolls build on one another, from a
 * single row up to a map point's item counts. The shop queries share an index stored in the shop
 * table, so each runs InitShop before reading it.
 */
#include "TervaloUtil/Common/TableCommon.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CDropItemTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSceneMapPointPair.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/eMarketType.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A function-local static is built on first use, so the order in which other files' statics start
// does not matter.
std::unique_ptr<TableCommon>& Slot() {
    static std::unique_ptr<TableCommon> instance;
    return instance;
}

constexpr std::int32_t kDropKindUnique = 4;
constexpr std::int32_t kDropKindAmountOfItem1 = 5;
constexpr std::int32_t kDropKindAmountOfItem3 = 6;
// Draws run from 0 to 99999, so an element's m_nMaxRandMod is its share of 100000: 25000 is one
// chance in four.
constexpr std::int32_t kDropRange = 100000;

void AddCount(TableCommon::NeedItems& counts, std::int32_t nItemID, std::int32_t n) {
    if (std::int32_t* have = counts.Find(nItemID)) {
        *have += n;
    } else {
        counts.Add(nItemID, n);
    }
}

bool HoldsItem(const TableCommon::DropRoll& roll, std::int32_t nItemID) {
    for (const CDropItemElement* e : roll) {
        if (e->m_nItemID == nItemID) return true;
    }
    return false;
}

}  // namespace

// The base classes stand in from the start, so the rules can use m_player without a null check.
TableCommon::TableCommon()
    : m_player(std::make_unique<TableCommonPlayer>()),
      m_services(std::make_unique<TableCommonServices>()),
      m_preloader(std::make_unique<TableCommonPreloader>()) {}

TableCommon& TableCommon::Instance() {
    if (!Slot()) {
        Slot().reset(new TableCommon());  // the constructor is private
        ResetRegistry::Register(&TableCommon::ResetInstance);
    }
    return *Slot();
}

// References taken from Instance() dangle after this, and installed parts go with the old object.
void TableCommon::ResetInstance() { Slot().reset(); }

void TableCommon::SetPlayer(std::unique_ptr<TableCommonPlayer> player) {
    // A null is ignored, which keeps m_player non-null and the installed flag unchanged.
    if (!player) return;
    m_player = std::move(player);
    m_bPlayerInstalled = true;
}
void TableCommon::SetServices(std::unique_ptr<TableCommonServices> services) {
    if (!services) return;
    m_services = std::move(services);
    m_bServicesInstalled = true;
}
void TableCommon::SetPreloader(std::unique_ptr<TableCommonPreloader> preloader) {
    if (preloader) m_preloader = std::move(preloader);
}

// ---- drops ----

// A unique element the bag or the roll already holds is passed over, and the
// same draw goes on down the list with the running sum.
TableCommon::DropRoll TableCommon::GetRandDropItem(const CDropItemPair* pair) const {
    DropRoll roll;
    if (pair == nullptr || pair->m_nMaxNum < 1 || pair->m_lstElement.empty()) return roll;
    // The upper bound of rand is exclusive, hence the + 1: a minimum of 1 and a maximum of 3 give
    // one to three draws.
    const int draws = UnManagedHelper::rand(pair->m_nMinNum, pair->m_nMaxNum + 1);
    for (int d = 0; d < draws; ++d) {
        const int a = UnManagedHelper::rand(kDropRange);
        // 64 bits keep the running sum from overflowing, whatever the shares in the row add up to.
        std::int64_t sum = 0;
        for (const CDropItemElement& e : pair->m_lstElement) {
            sum += e.m_nMaxRandMod;
            // With shares 30000 and 50000, a draw of 45000 passes the first element (sum 30000)
            // and takes the second (sum 80000). A draw of 90000 passes both and adds nothing, so a
            // roll can hold fewer elements than draws.
            if (a >= sum) continue;
            if (e.m_nType == kDropKindUnique &&
                (m_player->BagCount(e.m_nItemID) > 0 || HoldsItem(roll, e.m_nItemID))) {
                // The draw stays below the sum from here on, so the next element that is not
                // itself barred takes it. In the example above, a draw of 10000 on a barred first
                // element gives the second.
                continue;
            }
            roll.push_back(&e);
            break;
        }
    }
    return roll;
}

std::optional<TableCommon::DropRoll> TableCommon::GetRandDropItem(std::int32_t nDropID) const {
    const auto& table = CDropItemTable::Instance();
    const auto pair = table ? table->GetDropItemPair(nDropID) : nullptr;
    if (!pair) return std::nullopt;
    // The roll holds bare pointers into the row, and the local hold on it ends here, so they are
    // good only while the table keeps that row.
    return GetRandDropItem(pair.get());
}

std::optional<TableCommon::DropRoll> TableCommon::GetDropItem(const std::vector<std::int32_t>& lstDrop) const {
    std::optional<DropRoll> result;
    for (std::int32_t id : lstDrop) {
        std::optional<DropRoll> roll = GetRandDropItem(id);
        // A missing row is skipped. A row that exists but drew nothing still makes the result
        // non-empty as an optional, holding an empty roll.
        if (!roll) continue;
        if (!result) {
            result = std::move(roll);
        } else {
            result->insert(result->end(), roll->begin(), roll->end());
        }
    }
    return result;
}

std::optional<TableCommon::DropRoll> TableCommon::GetDropItem(const CSceneMapPointPair* pair) const {
    if (pair == nullptr || pair->m_lstLiLianDrop.empty()) return std::nullopt;
    return GetDropItem(pair->m_lstLiLianDrop);
}

TableCommon::NeedItems TableCommon::GetLiLianDropItem(const CSceneMapPointPair* pair) const {
    NeedItems counts;
    const std::optional<DropRoll> roll = GetDropItem(pair);
    if (!roll) return counts;
    for (const CDropItemElement* e : *roll) {
        // For the two amount kinds m_nItemID is a quantity, not an item number: kind 5 with 200
        // there adds 200 of item 1. Other kinds add one of the item itself, so two draws of the
        // same item count 2.
        switch (e->m_nType) {
            case kDropKindAmountOfItem1: AddCount(counts, 1, e->m_nItemID); break;
            case kDropKindAmountOfItem3: AddCount(counts, 3, e->m_nItemID); break;
            default: AddCount(counts, e->m_nItemID, 1); break;
        }
    }
    return counts;
}

// ---- market ----

std::shared_ptr<const CItemPair> TableCommon::RandMarketItem(std::int32_t eType, bool bMoney) const {
    const auto& items = CItemTable::Instance();
    if (!m_player->HasMainHero() || !items) return nullptr;
    const auto* list = items->m_dicMarketRand.Find(static_cast<eMarketType>(eType));
    if (list == nullptr) return nullptr;
    // Skills are picked by the skill table, the only place bMoney matters; the market list just
    // has to exist for the type.
    if (eType == eMT_Skill) {
        const auto& skills = CSkillTable::Instance();
        return skills ? items->GetItemPair(skills->RandSkillItem(bMoney)) : nullptr;
    }
    if (eType != eMT_Equip) {
        if (list->empty()) return nullptr;
        return (*list)[static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int>(list->size())))];
    }
    const auto& equips = CEquipTable::Instance();
    if (!equips) return nullptr;
    const std::int32_t level = m_player->MainHeroLevel();
    // Both ends are included: at level 30, with 5 below and 10 above allowed, equipment of levels
    // 25 to 40 fits.
    const std::int32_t low = level - CommonXML::Instance().m_nMinEquipLevel;
    const std::int32_t high = level + CommonXML::Instance().m_nMaxEquipLevel;
    std::vector<std::shared_ptr<CItemPair>> fit;
    for (const auto& item : *list) {
        const auto equip = equips->GetEquipPair(item->m_nID);
        if (equip && equip->m_nlevel >= low && equip->m_nlevel <= high) fit.push_back(item);
    }
    // The random index below needs a non-empty list.
    if (fit.empty()) return nullptr;
    return fit[static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int>(fit.size())))];
}

// ---- shops ----

// Built again whenever the server's feature version differs from the one the
// index was built with, so a query made before the switches arrive does not
// hide newer goods for the whole run.
void TableCommon::InitShop() {
    const auto& shops = CShopTable::Instance();
    if (!shops || shops->m_lst.empty()) return;
    const std::int32_t version = m_player->VersionByServerContorl();
    // An index left empty by the filter does not count as built, so the next query tries again.
    if (shops->m_mapTypeShopItem.Count() > 0 && version == m_nShopVersion) return;
    shops->m_mapTypeShopItem.Clear();
    m_nShopVersion = version;
    for (const auto& row : shops->m_lst) {
        // Hidden rows and rows newer than the server's version stay out of the index, and so out
        // of every query that goes through it.
        if (!row || row->m_nHide != 0 || row->m_nVersionByServerContorl > version) continue;
        const eShop_Type type = CShopTable::GetType(row->m_strType);
        if (auto* list = shops->m_mapTypeShopItem.Find(type)) {
            list->push_back(row);
        } else {
            shops->m_mapTypeShopItem.Add(type, std::vector<std::shared_ptr<CShopPair>>{row});
        }
    }
}

std::int32_t TableCommon::GetShopItemCount(std::int32_t eShopType) {
    InitShop();
    const auto& shops = CShopTable::Instance();
    if (!shops) return 0;
    // Type 0 counts the whole table, hidden and newer rows included, because it bypasses the
    // index.
    if (eShopType == 0) return static_cast<std::int32_t>(shops->m_lst.size());
    const auto* list = shops->m_mapTypeShopItem.Find(static_cast<eShop_Type>(eShopType));
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

// Ids are appended in index order; what lstID already holds is kept, and an id occurs twice if two
// rows share it.
void TableCommon::GetBuyShopHeroID(std::vector<std::int32_t>& lstID) {
    InitShop();
    const auto& shops = CShopTable::Instance();
    const auto* list = shops ? shops->m_mapTypeShopItem.Find(eShop_Type::eType_Hero) : nullptr;
    if (list == nullptr) return;
    for (const auto& row : *list) {
        if (row->m_nCanBuyCount > 0 && row->m_nQuestID > 0 && m_player->QuestCount(row->m_nQuestID) > 0) {
            lstID.push_back(row->m_nSubjectMatterID);
        }
    }
}

std::int32_t TableCommon::GetBuyShopHeroCount() {
    std::vector<std::int32_t> ids;
    GetBuyShopHeroID(ids);
    return static_cast<std::int32_t>(ids.size());
}

std::shared_ptr<const CShopPair> TableCommon::GetShopPairByMatterID(std::int32_t eShopType, std::int32_t nMatterID) {
    InitShop();
    const auto& shops = CShopTable::Instance();
    if (eShopType == 0 || !shops) return nullptr;
    const auto* list = shops->m_mapTypeShopItem.Find(static_cast<eShop_Type>(eShopType));
    if (list == nullptr) return nullptr;
    for (const auto& row : *list) {
        // The first match in table order wins.
        if (row->m_nSubjectMatterID == nMatterID) return row;
    }
    return nullptr;
}

// ---- recharge rows ----

std::int32_t TableCommon::GetExperienceMaxCount() const {
    // The configured base count is the result without a table or main hero; otherwise each VIP row
    // whose quest count is above zero adds one.
    std::int32_t count = CommonXML::Instance().m_nExperienceCount;
    const auto& table = CDiamondTable::Instance();
    if (!table || !m_player->HasMainHero()) return count;
    for (const auto& row : table->m_lst) {
        if (row->m_nVipLevel > 0 && m_player->QuestCount(row->m_nQuestID) > 0) ++count;
    }
    return count;
}

bool TableCommon::IsShowDiamond(const CDiamondPair* pair, bool bDirectShow) {
    // A null row counts as shown, so a caller that needs a row checks for null itself, as
    // GetDiamondPairByIndex does.
    return pair == nullptr || bDirectShow || pair->m_bIsShow || CommonDefine::m_bComCore;
}

std::shared_ptr<const CDiamondPair> TableCommon::GetDiamondPairByIndex(std::int32_t nIndex, bool bDirectShow) const {
    const auto& table = CDiamondTable::Instance();
    // The index is a position in the full table: a row that may not be shown gives null and does
    // not shift later ones.
    if (!table || nIndex < 0 || static_cast<std::size_t>(nIndex) >= table->m_lst.size()) return nullptr;
    const auto& row = table->m_lst[static_cast<std::size_t>(nIndex)];
    return row && IsShowDiamond(row.get(), bDirectShow) ? row : nullptr;
}

namespace {

// Visits the recover list in order until the visitor returns false. A missing row also ends the
// walk, so ids after it are not seen.
template <class Visit>
void WalkRecover(const CDiamondTable& table, Visit visit) {
    for (std::int32_t id : table.m_lstRecover) {
        const auto row = table.GetDiamondPair(id);
        if (!row || !visit(*row)) return;
    }
}

}  // namespace

bool TableCommon::IsBuyVip(std::int32_t nVipLevel) const {
    const auto& table = CDiamondTable::Instance();
    bool bought = false;
    if (!table) return bought;
    WalkRecover(*table, [&](const CDiamondPair& row) {
        if (row.m_nVipLevel != nVipLevel) return true;
        // Without the test for a limit above zero, a row with limit 0 would pass as bought at a
        // quest count of 0.
        bought = row.m_nCanBuyCount > 0 && m_player->QuestCount(row.m_nQuestID) >= row.m_nCanBuyCount;
        // The first row of the wanted level decides, and the walk ends there.
        return false;
    });
    return bought;
}

std::int32_t TableCommon::GetRecoverVipCount() const {
    const auto& table = CDiamondTable::Instance();
    std::int32_t count = 0;
    if (!table) return count;
    WalkRecover(*table, [&](const CDiamondPair& row) {
        if (row.m_nCanBuyCount > 0 && m_player->QuestCount(row.m_nQuestID) >= row.m_nCanBuyCount) ++count;
        return true;
    });
    return count;
}

// ---- hero levels and item needs ----

std::int32_t TableCommon::GetCanAddHeroLevel(std::int64_t nHeroOnlyID, std::int64_t nAddExp) const {
    const std::optional<TableCommonPlayer::HeroLevelExp> hero = m_player->FindHero(nHeroOnlyID);
    if (!hero) return 0;
    const auto& table = CExp_HeroTable::Instance();
    std::int64_t exp = hero->m_nExp + nAddExp;
    std::int32_t count = 0;
    // Each step pays for the next level from the remaining experience. At level 5 with 300 in
    // total and needs of 100, 150 and 200, it pays 100 and 150, then stops with 50 left: two
    // levels gained.
    while (exp > 0 && table) {
        const auto row = table->GetExp_HeroPair(hero->m_nLevel + count + 1);
        if (!row || exp < row->m_nNeedExp) break;
        ++count;
        exp -= row->m_nNeedExp;
    }
    // A hero may not be raised past the main hero's level. In the example, a main hero at level 6
    // cuts the gain from two to one.
    const std::int32_t cap = m_player->HasMainHero() ? m_player->MainHeroLevel() : 1;
    return hero->m_nLevel + count < cap ? count : cap - hero->m_nLevel;
}

std::string TableCommon::GetNeedItemInfo(const CHero_XueWeiPair* pair) const {
    return pair ? GetNeedItemInfo(pair->m_dicNeedItem) : std::string();
}

std::string TableCommon::GetNeedItemInfo(const NeedItems& dicNeedItem) const {
    std::string out;
    const auto& items = CItemTable::Instance();
    if (!items) return out;
    for (const auto& [id, count] : dicNeedItem) {
        // Entries with a negative id or a count below 1 are left out, as are items without a table
        // row.
        if (id < 0 || count < 1) continue;
        const auto item = items->GetItemPair(id);
        if (!item) continue;
        // The colour tells whether the bag holds enough; holding exactly the needed count meets
        // it.
        const int colour = m_player->BagCount(id) < count ? CC_NotMeet_Color : CC_Meet_Color;
        out += stage::Format("{0}{1}x{2}[-]", CColor_Configure::Instance().getColorString(colour), item->m_strName, count);
        // Every entry ends with a space, the last one too: three of an item named Herb give the
        // colour string, then "Herbx3[-] ".
        out += ' ';
    }
    return out;
}

// ---- stations ----

bool TableCommon::IsActive(std::int32_t nID) const {
    const auto& table = CStationTable::Instance();
    const auto row = table ? table->GetStationPair(nID) : nullptr;
    // A missing station row counts as inactive; otherwise any quest count above zero for its task
    // makes it active.
    return row && m_player->QuestCount(row->m_nTaskID) > 0;
}
