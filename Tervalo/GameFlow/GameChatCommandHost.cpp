/*
 * Carries out developer console commands on the running client, split over two host classes.
 * Commands that need the main role, a screen or a table row fetch it at call time, test it for
 * null and quietly do nothing when it is missing. Queries report the absence by value instead:
 * false, -1, 0 or an empty optional. Some commands change local objects directly, others are calls
 * to the network classes. The later host's hero commands share the selected hero kept in HeroData,
 * which DeleteHero clears and SelectedHeroOnlyID reads.
 */
#include "Tervalo/GameFlow/GameChatCommandHost.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/HUDEnums.h"
#include "Tervalo/Environment/GameTime.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Items/CPack.h"
#include "Tervalo/Items/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Verify/VerifyBoxLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

// Tells the console whether a main role exists at this moment. The role commands below do not rely
// on it and test again for themselves.
bool GameChatCommandHost::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

void GameChatCommandHost::ShowFightNumber(std::int32_t n) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    GameHUDMgr* hud = GameHUDMgr::getSingleton();
    // Both are needed: the role supplies the uid the number is shown for, and the HUD manager
    // draws it.
    if (role == nullptr || hud == nullptr) return;
    hud->ShowFightNumber(role->GetUid(), 0, FNT_NormalAttack, n,
                         CColor_Configure::Instance().getColorex(CC_PIAOZI_PLAYER));
}

void GameChatCommandHost::AddMoney(std::int32_t n) {
    // The local shared pointer holds the role for the length of the call, so it cannot be
    // destroyed while it is being changed. The other role commands follow the same pattern.
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->SetMoney(n, SKW_SETADD, true);
}

void GameChatCommandHost::AddSilver(std::int32_t n) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->SetSliver(n, SKW_SETADD, true);
}

std::int64_t GameChatCommandHost::AddItem(std::uint16_t nItemID, std::int32_t nCount) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // Here -1 stands for a missing role; otherwise the role's own answer is returned unchanged.
    if (role == nullptr) return -1;
    return role->AddItemByID(nItemID, nCount, eType_Pack, true, 7, false, nullptr, false);
}

void GameChatCommandHost::SetItemQuality(std::int64_t lOnlyID, std::int32_t nQuality) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The bag is asked for only when there is a role, so the single null test below covers both a
    // missing role and a missing bag. An only id the bag does not hold changes nothing.
    CPack* bag = role != nullptr ? role->GetBagByType(eType_Pack) : nullptr;
    if (bag == nullptr) return;
    if (CCharItem* item = bag->GetItemByOnlyeID(lOnlyID)) LogicCommon::SetItemQuality(item, nQuality, true);
}

// Reads the suit's six equipment ids in column order, the first at index 0 and the sixth at index
// 5. Nullopt covers both a missing table and a suit id without a row.
std::optional<std::array<std::int32_t, 6>> GameChatCommandHost::SuitPieces(std::uint16_t nSuitID) {
    const std::shared_ptr<CSuitTable>& table = CSuitTable::Instance();
    const std::shared_ptr<const CSuitPair> row = table ? table->GetSuitPair(nSuitID) : nullptr;
    if (row == nullptr) return std::nullopt;
    return std::array<std::int32_t, 6>{row->m_nEquipID1, row->m_nEquipID2, row->m_nEquipID3,
                                       row->m_nEquipID4, row->m_nEquipID5, row->m_nEquipID6};
}

void GameChatCommandHost::UnLockMap(std::int32_t nMapID) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->UnLockMap(nMapID);
}

void GameChatCommandHost::UnLockMapEx(std::int32_t nMapID, std::int32_t nExplored) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    // The table row is checked before a record is made, so a map id the table does not know never
    // reaches the role from here. UnLockMap above has no such check and leaves the id to the role.
    if (role == nullptr || table == nullptr || table->GetWorldMapCfgPair(nMapID) == nullptr) return;
    // The record is filled in before it is handed over, so the role receives it complete, with the
    // unlock mark, map id and explored value. Nothing here uses it after the move.
    auto record = std::make_shared<CMapInfo>();
    record->UnLock(true);
    record->MapID(static_cast<std::uint16_t>(nMapID));
    record->SetExplore(nExplored);
    role->UpdateMapInfo(nMapID, std::move(record), true);
}

void GameChatCommandHost::AddBuffer(std::int32_t nStatusID) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->AddBuffer(nStatusID);
}

void GameChatCommandHost::StartBoom() { GameLogicManager::GetInstance().StartBoom(true); }

void GameChatCommandHost::SetBoomStopMove() {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->m_bBoomStopMove = true;
}

// Only 9, 10 and 11 have an effect, and any other number is ignored. For example, 10 with true
// calls IsOpenDuBoNPC(true) and leaves the other two switches alone.
void GameChatCommandHost::SetOpenSwitch(std::int32_t nSwitch, bool bOn) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (role == nullptr) return;
    if (nSwitch == 9) role->IsOpenBoss(bOn);
    if (nSwitch == 10) role->IsOpenDuBoNPC(bOn);
    if (nSwitch == 11) role->IsOpenAltar(bOn);
}

void GameChatCommandHost::SetHPZero() {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->SetHp(0);
}

void GameChatCommandHost::ClearBag() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (CPack* bag = role != nullptr ? role->GetBagByType(eType_Pack) : nullptr) bag->Clear();
}

// The warehouse is the pack of kind 1 (the warehouse screen's).
void GameChatCommandHost::ClearStoreBag() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (CPack* bag = role != nullptr ? role->GetBagByType(eType_Spoil) : nullptr) bag->Clear();
}

void GameChatCommandHost::SetRoleMoveSpeed(std::int32_t n) {
    // The shared setting needs no role, so it is written before the role is looked up. With n = 5
    // the setting and the role's path follower both get 5.0f; without a role or a follower only
    // the setting changes.
    CommonXML::Instance().m_fRoleMoveSpeed = static_cast<float>(n);
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The path follower has a speed field of its own, so it is written as well as the setting.
    if (stage::PathFollower* nav = role != nullptr ? role->GetNav() : nullptr) nav->speed = static_cast<float>(n);
}

void GameChatCommandHost::SetMonsterRadius(std::int32_t n) { CommonXML::Instance().m_nMonsterRadius = n; }

void GameChatCommandHost::ClearMapPointInfo(std::int32_t nMapID) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->ClearMapPointInfo(nMapID);
}

void GameChatCommandHost::ShowCenterEffect(std::int32_t nType) { CenterEffectUI::ShowEffect(nType); }

void GameChatCommandHost::AddTime(std::int32_t n) { GameTime::Instance().AddTime(static_cast<float>(n), true); }

void GameChatCommandHost::SetTime(std::int32_t n) { GameTime::Instance().SetTime(static_cast<float>(n)); }

void GameChatCommandHost::TestVerifyBox() {
    if (VerifyBoxLogic* box = VerifyBoxLogic::GetInstance()) box->TestVerifyBox();
}

void GameChatCommandHost::ReqTapCert(const std::string& text) { LoginNet::GetInstance().ReqTapCert(text); }

void GameChatCommandHost::LogOut() {
    if (LoginLogic* login = LoginLogic::GetInstance()) login->LogOut();
}

void GameChatCommandHost::ReqTHouseOpe(std::int32_t nOpe, std::int32_t nValue) {
    MainTreasureNet::Instance().ReqTHouseOpe(nOpe, nValue);
}

void GameChatCommandHost::NeedUpdateUI() { UIUpdate::Instance().NeedUpdateUI(true); }

// ---- the other parts

std::int64_t GameChatCommandLaterHost::SelectedHeroOnlyID() {
    // The reference only looks at HeroData's pointer and takes no share in the hero. An answer of
    // 0 means that no hero is selected, as is the case right after DeleteHero.
    const std::shared_ptr<CHero>& hero = HeroData::GetInstance().m_pHero;
    return hero != nullptr ? hero->OnlyID() : 0;
}

void GameChatCommandLaterHost::AddExpToMainHero(std::int32_t n) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // The hero object is used only for its only id; the experience itself is given through the
    // roster.
    if (const GameHeroMgr::HeroPtr hero = roster.GetMainHero()) roster.AddExp(hero->OnlyID(), n, false);
}

// The roster takes owned heroes only from the server's records, so a made
// specific hero is not added; the detail screen then opens on it only when
// the roster already holds that only id (it logs the miss otherwise).
void GameChatCommandLaterHost::AddSpecificHero(std::int32_t nRowID) {
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::GetSpecificHero(nRowID);
    // A row id that yields no hero ends the command before the detail screen is looked up.
    if (hero == nullptr) return;
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->ShowHeroInfo(hero->OnlyID(), true, true, false);
}

// The roster makes no hero of a table id alone: nothing to rebuild.
void GameChatCommandLaterHost::AddHero(std::int32_t) {}

void GameChatCommandLaterHost::DeleteHero(std::int32_t nHeroID) {
    GameHeroMgr::Instance().DeleteHeroByID(nHeroID);
    // The selection is cleared whichever hero was named, so it cannot keep pointing at a deleted
    // one. SelectedHeroOnlyID then answers 0 until a hero is selected again.
    HeroData::GetInstance().m_pHero = nullptr;
}

void GameChatCommandLaterHost::ClearHeroes() { GameHeroMgr::Instance().ClearAll(); }

void GameChatCommandLaterHost::SetHeroesFullHP() { GameHeroMgr::Instance().SetFullHP(); }

void GameChatCommandLaterHost::AddSkillToMainHero(std::int32_t nSkillID) {
    // The skill goes straight to the hero object, not through the roster as experience does. The
    // console chooses only the skill id; the other two arguments are fixed.
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero()) hero->AddSkill(nSkillID, 1, 100);
}

void GameChatCommandLaterHost::SetCanShowForget(bool bOn) { HeroData::GetInstance().IsCanShowForget(bOn); }

void GameChatCommandLaterHost::TryBattle() {
    if (HeroBattleLogic* battle = HeroBattleLogic::GetInstance()) battle->TryBattle();
}

void GameChatCommandLaterHost::TowerChallenge() {
    // Enters through the button's own handler, so the command takes the same path as a click.
    // There is no clicked object to pass, hence the null.
    if (PaTaLogic* tower = PaTaLogic::GetInstance()) tower->Button_ChallengeOnButtonClick(nullptr);
}

void GameChatCommandLaterHost::ShowTask(std::int32_t nTask, std::int32_t nStep) {
    // The console chooses the task and the step, while the two closing flags stay false.
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(nTask, nStep, false, false);
}

void GameChatCommandLaterHost::ShowInPlot(std::int32_t nID) { MapPlotMgr::GetInstance().ShowInPlot(nID, 1); }

void GameChatCommandLaterHost::PlayStory(const std::string& name) { GameSceneAnimationMgr::GetInstance().Play(name); }

void GameChatCommandLaterHost::TestDuBoAnim(bool bSuccess, bool bBig) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->TestDuBoAnim(bSuccess, bBig);
}

void GameChatCommandLaterHost::ResetTasks() { GameTaskMgr::GetInstance().ResetAll(); }

void GameChatCommandLaterHost::SetQuestState(std::int32_t nQuest, std::int32_t nState) {
    GameQuestMgr::GetInstance().SetQuestState(nQuest, nState);
}

void GameChatCommandLaterHost::SelectWorldMap(std::int32_t nMapID) { BigMapData::GetInstance().CurSelWorldMapID(nMapID); }

// The console supplies only the map id; the second argument is fixed to true for its requests.
void GameChatCommandLaterHost::ReqFlyToMap(std::int32_t nMapID) { LogicCommonNet::ReqFlyToMap(nMapID, true); }

void GameChatCommandLaterHost::ReqReName(const std::string& name) { LogicCommonNet::ReqReName(name); }

// Runs the check at once on the extended fight manager and reports nothing back to the console.
void GameChatCommandLaterHost::CheckFightAttackQueue() { ServerFightMgrEx::Instance().CheckFightAttackQueueEx(); }
