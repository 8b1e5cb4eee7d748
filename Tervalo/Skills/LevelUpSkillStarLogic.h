#pragma once
// The skill-star screen, opened from the skills page of the hero detail
// screen: the selected skill's next star, the four book slots the
// skill-level-up row asks for (picks kept in HeroData), the bag's fitting
// books and the raise request; and the success panel that compares the old
// and the new star, also shown alone for a skill at its top star.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LevelUpSkillStarUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CSkillLvUpPair;

class LevelUpSkillStarLogic : public Logic, public LogicInstance<LevelUpSkillStarLogic, eUI_LevelUpSkillStar> {
public:
    // String-table texts.
    static constexpr std::int32_t eEnumType_FightLV2Name = 14;  // 14 + attribute index
    static constexpr std::int32_t kTopStar = 12;

    LevelUpSkillStarLogic() : Logic(eUI_LevelUpSkillStar) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh(bool bReset);
    void ShowLevelUpSkillSucc(bool bShow, std::int64_t lHeroOnlyID, std::int64_t lSkillID, bool bShowBase,
                              bool bShowCurStar);
    // The raise reply stored the new star on the hero's skill.
    void AckSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID);
    void StartLevelUpSkillStar();
    void LvUpSkillOnButtonClick(stage::SceneNode* obj);
    void RemoveSkillLvUpSelMat(std::int32_t nIndex);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_CloseSuccOnButtonClick(stage::SceneNode* obj);

    // The highest star of the skill (by its own rows when the row names it,
    // else by its quality's); 0 without rows.
    static std::int32_t TopStar(const CSkillLvUpPair* row, std::int64_t lSkillID);
    static bool IsMaxed(std::int32_t nStar, std::int32_t nTop) { return nStar >= kTopStar || nStar >= nTop; }
    // The texts of a level's attribute value and damage bonus.
    static std::string ValueText(const CSkillLvUpPair& row, std::int32_t nProIndex);
    static std::string DamageText(const CSkillLvUpPair* row);

    bool IsMaxLevel() const { return m_bMaxLevel; }
    bool IsShowBase() const { return m_bShowBase; }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstLvUpSkillObj; }
    LevelUpSkillStarUI* GetUI() const { return m_LevelUpSkillStarUI.Get(); }

private:
    void InitData();
    void InitSelMat();
    void ShowBase(bool bShow);
    void RefreshSelSkill(const std::vector<std::int32_t>& needed, std::int64_t lSkillID);
    void RefreshSkillList(std::int64_t lSkillID, const std::vector<std::int32_t>& needed);
    void RefreshSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID, bool bShowCurStar);

    stage::ComponentRef<LevelUpSkillStarUI> m_LevelUpSkillStarUI;
    std::vector<stage::NodeRef> m_lstLvUpSkillObj;
    bool m_bShowBase = true;
    bool m_bMaxLevel = false;
};
