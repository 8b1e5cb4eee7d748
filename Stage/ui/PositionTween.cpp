/*
 * Moves a node by writing a blend of from and to into its placement, local or world as worldSpace
 * says; without a node, Value gives from and SetValue does nothing.
 */
#include "Stage/ui/PositionTween.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

void PositionTween::ReadSettings(const SettingsReader& s) {
    WidgetTween::ReadSettings(s);
    from = s.GetVector3("from", from);
    to = s.GetVector3("to", to);
    worldSpace = s.GetBool("worldSpace", worldSpace);
}

Vector3 PositionTween::Value() const {
    const SceneNode* n = Node();
    if (!n) return from;
    return worldSpace ? n->GetPlacement().WorldPosition() : n->GetPlacement().LocalPosition();
}

void PositionTween::SetValue(const Vector3& v) {
    SceneNode* n = Node();
    if (!n) return;
    if (worldSpace) n->GetPlacement().SetWorldPosition(v);
    else n->GetPlacement().SetLocalPosition(v);
}

// Unclamped, so a value outside 0 to 1 overshoots: from 0 to 10, 1.1 gives 11.
void PositionTween::OnUpdate(float value, bool) { SetValue(vec::LerpUnclamped(from, to, value)); }

PositionTween* PositionTween::Begin(SceneNode& node, float duration, const Vector3& position, bool worldSpace) {
    PositionTween* t = node.GetComponent<PositionTween>();
    if (!t) t = node.AddComponent<PositionTween>();
    // Set before Value() is read, since it decides which space the start position is taken in.
    t->worldSpace = worldSpace;
    t->from = t->Value();
    t->to = position;
    t->Restart(duration);
    return t;
}

}  // namespace stage
