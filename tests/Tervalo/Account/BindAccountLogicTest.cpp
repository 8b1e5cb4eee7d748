// The account screen on its shipped document: the bind and change rules in
// their order, the forms, the look toggles, the lock, and the replies 1279
// and 1280 as the login conversation brings them.

#include <gtest/gtest.h>

#include "HaldenEngine/Config/UndueWordXML.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/BindAccountLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Messages/Msg_C_S_ReqBindAccount.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangePassword.h"
#include "Tervalo/Messages/Msg_S_C_AckBindAccount.h"
#include "Tervalo/Messages/Msg_S_C_AckChangePassword.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"

namespace {

using Flag = ServerSwitches::Flag;

// Every test starts with binding switched on, the screen hidden and the message queue empty. The
// tests type into the real input fields, press the real buttons and compare the error label and
// the queue.
class BindAccountLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        Strings({57, 282, 284, 773, 774, 775, 776, 777, 778, 779, 780, 781, 1066});
        UndueWordXML::ResetInstance();
        // One banned word, "gm". It also matches inside a longer account, which is what refuses
        // "gmaster1" below.
        UndueWordXML::Instance().LoadXML(stage::NullableString("<r><word str=\"gm\"/></r>"));
        LoginNet::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        ServerSwitches::GetInstance().Set(Flag::IsOpenBindAcc, true);
        Load(screen, "BindAccount");
        screen.SetVisible(false);
    }
    void TearDown() override {
        ServerSwitches::ResetInstance();
        UndueWordXML::ResetInstance();
        LoginNet::ResetInstance();
        MsgMgrInstance::ResetInstance();
        // The lock is static and would stay on for the next test if a sent request had set it.
        LogicCommonNet::IsLock(false);
        AccountFixture::TearDown();
    }
    stage::TextField* Input(const std::string& name) const {
        return Node("BindAccount/" + name)->GetComponent<stage::TextField>();
    }
    // Writes the values straight into the named fields; fields that are not named keep what they
    // had.
    void Type(std::initializer_list<std::pair<const char*, const char*>> inputs) const {
        for (const auto& [name, value] : inputs) Input(name)->SetValue(value);
    }
    // The error label after one press, and how many requests went out.
    std::pair<std::string, std::size_t> Press(const char* button) {
        // Emptying the queue before the click makes the count belong to this press alone. The
        // request of this press stays queued afterwards, so a test can still read it until the
        // next Press.
        MsgMgrInstance::ResetInstance();
        // A sent request leaves the lock on, so it is released here to keep one press from
        // influencing the next.
        LogicCommonNet::IsLock(false);
        Click(std::string("BindAccount/") + button);
        return {Text("BindAccount/Label_Error"), QueuedMsgs().size()};
    }

    BindAccountLogic screen;
};

using Result = std::pair<std::string, std::size_t>;

TEST_F(BindAccountLogicTest, BindRulesInOrder) {
    screen.Show(eOpeBT_BindAcc);
    struct Case {
        const char *acc, *pass, *again;
        Result result;
    };
    // Several rows break two rules at once to fix the order. With all three fields empty the
    // account is named first (T775). An empty password with "pass12" as its repeat gives T776, not
    // the mismatch T778. For the account, 5 characters and 17 characters are refused with T774
    // while the 6 of "abc123" pass, and an underscore in the password gives the same text.
    const Case cases[] = {
        {"", "", "", {"T775", 0}},
        {"abc123", "", "pass12", {"T776", 0}},
        {"abc123", "pass12", "pass13", {"T778", 0}},
        {"abc12", "pass12", "pass12", {"T774", 0}},
        {"abcdefghij1234567", "pass12", "pass12", {"T774", 0}},
        {"abc123", "pass_12", "pass_12", {"T774", 0}},
        {"gmaster1", "pass12", "pass12", {"T777", 0}},
        {"abc123", "pass12", "pass12", {"", 1}},
    };
    for (const Case& c : cases) {
        Type({{"Label_InputAccount", c.acc}, {"Label_InputPassword", c.pass}, {"Label_InputPasswordAgain", c.again}});
        EXPECT_EQ(Press("Button_Bind"), c.result) << c.acc << " " << c.pass << " " << c.again;
    }
    // The last row is the one that passed, and its request is still in the queue.
    auto* req = dynamic_cast<Msg_C_S_ReqBindAccount*>(QueuedMsgs().back());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->strAccount.Value(), "abc123");
    EXPECT_EQ(req->strPassword.Value(), "pass12");
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // Only the banned account is a tip as well.
    EXPECT_EQ(LastTip(), "T777");
    // Press does not empty the tips, so this counts over all eight rows: the other refusals wrote
    // to the label alone.
    EXPECT_EQ(tips.Queue().size(), 1u);
    // The change button does nothing in the bind form.
    EXPECT_EQ(Press("Button_Change").second, 0u);
}

TEST_F(BindAccountLogicTest, ChangeRulesInOrder) {
    // A change needs a bound account, and the old password typed in is compared with the one kept
    // in m_strTmpPass, so both are set before the form is used.
    Base().m_nBindAccount = 1;
    LoginNet::GetInstance().m_strTmpPass = "oldpw1";
    screen.Show(eOpeBT_ChangePassword);
    struct Case {
        const char *old, *fresh, *again;
        Result result;
    };
    // Rows with two mistakes show which rule comes first. "wrong1" with differing new passwords
    // gives T1066, so the old password is checked before the repeat. "oldpw1" as its own
    // replacement, with "other1" as the repeat, gives T781, so an unchanged password is also
    // reported before the mismatch T778. An empty repeat counts as an empty field (T776), not as a
    // mismatch.
    const Case cases[] = {
        {"", "newpw1", "newpw1", {"T776", 0}},
        {"oldpw1", "newpw1", "", {"T776", 0}},
        {"wrong1", "newpw1", "newpw2", {"T1066", 0}},
        {"oldpw1", "oldpw1", "other1", {"T781", 0}},
        {"oldpw1", "newpw1", "newpw2", {"T778", 0}},
        {"oldpw1", "new_p1", "new_p1", {"T774", 0}},
        {"oldpw1", "newpw1", "newpw1", {"", 1}},
    };
    for (const Case& c : cases) {
        Type({{"Label_InputOldPassword", c.old}, {"Label_InputNewPassword", c.fresh}, {"Label_InputNewPasswordAgain", c.again}});
        EXPECT_EQ(Press("Button_Change"), c.result) << c.old << " " << c.fresh << " " << c.again;
    }
    auto* req = dynamic_cast<Msg_C_S_ReqChangePassword*>(QueuedMsgs().back());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->strOldPassword.Value(), "oldpw1");
    EXPECT_EQ(req->strNewPassword.Value(), "newpw1");
    // A bound account cannot bind.
    EXPECT_EQ(Press("Button_Bind").second, 0u);
}

TEST_F(BindAccountLogicTest, OpeningEmptiesTheFormAndShowsOnlyIt) {
    // The first pass opens an untouched form; the second opens it over the text typed at the end
    // of the first, and so proves that opening clears the fields.
    for (int i = 0; i < 2; ++i) {
        screen.Show(eOpeBT_BindAcc);
        EXPECT_EQ(Input("Label_InputAccount")->Value(), "") << i;
        EXPECT_EQ(Input("Label_InputPassword")->Value(), "") << i;
        EXPECT_TRUE(Shown("BindAccount/obj_Bind"));
        EXPECT_FALSE(Shown("BindAccount/obj_Change"));
        Type({{"Label_InputAccount", "abc123"}, {"Label_InputPassword", "x"}, {"Label_InputPasswordAgain", "y"}});
        screen.ShowError("old");
    }
    // The loop ended with "old" in the error label, which this opening has to remove.
    screen.Show(eOpeBT_BindAcc);
    EXPECT_EQ(Text("BindAccount/Label_Error"), "");
    screen.Show(eOpeBT_ChangePassword);
    EXPECT_FALSE(Shown("BindAccount/obj_Bind"));
    EXPECT_TRUE(Shown("BindAccount/obj_Change"));
    // Hidden first, so that IsShow() staying false means eOpeBT_max opened nothing.
    screen.SetVisible(false);
    screen.Show(eOpeBT_max);
    EXPECT_FALSE(screen.IsShow());
    // Without a main role nothing opens.
    NoMainRole();
    screen.Show(eOpeBT_BindAcc);
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(BindAccountLogicTest, WithBindingOffTheFormsKeepTheirStateAndTheButtonsDoNothing) {
    // Opened once while binding is still on, so the bind form is up. With the switch off, the next
    // Show still stores the new type and keeps the screen open but does not swap the forms.
    screen.Show(eOpeBT_BindAcc);
    ServerSwitches::GetInstance().Set(Flag::IsOpenBindAcc, false);
    screen.Show(eOpeBT_ChangePassword);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(screen.GetOpeBindType(), eOpeBT_ChangePassword);
    EXPECT_TRUE(Shown("BindAccount/obj_Bind"));
    EXPECT_FALSE(Shown("BindAccount/obj_Change"));
    Base().m_nBindAccount = 1;
    LoginNet::GetInstance().m_strTmpPass = "oldpw1";
    // The same entries that pass in ChangeRulesInOrder, on a bound account, so the missing request
    // is due to the switch and not to a rule.
    Type({{"Label_InputOldPassword", "oldpw1"}, {"Label_InputNewPassword", "newpw1"}, {"Label_InputNewPasswordAgain", "newpw1"}});
    EXPECT_EQ(Press("Button_Change"), (Result{"", 0}));
}

TEST_F(BindAccountLogicTest, LookTogglesUnmaskWhileOnAndCloseMasksAllAgain) {
    const char* pairs[][2] = {{"CheckBox_LookPass", "Label_InputPassword"},
                              {"CheckBox_LookPassAgain", "Label_InputPasswordAgain"},
                              {"CheckBox_LookOldPass", "Label_InputOldPassword"},
                              {"CheckBox_LookNewPass", "Label_InputNewPassword"},
                              {"CheckBox_LookNewPassAgain", "Label_InputNewPasswordAgain"}};
    using Type = stage::TextField::InputType;
    screen.Show(eOpeBT_BindAcc);
    for (const auto& p : pairs) {
        EXPECT_EQ(Input(p[1])->GetInputType(), Type::Password) << p[1];
        // The toggle is put on before the click, because the field is expected to be unmasked
        // while its toggle is on. All five pairs are tried with the bind form open, those of the
        // change form included.
        Node(std::string("BindAccount/") + p[0])->GetComponent<stage::CheckToggle>()->Set(true, false);
        Click(std::string("BindAccount/") + p[0]);
        EXPECT_EQ(Input(p[1])->GetInputType(), Type::Standard) << p[1];
    }
    // Set by hand, since no request went out here, to show that closing releases it.
    LogicCommonNet::IsLock(true);
    Click("BindAccount/Button_Close");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.GetOpeBindType(), eOpeBT_Normal);
    for (const auto& p : pairs) {
        // The toggles must go off together with the masking; otherwise a reopened form would show
        // a toggle that is on beside a masked field.
        EXPECT_FALSE(Node(std::string("BindAccount/") + p[0])->GetComponent<stage::CheckToggle>()->Value()) << p[0];
        EXPECT_EQ(Input(p[1])->GetInputType(), Type::Password) << p[1];
    }
}

TEST_F(BindAccountLogicTest, TheRepliesCloseOnSuccessAndWriteTheErrorOtherwise) {
    screen.Show(eOpeBT_BindAcc);
    auto bind = NetworkUtility::CreateMsg<Msg_S_C_AckBindAccount>(Msg_S_C_AckBindAccount::kMsgType);
    // A refusal comes first, as it leaves the screen open for the success that follows. Code 28
    // has two texts, joined by a comma in both the label and the tip.
    bind->nResult = 28;
    LogicCommonNet::IsLock(true);
    LoginNet::GetInstance().ProcessMsg(bind.get());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(Text("BindAccount/Label_Error"), "T775,T774");
    EXPECT_EQ(LastTip(), "T775,T774");
    // The same message object is sent again as a success: the screen closes and the text now comes
    // in a box, not in the error label.
    bind->nResult = 0;
    LoginNet::GetInstance().ProcessMsg(bind.get());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(BoxText(), "T779");
    // Closed so that the box read at the end can only be the one of the password change.
    CloseBox();

    Base().m_nBindAccount = 1;
    screen.Show(eOpeBT_ChangePassword);
    auto change = NetworkUtility::CreateMsg<Msg_S_C_AckChangePassword>(Msg_S_C_AckChangePassword::kMsgType);
    change->nResult = 5;
    LoginNet::GetInstance().ProcessMsg(change.get());
    EXPECT_EQ(Text("BindAccount/Label_Error"), "T781");
    change->nResult = 0;
    LoginNet::GetInstance().ProcessMsg(change.get());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(BoxText(), "T780");
}

TEST_F(BindAccountLogicTest, EveryRefusalShowsItsTextAsATipAndInTheErrorLabel) {
    struct Case {
        bool bind;  // 1279, else 1280
        std::int32_t nResult;
        const char* text;  // empty: nothing shown
    };
    // The two replies do not share one table. Code 31 is T773 for binding but T282 for the change;
    // code 28 starts with T775 for one and T776 for the other; code 29 has a text for binding and
    // none for the change.
    const Case cases[] = {
        {true, 23, "T282"},       {true, 26, "T777"},       {true, 27, "T773"},  {true, 31, "T773"},
        {true, 28, "T775,T774"},  {true, 29, "T776,T774"},  {true, 30, ""},      {false, 1, "T284"},
        {false, 5, "T781"},       {false, 23, "T282"},      {false, 31, "T282"}, {false, 26, "T777"},
        {false, 28, "T776,T774"}, {false, 29, ""},
    };
    screen.Show(eOpeBT_BindAcc);
    for (const Case& c : cases) {
        // A mark that no reply writes. If it is still there afterwards, the reply left the label
        // alone, which an empty label could not tell apart from one that was cleared.
        screen.ShowError("-");
        if (c.bind) {
            auto ack = NetworkUtility::CreateMsg<Msg_S_C_AckBindAccount>(Msg_S_C_AckBindAccount::kMsgType);
            ack->nResult = c.nResult;
            LoginNet::GetInstance().ProcessMsg(ack.get());
        } else {
            auto ack = NetworkUtility::CreateMsg<Msg_S_C_AckChangePassword>(Msg_S_C_AckChangePassword::kMsgType);
            ack->nResult = c.nResult;
            LoginNet::GetInstance().ProcessMsg(ack.get());
        }
        const std::string shown = *c.text ? c.text : "-";
        EXPECT_EQ(Text("BindAccount/Label_Error"), shown) << c.bind << " " << c.nResult;
        // For a code without text the last tip would still be that of an earlier row, so it is not
        // compared.
        if (*c.text) {
            EXPECT_EQ(LastTip(), c.text) << c.bind << " " << c.nResult;
        }
        EXPECT_TRUE(screen.IsShow()) << "a refusal keeps the screen";
    }
}

}  // namespace
