#include "Tervalo/Creatures/States/StateAction.h"

#include "Tervalo/Creatures/ObjectState.h"
#include "Utilites/Config/GlobleConfig.h"

namespace creature_states {

CBiology::ActionPtr MakeAction(const std::shared_ptr<CBiology>& creature, const ActionSpec& spec) {
    auto action = std::make_shared<AnimationAction>();
    action->eType = spec.eType;
    action->strFull(spec.strFull);
    if (!spec.strUpper.empty()) action->strUpper(spec.strUpper);
    action->eMode = spec.eMode;
    action->crosstime = spec.crosstime;
    action->crosstime_callback = spec.crosstime_callback;
    action->playSpeed = spec.playSpeed;
    if (spec.hook) {
        const std::weak_ptr<CBiology> weakCreature = creature;
        const std::weak_ptr<AnimationAction> weakAction = action;
        const ActionHook hook = spec.hook;
        action->m_EventCallBack = [weakCreature, weakAction, hook](AnimationAction&) {
            const auto c = weakCreature.lock();
            const auto a = weakAction.lock();
            if (c && a) ((*c).*hook)(a);
        };
    }
    return action;
}

void PlayPose(const std::shared_ptr<CBiology>& creature, const CBiology::ActionPtr& action) {
    if (!creature) return;
    ObjectState::SetAnimOnceTrigger(creature, false);
    creature->SyncAction(action, false, nullptr);
}

CBiology::ActionPtr MountStand(const std::shared_ptr<CBiology>& creature) {
    return MakeAction(creature,
                      ActionSpec{}.Full(GlobleConfig::s_strStand).CallbackTime(1.0f).Hook(&CBiology::BattleSync));
}

}  // namespace creature_states
