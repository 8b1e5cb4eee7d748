/*
 * Passes the login flow's questions and commands on to the main role, and the scene and world
 * steps to the game's singletons. The role is looked up again through Role() on each call and not
 * kept here, so a role that is made or dropped between calls is noticed at once. Without one,
 * getters answer 0, false or an empty string and setters do nothing. Install has to run before the
 * account screens can reach this host.
 */
#include "Tervalo/MainRole/MainRoleAccountHost.h"

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Quests/GameAchieveMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Tervalo/Story/MapPlotMgr.h"

std::shared_ptr<MainRoleAccountHost> MainRoleAccountHost::Install() {
    auto host = std::make_shared<MainRoleAccountHost>();
    AccountRoleHost::SetHost(host);
    return host;
}

std::shared_ptr<CMainRole> MainRoleAccountHost::Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

namespace {

// The result is a plain pointer that owns nothing. It is null both without a role and when the
// role has no base block, so callers need only one test for the two cases.
const BaseDataInfo* Base(const std::shared_ptr<CMainRole>& role) {
    return role ? role->GetCharInfo().m_baseinfo : nullptr;
}

}  // namespace

bool MainRoleAccountHost::HasMainRole() { return Role() != nullptr; }

std::int32_t MainRoleAccountHost::Young() {
    const auto role = Role();
    return role ? role->Young() : 0;
}

std::int64_t MainRoleAccountHost::OnlyID() {
    const auto role = Role();
    return role ? role->OnlyID() : 0;
}

std::string MainRoleAccountHost::AccountName() {
    const auto role = Role();
    return role ? role->AccountName() : std::string();
}

std::string MainRoleAccountHost::Password() {
    const auto role = Role();
    return role ? role->Password() : std::string();
}

std::string MainRoleAccountHost::Name() {
    const auto role = Role();
    return role ? role->Name() : std::string();
}

// A name given while no role exists is dropped, not kept for later, so the role must be created
// first. The same holds for the other setters here.
void MainRoleAccountHost::SetName(const std::string& strName) {
    if (const auto role = Role()) role->Name(strName);
}

void MainRoleAccountHost::SetSex(std::int32_t nSex) {
    if (const auto role = Role()) role->Sex(nSex);
}

void MainRoleAccountHost::SetAccountName(const std::string& strAccount) {
    if (const auto role = Role()) role->AccountName(strAccount);
}

void MainRoleAccountHost::SetPassword(const std::string& strPassword) {
    if (const auto role = Role()) role->Password(strPassword);
}

bool MainRoleAccountHost::IsBindAccount() {
    const BaseDataInfo* base = Base(Role());
    return base != nullptr && base->m_nBindAccount > 0;
}

bool MainRoleAccountHost::IsFirstGame() {
    const BaseDataInfo* base = Base(Role());
    return base != nullptr && base->m_bFirstGame;
}

// An answer of 0 can mean a stored 0 or no role at all; a caller that must tell them apart asks
// HasMainRole.
std::int64_t MainRoleAccountHost::GetTime(std::int32_t eType) {
    const auto role = Role();
    return role ? role->GetTime(eType) : 0;
}

void MainRoleAccountHost::SetTime(std::int32_t eType, std::int64_t lValue, bool bSend) {
    if (const auto role = Role()) role->SetTime(eType, lValue, bSend);
}

void MainRoleAccountHost::Init() {
    if (const auto role = Role()) role->Init();
}

void MainRoleAccountHost::CheckData() {
    if (const auto role = Role()) role->CheckData();
}

void MainRoleAccountHost::ClearCharData(bool bDelSaveFile) {
    if (const auto role = Role()) role->ClearCharData(bDelSaveFile);
}

void MainRoleAccountHost::ClearCharInfo() {
    if (const auto role = Role()) role->GetCharInfo().Clear();
}

void MainRoleAccountHost::CreateLocalPlayer_NotEnter() { GameMain::GetInstance().CreateLocalPlayer_NotEnter(); }

void MainRoleAccountHost::EnterScene_Before() {
    if (const auto role = Role()) GameMain::GetInstance().EnterScene_Before(role);
}

void MainRoleAccountHost::EnterMainCity(bool bFirst, bool bDirect) {
    // The role is checked here because GameMain's call is not handed one, unlike
    // EnterScene_Before, which passes it along.
    if (!Role()) return;
    DebugCustom::Log("MainRole: EnterMainCity");
    GameMain::GetInstance().EnterMainCity(bFirst, bDirect);
}

void MainRoleAccountHost::Clean(bool bNative) { GameMain::GetInstance().Clean(bNative); }

void MainRoleAccountHost::DropMainRole() { GamePlayerMgr::GetInstance().CleanUp(false); }

void MainRoleAccountHost::SendExitMsg() {
    // The local shared pointer keeps the role alive through ExitGameAutoSave, so SaveDataFile can
    // still be called on it. Map and position are put into the role first, so that both saves run
    // after the update; with no current map that step is skipped and the saves still run.
    const auto role = Role();
    if (!role) return;
    GameLogicManager& logic = GameLogicManager::GetInstance();
    // Before any map was entered there is no map to resume from.
    if (logic.CurMapID() > 0) {
        const stage::Vector3 pos = role->GetPos();
        role->ChangeMapIDAndPos(logic.CurMapID(), pos.x, pos.y, pos.z);
    }
    logic.ExitGameAutoSave(true);
    role->SaveDataFile();
}

bool MainRoleAccountHost::EnteredWorld() const {
    const auto role = Role();
    return role && role->m_bEnterWorld;
}

// Three gates must pass in turn: the role has entered the world, the game is in one of the five
// listed states, and the scene is loaded. In eFight with scene 12 loaded the answer is 12; while
// it is still loading the answer is none, which differs from a scene numbered 0.
std::optional<std::uint32_t> MainRoleAccountHost::StandsInScene() const {
    if (!EnteredWorld()) return std::nullopt;
    const GameState::eGameState state = GameState::GetInstance().GetGameState();
    if (state != GameState::eGame && state != GameState::eProbe && state != GameState::eFight &&
        state != GameState::eTreasureHouse && state != GameState::ePetProbe)
        return std::nullopt;
    const SceneManager& scenes = SceneManager::GetInstance();
    if (!scenes.IsLoaded()) return std::nullopt;
    return scenes.GetCurSceneID();
}

void MainRoleLoginNetHost::CheckEnterWorld(bool bEnter) {
    if (const auto role = MainRoleAccountHost::Role()) role->CheckEnterWorld(bEnter);
}

// The flag lives on the role itself, so setting it before the role exists has no effect later.
void MainRoleLoginNetHost::SetUseSplitCharData(bool bUse) {
    if (const auto role = MainRoleAccountHost::Role()) role->m_bUseSplitCharData = bUse;
}

void MainRoleLoginNetHost::ReLoadGameData() {
    if (const auto role = MainRoleAccountHost::Role()) role->ReLoadGameData();
}

// Needs no main role: these managers are singletons with their own state, so they are cleared
// whether or not a role exists.
void MainRoleAccountHost::ClearAllManagers() {
    GameTaskCountMgr::GetInstance().ClearAll();
    GameQuestMgr::GetInstance().ClearAll();
    GameAchieveMgr::GetInstance().ClearAll();
    MapPlotMgr::GetInstance().ClearAll();
    LevelRewardData::GetInstance().ClearGiftData(true);
}
