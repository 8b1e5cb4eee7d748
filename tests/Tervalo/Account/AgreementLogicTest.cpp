// The consent screen and the document viewer on the shipped document: the
// page labels made, reused and hidden, links, and the consent answers.

#include <gtest/gtest.h>

#include "Stage/device/Clipboard.h"
#include "Stage/scene/World.h"
#include "Stage/input/AppInfo.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/Account/AgreementLogic.h"
#include "Tervalo/Account/PersonalXML.h"
#include "Tervalo/Purchase/Purchase.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"

namespace {

// The fixture loads the shipped document hidden, so a test that finds the screen shown knows its
// own call did it. gtest builds a new fixture for each test, but the singletons outlive it, which
// is why SetUp and TearDown both reset them.
class AgreementLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The tests read these ids back as T and the number: text 975 appears in a box as "T975".
        Strings({57, 975, 976});
        PersonalXML::ResetInstance();
        Load(screen, "Agreement");
        screen.SetVisible(false);
        purchaseNode = fx.GetWorld().CreateNode(Purchase::kObjectName);
        purchase = purchaseNode->AddComponent<Purchase>();
        stage::Clipboard::ResetInstance();
    }
    void TearDown() override {
        // Clean-up runs in the reverse direction of SetUp: this fixture's statics go first and the
        // base fixture last.
        Purchase::ResetStatics();
        PersonalXML::ResetInstance();
        LogicCommon::ResetInstance();
        AccountFixture::TearDown();
    }
    // Fills the fields directly and lets ParseText cut the pages. The mark between pages is "|r",
    // so "a|rb|rc" gives the three pages a, b and c. A null text is allowed and gives no pages.
    static void Document(const char* user, const char* privacy) {
        PersonalXML& xml = PersonalXML::Instance();
        xml.m_strUserAgree_Title = "UA";
        xml.m_strUserAgree_Text = user;
        xml.m_strPrivacyPolicy_Title = "PP";
        xml.m_strPrivacyPolicy_Text = privacy;
        xml.ParseText();
    }
    // The page labels under the table, in order, with whether each is shown.
    std::vector<std::pair<std::string, bool>> Pages() const {
        std::vector<std::pair<std::string, bool>> out;
        stage::SceneNode* table = Node("Agreement/Panel_Agree/ScrollView_Agree/Table_Agree");
        // The argument true takes in switched-off labels too; without it a hidden page would be
        // missing from the list and could not be compared as {"c", false}.
        for (stage::TextLabel* l : table->GetComponentsInChildren<stage::TextLabel>(true))
            out.emplace_back(l->Text(), l->Node()->ActiveSelf());
        return out;
    }
    // The index counts hidden labels as well, in the same order as Pages().
    stage::TextLabel* PageLabel(std::size_t i) const {
        stage::SceneNode* table = Node("Agreement/Panel_Agree/ScrollView_Agree/Table_Agree");
        return table->GetComponentsInChildren<stage::TextLabel>(true).at(i);
    }

    AgreementLogic screen;
    // The start scene's payment bridge.
    stage::SceneNode* purchaseNode = nullptr;
    // Belongs to purchaseNode and dies with it, so it must not be read once a test has destroyed
    // that node.
    Purchase* purchase = nullptr;
};

using PageList = std::vector<std::pair<std::string, bool>>;

TEST_F(AgreementLogicTest, PagesReuseTheLabelsHideTheRestAndCopyTheTemplateOnlyWhenNeeded) {
    Document("a|rb|rc", "p|rq");
    screen.ShowAgreeText(true, false);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(Text("Agreement/Panel_Agree/Label_AgreeTitle"), "UA");
    EXPECT_TRUE(Shown("Agreement/Panel_Agree"));
    EXPECT_EQ(Pages(), (PageList{{"a", true}, {"b", true}, {"c", true}}));
    screen.ShowAgreeText(false, true);
    EXPECT_EQ(Text("Agreement/Panel_Agree/Label_AgreeTitle"), "PP");
    // Two pages on three labels: the first two get new text, while the third is merely switched
    // off and keeps its old "c".
    EXPECT_EQ(Pages(), (PageList{{"p", true}, {"q", true}, {"c", false}}));
    Document("1|r2|r3|r4", "");
    screen.ShowAgreeText(true, false);
    // Four pages on three labels: the hidden third is shown again with new text and one more is
    // made, so the list ends at four and not more.
    EXPECT_EQ(Pages(), (PageList{{"1", true}, {"2", true}, {"3", true}, {"4", true}}));
}

TEST_F(AgreementLogicTest, ADocumentWithoutPagesChangesOnlyTheTitle) {
    Document("a|rb", nullptr);
    // This first showing makes the labels a and b. The null privacy text then changes the title
    // above them but leaves both labels as they are.
    screen.ShowAgreeText(true, false);
    screen.ShowAgreeText(false, true);
    EXPECT_EQ(Text("Agreement/Panel_Agree/Label_AgreeTitle"), "PP");
    EXPECT_EQ(Pages(), (PageList{{"a", true}, {"b", true}}));
}

TEST_F(AgreementLogicTest, ALinkPageTakesClicksAndCopiesOnlyItsAddress) {
    // The first page wraps an https address in url marks and is a link; the second has the same
    // form with ftp and is not.
    Document("[url=https://x.example/t][u]terms[/u][/url]|r[url=ftp://x][u]no[/u][/url]", "plain");
    screen.ShowAgreeText(true, false);
    stage::TextLabel* link = PageLabel(0);
    const stage::Colour c = link->GetColour();
    EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{0, 0, 1, 1}));
    auto* button = link->Node()->GetComponent<stage::PushButton>();
    auto* collider = link->Node()->GetComponent<stage::UiCollider>();
    ASSERT_TRUE(button && collider);
    EXPECT_TRUE(button->Enabled() && collider->Enabled());
    // The collider must span the whole label for a click anywhere on the page to count, so its
    // size is compared with the label's own width and height.
    EXPECT_EQ(collider->BoxSize().x, static_cast<float>(link->Width()));
    EXPECT_EQ(collider->BoxSize().y, static_cast<float>(link->Height()));
    EXPECT_EQ(collider->BoxSize().z, 1.0f);
    // The copy of the template carries the link's button, switched off: ftp is no link.
    auto* ftp = PageLabel(1)->Node()->GetComponent<stage::PushButton>();
    // Either state passes, no button or one switched off, since both mean the page takes no
    // clicks.
    EXPECT_TRUE(ftp == nullptr || !ftp->Enabled());
    // The label was found by index and not by path, so its node is handed straight to the message
    // manager.
    UIMessageManager::GetInstance().OnClick(link->Node());
    EXPECT_EQ(stage::Clipboard::GetInstance().History(), std::vector<std::string>{"https://x.example/t"});
    EXPECT_EQ(BoxText(), "T975");
    CloseBox();
    // Reused for a plain page: no clicks, still blue.
    screen.ShowAgreeText(false, true);
    // The pointers taken on the link page are still good here because the label is reused, not
    // replaced.
    EXPECT_FALSE(button->Enabled() || collider->Enabled());
    EXPECT_EQ(link->GetColour().b, 1.0f);
    UIMessageManager::GetInstance().OnClick(link->Node());
    // Still the one entry from the link page: the click on the plain page copied nothing, and the
    // closed box did not come back.
    EXPECT_EQ(stage::Clipboard::GetInstance().History().size(), 1u);
    EXPECT_EQ(BoxText(), "");
}

TEST_F(AgreementLogicTest, AgreeHidesRunsThePurchaseStepsAndLeavesConsentMode) {
    PersonalXML::Instance().m_strMainText = "consent";
    // The mode is set before the screen is shown; showing it then opens the consent panel with the
    // main text and leaves the viewer closed.
    screen.SetShowMainUI(true);
    screen.SetVisible(true);
    EXPECT_EQ(Text("Agreement/Panel_Gurard/Label_MainText"), "consent");
    EXPECT_TRUE(Shown("Agreement/Panel_Gurard"));
    EXPECT_FALSE(Shown("Agreement/Panel_Agree"));
    Click("Agreement/Panel_Gurard/Button_GuardAgree");
    EXPECT_FALSE(screen.IsShow());
    EXPECT_FALSE(screen.IsShowMainUI());
    EXPECT_TRUE(purchase->bInited) << "the payment bridge's deferred set-up";
    // Without the bridge the consent still closes.
    stage::World::GetInstance().DestroyImmediate(purchaseNode);
    // Agreeing switched the consent mode off, so the second round has to set it again.
    screen.SetShowMainUI(true);
    screen.SetVisible(true);
    Click("Agreement/Panel_Gurard/Button_GuardAgree");
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(AgreementLogicTest, CancelAsksAndYesQuitsWhileNoKeepsTheConsentPanel) {
    // AppInfo keeps the quit request, so it is reset at both ends of the test: an earlier request
    // would fail the check after No, and the one made by Yes must not reach later tests.
    stage::AppInfo::ResetInstance();
    screen.SetShowMainUI(true);
    screen.SetVisible(true);
    Click("Agreement/Panel_Gurard/Button_GuiardCancle");
    EXPECT_EQ(BoxText(), "T976");
    // No comes first because the panel has to stay open for the second press of cancel.
    Click("MessageBox/Buttons/Button_No");
    EXPECT_FALSE(stage::AppInfo::GetInstance().QuitRequested());
    EXPECT_TRUE(Shown("Agreement/Panel_Gurard"));
    Click("Agreement/Panel_Gurard/Button_GuiardCancle");
    Click("MessageBox/Buttons/Button_Yes");
    EXPECT_TRUE(stage::AppInfo::GetInstance().QuitRequested());
    stage::AppInfo::ResetInstance();
}

TEST_F(AgreementLogicTest, BackReturnsToConsentOrHidesAViewerOpenedFromAButton) {
    Document("a", "b");
    // The consent mode decides what the back button does: on, it returns to the consent panel;
    // off, as in the second half, it hides the whole screen.
    screen.SetShowMainUI(true);
    screen.SetVisible(true);
    Click("Agreement/Panel_Gurard/Button_GuardAgreeLook1");
    EXPECT_TRUE(Shown("Agreement/Panel_Agree"));
    Click("Agreement/Panel_Agree/Button_BackAgree");
    EXPECT_FALSE(Shown("Agreement/Panel_Agree"));
    EXPECT_TRUE(Shown("Agreement/Panel_Gurard"));
    EXPECT_TRUE(screen.IsShow());
    screen.SetShowMainUI(false);
    screen.SetVisible(false);
    // The handler is called directly, as the screen is hidden at this point. It opens the viewer
    // without needing the clicked node, hence the null.
    screen.Button_GuardAgreeLook2OnButtonClick(nullptr);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_FALSE(Shown("Agreement/Panel_Gurard"));
    Click("Agreement/Panel_Agree/Button_BackAgree");
    EXPECT_FALSE(screen.IsShow());
}

}  // namespace
