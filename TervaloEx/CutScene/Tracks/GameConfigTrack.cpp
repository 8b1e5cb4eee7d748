/*
 * Applies a clip's game switches once, at the moment the clip starts. ReadSettings fills one pair
 * per switch: Enable says whether the clip touches that setting at all, and TRUE gives the value.
 * Putting a setting back therefore takes another clip with the opposite value.
 */
#include "TervaloEx/CutScene/Tracks/GameConfigTrack.h"

#include <nlohmann/json.hpp>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Fight/Fight.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Quests/GameQuestMgr.h"

namespace {

// A missing key, a non-object or a non-boolean member leaves false. The type is tested first
// because get<bool> throws on other types. So {"Enable": true, "TRUE": 1} reads as enabled with
// false, which for RoleCanMove stops the role.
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
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    // Without a main role every switch is skipped, even those that do not use the role.
    if (!main) return;
    if (RoleCanMove.Enable) main->CanMove = RoleCanMove.TRUE;
    if (CloseRoleShadow.Enable) {
        Entity* role = main->GetEntity().get();
        stage::SceneNode* obj = role ? role->GetObject() : nullptr;
        // The Close switches are inverted: TRUE hides the node, and false shows it again.
        if (stage::SceneNode* shadow = obj ? obj->FindChild("Root_node") : nullptr)
            shadow->SetActive(!CloseRoleShadow.TRUE);
    }
    if (CloseGameMainUI.Enable) {
        if (stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI()) ui->SetActive(!CloseGameMainUI.TRUE);
    }
    // Acts in one direction only; an enabled pair with false does nothing, as with OpenDoneBattle
    // below.
    if (ReqTask.Enable && ReqTask.TRUE) {
        GameQuestMgr::GetInstance().CheckRequire(eRequirement_Type::eType_Area, 0, 1);
    }
    if (PauseFight.Enable) {
        if (Fight* fight = GameState::GetInstance().RunningFight()) {
            // The hero clock alone, then both.
            if (PauseFight.TRUE) {
                fight->StartPause(true);
                fight->StartPause(false);
            } else {
                fight->ResetTimeManger(true);
                fight->ResetTimeManger(false);
            }
        }
    }
    if (OpenDoneBattle.Enable && OpenDoneBattle.TRUE) {
        if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->OnDoneBattle();
    }
}
