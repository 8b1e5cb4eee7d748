#pragma once
// The secret level-up screen over the skill secret screen: one secret's
// current and next level, its attribute texts, the copies the next step
// needs, and the buttons that activate it (level 0) or raise it. Both send
// the same request and stay disabled until its reply. Main thread only.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SkillSecretLevelUpUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class SkillSecretLevelUpLogic : public Logic, public LogicInstance<SkillSecretLevelUpLogic, eUI_SkillSecretLevelUp> {
public:
    SkillSecretLevelUpLogic() : Logic(eUI_SkillSecretLevelUp) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh() { RefreshDetail(); }
    void RefreshDetail();
    // Keeps the id; below 1 hides the screen, otherwise shows it.
    void ShowSecretID(std::int32_t nSecretID);
    void ShowLevelUpBtnEnable(bool bEnable);
    void CheckPos() {}
    void StartSkillSecretLevelUp();
    void StartSkillSecretActive();

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_LevelUpOnButtonClick(stage::SceneNode* /*obj*/) { StartSkillSecretLevelUp(); }
    void Button_ActiveOnButtonClick(stage::SceneNode* /*obj*/) { StartSkillSecretActive(); }

    SkillSecretLevelUpUI* GetUI() const { return m_SkillSecretLevelUpUI.Get(); }
    std::int32_t m_nSelectSecretID = 0;

private:
    // The request for the step from nLevel when the copies reach its need,
    // else the tip of the copies missing.
    void TryStep(std::int32_t nLevel);

    stage::ComponentRef<SkillSecretLevelUpUI> m_SkillSecretLevelUpUI;
};
