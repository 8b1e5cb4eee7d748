#pragma once
// How one value tween runs: its name, its duration (a time, or a speed that
// gives it from the distance to cover), its ease number, the clock it runs on
// and its handlers. A handler is an operation name on the components of the
// tween's node (MethodTable, called with the step's value; completion with
// no argument) or a C++ callback; both run when both are given. Every field
// has a default, so callers name only what they set (designated initialisers).

#include "Stage/core/MethodArgument.h"
#include "Stage/tween/EaseCurve.h"

#include <functional>
#include <string>

namespace stage {

struct TweenOptions {
    std::string name{};
    float time = 1.0f;
    // Above 0: the duration is the distance (the length of to - from, or of
    // the path) divided by the speed, and time is not used.
    float speed = 0.0f;
    int ease = EaseCurve::kLinear;
    float delay = 0.0f;
    // Real time runs on while the time scale is 0 (pause screens).
    bool realTime = false;
    std::string onUpdate{};
    std::function<void(const MethodArgument& value)> onUpdateCallback{};
    std::string onComplete{};
    std::function<void()> onCompleteCallback{};
};

}  // namespace stage
