/*
 * Collects the typed account and passwords, checks them locally and sends a bind or a change
 * request. Show picks the mode in m_eOpeBindType, clears that mode's inputs and opens the screen;
 * Refeash turns on the matching panel, and each button acts only in its own mode. Both requests
 * follow the same path: read the inputs, find the first broken rule, show its text or send. A
 * separate table pairs the look toggles with their inputs, so one routine serves all five.
 */
#include "Tervalo/Account/BindAccountLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/AccountNotice.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/PasswordLook.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

// The order is a contract: the five toggle handlers at the end of the file pick their pair by
// index, 0 to 4. ClearLookPass walks the whole table, so a pair added here is reset along with the
// rest.
const BindAccountLogic::LookPair BindAccountLogic::kLookPairs[5] = {
    {&BindAccountUI::GetCheckBox_LookPassObject, &BindAccountUI::GetLabel_InputPasswordObject},
    {&BindAccountUI::GetCheckBox_LookPassAgainObject, &BindAccountUI::GetLabel_InputPasswordAgainObject},
    {&BindAccountUI::GetCheckBox_LookOldPassObject, &BindAccountUI::GetLabel_InputOldPasswordObject},
    {&BindAccountUI::GetCheckBox_LookNewPassObject, &BindAccountUI::GetLabel_InputNewPasswordObject},
    {&BindAccountUI::GetCheckBox_LookNewPassAgainObject, &BindAccountUI::GetLabel_InputNewPasswordAgainObject},
};

BindAccountLogic::~BindAccountLogic() = default;

void BindAccountLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void BindAccountLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_BindAccountUI = stage::ComponentRef<BindAccountUI>(BindAccountUI::Attach(*root));
    const BindAccountUI* v = m_BindAccountUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_BindObject()), [this](stage::SceneNode* o) { Button_BindOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_ChangeObject()), [this](stage::SceneNode* o) { Button_ChangeOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetCheckBox_LookPassObject()), [this](stage::SceneNode* o) { CheckBox_LookPassOnCheckBoxChecked(o); }},
        {WidgetNodes::NodeOf(v->GetCheckBox_LookPassAgainObject()),
         [this](stage::SceneNode* o) { CheckBox_LookPassAgainOnCheckBoxChecked(o); }},
        {WidgetNodes::NodeOf(v->GetCheckBox_LookOldPassObject()),
         [this](stage::SceneNode* o) { CheckBox_LookOldPassOnCheckBoxChecked(o); }},
        {WidgetNodes::NodeOf(v->GetCheckBox_LookNewPassObject()),
         [this](stage::SceneNode* o) { CheckBox_LookNewPassOnCheckBoxChecked(o); }},
        {WidgetNodes::NodeOf(v->GetCheckBox_LookNewPassAgainObject()),
         [this](stage::SceneNode* o) { CheckBox_LookNewPassAgainOnCheckBoxChecked(o); }},
    });
    // Starts with each toggle off and its input brought into line, whatever state the screen's
    // layout was saved in.
    ClearLookPass();
}

bool BindAccountLogic::IsOpenBindAcc() const {
    return ServerSwitches::GetInstance().Get(ServerSwitches::Flag::IsOpenBindAcc);
}

void BindAccountLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Clears the error left from the last visit before the panels are chosen.
    ShowError("");
    Refeash();
}

void BindAccountLogic::Refeash() {
    const BindAccountUI* v = m_BindAccountUI.Get();
    // Without a master role, or with the server's switch off, the panels keep the state they had.
    if (v == nullptr || !GamePlayerMgr::GetInstance().GetMaster() || !IsOpenBindAcc()) return;
    // At most one panel is on. In eOpeBT_Normal both comparisons fail and both go off.
    WidgetNodes::SetActive(v->Getobj_BindObject(), m_eOpeBindType == eOpeBT_BindAcc);
    WidgetNodes::SetActive(v->Getobj_ChangeObject(), m_eOpeBindType == eOpeBT_ChangePassword);
}

// Only the inputs of the requested mode are emptied. eOpeBT_Normal, eOpeBT_max or any other value
// returns early, leaving the mode and the screen as they were.
void BindAccountLogic::Show(eOpeBindType eOpeType) {
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    if (eOpeType == eOpeBT_BindAcc) {
        ClearInputs({&BindAccountUI::GetLabel_InputAccountObject, &BindAccountUI::GetLabel_InputPasswordObject,
                     &BindAccountUI::GetLabel_InputPasswordAgainObject});
    } else if (eOpeType == eOpeBT_ChangePassword) {
        ClearInputs({&BindAccountUI::GetLabel_InputOldPasswordObject, &BindAccountUI::GetLabel_InputNewPasswordObject,
                     &BindAccountUI::GetLabel_InputNewPasswordAgainObject});
    } else {
        return;
    }
    // Set before SetVisible, because Refeash reads the mode to choose the panel.
    m_eOpeBindType = eOpeType;
    SetVisible(true);
}

void BindAccountLogic::ShowError(const std::string& strText) {
    const BindAccountUI* v = m_BindAccountUI.Get();
    if (stage::TextLabel* label = v != nullptr ? v->GetLabel_ErrorObject() : nullptr) label->SetText(strText);
}

// Takes a getter of the view as a member pointer, so one reader serves all the inputs. A missing
// view or field reads as empty text, which BindError and ChangeError then refuse, so no request
// goes out with it.
std::string BindAccountLogic::InputText(stage::TextField* (BindAccountUI::*input)() const) const {
    const BindAccountUI* v = m_BindAccountUI.Get();
    const stage::TextField* field = v != nullptr ? (v->*input)() : nullptr;
    return field != nullptr ? field->Value() : std::string();
}

void BindAccountLogic::ClearInputs(std::initializer_list<stage::TextField* (BindAccountUI::*)() const> inputs) {
    const BindAccountUI* v = m_BindAccountUI.Get();
    if (v == nullptr) return;
    for (auto input : inputs)
        if (stage::TextField* field = (v->*input)()) field->SetValue("");
}

// Back in eOpeBT_Normal, both action buttons do nothing until Show sets a mode again. The toggles
// are cleared as well, so a password left visible is not still visible at the next opening.
void BindAccountLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    LogicCommonNet::IsLock(false);
    m_eOpeBindType = eOpeBT_Normal;
    ClearLookPass();
    SetVisible(false);
}

void BindAccountLogic::Button_BindOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_eOpeBindType == eOpeBT_BindAcc) TryBindAccount();
}

void BindAccountLogic::Button_ChangeOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_eOpeBindType == eOpeBT_ChangePassword) TryChangePassword();
}

// The checks run in order and the first failure wins. Account "ab1" with passwords "x1" and "x2"
// gives eEnumType_BindAcc_NoSame; with "x1" twice it goes on to the character checks.
int BindAccountLogic::BindError(const std::string& strAcc, const std::string& strPass, const std::string& strPassAgain) {
    if (strAcc.empty()) return eEnumType_BindAcc_AccLeng;
    if (strPass.empty() || strPassAgain.empty()) return eEnumType_BindAcc_PassLeng;
    if (strPass != strPassAgain) return eEnumType_BindAcc_NoSame;
    // The repeated password needs no test of its own, being equal to the first by now.
    if (!LogicCommon::IsDigitOrNumber(strAcc) || !LogicCommon::IsDigitOrNumber(strPass)) return eEnumType_BindAcc_Text;
    if (!LogicCommon::CheckStringInLow(strAcc)) return eEnumType_BindAcc_Nolegal;
    return 0;
}

// The old password is checked before the new ones are compared, so a wrong old password is
// reported first. Old "a1", new "a1" and repeat "b2" breaks two rules and gives
// eEnumType_BindAcc_PassSame, as that test comes before the one for the repeat.
int BindAccountLogic::ChangeError(const std::string& strOld, const std::string& strNew, const std::string& strNewAgain) {
    if (strOld.empty() || strNew.empty() || strNewAgain.empty()) return eEnumType_BindAcc_PassLeng;
    if (!LoginNet::GetInstance().CheckPassword(strOld)) return eEnumType_PasswordErr;
    if (strOld == strNew) return eEnumType_BindAcc_PassSame;
    if (strNew != strNewAgain) return eEnumType_BindAcc_NoSame;
    if (!LogicCommon::IsDigitOrNumber(strNew) || !LogicCommon::IsDigitOrNumber(strNewAgain)) return eEnumType_BindAcc_Text;
    return 0;
}

void BindAccountLogic::TryBindAccount() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Binding is for a role with no account yet; when the switch, the role or that condition
    // fails, the press is ignored without a message.
    if (!IsOpenBindAcc() || !role || role->IsBindAccount()) return;
    const std::string strAcc = InputText(&BindAccountUI::GetLabel_InputAccountObject);
    const std::string strPass = InputText(&BindAccountUI::GetLabel_InputPasswordObject);
    const int nError = BindError(strAcc, strPass, InputText(&BindAccountUI::GetLabel_InputPasswordAgainObject));
    if (nError != 0) {
        ShowError(LogicCommon::TableString(nError));
        // Of all the failures, only this one is also shown as a tip besides the error label.
        if (nError == eEnumType_BindAcc_Nolegal) AccountNotice::Tip(nError);
        return;
    }
    // The old error goes before the request leaves, so it does not stand on the screen while the
    // answer is awaited.
    ShowError("");
    LoginNet::GetInstance().ReqBindAccount(strAcc, strPass);
}

void BindAccountLogic::TryChangePassword() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The reverse of TryBindAccount's condition: there must already be a bound account whose
    // password can change.
    if (!IsOpenBindAcc() || !role || !role->IsBindAccount()) return;
    const std::string strOld = InputText(&BindAccountUI::GetLabel_InputOldPasswordObject);
    const std::string strNew = InputText(&BindAccountUI::GetLabel_InputNewPasswordObject);
    const int nError = ChangeError(strOld, strNew, InputText(&BindAccountUI::GetLabel_InputNewPasswordAgainObject));
    if (nError != 0) return ShowError(LogicCommon::TableString(nError));
    ShowError("");
    LoginNet::GetInstance().ReqChangePassword(strOld, strNew);
}

// Passes the toggle and its input to PasswordLook together, so the input follows the toggle's
// present state.
void BindAccountLogic::Click_CheckBoxLookPass(const LookPair& pair) {
    const BindAccountUI* v = m_BindAccountUI.Get();
    if (v != nullptr) PasswordLook::Apply((v->*pair.toggle)(), (v->*pair.input)());
}

void BindAccountLogic::ClearLookPass() {
    const BindAccountUI* v = m_BindAccountUI.Get();
    if (v == nullptr) return;
    for (const LookPair& pair : kLookPairs) {
        stage::CheckToggle* toggle = (v->*pair.toggle)();
        if (toggle == nullptr) continue;
        // The toggle is set before the pair is applied, since applying works from the toggle; the
        // other way round the input would follow the old state. A pair without a toggle is
        // skipped.
        toggle->SetValue(false);
        Click_CheckBoxLookPass(pair);
    }
}

// Each handler passes its fixed row of kLookPairs.
void BindAccountLogic::CheckBox_LookPassOnCheckBoxChecked(stage::SceneNode*) { Click_CheckBoxLookPass(kLookPairs[0]); }
void BindAccountLogic::CheckBox_LookPassAgainOnCheckBoxChecked(stage::SceneNode*) { Click_CheckBoxLookPass(kLookPairs[1]); }
void BindAccountLogic::CheckBox_LookOldPassOnCheckBoxChecked(stage::SceneNode*) { Click_CheckBoxLookPass(kLookPairs[2]); }
void BindAccountLogic::CheckBox_LookNewPassOnCheckBoxChecked(stage::SceneNode*) { Click_CheckBoxLookPass(kLookPairs[3]); }
void BindAccountLogic::CheckBox_LookNewPassAgainOnCheckBoxChecked(stage::SceneNode*) { Click_CheckBoxLookPass(kLookPairs[4]); }
