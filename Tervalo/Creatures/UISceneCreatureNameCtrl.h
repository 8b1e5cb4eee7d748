#pragma once
// The name part of a creature's plate: the name and owner name, the title
// (a label, a sprite or an effect texture) with the battle icon, the status
// sprites and the status-effect sprites. Its references are set in the
// plate template ("BiologyHUD"). Every operation does nothing where a part
// is missing.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/ReferenceVisitor.h"

namespace stage {
class ImageSprite;
class SettingsReader;
class TextLabel;
struct Colour;
}  // namespace stage
class UIEffectCtrl;

class UISceneCreatureNameCtrl : public stage::CopyableComponent<UISceneCreatureNameCtrl> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    void CreateName(const std::string& strName, const std::string& strColor, const stage::Vector3& pos);
    // Text = the stored colour + name + "[-]".
    void ChangeName(const std::string& strName);
    // Stores the colour first.
    void ChangeName(const std::string& strName, const std::string& strColor);
    // Re-colours the shown name; the stored colour does not change.
    void SetNameColor(const std::string& strColor);
    void SetNameColor(const stage::Colour& colour);
    void SetNameScale(int size);
    void CreateMasterName(const std::string& strName, const std::string& strColor, const stage::Vector3& pos);
    void CreateTitle(const std::string& strTitle, bool bPic, bool bInBattle, bool bTexture);
    void UpdateTitlePos();
    void HideTitle(bool bHide);
    void SetBattleIcon(bool bShow);
    void HideStatus(bool bHide);
    bool IsShowStatus() const;
    void SetStatusPic(int index, const std::string& strSprite, bool bShow);
    void ShowStatusEff(bool bShow);
    bool IsShowStatusEff() const;
    void SetStatusEffPic(const std::string& strSprite);
    void ClearStateEffect();
    void SetVisable(bool bShow);
    void InverseSilder(bool bFlip, bool bSideways);
    // Puts the name parts at ShowHeight() over the plate's centre line.
    void UpdateShowPos();
    // How high the name parts stand: higher over exploration creatures, by
    // the main camera's size.
    static float ShowHeight();
    void UpdatePlayerNameInfo(stage::SceneNode* label, const std::string& strText);
    // Hides the parts for the pool.
    void Reuse();

    stage::TextLabel* NameText() const;
    const std::string& NameColor() const { return m_nameColor; }

    stage::NodeRef m_nameGO;
    stage::NodeRef m_masterName;
    stage::NodeRef m_nameParent;
    stage::NodeRef m_frame_repute;
    stage::NodeRef m_text_repute;
    stage::NodeRef m_texture_repute;
    stage::NodeRef m_pic_repute;
    stage::NodeRef m_pic_battlefield;
    stage::NodeRef m_frame_status;
    std::vector<stage::NodeRef> m_pic_status;
    stage::NodeRef m_frame_statusEff;
    std::vector<stage::NodeRef> m_pic_statusEff;
    stage::NodeRef item;
    std::string m_nameColor;
    std::int32_t offset = 5;
    std::int32_t offset1 = 60;
    std::string CreatureName;
    std::int32_t tmpscale = 0;
};
