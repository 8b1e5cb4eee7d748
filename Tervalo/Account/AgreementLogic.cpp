/*
 * Runs one screen in two modes, chosen by m_bShowMainUI. In consent mode the consent panel is up
 * and the text viewer opens over it; otherwise the viewer is the whole screen. InitData binds the
 * view and the buttons, and nearly every other method reads the view through m_AgreementUI and
 * gives up quietly when it is gone. ShowAgreeText picks a document, then PageLabel and ShowPage
 * put each page on its own label, with link pages made tappable. Agreeing leaves consent mode and
 * hands control back to the login screen.
 */
#include "Tervalo/Account/AgreementLogic.h"

#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/PersonalXML.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Returns the node's component of type T, adding one when it has none, so labels that are reused
// do not collect duplicates.
template <class T>
T& Ensure(stage::SceneNode& node) {
    T* c = node.GetComponent<T>();
    return c != nullptr ? *c : *node.AddComponent<T>();
}
}  // namespace

void AgreementLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void AgreementLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_AgreementUI = stage::ComponentRef<AgreementUI>(AgreementUI::Attach(*root));
    const AgreementUI* view = m_AgreementUI.Get();
    if (view == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(view->GetButton_BackAgreeObject()), [this](stage::SceneNode* o) { Button_BackAgreeOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_GuardAgreeObject()), [this](stage::SceneNode* o) { Button_GuardAgreeOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_GuiardCancleObject()),
         [this](stage::SceneNode* o) { Button_GuiardCancleOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_GuardAgreeLook1Object()),
         [this](stage::SceneNode* o) { Button_GuardAgreeLook1OnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_GuardAgreeLook2Object()),
         [this](stage::SceneNode* o) { Button_GuardAgreeLook2OnButtonClick(o); }},
    });
    // Applies a mode that was set before the view existed: SetShowMainUI stores the flag even when
    // InitShow finds no view to change.
    InitShow();
}

// The consent text is fetched again at each showing, so a text loaded after InitData still
// appears.
void AgreementLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) ShowMainAgree();
}

void AgreementLogic::SetShowMainUI(bool bShow) {
    m_bShowMainUI = bShow;
    InitShow();
}

void AgreementLogic::InitShow() {
    const AgreementUI* view = m_AgreementUI.Get();
    if (view == nullptr) return;
    WidgetNodes::SetActive(view->GetPanel_GurardObject(), m_bShowMainUI);
    // Entering consent mode closes the viewer, which would otherwise stay over the consent panel.
    // Leaving the mode does not touch the viewer; ShowAgreeText opens it when needed.
    if (m_bShowMainUI) WidgetNodes::SetActive(view->GetPanel_AgreeObject(), false);
}

void AgreementLogic::ShowMainAgree() {
    if (!m_bShowMainUI) return;
    const AgreementUI* view = m_AgreementUI.Get();
    if (stage::TextLabel* label = view != nullptr ? view->GetLabel_MainTextObject() : nullptr)
        label->SetText(PersonalXML::Instance().m_strMainText.Value());
}

void AgreementLogic::CheckShow() {
    if (!m_bShowMainUI && !IsShow()) SetVisible(true);
}

void AgreementLogic::Button_GuardAgreeLook1OnButtonClick(stage::SceneNode*) { ShowAgreeText(true, false); }

void AgreementLogic::Button_GuardAgreeLook2OnButtonClick(stage::SceneNode*) { ShowAgreeText(false, true); }

// Order matters here. The purchase object's start-up steps run only after the press, and the mode
// is cleared before the login screen carries on, so IsShowMainUI already answers false while
// CheckReqServerData runs.
void AgreementLogic::Button_GuardAgreeOnButtonClick(stage::SceneNode*) {
    SetVisible(false);
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->DoAllInitCallBack();
    SetShowMainUI(false);
    if (LoginLogic* login = LoginLogic::GetInstance()) login->CheckReqServerData();
}

// Refusing changes nothing by itself: the consent screen stays up behind the question, and only a
// yes, passed to AgreeCallBack, quits the game. A no leaves the player where they were.
void AgreementLogic::Button_GuiardCancleOnButtonClick(stage::SceneNode*) {
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm),
              LogicCommon::TableString(eEnumType_AgreeCancelQuit), [this](bool bYes) { AgreeCallBack(bYes); },
              eTypeYesNo);
}

void AgreementLogic::AgreeCallBack(bool bYes) {
    if (bYes) stage::AppInfo::GetInstance().Quit("the consent screen, refused and left");
}

// Back means two things. Outside consent mode the viewer is the screen, so all of it is hidden; in
// consent mode only the viewer panel closes and the player returns to the choice below it.
void AgreementLogic::Button_BackAgreeOnButtonClick(stage::SceneNode*) {
    const AgreementUI* view = m_AgreementUI.Get();
    if (!m_bShowMainUI) {
        SetVisible(false);
    } else if (view != nullptr) {
        WidgetNodes::SetActive(view->GetPanel_AgreeObject(), false);
    }
}

void AgreementLogic::ShowAgreeText(bool bUse, bool bPrivacy) {
    // Lets other screens open a document directly. In consent mode the screen is not raised from
    // here, as the viewer is only a panel of it.
    if (!m_bShowMainUI && !IsShow()) SetVisible(true);
    const AgreementUI* view = m_AgreementUI.Get();
    if (view == nullptr) return;
    const PersonalXML& xml = PersonalXML::Instance();
    // The user agreement needs bUse true and bPrivacy false; each other pair, (true, true) and
    // (false, false) included, gives the privacy policy.
    const bool bUser = bUse && !bPrivacy;
    const std::vector<std::string>& pages = bUser ? xml.m_lstUserAgree_Text : xml.m_lstPrivacyPolicy_Text;
    if (stage::TextLabel* title = view->GetLabel_AgreeTitleObject())
        title->SetText((bUser ? xml.m_strUserAgree_Title : xml.m_strPrivacyPolicy_Title).Value());
    stage::TextLabel* tmpl = view->GetLabel_AgreeTextObject();
    stage::TableLayout* table = view->GetTable_AgreeObject();
    if (tmpl != nullptr && table != nullptr && !pages.empty()) {
        tmpl->Node()->SetActive(false);
        std::vector<stage::TextLabel*> labels = table->Node()->GetComponentsInChildren<stage::TextLabel>(true);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (stage::TextLabel* label = PageLabel(labels, i)) ShowPage(*label, pages[i]);
        }
        // Labels past the last page are hidden. With 5 labels and 3 pages, labels 0 to 2 are
        // filled and 3 and 4 go dark; with more pages than labels, PageLabel has grown the list
        // and this loop has nothing to do.
        for (std::size_t i = pages.size(); i < labels.size(); ++i) labels[i]->Node()->SetActive(false);
    }
    // The panel is switched on before the table is laid out, and the table is laid out after every
    // label has its text and active state, so the positions follow the pages now shown. The scroll
    // position is reset last.
    WidgetNodes::SetActive(view->GetPanel_AgreeObject(), true);
    if (table != nullptr) {
        table->Reposition();
        UICommon::SetScrollViewInitPos(table->Node(), false);
    }
}

// Called with rising i, so a new copy, appended at the end, takes the place of page i. The view,
// the template label and the table must exist; ShowAgreeText checks all three first. Null means
// the copy failed, and that page is skipped.
stage::TextLabel* AgreementLogic::PageLabel(std::vector<stage::TextLabel*>& labels, std::size_t i) {
    if (i < labels.size()) return labels[i];
    const AgreementUI* view = m_AgreementUI.Get();
    stage::SceneNode* copy =
        stage::World::GetInstance().Instantiate(*view->GetLabel_AgreeTextObject()->Node(), view->GetTable_AgreeObject()->Node());
    if (copy == nullptr) return nullptr;
    // The template was switched off just before the pages were filled, so its copy has to be
    // switched on by hand.
    copy->SetActive(true);
    labels.push_back(&Ensure<stage::TextLabel>(*copy));
    return labels.back();
}

void AgreementLogic::ShowPage(stage::TextLabel& label, const std::string& page) {
    stage::SceneNode& node = *label.Node();
    node.SetActive(true);
    label.SetText({});
    label.SetText(page);
    const bool bLink = !LogicCommon::AnalyzeURLFromUILabel(page).empty();
    // A reused label may still carry the button and collider of an earlier link page. They are
    // switched off, not removed, so a later link page can use them again.
    if (!bLink) {
        // The colour stays as the last page left it.
        if (auto* button = node.GetComponent<stage::PushButton>()) button->SetEnabled(false);
        if (auto* collider = node.GetComponent<stage::UiCollider>()) collider->SetEnabled(false);
        return;
    }
    stage::PushButton& button = Ensure<stage::PushButton>(node);
    stage::UiCollider& collider = Ensure<stage::UiCollider>(node);
    label.SetColour(stage::Colour{kLinkColour[0], kLinkColour[1], kLinkColour[2], kLinkColour[3]});
    button.SetEnabled(true);
    collider.SetEnabled(true);
    // Sized after SetText, so the tap area follows the text of this page and not that of the page
    // the label held before.
    collider.SetBoxSize({static_cast<float>(label.Width()), static_cast<float>(label.Height()), 1.0f});
    // Registered afresh, so a label reused for several link pages answers once.
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.RemoveClickNotify(&node);
    RegisterEventClick(&node, node.GetComponent<EventNotify>());
    router.AddClickNotify(&node, [this](stage::SceneNode* o) { url_text_click(o); });
}

// Works out the address again from the label's present text instead of keeping it from ShowPage,
// so a label reused for another page gives that page's address. Without an address neither the
// clipboard nor the message box is touched.
void AgreementLogic::url_text_click(stage::SceneNode* obj) {
    auto* label = obj != nullptr ? obj->GetComponent<stage::TextLabel>() : nullptr;
    if (label == nullptr) return;
    const std::string url = LogicCommon::AnalyzeURLFromUILabel(label->Text());
    if (url.empty()) return;
    LogicCommon::Instance().SetTextToClipBoard(url);
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableString(eEnumType_URLCopySucceed), false);
}
