/*
 * Gives the base answers and passes Get and Set through to one HostSlot, where the installed host
 * is kept. Set hands its shared pointer over to the slot.
 */
#include "TervaloEx/CutScene/CutSceneHost.h"
#include "Utilites/Core/HostSlot.h"

CutSceneHost::~CutSceneHost() = default;

CutSceneHost& CutSceneHost::Get(const char* at) { return HostSlot<CutSceneHost>::Get(at); }

void CutSceneHost::Set(std::shared_ptr<CutSceneHost> host) { HostSlot<CutSceneHost>::Set(std::move(host)); }

bool CutSceneHost::HasMainRole() { return false; }
// Queries answer null here just as they may in an installed host, so a caller has to test the
// pointer before using it.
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
