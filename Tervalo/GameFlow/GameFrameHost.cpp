#include "Tervalo/GameFlow/GameFrameHost.h"

#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Story/SceneAnimationLogicInterface.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/SeamRegistry.h"

GameFrameHost::GameFrameHost() = default;

GameFrameHost::~GameFrameHost() = default;

void GameFrameHost::InputInit() { InputMgr::Init(); }
void GameFrameHost::InputUpdate(float fTime, float fDTime) { InputMgr::Update(fTime, fDTime); }
void GameFrameHost::DestroyInputManagers() {
    MouseStateManager::GetInstance().Destroy();
    HotKeyManager::GetInstance().Destroy();
}
// The leading colons are needed: inside this class the bare name UIUpdate means this method, not
// the screen updater's class.
void GameFrameHost::UIUpdate(float fTime, float fDTime) { ::UIUpdate::Instance().Update(fTime, fDTime); }
void GameFrameHost::ExitSave() { ::UIUpdate::Instance().ExitSave(); }
// The presence and position of the role are asked of GameMain's host, so a replaced host there
// changes these answers. ChangeMapIDAndPos below takes the role from GamePlayerMgr instead and
// does nothing when there is none.
bool GameFrameHost::HasMainRole() { return GameMain::Host().HasMainRole(); }
stage::Vector3 GameFrameHost::MainRolePosition() { return GameMain::Host().MainRolePosition(); }
void GameFrameHost::ChangeMapIDAndPos(int nMapID, const stage::Vector3& pos) {
    if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) role->ChangeMapIDAndPos(nMapID, pos.x, pos.y, pos.z);
}
void GameFrameHost::ClearMainRole() { GameMain::Host().ClearMainRole(); }
void GameFrameHost::InstallSceneAnimationInterface() {
    // Each call makes a new interface and replaces the one held before.
    SceneAnimCmdLogic::m_singleton = std::make_shared<SceneAnimationLogicInterface>();
}
void GameFrameHost::RegisterAllStateFunc() { ObjectState::RegisterAllStateFunc(); }
void GameFrameHost::InitAnimatorIds() { AnimatorHasID::Init(); }
void GameFrameHost::SetQuadtreeRadius(float fRadius) { SceneManager::GetInstance().GetQuadtree().fRadius = fRadius; }
