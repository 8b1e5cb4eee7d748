#pragma once
// The rectangle of a node that takes pointer hits: a box in the node's local
// units (centre and size; the box's depth is not used). With autoFit the box
// follows the rectangle of the widget on the same node each time it is
// tested. A disabled collider takes no hits.
//
// Settings: center [x, y, z], size [x, y, z], autoFit, trigger.

#include "Stage/math/Rect.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/LayoutVersion.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/TreeKind.h"

namespace stage {

class UiCollider : public CopyableComponent<UiCollider> {
public:
    // The pointer's candidates, in tree order.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::UiCollider); }
    void ReadSettings(const SettingsReader& s) override;

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& c) { LayoutVersion::Assign(center_, c); }
    const Vector3& BoxSize() const { return size_; }
    void SetBoxSize(const Vector3& s) { LayoutVersion::Assign(size_, s); }
    bool AutoFit() const { return autoFit_; }
    void SetAutoFit(bool a) { LayoutVersion::Assign(autoFit_, a); }
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool t) { trigger_ = t; }

    // The hit rectangle in the node's local units, and the plane's z.
    Rect LocalRect() const;
    float LocalZ() const { return center_.z; }

    // Takes centre and size from the widget on the node (a no-op without one).
    void FitToWidget();

private:
    Vector3 center_{0.0f};
    Vector3 size_{0.0f};
    bool autoFit_ = true;
    bool trigger_ = false;
};

}  // namespace stage
