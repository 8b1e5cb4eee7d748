#pragma once
// Watches one clip of a WidgetAnimation that was started through Play and
// reports when it has run to its end: the finish list runs once, and the
// animation's node is deactivated when the disable condition matches the
// direction it played in. It lives on the animation's node and checks in
// the late-frame pass, after the clip advanced.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/WidgetAnimation.h"

#include <string>

namespace stage {

class ActiveAnimation : public CopyableComponent<ActiveAnimation> {
public:
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
    enum class EnableCondition { DoNothing, EnableThenPlay };
    enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    // Plays the clip ("" is the default one) in the direction; Toggle turns
    // the last direction around. An inactive node is activated first with
    // EnableThenPlay, else nothing plays and the answer is null. Every Play
    // starts a fresh finish list.
    static ActiveAnimation* Play(WidgetAnimation& animation, const std::string& clip, Direction direction,
                                 EnableCondition enable = EnableCondition::DoNothing,
                                 DisableCondition disable = DisableCondition::DoNotDisable);

    void OnLateFrame() override;
    void VisitReferences(ReferenceVisitor& v) override { v.Visit(animation_); }

    bool IsPlaying() const;
    // Jumps to the end of the current direction and reports the finish.
    void Finish();
    // Back to the start of the current direction.
    void Reset();
    int LastDirection() const { return lastDirection_; }
    const std::string& ClipName() const { return clip_; }
    WidgetAnimation* Animation() const { return animation_.Get(); }

    EventList<> onFinished;

    // The active animation whose finish list is running.
    static ActiveAnimation* Current();

private:
    void Finished();

    ComponentRef<WidgetAnimation> animation_;
    std::string clip_;
    int lastDirection_ = 0;
    DisableCondition disable_ = DisableCondition::DoNotDisable;
    bool watching_ = false;
};

}  // namespace stage
