/*
 * Draws an item cell by changing its named child nodes, with data from table rows, a bag item, a
 * custom skill or plain arguments. The bag-item form works out quality, count and level, then
 * hands the cell to the custom-skill form or the item form. Forms that look up an item store its
 * row in the shared s_records.s_pItemCom and keep a local copy for their own steps. A cell may be
 * reused, so they also hide parts that an earlier item could have left visible. Bag, material and
 * custom-skill data come through Sources.
 */
#include "Tervalo/UI/UICommon.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

using namespace uicommoncell;

namespace {

constexpr FrameRule kItemFrame{1, true, false};
constexpr FrameRule kIconNameFrame{2, false, false};

// The held amount against the need, coloured short or met, while the main
// role has a bag; 0 and the colour as it was without one.
std::int32_t HeldCount(const CItemPair& row, std::int32_t nCount, stage::TextLabel& label) {
    const CPack* bag = UICommon::MainRoleBag();
    if (bag == nullptr) return 0;
    const std::int32_t held = row.IsHuoBi() ? UICommon::MainRoleMaterial(row.m_nID) : bag->GetItemCount(row.m_nID, false);
    // Exactly enough counts as met: against a need of 5, holding 4 gives the first colour and
    // holding 5 the second.
    label.SetColour(ConfigColour(held < nCount ? CC_NotMeet_Color : CC_CHATCHN_HYPER_QUALITY_2));
    return held;
}

void SetItemCount(stage::SceneNode& obj, const CItemPair& row, std::int32_t nCount, bool bShowBagCount,
                  bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol) {
    stage::SceneNode* node = Child(obj, UICommon::s_strCount);
    auto* label = WidgetOf<stage::TextLabel>(node);
    if (label == nullptr) return;
    // Zero is still a count to show here; a negative number, a cleared flag or exclusive equipment
    // goes to the minus-or-hide step instead.
    if (!bIsShowCount || nCount < 0 || IsExclusiveEquip(row)) {
        ShowMinusOrHide(*node, *label, nCount, bShowMinusNumber);
        return;
    }
    // HeldCount also colours the label, so with bShowPlusSymbol set the plain count below still
    // takes the short or met colour, although held itself is not shown.
    const std::int32_t held = bShowBagCount ? HeldCount(row, nCount, *label) : 0;
    if (bShowBagCount && !bShowPlusSymbol) {
        label->SetText(std::to_string(held) + "/" + std::to_string(nCount));
        node->SetActive(true);
        return;
    }
    ShowCount(*node, *label, nCount, bShowPlusSymbol);
}

void SetColorName(stage::SceneNode& obj, bool bShow, const std::string& strText) {
    stage::SceneNode* node = Child(obj, UICommon::s_strName);
    if (!bShow) {
        SetShown(node, false);
        return;
    }
    if (auto* label = WidgetOf<stage::TextLabel>(node)) {
        label->SetText(strText);
        node->SetActive(true);
    }
}

void SetIntensify(stage::SceneNode& obj, bool bShow, std::int32_t nLevel) {
    stage::SceneNode* node = Child(obj, UICommon::s_strIntensify);
    auto* label = WidgetOf<stage::TextLabel>(node);
    if (label == nullptr) return;
    if (bShow) label->SetText("+" + std::to_string(nLevel));
    node->SetActive(bShow);
}

void LogMissingItem(std::int32_t nItemID) { DebugCustom::LogError("error itemid : " + std::to_string(nItemID)); }

}  // namespace

// The rows are filled at start-up; a test's reset empties them with the
// game's other holders.
[[maybe_unused]] static const bool kUICommonSourcesStandingReset =
    ResetRegistry::Standing(+[] { UICommon::Sources() = UICommonSources{}; });

const CPack* UICommon::MainRoleBag() {
    // The source is asked on every call and its answer is not kept, so a change of bag shows at
    // the next call.
    const UICommonSources& sources = Sources();
    return sources.bag ? sources.bag() : nullptr;
}

std::int32_t UICommon::MainRoleMaterial(std::int32_t nItemID) {
    const UICommonSources& sources = Sources();
    return sources.material ? sources.material(nItemID) : 0;
}

const CCustomSkill* UICommon::CustomSkill(std::int64_t lOnlyID) {
    const UICommonSources& sources = Sources();
    return sources.customSkill ? sources.customSkill(lOnlyID) : nullptr;
}

void UICommon::SetItemBaseIcon(stage::SceneNode* obj, std::uint16_t ustItemID, std::int32_t nQuality,
                               std::int32_t nCount, bool bIsEffectEnable, bool bShowGray, bool bShowBagCount,
                               bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber, bool bShowPlusSymbol,
                               bool bShowQiangHua) {
    if (!Live(obj)) return;
    s_records.s_pItemCom = ItemRow(ustItemID);
    // The local copy keeps the row alive for all the steps below, even if one of them replaces the
    // shared record.
    const auto row = s_records.s_pItemCom;
    // An unknown id leaves the cell as it was, but s_pItemCom is already null by now.
    if (!row) {
        DebugCustom::LogWarning("error itemid : " + std::to_string(ustItemID));
        return;
    }
    // Only the visibility changes here; the text is whatever SetIntensify last wrote.
    SetShown(Child(*obj, s_strIntensify), bShowQiangHua);
    SetQualityFrame(*obj, nQuality, kItemFrame, bShowGray);
    SetIcon(*obj, ItemIconName(*row), ItemShowType(*row), bShowGray, false);
    SetSuiPianIcon(*obj, *row, bShowGray);
    SetItemCount(*obj, *row, nCount, bShowBagCount, bIsShowCount, bShowMinusNumber, bShowPlusSymbol);
    // Exclusive equipment shows its name even when the caller did not ask for it.
    const bool bName = IsExclusiveEquip(*row) || bShowItemName;
    // A grey cell asks for its name in quality 0, whatever nQuality says.
    SetColorName(*obj, bName, bName ? LogicCommon::GetItemColorName(ustItemID, bShowGray ? 0 : nQuality) : std::string());
    SetEffect(*obj, bIsEffectEnable);
    // ClearItemIcon may have left the lock showing on this cell.
    Hide(*obj, s_strLock);
}

// Works from its arguments alone: it looks up no row and leaves s_pItemCom untouched.
void UICommon::SetItemBaseIcon(stage::SceneNode* obj, const std::string& strIconName, std::int32_t nQuality,
                               eAtlasShowType eShowAtlasType, std::int32_t nCount, bool bIsEffectEnable,
                               bool bShowGray, bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol,
                               const std::string& strItemName) {
    if (!Live(obj)) return;
    SetQualityFrame(*obj, nQuality, kIconNameFrame, false);
    stage::SceneNode* name = Child(*obj, s_strName);
    if (auto* label = WidgetOf<stage::TextLabel>(name)) label->SetText(strItemName);
    SetShown(name, true);
    SetIcon(*obj, strIconName, eShowAtlasType, bShowGray, false);
    stage::SceneNode* count = Child(*obj, s_strCount);
    if (auto* label = WidgetOf<stage::TextLabel>(count)) {
        // Zero is treated differently from the item form: with bIsShowCount set, 1 goes to
        // ShowCount, but 0 goes to ShowMinusOrHide.
        if (nCount > 0 && bIsShowCount) ShowCount(*count, *label, nCount, bShowPlusSymbol);
        else ShowMinusOrHide(*count, *label, nCount, bShowMinusNumber);
    }
    // The effect would also play for a suit item by the row the last lookup
    // left, which may belong to another cell or screen; no row of this cell
    // says it is a suit, so only the flag counts.
    if (stage::SceneNode* effect = Child(*obj, s_strTextureEffect)) {
        auto* ctrl = effect->GetComponent<UIEffectCtrl>();
        // Without a controller there is nothing to run the effect, so the node is turned off even
        // when bIsEffectEnable is true.
        if (ctrl == nullptr) {
            effect->SetActive(false);
        } else if (bIsEffectEnable) {
            effect->SetActive(true);
            ctrl->SetEnabled(true);
        } else {
            SwitchOff(*ctrl);
        }
    }
    Hide(*obj, s_strLock);
    // This form has neither a level nor an item row, so what an earlier item left in these two
    // nodes is hidden.
    Hide(*obj, s_strIntensify);
    Hide(*obj, s_strSuiPianIcon);
}

void UICommon::SetItemBaseIcon(stage::SceneNode* obj, std::uint16_t ustItemID, const CCharItem* pCharItem,
                               bool bIsEffectEnable, bool bShowItemName, bool bShowQiangHua, bool bNextQiangHua,
                               bool bShowItemCount, bool bNextUpgrade) {
    if (!Live(obj)) return;
    s_records.s_pItemCom = ItemRow(ustItemID);
    const auto row = s_records.s_pItemCom;
    if (!row) {
        LogMissingItem(ustItemID);
        return;
    }
    // A missing item and one that reports IsNull are drawn alike: quality 1, count 0 and level 0.
    const bool bEmpty = pCharItem == nullptr || pCharItem->IsNull();
    const std::int32_t nQuality = bEmpty ? 1 : pCharItem->m_nQuality;
    const std::int32_t nCount = bEmpty ? 0 : pCharItem->m_nItemCount;
    const std::int32_t nLevel = bEmpty ? 0 : pCharItem->m_nQiangHuaLevel;
    if (bShowQiangHua && bNextQiangHua) {
        const std::int32_t nNext = nLevel + 1;
        SetIntensify(*obj, nNext <= CommonXML::Instance().m_sEquipIntensify.nMaxLevel, nNext);
    } else {
        SetIntensify(*obj, bShowQiangHua && nLevel > 0, nLevel);
    }
    // A custom skill is found by the bag item's own id, not by the table id; without a bag item,
    // id 0 is looked up.
    if (row->IsCustomSkill()) {
        SetItemBaseIcon_Custom(obj, pCharItem != nullptr ? pCharItem->nOnlyInt : 0, ustItemID, bIsEffectEnable,
                               bShowItemName, false);
        return;
    }
    // bNextUpgrade previews the next quality: an item of quality 3 is drawn as 4, and an empty one
    // as 2.
    SetItemBaseIcon(obj, ustItemID, bNextUpgrade ? nQuality + 1 : nQuality, nCount, bIsEffectEnable, false, false,
                    bShowItemCount, bShowItemName, false, false, nLevel > 0);
}

void UICommon::SetItemBaseIcon_Custom(stage::SceneNode* obj, std::int64_t lOnlyID, std::int32_t nDefItemID,
                                      bool bIsEffectEnable, bool bShowItemName, bool bShowGray) {
    if (!Live(obj)) return;
    const CCustomSkill* skill = CustomSkill(lOnlyID);
    // Returns before the row lookup, so an unknown skill changes neither the cell nor s_pItemCom.
    if (skill == nullptr) return;
    s_records.s_pItemCom = ItemRow(nDefItemID);
    const auto row = s_records.s_pItemCom;
    if (!row) {
        LogMissingItem(nDefItemID);
        return;
    }
    SetQualityFrame(*obj, skill->nQuality, kIconNameFrame, false);
    // nSkillIcon is itself an item id whose row supplies the picture; if it has no row, the cell
    // keeps its earlier icon.
    if (const auto icon = ItemRow(skill->nSkillIcon)) SetIcon(*obj, ItemIconName(*icon), eShowType_Item, bShowGray, false);
    SetSuiPianIcon(*obj, *row, bShowGray);
    Hide(*obj, s_strCount);
    const bool bName = IsExclusiveEquip(*row) || bShowItemName;
    // The player's own name shows literally: its brackets are no markup.
    SetColorName(*obj, bName,
                 bName ? LogicCommon::GetItemColorName(stage::Markup::Escape(skill->strSkillName.Value()), skill->nQuality) : "");
    SetEffect(*obj, bIsEffectEnable);
    Hide(*obj, s_strLock);
}

void UICommon::ClearItemIcon(stage::SceneNode* obj, bool bShowQuality, bool bUnLock) {
    if (!Live(obj)) return;
    // Dropped so that a later reader of the shared record does not find the item that was just
    // cleared.
    s_records.s_pItemCom.reset();
    stage::SceneNode* frame = Child(*obj, s_strGround);
    if (auto* sprite = WidgetOf<stage::ImageSprite>(frame)) {
        // An empty cell uses the frame of quality 1, the same quality the bag-item form gives to
        // an empty item.
        sprite->SetSpriteName(bShowQuality ? QualityBg(1) : std::string());
        frame->SetActive(bShowQuality);
    }
    stage::SceneNode* icon = Child(*obj, s_strIcon);
    if (auto* sprite = WidgetOf<stage::ImageSprite>(icon)) {
        // The icon loses its atlas as well as its name, while the frame and the mark lose at most
        // the name.
        sprite->ClearAtlas();
        sprite->SetSpriteName({});
        icon->SetActive(false);
    }
    stage::SceneNode* mark = Child(*obj, s_strSuiPianIcon);
    if (auto* sprite = WidgetOf<stage::ImageSprite>(mark)) {
        sprite->SetSpriteName({});
        mark->SetActive(false);
    }
    Hide(*obj, s_strCount);
    SetColorName(*obj, bUnLock, "???");
    if (stage::SceneNode* effect = Child(*obj, s_strTextureEffect)) {
        if (auto* ctrl = effect->GetComponent<UIEffectCtrl>()) SwitchOff(*ctrl);
        effect->SetActive(false);
    }
    Hide(*obj, s_strIntensify);
    stage::SceneNode* lock = Child(*obj, s_strLock);
    auto* lockLabel = WidgetOf<stage::TextLabel>(lock);
    if (bUnLock && lockLabel != nullptr) lockLabel->SetText("???");
    // A lock node without a label stays hidden even when bUnLock is set.
    SetShown(lock, bUnLock && lockLabel != nullptr);
}

void UICommon::SetUISpriteIcon(stage::ImageSprite* sprite, std::uint16_t ustItemID,
                               const std::string& /*strSpriteObjName*/, bool bSetAtlas) {
    if (sprite == nullptr || sprite->IsDestroyed()) return;
    s_records.s_pItemCom = ItemRow(ustItemID);
    const auto row = s_records.s_pItemCom;
    if (!row) {
        DebugCustom::LogWarning("error itemid : " + std::to_string(ustItemID));
        return;
    }
    // With bSetAtlas false the sprite keeps its atlas, so the caller must already have set one
    // that holds this icon.
    if (bSetAtlas) sprite->SetAtlas(ItemAtlas(row->GetIconFile(), eShowType_Item));
    sprite->SetSpriteName(row->GetIconFile());
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kUICommonStandingReset = ResetRegistry::Standing(&UICommon::ResetStatics);
