#pragma once
// anim.states: the animator of a model. Its states, parameters and
// transitions come from the model's controller description; clip lengths,
// loops, events, root velocities and curve-driven parameters from its clip
// data (else the description's clip lengths, else 1 s). One base layer.
//
// Each frame (step 7): a finished transition hands over to its state, then
// the transitions are tested in description order and the first that holds
// starts (none starts during a transition, and an any-state transition never
// restarts the state it leads to), then the states advance and their events
// fire, the next state's too during a transition. A trigger is consumed by
// the transition that uses it. Poses are not computed.
//
// Settings: controller (the description text) or controllerEntry (an entry
// holding it), controllerName (the controller's asset name; else the
// entry's name without its extension), clips (an entry of clip data),
// defaultState, speed, cullingMode, unscaledTime, applyRootMotion.

#include "Stage/anim/AnimStateInfo.h"
#include "Stage/anim/ClipData.h"
#include "Stage/anim/ControllerDescription.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/TreeKind.h"

#include <map>
#include <set>

namespace stage {

class ComponentFactory;

class StateAnimator : public CopyableComponent<StateAnimator> {
public:
    // The animators step in tree order.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::StateAnimator); }
    float speed = 1.0f;
    int cullingMode = 0;
    bool unscaledTime = false;
    bool applyRootMotion = false;
    // The run-time controller's name, by which the game finds its own
    // description of the controller.
    std::string controllerName;

    StateAnimator() = default;
    StateAnimator(const StateAnimator& o);
    void ReadSettings(const SettingsReader& s) override;
    // Wakes the resting animation step.
    void OnEnabled() override;

    // The default state is the first base-layer state unless one is named.
    void SetController(std::shared_ptr<const ControllerDescription> controller, const std::string& defaultState = {});
    void SetClipData(std::shared_ptr<const ClipData> clips) { clips_ = std::move(clips); }
    const ControllerDescription* Controller() const { return controller_.get(); }

    bool HasParameter(std::int32_t hash) const { return params_.count(hash) != 0; }
    void SetFloat(std::int32_t hash, float v) { Set(hash, v); }
    void SetInteger(std::int32_t hash, int v) { Set(hash, static_cast<float>(v)); }
    void SetBool(std::int32_t hash, bool v) { Set(hash, v ? 1.0f : 0.0f); }
    void SetTrigger(std::int32_t hash) { Set(hash, 1.0f); }
    void ResetTrigger(std::int32_t hash) { Set(hash, 0.0f); }
    float GetFloat(std::int32_t hash) const { return Get(hash); }
    int GetInteger(std::int32_t hash) const { return static_cast<int>(Get(hash)); }
    bool GetBool(std::int32_t hash) const { return Get(hash) != 0.0f; }
    void SetFloat(std::string_view name, float v);
    void SetInteger(std::string_view name, int v);
    void SetBool(std::string_view name, bool v);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool IsParameterControlledByCurve(std::int32_t hash) const;
    bool IsParameterControlledByCurve(std::string_view name) const;

    AnimStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const { return layer == 0 && inTransition_; }
    AnimTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    std::vector<std::string> GetCurrentClipNames(int layer) const;
    int LayerCount() const { return controller_ ? 1 : 0; }
    // Root velocity of the current state's clip times the last frame's time.
    const Vector3& RootMotionDelta() const { return rootDelta_; }

    // Jumps at once (a running transition is cut), by full-path or short-name hash.
    bool Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

    void Advance(float dt);

    static void Register(ComponentFactory& factory);

private:
    struct Param {
        AnimParamType type = AnimParamType::None;
        float value = 0.0f;
    };
    struct Playing {
        int state = -1;
        double time = 0.0;
        bool firstFrame = true;
    };

    void Set(std::int32_t hash, float v);
    float Get(std::int32_t hash) const;
    const ClipInfo* ClipOf(int state) const;
    float LengthOf(int state) const;
    AnimStateInfo InfoOf(const Playing& p) const;
    bool Holds(const AnimTransition& t) const;
    bool Applies(const AnimTransition& t) const;
    void Start(const AnimTransition& t);
    void TestTransitions();
    void Step(Playing& p, double dt);
    int FindStateByHash(std::int32_t hash) const;

    std::shared_ptr<const ControllerDescription> controller_;
    std::shared_ptr<const ClipData> clips_;
    std::map<std::int32_t, Param> params_;
    std::string defaultState_;
    Playing current_, next_;
    bool inTransition_ = false;
    double transitionElapsed_ = 0.0, transitionDuration_ = 0.0;
    Vector3 rootDelta_{0.0f};
    std::set<std::string> warned_;
};

}  // namespace stage
