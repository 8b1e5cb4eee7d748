// The settings screen's own controls: the close button, the account name's
// copy, log out, the two deletion flows with their replies, the widgets the
// login drives while it moves the player's data, and the save-transfer hooks.

#include <cstdint>
#include <string>

#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_Ack_Delete_Account.h"
#include "Tervalo/Messages/Msg_S_C_Ack_Delete_Role.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/InputMessageBoxLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Time/CServerTime.h"

namespace {

using Self = SystemSettingLogic;

std::string Text(int nID) { return LogicCommon::TableString(nID); }
std::string Title() { return Text(eEnumType_WarmAlarm); }

// Silent when the tips screen does not exist, so a caller cannot rely on the player having seen
// the text.
void SettingTip(int nID) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(Text(nID));
}

// A box titled 57; without the box nothing is asked and nothing follows.
void Ask(int nID, int eType, MessageBoxLogic::MessageBoxBtnClickCallBack callBack, bool bLocked = false) {
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(Title(), Text(nID), std::move(callBack), eType, bLocked, bLocked);
    }
}

// Passes on only the button pressed. The typed text stays in the box, where Typed fetches it
// later.
void AskText(int nID, InputMessageBoxLogic::InputMessageBoxBtnClickCallBack callBack) {
    if (InputMessageBoxLogic* box = InputMessageBoxLogic::GetInstance()) {
        box->Show(Title(), Text(nID), eTypeYesNo, std::move(callBack));
    }
}

// In the deletion flows this is read after a second box has been answered, so the input box must
// keep its text until then.
std::string Typed() {
    const InputMessageBoxLogic* box = InputMessageBoxLogic::GetInstance();
    return box ? box->InputValue() : std::string();
}

// The deletion request goes out only with the confirmation word typed
// exactly; anything else (an empty text too) is the tip.
void SendConfirmed(const std::string& typed, int nKeyText, int nTipText, void (*send)(const std::string&)) {
    // The emptiness test comes first so that a confirmation word missing from the table could not
    // be matched by an empty entry. Case and spaces count, as the texts are compared whole.
    if (!typed.empty() && typed == Text(nKeyText)) {
        send(typed);
    } else {
        SettingTip(nTipText);
    }
}

void SetActive(stage::SceneNode* node, bool bActive) {
    if (node != nullptr) node->SetActive(bActive);
}

}  // namespace

// ---- what the login drives

void SystemSettingLogic::ShowBg(bool bShow) {
    if (const SystemSettingUI* view = View()) SetActive(WidgetNodes::NodeOf(view->GetSprite_ServerDataBgObject()), bShow);
}

void SystemSettingLogic::ShowID(bool bShow) {
    if (const SystemSettingUI* view = View()) SetActive(WidgetNodes::NodeOf(view->GetLabel_DeviceIDObject()), bShow);
}

void SystemSettingLogic::ShowLoadText(const std::string& strText) {
    const SystemSettingUI* view = View();
    // Neither the view nor the label is sure to exist while the login reports its progress;
    // without them the text is dropped.
    if (stage::TextLabel* label = view ? view->GetLabel_infoObject() : nullptr) label->SetText(strText);
}

void SystemSettingLogic::ShowDownLoadButton(bool bShow) {
    if (const SystemSettingUI* view = View()) SetActive(WidgetNodes::NodeOf(view->GetButton_DownloadfileObject()), bShow);
}

void SystemSettingLogic::SetDownLoadButtonEnabled(bool bEnabled) {
    const SystemSettingUI* view = View();
    if (stage::PushButton* button = view ? view->GetButton_DownloadfileObject() : nullptr) button->SetEnabled(bEnabled);
}

// ---- close, copy, log out

void SystemSettingLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // Whatever request holds the lock.
    LogicCommonNet::IsLock(false);
    // The lock is released even when the screen then stays open: during any login state other than
    // eCS_Normal the close press does nothing more.
    if (LoginNet::GetInstance().m_eCurState != eCS_Normal) return;
    PlayAnim(false);
}

void SystemSettingLogic::PlayAnim(bool bForward) {
    const SystemSettingUI* view = View();
    stage::SceneNode* panel = view ? view->GetSystemSettingObject() : nullptr;
    auto* trigger = panel ? panel->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    if (trigger == nullptr) {
        SetVisible(false);
        return;
    }
    if (bForward) {
        trigger->Play(true);
        return;
    }
    // Going backwards, the screen must stay visible until the animation ends, so hiding is left to
    // the finish callback. It is added before Play so that an animation ending at once is not
    // missed.
    const auto id = trigger->onFinished.Add([this] { SetVisible(false); }, true);
    if (trigger->Play(false)) return;
    // The animation did not start, so the callback is taken back and the screen hidden directly.
    // Left in place, it could hide the screen at the end of a later opening animation.
    trigger->onFinished.Remove(id);
    SetVisible(false);
}

void SystemSettingLogic::Button_CopyIDOnButtonClick(stage::SceneNode* /*obj*/) {
    const SystemSettingUI* view = View();
    const stage::TextLabel* label = view ? view->GetLabel_DeviceIDObject() : nullptr;
    // The helper leaves the clipboard as it is for an empty text.
    LogicCommon::GetInstance().SetTextToClipBoard(label ? label->Text() : std::string());
    Ask(eEnumType_CopySucceed, eTypeConfirm, nullptr);
}

void SystemSettingLogic::Button_LogOutOnButtonClick(stage::SceneNode* /*obj*/) {
    // The callback holds this controller by plain pointer, as do the other boxes below, so the
    // controller must outlive an open box.
    Ask(eEnumType_LogOutTip, eTypeYesNo, [this](bool bPress) { _callBackLogOut(bPress); });
}

void SystemSettingLogic::_callBackLogOut(bool bPress) {
    if (!bPress) return;
    // Without a login screen the confirmed log out has no effect.
    if (LoginLogic* login = LoginLogic::GetInstance()) login->LogOut();
}

void SystemSettingLogic::Button_ClearCacheOnButtonClick(stage::SceneNode* /*obj*/) {
    Ask(eEnumType_ClearCacheMsg, eTypeYesNo, [this](bool bPress) { _callBackClearCache(bPress); });
}

void SystemSettingLogic::_callBackClearCache(bool bPress) {
    if (bPress) LogicCommon::GetInstance().ClearCache(true, true);
}

// ---- role deletion

void SystemSettingLogic::Button_DelRoleOnButtonClick(stage::SceneNode* /*obj*/) {
    // The first of three steps: the player types the word, confirms in a second box, and only then
    // is the word checked. Declining either box ends the flow with nothing sent.
    AskText(eEnumType_DeleteRole_Tips_1, [this](bool bPress) { _callBackDeleteRole(bPress); });
}

void SystemSettingLogic::_callBackDeleteRole(bool bPress) {
    if (!bPress) return;
    Ask(eEnumType_DeleteRole_Tips_2, eTypeYesNo, [this](bool b) { AgainDelRoleCallBack(b); });
}

void SystemSettingLogic::AgainDelRoleCallBack(bool bPress) {
    if (!bPress) return;
    const std::string typed = Typed();
    // Comes before the confirmation check, so a text taken as a profile command never leads to a
    // deletion request or to the tip about a wrong word.
    if (ProfileCommand(typed)) return;
    SendConfirmed(typed, eEnumType_DeleteRole_ConfirmKey, eEnumType_DeleteRole_Tips_Err_ConfirmKey,
                  &LogicCommonNet::ReqDeleteRole);
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ack_Delete_Role& msg) {
    AckDelRole(msg.nCode);
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ack_Delete_Account& msg) {
    AckDelAccount(msg.nCode);
    return true;
}

// Any code but 0 means the role was not deleted. The tip is shown and the local data stays as it
// was.
void SystemSettingLogic::AckDelRole(std::int32_t nCode) {
    if (nCode != 0) {
        SettingTip(eEnumType_DeleteRole_Tips_Err_ConfirmKey);
        return;
    }
    // The local copy goes only after the server has confirmed, and before the box opens, since
    // answering that box quits the game.
    RWCharData::Instance().DeleteReal();
    Ask(eEnumType_DeleteRole_Tips_Success, eTypeConfirm, [this](bool b) { DelAccountQuitCallBack(b); }, true);
}

// ---- account deletion: the typed text is never a profile command

void SystemSettingLogic::Button_DelAccountOnButtonClick(stage::SceneNode* /*obj*/) {
    AskText(eEnumType_DeleteAccount_Tips_1, [this](bool bPress) { _callBackDeleteAccount(bPress); });
}

void SystemSettingLogic::_callBackDeleteAccount(bool bPress) {
    if (!bPress) return;
    Ask(eEnumType_DeleteAccount_Tips_2, eTypeYesNo, [this](bool b) { AgainDelAccountCallBack(b); });
}

// Takes the same path as the role's last step, but with its own word, tip and request, handed to
// SendConfirmed as a function.
void SystemSettingLogic::AgainDelAccountCallBack(bool bPress) {
    if (!bPress) return;
    SendConfirmed(Typed(), eEnumType_DeleteAccount_ConfirmKey, eEnumType_DeleteAccount_Tips_Err_ConfirmKey,
                  &LogicCommonNet::ReqDeleteAccount);
}

// Mirrors AckDelRole: a refusal leaves everything in place, and success clears local data before
// the closing box.
void SystemSettingLogic::AckDelAccount(std::int32_t nCode) {
    if (nCode != 0) {
        SettingTip(eEnumType_DeleteAccount_Tips_Err_ConfirmKey);
        return;
    }
    RWCharData::Instance().DeleteAccount();
    LoginLogic* login = LoginLogic::GetInstance();
    // The stored account details are cleared only when the login runs on the new account kind;
    // otherwise they are left untouched.
    if (login != nullptr && login->IsUseNewAccount()) login->ClearAccountInfo();
    Ask(eEnumType_DeleteAccount_Tips_Success, eTypeConfirm, [this](bool b) { DelAccountQuitCallBack(b); }, true);
}

// Both deletions end here and either answer quits, so the game does not go on with data that has
// just been deleted.
void SystemSettingLogic::DelAccountQuitCallBack(bool /*bPress*/) {
    stage::AppInfo::GetInstance().Quit("the settings screen, after a deletion");
}

// ---- save-transfer hooks

void SystemSettingLogic::OnDownLoadFileEnd(bool bSucceed) {
    if (!bSucceed) {
        Ask(eEnumType_DataDownLoadFaild, eTypeConfirm, nullptr);
        return;
    }
    // Success alone does not replace the save. The login receives both answers, the refusal
    // included, and acts on them.
    Ask(eEnumType_DataDownLoadSucceed, eTypeYesNo, [](bool bPress) {
        if (LoginLogic* login = LoginLogic::GetInstance()) login->CoverSaveDataCallBack(bPress);
    });
}

// Lets save-data work through once 60 seconds have passed since the last upload. With a stamp of
// 1000, 1059 is refused with the tip and 1060 passes. It only tests: the stamp is not renewed
// here.
bool SystemSettingLogic::CheckCanWorkData() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int64_t stamp = role != nullptr ? role->GetTime(eRT_LastUpLoadDataTime) : 0;
    // No upload recorded, or no main role, so there is nothing to wait for.
    if (stamp == 0) return true;
    // A stamp ahead of the clock gives a negative difference and is refused too, until the clock
    // is 60 seconds past it.
    if (stage::SaturatingSub(CServerTime::Instance().GetNowTime(false), stamp) >= 60) return true;
    SettingTip(eEnumType_WorkTooMuch);
    return false;
}
