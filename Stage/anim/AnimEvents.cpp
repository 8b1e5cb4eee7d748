/*
 * Turns a frame's advance in clip time into calls on a node's components. Fire works out which
 * events the advance crossed, loop by loop for repeating clips, and passes each to Deliver, which
 * calls every live component that has the method. The caller keeps the warned set between frames.
 */
#include "Stage/anim/AnimEvents.h"

#include "Stage/anim/ClipData.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/Spares.h"
#include "Stage/scene/SceneNode.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace stage {

namespace {
// The open start keeps an event on a frame boundary from firing twice: at 1.0 it fires in 0.9 to
// 1.0, not in 1.0 to 1.1. That would lose an event at 0, hence the first-frame case.
bool Crossed(double t, double previous, double current, bool firstFrame) {
    return (t > previous && t <= current) || (firstFrame && t == 0.0 && previous == 0.0);
}
}  // namespace

void AnimEvents::Fire(SceneNode& node, const ClipInfo& clip, Wrap wrap, double previous, double current,
                      bool firstFrame, std::set<std::string>& warned) {
    if (clip.events.empty() || current < previous) return;
    const double length = clip.length;
    if (wrap == Wrap::Once) {
        for (const auto& e : clip.events)
            if (e.time <= length && Crossed(e.time, previous, current, firstFrame))
                Deliver(node, e.function, e.parameter, warned);
        return;
    }
    // Each loop the frame spans fires that loop's events.
    // A frame far longer than the clip fires its last loops only.
    constexpr long long kMaxLoops = 64;
    const auto last = static_cast<long long>(std::floor(current / length));
    // For a clip of length 1 and a frame from 0 to 200, k runs from 136 to 200.
    const auto first = std::max(static_cast<long long>(std::floor(previous / length)), last - kMaxLoops);
    for (long long k = first; k <= last; ++k)
        for (const auto& e : clip.events) {
            if (e.time > length) continue;
            // Backward legs of a ping-pong meet the event from the end.
            const bool backward = wrap == Wrap::PingPong && (k % 2 != 0);
            // With length 2 and an event at 0.5, k = 1 gives 2.5 when looping and 3.5 on the way
            // back.
            const double t = static_cast<double>(k) * length + (backward ? length - e.time : e.time);
            if (Crossed(t, previous, current, firstFrame && k == 0)) Deliver(node, e.function, e.parameter, warned);
        }
}

void AnimEvents::Deliver(SceneNode& node, const std::string& function, const std::string& parameter,
                         std::set<std::string>& warned) {
    // A copy: a receiver may add or remove components.
    ScratchVector<std::shared_ptr<NodeComponent>> comps;
    // The shared pointers keep removed components in memory during the loop; IsLive is asked just
    // before each call because an earlier receiver may have ended a later one.
    comps->assign(node.Components().begin(), node.Components().end());
    bool any = false;
    for (const auto& c : *comps)
        if (c->IsLive() && c->Methods().Has(function)) {
            c->Methods().Call(function, parameter);
            any = true;
        }
    if (!any && warned.insert(function).second)
        LogSink::Write(LogLevel::Warning, "animation event " + function + " has no receiver", node.Path());
}

}  // namespace stage
