#pragma once
// One product cell of the recharge screen (and its detail panel): price,
// description, name, icon, the recommended, VIP and limited marks, the buy
// button and the level gift's countdown. The cell finds its direct children
// by name once, when it is created; missing ones are skipped. A buy press
// less than 3 server seconds after the last accepted one is refused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Stage/scene/NodeComponent.h"

class CDiamondPair;
class CLevelGiftInfo;
namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class VPRcItemCtrl : public stage::CopyableComponent<VPRcItemCtrl> {
public:
    static constexpr std::int64_t kPressSeconds = 3;

    void OnCreated() override { Bind(); }
    void Bind();

    void UpdateRcItem(std::shared_ptr<const CDiamondPair> pPair);
    void UpdateRcItem(const CLevelGiftInfo& info);
    stage::SceneNode* GetButton_BuyObj();
    stage::SceneNode* GetButton_IconObj();
    const std::shared_ptr<const CDiamondPair>& GetDiamondPair() const { return m_pRcItemPair; }
    void ShowTime(bool bShow);
    void RefreshLevelRewardTime();
    bool IsTimeShown() const;

    void Button_BuyOnButtonClick(stage::SceneNode* obj);
    void Button_BuyGiftOnButtonClick(stage::SceneNode* obj);
    void Button_RcIconOnButtonClick(stage::SceneNode* obj);

private:
    void Fill(const CDiamondPair& row, const std::string& name, const std::string& desc);

    stage::TextLabel* m_Label_Price = nullptr;
    stage::TextLabel* m_Label_Desc = nullptr;
    stage::TextLabel* m_Item_Name = nullptr;
    stage::TextLabel* m_Label_Time = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Sprite_RecommendBg = nullptr;
    stage::ImageSprite* m_Sprite_VIP = nullptr;
    stage::ImageSprite* m_Sprite_Limit = nullptr;
    stage::PushButton* m_Button_Buy = nullptr;
    std::shared_ptr<const CDiamondPair> m_pRcItemPair;
    // Server seconds of the last accepted buy press; none before the first.
    std::optional<std::int64_t> m_lLastClickTime;
    bool m_bBound = false;
};
