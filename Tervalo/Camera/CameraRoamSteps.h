#pragma once
// The steps that the game's main camera and the roaming preview's own camera
// share: the zoom tween and the two developer roam modes.

#include <functional>

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"

namespace stage {
class Placement;
class SceneNode;
}  // namespace stage

namespace camera_roam {

inline constexpr const char* kRollTween = "CAMERA_ROLL";
inline constexpr float kRollSpeed = 10.0f;
inline constexpr int kRollEase = 13;  // out-sine

// Stops the node's zoom tween and starts it again from `from` to `to`,
// handing each value to onValue.
void StartRoll(stage::SceneNode& node, float from, float to, std::function<void(float)> onValue);

// The half roam: while orbiting, the camera turns about the pivot by the
// mouse (up axis, then its right axis by the vertical motion within
// [-1, 1]) at the rate; it looks at the pivot with its pitch kept out of
// (74, 286) degrees, then moves along its forward axis to the distance from
// the followed position.
void HalfRoam(stage::Placement& t, const stage::Vector3& pivot, const stage::Vector3& followed, float distance,
              float rate, const stage::Vector2& mouse, bool orbiting);

// The full roam's flight of one frame.
struct Flight {
    bool& autoMove;           // an automatic flight runs
    stage::Vector3& dest;     // its destination
    const stage::Rotation& forward;  // the rotation held on the way
};
// An automatic flight moves the step towards its destination, or ends
// (true, destination zero) when the step reaches it, without a last move.
// Otherwise the keys (when `keys`) fly the camera by the step and, while
// `turning`, the mouse turns it at the rate.
bool FullRoam(stage::Placement& t, Flight flight, float step, bool keys, bool turning, const stage::Vector2& mouse,
              float rotateRate);

}  // namespace camera_roam
