#pragma once
// One achievement cell: name, description, icon, up to two reward items,
// the count "{0}/{1}" and the progress bar, the reward button and the
// claimed and not-reached marks. It finds its direct children by name once,
// when it is created. Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class CAchievementPair;
namespace stage {
class ImageSprite;
class ProgressBar;
class PushButton;
class TextLabel;
}  // namespace stage

class AchievementItemCtrl : public stage::CopyableComponent<AchievementItemCtrl> {
public:
    // Colours of the count: below the target, and reached.
    static constexpr std::int32_t kColourBelow = 17;
    static constexpr std::int32_t kColourReached = 20;

    void OnCreated() override { Bind(); }
    void Bind();

    void UpdateItemInfo(const CAchievementPair* row);
    // The claim, then the alert refresh.
    void Button_RewardOnBtnClick(stage::SceneNode* obj);
    stage::SceneNode* GetButton_RewardObj();
    std::int32_t AchieveID() const { return m_nAchieveID; }

    // The bar's value: count / target in single precision; a target of 0
    // or less shows a full bar.
    static float Progress(std::int32_t nCount, std::int32_t nTarget);

private:
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_Icon = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::TextLabel* m_Label_Desc = nullptr;
    stage::PushButton* m_Button_Reward = nullptr;
    stage::SceneNode* m_Sprite_FinishBg = nullptr;
    stage::SceneNode* m_Sprite_NoComplete = nullptr;
    stage::SceneNode* m_RewardItem1 = nullptr;
    stage::SceneNode* m_RewardItem2 = nullptr;
    stage::ProgressBar* m_Slider_Process = nullptr;
    std::int32_t m_nAchieveID = 0;
    bool m_bBound = false;
};
