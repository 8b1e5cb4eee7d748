/*
 * Gives the state machine neutral answers while no other host is installed: the queries return
 * false or the origin, and the steps have empty bodies. The one exception asks CutSceneMgr, so
 * that answer is a real one even on this base.
 */
#include "Tervalo/GameFlow/GameMainHost.h"

#include "HaldenEngine/CutScene/CutSceneMgr.h"

GameMainHost::~GameMainHost() = default;

bool GameMainHost::HasMainRole() { return false; }

bool GameMainHost::IsMainRoleDied() { return false; }
stage::Vector3 GameMainHost::MainRolePosition() { return stage::Vector3(0.0f); }
void GameMainHost::CheckOpenUIRequire(int) {}
bool GameMainHost::IsInTHouseMap() { return false; }
bool GameMainHost::IsPetMap(bool) { return false; }
void GameMainHost::MainRoleLeaveScene() {}
void GameMainHost::CleanMainRole(bool) {}
void GameMainHost::CleanBiologyManager(bool) {}
void GameMainHost::ClearMainRole() {}
void GameMainHost::UpdateWorldManager(WorldManager, float, float) {}
void GameMainHost::SwitchGameStateUI(int, bool) {}
bool GameMainHost::HasAllUIDefines() { return false; }
void GameMainHost::LogicCommonUpdate(float, float) {}
void GameMainHost::CheckShowDownloadFailed() {}
void GameMainHost::SetLoadingInfo(const std::string&, float) {}
bool GameMainHost::IsSceneLoaded() { return false; }
// A host that does not override this, such as GameMainHubHost, still gets the cut-scene manager's
// answer.
bool GameMainHost::IsAllCutGameResBinded() { return CutSceneMgr::GetInstance().IsAllCutGameResBinded(); }
void GameMainHost::UpdateCurSceneBlockName(const stage::Vector3&) {}
void GameMainHost::UnloadScene() {}
