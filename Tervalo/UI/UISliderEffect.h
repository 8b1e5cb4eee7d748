#pragma once
// A cool-down shown on a slider: while cooling, the slider's foreground and
// a label with the whole seconds left plus one; when ready, both hidden and
// the finished callbacks called with this component's node. The owner
// lowers the time through UpdateCoolTime; nothing counts down by itself.
//
// Settings: m_Slider, m_progressLabel (node paths), fShowCoolTime,
// m_nCoolNowTime.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"

namespace stage {
class TextLabel;
class ValueSlider;
}  // namespace stage

class UISliderEffect : public stage::CopyableComponent<UISliderEffect> {
public:
    using SliderCoolTimeFinishedCallBack = stage::EventList<stage::SceneNode*>::Callback;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnFrame() override;

    // The event: subscribing adds a callback, unsubscribing removes it.
    stage::EventList<stage::SceneNode*> m_SliderCoolTimeFinishedCallBackInvoker;
    void SetSliderCoolTimeFinishedCallBack(SliderCoolTimeFinishedCallBack callback) {
        m_SliderCoolTimeFinishedCallBackInvoker.Set(std::move(callback));
    }

    float ShowCoolTime() const { return fShowCoolTime; }
    void ShowCoolTime(float f) { fShowCoolTime = f; }

    // A time of 0 or less is ready at once.
    void SetCoolTime(float fCoolTime);
    void UpdateCoolTime(float fCurCoolTime);
    // False: cooling, shown; true: ready, hidden, callbacks called.
    void SetCoolTimeActive(bool bActive);

    stage::ComponentRef<stage::ValueSlider> m_Slider;
    stage::ComponentRef<stage::TextLabel> m_progressLabel;
    float fShowCoolTime = 0.0f;
    float m_nCoolNowTime = 0.0f;
};
