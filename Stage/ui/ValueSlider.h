#pragma once
// A bar the player sets: pressing on it or dragging over it puts the value
// where the pointer is along the background (or the foreground, or the
// widget on the slider's own node). Simulated events, which have no pointer
// position, leave the value as it is.

#include "Stage/ui/PointerListener.h"
#include "Stage/ui/ProgressBar.h"

namespace stage {

class ValueSlider : public CopyableComponent<ValueSlider, ProgressBar>, public PointerListener {
public:
    // The value at a world point; -1 when the slider has no widget to
    // measure along.
    float ValueAt(const Vector3& worldPoint) const;

    void OnPress(bool down) override;
    void OnDrag(const Vector2& delta) override;

private:
    void FollowPointer();
};

}  // namespace stage
