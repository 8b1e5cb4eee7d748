/*
 * Moves a camera placement by one frame for each of the two roam modes and starts the distance
 * tween. The functions keep no state of their own: the caller passes everything in each frame, and
 * FullRoam writes the end of a flight back through the references in Flight.
 */
#include "Tervalo/Camera/CameraRoamSteps.h"

#include <algorithm>
#include <variant>

#include "Stage/input/InputState.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/tween/ValueTweener.h"

namespace camera_roam {

void StartRoll(stage::SceneNode& node, float from, float to, std::function<void(float)> onValue) {
    stage::ValueTweener& tweens = stage::ValueTweener::For(node);
    tweens.Stop(kRollTween);
    tweens.ValueTo(from, to,
                   stage::TweenOptions{.name = kRollTween,
                                       .speed = kRollSpeed,
                                       .ease = kRollEase,
                                       .onUpdateCallback = [onValue = std::move(onValue)](const stage::MethodArgument& value) {
                                           if (const float* f = std::get_if<float>(&value)) onValue(*f);
                                       }});
}

void HalfRoam(stage::Placement& t, const stage::Vector3& pivot, const stage::Vector3& followed, float distance,
              float rate, const stage::Vector2& mouse, bool orbiting) {
    if (orbiting) {
        t.RotateAround(pivot, stage::vec::Up, mouse.x * rate);
        // Right() is read after the turn about the up axis, so the tilt follows the camera's new
        // heading.
        t.RotateAround(pivot, t.Right(), -std::clamp(mouse.y, -1.0f, 1.0f) * rate);
    }
    // The aim is set before the pitch is read, so the limit below is tested on the view towards
    // the pivot.
    t.LookAt(pivot);
    const float pitch = t.LocalEulerAngles().x;
    float correction = 0.0f;
    // Angles below the horizon's zero wrap to the top of the 0 to 360 range. A pitch of 80 gives
    // 74 - 80 = -6, and one of 280 gives 286 - 280 = 6.
    if (pitch > 74.0f && pitch < 180.0f) correction = 74.0f - pitch;
    else if (pitch >= 180.0f && pitch < 286.0f) correction = 286.0f - pitch;
    if (correction != 0.0f) {
        t.RotateAround(pivot, t.Right(), correction);
        t.LookAt(pivot);
    }
    // At 12 units with 10 wanted, the gap of 2 moves the camera forward; a negative gap moves it
    // back.
    const float gap = stage::vec::Distance(t.WorldPosition(), followed) - distance;
    if (gap != 0.0f) t.Translate(stage::vec::Forward * gap, stage::Space::Self);
}

bool FullRoam(stage::Placement& t, Flight flight, float step, bool keys, bool turning, const stage::Vector2& mouse,
              float rotateRate) {
    if (flight.autoMove) {
        const stage::Vector3 here = t.WorldPosition();
        if (step >= stage::vec::Distance(here, flight.dest)) {
            flight.autoMove = false;
            flight.dest = stage::vec::Zero;
            return true;
        }
        t.SetWorldPosition(stage::vec::MoveTowards(here, flight.dest, step));
        t.SetWorldRotation(flight.forward);
        return false;
    }
    if (keys) {
        const stage::InputState& in = stage::InputState::GetInstance();
        using K = stage::KeyCode;
        if (in.GetKey(K::W)) t.Translate(stage::vec::Forward * step, stage::Space::Self);
        if (in.GetKey(K::S)) t.Translate(stage::vec::Back * step, stage::Space::Self);
        if (in.GetKey(K::A)) t.Translate(stage::vec::Left * step, stage::Space::Self);
        if (in.GetKey(K::D)) t.Translate(stage::vec::Right * step, stage::Space::Self);
        // Q and E use the world's vertical axis, so height changes the same way however the camera
        // is tilted.
        if (in.GetKey(K::Q)) t.Translate(stage::vec::Down * step, stage::Space::World);
        if (in.GetKey(K::E)) t.Translate(stage::vec::Up * step, stage::Space::World);
    }
    if (turning) t.Rotate(stage::Vector3{-mouse.y, mouse.x, 0.0f} * rotateRate, stage::Space::Self);
    return false;
}

}  // namespace camera_roam
