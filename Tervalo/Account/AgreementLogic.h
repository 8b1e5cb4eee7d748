#pragma once
// The consent screen of a new player's first login, and the viewer of the
// user agreement and the privacy policy that the login, entry and settings
// screens open. Consent is not stored: each start decides again.

#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/AgreementUI.h"

namespace stage {
class TextLabel;
}

class AgreementLogic : public Logic, public LogicInstance<AgreementLogic, eUI_Agreement> {
public:
    // The colour of a link page's label.
    static constexpr float kLinkColour[4] = {0.0f, 0.0f, 1.0f, 1.0f};

    AgreementLogic() : Logic(eUI_Agreement) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    // Consent mode: the consent panel up, the viewer down.
    void SetShowMainUI(bool bShow);
    bool IsShowMainUI() const { return m_bShowMainUI; }
    // Shows the screen outside consent mode when it is hidden.
    void CheckShow();

    void Button_GuardAgreeLook1OnButtonClick(stage::SceneNode* obj);
    void Button_GuardAgreeLook2OnButtonClick(stage::SceneNode* obj);
    void Button_GuardAgreeOnButtonClick(stage::SceneNode* obj);
    void Button_GuiardCancleOnButtonClick(stage::SceneNode* obj);
    void Button_BackAgreeOnButtonClick(stage::SceneNode* obj);
    void AgreeCallBack(bool bYes);
    // A tapped link page: its address to the clipboard, box 975.
    void url_text_click(stage::SceneNode* obj);

    // The viewer with one document: the user agreement or the privacy policy.
    void ShowAgreeText(bool bUse, bool bPrivacy);
    AgreementUI* GetAgreementUI() const { return m_AgreementUI.Get(); }

private:
    void InitData();
    void InitShow();
    void ShowMainAgree();
    // The label of the page's position, a copy of the template when there
    // are fewer labels than pages.
    stage::TextLabel* PageLabel(std::vector<stage::TextLabel*>& labels, std::size_t i);
    void ShowPage(stage::TextLabel& label, const std::string& page);

    stage::ComponentRef<AgreementUI> m_AgreementUI;
    bool m_bShowMainUI = false;
};
