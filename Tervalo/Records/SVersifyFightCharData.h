#pragma once
// One fighter in the fight log of a fight the client simulated: what the log
// sends (105 bytes) and the running values the simulation keeps with it,
// beside the fighter's formula record and the skill data of its four slots.

#include <array>
#include <cstdint>
#include <memory>

#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Utilites/Streams/NativeCursor.h"

class SVersifyFightCharData {
public:
    static constexpr int kSize = 105;
    static constexpr int kSkillCount = 4;
    static constexpr int kAttrCount = 11;

    bool Write(NativeCursor& ptr) const;
    bool Init(NativeCursor& ptr);

    // Positions below 10 are the player's (red) side.
    bool IsRed() const { return nPosition < 10; }
    bool IsDied() const { return nHP < 1; }
    void SetSkillIndex(int32_t index) { nSkillIndex = index; }
    int32_t GetSkillIndex() const { return nSkillIndex; }
    // The current skill slot, 0 when the index is outside 0 to 3.
    int32_t GetCurSkillIndex() const { return (nSkillIndex >= 0 && nSkillIndex < kSkillCount) ? nSkillIndex : 0; }
    // Within a fight a fighter is known by its position.
    int32_t GetUid() const { return nPosition; }
    int32_t GetHp() const { return nHP; }
    int32_t GetMaxHp() const { return nMaxHP; }
    // Stores the value clamped to 0 ... nMaxHP.
    void SetHp(int32_t hp);
    // True when the other fighter exists and stands on the same side.
    bool IsInValidAttackTarget(const std::shared_ptr<SVersifyFightCharData>& other) const;
    // Copies the logged and the running values of another fighter; nothing
    // for a missing one.
    void SetData(const std::shared_ptr<SVersifyFightCharData>& other);

    // Skill selection types beyond the four attack types.
    static constexpr int32_t eSel_XinFa = 4;
    static constexpr int32_t eSel_ShenFa = 5;
    // Types 0 to 3: the external skill of that attack type; eSel_XinFa the
    // default skill, eSel_ShenFa the dodge skill (the formula record's other
    // data); 0 otherwise or without the record or its other data.
    int64_t GetSkillID(int32_t type) const;
    int64_t GetCurSkillID() const { return GetSkillID(GetCurSkillIndex()); }
    // The slot's skill data; none outside 0 to 3.
    const std::shared_ptr<CSkillData>& GetSkill(int32_t slot) const;
    const std::shared_ptr<CSkillData>& GetCurSkill() const { return GetSkill(GetCurSkillIndex()); }
    const std::shared_ptr<CFormularData>& GetFormularData() const { return formulardata; }
    // Back to the start of the fight for a replay: the formula record's
    // fight data, statuses and secret states (the finished ones too, so a
    // replay may trigger them again) are cleared.
    void ResetForReplay();

    int64_t lOnlyID = 0;
    int16_t nID = 0;
    uint8_t nPosition = 0;
    int32_t nHP = 0;
    int32_t nMaxHP = 0;
    int32_t nCDTime = 0;
    std::array<int64_t, kSkillCount> lstSkillID{};
    std::array<uint8_t, kSkillCount> lstSkillLv{};
    int16_t nWuXing = 0;
    std::array<int32_t, kAttrCount> vAttr{};
    int32_t nTempFightTime = 0;
    int32_t nSkillIndex = 0;
    int32_t nInitCDTime = 0;
    int32_t nBeginHP = 0;

    std::shared_ptr<CFormularData> formulardata;
    std::array<std::shared_ptr<CSkillData>, kSkillCount> lstSkillData;
};
