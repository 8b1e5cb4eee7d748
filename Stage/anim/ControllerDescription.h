#pragma once
// The stand-in animator's reading of a controller-description text, the same
// XML the system keeps beside each controller: root "AnimatorControls" with
// "AnimatorParms"/"ControlParam" (Name, Type), "AnimClips"/"AnimParam"
// (ClipName, ClipTime) and "States"/"State" (StateName, StateMachine) whose
// "StateInfo" lists its clips under "AnimClipNames" and whose
// "StateTransitions" list the transitions into it, each with condition
// groups of conditions (ConditionEvent, ConditionData, ConditionMode,
// ExitTime).
//
// Conventions of the stand-in: a state's full path is "Base Layer.<name>"
// on the base layer and "Base Layer.<machine>.<name>" in a sub-machine;
// a transition whose FromState is "Any State" or empty applies from every
// state; durations and offsets are seconds. A DOCTYPE is refused, as is a
// text that is not XML.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class AnimParamType { Float = 1, Int = 3, Bool = 4, Trigger = 9, None = 10 };
enum class AnimConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, ExitTime = 5, Equals = 6, NotEqual = 7 };

struct AnimCondition {
    AnimConditionMode mode = AnimConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    float exitTime = 0.0f;
};

struct AnimTransition {
    std::string fromState;  // empty: any state
    std::string fromMachine;
    std::size_t target = 0;  // index into the states
    float duration = 0.0f;
    float offset = 0.0f;
    std::vector<AnimCondition> conditions;
};

struct AnimStateDef {
    std::string name;
    std::string machine;
    std::string fullPath;
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    std::vector<std::string> clips;
};

struct ControllerDescription {
    struct Param {
        std::string name;
        AnimParamType type = AnimParamType::None;
    };
    struct Clip {
        std::string name;
        float length = 0.0f;
    };
    std::vector<Param> parameters;
    std::vector<Clip> clips;
    std::vector<AnimStateDef> states;
    // In description order: by state, then by the state's own list.
    std::vector<AnimTransition> transitions;

    // Null (logged) for a text that is not a description.
    static std::shared_ptr<ControllerDescription> Parse(std::string_view xml, std::string_view context = {});
    // The index of the base-layer state of the name or full path; -1 when none.
    int FindState(std::string_view nameOrPath) const;
    float ClipLength(std::string_view clip) const;
};

}  // namespace stage
