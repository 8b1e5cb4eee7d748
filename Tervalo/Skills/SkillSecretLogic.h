#pragma once
// The skill secret screen, four pages: the level-up list of one secret type
// (every secret of the type with its progress, the detail of the selected
// one and the button that opens the level-up screen), the bag of copies
// held, fitting a secret of the list to the skill selected on the hero
// detail screen, and the secret fitted to that skill with the button that
// takes it off. Cells are clones of the view's templates, made the first
// time a row needs one and reused by position; a selection is a cell, not a
// secret. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SkillSecretUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharSkill;
class CHero;
class CSecretActiveInfo;
class CSkillSecretPair;
class SecretItemCtrl;
class SecretLvUpCtrl;

class SkillSecretLogic : public Logic, public LogicInstance<SkillSecretLogic, eUI_SkillSecret> {
public:
    // eSecretShowType.
    static constexpr std::int32_t eSecretShow_LvUp = 1;
    static constexpr std::int32_t eSecretShow_Bag = 2;
    static constexpr std::int32_t eSecretShow_Gem = 3;
    static constexpr std::int32_t eSecretShow_DelGem = 4;

    SkillSecretLogic() : Logic(eUI_SkillSecret) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    std::int32_t CurShowType() const { return m_eCurShowType; }
    void CurShowType(std::int32_t eType) { m_eCurShowType = eType; }
    std::int32_t CurLvUpSkillType() const { return m_eSecretSkillType; }
    void CurLvUpSkillType(std::int32_t eType) { m_eSecretSkillType = eType; }
    void SetCurShowType(std::int32_t nType);
    void SetSkillLvUpType(std::int32_t nType);

    void Refresh(bool bReset);
    // The entry from the hero detail screen's skills page.
    void ShowSecretGem();
    void SetDeleteBtnEnable(bool bEnable);
    void CheckPos() {}

    // The ordered rows of the list of pages 1 and 3 for the secret type.
    void CheckSecretListPair();
    const std::vector<std::shared_ptr<const CSkillSecretPair>>& SecretPairs() const { return m_lstSecretPair; }

    void StartReqSecretGem();
    void StartReqDelSecretGem();
    void StartReqChangeSecretGem() { StartReqDelSecretGem(); }
    void StartReqSelAllMaxSecretFromBag();
    void SelAllMaxSecretFromCallBack(bool bYesPress);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_CloseGemOnButtonClick(stage::SceneNode* obj);
    void Button_SecretHelpOnButtonClick(stage::SceneNode* obj);
    void Toggle_SecretLvUpOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_SecretBagOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_WaiGongOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_NeiGongOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_QingGongOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_GemOnButtonClick(stage::SceneNode* obj);
    void Button_SecretLvupOnButtonClick(stage::SceneNode* obj);
    void Button_SecretGemOnButtonClick(stage::SceneNode* /*obj*/) { StartReqSecretGem(); }
    void Button_DeleteOnButtonClick(stage::SceneNode* /*obj*/) { StartReqDelSecretGem(); }
    void Button_AllDeleteOnButtonClick(stage::SceneNode* /*obj*/) { StartReqSelAllMaxSecretFromBag(); }
    void SecretLvUpCtrlOnButtonClick(stage::SceneNode* obj);
    void SecretItemCtrlOnButtonClick(stage::SceneNode* obj);

    SkillSecretUI* GetUI() const { return m_SkillSecretUI.Get(); }
    const std::vector<stage::NodeRef>& SecretCells() const { return m_lstSecretObj; }
    const std::vector<stage::NodeRef>& BagCells() const { return m_lstSecretBagObj; }
    SecretLvUpCtrl* SelectedCell() const;
    SecretItemCtrl* MarkedBagCell() const;

private:
    void InitData();
    void RefreshBtn();
    void RefreshLevelUpList(bool bReset);
    void RefreshSecretGemList(bool bReset);
    // Pages 1 and 3: bHint draws the hints, bKeep keeps the selection and
    // the scroll on a reset, bMarkSelected marks the selected cell.
    void RefreshList(bool bReset, bool bHint, bool bKeep, bool bMarkSelected);
    void RefreshLevelUpDetail(bool bReset);
    void RefreshBagInfo(bool bReset);
    void RefreshDelSecretDetail(bool bReset);
    void SetWarmVisable(bool bShow);
    void RegisterSecretLvUpOnButtonClick(stage::SceneNode* cell);
    void RegisterSceterItemOnButtonClick(stage::SceneNode* cell);
    // The hero and skill selected on the hero screens, or nulls.
    struct Selected {
        std::shared_ptr<CHero> hero;
        CCharSkill* skill = nullptr;
    };
    static Selected SelectedSkill();
    // The skill's type and child type: of its custom-skill record or its
    // table row; 0 and 0 without them.
    static void SkillTypes(const CCharSkill& skill, std::int32_t& nType, std::int32_t& nChildType);
    static std::string SkillName(const CCharSkill& skill);

    stage::ComponentRef<SkillSecretUI> m_SkillSecretUI;
    std::int32_t m_eCurShowType = eSecretShow_LvUp;
    std::vector<stage::NodeRef> m_lstSecretObj;
    stage::NodeRef m_pSelSecretCtrl;
    std::int32_t m_eSecretSkillType = 1;
    std::vector<stage::NodeRef> m_lstSecretBagObj;
    stage::NodeRef m_pSelSecretItemCtrl;
    std::vector<std::shared_ptr<const CSkillSecretPair>> m_lstSecretPair;
};
