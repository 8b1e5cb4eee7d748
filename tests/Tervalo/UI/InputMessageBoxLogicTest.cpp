// The input box on its shipped document: Show empties the input and sets
// the buttons (type 7 leaves them), a click calls the kept callback before
// the hide, the typed text outlives the hide and never reaches the log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/ui/TextField.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

// The document is loaded and the box hidden before each test, so a box found shown later got there
// through Show.
class InputMessageBoxLogicTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(box, "InputMessageBox");
        box.SetVisible(false);
    }
    // Writes the field's value directly instead of sending key events, so the box sees only the
    // finished text.
    void Type(const std::string& text) const {
        Node("InputMessageBox/InputLabel")->GetComponent<stage::TextField>()->SetValue(text);
    }
    // The names are tried in a fixed order, so an expected list must follow it too: Yes before No,
    // Accept before Reject.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> shown;
        for (const char* b : {"Confirm", "Cancle", "Yes", "No", "Accept", "Reject"}) {
            if (Shown(std::string("InputMessageBox/Button_") + b)) shown.emplace_back(b);
        }
        return shown;
    }

    InputMessageBoxLogic box;
    std::vector<std::string> calls;
};

TEST_F(InputMessageBoxLogicTest, NoCallsTheCallbackWhileShownThenHidesAndTheTextStays) {
    Type("old");
    // The callback records the box's state at the moment it runs, which makes the order visible:
    // "false shown DELETE" means No was clicked, the box was still up and the text was already
    // readable.
    box.Show("删除角色", "请输入", eTypeYesNo, [&](bool b) {
        calls.push_back(std::string(b ? "true " : "false ") + (box.IsShow() ? "shown " : "hidden ") + box.InputValue());
    });
    // "old" was typed before Show, so an empty value here can only come from Show clearing it.
    EXPECT_EQ(box.InputValue(), "");
    EXPECT_EQ(Text("InputMessageBox/Label_Title"), "删除角色");
    EXPECT_EQ(Text("InputMessageBox/Label_MessageInfo"), "请输入");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Yes", "No"}));
    Type("DELETE");
    Click("InputMessageBox/Button_No");
    EXPECT_FALSE(box.IsShow());
    EXPECT_EQ(box.InputValue(), "DELETE");
    EXPECT_EQ(calls, (std::vector<std::string>{"false shown DELETE"}));
}

TEST_F(InputMessageBoxLogicTest, TheCallbackRunsOnEveryClickUntilTheNextShow) {
    box.Show("T", "M", eTypeAcceptReject, [&](bool b) { calls.push_back(b ? "first true" : "first false"); });
    Click("InputMessageBox/Button_Accept");
    // This click goes to a box that the first click has already hidden, and the callback still
    // runs, so a click does not use it up.
    Click("InputMessageBox/Button_Reject");
    // Type 7 changes no buttons but still replaces the callback: the next Accept records "second
    // true", not "first true".
    box.Show("T", "M", 7, [&](bool b) { calls.push_back(b ? "second true" : "second false"); });
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Accept", "Reject"})) << "type 7 leaves them";
    Click("InputMessageBox/Button_Accept");
    EXPECT_EQ(calls, (std::vector<std::string>{"first true", "first false", "second true"}));
    box.Show("T", "M", eTypeConfirm, nullptr);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Confirm"}));
    Click("InputMessageBox/Button_Confirm");
    EXPECT_FALSE(box.IsShow()) << "no callback, still hidden";
}

TEST_F(InputMessageBoxLogicTest, TheTypedTextNeverReachesTheLog) {
    stage::LogCapture capture;
    box.Show("Account", "password", eTypeConfirm, [&](bool) { calls.push_back(box.InputValue()); });
    Type("hunter2-Secret!");
    Click("InputMessageBox/Button_Confirm");
    // Stops the test unless the text really passed through the box; otherwise the log search below
    // would prove nothing.
    ASSERT_EQ(calls, (std::vector<std::string>{"hunter2-Secret!"}));
    // Searches for the leading part only, so a message holding a cut-off copy of the text fails as
    // well.
    for (const std::string& m : capture.Messages()) EXPECT_EQ(m.find("hunter2"), std::string::npos) << m;
}

// No fixture and no document here: the box has no view, and FAIL in the callback catches a Show
// that answers by calling it.
TEST(InputMessageBoxLogicWithoutView, ShowDoesNothingAndTheValueIsEmpty) {
    InputMessageBoxLogic box;
    box.Show("T", "M", eTypeConfirm, [](bool) { FAIL(); });
    EXPECT_FALSE(box.IsShow());
    EXPECT_EQ(box.InputValue(), "");
}

}  // namespace
