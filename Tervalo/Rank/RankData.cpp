/*
 * Holds the ranking lists received from the server, with the first character and the own position
 * for each, and requests a list when it is asked for and still empty. A constant table ties a
 * screen kind and cultivation type to a request kind and a quest setting, and the lookups go
 * through it. Lists are merged and keep the entries they have, so fresh data needs ResetData
 * first. The first character and own position are stored apart from the list: in a Head for most
 * kinds, in maps by sect for the sect ranking.
 */
#include "Tervalo/Rank/RankData.h"

#include <array>
#include <memory>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CItemProperty.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_Sect.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_XiuWei.h"
#include "Tervalo/Rank/RankLogic.h"
#include "Tervalo/Rank/RankNet.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// One list: its screen kind and cultivation type (0 where none is needed),
// its request kind and the common setting that holds its reward quest.
struct KindRow {
    std::int32_t screen;
    std::int32_t skill;
    std::int32_t top;
    // A pointer to a member, so the table can be constant: the quest id is read from the settings
    // at the moment GetMyRankQuest is called.
    std::int32_t CommonXMLFields::*quest;
};

// The public methods take plain integers, so the enum values are converted once here for the
// comparisons.
constexpr std::int32_t S(eRank_Type t) { return static_cast<std::int32_t>(t); }
constexpr std::int32_t T(eTopType t) { return static_cast<std::int32_t>(t); }

constexpr std::array<KindRow, 11> kKinds{{
    {S(eRank_Type::eType_Sect), 0, T(eTopType::eTopType_Sect), &CommonXMLFields::m_nTopRankQuestID_Sect},
    {S(eRank_Type::eType_Xiuwei), 1, T(eTopType::eTopType_XiuWei_Quan), &CommonXMLFields::m_nTopRankQuestID_Quan},
    {S(eRank_Type::eType_Xiuwei), 2, T(eTopType::eTopType_XiuWei_Dao), &CommonXMLFields::m_nTopRankQuestID_Dao},
    {S(eRank_Type::eType_Xiuwei), 3, T(eTopType::eTopType_XiuWei_Gun), &CommonXMLFields::m_nTopRankQuestID_Gun},
    {S(eRank_Type::eType_Xiuwei), 4, T(eTopType::eTopType_XiuWei_Jian), &CommonXMLFields::m_nTopRankQuestID_Jian},
    {S(eRank_Type::eType_Xiuwei), 5, T(eTopType::eTopType_XiuWei_ShenFa), &CommonXMLFields::m_nTopRankQuestID_WaiGong},
    {S(eRank_Type::eType_Xiuwei), 6, T(eTopType::eTopType_XiuWei_XinFa), &CommonXMLFields::m_nTopRankQuestID_NeiGong},
    {S(eRank_Type::eType_Xiuwei), 7, T(eTopType::eTopType_XiuWei_QiMen), &CommonXMLFields::m_nTopRankQuestID_QiMen},
    {S(eRank_Type::eType_Level), 0, T(eTopType::eTopType_Level), &CommonXMLFields::m_nTopRankQuestID_Lvel},
    {S(eRank_Type::eType_Floor), 0, T(eTopType::eTopType_WuLiang), &CommonXMLFields::m_nTopRankQuestID_Map},
    {S(eRank_Type::eType_PaTa), 0, T(eTopType::eTopType_PaTa), &CommonXMLFields::m_nTopRankQuestID_PaTa},
}};

constexpr bool IsXiuWeiType(std::int32_t t) { return t >= 1 && t <= RankData::kXiuWeiKinds; }

// The row of a screen kind (with its cultivation type); none for a kind
// outside 1..5 or a cultivation type outside 1..7.
constexpr const KindRow* FindRow(std::int32_t screen, std::int32_t skill) {
    for (const KindRow& row : kKinds) {
        if (row.screen != screen) continue;
        // The cultivation type counts for that one screen kind. For the level list, a type of 5 is
        // ignored and the level row is still returned.
        if (screen != S(eRank_Type::eType_Xiuwei) || row.skill == skill) return &row;
    }
    return nullptr;
}

constexpr const KindRow* FindTop(std::int32_t top) {
    for (const KindRow& row : kKinds)
        if (row.top == top) return &row;
    return nullptr;
}

// Checked while compiling, so a shifted enum value or a changed row stops the build. Screen 2 with
// type 2 must lead to request kind 3, and type 9 must find nothing.
static_assert(FindRow(2, 9) == nullptr && FindRow(0, 0) == nullptr && FindRow(2, 2)->top == 3);
static_assert(FindTop(10)->screen == 5 && FindTop(11) == nullptr);

// Relies on the seven cultivation request kinds being consecutive and in the order of types 1 to
// 7. Slot 0 is then type 1, the same slot that GetXiuWeiTop reaches with eType - 1.
constexpr std::int32_t XiuWeiSlot(std::int32_t top) { return top - T(eTopType::eTopType_XiuWei_Quan); }
constexpr bool IsXiuWeiTop(std::int32_t top) {
    return top >= T(eTopType::eTopType_XiuWei_Quan) && top <= T(eTopType::eTopType_XiuWei_QiMen);
}

// Adds the entries at rankings not yet held; a ranking of 0 or less is skipped.
template <class Map, class Entry>
void Merge(Map& map, const std::vector<Entry>& list) {
    // With rankings 3, 0 and 3 in one list, the first entry is kept and the other two are dropped.
    // The same holds across replies: an entry already held wins over a newer one.
    for (const Entry& entry : list) {
        if (entry.nRanking <= 0) continue;
        map.TryAdd(entry.nRanking, entry);
    }
}

std::unique_ptr<RankData>& Holder() {
    static std::unique_ptr<RankData> holder;
    return holder;
}

}  // namespace

RankData& RankData::GetInstance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<RankData>();
        ResetRegistry::Register(&RankData::ResetInstance);
    }
    return *holder;
}

// References and pointers handed out earlier are invalid after this; the next GetInstance() makes
// an empty store.
void RankData::ResetInstance() { Holder().reset(); }

RankData::Head* RankData::HeadOf(std::int32_t top) {
    // Reuses the const lookup. Casting const away is allowed here because this overload runs on a
    // non-const object.
    return const_cast<Head*>(static_cast<const RankData*>(this)->HeadOf(top));
}

// The sect ranking has no Head, so its kind gives null here; MyRankOf and FirstOf handle it before
// they call this.
const RankData::Head* RankData::HeadOf(std::int32_t top) const {
    if (top == T(eTopType::eTopType_Level)) return &m_Level;
    if (IsXiuWeiTop(top)) return &m_XiuWei[static_cast<std::size_t>(XiuWeiSlot(top))];
    if (top == T(eTopType::eTopType_WuLiang)) return &m_WuLiang;
    if (top == T(eTopType::eTopType_PaTa)) return &m_PaTa;
    return nullptr;
}

// True means the list should be requested. The sect matters for the sect ranking alone, where a
// sect without a stored list counts as empty. An unknown request kind gives false, so nothing is
// asked for it.
bool RankData::ListEmpty(std::int32_t top, std::int32_t eSect) const {
    if (top == T(eTopType::eTopType_Sect)) {
        const XiuWeiList* list = m_dicTopSect.Find(eSect);
        return list == nullptr || list->Empty();
    }
    if (top == T(eTopType::eTopType_Level)) return m_dicTopLevel.Empty();
    if (IsXiuWeiTop(top)) return m_dicTopXiuWei[static_cast<std::size_t>(XiuWeiSlot(top))].Empty();
    if (top == T(eTopType::eTopType_WuLiang)) return m_dicTopWuLiang.Empty();
    if (top == T(eTopType::eTopType_PaTa)) return m_dicTopPaTa.Empty();
    return false;
}

std::int32_t RankData::MyRankOf(std::int32_t top, std::int32_t eSect) const {
    if (top == T(eTopType::eTopType_Sect)) {
        const std::int32_t* rank = m_dicMyRank_Sect.Find(eSect);
        // Zero stands for no known position, here as well as for a missing Head.
        return rank != nullptr ? *rank : 0;
    }
    const Head* head = HeadOf(top);
    return head != nullptr ? head->myRank : 0;
}

const STopCharData* RankData::FirstOf(std::int32_t top, std::int32_t eSect) const {
    if (top == T(eTopType::eTopType_Sect)) return m_dicFirstChar_Sect.Find(eSect);
    const Head* head = HeadOf(top);
    // Points into the store, not to a copy: it is valid until that Head is replaced or the data is
    // reset, so callers should not keep it.
    return head != nullptr && head->first ? &*head->first : nullptr;
}

// Returns true when a request was made, not when data is present. Until entries arrive the list
// stays empty, and each further call makes the request again.
bool RankData::CheckTop(std::int32_t eType, std::int32_t eXiuWeiType, std::int32_t eSect) {
    const KindRow* row = FindRow(eType, eXiuWeiType);
    if (row == nullptr || !ListEmpty(row->top, eSect)) return false;
    RankNet::Instance().ReqTop(row->top, eSect);
    return true;
}

// Takes the request kind directly, where the overload with three arguments takes a screen kind.
// The parameter hides the enum of the same name inside this method.
bool RankData::CheckTop(std::int32_t eTopType, std::int32_t eSect) {
    if (FindTop(eTopType) == nullptr || !ListEmpty(eTopType, eSect)) return false;
    RankNet::Instance().ReqTop(eTopType, eSect);
    return true;
}

bool RankData::CheckTopPaTa() { return CheckTop(T(eTopType::eTopType_PaTa), 0); }

bool RankData::CheckTopLevel() { return CheckTop(T(eTopType::eTopType_Level), 0); }

std::int32_t RankData::GetTopRankType(std::int32_t eType, std::int32_t eXiuWeiType, std::int32_t /*eSect*/) const {
    if (const KindRow* row = FindRow(eType, eXiuWeiType)) return row->top;
    // An unknown cultivation type falls back to the first one, and an unknown screen kind gives
    // the end value, which FindTop does not know.
    return eType == S(eRank_Type::eType_Xiuwei) ? T(eTopType::eTopType_XiuWei_Quan) : T(eTopType::eTopType_Max);
}

bool RankData::GetMsgTypeXiuwei(std::int32_t eType, std::int32_t& eReqType) const {
    // The output is set even when the result is false. For type 9 it becomes the first cultivation
    // kind while the method returns false, so the caller has to test the result before using it.
    eReqType = GetTopRankType(S(eRank_Type::eType_Xiuwei), eType, 0);
    return IsXiuWeiType(eType) && ListEmpty(eReqType, 0);
}

std::int32_t RankData::GetMyRank(std::int32_t eType, std::int32_t eSkillType, std::int32_t eSectType) const {
    const KindRow* row = FindRow(eType, eSkillType);
    return row != nullptr ? MyRankOf(row->top, eSectType) : 0;
}

std::int32_t RankData::GetXiuWeiMyRank(std::int32_t eType) const {
    return GetMyRank(S(eRank_Type::eType_Xiuwei), eType, 0);
}

const STopCharData* RankData::GetTopFirst(std::int32_t eType, std::int32_t eSkillType, std::int32_t eSectType) const {
    switch (static_cast<eRank_Type>(eType)) {
        case eRank_Type::eType_Sect: return FirstOf(T(eTopType::eTopType_Sect), eSectType);
        case eRank_Type::eType_Xiuwei: return GetXiuWeiFirst(eSkillType);
        case eRank_Type::eType_Floor: return FirstOf(T(eTopType::eTopType_WuLiang), 0);
        case eRank_Type::eType_PaTa: return FirstOf(T(eTopType::eTopType_PaTa), 0);
        // A kind not named above gets the level list's first character. GetMyRank differs for such
        // a kind: it finds no row and returns 0.
        default: return FirstOf(T(eTopType::eTopType_Level), 0);
    }
}

const RankData::XiuWeiList& RankData::GetXiuWeiTop(std::int32_t eType) const {
    // A reference must refer to some list, so a type outside 1 to 7 gets the first one. Type 3
    // reads slot 2; type 9 reads slot 0.
    return m_dicTopXiuWei[IsXiuWeiType(eType) ? static_cast<std::size_t>(eType - 1) : 0];
}

const STopCharData* RankData::GetXiuWeiFirst(std::int32_t eType) const {
    // Falls back to the first slot just as GetXiuWeiTop does, so the list and its first character
    // belong together for a type out of range too.
    const Head& head = m_XiuWei[IsXiuWeiType(eType) ? static_cast<std::size_t>(eType - 1) : 0];
    return head.first ? &*head.first : nullptr;
}

std::int32_t RankData::GetMyRankQuest(std::int32_t eType, std::int32_t eSkillType, std::int32_t /*eSectType*/) const {
    const KindRow* row = FindRow(eType, eSkillType);
    // Zero stands for no quest when the kind or type has no row.
    return row != nullptr ? CommonXML::Instance().*(row->quest) : 0;
}

std::int32_t RankData::GetXiuWeiMyRankQuest(std::int32_t eType) const {
    return GetMyRankQuest(S(eRank_Type::eType_Xiuwei), eType, 0);
}

// Adds to the entries held and replaces none, unlike the Head setters below.
void RankData::SetLevel(const std::vector<STop_Level>& list) { Merge(m_dicTopLevel, list); }

void RankData::SetFloor(const std::vector<STop_WuLiang>& list) { Merge(m_dicTopWuLiang, list); }

void RankData::SetPaTa(const std::vector<STop_PaTa>& list) { Merge(m_dicTopPaTa, list); }

void RankData::SetLevelHead(const std::optional<STopCharData>& first, std::int32_t nMyRanking) {
    // Replaced as a whole: a reply without a first character clears the one held before.
    m_Level = Head{first, nMyRanking};
}

void RankData::SetFloorHead(const std::optional<STopCharData>& first, std::int32_t nMyRanking) {
    m_WuLiang = Head{first, nMyRanking};
}

void RankData::SetPaTaHead(const std::optional<STopCharData>& first, std::int32_t nMyRanking) {
    m_PaTa = Head{first, nMyRanking};
}

void RankData::SetXiuWei(const Msg_S_C_AckTop_XiuWei& reply) {
    // A reply with neither strJ3 nor entries changes nothing, so the Head already held survives.
    // With strJ3 but no entries, the Head is still replaced.
    if (!reply.strJ3 && reply.lstTopXiuWei.empty()) return;
    // A reply files under the list it answers: one that crosses a change of
    // the selected type must not fill the newly selected list, which is
    // never replaced afterwards.
    std::int32_t top = reply.nTopIndex;
    // A reply that doesn't name a cultivation list is filed under the type selected on the ranking
    // screen. Without that screen the selection counts as 0 and the reply is dropped.
    if (!IsXiuWeiTop(top)) {
        const RankLogic* screen = RankLogic::GetInstance();
        const std::int32_t selected = screen != nullptr ? screen->SkillType() : 0;
        if (!IsXiuWeiType(selected)) return;
        top = GetTopRankType(S(eRank_Type::eType_Xiuwei), selected, 0);
    }
    // The kind is one of the seven at this point, by the test above or by the check on the
    // selected type, so the slot is inside the array.
    const auto slot = static_cast<std::size_t>(XiuWeiSlot(top));
    m_XiuWei[slot] = Head{reply.sFirstData, reply.nMyRanking};
    Merge(m_dicTopXiuWei[slot], reply.lstTopXiuWei);
}

void RankData::SetSect(const Msg_S_C_AckTop_Sect& reply) {
    const std::int32_t sect = reply.nSectIndex;
    if (sect < 1) return;
    // A position of 0 is not stored, so a later reply can still supply one. Once stored, it stays
    // until the data is reset.
    if (reply.nMyRanking > 0 && !m_dicMyRank_Sect.ContainsKey(sect)) m_dicMyRank_Sect.Add(sect, reply.nMyRanking);
    if (reply.sFirstData && !m_dicFirstChar_Sect.ContainsKey(sect)) m_dicFirstChar_Sect.Add(sect, *reply.sFirstData);
    if (m_dicTopSect.ContainsKey(sect)) return;
    XiuWeiList list;
    Merge(list, reply.lstTopSect);
    m_dicTopSect.Add(sect, std::move(list));
}

void RankData::ShowEquipInfo(const STopCharData* card, std::int32_t ePartID) const {
    if (card == nullptr || !card->vecEquip || ePartID < 0) return;
    const auto& equips = *card->vecEquip;
    // The negative case was ruled out above, since it would turn into a huge index in this cast.
    // An entry of the list can also be empty, for a part without equipment.
    if (static_cast<std::size_t>(ePartID) >= equips.size() || !equips[static_cast<std::size_t>(ePartID)]) return;
    const STopEquip& equip = *equips[static_cast<std::size_t>(ePartID)];
    // A temporary item is built from the ranking card, because the tips screen takes an item and
    // the card holds just the equipment's values.
    CCharItem item("", -1, nullptr);
    item.m_nItemID = equip.ustItemID;
    item.m_nQuality = equip.nQuality;
    item.m_nQiangHuaLevel = equip.nQiangHuaLevel;
    auto property = [](const S_ItemProperty& p) {
        CItemProperty out;
        out.SetPro(p.nProType, p.nProValue, 0);
        return out;
    };
    for (const S_ItemProperty& p : equip.lstBasePro) item.lstBasePro.push_back(property(p));
    for (const S_ItemProperty& p : equip.lstRandPro) item.lstRandPro.push_back(property(p));
    for (std::int32_t hole : equip.lstHole) item.lstHole.push_back(hole);
    // Tested after the fields are filled, so the answer reflects the card's equipment and not the
    // blank start.
    if (item.IsNull()) return;
    // A copy of the item, shown without a hero; nothing before the tips screen exists.
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance())
        tips->RefeashItemInfo(std::make_shared<CCharItem>(item), ItemShowType::eType_HeroEquip, nullptr, true, true);
}

// The caller owns the result and can tell two cases apart: null means no card or no equipment
// list, a blank item means that this part has no equipment. Id, quality and nQiangHuaLevel are
// copied; the property and hole lists that ShowEquipInfo fills are left out.
std::unique_ptr<CCharItem> RankData::SetEquipInfo(const STopCharData* card, std::int32_t ePartID) const {
    if (card == nullptr || !card->vecEquip) return nullptr;
    auto item = std::make_unique<CCharItem>("", -1, nullptr);
    const auto& equips = *card->vecEquip;
    if (ePartID < 0 || static_cast<std::size_t>(ePartID) >= equips.size() || !equips[static_cast<std::size_t>(ePartID)])
        return item;
    const STopEquip& equip = *equips[static_cast<std::size_t>(ePartID)];
    item->m_nItemID = equip.ustItemID;
    item->m_nQuality = equip.nQuality;
    item->m_nQiangHuaLevel = equip.nQiangHuaLevel;
    return item;
}

// Clears lists, Heads and sect maps together, so no position or first character outlives its list.
// Pointers from GetTopFirst and GetXiuWeiFirst are invalid afterwards. With the lists empty, the
// next CheckTop for a known kind makes a request again.
void RankData::ResetData() {
    m_dicTopSect.Clear();
    m_dicTopLevel.Clear();
    for (XiuWeiList& list : m_dicTopXiuWei) list.Clear();
    m_dicTopWuLiang.Clear();
    m_dicTopPaTa.Clear();
    m_Level = Head{};
    for (Head& head : m_XiuWei) head = Head{};
    m_WuLiang = Head{};
    m_PaTa = Head{};
    m_dicFirstChar_Sect.Clear();
    m_dicMyRank_Sect.Clear();
}

void RankData::Reset() {
    // Must come before CheckTop, which makes no request for a list that still has entries.
    ResetData();
    RankLogic* screen = RankLogic::GetInstance();
    // With the ranking screen hidden nothing is requested now; the lists are fetched when a later
    // check finds them empty.
    if (screen == nullptr || !screen->IsShow()) return;
    CheckTop(screen->ShowType(), screen->SkillType(), screen->SectType());
}
