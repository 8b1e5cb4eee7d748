#pragma once
// One level step of the growth fund's list: the silver it pays (and the
// level it needs), the claimed and not-yet-reachable marks and the claim
// button, shown only for a bought fund's unclaimed step at the main hero's
// level. The cell finds its direct children by name once.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CFundPair;
namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class FundItemCtrl : public stage::CopyableComponent<FundItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Nothing for a null step.
    void UpdateItemInfo(const CFundPair* pFundPair);
    stage::SceneNode* GetButton_RewardObj();
    // Claims the step shown; nothing before a step was filled in.
    void Button_RewardOnBtnClick(stage::SceneNode* obj);

    std::int32_t StepID() const { return m_nID; }
    std::int32_t QuestID() const { return m_nQuestID; }

private:
    stage::SceneNode* m_Sprite_Bg = nullptr;
    stage::TextLabel* m_Label_Desc = nullptr;
    stage::ImageSprite* m_Sprite_FinishBg = nullptr;
    stage::ImageSprite* m_Sprite_NoComplete = nullptr;
    stage::PushButton* m_Button_Reward = nullptr;
    std::int32_t m_nID = 0;
    std::int32_t m_nQuestID = 0;
    bool m_bBound = false;
};
