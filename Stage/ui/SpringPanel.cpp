/*
 * Eases a node toward a target position, then switches itself off. Begin reuses the spring already
 * on a node or adds one, and enables it again. OnFrame then hands unscaled frame time to Advance,
 * which writes each step through MoveTo.
 */
#include "Stage/ui/SpringPanel.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"

#include <cmath>

namespace stage {

void SpringPanel::ReadSettings(const SettingsReader& s) {
    target = s.GetVector3("target", target);
    strength = s.GetFloat("strength", strength);
}

SpringPanel* SpringPanel::Begin(SceneNode& node, const Vector3& target, float strength) {
    SpringPanel* sp = node.GetComponent<SpringPanel>();
    if (!sp) sp = node.AddComponent<SpringPanel>();
    sp->target = target;
    sp->strength = strength;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::OnFrame() {
    World* w = GetWorld();
    if (w) Advance(w->Clock().UnscaledDeltaTime());
}

void SpringPanel::MoveTo(const Vector3& p) {
    SceneNode* n = Node();
    if (!n) return;
    if (ClipPanel* panel = n->GetComponent<ClipPanel>()) panel->SetLocalPositionKeepingClip(p);
    else n->GetPlacement().SetLocalPosition(p);
}

void SpringPanel::Advance(float realDelta) {
    SceneNode* n = Node();
    if (!n || !Enabled()) return;
    const Vector3 pos = n->GetPlacement().LocalPosition();
    // With strength 10 and a delta of 0.1 s, k is 1 - e^-1, about 0.63; a strength of zero or less
    // gives 1, a jump straight to the target.
    const float k = strength > 0.0f && realDelta > 0.0f
                        ? static_cast<float>(1.0 - std::exp(-static_cast<double>(strength) * realDelta))
                        : (strength > 0.0f ? 0.0f : 1.0f);
    Vector3 after = pos + (target - pos) * k;
    const bool arrived = vec::Distance(after, target) < 0.01f;
    if (arrived) after = target;
    MoveTo(after);
    if (arrived) {
        // Disabled before the callbacks, so a listener that calls Begin leaves the spring running.
        SetEnabled(false);
        onFinished.Invoke();
    }
}

}  // namespace stage
