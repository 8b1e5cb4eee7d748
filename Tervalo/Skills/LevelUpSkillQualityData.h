#pragma once
// The bowl's state: the page (skill books or event materials), the picked
// bag only ids in their material slots (one only id may fill several slots,
// several units of one stack), the event material the first pick fixed and
// the only ids of the items the last raise and make returned. One object,
// made on first use on the skill page; main thread only.

#include <cstdint>
#include <vector>

#include "Stage/runtime/OrderedMap.h"

class LevelUpSkillQualityData {
public:
    enum eEventItemMake_PageType : std::int32_t { ePageType_Skill = 1, ePageType_EventSpe = 2 };
    // The most slots a page keeps, whatever the configuration asks: the
    // screen has cells for no more.
    static constexpr std::int32_t kMaxSkillMats = 6;
    static constexpr std::int32_t kMaxEventMats = 2;

    static LevelUpSkillQualityData& GetInstance();
    // Tests only: a fresh state.
    static void ResetInstance();

    // Empty slots for the page's count (bounded); the fixed material and both results cleared.
    void InitMatInfo();
    void ClearSelMatInfo() { InitMatInfo(); }
    // Into the first empty slot; both results cleared even when none is free.
    void AddMat(std::int64_t lOnlyID);
    void DelSelMat(std::int32_t nIndex);
    std::int32_t GetSelMatCount() const;
    // The quality of the first picked item still in the bag; 0 for none.
    std::int32_t GetFirstMatQuality() const;
    // Only id -> slots holding it.
    stage::OrderedMap<std::int64_t, std::int32_t> GetSelMatInfo() const;
    // Item id -> slots whose bag item has it (items left the bag skipped).
    stage::OrderedMap<std::int32_t, std::int32_t> GetSelMatItem() const;
    // The success replies: the picks cleared, the result shown.
    void AckSkillQualityLvUp(std::int64_t lOnlyID);
    void AckEventSpeItemMake(std::int64_t lOnlyID);

    std::int32_t CurEventMakeType() const { return m_eEventPageType; }
    void CurEventMakeType(std::int32_t value) { m_eEventPageType = value; }
    std::int32_t SelMakeMatID() const { return m_nSelMakeMatID; }
    void SelMakeMatID(std::int32_t value) { m_nSelMakeMatID = value; }
    std::int64_t MakeEventItemOnlyID() const { return m_lEventItemOnlyID; }
    std::int64_t MakeSkillQualityOnlyID() const { return m_lSkillQualityOnlyID; }
    const std::vector<std::int64_t>& GetSelMat() const { return m_lstMat; }

private:
    std::vector<std::int64_t> m_lstMat;
    bool m_bHaveMat = false;
    std::int32_t m_eEventPageType = ePageType_Skill;
    std::int32_t m_nSelMakeMatID = 0;
    std::int64_t m_lEventItemOnlyID = 0;
    std::int64_t m_lSkillQualityOnlyID = 0;
};
