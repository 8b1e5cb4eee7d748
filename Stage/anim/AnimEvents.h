#pragma once
// Animation events of a playing clip. An event fires when the clip time
// crosses it during the frame's advance: its time lies in (previous,
// current], or is 0 on the clip's first frame; a looping clip fires each
// event once per loop, a ping-pong clip once per leg. An event goes by its
// function name, with its text parameter, to every live component of the
// node that registered that method; without a receiver one warning is
// logged per node and function.

#include <set>
#include <string>

namespace stage {

struct ClipInfo;
class SceneNode;

class AnimEvents {
public:
    // How clip time maps onto the clip: once through, looping, or forwards
    // and backwards in turn.
    enum class Wrap { Once, Loop, PingPong };

    // Clip times in seconds of play (not normalised).
    static void Fire(SceneNode& node, const ClipInfo& clip, Wrap wrap, double previous, double current,
                     bool firstFrame, std::set<std::string>& warned);
    static void Deliver(SceneNode& node, const std::string& function, const std::string& parameter,
                        std::set<std::string>& warned);
};

}  // namespace stage
