#pragma once
// A floating button of the main town HUD over a building or a travel point:
// its three children (background, hint mark, name label), bound by name when
// the component is created, and what the button stands for. The HUD makes
// one per volume number and never destroys it; a click on a building opens
// what its type stands for (GameMainLogic::OpeBuildUI), a click on a travel
// point sends the building flight.

#include <cstdint>
#include <memory>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eBuild_BuildType.h"

class CBuildPair;
namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class ButtonBuildCtrl : public stage::NodeComponent {
public:
    void OnCreated() override { BindChildren(); }
    // The direct children "Sprite_BtnBg", "tishi" and "Label_Name".
    void BindChildren();

    void InitFlyData(std::int32_t id);
    void InitBuildData(std::int32_t id);
    // A wine-house hero slot: the slot's hero as the label, the button
    // hidden without one.
    void InitBuildHeroData(const std::shared_ptr<const CBuildPair>& row);

    bool IsNpcVisit() const { return m_eBuildType == eBuild_BuildType::eBuildType_NpcVisit; }
    bool IsVisitItem() const { return m_eBuildType == eBuild_BuildType::eBuildType_VisitItem; }
    bool IsZhuoZi() const { return m_eBuildType == eBuild_BuildType::eBuildType_ZhuoZi; }
    bool IsWater() const { return m_eBuildType == eBuild_BuildType::eBuildType_Water; }
    bool IsCart() const { return m_eBuildType == eBuild_BuildType::eBuildType_Cart; }
    bool IsPetMap() const { return m_eBuildType == eBuild_BuildType::eBuildType_PetMap; }
    eBuild_BuildType GetBuildType() const { return m_eBuildType; }
    std::int32_t GetID() const { return m_nID; }
    bool IsFly() const { return m_bIsFly; }

    void OnBuildButtonClick(stage::SceneNode* obj);

    stage::ComponentRef<stage::ImageSprite> m_Sprite_BtnBg;
    stage::ComponentRef<stage::ImageSprite> m_tishi;
    stage::ComponentRef<stage::TextLabel> m_Label_Name;
    std::int32_t m_nID = 0;
    bool m_bIsFly = false;
    eBuild_BuildType m_eBuildType = eBuild_BuildType::eBuildType_None;

private:
    void SetLabel(const std::string& text);
    void ShowHint(bool b);
    bool m_bBound = false;
};
