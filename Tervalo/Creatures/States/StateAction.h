#pragma once
// The animation actions that states hand to their creature's models: one
// record per action, made once by the state's constructor, whose event (when
// it has one) calls back a hook of the owning creature.

#include <initializer_list>
#include <memory>
#include <string>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "Stage/anim/ClipState.h"
#include "Tervalo/Creatures/CBiology.h"

namespace creature_states {

// A creature hook that the animation layer calls back with the action.
using ActionHook = void (CBiology::*)(const CBiology::ActionPtr& action);

struct ActionSpec {
    eActionType eType = EAT_full;
    std::string strFull;
    // Only for upper-body actions; empty leaves the upper clip unset.
    std::string strUpper;
    int eMode = stage::ClipState::kLoop;
    float crosstime = 0.2f;
    float crosstime_callback = 0.0f;
    float playSpeed = 1.0f;
    // Null: no event.
    ActionHook hook = nullptr;

    ActionSpec& Full(const std::string& s) {
        strFull = s;
        return *this;
    }
    // An upper-body clip over the full one.
    ActionSpec& Upper(const std::string& s) {
        eType = EAT_upper;
        strUpper = s;
        return *this;
    }
    ActionSpec& Mode(int mode) {
        eMode = mode;
        return *this;
    }
    ActionSpec& CrossTime(float f) {
        crosstime = f;
        return *this;
    }
    ActionSpec& CallbackTime(float f) {
        crosstime_callback = f;
        return *this;
    }
    ActionSpec& Hook(ActionHook h) {
        hook = h;
        return *this;
    }
};

// The action an ActionSpec describes. Its event holds the creature and the action
// weakly, so an action kept by a model outliving either calls nothing.
CBiology::ActionPtr MakeAction(const std::shared_ptr<CBiology>& creature, const ActionSpec& spec);
// Makes an action MakeAction made for the same creature and the same hook
// as it was made, in place (its event kept); false when another holds it.
bool RenewAction(const CBiology::ActionPtr& action, const ActionSpec& spec);
// True when every action is made and held by its state alone (no model
// keeps one for a pending event), so that each can be renewed.
bool RenewableActions(std::initializer_list<const CBiology::ActionPtr*> actions);

// A one-shot pose (sitting, digging, birth): the animator's one-shot trigger
// is set and the action plays at once.
void PlayPose(const std::shared_ptr<CBiology>& creature, const CBiology::ActionPtr& action);

// The stand that mounting and dismounting offer to the mount.
CBiology::ActionPtr MountStand(const std::shared_ptr<CBiology>& creature);

}  // namespace creature_states
