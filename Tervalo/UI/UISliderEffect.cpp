/*
 * Draws a cool-down from two numbers, its full length and the time left. SetCoolTime stores both,
 * UpdateCoolTime replaces only the time left, and OnFrame turns the pair into the label's number
 * and the slider's fill. The switch between the cooling and the ready look goes through
 * SetCoolTimeActive. A full length of 0 means idle: OnFrame then leaves the widgets alone.
 */
#include "Tervalo/UI/UISliderEffect.h"

#include <algorithm>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/Widget.h"

void UISliderEffect::ReadSettings(const stage::SettingsReader& s) {
    if (s.Has("m_Slider")) m_Slider = s.GetComponentRef<stage::ValueSlider>("m_Slider");
    if (s.Has("m_progressLabel")) m_progressLabel = s.GetComponentRef<stage::TextLabel>("m_progressLabel");
    fShowCoolTime = s.GetFloat("fShowCoolTime", fShowCoolTime);
    m_nCoolNowTime = s.GetFloat("m_nCoolNowTime", m_nCoolNowTime);
}

void UISliderEffect::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Slider);
    v.Visit(m_progressLabel);
}

void UISliderEffect::SetCoolTime(float fCoolTime) {
    // Negative times and NaN both become 0, as neither compares greater than 0.
    const float t = fCoolTime > 0.0f ? fCoolTime : 0.0f;
    fShowCoolTime = t;
    m_nCoolNowTime = t;
    SetCoolTimeActive(!(t > 0.0f));
}

void UISliderEffect::UpdateCoolTime(float fCurCoolTime) {
    m_nCoolNowTime = fCurCoolTime;
    SetCoolTimeActive(!(fCurCoolTime > 0.0f));
}

void UISliderEffect::SetCoolTimeActive(bool bActive) {
    stage::Widget* foreground = m_Slider ? m_Slider.Get()->Foreground() : nullptr;
    if (foreground != nullptr && foreground->Node() != nullptr) foreground->Node()->SetActive(!bActive);
    stage::TextLabel* label = m_progressLabel.Get();
    if (label != nullptr && label->Node() != nullptr) label->Node()->SetActive(!bActive);
    if (!bActive) {
        if (label != nullptr) {
            const CColor_Configure& colours = CColor_Configure::Instance();
            label->SetColour(colours.getColorex(CC_SKILL_CD));
            label->SetEffectColour(colours.getColorex(CC_SKILL_CD_OUTLINE));
            label->SetEffectDistance({0.8f, 0.8f});
        }
        return;
    }
    if (label != nullptr) label->SetText({});
    // Zeroed before the callbacks run: OnFrame then does not finish a second time, and a callback
    // that starts a new cool-down through SetCoolTime keeps its length.
    fShowCoolTime = 0.0f;
    m_SliderCoolTimeFinishedCallBackInvoker.Invoke(Node());
}

void UISliderEffect::OnFrame() {
    if (!(fShowCoolTime > 0.0f)) return;
    if (!(m_nCoolNowTime > 0.0f)) {
        SetCoolTimeActive(true);
        return;
    }
    if (stage::TextLabel* label = m_progressLabel.Get()) {
        // With 2.4 s left of 10 the label reads 3 and the slider stands at 0.24.
        label->SetText(std::to_string(stage::FloatToInt32(m_nCoolNowTime) + 1));
    }
    if (stage::ValueSlider* slider = m_Slider.Get()) {
        slider->SetValue(std::max(0.0f, m_nCoolNowTime / fShowCoolTime));
        slider->ForceUpdate();
    }
}
