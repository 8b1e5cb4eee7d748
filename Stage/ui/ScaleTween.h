#pragma once
// Tweens the node's local scale.
// Settings (beyond WidgetTween's): from [x, y, z], to [x, y, z].

#include "Stage/math/Vectors.h"
#include "Stage/ui/WidgetTween.h"

namespace stage {

class ScaleTween : public CopyableComponent<ScaleTween, WidgetTween> {
public:
    void ReadSettings(const SettingsReader& s) override;

    Vector3 from{1.0f};
    Vector3 to{1.0f};

    Vector3 Value() const;
    void SetValue(const Vector3& v);

    static ScaleTween* Begin(SceneNode& node, float duration, const Vector3& scale);

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace stage
