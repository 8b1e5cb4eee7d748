// The new-account form on its shipped document: the tick, the rules in the
// table's order, and the hand-over to the login screen.

#include <gtest/gtest.h>

#include "Stage/ui/TextField.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginRegisterLogic.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"

namespace {

// Fills in the new-account form on its loaded document, presses its buttons and reads the message
// box that answers. Register() does one whole attempt and leaves no box open, so attempts can
// follow each other in one test. The agreement tick starts off and has to be clicked before the
// field rules are reached.
class LoginRegisterLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        Strings({57, 774, 775, 776, 778, 1036});
        Load(screen, "LoginRegister");
        screen.SetVisible(true);
    }
    // The box one press shows ("" for none) with these inputs.
    std::string Register(const char* acc, const char* pass, const char* again) {
        for (const auto& [name, value] : {std::pair{"usename", acc}, std::pair{"password", pass}, std::pair{"password1", again}})
            Node(std::string("LoginRegister/") + name)->GetComponent<stage::TextField>()->SetValue(value);
        Click("LoginRegister/Button_Register");
        // Read before the box is closed, since the next press must start without one.
        const std::string text = BoxText();
        if (Shown("MessageBox")) CloseBox();
        return text;
    }

    LoginRegisterLogic screen;
};

TEST_F(LoginRegisterLogicTest, WithoutTheTickOnlyTheTipAndTheBox) {
    // The inputs would pass all the rules, so the missing tick is the only reason for T1036.
    EXPECT_EQ(Register("abc123", "pass12", "pass12"), "T1036");
    EXPECT_EQ(LastTip(), "T1036");
    EXPECT_TRUE(screen.IsShow());
}

TEST_F(LoginRegisterLogicTest, RulesInTheTablesOrder) {
    Click("LoginRegister/Button_Agree");
    struct Case {
        const char *acc, *pass, *again, *box;
    };
    // Rows break several rules at once to fix the order: the first has no account and no repeat,
    // yet shows T775, and an empty repeat gives T776 before the mismatch T778. The last two give
    // T774 for a five-character account and for an underscore in the password.
    const Case cases[] = {
        {"", "pass12", "", "T775"},     {"abc123", "pass12", "", "T776"}, {"abc123", "pass12", "pass13", "T778"},
        {"abc12", "pass12", "pass12", "T774"}, {"abc123", "pa_s12", "pa_s12", "T774"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Register(c.acc, c.pass, c.again), c.box) << c.acc << " " << c.pass << " " << c.again;
        EXPECT_TRUE(screen.IsShow());
    }
    EXPECT_TRUE(tips.Queue().empty());
    // The login screen takes the account as typed and logs in with it.
    LoginLogic login;
    // The registry holds a plain pointer to this local screen, so the entry is erased before the
    // screen goes out of scope.
    host->registry[eUI_Login] = &login;
    EXPECT_EQ(Register("abc123", "pass12", "pass12"), "");
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(login.GetAccountID(), "abc123");
    EXPECT_EQ(login.GetAccountPwd(), "pass12");
    host->registry.erase(eUI_Login);
}

TEST_F(LoginRegisterLogicTest, TheTickSurvivesClosingAndOnlyTheSetUpClearsIt) {
    Click("LoginRegister/Button_Agree");
    EXPECT_TRUE(Shown("LoginRegister/Sprite_Agree"));
    Click("LoginRegister/Button_Back");
    EXPECT_FALSE(screen.IsShow());
    screen.SetVisible(true);
    EXPECT_TRUE(screen.IsAgree());
    EXPECT_TRUE(Shown("LoginRegister/Sprite_Agree"));
    // Hiding and showing again kept the tick; InitShow clears both the flag and its sprite.
    screen.InitShow();
    EXPECT_FALSE(screen.IsAgree());
    EXPECT_FALSE(Shown("LoginRegister/Sprite_Agree"));
}

}  // namespace
