#pragma once
// One cart on the escort map: its progress bar, its place on one of the
// five lanes and its detail (CartDetailInfoCtrl on the child
// "CartDetailInfo"), and the one-second animation of the own bar after a
// speed-up. It keeps a copy of the record it shows.

#include <cstdint>
#include <optional>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Records/SCartDataServer.h"

class CartDetailInfoCtrl;

namespace stage {
class ProgressBar;
}  // namespace stage

class CartInfoCtrl : public stage::CopyableComponent<CartInfoCtrl> {
public:
    static constexpr int kLanes = 5;
    static constexpr float kLaneTopY = 130.0f;
    static constexpr float kLaneStepY = 90.0f;
    // The x of a cell that stands just ahead of or behind the cart on its lane.
    static constexpr float kBesideX = 185.0f;
    static constexpr float kNearProgress = 0.1f;

    void OnCreated() override { Bind(); }
    void Bind();

    void InitData(const SCartDataServer* pData, std::int32_t nIndex);
    void RefreshCartSlider();
    void PlayCartSpeedAnim();
    void UpdateSpeedAnim(float fDeltaTime);
    void EndPlayerAnim();
    float GetSliderValue() const;
    bool IsPlayAnim() const { return m_bPlayerAnim; }
    const SCartDataServer* GetCartData() const { return m_pCartData ? &*m_pCartData : nullptr; }
    stage::SceneNode* GetButton_LookObject();
    CartDetailInfoCtrl* Detail();

    // The x of a cell at an index of 5 or more: 185 just ahead of the lane's
    // first cart, -185 just behind it, else 0 (also when that cart is not on
    // its way).
    static float SharedLaneX(float fOwn, bool bFirstActive, float fFirst);

private:
    void PlaceOnLane(std::int32_t nIndex);

    stage::ComponentRef<stage::ProgressBar> m_Slider_Progress;
    stage::NodeRef m_CartDetailInfo;
    std::optional<SCartDataServer> m_pCartData;
    bool m_bPlayerAnim = false;
    float m_fStartValue = 0.0f;
    float m_fEndValue = 0.0f;
    float m_fAnimTime = 0.0f;
    bool m_bBound = false;
};
