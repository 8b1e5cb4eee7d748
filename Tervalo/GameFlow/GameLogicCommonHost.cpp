/*
 * Answers the shared helpers' questions by asking the game's singletons at the moment of the call;
 * no answer is cached here. Questions about the player fetch the main role and fall back to 0, an
 * empty string, false or null when there is none, so they can be asked before a role exists. Map
 * questions go to GameLogicManager, SceneManager or GameMain. PlaceMainRole is the one with
 * several steps, and their order matters.
 */
#include "Tervalo/GameFlow/GameLogicCommonHost.h"

#include <memory>

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "MapGenerator/TileMeshData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/GameMainNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Skills/CCharSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/World/GameMainLogic.h"

namespace {

// The start of a walkable tile is its layer mesh's fourth vertex.
constexpr std::size_t kStartVertex = 3;

}  // namespace

bool GameLogicCommonHost::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

std::string GameLogicCommonHost::RoleName() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetName() : std::string();
}

std::int32_t GameLogicCommonHost::GetMoney() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetMoney() : 0;
}

std::int32_t GameLogicCommonHost::GetSliver() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetSliver() : 0;
}

std::optional<std::int64_t> GameLogicCommonHost::GetTime(std::int32_t nKind) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // An empty optional lets the caller tell a missing role from a stamp whose value is 0.
    if (!role) return std::nullopt;
    return role->GetTime(nKind);
}

void GameLogicCommonHost::SaveTime(std::int32_t nKind) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->SaveTime(nKind);
}

std::int32_t GameLogicCommonHost::GetBagCount() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetBagCount() : 0;
}

std::int32_t GameLogicCommonHost::GetGeniusBagCount() { return GameHeroMgr::Instance().GetGeniusBagCount(); }

std::int32_t GameLogicCommonHost::GetSuitItemCount() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The role and its bag are tested separately, as a role may have no bag to count in.
    const CPack* bag = role ? role->GetBag() : nullptr;
    return bag != nullptr ? bag->GetSuitItemCount() : 0;
}

bool GameLogicCommonHost::IsActiveTuJian(std::int32_t nType, std::int32_t nID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role && role->IsActiveTuJian(nType, nID);
}

stage::SceneNode* GameLogicCommonHost::MapGenerator() {
    return SceneManager::GetInstance().GenMap().m_ProducalMapGenerator.Get();
}

CAdjustSceneInfo* GameLogicCommonHost::CurAdjustSceneInfo() {
    // This is the address of the hub's own record, not of a copy, so what the caller writes
    // through it changes the hub's state.
    return &GameLogicManager::GetInstance().CurAdjustSceneInfo();
}

bool GameLogicCommonHost::HasCurrentScene() { return SceneManager::GetInstance().GetCurScene() != nullptr; }

CMapInfo* GameLogicCommonHost::GetMapInfoByID(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

std::int32_t GameLogicCommonHost::CurMapID() { return GameLogicManager::GetInstance().CurMapID(); }

bool GameLogicCommonHost::IsAutoGenMapScene() {
    SceneManager& scenes = SceneManager::GetInstance();
    // This asks about the scene manager's current scene through its map data, while IsAutoGenMap
    // below asks about the hub's current map ID. The two read different state, so one cannot stand
    // in for the other while a map is changing.
    return GeneratedMapHost::IsAutoGenMap(scenes.GetMapData(scenes.GetCurSceneID()).get());
}

bool GameLogicCommonHost::IsAutoGenMap() { return GameMain::IsAutoGenMap(CurMapID()); }

std::optional<stage::Vector3> GameLogicCommonHost::RandomWalkableTilePos() {
    const std::shared_ptr<TileMeshData::TileInfo> tile = GameLogicManager::GetInstance().RandomGetWalkableTile(true);
    // The vertex at index 3 is read below, so the mesh needs at least four: a tile with three
    // vertices gives no position, as does a failed pick.
    if (!tile || tile->m_layerTile.vertices.size() <= kStartVertex) return std::nullopt;
    return tile->m_layerTile.vertices[kStartVertex];
}

void GameLogicCommonHost::PlaceMainRole(const stage::Vector3& pos, const std::string& strTag) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (!role) return;
    // The role's ground plane is the world's x and z, so a position of (12, 5, 30) becomes
    // SetPos(12, 30, 0) and the height 5 is dropped.
    role->SetPos(pos.x, pos.z, 0.0f);
    role->SavePos();
    // The request is not given the position, so the role has to be placed and saved before it is
    // sent. Without a role the method has already returned and nothing is sent.
    GameMainNet::Instance().SendReqMovePos(false, strTag);
}

void GameLogicCommonHost::FillSceneMapPointRandom_Server() {
    GameLogicManager::GetInstance().FillSceneMapPointRandom_Server(true);
}

void GameLogicCommonHost::UpdateAutoGenMap() { GameMain::GetInstance().UpdateAutoGenMap(); }

bool GameLogicCommonHost::CheckSameCustomSkillName(const std::string& strName) {
    return GameCustomSkillMgr::GetInstance().CheckSameSkillName(strName);
}

std::int32_t GameLogicCommonHost::GetCustomSkillLv(std::int64_t lOnlyID) {
    return GameCustomSkillMgr::GetInstance().GetCustomSkillLv(lOnlyID);
}

void GameLogicCommonHost::VersionByServerControl() {
    // The version switch is read from the hub when the HUD exists; without a HUD the call does
    // nothing.
    if (GameMainLogic* hud = GameMainLogic::GetInstance())
        hud->VersionByServerControl(GameLogicManager::GetInstance().VersionByServerContorl());
}

std::int32_t GameLogicCommonHost::GetSkillSecretCountByID(std::int32_t nSecretID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetSkillSecretCountByID(nSecretID) : 0;
}

const CSecretActiveInfo* GameLogicCommonHost::GetSecretActiveInfo(std::int32_t nSecretID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetSecretActiveInfo(nSecretID) : nullptr;
}

// The tier follows from the level alone, so this works without a main role.
std::int32_t GameLogicCommonHost::GetBigLv(std::int32_t nLevel) { return CCharSkill::BigLvOfLevel(nLevel); }

std::int32_t GameLogicCommonHost::GetTaskCount(std::int32_t nCounter) {
    return GameTaskCountMgr::GetInstance().GetTaskCount(nCounter);
}

std::int32_t GameLogicCommonHost::GetQuestCount(std::int32_t nQuest) {
    return GameQuestMgr::GetInstance().GetQuestCount(nQuest);
}

void GameLogicCommonHost::SetQuestCount(std::int32_t nQuest, std::int32_t nValue) {
    GameQuestMgr::GetInstance().SetQuestCount(nQuest, nValue, false);
}
