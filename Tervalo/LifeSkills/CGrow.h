#pragma once
// A crop sown on one of the main role's plots, standing in the main city as
// a world creature. Its model is the crop row's model for the growth state it
// was set up in (a crop never swaps its model: a state whose model differs
// makes the plot-update reply re-create the crop), and at most one world
// effect over it marks the plot's pending event. A crop never fights, never
// dies, runs no creature states and shows no portrait; its name plate stays
// hidden. GameGrowMgr owns the crops.

#include <cstdint>
#include <memory>

#include "Tervalo/Creatures/CBiology.h"
#include "TervaloUtil/Tables/eGrowState.h"

class CGrowPair;

class CGrow : public CBiology {
public:
    explicit CGrow(std::uint64_t uId);

    // The string-table row of the tip and the Common.xml effect of a plot
    // event (1 to 5); {0, 0} for any other event.
    struct EventMark {
        std::int32_t nEffectID = 0;
        std::int32_t nTipRow = 0;
    };
    static EventMark EventMarkOf(std::int32_t nEventID);

    // ---- overrides, in slot order
    void Destroy() override;
    // The crop row's model of the state; false, the crop left unplaced, for
    // a missing row, a state without a model or a model that could not be made.
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override;
    std::int32_t GetFight() override { return 0; }
    bool IsDied() override { return false; }
    void SetName() override {}
    float GetHeadNameHeight() override { return 0.0f; }
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t /*nStage*/) override {}
    void DestoryPhotoObject(std::int32_t nStage) override;
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 1.0f; }
    void ShowName(bool bShow) override;
    // Keeps the frame's time only.
    void Update(float fTime, float fDeltaTime) override;
    bool SyncIdleAction(const ActionPtr& /*action*/) override { return true; }
    bool IdleSyncNeedsModel() const override { return false; }
    bool SyncStandAction(const ActionPtr& /*action*/) override { return true; }
    void SyncDieAction(const ActionPtr& /*action*/, bool /*bRestore*/) override {}

    // The event's effect over the crop and its tip; 0 (or any event outside
    // 1 to 5) only removes the current effect.
    void ShowEventEff(std::int32_t nEventID);
    void DeleteEventEffect();

    // ---- properties
    const std::shared_ptr<const CGrowPair>& GrowPair() const { return m_pGrowPair; }
    std::int32_t GrowID() const { return m_nGrowID; }
    void GrowID(std::int32_t v) { m_nGrowID = v; }
    bool NeedShowGrowName() const { return m_bNeedShowGrowName; }
    void NeedShowGrowName(bool v) { m_bNeedShowGrowName = v; }
    eGrowState CurGrowState() const { return m_eCurState; }
    void CurGrowState(eGrowState v) { m_eCurState = v; }
    std::int32_t GrowOnlyID() const { return m_nGrowOnlyID; }
    void GrowOnlyID(std::int32_t v) { m_nGrowOnlyID = v; }
    std::uint32_t EffectOnlyID() const { return m_uEffectOnlyID; }

private:
    std::shared_ptr<const CGrowPair> m_pGrowPair;
    std::int32_t m_nGrowID = 0;
    bool m_bNeedShowGrowName = false;
    eGrowState m_eCurState = eGrowState_None;
    std::int32_t m_nGrowOnlyID = 0;
    std::uint32_t m_uEffectOnlyID = 0;
};
