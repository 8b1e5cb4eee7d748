#pragma once
// One task cell: the task's type name and description, its progress in
// percent, up to three reward item cells (the stamina reward takes the cell
// after the last item), the reward button and the done and rewarded marks.
// The task pool screen fills it without the finish wrap, the main screen's
// main-task entry with it. The cell finds its direct children by name once,
// when it is created. Main thread only.

#include <cstdint>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CTaskInfo;
class CTaskPoolExPair;
namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class TaskItemCtrl : public stage::CopyableComponent<TaskItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    void UpdateItemInfo(const CTaskInfo* pTaskinfo, bool bShowFinish);
    void ShowReward(std::int32_t nCount);
    stage::SceneNode* GetRewardObj(std::int32_t nIndex);
    std::int32_t GetRewardCount(std::int32_t nItemID) const;
    stage::SceneNode* GetButton_RewardObj();

    // Request 31 for the shown slot.
    void Button_RewardOnBtnClick(stage::SceneNode* obj);
    // The clicked reward cell's name is its item id: the item tips with the
    // shown count.
    void RewardObjOnButtonClick(stage::SceneNode* obj);

    std::int32_t TaskID() const { return m_nTaskID; }
    std::int32_t Index() const { return m_nIndex; }

    // The progress of a counter towards its need: the integer part of
    // counter / need x 100 in single precision, 0 for a negative counter or
    // a need below 1.
    static std::int32_t Percent(std::int32_t nCounter, std::int32_t nNeed);

private:
    // Fills the reward cells; the number of cells the item pairs used.
    std::int32_t FillRewards(const CTaskPoolExPair& row);
    void FillStamina(const CTaskPoolExPair& row, std::int32_t nUsed);
    void SetShown(stage::SceneNode* node, bool bShow);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::TextLabel* m_Label_TaskType = nullptr;
    stage::PushButton* m_Button_Reward = nullptr;
    stage::SceneNode* m_Sprite_FinishBg = nullptr;
    stage::SceneNode* m_Sprite_NoComplete = nullptr;
    stage::SceneNode* m_RewardItem[3] = {nullptr, nullptr, nullptr};
    std::int32_t m_nTaskID = 0;
    std::int32_t m_nIndex = -1;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicRewardItem;
    bool m_bBound = false;
};
