/*
 * Animates a node's local scale: each update blends from and to by the tween's factor and writes
 * the result to the node's placement.
 */
#include "Stage/ui/ScaleTween.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

void ScaleTween::ReadSettings(const SettingsReader& s) {
    WidgetTween::ReadSettings(s);
    from = s.GetVector3("from", from);
    to = s.GetVector3("to", to);
}

Vector3 ScaleTween::Value() const {
    const SceneNode* n = Node();
    return n ? n->GetPlacement().LocalScale() : from;
}

void ScaleTween::SetValue(const Vector3& v) {
    if (SceneNode* n = Node()) n->GetPlacement().SetLocalScale(v);
}

void ScaleTween::OnUpdate(float value, bool) { SetValue(vec::LerpUnclamped(from, to, value)); }

ScaleTween* ScaleTween::Begin(SceneNode& node, float duration, const Vector3& scale) {
    ScaleTween* t = node.GetComponent<ScaleTween>();
    if (!t) t = node.AddComponent<ScaleTween>();
    // Starting at the present scale, a new Begin during a running tween continues without a jump.
    t->from = t->Value();
    t->to = scale;
    t->Restart(duration);
    return t;
}

}  // namespace stage
