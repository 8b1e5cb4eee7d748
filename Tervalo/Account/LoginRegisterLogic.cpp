/*
 * Runs the new-account form, from wiring its buttons to handing a checked name and password to the
 * login screen. Set-up attaches the view, registers the clicks and clears the agreement tick. A
 * click on register then tests the tick, reads the fields and applies the form rules in that
 * order, and the first failure ends it with a notice and the form still open. The flag m_bAgree
 * decides, while the tick sprite only mirrors it, so the two must be changed together.
 */
#include "Tervalo/Account/LoginRegisterLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/AccountNotice.h"
#include "Tervalo/Account/AgreementLogic.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {
// A missing field reads as empty text, so the form rules refuse it like one left blank.
std::string Value(const stage::TextField* input) { return input != nullptr ? input->Value() : std::string(); }
}  // namespace

void LoginRegisterLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void LoginRegisterLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    // Without a root node or a view, set-up ends here or just below, with no button registered.
    if (root == nullptr) return;
    m_LoginRegisterUI = stage::ComponentRef<LoginRegisterUI>(LoginRegisterUI::Attach(*root));
    const LoginRegisterUI* view = m_LoginRegisterUI.Get();
    if (view == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(view->GetButton_RegisterObject()), [this](stage::SceneNode* o) { Button_RegisterOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_BackObject()), [this](stage::SceneNode* o) { Button_BackOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_GuardAgreeLook1Object()),
         [this](stage::SceneNode* o) { Button_GuardAgreeLook1OnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_GuardAgreeLook2Object()),
         [this](stage::SceneNode* o) { Button_GuardAgreeLook2OnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_AgreeObject()), [this](stage::SceneNode* o) { Button_AgreeOnButtonClick(o); }},
    });
    InitShow();
}

void LoginRegisterLogic::InitShow() {
    m_bAgree = false;
    SetAgree(false);
}

// Changes the sprite only; the caller keeps m_bAgree in step.
void LoginRegisterLogic::SetAgree(bool bValue) {
    const LoginRegisterUI* view = m_LoginRegisterUI.Get();
    if (view != nullptr) WidgetNodes::SetActive(WidgetNodes::NodeOf(view->GetSprite_AgreeObject()), bValue);
}

void LoginRegisterLogic::ShowError(const std::string& strError) { AccountNotice::BoxText(strError); }

// The order decides which message is shown: an empty name is reported before empty passwords, and
// those before a mismatch. Name "abc" with "a1" and "a2" gives eEnumType_BindAcc_NoSame. The
// character test needs only strPass, because by then both passwords are equal.
int LoginRegisterLogic::RegisterError(const std::string& strAcc, const std::string& strPass, const std::string& strPass1) {
    if (strAcc.empty()) return eEnumType_BindAcc_AccLeng;
    if (strPass.empty() || strPass1.empty()) return eEnumType_BindAcc_PassLeng;
    if (strPass != strPass1) return eEnumType_BindAcc_NoSame;
    if (LogicCommon::IsDigitOrNumber(strAcc) && LogicCommon::IsDigitOrNumber(strPass)) return 0;
    return eEnumType_BindAcc_Text;
}

void LoginRegisterLogic::Button_RegisterOnButtonClick(stage::SceneNode* /*obj*/) {
    // Tested before the fields are read, so an unticked form shows this notice even when its texts
    // are also wrong.
    if (!m_bAgree) {
        AccountNotice::Tip(eEnumType_NotAgree);
        AccountNotice::Box(eEnumType_NotAgree);
        return;
    }
    const LoginRegisterUI* view = m_LoginRegisterUI.Get();
    if (view == nullptr) return;
    const std::string strAcc = Value(view->GetusenameObject());
    const std::string strPass = Value(view->GetpasswordObject());
    if (const int nError = RegisterError(strAcc, strPass, Value(view->Getpassword1Object())); nError != 0) {
        ShowError(LogicCommon::TableString(nError));
        return;
    }
    if (LoginLogic* login = LoginLogic::GetInstance()) login->SetAccountInfo(strAcc, strPass);
    SetVisible(false);
}

void LoginRegisterLogic::Button_BackOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }

// The agreement screen owns the text, so both look buttons pass their click on to it and do
// nothing when it has no instance.
void LoginRegisterLogic::Button_GuardAgreeLook1OnButtonClick(stage::SceneNode* obj) {
    if (AgreementLogic* agreement = AgreementLogic::GetInstance()) agreement->Button_GuardAgreeLook1OnButtonClick(obj);
}

void LoginRegisterLogic::Button_GuardAgreeLook2OnButtonClick(stage::SceneNode* obj) {
    if (AgreementLogic* agreement = AgreementLogic::GetInstance()) agreement->Button_GuardAgreeLook2OnButtonClick(obj);
}

void LoginRegisterLogic::Button_AgreeOnButtonClick(stage::SceneNode* /*obj*/) {
    // The flag is flipped first and the sprite then drawn from it, so a second click takes the
    // tick away again.
    m_bAgree = !m_bAgree;
    SetAgree(m_bAgree);
}
