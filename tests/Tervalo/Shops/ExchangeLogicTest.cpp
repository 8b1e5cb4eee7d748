// The exchange screen on its shipped document: sending a code, the show-key
// box with its mark, the close button's reset to code mode, and handing an
// id and key to the login service without keeping the key.

#include <gtest/gtest.h>

#include <string>

#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Shops/ExchangeLogic.h"
#include "tests/Tervalo/Shops/ShopsTestSupport.h"

namespace {

using InputType = stage::TextField::InputType;

// A test opens the screen in code mode or download mode, fills the inputs and clicks its buttons.
// A code ends up as a message in the send queue, an id and key in the login service, which is
// reset around each test. The show-key box ties three things together: its own value, the key
// input's masking and the visibility of its mark.
class ExchangeLogicTest : public shopstest::ShopsFixture {
protected:
    void SetUp() override {
        ShopsFixture::SetUp();
        LoginNet::ResetInstance();
        Load(screen, "Exchange");
        screen.SetVisible(false);
        // The check box's mark, which the shipped document leaves to the
        // screen's art.
        mark = stage::World::GetInstance().CreateNode("Mark", Node("Exchange/CheckBox_LookPass"));
        Toggle()->SetActiveSprite(mark->AddComponent<stage::ImageSprite>());
        // Called once the mark is attached, so that the mark starts in the state that belongs to a
        // masked key.
        screen.ClearLookPass();
    }
    void TearDown() override {
        LoginNet::ResetInstance();
        ShopsFixture::TearDown();
    }
    stage::TextField* Input(const std::string& name) const {
        return Node("Exchange/" + name)->GetComponent<stage::TextField>();
    }
    stage::CheckToggle* Toggle() const {
        return Node("Exchange/CheckBox_LookPass")->GetComponent<stage::CheckToggle>();
    }
    // The click handler reads the value the toggle already has, so the value is set before the
    // click.
    void Look(bool on) const {
        Toggle()->Set(on, false);
        Click("Exchange/CheckBox_LookPass");
    }

    ExchangeLogic screen;
    stage::SceneNode* mark = nullptr;
};

TEST_F(ExchangeLogicTest, OkSendsTheCodeAndHidesKeepingTheInput) {
    screen.ShowCDKey();
    EXPECT_TRUE(screen.IsShow());
    EXPECT_TRUE(Shown("Exchange/obj_cdkey"));
    EXPECT_FALSE(Shown("Exchange/obj_download"));
    Click("Exchange/Button_OK");  // empty: nothing
    EXPECT_TRUE(screen.IsShow());
    EXPECT_TRUE(TakeQueued().empty());

    Input("Label_InputExchange")->SetValue("GIFT2030");
    Click("Exchange/Button_OK");
    EXPECT_FALSE(screen.IsShow());
    const auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // Eight characters are below the limit of 20, so the code goes out in the short form.
    EXPECT_EQ(sent[0]->m_sMsgHead.m_stMsgType, 9);
    EXPECT_EQ(Input("Label_InputExchange")->Value(), "GIFT2030");
    screen.ShowCDKey();  // opening again empties it
    EXPECT_EQ(Input("Label_InputExchange")->Value(), "");
}

TEST_F(ExchangeLogicTest, TheShowKeyBoxUnmasksAndHidesItsMarkAndCloseResetsAll) {
    screen.ShowDownLoadMessage();
    EXPECT_FALSE(Shown("Exchange/obj_cdkey"));
    EXPECT_TRUE(Shown("Exchange/obj_download"));
    EXPECT_EQ(Input("Label_InputKey")->GetInputType(), InputType::Password);
    // The mark works the opposite way to the toggle: visible while the key is masked, hidden while
    // it can be read.
    EXPECT_TRUE(mark->ActiveSelf());
    Look(true);
    EXPECT_EQ(Input("Label_InputKey")->GetInputType(), InputType::Standard);
    EXPECT_FALSE(mark->ActiveSelf());
    Look(false);
    EXPECT_EQ(Input("Label_InputKey")->GetInputType(), InputType::Password);
    EXPECT_TRUE(mark->ActiveSelf());

    // The screen is put into a state that differs from the default in each checked point, so the
    // checks after the close cannot pass by chance.
    Look(true);
    Input("Label_InputExchange")->SetValue("code");
    Input("Label_InputID")->SetValue("id");
    Input("Label_InputKey")->SetValue("key");
    Click("Exchange/Button_Close");
    EXPECT_FALSE(screen.IsShow());
    for (const char* name : {"Label_InputExchange", "Label_InputID", "Label_InputKey"})
        EXPECT_EQ(Input(name)->Value(), "") << name;
    EXPECT_FALSE(Toggle()->Value());
    EXPECT_EQ(Input("Label_InputKey")->GetInputType(), InputType::Password);
    EXPECT_TRUE(mark->ActiveSelf());
    // Shown without choosing a mode. The test opened the screen for a download, so code mode here
    // proves that the close button switched back.
    screen.SetVisible(true);
    EXPECT_TRUE(Shown("Exchange/obj_cdkey"));
    EXPECT_FALSE(Shown("Exchange/obj_download"));
}

TEST_F(ExchangeLogicTest, DownloadHandsIdAndKeyToTheLoginAndDropsTheKey) {
    screen.ShowDownLoadMessage();
    Input("Label_InputID")->SetValue("moved");
    Click("Exchange/Button_DownLoad");  // no key: nothing
    EXPECT_TRUE(screen.IsShow());
    // The account is still empty, so an id without a key was not handed over, not even in part.
    EXPECT_TRUE(LoginNet::GetInstance().m_strTmpAccount.empty());

    Input("Label_InputKey")->SetValue("s3cret");
    Click("Exchange/Button_DownLoad");
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(LoginNet::GetInstance().m_strTmpAccount, "moved");
    // The key is confirmed by asking the login service to compare it, not by reading it back.
    EXPECT_TRUE(LoginNet::GetInstance().CheckPassword("s3cret"));
    // Only the key is wiped from its input. The id stays, as the next check shows.
    EXPECT_EQ(Input("Label_InputKey")->Value(), "");
    EXPECT_EQ(Input("Label_InputID")->Value(), "moved");
    EXPECT_TRUE(BoxShown());  // the login's question whether to switch
}

}  // namespace
