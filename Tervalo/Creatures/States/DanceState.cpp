/*
 * Entry, passes and exit are linked by bDance, which takes the answer of ShowDance(true). Begin
 * checks on entry whether the creature may dance, and CheckState then either syncs the dance
 * action or aims back at fromId. Leave and Destroy take the show down again.
 */
#include "Tervalo/Creatures/States/DanceState.h"

#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The current scene's map record has a type other than 0; a scene without a
// record counts as type 0.
bool IsSpecialMap() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> map = scenes.GetMapData(scenes.GetCurSceneID());
    return map && map->uType != 0;
}

}  // namespace

DanceState::DanceState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Dance;
    // The pointer was passed on to the base with std::move, so the action is built from m_obj, not
    // obj.
    toDance = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                     .Full(GlobleConfig::s_strDance)
                                                     .Mode(stage::ClipState::kPingPong)
                                                     .Hook(&CBiology::BattleSync));
}

ObjectState::Ptr DanceState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<DanceState>(creature);
}

void DanceState::Begin(StateID FromId) {
    fromId = FromId;
    // Coming from BattleIng skips the level and map checks and leaves bDance as it is.
    if (FromId == StateID_BattleIng || !m_obj) return;
    // Level 9 is sent to Auto on any map; level 10 gets to ShowDance only on a map of type 0.
    if (m_obj->GetLevel() < kLeastLevel || IsSpecialMap()) {
        m_aimStateID = StateID_Auto;
    } else {
        bDance = m_obj->ShowDance(true);
    }
}

void DanceState::StartState(float, StateID FromId) { Begin(FromId); }
void DanceState::StartCommand(float, StateID FromId) { Begin(FromId); }

void DanceState::InitCommand() {
    if (m_obj) bDance = m_obj->ShowDance(true);
}

void DanceState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    if (bDance) {
        m_obj->SyncDanceAction(toDance);
    } else {
        m_aimStateID = fromId;
    }
}

// Shared by both gates. Dance to Dance is refused before the show is touched, so a running dance
// isn't cut off; any other target ends the show and is let through.
bool DanceState::Leave(StateID ToId) {
    if (ToId == StateID_Dance) return false;
    if (m_obj) m_obj->ShowDance(false);
    return true;
}

bool DanceState::PermitCommand(float, StateID ToId) { return Leave(ToId); }
bool DanceState::PermitState(float, StateID ToId) { return Leave(ToId); }

void DanceState::Destroy() {
    if (m_obj) m_obj->ShowDance(false);
}
