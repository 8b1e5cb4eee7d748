#pragma once
// A bar with a value from 0 to 1. The foreground widget shows the value: a
// filled sprite by its fill amount, any other widget by the part of it drawn
// (its draw region), along the fill direction; an optional thumb node sits
// at the value's place along the background (or the foreground). With more
// than one step, the value snaps to the steps.
//
// Settings: value, numberOfSteps, foreground, background, thumb (node
// paths), fillDirection ("leftToRight", "rightToLeft", "bottomToTop",
// "topToBottom"), onChange (calls by name).

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/UiMethodCall.h"

#include <vector>

namespace stage {

class Widget;

class ProgressBar : public CopyableComponent<ProgressBar> {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnCreated() override;

    float Value() const { return value_; }
    // Clamped and snapped; redraws and runs the change list when it changed.
    void SetValue(float v);
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    FillDirection GetFillDirection() const { return direction_; }
    void SetFillDirection(FillDirection d);

    Widget* Foreground() const;
    Widget* Background() const;
    SceneNode* Thumb() const { return thumb_.Get(); }
    void SetForeground(Widget* w);
    void SetBackground(Widget* w);
    void SetThumb(SceneNode* n) { thumb_ = NodeRef(n); }

    // Shows the value on the foreground and the thumb now.
    void ForceUpdate();

    EventList<> onChange;
    std::vector<UiMethodCall> changeCalls;

    // The bar whose change list is running.
    static ProgressBar* Current();

protected:
    float Snapped(float v) const;
    bool IsHorizontal() const {
        return direction_ == FillDirection::LeftToRight || direction_ == FillDirection::RightToLeft;
    }
    bool IsInverted() const {
        return direction_ == FillDirection::RightToLeft || direction_ == FillDirection::TopToBottom;
    }

private:
    float value_ = 1.0f;
    int steps_ = 0;
    FillDirection direction_ = FillDirection::LeftToRight;
    NodeRef foreground_;
    NodeRef background_;
    NodeRef thumb_;
};

}  // namespace stage
