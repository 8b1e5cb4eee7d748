#include "TervaloEx/CutScene/CutSceneHost.h"

CutSceneHost::~CutSceneHost() = default;

std::shared_ptr<CutSceneHost>& CutSceneHost::Slot() {
    static std::shared_ptr<CutSceneHost> slot;
    return slot;
}

CutSceneHost& CutSceneHost::Get() {
    std::shared_ptr<CutSceneHost>& slot = Slot();
    if (!slot) slot = std::make_shared<CutSceneHost>();
    return *slot;
}

void CutSceneHost::Set(std::shared_ptr<CutSceneHost> host) { Slot() = std::move(host); }

bool CutSceneHost::HasMainRole() { return false; }
Entity* CutSceneHost::MainRoleEntity() { return nullptr; }
std::vector<std::string>* CutSceneHost::PlayedCutScenes() { return nullptr; }
void CutSceneHost::SetMainRoleCanMove(bool) {}
void CutSceneHost::SetMainRoleRefViewModel(bool) {}
void CutSceneHost::MainRoleMoveToPos(float, float) {}
void CutSceneHost::SetMainRoleRot(const stage::Rotation&) {}
void CutSceneHost::CheckRequire(int, int, int) {}
void CutSceneHost::FightStartPause(bool) {}
void CutSceneHost::FightResetTimeManger(bool) {}
void CutSceneHost::OnDoneBattle() {}
