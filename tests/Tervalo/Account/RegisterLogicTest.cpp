// The real-name screen on its shipped document: the agreement, the order of
// the refusals, request 302 as python3 reads it, the waiting indicator and
// the status reply through the login conversation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Stage/ui/TextField.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/RegisterLogic.h"
#include "Tervalo/Messages/Msg_C_S_Req_IDCard_Check.h"
#include "Tervalo/Messages/Msg_S_C_Tell_IDCard_Status.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"
#include "Tervalo/Account/LoginLogic.h"

namespace {

// Runs the real-name screen against the fixture's role and network doubles. Input is written into
// the two text fields and OK is clicked; the result is then either a refusal box or one queued
// message with the waiting indicator. Replies are handed straight to the login conversation, which
// reaches the screen and, through the registered login screen, the entry into the world.
class RegisterLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        Strings({57, 606, 920, 927, 931, 1032, 1033, 1034, 1036});
        LoginNet::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        // The login screen, in the registry; its named role enters the world.
        host->registry[eUI_Login] = &login;
        role->Name("张三");
        Load(screen, "Register");
        screen.SetVisible(true);
        // The date is fixed because the age check depends on it. On 15 June 2024 someone born on
        // 15 June 2006 is 18 that very day, and someone born on 16 June 2006 is one day short.
        LocalNow(2024, 6, 15, 12, 0);
    }
    void TearDown() override {
        LoginNet::ResetInstance();
        MsgMgrInstance::ResetInstance();
        // The lock is static state, so it is released for whatever test runs next.
        LogicCommonNet::IsLock(false);
        AccountFixture::TearDown();
    }
    void Type(const std::string& name, const std::string& id) const {
        Node("Register/Label_Name")->GetComponent<stage::TextField>()->SetValue(name);
        Node("Register/Label_IDCard")->GetComponent<stage::TextField>()->SetValue(id);
    }
    // What one OK press with these inputs shows: the box's text and
    // whether a request went out.
    std::pair<std::string, std::size_t> Submit(const std::string& name, const std::string& id) {
        // The queue is emptied first, so the size returned counts this press alone. The message
        // itself stays queued after the return, and a caller can still inspect it.
        MsgMgrInstance::ResetInstance();
        Type(name, id);
        Click("Register/Button_OK");
        std::pair<std::string, std::size_t> out{BoxText(), QueuedMsgs().size()};
        // An accepted press opens no box, so there may be nothing to close. The text was read
        // above, before closing could clear it.
        if (Shown("MessageBox")) CloseBox();
        return out;
    }
    // Without this click, OK stops at T1036 before it looks at the name or the number.
    void Agree() { Click("Register/Button_Select"); }

    RegisterLogic screen;
    // The registry holds a plain pointer to this object; as a member of the fixture it outlives
    // the test body and TearDown.
    LoginLogic login;
};

TEST_F(RegisterLogicTest, WithoutTheAgreementOnlyTheTipAndTheBox) {
    EXPECT_FALSE(Shown("Register/Sprite_Sel"));
    // The number is a valid one, so the missing agreement is the sole reason for the refusal.
    EXPECT_EQ(Submit("Zhang", "11010519491231002X"), (std::pair<std::string, std::size_t>{"T1036", 0}));
    EXPECT_EQ(LastTip(), "T1036");
    Click("Register/Button_Servics");
    EXPECT_TRUE(Shown("Register/Panel_ServicesInfo"));
    // Agreeing inside the services panel makes the same choice as the tick box on the form, and it
    // also closes the panel.
    Click("Register/Button_Agree");
    EXPECT_FALSE(Shown("Register/Panel_ServicesInfo"));
    EXPECT_TRUE(screen.IsAgree());
    EXPECT_TRUE(Shown("Register/Sprite_Sel"));
    // A later hide and show keeps the choice.
    screen.SetVisible(false);
    screen.SetVisible(true);
    EXPECT_TRUE(screen.IsAgree());
}

TEST_F(RegisterLogicTest, RefusalsComeInOrderAndSendNothing) {
    Agree();
    struct Case {
        const char* name;
        const char* id;
        const char* box;
    };
    // The rows follow the order of the checks: an empty number gives T606, a bad number T920, a
    // missing name T927 and a minor T931. The empty name with a good number shows that the number
    // is judged first. In the 15-digit form 990230 is read as a date, and 30 February does not
    // exist. A birth in 1948 is refused, while one in 1949 passes on to the name check.
    const Case cases[] = {
        {"", "", "T606"},
        {"Zhang", "", "T606"},
        {"Zhang", "010105491231002", "T920"},
        {"Zhang", "100105491231002", "T920"},
        {"Zhang", "110105990230002", "T920"},
        {"Zhang", "110105200602310021", "T920"},  // 31 February: no adult, no number
        {"Zhang", "110105202201010021", "T920"},
        {"Zhang", "110105194812310021", "T920"},
        {"", "11010519491231002X", "T927"},
        {"Zhang", "110105200606160021", "T931"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Submit(c.name, c.id), (std::pair<std::string, std::size_t>{c.box, 0})) << c.name << " " << c.id;
        // A refusal must not start the countdown, since no reply would ever end it.
        EXPECT_EQ(screen.CheckWaitingTimeLeft(), 0.0f);
    }
    // The inputs stay after a refusal.
    EXPECT_EQ(Node("Register/Label_IDCard")->GetComponent<stage::TextField>()->Value(), "110105200606160021");
}

TEST_F(RegisterLogicTest, TheRequestCarriesTheCleanedTexts) {
    Agree();
    // The name holds a backslash followed by the letter n, two characters and not a line break;
    // both must be gone from the request. The number belongs to someone who turns 18 on the
    // fixture's date, the youngest age that is accepted.
    EXPECT_EQ(Submit("Zhang\\nSan", "110105200606150021"), (std::pair<std::string, std::size_t>{"", 1}));
    auto* req = dynamic_cast<Msg_C_S_Req_IDCard_Check*>(QueuedMsgs().back());
    ASSERT_NE(req, nullptr);
    req->WriteJson();
    std::string body;
    req->WriteJsonBody(body);
    // A folder of this run's own: test programs run side by side.
    const stagetest::TempDir dir;
    const std::filesystem::path file = dir.Write("tervalo_req302.json", body);
    // Printing with repr makes a leftover backslash or control character visible, and the length
    // of 3 rules out extra fields. The path stands in a raw string so that Python does not read
    // its backslashes as escapes.
    const std::string script = "import json; d = json.load(open(r'" + file.string() +
                               "')); print(repr(d['1RE']), repr(d['2ID']), repr(d['3AT']), len(d))";
    EXPECT_EQ(logictest::PythonText(script.c_str()), "'ZhangSan' '110105200606150021' '' 3\n") << body;
    EXPECT_TRUE(Shown("Register/Waiting"));
    EXPECT_FLOAT_EQ(screen.CheckWaitingTimeLeft(), 10.0f);
}

TEST_F(RegisterLogicTest, TheIndicatorCountsDownAndOnlyHidesItself) {
    // String 1032 needs a {0} placeholder here, so that the remaining seconds show up in the
    // label.
    tablefixture::Install<CStringTable, CStringTableFixture>(
        {{{"m_nID", "57"}, {"m_strInfo", "T57"}}, {{"m_nID", "1032"}, {"m_strInfo", "wait {0} s"}}});
    Agree();
    EXPECT_EQ(Submit("Zhang", "110105491231002").second, 1u);
    // The label rounds up: 10 - 0.8 = 9.2 shows 10, and a further 0.3 leaves 8.9, which shows 9.
    screen.UpdateUI(0.0f, 0.8f);
    EXPECT_EQ(Text("Register/Label_Waiting"), "wait 10 s");
    screen.UpdateUI(0.0f, 0.3f);
    EXPECT_EQ(Text("Register/Label_Waiting"), "wait 9 s");
    // Hidden screens do not count.
    screen.SetVisible(false);
    screen.UpdateUI(0.0f, 100.0f);
    screen.SetVisible(true);
    EXPECT_TRUE(Shown("Register/Waiting"));
    // The 100 seconds passed while hidden were ignored, so 8.9 is still left and this step uses it
    // up.
    screen.UpdateUI(0.0f, 8.9f);
    EXPECT_FALSE(Shown("Register/Waiting"));
    EXPECT_LE(screen.CheckWaitingTimeLeft(), 0.0f);
    // The player may submit again.
    EXPECT_EQ(Submit("Zhang", "110105491231002").second, 1u);
}

TEST_F(RegisterLogicTest, TheStatusReplyHidesTheIndicatorAndEntersWhenTheDataIsThere) {
    Agree();
    struct Case {
        std::int32_t status;
        const char* box;
        bool closes;
    };
    // Status 3 and 2 show a box and leave the screen open, 1 shows a box and closes it, and 0
    // closes it without a box.
    for (const Case& c : {Case{3, "T931", false}, Case{2, "T1034", false}, Case{1, "T1033", true}, Case{0, "", true}}) {
        // An earlier reply may have closed the screen and ended the wait, so both are set up again
        // for each status.
        screen.SetVisible(true);
        screen.SetCheckIDWaiting(true, 10);
        // The data counts as loaded only for status 0, and the world list checked after the loop
        // holds a single entry.
        LoginNet::GetInstance().m_bDataLoaded = c.status == 0;
        auto reply = NetworkUtility::CreateMsg<Msg_S_C_Tell_IDCard_Status>(Msg_S_C_Tell_IDCard_Status::kMsgType);
        reply->nIDCardStatus = c.status;
        reply->bLogin = false;
        LoginNet::GetInstance().ProcessMsg(reply.get());
        EXPECT_FALSE(Shown("Register/Waiting")) << c.status;
        EXPECT_EQ(BoxText(), c.box) << c.status;
        EXPECT_EQ(screen.IsShow(), !c.closes) << c.status;
        if (Shown("MessageBox")) CloseBox();
    }
    const std::vector<std::string> entered{"EnterScene_Before", "EnterMainCity 11"};
    EXPECT_EQ(world, entered) << "entered once";

    // At login the status only hides the indicator: the entry decides later.
    screen.SetVisible(true);
    screen.SetCheckIDWaiting(true, 10);
    auto atLogin = NetworkUtility::CreateMsg<Msg_S_C_Tell_IDCard_Status>(Msg_S_C_Tell_IDCard_Status::kMsgType);
    atLogin->nIDCardStatus = 0;
    // The test last set the data as loaded, with the same status 0 that entered before, so bLogin
    // is what makes this reply leave the screen open.
    atLogin->bLogin = true;
    LoginNet::GetInstance().ProcessMsg(atLogin.get());
    EXPECT_FALSE(Shown("Register/Waiting"));
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(world, entered);
}

}  // namespace
