#include "Tervalo/GameFlow/GameFrameHost.h"

#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/InputMgr.h"

GameFrameHost::GameFrameHost() = default;

GameFrameHost::~GameFrameHost() = default;

void GameFrameHost::InputInit() { InputMgr::Init(); }
void GameFrameHost::InputUpdate(float fTime, float fDTime) { InputMgr::Update(fTime, fDTime); }
void GameFrameHost::DestroyInputManagers() { HotKeyManager::GetInstance().Destroy(); }
void GameFrameHost::UIUpdate(float, float) {}
void GameFrameHost::ExitSave() {}
bool GameFrameHost::HasMainRole() { return false; }
stage::Vector3 GameFrameHost::MainRolePosition() { return stage::Vector3(0.0f); }
void GameFrameHost::ChangeMapIDAndPos(int, const stage::Vector3&) {}
void GameFrameHost::ClearMainRole() {}
void GameFrameHost::LoadFightAttributeNames() {}
void GameFrameHost::InstallSceneAnimationInterface() {}
void GameFrameHost::RegisterAllStateFunc() {}
void GameFrameHost::InitAnimatorIds() {}
void GameFrameHost::SetQuadtreeRadius(float) {}
