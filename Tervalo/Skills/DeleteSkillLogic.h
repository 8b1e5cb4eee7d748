#pragma once
// The forget-skill screen, opened from the skills page of the hero detail
// screen: the selected hero's skills of the shown type in forget order
// (weakest first), the chosen skill's detail with the forget item and the
// cultivation it loses, and the confirmation that sends the forget request.
// Its list is a snapshot taken at opening, changed only by a successful
// reply.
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
#include "TervaloUtil/Screens/DeleteSkillUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharSkill;
class CHero;

class DeleteSkillLogic : public Logic, public LogicInstance<DeleteSkillLogic, eUI_DeleteSkill> {
public:
    DeleteSkillLogic() : Logic(eUI_DeleteSkill) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh(bool bReset);
    // Opens the screen on the selected hero's skills of the shown type.
    void ShowDelSkill();

    void LearnSkillItemOnButtonClick(stage::SceneNode* obj);
    void Button_LearnOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void WarmDelete();
    // The confirmation's answer: the hero's rules, then the request.
    void DeleteSkill(bool bPress);
    // A successful reply: the hero forgets the skill, the list drops it.
    void StartDeleteSkill_Server(CHero* pHero, std::int64_t nSkillID);

    std::int64_t SelDeleteSkillID() const { return m_nSelDeleteSkillID; }
    const std::vector<std::shared_ptr<CCharSkill>>& List() const { return m_pList; }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstLearnSkill; }
    DeleteSkillUI* GetUI() const { return m_DeleteSkillUI.Get(); }

private:
    void InitData();
    void RegisterLearnSkillBtn(stage::SceneNode* obj);
    void RefreshSkillList(bool bReset);
    void RefreshSkillDetail();
    void RefreshSkillDetail_Custom();
    // The labels both forms share once the hero is known: level, forget
    // item, cultivation type and loss.
    void RefreshCost(const CHero& hero, std::int32_t nType, std::int32_t nQuality, const std::string& childShow);

    stage::ComponentRef<DeleteSkillUI> m_DeleteSkillUI;
    std::vector<stage::NodeRef> m_lstLearnSkill;
    std::vector<std::shared_ptr<CCharSkill>> m_pList;
    std::int64_t m_nSelDeleteSkillID = 0;
};
