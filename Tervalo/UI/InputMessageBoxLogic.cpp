/*
 * Attaches the dialog's view, fills it for each question and leads its six buttons to one click
 * handler. Show stores the new callback, sets the texts, empties the input and chooses the buttons
 * before the box becomes visible. A click passes true or false to the callback and then hides the
 * box.
 */
#include "Tervalo/UI/InputMessageBoxLogic.h"

#include <utility>

#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/MessageBoxButtons.h"

void InputMessageBoxLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_InputMessageBoxUI = stage::ComponentRef<InputMessageBoxUI>(InputMessageBoxUI::Attach(*root));
    if (!m_InputMessageBoxUI) return;
    // The button events are built from the view, so it must be attached first. Without a root or
    // view no button is registered.
    RegisterButtons(messagebox::ButtonEvents(*m_InputMessageBoxUI.Get(), *this));
}

void InputMessageBoxLogic::Show(const std::string& strTitle, const std::string& strMessage, int eType,
                                InputMessageBoxBtnClickCallBack callBack) {
    const InputMessageBoxUI* v = m_InputMessageBoxUI.Get();
    if (v == nullptr) return;
    m_MessageBoxOnClickCallBack = std::move(callBack);
    if (stage::TextLabel* title = v->GetLabel_TitleObject()) title->SetText(strTitle);
    if (stage::TextLabel* message = v->GetLabel_MessageInfoObject()) message->SetText(strMessage);
    // Emptied on each Show, so the text typed for an earlier question is neither displayed nor
    // returned by InputValue.
    if (stage::TextField* input = v->GetInputLabelObject()) input->SetValue("");
    // A type outside this range still opens the box, with the buttons left as they were before.
    if (eType >= eTypeConfirm && eType <= eTypeAcceptReject) {
        using namespace messagebox;
        SetShown(v->GetButton_AcceptObject(), SetShows(eType, Accept));
        SetShown(v->GetButton_RejectObject(), SetShows(eType, Reject));
        SetShown(v->GetButton_YesObject(), SetShows(eType, Yes));
        SetShown(v->GetButton_NoObject(), SetShows(eType, No));
        SetShown(v->GetButton_ConfirmObject(), SetShows(eType, Confirm));
        SetShown(v->GetButton_CancleObject(), SetShows(eType, Cancle));
    }
    SetVisible(true);
}

std::string InputMessageBoxLogic::InputValue() const {
    const InputMessageBoxUI* v = m_InputMessageBoxUI.Get();
    const stage::TextField* input = v ? v->GetInputLabelObject() : nullptr;
    // Read from the field at the moment of the call; no copy is kept in this class.
    return input ? input->Value() : std::string();
}

void InputMessageBoxLogic::_btn_Click(bool bPress) {
    // A copy: the callback may Show the box again and replace the stored one.
    if (InputMessageBoxBtnClickCallBack callback = m_MessageBoxOnClickCallBack) callback(bPress);
    SetVisible(false);
}
