/*
 * Runs one shared box that is refilled for each message. Show writes the texts, buttons, flags and
 * callback before making it visible, and a click returns through OnBtnClick. The flags of the last
 * accepted Show decide whether that click hides the box and whether the callback runs.
 */
#include "Tervalo/UI/MessageBoxLogic.h"

#include <utility>

#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/MessageBoxButtons.h"
#include "TervaloUtil/Screens/MessageBoxUI.h"

namespace {

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void MessageBoxLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_MessageBoxUI = stage::ComponentRef<MessageBoxUI>(MessageBoxUI::Attach(*root));
    if (!m_MessageBoxUI) return;
    RegisterButtons(messagebox::ButtonEvents(*m_MessageBoxUI.Get(), *this));
}

std::uint64_t MessageBoxLogic::Show(const std::string& strTitleInfo, const std::string& strInfo,
                                    MessageBoxBtnClickCallBack callback, int eType, bool bNoClick,
                                    bool bDisableNeedCall) {
    // Refused before anything is written, so a standing no-click box keeps its text, callback and
    // ticket. A missing view also gives 0.
    if (m_bNoClick || !m_MessageBoxUI) return 0;
    m_bNoClick = bNoClick;
    m_bDisableNeedCall = bDisableNeedCall;
    SetLabel(m_MessageBoxUI->GetLabel_TitleObject(), strTitleInfo);
    SetLabel(m_MessageBoxUI->GetLabel_MessageInfoObject(), strInfo);
    SetBtnShowType(eType);
    m_MessageBoxOnClickCallBackInvoker = std::move(callback);
    // Tickets count up from 1: when box 2 replaces box 1 without a close, IsShownTicket(1) turns
    // false and IsShownTicket(2) is true.
    m_nShownTicket = ++m_nLastTicket;
    SetVisible(true);
    return m_nShownTicket;
}

bool MessageBoxLogic::IsShownTicket(std::uint64_t nTicket) const {
    // Zero is tested apart because the shown ticket is 0 after a hide, and a refused Show's 0
    // would otherwise match it.
    return nTicket != 0 && nTicket == m_nShownTicket;
}

void MessageBoxLogic::ShowConfirm(const std::string& strTitle, const std::string& strText, bool bNoClick) {
    if (MessageBoxLogic* box = GetInstance()) box->Show(strTitle, strText, nullptr, eTypeConfirm, bNoClick, false);
}

void MessageBoxLogic::SetBtnShowType(int eType) {
    if (!m_MessageBoxUI) return;
    using namespace messagebox;
    const MessageBoxUI& v = *m_MessageBoxUI.Get();
    // All six are written each time, so none stays from the previous box: type 2 leaves Yes and
    // No, and type 7 leaves no button.
    SetShown(v.GetButton_ConfirmObject(), SetShows(eType, Confirm));
    SetShown(v.GetButton_CancleObject(), SetShows(eType, Cancle));
    SetShown(v.GetButton_YesObject(), SetShows(eType, Yes));
    SetShown(v.GetButton_NoObject(), SetShows(eType, No));
    SetShown(v.GetButton_AcceptObject(), SetShows(eType, Accept));
    SetShown(v.GetButton_RejectObject(), SetShows(eType, Reject));
}

void MessageBoxLogic::ClearEnable() {
    // The flags go first, since SetVisible refuses a hide while m_bNoClick is set.
    m_bDisableNeedCall = false;
    m_bNoClick = false;
    m_bIsCanCloseUI = true;
    SetVisible(false);
}

void MessageBoxLogic::SetVisible(bool bVisable) {
    if (!m_bIsCanCloseUI && GameUIManager::IsMainRoleDead() && IsShow()) return;
    if (bVisable || !m_bNoClick) {
        Logic::SetVisible(bVisable);
        if (!bVisable) m_nShownTicket = 0;
    }
}

void MessageBoxLogic::OnBtnClick(bool bPress) {
    // Taken out of its field before the call, so that a callback showing the
    // next box keeps that box's own callback.
    MessageBoxBtnClickCallBack callback = std::move(m_MessageBoxOnClickCallBackInvoker);
    // A moved-from std::function has no specified content, so the field is emptied explicitly.
    m_MessageBoxOnClickCallBackInvoker = nullptr;
    if (!m_bNoClick) {
        m_bIsCanCloseUI = true;
        // Hidden before the callback runs; the other way round, a box shown by the callback would
        // be closed at once.
        SetVisible(false);
    } else if (!m_bDisableNeedCall) {
        return;
    }
    // Empty for boxes from ShowConfirm, which have no callback.
    if (callback) callback(bPress);
}
