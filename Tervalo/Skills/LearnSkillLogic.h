#pragma once
// The learn-skill screen, opened over the hero detail screen in two modes:
// learning (the hero's learnable books, their details and requirement
// lines, the learn request with the child-type warning) and choosing a
// custom-skill material (the candidate books of one material slot, placed
// in or taken out of the slot). Its row of cells is virtual: m_maxLine
// cells are made once and rebound to the list as the row scrolls. The
// lists and the selection live in LearnSkillData.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LearnSkillUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCustomSkill;
class CHero;
class CSkillPair;

class LearnSkillLogic : public Logic, public LogicInstance<LearnSkillLogic, eUI_LearnSkill> {
public:
    // String-table texts.
    static constexpr std::int32_t eEnumType_FightLV1Name = 166;  // 166 + base attribute kind
    static constexpr std::int32_t eType_WaiGong = 1;
    // The base attribute shown as a real number over 100.
    static constexpr std::int32_t eFightingLV1_WuXin = 1;

    LearnSkillLogic() : Logic(eUI_LearnSkill) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;
    void Refresh();
    // Mode 1 for material slot nIndex; shows the screen when hidden.
    void ShowSelCustomSkill(std::int32_t nIndex);
    // The tutorial's lookup: the cell of a learnable skill, or null.
    stage::SceneNode* GetLearnSkillByID(std::int32_t nSkillID);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_LearnOnButtonClick(stage::SceneNode* obj);
    void Button_CustomSkillOnButtonClick(stage::SceneNode* obj);
    void LearnSkillItemOnButtonClick(stage::SceneNode* obj);
    void LearnSkillCallBack(bool bPressYes);
    void RefeshBtn(bool bIsLock);
    stage::Vector3 GetSkillProPos() const;

    // The requirement lines of a table skill (or a custom one) for the hero;
    // string 50 when none applies.
    static std::string GetSkillStudyInfo(const CSkillPair& row, const CHero& hero);
    static std::string GetSkillStudyInfo_Custom(const CCustomSkill& skill, const CHero& hero);

    LearnSkillUI* GetUI() const { return m_LearnSkillUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstLearnSkill; }
    std::int32_t MaxLine() const { return m_maxLine; }
    std::int32_t CellWidth() const { return m_cellWidth; }

private:
    void InitData();
    void InitSubData();
    void RefreshSkillDetail();
    void RefreshSkillDetail_Normal(std::int64_t nSkillID, std::int32_t nChildType);
    void RefreshSkillDetail_Custom(std::int64_t lOnlyID, std::int32_t nChildType);
    void RefreshSelCustomSkillDetail();
    // The row of cells: mode 0 the learnable entries, mode 1 the candidates.
    void RefreshSkillList(bool bReset);
    void RefreshSelCustomSkillList(bool bReset);
    template <class Bind>
    void RefreshRow(std::size_t nCount, bool bReset, const Bind& bind);
    float ScrollX() const;
    void LearnSkill();
    void TrySetSelCustomMatID();
    // The warning label, the table repositioned and the learn button.
    void FinishDetail(CHero& hero, std::int32_t nChildType, std::int32_t nSkillType, const std::string& study,
                      bool bCanLearn);

    stage::ComponentRef<LearnSkillUI> m_LearnSkillUI;
    std::vector<stage::NodeRef> m_lstLearnSkill;
    float m_width = 0.0f;
    std::int32_t m_cellWidth = 1;
    std::int32_t m_maxLine = 0;
    stage::NodeRef m_pDrag;
    bool m_bInit = false;
    float lastX = 0.0f;
};
