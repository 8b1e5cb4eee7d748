#pragma once
// A button: four states (normal, hover, pressed, disabled), each with a
// colour and optionally a sprite name for the target node's widgets, a click
// list, and an enabled state. A disabled button shows its disabled look,
// turns its node's colliders off and ignores clicks, so no click reaches the
// node's other listeners either.
//
// Settings: enabled, target (node path; default the button's own node),
// normalColour (default: the target widget's colour when the button starts),
// hoverColour, pressedColour, disabledColour, duration, normalSprite,
// hoverSprite, pressedSprite, disabledSprite, onClick (calls by name).

#include "Stage/core/SharedText.h"
#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/UiMethodCall.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class PushButton : public CopyableComponent<PushButton>, public PointerListener {
public:
    enum class State : std::uint8_t { Normal, Hover, Pressed, Disabled };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnEnabled() override;

    bool IsEnabledState() const { return isEnabled_; }
    // Changes the look at once and turns the node's colliders on or off.
    void SetEnabledState(bool enabled);

    State GetState() const { return state_; }
    void SetState(State s);

    SceneNode* TweenTarget() const;
    void SetTweenTarget(SceneNode* node) { target_ = NodeRef(node); }

    const Colour& NormalColour() const { return normal_; }
    void SetNormalColour(const Colour& c);
    Colour hoverColour{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Colour pressedColour{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Colour disabledColour{0.5f, 0.5f, 0.5f, 1.0f};
    float duration = 0.2f;
    // Every copy of a button shows the same few sprites: one record each.
    SharedText normalSprite;
    SharedText hoverSprite;
    SharedText pressedSprite;
    SharedText disabledSprite;

    EventList<> onClick;
    std::vector<UiMethodCall> clickCalls;

    // The button whose click list is running.
    static PushButton* Current();

    void OnClick() override;
    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnDragOver(SceneNode* dragged) override;
    void OnDragOut(SceneNode* dragged) override;

protected:
    void RegisterMethods(MethodTable& t) override;

private:
    void Apply();
    void TakeDefaults();

    NodeRef target_;
    Colour normal_ = Colour::White();
    State state_ = State::Normal;
    bool isEnabled_ = true;
    bool normalSet_ = false;
    bool hovered_ = false;
};

}  // namespace stage
