#include "TervaloEx/CutScene/Tracks/GameConfigTrack.h"

#include <nlohmann/json.hpp>

#include "HaldenEngine/Entity/Entity.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/GameState/GameData.h"
#include "TervaloEx/CutScene/CutSceneHost.h"

namespace {

// The quest requirement of an entered area.
constexpr int eType_Area = 1;

GameConfigTrackBehaviour::ControlPair ReadPair(const stage::SettingsReader& s, const char* key) {
    GameConfigTrackBehaviour::ControlPair pair;
    const nlohmann::json* raw = s.Raw(key);
    if (raw == nullptr || !raw->is_object()) return pair;
    if (auto e = raw->find("Enable"); e != raw->end() && e->is_boolean()) pair.Enable = e->get<bool>();
    if (auto t = raw->find("TRUE"); t != raw->end() && t->is_boolean()) pair.TRUE = t->get<bool>();
    return pair;
}

}  // namespace

void GameConfigTrackBehaviour::ReadSettings(const stage::SettingsReader& s) {
    RoleCanMove = ReadPair(s, "RoleCanMove");
    CloseGameMainUI = ReadPair(s, "CloseGameMainUI");
    CloseRoleShadow = ReadPair(s, "CloseRoleShadow");
    ReqTask = ReadPair(s, "ReqTask");
    PauseFight = ReadPair(s, "PauseFight");
    OpenDoneBattle = ReadPair(s, "OpenDoneBattle");
}

void GameConfigTrackBehaviour::OnBehaviourPlay(const stage::SequenceFrame&) {
    if (m_pPlayer != nullptr && m_pPlayer->IsEditorPreview()) return;
    CutSceneHost& host = CutSceneHost::Get();
    if (!host.HasMainRole()) return;
    if (RoleCanMove.Enable) host.SetMainRoleCanMove(RoleCanMove.TRUE);
    if (CloseRoleShadow.Enable) {
        Entity* role = host.MainRoleEntity();
        stage::SceneNode* obj = role ? role->GetObject() : nullptr;
        if (stage::SceneNode* shadow = obj ? obj->FindChild("Root_node") : nullptr)
            shadow->SetActive(!CloseRoleShadow.TRUE);
    }
    if (CloseGameMainUI.Enable) {
        if (stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI()) ui->SetActive(!CloseGameMainUI.TRUE);
    }
    if (ReqTask.Enable && ReqTask.TRUE) host.CheckRequire(eType_Area, 0, 1);
    if (PauseFight.Enable) {
        if (PauseFight.TRUE) {
            host.FightStartPause(true);
            host.FightStartPause(false);
        } else {
            host.FightResetTimeManger(true);
            host.FightResetTimeManger(false);
        }
    }
    if (OpenDoneBattle.Enable && OpenDoneBattle.TRUE) host.OnDoneBattle();
}
