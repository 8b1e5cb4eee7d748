#pragma once
// The form of a new account: the name and the password twice, checked here
// and handed to the login screen, whose login request makes the account on
// the server. The agreement tick lives only in memory and only the set-up
// clears it, so closing and reopening the form keeps it.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LoginRegisterUI.h"

class LoginRegisterLogic : public Logic, public LogicInstance<LoginRegisterLogic, eUI_LoginRegister> {
public:
    LoginRegisterLogic() : Logic(eUI_LoginRegister) {}

    void InitLogic(const std::string& strRootName) override;

    void InitShow();
    void SetAgree(bool bValue);
    void ShowError(const std::string& strError);

    void Button_RegisterOnButtonClick(stage::SceneNode* obj);
    void Button_BackOnButtonClick(stage::SceneNode* obj);
    void Button_GuardAgreeLook1OnButtonClick(stage::SceneNode* obj);
    void Button_GuardAgreeLook2OnButtonClick(stage::SceneNode* obj);
    void Button_AgreeOnButtonClick(stage::SceneNode* obj);

    bool IsAgree() const { return m_bAgree; }

private:
    void InitData();
    // The first rule the typed account breaks, as a text id; 0 when none.
    static int RegisterError(const std::string& strAcc, const std::string& strPass, const std::string& strPass1);

    stage::ComponentRef<LoginRegisterUI> m_LoginRegisterUI;
    bool m_bAgree = false;
};
