#pragma once
// The base of everything on screen: a rectangle of width x height in the
// node's local units around the node's origin (placed by the pivot), a depth
// that orders widgets within their panel, a colour with alpha, and the
// material the widget would draw with. Widgets draw nothing; what they
// record is what code and tests read back.
//
// Settings: width, height, depth, pivot, colour (or color), alpha,
// raycastTarget (the rectangle takes pointer hits without a collider).

#include "Stage/math/Colour.h"
#include "Stage/math/Rect.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/UiMaterial.h"
#include "Stage/ui/UiPivot.h"
#include "Stage/scene/TreeKind.h"

#include <array>
#include <cstdint>
#include <memory>

namespace stage {

class ClipPanel;
class SettingsReader;

class Widget : public NodeComponent {
public:
    // The pointer's candidates and their depths, in tree order.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::Widget); }
    Widget() = default;

    std::shared_ptr<NodeComponent> Clone() const override { return std::make_shared<Widget>(*this); }
    void ReadSettings(const SettingsReader& s) override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Negative sizes are taken as 0.
    virtual void SetWidth(int w);
    virtual void SetHeight(int h);
    void SetDimensions(int w, int h);
    Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pivot GetPivot() const { return pivot_; }
    void SetPivot(Pivot p);
    Vector2 PivotOffset() const;

    int Depth() const { return depth_; }
    void SetDepth(int d);

    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& c);
    float Alpha() const { return colour_.a; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    // Own alpha times the alpha of every panel above.
    float FinalAlpha() const;

    // The rectangle in the node's local units.
    Rect LocalRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // The part of the rectangle drawn, (x0, y0, x1, y1) in 0..1; a bar's
    // foreground shrinks this to show its value.
    const Vector4& DrawRegion() const { return drawRegion_; }
    void SetDrawRegion(const Vector4& r);

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool r);

    // The nearest panel at or above this widget's node; null when none.
    ClipPanel* Panel() const;
    int PanelDepth() const;
    // Live, not fully transparent, and overlapping the clip area of every
    // clipping panel above.
    bool IsVisible() const;

    // The widget's own material; null until one is set (a sprite draws with
    // its atlas's material then).
    const std::shared_ptr<UiMaterial>& Material() const { return material_; }
    void SetMaterial(std::shared_ptr<UiMaterial> m) { material_ = std::move(m); }

    // Sizes the widget to its content where it has one (sprite, texture).
    virtual void MakePixelPerfect() {}

    // Counts changes of what the widget shows, so code can tell a redraw.
    std::uint64_t Revision() const { return revision_; }
    void MarkChanged() { ++revision_; }

private:
    void NoteResized() const;

    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    bool raycastTarget_ = false;
    Colour colour_ = Colour::White();
    Vector4 drawRegion_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<UiMaterial> material_;
    std::uint64_t revision_ = 0;
};

}  // namespace stage
