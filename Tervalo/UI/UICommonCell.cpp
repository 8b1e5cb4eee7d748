/*
 * Fills the parts of one item cell from a table row or from values the caller passes. The steps
 * that take the cell find a direct child by name, fetch its widget, set the widget's content and
 * then show or hide the child; they accept a cell that lacks the child or the widget. The table
 * and atlas lookups give null while their owning instance does not exist. Nothing is remembered
 * here between calls, so what a step does not set stays as an earlier fill left it.
 */
#include "Tervalo/UI/UICommonCell.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace uicommoncell {

bool Live(const stage::SceneNode* obj) { return obj != nullptr && !obj->IsDestroyed(); }

// Searches direct children only and returns the first with the name, or null. The pointer is
// borrowed: the parent's child list owns the node.
stage::SceneNode* Child(stage::SceneNode& obj, const char* name) {
    for (const auto& child : obj.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

// Accepts null so that a Child result can be passed on unchecked.
void SetShown(stage::SceneNode* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}

void Hide(stage::SceneNode& obj, const char* name) { SetShown(Child(obj, name), false); }

stage::Colour Tint(bool grey) { return grey ? stage::Colour{0.0f, 0.0f, 0.0f, 1.0f} : stage::Colour::White(); }

stage::Colour ConfigColour(std::int32_t id) { return CColor_Configure::Instance().getColorex(id); }

std::string QualityBg(std::int32_t nQuality) { return "QualityBg" + std::to_string(nQuality); }

std::shared_ptr<stage::SpriteAtlas> ItemAtlas(const std::string& strSpriteName, eAtlasShowType eShowType) {
    const ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    return atlases != nullptr ? atlases->GetItemAtlas(strSpriteName, eShowType) : nullptr;
}

std::string ItemIconName(const CItemPair& row) {
    std::string name = row.GetIconFile();
    if (name.empty() && row.IsSkill()) {
        const auto& skills = CSkillTable::Instance();
        // The row's own number serves as the skill number. The name stays empty when the skill
        // table or the skill is absent.
        if (const auto skill = skills ? skills->GetSkillPair(row.m_nID) : nullptr) name = skill->m_strSkillIcon;
    }
    return name;
}

eAtlasShowType ItemShowType(const CItemPair& row) { return row.IsHuoBi() ? eShowType_Material : eShowType_Item; }

std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

bool IsExclusiveEquip(const CItemPair& row) { return row.IsExclusive() && row.IsEquip(); }

// With nLowest 2, quality 1 clears the sprite name and hides the child, while quality 3 shows
// "QualityBg3".
void SetQualityFrame(stage::SceneNode& obj, std::int32_t nQuality, const FrameRule& rule, bool bShowGray) {
    stage::SceneNode* node = Child(obj, UICommon::s_strGround);
    auto* sprite = WidgetOf<stage::ImageSprite>(node);
    // WidgetOf gives null for a null node, so past this check node is valid as well.
    if (sprite == nullptr) {
        if (rule.bHideWithoutSprite) SetShown(node, false);
        return;
    }
    if (nQuality < rule.nLowest) {
        sprite->SetSpriteName({});
        node->SetActive(false);
        return;
    }
    sprite->SetSpriteName(QualityBg(nQuality));
    node->SetActive(true);
    // Without bTint the sprite keeps its present colour.
    if (rule.bTint) sprite->SetColour(Tint(bShowGray));
}

void SetIcon(stage::SceneNode& obj, const std::string& strName, eAtlasShowType eShowType, bool bShowGray,
             bool bHideWithoutSprite) {
    stage::SceneNode* node = Child(obj, UICommon::s_strIcon);
    auto* sprite = WidgetOf<stage::ImageSprite>(node);
    if (sprite == nullptr) {
        if (bHideWithoutSprite) SetShown(node, false);
        return;
    }
    // The atlas may be null here and is passed on as it is. The name is not tested either, so an
    // empty one still leaves the child shown.
    sprite->SetAtlas(ItemAtlas(strName, eShowType));
    sprite->SetSpriteName(strName);
    node->SetActive(true);
    // Set on each fill, so a cell reused for a usable item turns white again after a grey one.
    sprite->SetColour(Tint(bShowGray));
}

void SetSuiPianIcon(stage::SceneNode& obj, const CItemPair& row, bool bShowGray) {
    stage::SceneNode* node = Child(obj, UICommon::s_strSuiPianIcon);
    if (node == nullptr) return;
    auto* sprite = node->GetComponent<stage::ImageSprite>();
    const std::string& name = row.GetSuiPianIcon();
    // A row without a mark has an empty name. Hiding the child then keeps a reused cell from
    // showing the previous item's mark.
    if (sprite == nullptr || name.empty()) {
        node->SetActive(false);
        return;
    }
    sprite->SetSpriteName(name);
    node->SetActive(true);
    // The mark keeps its atlas; only its size follows the sprite.
    if (const auto atlas = sprite->Atlas()) {
        // When the atlas does not hold the sprite, the old dimensions stay.
        if (const auto* s = atlas->GetSprite(name)) sprite->SetDimensions(s->width, s->height);
    }
    sprite->SetColour(Tint(bShowGray));
}

void ShowCount(stage::SceneNode& node, stage::TextLabel& label, std::int32_t nCount, bool bShowPlusSymbol) {
    if (bShowPlusSymbol) {
        label.SetColour(ConfigColour(CC_CHATCHN_HYPER_QUALITY_2));
        label.SetText("+" + std::to_string(nCount));
    } else {
        // The plain form sets only the text and leaves the label's colour alone.
        label.SetText(std::to_string(nCount));
    }
    node.SetActive(true);
}

void ShowMinusOrHide(stage::SceneNode& node, stage::TextLabel& label, std::int32_t nCount, bool bShowMinusNumber) {
    if (!bShowMinusNumber) {
        node.SetActive(false);
        return;
    }
    label.SetColour(ConfigColour(CC_NotMeet_Color));
    // The sign comes from the number itself: -3 gives "-3", and 0 gives "0".
    label.SetText(std::to_string(nCount));
    node.SetActive(true);
}

void SetEffect(stage::SceneNode& obj, bool bEnable) {
    stage::SceneNode* node = Child(obj, UICommon::s_strTextureEffect);
    if (node == nullptr) return;
    auto* ctrl = node->GetComponent<UIEffectCtrl>();
    node->SetActive(ctrl != nullptr && bEnable);
    if (ctrl != nullptr) ctrl->SetEnabled(bEnable);
}

void SwitchOff(UIEffectCtrl& ctrl) {
    // EndEffect returns before its own disabling when the controller has no resource name, so the
    // controller is disabled here first.
    ctrl.SetEnabled(false);
    ctrl.EndEffect();
}

}  // namespace uicommoncell
