/*
 * Turns an ActionSpec into an animation action and resets such an action in place. MakeAction and
 * RenewAction share ApplySpec, so a renewed action gets the same clip, mode and timing as a new
 * one; only the event is handled apart.
 */
#include "Tervalo/Creatures/States/StateAction.h"

#include "Tervalo/Creatures/ObjectState.h"
#include "Utilites/Config/GlobleConfig.h"

namespace creature_states {

namespace {

void ApplySpec(AnimationAction& action, const ActionSpec& spec) {
    action.eType = spec.eType;
    action.strFull(spec.strFull);
    if (!spec.strUpper.empty()) action.strUpper(spec.strUpper);
    action.eMode = spec.eMode;
    action.crosstime = spec.crosstime;
    action.crosstime_callback = spec.crosstime_callback;
    action.playSpeed = spec.playSpeed;
}

}  // namespace

bool RenewAction(const CBiology::ActionPtr& action, const ActionSpec& spec) {
    // A count of one means that the caller's pointer is the sole owner; resetting a shared record
    // would change it under the other holder.
    if (!action || action.use_count() != 1) return false;
    // The event is moved out first because the reset below wipes it. The hook in the spec is not
    // read here.
    AnimationCallBack event = std::move(action->m_EventCallBack);
    *action = AnimationAction{};
    ApplySpec(*action, spec);
    action->m_EventCallBack = std::move(event);
    return true;
}

bool RenewableActions(std::initializer_list<const CBiology::ActionPtr*> actions) {
    for (const CBiology::ActionPtr* action : actions) {
        if (!*action || action->use_count() != 1) return false;
    }
    return true;
}

CBiology::ActionPtr MakeAction(const std::shared_ptr<CBiology>& creature, const ActionSpec& spec) {
    auto action = std::make_shared<AnimationAction>();
    ApplySpec(*action, spec);
    if (spec.hook) {
        const std::weak_ptr<CBiology> weakCreature = creature;
        const std::weak_ptr<AnimationAction> weakAction = action;
        const ActionHook hook = spec.hook;
        // The action stores this callback, so capturing the action strongly would make it own
        // itself and never be freed.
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
