/*
 * Chooses which guide the player gets next and leads them through its steps. A check for one guide
 * type walks that type's rows, marks those whose finish condition holds and takes the first that
 * may start; moving past its last step normally stores it as finished and checks again. Progress
 * lives in the guide map of the player's other-data block, where -1 means finished for a guide,
 * while one quest counter, the marker, holds the current guide's id, 0 for none or -1 for all
 * done. Move steps also keep a target node and a waypoint for the arrow.
 */
#include "Tervalo/Quests/GuideData.h"

#include <algorithm>
#include <array>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "Utilites/Logging/DebugCustom.h"

std::string GuideLower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Only ASCII capitals change, whatever the locale; the bytes of multi-byte text stay as
        // they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The comparison is exact, so a command from the table must go through GuideLower first.
bool IsGuideMoveCommand(const std::string& command) { return command == "guidemove" || command == "guidemovefly"; }

namespace {

using Row = CGuidePair;

std::shared_ptr<const CGuideStepCfgPair> StepRow(std::int32_t nStepID) {
    // CurStepID gives 0 without a current guide, and that case ends here as no row.
    if (nStepID < 1) return nullptr;
    const std::shared_ptr<CGuideStepCfgTable>& table = CGuideStepCfgTable::Instance();
    return table ? table->GetGuideStepCfgPair(nStepID) : nullptr;
}

eGuide_Type StartType(const Row& row) { return CGuideTable::GetType(row.m_strType); }
eGuide_FinishType FinishType(const Row& row) { return CGuideTable::GetFinishType(row.m_strFinishType); }
eGuide_GuideType GuideType(const Row& row) { return CGuideTable::GetGuideType(row.m_strGuideType); }

std::int32_t First(const Row& row) { return row.GetQuestByIndex(0); }

std::int32_t QuestCount(std::int32_t nQuestID) { return GameQuestMgr::GetInstance().GetQuestCount(nQuestID); }

// The skill guide's counter k, when it names an entry of the list (1..count).
bool SkillGuideEntry(const std::vector<std::int32_t>& list, std::int32_t& entry) {
    const std::int32_t k = QuestCount(CommonXML::Instance().m_nSkillGuideQuestID);
    // The counter is one-based: 2 picks list[1]. With 0, -1 or a value past the end, entry is left
    // as it was.
    if (k < 1 || k > static_cast<std::int32_t>(list.size())) return false;
    entry = list[static_cast<std::size_t>(k - 1)];
    return true;
}

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

std::int32_t HeroCountIn(std::int32_t eState) { return GameHeroMgr::GetInstance().GetHeroListCount(eState); }

// Some hero in the fight state has at least that many attribute points.
bool FightHeroHasPoints(std::int32_t nPoints) {
    const GameHeroMgr::HeroList* heroes = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (!heroes) return false;
    // Tested hero by hero, not summed: two heroes with 2 and 3 points do not meet 5.
    return std::any_of(heroes->begin(), heroes->end(),
                       [&](const auto& hero) { return hero && hero->GetAddPoint() >= nPoints; });
}

// The hero's flag that an external-art skill may level up, read again
// first when asked to.
bool WaiGongLvlUpSkill(CHero& hero, bool bCheck) {
    if (bCheck) hero.IsHaveLevelUpSkill();
    return hero.m_bWaiGongLvlUpSkill;
}

// An owned map of the main role; null without it.
const CMapInfo* OwnMap(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = Role();
    // The pointer is for use at once, as the local hold on the role ends with this call.
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

bool IsMapUnlocked(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = Role();
    const WarOfFogDataInfo* fog = role ? role->GetCharInfo().m_waroffoginfo : nullptr;
    return fog && fog->IsUnLock(nMapID);
}

std::int32_t EnterBuildID() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetEnterBuildID() : 0;
}

bool BattleShown() {
    MainBattleLogic* battle = MainBattleLogic::GetInstance();
    return battle != nullptr && battle->IsShow();
}

std::int32_t GrowExp() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetGrowExp() : 0;
}

// The cooking life skill's experience.
std::int32_t CookExp() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetLiveSkillExp(eLiveSkillEx_Type::eType_PengRen) : 0;
}

std::int32_t SpeedUpLevel() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetCurVipAddSpeed() : 0;
}

// The bag holds a skill-book item; with bWaiGong only one that names an
// external-art skill row.
bool HasSkillBook(bool bWaiGong) {
    const std::shared_ptr<CMainRole> role = Role();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!bag) return false;
    const auto books = bag->getItemListByType(eItem_Type::eType_JiNeng);
    if (!books || books->empty()) return false;
    if (!bWaiGong) return true;
    const std::shared_ptr<CSkillTable>& skills = CSkillTable::Instance();
    if (!skills) return false;
    for (const auto& item : *books) {
        if (!item || item->m_nItemID < 1) continue;
        // The item id doubles as the skill's id in the skill table, so a book without a skill row
        // is passed over.
        const auto row = skills->GetSkillPair(item->m_nItemID);
        if (row && row->m_eSkillType == eSkill_Type::eType_WaiGong) return true;
    }
    return false;
}

// The bag's count of the item; 0 without the main role.
std::int32_t ItemCount(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetItemCount(nItemID) : 0;
}

bool Held(std::int32_t nItemID) { return nItemID >= 1 && ItemCount(nItemID) > 0; }

// ---- the finish conditions, by eGuide_FinishType (the main hero is there)
using Condition = bool (*)(GuideData&, CHero&, const Row&);

// Indexed by the enum's value, so the entries must keep the enum's order. The array's size follows
// the enum: a new value before Max needs its entry here, or FinishHolds would call a null pointer.
// The meaning of m_nFinishCount changes by entry: a level, an amount, or the id of a map, quest,
// skill or guide.
constexpr std::array<Condition, static_cast<std::size_t>(eGuide_FinishType::eFinishType_Max)> kFinished = {
    // None
    [](GuideData&, CHero&, const Row&) { return false; },
    // MainLevel
    [](GuideData&, CHero& h, const Row& r) { return h.GetLevel() >= r.m_nFinishCount; },
    // LearnSkill
    [](GuideData&, CHero& h, const Row& r) { return h.GetSkillCount() >= r.m_nFinishCount; },
    // UseSkill
    [](GuideData&, CHero& h, const Row& r) { return h.GetSelSkillCount() >= r.m_nFinishCount; },
    // AddEquip
    [](GuideData&, CHero& h, const Row& r) { return h.GetEquipPartCount() >= r.m_nFinishCount; },
    // GrowExp: strictly greater
    [](GuideData&, CHero&, const Row& r) { return GrowExp() > r.m_nFinishCount; },
    // CookExp
    [](GuideData&, CHero&, const Row& r) { return CookExp() >= r.m_nFinishCount; },
    // Map
    [](GuideData&, CHero&, const Row& r) {
        // m_nFinishCount is a map id here. Any exploration above 0 is enough; a map whose first
        // full exploration is done counts even if its value reads 0.
        const CMapInfo* map = OwnMap(r.m_nFinishCount);
        return map && (map->GetExplore() > 0.0f || map->bDoneFirstFullExplore());
    },
    // BattleHero
    [](GuideData&, CHero&, const Row& r) { return HeroCountIn(eHS_Fight) >= r.m_nFinishCount; },
    // SkillLevelUp
    [](GuideData&, CHero& h, const Row& r) { return h.GetSelSkillMaxLevel() >= r.m_nFinishCount; },
    // AddPoint
    [](GuideData& g, CHero& h, const Row& r) {
        // No points left to spend ends the guide. Otherwise m_nFinishCount names another guide: if
        // that one is finished (-1) this one is too, and if it has no entry (-2) this one goes on.
        // With the other under way, say at 0, this one ends once no external-art skill can level
        // up.
        if (!h.IsHaveAddPoint()) return true;
        if (r.m_nFinishCount < 1) return false;
        const std::int32_t stored = g.GetGuideStepIndex(r.m_nFinishCount);
        if (stored == -1) return true;
        return stored != -2 && !WaiGongLvlUpSkill(h, true);
    },
    // Quest
    [](GuideData&, CHero&, const Row& r) { return QuestCount(r.m_nFinishCount) == -1; },
    // ZhaoMu
    [](GuideData&, CHero&, const Row& r) {
        // The lower bound matters: without it a row with 0 would be finished at once, as any hero
        // count reaches 0.
        return r.m_nFinishCount >= 1 && GameHeroMgr::GetInstance().GetHeroCount() >= r.m_nFinishCount;
    },
    // LearnSkillID
    [](GuideData& g, CHero& h, const Row& r) {
        if (h.HaveThisSkill(r.m_nFinishCount)) return true;
        // A store-item guide also ends without the skill, once its item is gone from the bag and
        // its pre-guide, if it names one, is finished.
        return StartType(r) == eGuide_Type::eType_StoreItem && First(r) >= 1 && ItemCount(First(r)) <= 0 &&
               (r.m_nNeedPreID < 1 || g.IsFinishGuildByID(r.m_nNeedPreID));
    },
    // UseSkillID
    [](GuideData&, CHero& h, const Row& r) {
        if (r.m_lstQuestIDs.empty()) return false;
        for (std::int32_t id : r.m_lstQuestIDs) {
            if (id >= 1 && h.IsSelSkill(id)) return true;
        }
        // None of the listed skills is selected. More selected external-art skills than
        // m_nFinishCount still end the guide, so with 0 a single one is enough.
        return h.GetWaiGongSelSkillCount() > r.m_nFinishCount;
    },
    // QuestState
    [](GuideData&, CHero&, const Row& r) {
        // m_nFinishCount is the quest and m_nQuestState the counter to reach. A completed quest
        // reads -1, below any positive state, so it needs its own test: with state 2, counters 2,
        // 3 and -1 end the guide, 0 and 1 do not.
        const std::int32_t state = QuestCount(r.m_nFinishCount);
        return state == -1 || state >= r.m_nQuestState;
    },
    // LessItem
    [](GuideData&, CHero&, const Row& r) {
        // m_nQuestState is the item id here and m_nFinishCount the amount: with 3 set, a bag
        // holding 2 ends the guide.
        return r.m_nQuestState >= 1 && r.m_nFinishCount >= 1 && ItemCount(r.m_nQuestState) < r.m_nFinishCount;
    },
};

// ---- the start conditions, by eGuide_Type (main role and main hero are there)
constexpr std::array<Condition, static_cast<std::size_t>(eGuide_Type::eType_Max)> kCanStart = {
    // None
    [](GuideData&, CHero&, const Row&) { return false; },
    // Level
    [](GuideData&, CHero& h, const Row& r) {
        // m_nLevel is a hero level here; other entries read it as a building, a map, a counter
        // value or an amount. A guide that ends by selecting skills also needs a skill book in the
        // bag.
        if (h.GetLevel() < r.m_nLevel) return false;
        return FinishType(r) != eGuide_FinishType::eFinishType_UseSkill || HasSkillBook(false);
    },
    // Build
    [](GuideData&, CHero&, const Row& r) { return EnterBuildID() == r.m_nLevel; },
    // Quest
    [](GuideData& g, CHero& h, const Row& r) {
        // One listed quest standing at exactly m_nLevel is enough; a counter that has moved past
        // it no longer starts the guide.
        const bool bAt = std::any_of(r.m_lstQuestIDs.begin(), r.m_lstQuestIDs.end(),
                                     [&](std::int32_t id) { return id >= 1 && QuestCount(id) == r.m_nLevel; });
        if (!bAt) return false;
        // Reads m_nFinishCount as a guide id; once that guide is finished the extra tests below
        // are passed over. For the finish types without an extra test both ways give true, so the
        // field's other meanings do no harm here.
        if (g.GetGuideStepIndex(r.m_nFinishCount) == -1) return true;
        switch (FinishType(r)) {
            case eGuide_FinishType::eFinishType_AddPoint: return h.IsHaveAddPoint();
            // Uses the flag as it stands, while the AddPoint finish condition has the hero work it
            // out again first.
            case eGuide_FinishType::eFinishType_SkillLevelUp: return WaiGongLvlUpSkill(h, false);
            default: return true;
        }
    },
    // UseSkill
    [](GuideData&, CHero& h, const Row& r) { return h.GetSelSkillCount() >= r.m_nLevel; },
    // MonsterFight
    [](GuideData&, CHero&, const Row& r) {
        // The first id is the quest and the second picks the process whose value must equal
        // m_nLevel, so both have to be given.
        if (r.m_lstQuestIDs.size() < 2 || r.m_lstQuestIDs[0] < 1 || r.m_lstQuestIDs[1] < 1) return false;
        const CQuestInfo* quest = GameQuestMgr::GetInstance().GetQuestInfoByID(r.m_lstQuestIDs[0]);
        return quest && quest->GetProcess(r.m_lstQuestIDs[1]) == r.m_nLevel;
    },
    // AddPoint
    [](GuideData& g, CHero&, const Row& r) {
        // These tests only read. CheckDialog is called for its effect, so it waits until they
        // hold, and the NPC screen is tested after it has run.
        if (!g.HeroLvUp() || !FightHeroHasPoints(r.m_nLevel)) return false;
        g.CheckDialog(true);
        return !GameNpcMgr::IsNpcScreenShown();
    },
    // FightSpeed
    [](GuideData&, CHero&, const Row& r) { return BattleShown() && SpeedUpLevel() <= r.m_nLevel; },
    // Map
    [](GuideData&, CHero&, const Row& r) { return IsMapUnlocked(r.m_nLevel); },
    // GetSkill
    [](GuideData&, CHero& h, const Row& r) {
        std::int32_t item = 0;
        // The skill guide's counter picks the item, so one row offers a different book as the
        // counter moves on. The item id also serves as the skill id below.
        if (h.GetLevel() < r.m_nLevel || !SkillGuideEntry(r.m_lstQuestIDs, item)) return false;
        return Held(item) && h.IsCanLearnSkill(item, false);
    },
    // StoreItem
    [](GuideData&, CHero& h, const Row& r) { return h.GetLevel() >= r.m_nLevel && Held(First(r)); },
    // ZhaoMu
    [](GuideData&, CHero& h, const Row& r) {
        // The first list entry is a number of heroes here, not a quest: with 2, one hero in the
        // normal state is not enough.
        const std::int32_t normal = HeroCountIn(eHS_Normal);
        return h.GetLevel() >= r.m_nLevel && First(r) >= 1 && normal > 0 && normal >= First(r);
    },
    // MapExp
    [](GuideData&, CHero&, const Row& r) {
        // The first list entry is the map's id here and m_nLevel the exploration it must have
        // reached.
        const CMapInfo* map = First(r) >= 1 ? OwnMap(First(r)) : nullptr;
        return map && map->GetExplore() >= static_cast<float>(r.m_nLevel);
    },
};

constexpr const char* kStartMove = "startmove";
constexpr const char* kShowBuild = "showbuild";

}  // namespace

std::int32_t GuideData::HeldCount(std::int32_t nItemID) { return ItemCount(nItemID); }

bool GuideData::IsOverlayShown() {
    GuideLogic* overlay = GuideLogic::GetInstance();
    return overlay != nullptr && overlay->IsShow();
}

void GuideData::ShowTask(std::int32_t nTaskID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(nTaskID, 1, false, false);
}

bool GuideData::ShowArrowAt(stage::SceneNode* target) {
    GameMainLogic* town = GameMainLogic::GetInstance();
    return town && town->ShowGuildArrowObj(target);
}

stage::SceneNode* GuideData::GuideArrow() {
    const GameMainLogic* town = GameMainLogic::GetInstance();
    return town ? town->GetGuideArrowObject() : nullptr;
}

// ---- stored progress

stage::OrderedMap<std::int32_t, std::int32_t>* GuideData::Map() const {
    // Looked up on every call instead of kept, so progress is read from and written to whichever
    // main role is current.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return nullptr;
    OtherDataInfo* other = role->GetCharInfo().m_otherinfo;
    return other ? &other->m_dicGuide : nullptr;
}

std::int32_t GuideData::GetGuideStepIndex(std::int32_t nGuideID) const {
    const auto* map = Map();
    // -2 covers both missing player data and a missing entry. The waypoint chain's key -1 is the
    // exception: absent, it gives -1, which for that key means no waypoint reached yet rather than
    // finished.
    if (!map) return -2;
    const std::int32_t* value = map->Find(nGuideID);
    if (value) return *value;
    return nGuideID == -1 ? -1 : -2;
}

void GuideData::SetGuideStepIndex(std::int32_t nGuideID, std::int32_t nSteps) {
    auto* map = Map();
    if (!map) return;
    // Updates an existing entry only; a guide without one stays without. SaveGuideStepIndex
    // creates it.
    if (std::int32_t* value = map->Find(nGuideID)) *value = nSteps;
}

void GuideData::SaveGuideStepIndex(std::int32_t nGuideID, std::int32_t nSteps) {
    if (auto* map = Map()) map->Set(nGuideID, nSteps);
}

bool GuideData::IsFinishGuildByID(std::int32_t id) const {
    const auto* map = Map();
    const std::int32_t* value = map ? map->Find(id) : nullptr;
    return value && *value == -1;
}

bool GuideData::SetGuideFinish(std::int32_t id) {
    auto* map = Map();
    if (!map) return false;
    if (IsFinishGuildByID(id)) return true;
    map->Set(id, -1);
    return true;
}

bool GuideData::SetFinishGuildID(std::int32_t id, std::int32_t /*nIndex*/) {
    auto* map = Map();
    if (!map) return false;
    // A finished guide has to stop here, since adding 1 to its -1 would reopen it at 0. Otherwise
    // a missing entry becomes 1 and a stored 2 becomes 3; the second argument has no effect.
    if (IsFinishGuildByID(id)) return true;
    const std::int32_t* value = map->Find(id);
    map->Set(id, value ? *value + 1 : 1);
    return true;
}

void GuideData::FinishQuest() {
    // Creates the entry if it is missing, unlike StoreCurFinished.
    if (m_pCurGuildPair) SaveGuideStepIndex(m_pCurGuildPair->m_nID, -1);
}

void GuideData::FinishGuideStep(std::int32_t nGuideID, std::int32_t nStepIndex) {
    // The marker moves to this guide even when its progress does not. Progress only goes forward:
    // for step 3 a stored 1 becomes 3, a stored 3 stays, and -1 and -2 are left alone.
    SetGuildQuestID(nGuideID);
    const std::int32_t stored = GetGuideStepIndex(nGuideID);
    if (stored >= 0 && stored <= nStepIndex - 1) SetGuideStepIndex(nGuideID, nStepIndex);
}

std::int32_t GuideData::GetGuildQuestID() const { return QuestCount(CommonXML::Instance().m_nGuildQuestID); }

void GuideData::SetGuildQuestID(std::int32_t nValue) {
    // An unchanged marker returns here, which also spares the save below.
    if (GetGuildQuestID() == nValue) return;
    GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nGuildQuestID, nValue, true);
    UIUpdate::Instance().NowSaveData(true);
}

bool GuideData::CheckCurGuideData() {
    auto* map = Map();
    if (!map) return false;
    // With no guide on the marker the whole map is emptied, the waypoint chain's entry under -1
    // included. The result only tells whether there was player data.
    if (GetGuildQuestID() == 0) map->Clear();
    return true;
}

void GuideData::StoreCurFinished() {
    if (m_pCurGuildPair) SetGuideStepIndex(m_pCurGuildPair->m_nID, -1);
}

// ---- choosing a guide

bool GuideData::IsGuiding() const {
    // A guide that is chosen but has shown no step yet stands at index -1 and already counts as
    // guiding.
    return m_pCurGuildPair && m_nCurStepIndex < m_pCurGuildPair->GetTotalSteps();
}

bool GuideData::FinishHolds(eGuide_FinishType type, const CGuidePair& row) {
    const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().GetMainHero();
    // The conditions take the hero by reference, so without a main hero no guide counts as
    // finished. This local pointer keeps the hero alive during the call.
    if (!hero) return false;
    const auto index = static_cast<std::size_t>(type);
    return index < kFinished.size() && kFinished[index](*this, *hero, row);
}

bool GuideData::StartHolds(eGuide_Type type, const CGuidePair& row) {
    const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().GetMainHero();
    if (!Role() || !hero) return false;
    // A negative type becomes a huge index through the cast, so the upper bound refuses it too.
    const auto index = static_cast<std::size_t>(type);
    return index < kCanStart.size() && kCanStart[index](*this, *hero, row);
}

bool GuideData::IsGuideFinished(const CGuidePair& row) { return FinishHolds(FinishType(row), row); }

bool GuideData::IsCanGuide(const CGuidePair* row) { return row && StartHolds(StartType(*row), *row); }

bool GuideData::IsCanGuideFightSpeed(eGuide_Type type) {
    if (type == eGuide_Type::eType_FightSpeed && !BattleShown()) return false;
    const std::shared_ptr<CGuideTable>& table = CGuideTable::Instance();
    const auto* rows = table ? table->GetGuideListEx(type) : nullptr;
    if (!rows || rows->empty() || !Role() || !GameHeroMgr::GetInstance().GetMainHero()) return false;
    const std::int32_t speed = SpeedUpLevel();
    // One row that allows the current speed level is enough: at level 2, rows for 1 and 3 give
    // true because of the 3. Stored progress is not looked at.
    return std::any_of(rows->begin(), rows->end(), [&](const auto& row) { return row->m_nLevel >= speed; });
}

void GuideData::CheckGuide(eGuide_GuideType eType) {
    // A guide finished as soon as it is chosen makes the next check at once;
    // a chain of such guides that comes back to itself (a fight guide whose
    // main-town guide has no steps) would never end.
    const std::shared_ptr<CGuideTable>& rows = CGuideTable::Instance();
    // With 3 guides in the table a check at depth 3 still runs and one at depth 4 stops. Dropping
    // the current guide leaves the outer checks nothing further to show.
    if (rows && m_nCheckDepth > rows->GetGuideCount()) {
        DebugCustom::LogError("GuideData.CheckGuide: the guides finished at once come back to guide " +
                              std::to_string(m_pCurGuildPair ? m_pCurGuildPair->m_nID : 0) + "; the check stops");
        m_pCurGuildPair.reset();
        return;
    }
    // ShowNextStepGuide calls back into CheckGuide when a guide has no step left, so the depth
    // counts checks nested in each other and must come down again on the way out.
    ++m_nCheckDepth;
    CheckGuideOnce(eType);
    --m_nCheckDepth;
}

void GuideData::CheckGuideOnce(eGuide_GuideType eType) {
    DebugCustom::LogWarning("CheckGuide-------------------------");
    // Being inside a building overrides the type asked for. The changed value goes into
    // m_eCurGuideType, so the check that follows this guide uses it too.
    if (GameState::GetInstance().GetGameState() == GameState::eGame && EnterBuildID() >= 1) {
        eType = eGuide_GuideType::eGuideType_EnterBuild;
    }
    if (GuideLogic* overlay = GuideLogic::GetInstance()) overlay->ClearShowTime();
    m_eCurGuideType = eType;
    m_pCurGuildPair.reset();
    // Without the guide tables there is nothing to choose and the stored
    // progress stays as it is.
    const std::shared_ptr<CGuideTable>& table = CGuideTable::Instance();
    if (!table) return;

    const std::int32_t marker = GetGuildQuestID();
    if (marker != 0) {
        const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().GetMainHero();
        if (!hero) return;
        // With no external-art skill selected and no book for one, the marker goes back to 0 and
        // no guide is chosen. This stands before the test for -1, so even the all-done marker is
        // reset.
        if (hero->GetWaiGongSelSkillCount() < 1 && !HasSkillBook(true)) {
            SetGuildQuestID(0);
            return;
        }
        if (marker == -1) return;
    }
    auto* map = Map();
    if (!map) return;
    // m_bChecked keeps this from running again once it has acted. For example, marker 0 with 4
    // stored entries empties the map, while marker 0 with an empty map has nothing to do.
    if (!m_bChecked && marker != map->Count()) {
        m_bChecked = true;
        CheckCurGuideData();
        map = Map();
        if (!map) return;
    }
    std::int32_t finished = 0;
    for (const auto& [id, value] : *map) {
        if (value == -1) ++finished;
    }
    if (finished >= table->GetGuideCount()) {
        // The -1 makes later checks return early, before they walk the rows.
        SetGuildQuestID(-1);
        return;
    }

    std::shared_ptr<const CGuidePair> chosen;
    if (eType == eGuide_GuideType::eGuideType_GameMain) {
        if (const auto* fights = table->GetGuideList(eGuide_GuideType::eGuideType_Fight)) {
            for (const auto& fight : *fights) {
                const std::int32_t* value = map->Find(fight->m_nID);
                // Only a fight guide that was begun and not finished sends the player back to the
                // town.
                if (!value || *value == -1) continue;
                // The pre-guide chain, at most one pass over the table (a
                // chain that loops ends there).
                std::shared_ptr<const CGuidePair> pre = table->GetGuidePair(fight->m_nNeedPreID);
                for (std::int32_t left = table->GetGuideCount(); pre && left > 0; --left) {
                    if (GuideType(*pre) == eGuide_GuideType::eGuideType_GameMain) break;
                    pre = table->GetGuidePair(pre->m_nNeedPreID);
                }
                if (pre && GuideType(*pre) == eGuide_GuideType::eGuideType_GameMain) {
                    // The fight guide starts over and its town guide is played again, with no
                    // start or finish test. Say fight guide 12 needs 11, also a fight guide, and
                    // 11 needs town guide 10: then 12 is set to 0 and 10 is chosen.
                    map->Set(fight->m_nID, 0);
                    chosen = pre;
                    break;
                }
            }
        }
    }
    if (!chosen) {
        const auto* list = table->GetGuideList(eType);
        if (!list) return;
        for (const auto& row : *list) {
            // The start condition runs first, even for a row then found finished. Both can have
            // effects (the AddPoint start calls CheckDialog, the AddPoint finish refreshes a hero
            // flag), so swapping or skipping one changes more than the result.
            const bool bCan = IsCanGuide(row.get());
            if (IsGuideFinished(*row)) {
                // The finish condition alone decides this: a row is marked even if it never
                // started or its pre-guide is open. A later row in the same walk can then pass its
                // pre-guide test.
                map->Set(row->m_nID, -1);
                continue;
            }
            if (!bCan) continue;
            if (row->m_nNeedPreID >= 1) {
                const std::int32_t* pre = map->Find(row->m_nNeedPreID);
                if (!pre || *pre != -1) continue;
            }
            const std::int32_t* own = map->Find(row->m_nID);
            if (own && *own == -1) continue;
            // The entry must exist before the steps run, because StoreCurFinished marks only a
            // guide that has one.
            if (!own) map->Set(row->m_nID, 0);
            chosen = row;
            break;
        }
        if (!chosen) return;
    }
    SetGuildQuestID(chosen->m_nID);
    m_pCurGuildPair = chosen;
    m_bHeroLvUp = false;
    // ShowNextStepGuide adds 1 before it reads a step, so -1 makes it open step 0.
    m_nCurStepIndex = -1;
    ShowNextStepGuide();
    DebugCustom::LogWarning("CheckGuide  StartShowGuide-------------------------");
}

// ---- the step flow

std::int32_t GuideData::CurStepID() const {
    return m_pCurGuildPair ? m_pCurGuildPair->GetGuideStep(m_nCurStepIndex) : 0;
}

void GuideData::StartShowGuide() {
    // Plays the current guide again from its first step; the stored progress is not reset here.
    if (!m_pCurGuildPair) return;
    m_bHeroLvUp = false;
    m_nCurStepIndex = -1;
    ShowNextStepGuide();
}

void GuideData::ShowNextStepGuide() {
    // Tested before the index moves, so a call made while the overlay is up does not skip a step.
    if (!m_pCurGuildPair || IsOverlayShown()) return;
    ++m_nCurStepIndex;
    const std::shared_ptr<const CGuidePair> guide = m_pCurGuildPair;
    if (m_nCurStepIndex >= guide->GetTotalSteps()) {
        if (m_nCurStepIndex > 0) {
            const auto last = StepRow(guide->GetGuideStep(m_nCurStepIndex - 1));
            const std::shared_ptr<CTaskTable>& tasks = CTaskTable::Instance();
            // When the last step opened a task that has an operation row, the guide is not closed
            // here and stays the current one.
            if (last && last->GetQuestID(0) >= 1 && tasks && tasks->GetOpeTaskPair(last->GetQuestID(0))) return;
        }
        // A guide without steps arrives here at once, with index 0. The finish must be stored
        // before the new check, or that check could choose the same guide again.
        StoreCurFinished();
        CheckGuide(m_eCurGuideType);
        return;
    }
    const auto step = StepRow(guide->GetGuideStep(m_nCurStepIndex));
    if (!step) return;
    // The first quest id decides how the step appears: 1 or more opens that task in the NPC
    // dialogue, anything else goes to ShowGuideStep.
    if (step->GetQuestID(0) >= 1) {
        ShowTask(step->GetQuestID(0));
    } else {
        ShowGuideStep(false, true);
    }
}

void GuideData::CallTask() {
    const auto step = StepRow(CurStepID());
    // A step with this flag stores the guide as finished ahead of its end; the steps after it are
    // still shown.
    if (step && step->m_bIsFinish) StoreCurFinished();
    ShowNextStepGuide();
}

void GuideData::ClearGuild() {
    m_pCurGuildPair.reset();
    ClearGuideCollider();
}

void GuideData::ClearGuideCollider() {
    m_pGuideColliderObj.Reset();
    m_pGuideWaypoint.Reset();
    ShowArrowAt(nullptr);
}

void GuideData::StartGuideCollider(stage::SceneNode* obj, std::int32_t nStepID) {
    const auto step = StepRow(nStepID);
    // Only a node that belongs to the step now current may take the arrow; calls for other steps
    // are ignored.
    if (!step || !obj || !m_pCurGuildPair || CurStepID() != nStepID) return;
    if (!IsGuideMoveCommand(GuideLower(step->m_strCtrlName))) return;
    // The first node given becomes the step's own target. While it exists, a later node becomes
    // the waypoint and leads the arrow, with the target kept for afterwards. The step id is stored
    // with the waypoint so that GuideWaypoint can tell when it no longer applies.
    if (!m_pGuideColliderObj.Get()) {
        m_pGuideColliderObj = stage::NodeRef(obj);
    } else {
        m_pGuideWaypoint = stage::NodeRef(obj);
        m_nGuideWaypointStep = nStepID;
    }
    ShowArrowAt(obj);
}

void GuideData::PassGuideWaypoint(stage::SceneNode* obj) {
    // Passing any node but the leading waypoint changes nothing. Otherwise the arrow returns to
    // the step's target, or to nothing if that node is gone.
    if (!obj || obj != GuideWaypoint()) return;
    m_pGuideWaypoint.Reset();
    ShowArrowAt(m_pGuideColliderObj.Get());
}

stage::SceneNode* GuideData::GuideWaypoint() const {
    // A change of step retires the waypoint without a reset: stored for step 7, it reads as null
    // once step 8 is current.
    return m_pCurGuildPair && CurStepID() == m_nGuideWaypointStep ? m_pGuideWaypoint.Get() : nullptr;
}

bool GuideData::IsGuideMove(stage::SceneNode* obj, bool bClear) {
    stage::SceneNode* collider = m_pGuideColliderObj.Get();
    if (!m_pCurGuildPair || !collider) return false;
    // Compared with the step's target and not the waypoint, so reaching a waypoint does not count
    // as arriving.
    if (obj != collider) return false;
    if (bClear) ClearGuideCollider();
    return true;
}

void GuideData::ContineMove() {
    if (!m_pCurGuildPair || !m_pGuideColliderObj.Get()) return;
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->CheckDistance(false);
    stage::SceneNode* arrow = GuideArrow();
    if (!arrow || !arrow->ActiveInHierarchy()) return;
    const auto step = StepRow(CurStepID());
    if (!step) return;
    const std::string command = GuideLower(step->m_strCtrlName);
    // The target is looked up a second time because CheckDistance has run since the first test.
    if (IsGuideMoveCommand(command) && m_pGuideColliderObj.Get()) ShowGuideStep(false, true);
}

std::shared_ptr<const CGuidePair> GuideData::GetCreateHeroGuide() const {
    // A row already held here is returned without looking at its stored progress.
    if (m_pGuideHeroPair) return m_pGuideHeroPair;
    const std::shared_ptr<CGuideTable>& table = CGuideTable::Instance();
    if (!table) return nullptr;
    for (const auto& row : table->m_lst) {
        if (FinishType(*row) == eGuide_FinishType::eFinishType_ZhaoMu && row->m_nFinishCount > 0) {
            // The search ends at the first eFinishType_ZhaoMu row with a count. If that guide is
            // finished the answer is null, even when a later row of the kind is still open.
            return IsFinishGuildByID(row->m_nID) ? nullptr : row;
        }
    }
    return nullptr;
}

// ---- collect ids

void GuideData::InitGuideCollectInfo() {
    // Rebuilt from nothing, so a repeated call does not pile up ids. An id named by two steps is
    // listed twice, which does not matter to the search in CheckGuideCollect.
    m_lstNeedGuideCollectID.clear();
    const std::shared_ptr<CGuideStepCfgTable>& steps = CGuideStepCfgTable::Instance();
    if (!steps) return;
    const std::shared_ptr<CMapPointTable>& points = CMapPointTable::Instance();
    for (const auto& step : steps->m_lst) {
        const std::string command = GuideLower(step->m_strCtrlName);
        if (command == "shownpc") {
            // For this command m_nSelIndex is an NPC id, and what is listed is the id of that
            // NPC's map point. An NPC without a point adds nothing.
            const auto point = points ? points->GetMapPointPairByNpcID(step->m_nSelIndex) : nullptr;
            if (point) m_lstNeedGuideCollectID.push_back(point->m_nID);
        } else if (command == "showcollect") {
            for (std::int32_t id : step->m_lstCollectIDs) {
                if (id < 1) continue;
                // Collect ids are listed in the composed form CreateOnlyID gives, not as the plain
                // number from the step row.
                m_lstNeedGuideCollectID.push_back(static_cast<std::int64_t>(CTervaloCommon::CreateOnlyID(
                    tEntity_Class_Collect, true, static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)))));
            }
        }
    }
}

void GuideData::CheckGuideCollect(std::int32_t nCollectID) {
    // A marker of -1 means that all guides are done, so collecting starts no further check.
    if (nCollectID < 1 || GetGuildQuestID() == -1) return;
    if (std::find(m_lstNeedGuideCollectID.begin(), m_lstNeedGuideCollectID.end(), nCollectID) ==
        m_lstNeedGuideCollectID.end()) {
        return;
    }
    // Stored before the check, because CheckGuide may show a step before it returns.
    m_nNeedCollectID = nCollectID;
    CheckGuide(eGuide_GuideType::eGuideType_GameMain);
}

void GuideData::ClearGuideCollect() {
    // The overlay is hidden only when a collect id was pending, so a call without one leaves
    // another guide's overlay up.
    if (m_nNeedCollectID <= 0) return;
    m_nNeedCollectID = 0;
    if (GuideLogic* overlay = GuideLogic::GetInstance()) overlay->SetVisible(false);
}
