#pragma once
// Moves its node's local position toward a target, fast at first and
// slowing down (each frame covers 1 - e^(-strength x real delta) of the
// way), and stops exactly on the target once within 0.01 of it. On a panel
// the clip offset moves the other way, so the content slides under a fixed
// clip area. It runs on real time, so a paused game still scrolls.
//
// Settings: target [x, y, z], strength.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"

namespace stage {

class SpringPanel : public CopyableComponent<SpringPanel> {
public:
    void ReadSettings(const SettingsReader& s) override;
    void OnFrame() override;

    Vector3 target{0.0f};
    float strength = 10.0f;
    EventList<> onFinished;

    // Starts (or retargets) the spring on the node, adding one when it has
    // none.
    static SpringPanel* Begin(SceneNode& node, const Vector3& target, float strength);

    // One step of the given real seconds.
    void Advance(float realDelta);

private:
    void MoveTo(const Vector3& p);
};

}  // namespace stage
