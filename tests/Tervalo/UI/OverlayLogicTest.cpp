// The small overlays on their shipped documents: the waiting screen, the
// payment waiting screen with its time-out, the bulletin with its VIP box,
// and the map-loading screen's logo.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/Platform/FennicCallBackListener.h"
#include "Tervalo/UI/LoadingMapLogic.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/WaitingLogic.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

// Loads overlays on their documents, drives them with clicks and single updates, and reads back
// whether they show. Two things from outside are replaced: the local clock, which follows nowMs,
// and the closing of the web view, which only counts. Time therefore moves only when a test adds
// to nowMs. BullLogicTest extends the fixture with the bulletin, the message box and a main role
// with task counters.
class OverlayLogicTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The source answers in ticks of 100 ns, 10,000 to a millisecond, so adding 1 to nowMs
        // moves the clock by exactly 1 ms.
        UnManagedHelper::SetLocalTicksSource([this] { return nowMs * 10000; });
        LogicCommonRows::Hub().closeWebView = [this] { ++webViewCloses; };
    }
    void TearDown() override {
        // The source captures this fixture, so it has to be removed before the fixture's members
        // are gone.
        UnManagedHelper::SetLocalTicksSource(nullptr);
        LogicCommon::ResetInstance();
        PopupFixture::TearDown();
    }
    // Goes by the button's own node, so a test can click what the screen's getter returns without
    // knowing its path.
    static void ClickClose(stage::PushButton* button) { UIMessageManager::GetInstance().OnClick(button->Node()); }

    std::int64_t nowMs = 1000000;
    int webViewCloses = 0;
};

TEST_F(OverlayLogicTest, TheCloseButtonsOfTheWaitingScreensCloseNothing) {
    WaitingLogic waiting;
    WaitingVPLogic pay;
    Load(waiting, "Waiting");
    Load(pay, "WaitingVP");
    waiting.SetVisible(true);
    pay.ShowWaitInfo(true, "paying");
    ClickClose(waiting.GetWaitingUI()->GetButton_CloseObject());
    ClickClose(pay.GetWaitingVPUI()->GetButton_CloseObject());
    EXPECT_TRUE(waiting.IsShow());
    EXPECT_TRUE(pay.IsShow());
    // Also shows that the click did not run the payment overlay's hide, which would have closed
    // the web view and raised the count.
    EXPECT_EQ(webViewCloses, 0);
}

TEST_F(OverlayLogicTest, ThePaymentOverlayHidesAtTheFirstUpdateAfterItsTimeOut) {
    WaitingVPLogic pay;
    Load(pay, "WaitingVP");
    pay.ShowWaitInfo(true, "first");
    EXPECT_EQ(pay.GetWaitingVPUI()->GetLabel_TipsObject()->Text(), "first");
    nowMs += 20000;
    pay.ShowWaitInfo(true, "second");  // shown again: new text, the time-out restarts
    EXPECT_EQ(pay.GetWaitingVPUI()->GetLabel_TipsObject()->Text(), "second");
    // By now 49,999 ms have passed since the first showing but only 29,999 since the second. The
    // overlay staying up proves that the second call restarted the count; one more millisecond
    // makes 30,000 and hides it.
    nowMs += 29999;
    pay.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(pay.IsShow()) << "29,999 ms is not yet more";
    EXPECT_EQ(webViewCloses, 0);
    nowMs += 1;
    pay.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(pay.IsShow());
    EXPECT_EQ(webViewCloses, 1);
    // An update of the hidden overlay adds no close, so the count goes from 1 to 2 through the
    // explicit hide alone.
    pay.UpdateUI(0.0f, 0.0f);
    pay.ShowWaitInfo(false, "");
    EXPECT_EQ(webViewCloses, 2) << "hiding a hidden overlay still closes the web view";
}

// The publisher SDK's failed charge closes the payment overlay; a success
// is the main role's and leaves it.
TEST_F(OverlayLogicTest, AFailedChargeOfThePublisherSdkHidesThePaymentOverlay) {
    FennicCallBackListener listener;
    listener.Handle("OnSyncCharge", {std::string("info"), 1, false});  // no overlay made: nothing to hide
    WaitingVPLogic pay;
    Load(pay, "WaitingVP");
    pay.ShowWaitInfo(true, "paying");
    // This call and the next differ only in the last argument: true leaves the overlay up, false
    // hides it.
    listener.Handle("OnSyncCharge", {std::string("info"), 1, true});
    EXPECT_TRUE(pay.IsShow());
    listener.Handle("OnSyncCharge", {std::string("info"), 1, false});
    EXPECT_FALSE(pay.IsShow());
}

TEST_F(OverlayLogicTest, WaitingGetInstanceIsTheRegisteredController) {
    WaitingVPLogic pay;
    // The lookup goes through the host's registry, which Load fills, so constructing the
    // controller is not enough.
    EXPECT_EQ(WaitingVPLogic::GetInstance(), nullptr);
    Load(pay, "WaitingVP");
    EXPECT_EQ(WaitingVPLogic::GetInstance(), &pay);
}

class BullLogicTest : public OverlayLogicTest {
protected:
    void SetUp() override {
        OverlayLogicTest::SetUp();
        Load(bull, "Bull");
        Load(box, "MessageBox");
        // Both screens start hidden, so that a later IsShow can only be true through what the test
        // did.
        bull.SetVisible(false);
        box.SetVisible(false);
        // The counters are the main role's, as the game fills them, and
        // whether it exists is the player manager's answer.
        game->Has(true);
        GamePlayerMgr::FillMainRoleRow();
        GameTaskCountMgr::Install();
    }
    void TearDown() override {
        GameTaskCountMgr::ResetInstance();
        OverlayLogicTest::TearDown();
    }
    static GameTaskCountMgr& Counters() { return GameTaskCountMgr::GetInstance(); }
    // Sets the state before the single update, so the bulletin is judged against exactly that
    // state.
    void Frame(GameMain::eGameState state) {
        GameMain::GetInstance().SetGameState(state);
        bull.UpdateUI(0.0f, 0.0f);
    }
    // Gives "<hidden>" for a screen that is not shown, so one comparison checks both the showing
    // and the text.
    std::string BullText() { return bull.IsShow() ? bull.GetBullUI()->GetLabelObject()->Text() : "<hidden>"; }

    BullLogic bull;
    MessageBoxLogic box;
};

TEST_F(BullLogicTest, ABulletinWaitsForTheFirstPlayingFrameAndShowsItsLineBreaks) {
    // The text holds a backslash and an n as two characters, and ends in a lone backslash. The
    // pair becomes a line break; the last backslash has nothing after it and stays.
    bull.SetBull("line one\\nline two\\");
    for (auto state : {GameMain::eLogin, GameMain::eLoading, GameMain::eFight}) Frame(state);
    EXPECT_EQ(BullText(), "<hidden>");
    Frame(GameMain::eGame);
    EXPECT_EQ(BullText(), "line one\nline two\\");
    // The bulletin is closed by hand and the next playing frame must not bring it back, because
    // showing it used up the flag.
    ClickClose(bull.GetBullUI()->GetButton_CloseObject());
    Frame(GameMain::eGame);
    EXPECT_EQ(BullText(), "<hidden>") << "tried once per text";
    bull.SetBull("again");
    // Without a main role the frame leaves the bulletin pending: the same text shows once the role
    // is back, with no second SetBull.
    game->Has(false);
    Frame(GameMain::eProbe);
    EXPECT_EQ(BullText(), "<hidden>") << "no main role";
    game->Has(true);
    Frame(GameMain::ePetProbe);
    EXPECT_EQ(BullText(), "again");
}

TEST_F(BullLogicTest, TaskCounterFifteenUsesTheBulletinUpAndAnEmptyTextKeepsTheFlag) {
    // With the counter at 1 the playing frame drops the bulletin for good. Setting the counter
    // back to 0 afterwards does not revive it, since the flag was cleared on that frame.
    Counters().SetTaskCount(BullLogic::kTaskNoBull, 1, false);
    bull.SetBull("news");
    Frame(GameMain::eTreasureHouse);
    EXPECT_EQ(BullText(), "<hidden>");
    Counters().SetTaskCount(BullLogic::kTaskNoBull, 0, false);
    Frame(GameMain::eGame);
    EXPECT_EQ(BullText(), "<hidden>") << "not shown later unless a new text arrives";

    bull.SetBull("news");
    // The second call replaces "news" but leaves the flag up, so the frame finds a pending
    // bulletin with nothing to show.
    bull.SetBull("");
    EXPECT_TRUE(bull.NeedShowBull());
    Frame(GameMain::eGame);
    EXPECT_EQ(BullText(), "<hidden>");
    EXPECT_TRUE(bull.NeedShowBull()) << "an empty text stops before the flag";
}

TEST_F(BullLogicTest, TheVipBoxShowsOnceAndTheGroupNumberIsKept) {
    // An empty text shows nothing and does not use up the one showing, as the next call proves.
    bull.CheckShowVipText("");
    EXPECT_FALSE(box.IsShow());
    bull.CheckShowVipText("vip text");
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "vip text");
    EXPECT_EQ(Counters().GetTaskCount(eResetTaskID_VipText), 1) << "marked in the role's counters";
    // Hidden by hand, so that the box staying down after "other" is the counter's doing and not a
    // box left over from before.
    box.SetVisible(false);
    bull.CheckShowVipText("other");
    EXPECT_FALSE(box.IsShow());

    EXPECT_EQ(bull.GroupNumber(), "") << "empty at construction";
    bull.GroupNumber("12345");
    EXPECT_EQ(bull.GroupNumber(), "12345");
}

// A UI effect that counts its disable step.
class CountingEffect : public UIEffectCtrl {
public:
    // Passes on to the base, so the effect still does its own disable work besides being counted.
    void OnDisabled() override {
        ++disables;
        UIEffectCtrl::OnDisabled();
    }
    int disables = 0;
};

TEST_F(OverlayLogicTest, EveryShowOfTheMapLoadingScreenRestartsTheLogo) {
    LoadingMapLogic loading;
    Load(loading, "LoadingMap");
    EXPECT_FALSE(loading.IsShow()) << "hidden when its controller starts";
    stage::SceneNode* logo = loading.GetLoadingMapUI()->GetSprite_LogoObject()->Node();
    auto* effect = logo->AddComponent<CountingEffect>();
    auto* tween = logo->AddComponent<stage::PositionTween>();
    tween->duration = 2.0f;
    for (int show = 1; show <= 2; ++show) {
        // Puts the tween partway along, so that a factor of 0 after the show can only come from a
        // restart.
        tween->SetTweenFactor(0.7f);
        const int before = effect->disables;  // hiding the screen disables it too
        loading.SetVisible(true);
        // Exactly one disable per show, with the effect enabled again afterwards: it is switched
        // off and on, not just left running. The count is taken relative to before because hiding
        // adds to it as well.
        EXPECT_EQ(effect->disables, before + 1) << show;
        EXPECT_TRUE(effect->Enabled());
        EXPECT_EQ(tween->TweenFactor(), 0.0f) << show;
        EXPECT_TRUE(tween->Enabled());
        EXPECT_EQ(tween->Direction(), 1);
        loading.SetVisible(false);
    }
    // Called while the screen is hidden, with nothing read back: the call only has to return.
    loading.SetLoadingInfo("terrain", 0.5f);
}

}  // namespace
