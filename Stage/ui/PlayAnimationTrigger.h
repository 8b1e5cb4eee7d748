#pragma once
// Plays a clip of a WidgetAnimation when asked (Play) or when its trigger
// event reaches its node, and runs its finish list once the clip has run to
// its end (through ActiveAnimation). Screens start their opening animation
// with Play(true).
//
// Settings: target (node path of the animation; default the animation on
// this node), clip, trigger ("onClick", "onHover", "onPress", "onRelease",
// "onDoubleClick", "onSelect", "onActivate", "manual"), playDirection
// ("forward", "reverse", "toggle"), resetOnPlay, ifDisabledOnPlay
// ("doNothing", "enableThenPlay"), disableWhenFinished ("doNotDisable",
// "disableAfterForward", "disableAfterReverse"), onFinished (calls by name).

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ActiveAnimation.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/UiMethodCall.h"
#include "Stage/ui/WidgetAnimation.h"

#include <string>
#include <vector>

namespace stage {

class PlayAnimationTrigger : public CopyableComponent<PlayAnimationTrigger>, public PointerListener {
public:
    enum class Trigger { OnClick, OnHover, OnPress, OnRelease, OnDoubleClick, OnSelect, OnActivate, Manual };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnEnabled() override;

    WidgetAnimation* Target() const;
    void SetTarget(WidgetAnimation* a) { target_ = ComponentRef<WidgetAnimation>(a); }

    std::string clipName;
    Trigger trigger = Trigger::OnClick;
    ActiveAnimation::Direction playDirection = ActiveAnimation::Direction::Forward;
    bool resetOnPlay = false;
    ActiveAnimation::EnableCondition ifDisabledOnPlay = ActiveAnimation::EnableCondition::DoNothing;
    ActiveAnimation::DisableCondition disableWhenFinished = ActiveAnimation::DisableCondition::DoNotDisable;

    // Plays in playDirection (forward) or against it; false when nothing
    // could play.
    bool Play(bool forward);
    bool PlayForward() { return Play(true); }
    bool PlayReverse() { return Play(false); }

    EventList<> onFinished;
    std::vector<UiMethodCall> finishCalls;

    // The trigger whose finish list is running.
    static PlayAnimationTrigger* Current();

    void OnClick() override;
    void OnDoubleClick() override;
    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnSelect(bool selected) override;

protected:
    void RegisterMethods(MethodTable& t) override;

private:
    void Finished();

    ComponentRef<WidgetAnimation> target_;
};

}  // namespace stage
