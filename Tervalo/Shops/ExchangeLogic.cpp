/*
 * Switches one screen between its code panel and its account panel and passes what the player
 * typed to ExchNet or LoginNet. InitLogic attaches the view once; the other methods fetch it again
 * through m_ExchangeUI and skip their widgets when it is gone. Neither button waits for an answer:
 * the screen hides as soon as the input is handed over, and the result is not shown here.
 */
#include "Tervalo/Shops/ExchangeLogic.h"

#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/PasswordLook.h"
#include "Tervalo/Shops/ExchNet.h"
#include "Tervalo/UI/WidgetNodes.h"

namespace {


// A missing input reads as empty text, so the OK and download handlers stop at their empty checks.
std::string InputValue(const stage::TextField* input) { return input != nullptr ? input->Value() : std::string(); }

void EmptyInput(stage::TextField* input) {
    if (input != nullptr) input->SetValue(std::string());
}

}  // namespace

void ExchangeLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void ExchangeLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_ExchangeUI = stage::ComponentRef<ExchangeUI>(ExchangeUI::Attach(*root));
    const ExchangeUI* v = m_ExchangeUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); },
         PressSlot::OnBtnCloseWindowPress},
        {WidgetNodes::NodeOf(v->GetButton_OKObject()), [this](Node* o) { Button_OKOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_DownLoadObject()), [this](Node* o) { Button_DownLoadOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetCheckBox_LookPassObject()),
         [this](Node* o) { CheckBox_LookPassOnCheckBoxChecked(o); }},
    });
    // Both calls work through m_ExchangeUI, so they have to follow the attach above.
    ShowCtrl(false);
    ClearLookPass();
}

void ExchangeLogic::ShowCtrl(bool bDownload) {
    const ExchangeUI* v = m_ExchangeUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->Getobj_cdkeyObject(), !bDownload);
    WidgetNodes::SetActive(v->Getobj_downloadObject(), bDownload);
}

void ExchangeLogic::ShowCDKey() {
    if (!IsShow()) SetVisible(true);
    if (const ExchangeUI* v = m_ExchangeUI.Get()) EmptyInput(v->GetLabel_InputExchangeObject());
    ShowCtrl(false);
}

// Unlike ShowCDKey this leaves the inputs as they are; the id and key are emptied together only by
// the close button.
void ExchangeLogic::ShowDownLoadMessage() {
    if (!IsShow()) SetVisible(true);
    ShowCtrl(true);
}

void ExchangeLogic::ClearLookPass() {
    const ExchangeUI* v = m_ExchangeUI.Get();
    if (v == nullptr || v->GetCheckBox_LookPassObject() == nullptr) return;
    v->GetCheckBox_LookPassObject()->Set(false, false);
    // The handler is called directly so that the key is masked again whether or not Set() itself
    // reports the change.
    CheckBox_LookPassOnCheckBoxChecked(WidgetNodes::NodeOf(v->GetCheckBox_LookPassObject()));
}

void ExchangeLogic::CheckBox_LookPassOnCheckBoxChecked(stage::SceneNode* /*obj*/) {
    const ExchangeUI* v = m_ExchangeUI.Get();
    if (v == nullptr) return;
    PasswordLook::Apply(v->GetCheckBox_LookPassObject(), v->GetLabel_InputKeyObject());
}

void ExchangeLogic::Button_OKOnButtonClick(stage::SceneNode* /*obj*/) {
    const ExchangeUI* v = m_ExchangeUI.Get();
    if (v == nullptr) return;
    const std::string code = InputValue(v->GetLabel_InputExchangeObject());
    // An empty code leaves the screen open for another try.
    if (code.empty()) return;
    ExchNet::Instance().ReqCardMsg(code);
    SetVisible(false);
}

void ExchangeLogic::Button_DownLoadOnButtonClick(stage::SceneNode* /*obj*/) {
    const ExchangeUI* v = m_ExchangeUI.Get();
    if (v == nullptr) return;
    // Id and key are copied out first, because the key input is emptied before the screen hides.
    const std::string id = InputValue(v->GetLabel_InputIDObject());
    const std::string key = InputValue(v->GetLabel_InputKeyObject());
    if (id.empty() || key.empty()) return;
    LoginNet::GetInstance().InputCall(id, key);
    // The key is a password: once handed over it is not kept on the screen.
    EmptyInput(v->GetLabel_InputKeyObject());
    SetVisible(false);
}

void ExchangeLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    ShowCtrl(false);
    if (const ExchangeUI* v = m_ExchangeUI.Get()) {
        EmptyInput(v->GetLabel_InputExchangeObject());
        EmptyInput(v->GetLabel_InputIDObject());
        EmptyInput(v->GetLabel_InputKeyObject());
    }
    ClearLookPass();
    SetVisible(false);
}
