/*
 * Offers the entrance clip to the creature on each pass until it is taken, then waits for the clip
 * to stop playing and aims at Auto. bSync separates the two phases. Nothing holds the creature
 * here, as both permits accept everything.
 */
#include "Tervalo/Creatures/States/EnterSceneState.h"

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

EnterSceneState::EnterSceneState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_EnterSceneJoy;
    toEnterSceneJoy = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                             .Full(GlobleConfig::s_strEnterSceneJoy)
                                                             .Mode(stage::ClipState::kOnce)
                                                             .Hook(&CBiology::EnterSceneJoySync));
}

ObjectState::Ptr EnterSceneState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<EnterSceneState>(creature);
}

void EnterSceneState::StartState(float, StateID FromId) { fromId = FromId; }

void EnterSceneState::StartCommand(float, StateID FromId) {
    fromId = FromId;
    ClearTimeEvent();
}

void EnterSceneState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    // The playing test runs only on a pass after the clip was taken. Tested earlier, a clip that
    // had not yet started would look finished and the entrance would be skipped.
    if (!bSync) {
        DebugCustom::Log(stage::Format("播放进场动画时间：{0}", fTime));
        bSync = m_obj->SyncEnterSceneJoyAction(toEnterSceneJoy);
    } else if (!m_obj->IsPlaying(toEnterSceneJoy->strFull().Value())) {
        m_aimStateID = StateID_Auto;
    }
}
