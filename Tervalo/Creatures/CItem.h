#pragma once
// A thing lying on the ground of a map that the main role picks up by
// walking onto it: a plain item on a map point, a box, a boss's drop box or
// a treasure dig box. It never fights and never dies. It counts down its
// pick protection, shows a target marker while the main role aims at it and
// hands a pick on once per approach (the latch m_bSend is let go when the
// role walks out of the pick radius). GameItemMgr owns it.

#include <cstdint>
#include <string>

#include "Tervalo/Creatures/CBiology.h"

class CItem : public CBiology {
public:
    // A boss drop point's first release check uses this radius instead of
    // the pick distance.
    static constexpr float kBossDropFirstReleaseRadius = 1.0f;
    // The target marker's uniform scale.
    static constexpr float kTargetMarkerScale = 0.5f;
    // Render layer of the model and the marker.
    static constexpr std::int32_t kItemLayer = 9;

    CItem(std::uint64_t uId, std::uint16_t uItemBaseID, std::uint16_t ustItemCnt, std::uint64_t ownerData,
          bool bSingleOwner, float fProtectTime, std::int32_t nQuality, std::int32_t nIntensifyLv);

    // ---- overrides of the creature base, in slot order
    // The plate, the model, the stand-by model and the marker go, and the
    // uid's floating numbers; harmless when run again.
    void Destroy() override;
    std::int32_t GetLevel() override { return 0; }
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override;
    bool IsDied() override { return false; }
    std::int32_t GetHp() override { return 0; }
    std::int32_t GetMaxHp() override { return 3; }
    std::int32_t GetMp() override { return 0; }
    std::int32_t GetMaxMp() override { return 0; }
    void SetName() override {}
    void SetHide(bool bNeedHide, bool bNative) override;
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t /*nStage*/) override {}
    void DestoryPhotoObject(std::int32_t /*nStage*/) override {}
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 1.0f; }
    void AutoExecuteAI(StateID from, float fTime, float fDeltaTime) override;
    void Update(float fTime, float fDeltaTime) override;
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}
    void OnMsgEnterMySight() override;
    void OnMsgExitMySight(bool bDie) override;

    // ---- the pick
    // Lets go of the pick latch once the main role stands outside the pick
    // radius (radius 1 for a boss drop point's first check).
    void CheckInValid();
    float GetPickCooolTime() const { return m_protect_time; }
    std::string GetBelongName() const { return {}; }
    // 0 when the main role may take it; 1 for a single-owner item of
    // another owner.
    std::int32_t IsCanPick() const;

    std::int32_t GetCount() const { return m_ustItemCnt; }
    std::int32_t GetBaseID() const { return m_uItemBaseID; }
    std::uint64_t GetMasterID() const { return m_owner_data; }
    std::uint64_t GetMasterUid() override { return m_owner_data; }

    // ---- field properties
    std::uint16_t ItemBaseID() const { return m_uItemBaseID; }
    void ItemBaseID(std::uint16_t v) { m_uItemBaseID = v; }
    std::uint16_t ItemCnt() const { return m_ustItemCnt; }
    void ItemCnt(std::uint16_t v) { m_ustItemCnt = v; }
    bool FristEnterScene() const { return m_bFristEnterScene; }
    void FristEnterScene(bool v) { m_bFristEnterScene = v; }
    std::int32_t PointIndex() const { return m_nPointIndex; }
    void PointIndex(std::int32_t v) { m_nPointIndex = v; }
    bool IsBoxItem() const { return m_bBox; }
    void IsBoxItem(bool v) { m_bBox = v; }
    bool IsOldMapPoint() const { return m_bOldMapPoint; }
    void IsOldMapPoint(bool v) { m_bOldMapPoint = v; }
    bool IsBossDropBoxItem() const { return m_bBossDropBox; }
    void IsBossDropBoxItem(bool v) { m_bBossDropBox = v; }
    bool IsTreasureDigBox() const { return m_bTreasureDigBox; }
    void IsTreasureDigBox(bool v) { m_bTreasureDigBox = v; }
    bool IsSend() const { return m_bSend; }
    bool CanShowName() const { return m_bCanShowName; }

    std::uint16_t m_uItemBaseID = 0;
    std::uint16_t m_ustItemCnt = 0;
    std::uint64_t m_owner_data = 0;
    bool m_bSingleOwner = false;
    float m_protect_time = 0.0f;
    bool m_bSend = false;
    bool m_bFristEnterScene = false;
    std::int32_t m_nQuality = 1;
    std::int32_t m_nIntensifyLv = 1;
    bool m_bCanShowName = true;
    std::int32_t m_nPointIndex = -1;
    bool m_bBox = false;
    bool m_bOldMapPoint = false;
    bool m_bFirstPick = true;
    bool m_bBossDropBox = false;
    bool m_bTreasureDigBox = false;

private:
    // The model's resource id; 0 (logged) when there is none.
    std::int32_t ModelResID() const;
    void UpdateTargetMarker();
};
