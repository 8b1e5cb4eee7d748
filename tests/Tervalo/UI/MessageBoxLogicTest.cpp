// The message box on its shipped document: the button sets, a click's hide
// and callback, a second Show replacing the first, the no-click modes, the
// guard while the main role is dead, a callback that shows the next box,
// the confirm-only boxes of the network layers, and the tickets that tell
// whether a box is still the one shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ChangeSave.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

// Builds a reply as if it had arrived as JSON: for "0" the text is {"1RT":"0"}. The text is read
// before Init and InitJson, so the message is complete when the router gets it.
std::unique_ptr<Msg_S_C_Ack_ChangeSave> SaveTransferReply(const std::string& result) {
    auto m = std::make_unique<Msg_S_C_Ack_ChangeSave>(JsonRaw{});
    EXPECT_TRUE(m->ReadJsonText(R"({"1RT":")" + result + "\"}"));
    m->Init(0);
    m->InitJson();
    return m;
}

// Expected lists are compared in this order, so it also fixes the order of clicks in the tests
// that walk through the shown buttons.
const std::vector<std::string> kButtons = {"Confirm", "Cancle", "Yes", "No", "Accept", "Reject"};

// Each test starts with a loaded but hidden box and an empty list of calls.
class MessageBoxLogicTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(box, "MessageBox");
        box.SetVisible(false);
    }
    // The buttons shown, in the view's order.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> shown;
        for (const std::string& b : kButtons) {
            if (Shown("MessageBox/Buttons/Button_" + b)) shown.push_back(b);
        }
        return shown;
    }
    void ClickButton(const std::string& b) const { Click("MessageBox/Buttons/Button_" + b); }
    // Makes a fresh callback for each Show; all of them write to the same list, so the list shows
    // how many boxes answered and with what.
    MessageBoxLogic::MessageBoxBtnClickCallBack Record() {
        return [this](bool b) { calls.push_back(b ? "true" : "false"); };
    }

    MessageBoxLogic box;
    std::vector<std::string> calls;
};

// Types 4 and -1 belong to no set: the box still opens with its texts but has no buttons.
TEST_F(MessageBoxLogicTest, EachSetShowsItsButtonsAndReportsItsKind) {
    struct Case {
        int type;
        std::vector<std::string> shown;
        std::vector<std::string> reports;  // one per shown button, in order
    };
    const std::vector<Case> cases = {
        {eTypeConfirm, {"Confirm"}, {"true"}},
        {eTypeCancel, {"Cancle"}, {"false"}},
        {eTypeYesNo, {"Yes", "No"}, {"true", "false"}},
        {eTypeAcceptReject, {"Accept", "Reject"}, {"true", "false"}},
        {4, {}, {}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        box.Show("T", "I", Record(), c.type);
        EXPECT_TRUE(box.IsShow()) << c.type;
        EXPECT_EQ(Text("MessageBox/Label_Title"), "T");
        EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "I");
        EXPECT_EQ(ShownButtons(), c.shown) << c.type;
        for (const std::string& b : c.shown) {
            // Shown again for each button because the click before has hidden the box and used up
            // its callback. For Yes and No this gives "true", then "false"; the Show before the
            // loop is replaced unclicked and adds nothing.
            box.Show("T", "I", Record(), c.type);
            ClickButton(b);
            EXPECT_FALSE(box.IsShow()) << b;
        }
        EXPECT_EQ(calls, c.reports) << c.type;
        // A box without buttons cannot be closed by a click, so it is hidden here before the next
        // case.
        box.SetVisible(false);
    }
}

// Here the hide comes first: the callback already finds the box hidden. The input box works the
// other way round, so code in a callback cannot assume one order for both.
TEST_F(MessageBoxLogicTest, NoHidesTheBoxBeforeItsCallbackRunsOnce) {
    std::vector<std::string> seen;
    box.Show("T", "I", [&](bool b) { seen.push_back(std::string(b ? "true" : "false") + (box.IsShow() ? " shown" : " hidden")); },
             eTypeYesNo);
    ClickButton("No");
    // The callback was dropped by the first click, so the second adds no entry.
    ClickButton("No");
    EXPECT_EQ(seen, (std::vector<std::string>{"false hidden"}));
}

TEST_F(MessageBoxLogicTest, ASecondShowReplacesTextButtonsAndCallback) {
    std::vector<std::string> first;
    box.Show("One", "first", [&](bool) { first.push_back("called"); }, eTypeYesNo);
    box.Show("Two", "second", Record(), eTypeConfirm);
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Two");
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "second");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Confirm"}));
    ClickButton("Confirm");
    // The replaced callback is discarded without being called, so a caller whose box is overtaken
    // gets no answer.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"true"}));
}

TEST_F(MessageBoxLogicTest, EachBoxHasATicketThatHoldsOnlyWhileItIsShown) {
    const std::uint64_t first = box.Show("One", "first", Record(), eTypeConfirm);
    // A real ticket is above zero because 0 is the answer for a box that was refused.
    EXPECT_GT(first, 0u);
    EXPECT_TRUE(box.IsShownTicket(first));
    const std::uint64_t second = box.Show("Two", "second", Record(), eTypeConfirm);
    EXPECT_NE(second, first);
    EXPECT_FALSE(box.IsShownTicket(first));  // replaced
    EXPECT_TRUE(box.IsShownTicket(second));
    ClickButton("Confirm");
    EXPECT_FALSE(box.IsShownTicket(second));  // closed by its button
    // Zero never counts as shown, so a caller may keep the result of a refused Show and ask with
    // it.
    EXPECT_FALSE(box.IsShownTicket(0));

    const std::uint64_t hidden = box.Show("Three", "third", Record(), eTypeConfirm);
    // A plain hide ends the ticket just as a button does.
    box.SetVisible(false);
    EXPECT_FALSE(box.IsShownTicket(hidden));

    // A no-click box keeps its place: the refused box gets no ticket.
    const std::uint64_t fatal = box.Show("Fatal", "lost", Record(), eTypeConfirm, true);
    EXPECT_EQ(box.Show("Other", "dropped", Record(), eTypeConfirm), 0u);
    EXPECT_TRUE(box.IsShownTicket(fatal));
    box.ClearEnable();
    // ClearEnable hides even a no-click box, and its ticket ends with it.
    EXPECT_FALSE(box.IsShownTicket(fatal));
}

// The fifth argument turns on the no-click mode. In it a click, another Show and a hide all have
// no effect; ClearEnable is the one way out shown here.
TEST_F(MessageBoxLogicTest, ANoClickBoxStaysDropsShowsAndRefusesAHideUntilClearEnable) {
    box.Show("Fatal", "lost", Record(), eTypeConfirm, true);
    ClickButton("Confirm");
    EXPECT_TRUE(box.IsShow());
    EXPECT_TRUE(calls.empty());
    box.Show("Other", "dropped", Record(), eTypeYesNo);
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Fatal");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Confirm"}));
    // Refused without a sign to the caller, so code that must close the box has to call
    // ClearEnable.
    box.SetVisible(false);
    EXPECT_TRUE(box.IsShow());
    box.ClearEnable();
    EXPECT_FALSE(box.IsShow());
    box.Show("Next", "normal", Record(), eTypeConfirm);
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Next") << "a normal box shows again";
}

// The sixth argument lets a click through to the callback while the box stays up. The callback is
// used up by Yes, so the later No reports nothing.
TEST_F(MessageBoxLogicTest, ANoClickBoxThatNeedsItsCallbackCallsItOnTheFirstClickOnly) {
    box.Show("Limit", "play time", Record(), eTypeYesNo, true, true);
    ClickButton("Yes");
    ClickButton("No");
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(calls, (std::vector<std::string>{"true"}));
}

TEST_F(MessageBoxLogicTest, WhileTheRoleIsDeadTheBoxStaysUntilAButtonOrClearEnable) {
    // The role dies before the first Show, so the guard is in force for each step up to the click.
    game->Die();
    box.Show("Dead", "revive?", Record(), eTypeYesNo);
    EXPECT_TRUE(box.IsShow()) << "a hidden box may show";
    // The guard refuses this hide, but it does not stop the next Show from replacing texts and
    // callback.
    box.SetVisible(false);
    EXPECT_TRUE(box.IsShow());
    box.Show("Again", "x", Record(), eTypeConfirm);
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Again") << "Show sets its texts even so";
    ClickButton("Confirm");
    EXPECT_FALSE(box.IsShow()) << "the click lifts the guard first";
    // The role is still dead, yet this box hides normally: the click lifted the guard for good,
    // not just for its own box.
    box.Show("Later", "y", Record(), eTypeConfirm);
    box.SetVisible(false);
    EXPECT_FALSE(box.IsShow()) << "the guard no longer applies";
    // One entry from three boxes: the first was replaced, the third was hidden without a click,
    // and only "Again" was answered.
    EXPECT_EQ(calls, (std::vector<std::string>{"true"}));
}

TEST_F(MessageBoxLogicTest, ClearEnableLiftsTheGuardOfTheDeadRole) {
    game->Die();
    // A null callback is allowed; the guard does not depend on there being one.
    box.Show("Dead", "", nullptr, eTypeConfirm);
    box.SetVisible(false);
    ASSERT_TRUE(box.IsShow());
    box.ClearEnable();
    EXPECT_FALSE(box.IsShow());
}

TEST_F(MessageBoxLogicTest, ACallbackThatShowsTheNextBoxKeepsThatBoxsCallback) {
    // The inner Show runs inside the click of the first box. The box must have let go of the old
    // callback before calling it; clearing it afterwards would wipe out the one just set by
    // "Second".
    box.Show("First", "", [&](bool) { box.Show("Second", "", Record(), eTypeConfirm); }, eTypeConfirm);
    ClickButton("Confirm");
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Second");
    ClickButton("Confirm");
    // A single "true" comes from the second box, since the first callback records nothing itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"true"}));
    EXPECT_FALSE(box.IsShow());
}

// The save-transfer reply (1144), through the reply router: a result that
// is not a number is no success and shows nothing.
TEST_F(MessageBoxLogicTest, TheSaveTransferReplyShowsItsResultsBox) {
    const struct {
        const char* result;
        const char* shown;  // null: no box
    } cases[] = {{"0", "转换成功,请重启游戏"}, {"1", "MD5错误"}, {"2", nullptr}, {"x", nullptr}, {"", nullptr}};
    stage::LogCapture log;
    for (const auto& c : cases) {
        // Starts each case with a hidden box; otherwise the box from "1" would still be up when
        // "2" is checked.
        box.ClearEnable();
        // The router reports the message as handled for each result, including those that show no
        // box.
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*SaveTransferReply(c.result))) << c.result;
        // Checked before the texts, because a case without a box would otherwise read what the
        // previous one left there.
        ASSERT_EQ(box.IsShow(), c.shown != nullptr) << c.result;
        if (c.shown == nullptr) continue;
        EXPECT_EQ(Text("MessageBox/Label_Title"), "转档");
        EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), c.shown);
    }
    // Two errors over the five replies, as many as there are results that are not numbers: "x" and
    // the empty one.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
}

TEST_F(MessageBoxLogicTest, TheNetworkLayersBoxesAreConfirmOnly) {
    // No callback is passed in by this test, yet the Confirm button must still close the box.
    JasonMsgRouter::Instance().ProcessJasonMsg(*SaveTransferReply("1"));
    EXPECT_EQ(Text("MessageBox/Label_Title"), "转档");
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "MD5错误");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Confirm"}));
    ClickButton("Confirm");
    EXPECT_FALSE(box.IsShow());

    // The request lock's stop box: confirm only, and its button leaves it shown.
    MessageBoxLogic::ShowConfirm("Alarm", "locked", true);
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "locked");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Confirm"}));
    ClickButton("Confirm");
    EXPECT_TRUE(box.IsShow()) << "its button leaves it shown";
}

// The box has no view and no registry is installed, so both the member Show and the static
// ShowConfirm must return quietly, without calling the callback.
TEST(MessageBoxLogicWithoutView, ShowAndTheConfirmBoxDoNothing) {
    MessageBoxLogic box;
    box.Show("T", "I", [](bool) { FAIL(); }, eTypeConfirm);
    MessageBoxLogic::ShowConfirm("T", "I", false);
    EXPECT_FALSE(box.IsShow());
}

}  // namespace
