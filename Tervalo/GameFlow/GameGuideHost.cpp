/*
 * Answers the tutorial guide's questions about heroes, the main role, maps, bag and screens by
 * looking up the live object at call time and forwarding to it, keeping no state between calls.
 * Where a lookup can give null, the answer falls back to 0, false or nullptr, so a guide condition
 * simply fails when there is no main role or a screen has no instance. Install puts an instance in
 * GuideHostSlot, which is how the guide reaches these answers. The last part runs the other way:
 * methods of GameMainLogicGameHost and GameMainRoleHost pass questions from the town and the main
 * role to GuideData.
 */
#include "Tervalo/GameFlow/GameGuideHost.h"

#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"

#include <memory>
#include <optional>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/CPack.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Skills/LearnSkillLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

// Roster states as GetHeroListCount and GetHeroListByState take them. They are plain ints, so they
// have to be kept in step with the manager's numbering by hand.
constexpr std::int32_t kNormalState = 0;
constexpr std::int32_t kFightState = 1;

// Returned by value, so a caller that stores the result in a local keeps the hero alive until its
// own call ends.
std::shared_ptr<CHero> GuideMainHero() { return GameHeroMgr::GetInstance().GetMainHero(); }
std::shared_ptr<CMainRole> GuideRole() { return GameMain::MainPlayer(); }
// The role's shared_ptr ends with this call, so the map is a borrowed pointer: use it at once and
// don't store it. Null covers both no main role and no map info for the id.
CMapInfo* GuideMap(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GuideRole();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}
// May be null, unlike Guide() below, which returns a reference; hence the test on the town in its
// callers and none on the guide.
GameMainLogic* Town() { return GameMainLogic::GetInstance(); }
GuideData& Guide() { return GuideData::GetInstance(); }

}  // namespace

// ---- the main hero and the roster

bool GameGuideHost::HasMainHero() { return GuideMainHero() != nullptr; }

// Without a main hero the level is 0, so a condition such as level >= 1 fails instead of reading a
// null hero. The counts below use the same fallback.
std::int32_t GameGuideHost::MainHeroLevel() {
    const auto hero = GuideMainHero();
    return hero ? hero->GetLevel() : 0;
}

std::int32_t GameGuideHost::MainHeroSkillCount() {
    const auto hero = GuideMainHero();
    return hero ? hero->GetSkillCount() : 0;
}

std::int32_t GameGuideHost::MainHeroSelSkillCount() {
    const auto hero = GuideMainHero();
    return hero ? hero->GetSelSkillCount() : 0;
}

std::int32_t GameGuideHost::MainHeroWaiGongSelSkillCount() {
    const auto hero = GuideMainHero();
    return hero ? hero->GetWaiGongSelSkillCount() : 0;
}

std::int32_t GameGuideHost::MainHeroEquipCount() {
    const auto hero = GuideMainHero();
    return hero ? hero->GetEquipPartCount() : 0;
}

std::int32_t GameGuideHost::MainHeroMaxSelSkillLevel() {
    const auto hero = GuideMainHero();
    return hero ? hero->GetSelSkillMaxLevel() : 0;
}

bool GameGuideHost::MainHeroHasSkill(std::int32_t nSkillID) {
    const auto hero = GuideMainHero();
    return hero && hero->HaveThisSkill(nSkillID);
}

bool GameGuideHost::MainHeroIsSelSkill(std::int32_t nSkillID) {
    const auto hero = GuideMainHero();
    return hero && hero->IsSelSkill(nSkillID);
}

bool GameGuideHost::MainHeroHasAddPoint() {
    const auto hero = GuideMainHero();
    return hero && hero->IsHaveAddPoint();
}

// With bCheck the hero re-examines its skills first. That call's own result is dropped and the
// answer is read from the member afterwards, so the call has to stay ahead of the return for its
// changes to be seen. Without bCheck the flag is reported as it was last left.
bool GameGuideHost::MainHeroWaiGongLvlUpSkill(bool bCheck) {
    const auto hero = GuideMainHero();
    if (!hero) return false;
    if (bCheck) hero->IsHaveLevelUpSkill();
    return hero->m_bWaiGongLvlUpSkill;
}

// Takes the id of an item, not of a skill as MainHeroHasSkill does.
bool GameGuideHost::MainHeroCanLearnSkill(std::int32_t nItemID) {
    const auto hero = GuideMainHero();
    return hero && hero->IsCanLearnSkill(nItemID, false);
}

std::int32_t GameGuideHost::HeroCount() { return GameHeroMgr::GetInstance().GetHeroCount(); }

std::int32_t GameGuideHost::FightHeroCount() { return GameHeroMgr::GetInstance().GetHeroListCount(kFightState); }

std::int32_t GameGuideHost::NormalHeroCount() { return GameHeroMgr::GetInstance().GetHeroListCount(kNormalState); }

// True when a single hero in the fight list has enough points; points are not summed. With nPoints
// 5, two heroes holding 3 each give false, while one holding 5 gives true. Null entries are
// skipped.
bool GameGuideHost::FightHeroHasPoints(std::int32_t nPoints) {
    const GameHeroMgr::HeroList* heroes = GameHeroMgr::GetInstance().GetHeroListByState(kFightState);
    if (!heroes) return false;
    for (const auto& hero : *heroes) {
        if (hero && hero->GetAddPoint() >= nPoints) return true;
    }
    return false;
}

// ---- the main role

bool GameGuideHost::HasMainRole() { return GuideRole() != nullptr; }

bool GameGuideHost::IsInGame() { return GameMain::GetInstance().GetGameState() == GameMain::eGame; }

std::int32_t GameGuideHost::EnterBuildID() {
    const auto role = GuideRole();
    return role ? role->GetEnterBuildID() : 0;
}

std::int32_t GameGuideHost::GrowExp() {
    const auto role = GuideRole();
    return role ? role->GetGrowExp() : 0;
}

// Cooking is one entry among the role's life skill experience, picked by type, whereas GrowExp has
// a getter of its own.
std::int32_t GameGuideHost::CookExp() {
    const auto role = GuideRole();
    return role ? role->GetLiveSkillExp(eLiveSkillEx_Type::eType_PengRen) : 0;
}

// The guide's speed-up level is the role's current VIP speed value, not a level stored separately.
std::int32_t GameGuideHost::SpeedUpLevel() {
    const auto role = GuideRole();
    return role ? role->GetCurVipAddSpeed() : 0;
}

bool GameGuideHost::HasMap(std::int32_t nMapID) { return GuideMap(nMapID) != nullptr; }

// 0 means either an unexplored map or no map info at all; HasMap tells the two apart.
float GameGuideHost::MapExplored(std::int32_t nMapID) {
    const CMapInfo* map = GuideMap(nMapID);
    return map ? map->GetExplore() : 0.0f;
}

bool GameGuideHost::MapFirstExplored(std::int32_t nMapID) {
    const CMapInfo* map = GuideMap(nMapID);
    return map && map->bDoneFirstFullExplore();
}

// Unlocking is read from the fog data in the role's CharInfo, not from the map info used by HasMap
// and MapExplored, so the answers come from separate records. The fog pointer is tested as well as
// the role.
bool GameGuideHost::IsMapUnlocked(std::int32_t nMapID) {
    const auto role = GuideRole();
    const WarOfFogDataInfo* fog = role ? role->GetCharInfo().m_waroffoginfo : nullptr;
    return fog && fog->IsUnLock(nMapID);
}

std::int32_t GameGuideHost::CurMapID() { return GameLogicManager::GetInstance().CurMapID(); }

std::int32_t GameGuideHost::ItemCount(std::int32_t nItemID) {
    const auto role = GuideRole();
    return role ? role->GetItemCount(nItemID) : 0;
}

// Looks for skill books in the bag. With bWaiGong false one item of the type is enough and the
// skill table is not touched; with true, a book's skill must also be of type eType_WaiGong.
bool GameGuideHost::HasSkillBook(bool bWaiGong) {
    const auto role = GuideRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!bag) return false;
    const auto books = bag->getItemListByType(eItem_Type::eType_JiNeng);
    if (!books || books->empty()) return false;
    if (!bWaiGong) return true;
    const std::shared_ptr<CSkillTable>& skills = CSkillTable::Instance();
    if (!skills) return false;
    for (const auto& item : *books) {
        // The item id doubles as the key into the skill table, so empty entries and ids below 1
        // are passed over before the lookup. For ids 0, 12 and 30, only 12 and 30 are looked up,
        // and the loop stops at the first whose row has the wanted type.
        if (!item || item->m_nItemID < 1) continue;
        const auto row = skills->GetSkillPair(item->m_nItemID);
        if (row && row->m_eSkillType == eSkill_Type::eType_WaiGong) return true;
    }
    return false;
}

// ---- screens

bool GameGuideHost::IsNpcScreenShown() { return GameNpcMgr::IsNpcScreenShown(); }

// An instance alone is not enough, since the battle screen can exist while hidden.
bool GameGuideHost::IsBattleScreenShown() {
    MainBattleLogic* battle = MainBattleLogic::GetInstance();
    return battle && battle->IsShow();
}

void GameGuideHost::ShowTask(std::int32_t nTaskID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(nTaskID, 1, false, false);
}

// Turns a screen's name into the number that ScreenRootTag and ShowScreen cast back to eAllUIs.
// Without a registry the answer is 0.
std::int32_t GameGuideHost::ScreenType(const std::string& strLogic) {
    const AllUIDefines* registry = GameLogicManager::GetInstance().UILogic();
    return registry ? static_cast<std::int32_t>(registry->GetType(strLogic)) : 0;
}

// Writes tag only when it returns true. If the screen has no logic module or no root node, tag
// keeps its previous content, so check the result before using it.
bool GameGuideHost::ScreenRootTag(std::int32_t nType, std::string& tag) {
    const Logic* logic = GameLogicManager::GetInstance().FindLogicModule(static_cast<eAllUIs>(nType));
    const stage::SceneNode* root = logic ? logic->GetRootObj() : nullptr;
    if (!root) return false;
    tag = root->Tag();
    return true;
}

void GameGuideHost::ShowScreen(std::int32_t nType) {
    GameLogicManager::GetInstance().SetUIVisable(static_cast<eAllUIs>(nType), true);
}

// ---- the step targets

stage::SceneNode* GameGuideHost::GetGoSearchFoodObj(std::int32_t n) {
    // This and the following target getters return plain pointers that the host does not keep
    // alive. Null can mean that the screen has no instance or that the screen itself found no
    // node, so the guide has to test the result each time it asks.
    const WorldMapLogic* map = WorldMapLogic::GetInstance();
    return map ? map->GetGoSearchFoodObj(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetWorldMap(std::int32_t n) {
    const WorldMapLogic* map = WorldMapLogic::GetInstance();
    return map ? map->GetWorldMap(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetEnterBuildObject(std::int32_t n) {
    const GameMainLogic* town = Town();
    return town ? town->GetEnterBuildObject(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetBuildObject(std::int32_t n) {
    const GameMainLogic* town = Town();
    return town ? town->GetBuildObject(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetLearnSkillByID(std::int32_t id) {
    LearnSkillLogic* screen = LearnSkillLogic::GetInstance();
    return screen != nullptr ? screen->GetLearnSkillByID(id) : nullptr;
}

stage::SceneNode* GameGuideHost::GetStudySkill(std::int32_t id) {
    // The page is a local value that ends with this call, so the returned node must belong to the
    // scene rather than to the page object.
    std::optional<HeroDetailSkillPage> page = HeroDetailSkillPage::OfScreen();
    return page ? page->GetStudySkill(id) : nullptr;
}

stage::SceneNode* GameGuideHost::GetSelItem(std::int32_t n) {
    const StoreLogic* bag = StoreLogic::GetInstance();
    return bag != nullptr ? bag->GetSelItem(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetOneOpeBtn() {
    const TenConSkillLogic* screen = TenConSkillLogic::GetInstance();
    return screen != nullptr ? screen->GetOneOpeBtn() : nullptr;
}

// Raises the flag only; this host offers no way to lower it again.
void GameGuideHost::SetGuideOneOpe() {
    if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->IsGuideOneOpe(true);
}

stage::SceneNode* GameGuideHost::GetEmptyHeroPos() {
    const HeroBattleLogic* battle = HeroBattleLogic::GetInstance();
    return battle ? battle->GetEmptyHeroPos() : nullptr;
}

stage::SceneNode* GameGuideHost::GetCanFightHero(std::int32_t n) {
    HeroBattleLogic* battle = HeroBattleLogic::GetInstance();
    return battle ? battle->GetCanFightHero(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetHeroPosObjByIndex(std::int32_t n) {
    const HeroBattleLogic* battle = HeroBattleLogic::GetInstance();
    return battle ? battle->GetHeroPosObjByIndex(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetNpcOperationObj(std::int32_t n) {
    const NpcAskLogic* ask = NpcAskLogic::GetInstance();
    return ask ? ask->GetNpcOperationObj(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetMainHeroInfoObj() {
    const HeroLogic* roster = HeroLogic::GetInstance();
    return roster ? roster->GetMainHeroInfoObj() : nullptr;
}

stage::SceneNode* GameGuideHost::GetAddPointHeroObj(std::int32_t n) {
    const HeroLogic* roster = HeroLogic::GetInstance();
    return roster ? roster->GetAddPointHeroObj(n) : nullptr;
}

stage::SceneNode* GameGuideHost::GetFirstGrowOpeBtn(std::int32_t n, bool bClick) {
    const LiveSkillLogic* page = LiveSkillLogic::GetInstance();
    return page ? page->GetFirstGrowOpeBtn(n, bClick) : nullptr;
}

stage::SceneNode* GameGuideHost::GetFirstGrowItem() {
    const LiveSkillLogic* page = LiveSkillLogic::GetInstance();
    return page ? page->GetFirstGrowItem() : nullptr;
}

stage::SceneNode* GameGuideHost::GetCookMat() {
    const LiveSkillExLogic* making = LiveSkillExLogic::GetInstance();
    return making ? making->GetCookMat() : nullptr;
}

void GameGuideHost::ShowDragRoot() {
    LiveSkillExLogic* making = LiveSkillExLogic::GetInstance();
    // The making screen wins only while it is shown. If it exists but is hidden, the call falls
    // through to the life-skill page, which is asked whenever it has an instance, without a test
    // of its visibility.
    if (making != nullptr && making->IsShow()) {
        making->ShowDragRoot();
    } else if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) {
        page->ShowDragRoot();
    }
}

// ---- the main town's arrow and trigger zones

stage::SceneNode* GameGuideHost::GetBuildColliderObj(std::int32_t nBuildID) {
    const GameMainLogic* town = Town();
    return town ? town->GetBuildColliderObj(nBuildID) : nullptr;
}

stage::SceneNode* GameGuideHost::GetFlyColliderObj(std::int32_t nFlyMapID) {
    const GameMainLogic* town = Town();
    return town ? town->GetFlyColliderObj(nFlyMapID) : nullptr;
}

// False also covers a missing town, so true means the town itself accepted the request. The target
// is passed on without a null test.
bool GameGuideHost::ShowGuildArrowObj(stage::SceneNode* target) {
    GameMainLogic* town = Town();
    return town && town->ShowGuildArrowObj(target);
}

stage::SceneNode* GameGuideHost::GetGuideArrowObject() {
    const GameMainLogic* town = Town();
    return town ? town->GetGuideArrowObject() : nullptr;
}

void GameGuideHost::CheckDistance() {
    if (GameMainLogic* town = Town()) town->CheckDistance(false);
}

void GameGuideHost::PointerPress() { GamePointMgr::GetInstance().OnLeftButtonDown(); }

// The hub picks the event by its name, "Click" here and "Drop" below, so a misspelt name would
// still compile.
void GameGuideHost::SimulateClick(stage::SceneNode* target) {
    GameLogicManager::GetInstance().SimulationButtonEventFromGameObject(target, "Click", true);
}

// Source comes first, then target. Both have the same type, so swapping them would compile and
// drag the wrong way.
void GameGuideHost::SimulateDrop(stage::SceneNode* source, stage::SceneNode* target) {
    GameLogicManager::GetInstance().SimulationButtonDragEventFromGameObject(source, target, "Drop");
}

std::int64_t GameGuideHost::CollectOnlyID(std::int32_t nCollectID) {
    // The cast through uint32 stops sign extension: an nCollectID of -1 becomes 4294967295 instead
    // of setting all 64 bits, which leaves the upper half clear for CreateOnlyID.
    return static_cast<std::int64_t>(CTervaloCommon::CreateOnlyID(
        tEntity_Class_Collect, true, static_cast<std::uint64_t>(static_cast<std::uint32_t>(nCollectID))));
}

// Has to run before the guide's questions can reach this class. The class adds no fields, so
// installing a fresh instance loses nothing of its own.
void GameGuideHost::Install() {
    GuideHostSlot::Set(std::make_shared<GameGuideHost>());
}

// ---- the guide's answers in the other game hosts

bool GameMainLogicGameHost::IsGuiding() { return Guide().IsGuiding(); }

void GameMainLogicGameHost::ClearGuild() { Guide().ClearGuild(); }

// The interface carries the guide type as a plain int; the cast back to the enum checks no range,
// so callers must pass a valid eGuide_GuideType value.
void GameMainLogicGameHost::CheckGuide(std::int32_t eGuideType) {
    Guide().CheckGuide(static_cast<eGuide_GuideType>(eGuideType));
}

bool GameMainLogicGameHost::IsGuideMove(stage::SceneNode* obj, bool bDrop) { return Guide().IsGuideMove(obj, bDrop); }

bool GameMainLogicGameHost::IsFinishGuildByID(std::int32_t nGuideID) { return Guide().IsFinishGuildByID(nGuideID); }

void GameMainLogicGameHost::ShowNextStepGuide() { Guide().ShowNextStepGuide(); }

std::int32_t GameMainLogicGameHost::GuideBuildHeroID() { return Guide().GuideBuildHeroID(); }

void GameMainLogicGameHost::ClearGuideBuildHeroID() {
    // The overload with an argument writes the id, the one without reads it. The id is reset
    // first, so ShowGuideStep already finds 0 if it reads it.
    Guide().GuideBuildHeroID(0);
    Guide().ShowGuideStep(false, false);
}

// False only while the guide is neither over nor running, that is, between steps or before a
// start.
bool GameMainRoleHost::IsGuideOverOrRunning() { return Guide().IsGuideOver() || Guide().IsGuiding(); }

// Asks for one skill or more of whatever kind, while GameGuideHost::MainHeroHasSkill tests a given
// id.
bool GameMainRoleHost::MainHeroHasSkill() {
    const auto hero = GuideMainHero();
    return hero && hero->GetSkillCount() > 0;
}

void GameMainRoleHost::CheckGuideGameMain() { Guide().CheckGuide(eGuide_GuideType::eGuideType_GameMain); }
