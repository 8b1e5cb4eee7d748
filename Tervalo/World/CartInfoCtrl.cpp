/*
 * Drives one cart on the escort map: its progress bar, its place on a lane and the speed-up
 * animation. InitData copies the record, lets RefreshCartSlider set the bar and the cell's
 * visibility, then fills the detail part and places the cell. While the animation runs it owns the
 * bar, and ordinary refreshes are ignored until EndPlayerAnim hands it back.
 */
#include "Tervalo/World/CartInfoCtrl.h"

#include <algorithm>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ProgressBar.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartDetailInfoCtrl.h"
#include "Tervalo/World/CartLogic.h"
#include "Tervalo/World/CartScreenRules.h"

void CartInfoCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (m_bBound || node == nullptr) return;
    m_bBound = true;
    m_Slider_Progress = cartscreens::Child<stage::ProgressBar>(*node, "Slider_Progress");
    m_CartDetailInfo = cartscreens::ChildNode(*node, "CartDetailInfo");
}

// Adds the detail component on first use if the child node lacks one; null means the child itself
// is missing.
CartDetailInfoCtrl* CartInfoCtrl::Detail() {
    Bind();
    stage::SceneNode* detail = m_CartDetailInfo.Get();
    if (detail == nullptr) return nullptr;
    CartDetailInfoCtrl* ctrl = detail->GetComponent<CartDetailInfoCtrl>();
    return ctrl != nullptr ? ctrl : detail->AddComponent<CartDetailInfoCtrl>();
}

stage::SceneNode* CartInfoCtrl::GetButton_LookObject() {
    CartDetailInfoCtrl* detail = Detail();
    return detail != nullptr ? detail->GetButton_LookObject() : nullptr;
}

void CartInfoCtrl::InitData(const SCartDataServer* pData, std::int32_t nIndex) {
    Bind();
    if (pData != nullptr) m_pCartData = *pData;
    else m_pCartData.reset();
    // Must come before the active state is read: it shows or hides the cell, and that decides
    // whether the detail part shows a model.
    RefreshCartSlider();
    const bool bActive = Node() != nullptr && Node()->ActiveSelf();
    if (CartDetailInfoCtrl* detail = Detail()) {
        if (bActive) RefreshCartSlider();
        detail->InitData(GetCartData(), true, nIndex, bActive);
    }
    PlaceOnLane(nIndex);
}

// Gives the sideways shift of a cart that shares its lane. A first cart that is hidden or whose
// progress is not between 0 and 1 needs no room, so the result is 0. Otherwise a cart closer than
// kNearProgress moves by kBesideX when ahead and by -kBesideX when behind or level.
float CartInfoCtrl::SharedLaneX(float fOwn, bool bFirstActive, float fFirst) {
    if (!bFirstActive || fFirst <= 0.0f || fFirst >= 1.0f) return 0.0f;
    if (fOwn > fFirst && fOwn - fFirst < kNearProgress) return kBesideX;
    if (fOwn <= fFirst && fFirst - fOwn < kNearProgress) return -kBesideX;
    return 0.0f;
}

void CartInfoCtrl::PlaceOnLane(std::int32_t nIndex) {
    stage::SceneNode* node = Node();
    if (node == nullptr || nIndex < 0) return;
    stage::Placement& place = node->GetPlacement();
    stage::Vector3 pos = place.LocalPosition();
    // Lanes repeat by index: index kLanes has the same height as index 0, which is why later carts
    // may need a sideways shift.
    pos.y = kLaneTopY - static_cast<float>(nIndex % kLanes) * kLaneStepY;
    if (nIndex >= kLanes) {
        // The lane's first cart is read as the map shows it; GetCartSliverValue
        // answers 0 for a hidden cell.
        const CartLogic* map = CartLogic::GetInstance();
        const float fFirst = map != nullptr ? map->GetCartSliverValue(nIndex % kLanes) : 0.0f;
        pos.x = SharedLaneX(GetSliderValue(), fFirst > 0.0f, fFirst);
    }
    place.SetLocalPosition(pos);
}

void CartInfoCtrl::RefreshCartSlider() {
    stage::ProgressBar* bar = m_Slider_Progress.Get();
    // A refresh during the animation would make the bar jump straight to its end value.
    if (m_bPlayerAnim || bar == nullptr) return;
    const SCartDataServer* data = GetCartData();
    const float fValue = CartData::GetInstance().GetCartSliderValue(data);
    bar->SetValue(fValue);
    stage::SceneNode* node = Node();
    if (fValue < 1.0f) {
        // A record without a base part or with cart ID 0 is an empty cell and stays hidden.
        cartscreens::Show(node, data != nullptr && data->sDataBase && data->sDataBase->m_nCartID > 0);
        return;
    }
    cartscreens::Show(node, false);
    // Progress of 1 or more means arrival, so a plain refresh also reports the cart as finished to
    // CartData.
    if (data != nullptr && data->sDataBase) CartData::GetInstance().FinishCartData(data->sDataBase->m_nDBID);
}

float CartInfoCtrl::GetSliderValue() const {
    const stage::ProgressBar* bar = m_Slider_Progress.Get();
    return bar != nullptr ? bar->Value() : 0.0f;
}

void CartInfoCtrl::PlayCartSpeedAnim() {
    // The record was copied when the map was drawn; the speed-up changed the
    // one CartData holds, which gives the new progress.
    CartData& carts = CartData::GetInstance();
    if (m_pCartData && m_pCartData->sDataBase && carts.IsMyCart(m_pCartData->sDataBase->m_nDBID))
        m_pCartData = carts.GetMyCartData();
    m_bPlayerAnim = true;
    // Starts from what the bar shows, not from the record, so the bar moves on without a jump.
    m_fStartValue = GetSliderValue();
    m_fAnimTime = 0.0f;
    const SCartDataServer* data = GetCartData();
    // Without a table row no new progress can be computed; the end equals the start, and the first
    // update ends the animation.
    m_fEndValue = cartscreens::RowOf(data) != nullptr ? carts.GetCartSliderValue(data) : m_fStartValue;
    if (CartDetailInfoCtrl* detail = Detail()) detail->PlayerAddSpeedEff(true);
}

// Moves the bar in a straight line over one second: from 0.4 to 0.6 it stands at 0.5 after half a
// second. If the end lies below the start, the bar does not run backwards; the animation ends at
// once.
void CartInfoCtrl::UpdateSpeedAnim(float fDeltaTime) {
    if (!m_bPlayerAnim) return;
    m_fAnimTime = std::min(m_fAnimTime + fDeltaTime, 1.0f);
    const float fValue =
        m_fEndValue > m_fStartValue ? m_fStartValue + (m_fEndValue - m_fStartValue) * m_fAnimTime : m_fStartValue;
    if (stage::ProgressBar* bar = m_Slider_Progress.Get()) bar->SetValue(fValue);
    // The last step may round just below the end; the animation still ends
    // once its second is over.
    if (fValue >= m_fEndValue || m_fAnimTime >= 1.0f) EndPlayerAnim();
}

void CartInfoCtrl::EndPlayerAnim() {
    // Cleared before the refresh below, which would otherwise return early. That refresh sets the
    // bar to the current progress and finishes a cart that the speed-up brought to its goal.
    m_bPlayerAnim = false;
    m_fStartValue = 0.0f;
    m_fEndValue = 0.0f;
    m_fAnimTime = 0.0f;
    RefreshCartSlider();
    if (CartDetailInfoCtrl* detail = Detail()) detail->PlayerAddSpeedEff(false);
}
