/*
 * Blends linearly between two alphas: Begin takes the present one through Value as its start, and
 * OnUpdate writes each blend through SetValue to the panel or the widgets.
 */
#include "Stage/ui/AlphaTween.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/Widget.h"

#include <algorithm>

namespace stage {

void AlphaTween::ReadSettings(const SettingsReader& s) {
    WidgetTween::ReadSettings(s);
    from = s.GetFloat("from", from);
    to = s.GetFloat("to", to);
    includeChildren = s.GetBool("includeChildren", includeChildren);
}

float AlphaTween::Value() const {
    const SceneNode* n = Node();
    if (!n) return from;
    if (const ClipPanel* p = n->GetComponent<ClipPanel>()) return p->Alpha();
    if (const Widget* w = n->GetComponent<Widget>()) return w->Alpha();
    if (includeChildren) {
        // One widget found this way stands for the whole, though SetValue writes to them all.
        if (const Widget* w = n->GetComponentInChildren<Widget>(true)) return w->Alpha();
    }
    return from;
}

void AlphaTween::SetValue(float a) {
    SceneNode* n = Node();
    if (!n) return;
    a = std::clamp(a, 0.0f, 1.0f);
    if (ClipPanel* p = n->GetComponent<ClipPanel>()) {
        p->SetAlpha(a);
        return;
    }
    // Each frame of the tween: the widgets are visited, not listed.
    const auto set = [a](Widget* w) { w->SetAlpha(a); };
    if (includeChildren) {
        n->ForEachComponentInChildren<Widget>(set, true);
    } else {
        n->ForEachComponent<Widget>(set);
    }
}

// From 1 to 0.25 at value 0.5 gives 1 - 0.375 = 0.625; a blend outside 0..1 is clamped in
// SetValue.
void AlphaTween::OnUpdate(float value, bool) { SetValue(from + (to - from) * value); }

AlphaTween* AlphaTween::Begin(SceneNode& node, float duration, float alpha) {
    AlphaTween* t = node.GetComponent<AlphaTween>();
    if (!t) t = node.AddComponent<AlphaTween>();
    // Starting from the alpha shown now avoids a jump when another fade is only partly done; with
    // no panel or widget to read, from keeps its value.
    t->from = t->Value();
    t->to = alpha;
    t->Restart(duration);
    return t;
}

}  // namespace stage
