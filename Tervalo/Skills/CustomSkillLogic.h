#pragma once
// The custom-skill screen: shows a newly made custom skill (its item cell,
// description and properties) and takes the name the player gives it. A
// skill that still waits for its name keeps the screen in rename mode, in
// which it shows itself again at every update while hidden, so the player
// cannot leave before naming it. The making reply opens the screen at once,
// or, while the hero detail screen's creation effect runs, when the effect
// ends.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CustomSkillUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;

class CustomSkillLogic : public Logic, public LogicInstance<CustomSkillLogic, eUI_CustomSkill> {
public:
    CustomSkillLogic() : Logic(eUI_CustomSkill) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    // While rename mode is on and the screen is hidden it opens again.
    void UpdateUI(float fTime, float fDTime) override;

    // The making reply's record: registered, then shown now or when the
    // creation effect ends. Nothing for null.
    void AckCustomSkill(const S_CustomSkill* pData);
    void ShowCustom();
    void RefreshGetSkill();
    // Rename mode on the skill (the login's check of an unnamed skill).
    void ShowSkillReName(std::int64_t lOnlyID);
    void Button_YesOnButtonClick(stage::SceneNode* obj);
    void AckReName(std::int64_t lOnlyID, const std::string& strName);
    void ShowTipsSkill(bool bShow);
    void AckCustomSkillTrick() {}
    void AckCustomSkillTrickActive() {}

    // The client's check of a typed name: empty, refused by the banned
    // characters and words, or holding a control character.
    static bool IsNameRefused(std::string_view strName);
    // The item that carries the skill: the main role's bag's, else its
    // warehouse's; null for none or without a main role.
    static const CCharItem* CustomItemOf(std::int64_t lOnlyID);

    CustomSkillUI* GetUI() const { return m_CustomSkillUI.Get(); }
    std::int64_t ShowGetOnlyID() const { return m_lShowGetOnlyID; }
    bool IsShowReName() const { return m_bIsShowReName; }

private:
    void InitData();

    stage::ComponentRef<CustomSkillUI> m_CustomSkillUI;
    std::int64_t m_lShowGetOnlyID = -1;
    bool m_bIsShowReName = false;
    std::optional<S_CustomSkill> m_pCustomData;
};
