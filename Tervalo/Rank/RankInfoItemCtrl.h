#pragma once
// The row cell of every ranking list: its labels and sprites, found by
// name among the row's children when the row is made, and the ranking it
// shows. RankItemCtrl is the cell of a recharge offer; no screen uses it.

#include <cstdint>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class CDiamondPair;
class STop_XiuWei;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class RankInfoItemCtrl : public stage::CopyableComponent<RankInfoItemCtrl> {
public:
    // The first three places show this sprite and the ranking, no number.
    static constexpr const char* kMedalSprite = "RankNum";

    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    void UpdateLevelData(std::int32_t nRank);
    void UpdateFloorData(std::int32_t nRank);
    void UpdatePaTaData(std::int32_t nRank);
    void UpdateXiuweData(const STop_XiuWei& entry, std::int32_t eType);
    // A sect row shows only what its template holds.
    void UpdateSectData(const STop_XiuWei& /*entry*/) {}
    void RankInfoOnClick(stage::SceneNode* /*obj*/) {}

    std::int32_t RankID() const { return m_nRankID; }

    stage::ComponentRef<stage::ImageSprite> m_Item_SelectBg;
    stage::ComponentRef<stage::TextLabel> m_Label_Name;
    stage::ComponentRef<stage::TextLabel> m_Label_Level;
    stage::ComponentRef<stage::ImageSprite> m_SpriteBg;
    stage::ComponentRef<stage::TextLabel> m_Label_Rank;
    stage::ComponentRef<stage::TextLabel> m_Label_SectName;
    stage::ComponentRef<stage::TextLabel> m_Label_SectPower;
    stage::ComponentRef<stage::TextLabel> m_Label_SectMember;
    stage::ComponentRef<stage::TextLabel> m_Label_XiuWeiType;
    stage::ComponentRef<stage::TextLabel> m_Label_XiuWeiValue;
    stage::ComponentRef<stage::TextLabel> m_Label_MapLayer;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Rank;

private:
    void Bind();
    // The number, or for the first three places the medal sprite.
    void ShowRank(std::int32_t nRanking, bool bMedals);
    void ShowLayerRow(std::int32_t nRanking, std::int32_t nLayer, const char* name, std::int32_t nLev);

    std::int32_t m_nRankID = 0;
    bool m_bBound = false;
};

class RankItemCtrl : public stage::CopyableComponent<RankItemCtrl> {
public:
    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    void UpdateRankItem(const CDiamondPair* pair);
    stage::SceneNode* GetButton_PkObj() const;
    void Button_PkOnButtonClick(stage::SceneNode* /*obj*/) {}

    const CDiamondPair* m_pRechargeItemPair = nullptr;

private:
    void Bind();

    stage::ComponentRef<stage::TextLabel> m_Label_Rank;
    stage::ComponentRef<stage::TextLabel> m_Label_Desc;
    stage::ComponentRef<stage::TextLabel> m_Play_Name;
    stage::ComponentRef<stage::ImageSprite> m_Head_Icon;
    stage::ComponentRef<stage::PushButton> m_Button_pk;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_SpecialBg;
    bool m_bBound = false;
};
