/*
 * Keeps a widget's size, pivot, depth, colour and draw region, and derives its rectangle, corners,
 * opacity and visibility from them on request. Setters return early when nothing changes;
 * otherwise they raise the revision, and those that affect pointer hits also tell LayoutVersion or
 * the world. Derived values are not cached, so they follow the node and the panels above it at
 * once.
 */
#include "Stage/ui/Widget.h"

#include "Stage/scene/LayoutVersion.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/UiSettings.h"

#include <algorithm>

namespace stage {

void Widget::ReadSettings(const SettingsReader& s) {
    // Goes through the virtual setters, so a subclass that overrides SetWidth or SetHeight sees
    // sizes from settings too.
    SetDimensions(s.GetInt("width", width_), s.GetInt("height", height_));
    pivot_ = uisettings::ReadPivot(s, "pivot", pivot_);
    depth_ = s.GetInt("depth", depth_);
    // pivot_ and depth_ were assigned directly, so the note their setters could have made is made
    // here.
    LayoutVersion::Note();
    if (s.Has("colour")) colour_ = s.GetColour("colour", colour_);
    else if (s.Has("color")) colour_ = s.GetColour("color", colour_);
    if (s.Has("alpha")) SetAlpha(s.GetFloat("alpha", colour_.a));
    SetRaycastTarget(s.GetBool("raycastTarget", raycastTarget_));
}

// Only a watched node's rectangle can be a hit's: see Placement::Watch.
void Widget::NoteResized() const {
    if (const SceneNode* n = Node(); n && n->GetPlacement().Watched()) LayoutVersion::Note();
}

void Widget::SetRaycastTarget(bool r) {
    if (raycastTarget_ == r) return;
    raycastTarget_ = r;
    // The pointer's hit test keeps its candidates until a widget changes.
    if (World* w = GetWorld()) w->NoteKindChanged(*this);
}

void Widget::SetWidth(int w) {
    w = std::max(w, 0);
    // Compared after the clamp: asking for -5 on a widget of width 0 changes nothing and leaves
    // the revision alone.
    if (w == width_) return;
    width_ = w;
    NoteResized();
    MarkChanged();
}

void Widget::SetHeight(int h) {
    h = std::max(h, 0);
    if (h == height_) return;
    height_ = h;
    NoteResized();
    MarkChanged();
}

void Widget::SetDimensions(int w, int h) {
    SetWidth(w);
    SetHeight(h);
}

void Widget::SetPivot(Pivot p) {
    if (p == pivot_) return;
    pivot_ = p;
    NoteResized();
    MarkChanged();
}

Vector2 Widget::PivotOffset() const { return stage::PivotOffset(pivot_); }

void Widget::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    // Unlike a resize, a new depth is noted whether or not the node is watched.
    LayoutVersion::Note();
    MarkChanged();
}

void Widget::SetColour(const Colour& c) {
    if (c == colour_) return;
    colour_ = c;
    colour_.a = std::clamp(colour_.a, 0.0f, 1.0f);
    MarkChanged();
}

void Widget::SetAlpha(float a) {
    Colour c = colour_;
    c.a = a;
    SetColour(c);
}

float Widget::FinalAlpha() const {
    float a = colour_.a;
    if (const ClipPanel* p = Panel()) a *= p->FinalAlpha();
    return a;
}

Rect Widget::LocalRect() const {
    const Vector2 po = PivotOffset();
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    // The node's origin sits at the pivot. A 100 x 40 widget with pivot topLeft, offset (0, 1),
    // gets a rectangle from (0, -40) to (100, 0).
    return {-po.x * w, -po.y * h, w, h};
}

std::array<Vector3, 4> Widget::LocalCorners() const {
    const Rect r = LocalRect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    auto c = LocalCorners();
    // Without a node there is no transform, and the local corners are returned as they are.
    if (SceneNode* n = Node()) {
        for (auto& v : c) v = n->GetPlacement().TransformPoint(v);
    }
    return c;
}

void Widget::SetDrawRegion(const Vector4& r) {
    // Clamping comes before the comparison, so an out-of-range value that clamps to the current
    // region does not count as a change.
    Vector4 v{std::clamp(r.x, 0.0f, 1.0f), std::clamp(r.y, 0.0f, 1.0f), std::clamp(r.z, 0.0f, 1.0f),
              std::clamp(r.w, 0.0f, 1.0f)};
    if (v == drawRegion_) return;
    drawRegion_ = v;
    MarkChanged();
}

ClipPanel* Widget::Panel() const {
    SceneNode* n = Node();
    return n ? n->GetComponentInParent<ClipPanel>() : nullptr;
}

int Widget::PanelDepth() const {
    const ClipPanel* p = Panel();
    return p ? p->Depth() : 0;
}

bool Widget::IsVisible() const {
    if (!IsLive() || FinalAlpha() <= 0.001f) return false;
    const auto corners = WorldCorners();
    // Starts at the widget's own node, so a panel beside the widget clips it as well; one panel
    // that the corners miss is enough to hide it. The corners are in world space, so the same four
    // serve every panel.
    for (SceneNode* n = Node(); n; n = n->Parent()) {
        if (const ClipPanel* p = n->GetComponent<ClipPanel>()) {
            if (!p->IsVisible(corners)) return false;
        }
    }
    return true;
}

}  // namespace stage
