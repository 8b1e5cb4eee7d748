#pragma once
// The state behind the learn-skill screen: the skills the hero shown on the
// hero detail screen may learn from the books of the bag (in display order)
// with the selected one, and, when the screen picks a material for a custom
// skill being made, the candidate books for one material slot. The learn
// reply's effects on the hero are applied here.
//
// One instance, made on first use; main thread only. Books belong to the
// bag and are shared with it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tervalo/Heroes/GameHeroMgr.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;
class CHero;

class LearnSkillData {
public:
    // eLearnSkillOpeType: learning for the shown hero, or choosing a custom-skill material.
    static constexpr std::int32_t eOpeType_LearnSkill = 0;
    static constexpr std::int32_t eOpeType_SelCustom = 1;
    // The only quality of a table book that may serve as a custom-skill material.
    static constexpr std::int32_t kCustomMatQuality = 6;
    // eChildType_Max: no child-type constraint on the candidates.
    static constexpr std::int32_t eChildType_Max = 12;

    static LearnSkillData& GetInstance();
    // Tests only: a fresh state.
    static void ResetInstance();

    // Rebuilds the learnable list of the shown hero and selects its first
    // entry; an empty list hides the learn-skill screen with tip 176.
    void UpdateCanLearnSkill();
    // The first entry of that id, or none.
    void SetSelSkill(std::int64_t lID);
    std::int64_t GetSelSkillID() const { return m_pSelLearnSkill ? m_pSelLearnSkill->nSkillID : 0; }
    // Rebuilds the candidate books of the material slot being filled and
    // selects the first; none hides the screen with tip 739.
    void UpdateCanSelSkillMat();
    void SetSelCustomSkillMat(std::int64_t lID);
    std::int64_t GetSelCustomMatSkillID() const;

    // Reply 1028 accepted: the skill at level 1 with the replied cap.
    void AckLearnSkill(const std::shared_ptr<CHero>& pHero, std::int64_t nLearnSkillID, std::int32_t nSkillMaxLv);
    // A sect skill: its cap raised when the hero has it, else learnt.
    void AckLearnSectSkill(const std::shared_ptr<CHero>& pHero, std::int32_t nSkillID, std::int32_t nMaxLv);

    std::int64_t SelLearnSkillID() const { return m_nSelLearnSkillID; }
    void SelLearnSkillID(std::int64_t v) { m_nSelLearnSkillID = v; }
    bool IsNeedReset() const { return m_bIsNeedReset; }
    void IsNeedReset(bool v) { m_bIsNeedReset = v; }
    const std::optional<CCanLearnSkill>& SelLearnSkill() const { return m_pSelLearnSkill; }
    void SelLearnSkill(std::optional<CCanLearnSkill> v) { m_pSelLearnSkill = std::move(v); }
    std::int32_t CurSelSkillOpeType() const { return m_eCurSkillOpeType; }
    void CurSelSkillOpeType(std::int32_t v) { m_eCurSkillOpeType = v; }
    std::int32_t SelCustomMatIndex() const { return m_nSelCustomMatIndex; }
    void SelCustomMatIndex(std::int32_t v) { m_nSelCustomMatIndex = v; }

    const std::vector<CCanLearnSkill>& CanLearnSkill() const { return m_lstCanLearnSkill; }
    const std::vector<std::shared_ptr<CCharItem>>& CanSelCustomSkill() const { return m_lstCanSelCustomSkill; }
    const std::shared_ptr<CCharItem>& SelCustomSkillMat() const { return m_pSelCustomSkillMat; }

private:
    std::int64_t m_nSelLearnSkillID = 0;
    bool m_bIsNeedReset = false;
    std::optional<CCanLearnSkill> m_pSelLearnSkill;
    std::vector<CCanLearnSkill> m_lstCanLearnSkill;
    std::int32_t m_eCurSkillOpeType = eOpeType_LearnSkill;
    std::int32_t m_nSelCustomMatIndex = 0;
    std::vector<std::shared_ptr<CCharItem>> m_lstCanSelCustomSkill;
    std::shared_ptr<CCharItem> m_pSelCustomSkillMat;
};
