#pragma once
// Tweens the node's local position (or its world position with worldSpace).
// Settings (beyond WidgetTween's): from [x, y, z], to [x, y, z], worldSpace.

#include "Stage/math/Vectors.h"
#include "Stage/ui/WidgetTween.h"

namespace stage {

class PositionTween : public CopyableComponent<PositionTween, WidgetTween> {
public:
    void ReadSettings(const SettingsReader& s) override;

    Vector3 from{0.0f};
    Vector3 to{0.0f};
    bool worldSpace = false;

    Vector3 Value() const;
    void SetValue(const Vector3& v);

    // Moves the node from where it is to `position` over `duration`
    // seconds, adding the tween when the node has none.
    static PositionTween* Begin(SceneNode& node, float duration, const Vector3& position, bool worldSpace = false);

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace stage
