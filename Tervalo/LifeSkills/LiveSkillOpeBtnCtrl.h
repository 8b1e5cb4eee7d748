#pragma once
// The operation row of one plot on the growing page: exactly the button of
// the plot's pending event, or the harvest button when the crop is ripe and
// nothing is pending, and the time left until the crop is ripe. Each button
// forwards with the row's plot number to the life-skill screen (no busy
// test here; the screen tests the plot cell). The row binds its direct
// children by name once, when it is created.

#include <array>
#include <cstdint>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class LiveSkillOpeBtnCtrl : public stage::CopyableComponent<LiveSkillOpeBtnCtrl> {
public:
    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void Bind();

    void SetIndex(std::int32_t n) { m_nIndex = n; }
    std::int32_t GetIndex() const { return m_nIndex; }
    void InitData();
    // Hides the button of event `type` (1 to 5) right after its request.
    void SetGrowOpeBtn(std::int32_t type);
    void SetShowTime(bool bShow);
    // Only while the time label is shown.
    void ShowTime(const std::string& strTime);

    stage::SceneNode* GetButton_GetObj() const { return m_Button_Get.Get(); }
    // The button of event 1 to 5; null for another value or a missing one.
    stage::SceneNode* GetEventButton(std::int32_t type) const;
    stage::SceneNode* GetButton_RemoveObj() const { return m_Button_Remove.Get(); }
    stage::SceneNode* GetTimeLabel() const { return m_Label_GrowTime.Get(); }

    void StartGrowOpe(std::int32_t type);
    void StartPlayShouHuoAnim();
    void Button_GetOnButtonClick(stage::SceneNode*) { StartPlayShouHuoAnim(); }
    void Button_RemoveOnButtonClick(stage::SceneNode* obj);

private:
    stage::NodeRef m_Button_Get;
    std::array<stage::NodeRef, 5> m_Buttons;  // events 1 to 5
    stage::NodeRef m_Button_Remove;
    stage::NodeRef m_Label_GrowTime;
    std::int32_t m_nIndex = -1;
    bool m_bBound = false;
};
