/*
 * Runs the real-name form, from the first click to the resumed login. Clicks change the agreement
 * flag and the inputs, and OK leads through the local checks to a request on LoginNet and starts
 * the waiting countdown. UpdateUI then runs that countdown frame by frame until it ends by itself
 * or HideCheckIDWaiting stops it. A successful answer hides the screen and lets the login screen
 * go on. The view is fetched from its reference and checked for null at each use.
 */
#include "Tervalo/Account/RegisterLogic.h"

#include <cmath>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/AccountNotice.h"
#include "Tervalo/Account/IDCardCheck.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

RegisterLogic::~RegisterLogic() = default;

void RegisterLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// Without a root node or a view it stops early, leaving no button wired. The handlers capture
// this, so the controller has to live as long as their registrations.
void RegisterLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_RegisterUI = stage::ComponentRef<RegisterUI>(RegisterUI::Attach(*root));
    const RegisterUI* view = m_RegisterUI.Get();
    if (view == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(view->GetLabel_NameObject()), [this](stage::SceneNode* o) { Button_NameOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetLabel_IDCardObject()), [this](stage::SceneNode* o) { Button_IDCardOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_OKObject()), [this](stage::SceneNode* o) { Button_OKOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_SelectObject()), [this](stage::SceneNode* o) { Button_SelectOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_ServicsObject()), [this](stage::SceneNode* o) { Button_ServicsOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_AgreeObject()), [this](stage::SceneNode* o) { Button_AgreeOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_CloseServiceObject()),
         [this](stage::SceneNode* o) { Button_CloseServiceOnButtonClick(o); }},
    });
    InitShow();
}

void RegisterLogic::InitShow() {
    m_bAgree = false;
    SetAgree(false);
    if (const RegisterUI* view = m_RegisterUI.Get()) WidgetNodes::SetActive(view->GetPanel_ServicesInfoObject(), false);
}

// Time runs only while StaysInFrame() holds; otherwise the countdown stands still and resumes
// later from the same value.
void RegisterLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (StaysInFrame()) ShowCheckIDWaiting(fDTime);
}

// Touches the mark alone. Callers set m_bAgree themselves, and the two have to change together or
// the screen shows something other than what OK tests.
void RegisterLogic::SetAgree(bool bValue) {
    if (const RegisterUI* view = m_RegisterUI.Get())
        WidgetNodes::SetActive(WidgetNodes::NodeOf(view->GetSprite_SelObject()), bValue);
}

void RegisterLogic::Button_SelectOnButtonClick(stage::SceneNode* /*obj*/) {
    m_bAgree = !m_bAgree;
    SetAgree(m_bAgree);
}

void RegisterLogic::Button_ServicsOnButtonClick(stage::SceneNode* /*obj*/) {
    if (const RegisterUI* view = m_RegisterUI.Get()) WidgetNodes::SetActive(view->GetPanel_ServicesInfoObject(), true);
}

void RegisterLogic::Button_CloseServiceOnButtonClick(stage::SceneNode* /*obj*/) {
    if (const RegisterUI* view = m_RegisterUI.Get()) WidgetNodes::SetActive(view->GetPanel_ServicesInfoObject(), false);
}

// Sets the agreement outright instead of toggling it, so a box that is already ticked stays
// ticked.
void RegisterLogic::Button_AgreeOnButtonClick(stage::SceneNode* obj) {
    Button_CloseServiceOnButtonClick(obj);
    m_bAgree = true;
    SetAgree(true);
}

// The click is registered on the input's own node, so tapping the field wipes what was typed; the
// identity number works the same way.
void RegisterLogic::Button_NameOnButtonClick(stage::SceneNode* /*obj*/) {
    const RegisterUI* view = m_RegisterUI.Get();
    if (stage::TextField* input = view != nullptr ? view->GetLabel_NameObject() : nullptr) input->SetValue("");
}

void RegisterLogic::Button_IDCardOnButtonClick(stage::SceneNode* /*obj*/) {
    const RegisterUI* view = m_RegisterUI.Get();
    if (stage::TextField* input = view != nullptr ? view->GetLabel_IDCardObject() : nullptr) input->SetValue("");
}

void RegisterLogic::Button_OKOnButtonClick(stage::SceneNode* /*obj*/) {
    // Submit does not look at the agreement itself, so this test has to come before it.
    if (m_bAgree) return Submit();
    AccountNotice::Tip(eEnumType_NotAgree);
    AccountNotice::Box(eEnumType_NotAgree);
}

// Takes the getter as a member pointer so that both inputs share the null checks. A missing view
// or field reads as empty text, which CheckIDCard and Submit refuse like a blank entry.
std::string RegisterLogic::InputText(stage::TextField* (RegisterUI::*input)() const) const {
    const RegisterUI* view = m_RegisterUI.Get();
    const stage::TextField* field = view != nullptr ? (view->*input)() : nullptr;
    return field != nullptr ? field->Value() : std::string();
}

bool RegisterLogic::CheckIDCard() {
    const std::string strID = InputText(&RegisterUI::GetLabel_IDCardObject);
    if (strID.empty()) {
        AccountNotice::Box(eEnumType_Young3);
        return false;
    }
    if (!idcard::IsIDCard(strID)) {
        AccountNotice::Box(eEnumType_Young4);
        return false;
    }
    return true;
}

bool RegisterLogic::CheckYoung() const {
    return idcard::CheckYoung(InputText(&RegisterUI::GetLabel_IDCardObject), stage::DateTime::Now());
}

void RegisterLogic::Submit() {
    // The number is judged before the name, so with both inputs blank the player sees the box for
    // the number.
    if (!CheckIDCard()) return;
    const std::string strName = InputText(&RegisterUI::GetLabel_NameObject);
    const std::string strID = InputText(&RegisterUI::GetLabel_IDCardObject);
    // CheckIDCard has already refused an empty number, so in effect this catches an empty name.
    if (strName.empty() || strID.empty()) return AccountNotice::Box(eEnumType_Young11);
    if (CheckYoung()) return AccountNotice::Box(eEnumType_YoungCantGame);
    // Only the request carries text passed through CheckDelOtherChar; the checks above ran on the
    // text as typed.
    LoginNet::GetInstance().ReqIDCardCheck(idcard::CheckDelOtherChar(strName), idcard::CheckDelOtherChar(strID));
    SetCheckIDWaiting(true, kCheckWaitSeconds);
}

// Without bReset, nSeconds is ignored and the indicator appears with whatever time is left. If
// that is zero, no countdown hides it and HideCheckIDWaiting has to.
void RegisterLogic::SetCheckIDWaiting(bool bReset, std::uint16_t nSeconds) {
    const RegisterUI* view = m_RegisterUI.Get();
    if (view == nullptr) return;
    WidgetNodes::SetActive(view->GetWaitingObject(), true);
    if (bReset) m_fCheckWaitingTimeLeft = nSeconds;
}

void RegisterLogic::ShowCheckIDWaiting(float fDeltaTime) {
    // Zero means that no wait is running. Stopping here also means the hiding below happens once,
    // in the frame where the time crosses zero.
    if (m_fCheckWaitingTimeLeft <= 0.0f) return;
    m_fCheckWaitingTimeLeft -= fDeltaTime;
    const RegisterUI* view = m_RegisterUI.Get();
    if (view == nullptr) return;
    if (m_fCheckWaitingTimeLeft <= 0.0f) return WidgetNodes::SetActive(view->GetWaitingObject(), false);
    stage::TextLabel* label = view->GetLabel_WaitingObject();
    if (label == nullptr) return;
    // Rounding up makes 9.98 seconds read as 10 and 0.4 as 1, so the label never shows 0 while
    // time is left.
    const int nLeft = static_cast<int>(std::ceil(m_fCheckWaitingTimeLeft));
    std::string text;
    if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_IDCheckWaiting), nLeft)) label->SetText(text);
}

// The time is zeroed along with hiding the node, so UpdateUI stops counting and rewriting the
// label.
void RegisterLogic::HideCheckIDWaiting() {
    const RegisterUI* view = m_RegisterUI.Get();
    if (view == nullptr) return;
    m_fCheckWaitingTimeLeft = 0.0f;
    WidgetNodes::SetActive(view->GetWaitingObject(), false);
}

// The form closes in either case, but the login goes on only if its data is loaded and a login
// screen exists.
void RegisterLogic::IDCardCheckResult_Success() {
    SetVisible(false);
    LoginLogic* login = LoginLogic::GetInstance();
    if (LoginNet::GetInstance().m_bDataLoaded && login != nullptr) login->AckLogin();
}
