#pragma once
// Tweens an alpha: the panel's when the node carries a panel, else that of
// the widgets on the node (and below it with includeChildren). Values are
// kept within 0..1.
// Settings (beyond WidgetTween's): from, to, includeChildren.

#include "Stage/ui/WidgetTween.h"

namespace stage {

class AlphaTween : public CopyableComponent<AlphaTween, WidgetTween> {
public:
    void ReadSettings(const SettingsReader& s) override;

    float from = 1.0f;
    float to = 1.0f;
    bool includeChildren = false;

    float Value() const;
    void SetValue(float a);

    static AlphaTween* Begin(SceneNode& node, float duration, float alpha);

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace stage
