// The helpers of UICommon for shared widgets other than the item cell:
// button colours, the red dot, scroll positions and line sprites.

#include <cmath>

#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"

using namespace uicommoncell;

namespace {

// Colour ids for CColor_Configure, given by position in the switch below: the enabled one first.
struct ButtonColours {
    std::int32_t nEnabled;
    std::int32_t nDisabled;
};

void SetPlainColour(stage::TextLabel& label, bool bIsEnable, ButtonColours c) {
    label.SetColour(ConfigColour(bIsEnable ? c.nEnabled : c.nDisabled));
}

void StopSpringAtOrigin(stage::SceneNode& panelNode) {
    // Only the target changes, and a panel without a spring is left alone.
    if (auto* spring = panelNode.GetComponent<stage::SpringPanel>()) spring->target = stage::Vector3(0.0f);
}

// acos(|dx| / L) in degrees, in single precision with the constant the
// angle has always been taken with, cut to a whole number.
std::int32_t LineAngle(float dx, double length) {
    // The sign of dx is dropped, so the result lies between 0 and 90 and the caller must restore
    // the quadrant. The length must not be zero. For dx = 3 and length 5 the ratio is 0.6, the
    // angle 53.13 degrees and the result 53.
    const float ratio = std::fabs(dx) / static_cast<float>(length);
    const float radians = static_cast<float>(std::acos(static_cast<double>(ratio)));
    return stage::FloatToInt32(radians * 180.0f / 3.1415927f);
}

}  // namespace

void UICommon::SetButtonColor(stage::SceneNode* obj, bool bIsEnable, eButtonColorType eBtnType) {
    if (!Live(obj)) return;
    auto* label = obj->GetComponentInChildren<stage::TextLabel>(false);
    if (label == nullptr) return;
    switch (eBtnType) {
        case eType_SubPageBtn1:
            // Only this type touches the gradient. The others set a plain colour and leave the
            // gradient switch as they find it.
            label->SetGradient(true);
            // The DISENABLE pair goes with bIsEnable true, the NODISENABLE pair with false.
            if (bIsEnable) {
                label->SetGradientColours(ConfigColour(CC_TEXT_SUBPAGEBTN1_DISENABLE_START),
                                          ConfigColour(CC_TEXT_SUBPAGEBTN1_DISENABLE_END));
            } else {
                label->SetGradientColours(ConfigColour(CC_TEXT_SUBPAGEBTN1_NODISENABLE_START),
                                          ConfigColour(CC_TEXT_SUBPAGEBTN1_NODISENABLE_END));
            }
            break;
        case eType_GrayBtn: SetPlainColour(*label, bIsEnable, {CC_TEXT_DEFAULT, CC_TEXT_GRAYCOLOR}); break;
        case eType_ToggleBtn: SetPlainColour(*label, bIsEnable, {CC_BUTTON_TOGGLESELECT, CC_BUTTON_TOGGLENORMAL}); break;
        case eType_ToggleBtnEx: SetPlainColour(*label, bIsEnable, {CC_SUBPAGE_TUJIANSEL, CC_SUBPAGE_TUJIAN}); break;
        case eType_VPRc:
            SetPlainColour(*label, bIsEnable, {CC_Type_VIPReSel, CC_Type_VIPReNormal});
            // This type also recolours the label's effect, chosen by the same flag as the text.
            label->SetEffectColour(ConfigColour(bIsEnable ? CC_Type_VIPReSelOutLine : CC_Type_VIPReNormalOutLine));
            break;
        case eType_EquipBtn: SetPlainColour(*label, bIsEnable, {CC_TOGGLE_EQUIPPAGESEL, CC_TOGGLE_EQUIPPAGE}); break;
        default: break;
    }
}

void UICommon::ShowAlert(stage::SceneNode* obj, bool bShow) {
    if (!Live(obj)) return;
    stage::SceneNode* alert = Child(*obj, s_strAlert);
    // Records the alert child of the latest live cell, or an empty reference when that cell has
    // none, so an older alert is not left behind.
    s_records.s_transTemp = alert != nullptr ? alert->Ref() : stage::NodeRef();
    if (alert != nullptr && alert->ActiveSelf() != bShow) alert->SetActive(bShow);
}

void UICommon::SetScrollViewInitPos(stage::SceneNode* objParent, bool bResetZ) {
    // The clip panel is looked for on the direct parent only, so objParent must sit immediately
    // below it.
    if (!Live(objParent) || objParent->Parent() == nullptr) return;
    stage::SceneNode& panelNode = *objParent->Parent();
    auto* panel = panelNode.GetComponent<stage::ClipPanel>();
    if (panel == nullptr) return;
    stage::Placement& place = panelNode.GetPlacement();
    // Position and clip offset are reset together, since SetScrollViewPos moves both. Without
    // bResetZ the panel keeps its depth.
    place.SetLocalPosition({0.0f, 0.0f, bResetZ ? 0.0f : place.LocalPosition().z});
    panel->SetClipOffset(stage::Vector2(0.0f));
    StopSpringAtOrigin(panelNode);
}

void UICommon::SetScrollViewPos(stage::GridLayout* pGrid, std::int32_t nIndex, eGridShowPosType ePosType) {
    if (pGrid == nullptr || pGrid->Node() == nullptr || pGrid->Node()->Parent() == nullptr) return;
    stage::SceneNode& panelNode = *pGrid->Node()->Parent();
    auto* panel = panelNode.GetComponent<stage::ClipPanel>();
    if (panel == nullptr || panelNode.GetComponent<stage::ScrollArea>() == nullptr) return;
    const bool bWidth = ePosType == ePosType_Width;
    const float fCell = bWidth ? pGrid->cellWidth : pGrid->cellHeight;
    // A cell of no size would divide by zero: the panel stays.
    if (fCell > 0.0f) {
        const stage::Vector2 view = panel->ViewSize();
        const std::int32_t nInView = stage::FloatToInt32((bWidth ? view.x : view.y) / fCell);
        // An index already within the first view leaves position and offset unchanged.
        if (nIndex >= nInView) {
            // Scrolls just far enough to make nIndex the last cell in view. With a view 400 wide
            // and cells of 100, 4 fit; index 5 gives d = 100 * (5 - 4 + 1) = 200, so x becomes
            // -200 and the clip offset 200.
            const float d = fCell * static_cast<float>(nIndex - nInView + 1);
            stage::Placement& place = panelNode.GetPlacement();
            const float z = place.LocalPosition().z;
            place.SetLocalPosition(bWidth ? stage::Vector3(-d, 0.0f, z) : stage::Vector3(0.0f, -d, z));
            panel->SetClipOffset(bWidth ? stage::Vector2(d, 0.0f) : stage::Vector2(0.0f, d));
        }
    }
    StopSpringAtOrigin(panelNode);
}

void UICommon::UpdateLineAngle(stage::SceneNode* obj, const stage::Vector3& vecStartPos,
                               const stage::Vector3& vecEndPos) {
    if (!Live(obj)) return;
    auto* sprite = obj->GetComponent<stage::ImageSprite>();
    if (sprite == nullptr) return;
    const float dx = vecEndPos.x - vecStartPos.x;
    const float dy = vecEndPos.y - vecStartPos.y;
    // The products are taken in double, so large differences do not overflow the range of float.
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // The extra 1 keeps the line at least one unit wide when both points coincide.
    sprite->SetWidth(stage::FloatToInt32(length) + 1);
    // The angle only where a branch uses it: for dx = 0 it would be acos of
    // 0 / 0 when both points are the same.
    std::int32_t nAngle = dy >= 0.0f ? 90 : -90;
    // For dx = 0 neither branch runs and the angle stays 90 or -90. Otherwise length is above
    // zero, as LineAngle needs.
    if (dx > 0.0f) {
        const std::int32_t a = LineAngle(dx, length);
        // A step of (3, 4) gives 53 and (3, -4) gives -53.
        nAngle = dy < 0.0f ? -a : a;
    } else if (dx < 0.0f) {
        const std::int32_t a = LineAngle(dx, length);
        // Mirrors the angle into the left half: (-3, 4) gives 180 - 53 = 127 and (-3, -4) gives
        // -127. A level line to the left has a = 0 and gives -180.
        nAngle = dy > 0.0f ? 180 - a : a - 180;
    }
    obj->GetPlacement().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(nAngle)});
}
