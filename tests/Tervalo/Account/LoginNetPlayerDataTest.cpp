// The login's player data: the frames of 1002 and 2120 that char_transfer.py
// builds for the character with only id 1001, through LoginNet's replies.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/ScreenInfo.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Messages/Msg_C_S_Send_Action.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo_Qovu.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/prefs/FileOps.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/PlayerData/CharInfoTestSupport.h"

namespace {

using logintest::MainRole;

// The action logs (request 189) queued for the server, each as its type and
// six values.
std::vector<std::vector<std::int32_t>> ActionLogs() {
    // Reads the queue without emptying it. Requests of other classes fail the cast and are left
    // out, so an empty result means no action log, not an empty queue.
    std::vector<std::vector<std::int32_t>> out;
    const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    for (int i = 0; i < queue.Count(); ++i) {
        if (const auto* m = dynamic_cast<const Msg_C_S_Send_Action*>(queue.Get(i).get()))
            out.push_back({m->nActiveType, m->nValue1, m->nValue2, m->nValue3, m->nValue4, m->nValue5, m->nValue6});
    }
    return out;
}

// Feeds decoded transfer frames straight to LoginNet::ProcessMsg, without a transport. Some tests
// call TearDown and SetUp themselves between cases, so both must work more than once on the same
// fixture object.
class LoginNetPlayerDataTest : public CharInfoTest {
protected:
    void SetUp() override {
        CharInfoTest::SetUp();
        LoginNet::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        role = std::make_shared<MainRole>();
        login = std::make_unique<logintest::LoginScreen>();
        // Zero differs from kTimerStopped, so a test can tell whether a reply stopped the login's
        // time-out.
        Screen().m_fStartLoginTime = 0.0f;
        // A local save the server's data may set aside.
        saves = std::make_unique<RWCharData>(folder.Path().string(), stage::FileOps::Real(),
                                             stage::ChanceSource::GetInstance());
        CMainRole::SetSaveFile(saves.get());
        CharInfo local;
        // Puts a real file on disk, so a case can see by its absence that the server's data
        // cleared it.
        ASSERT_EQ(saves->WriteCharData(local, true), 0);
        // These two numbers come back as the first two values of the screen-size action log.
        stage::ScreenInfo::GetInstance().SetSize(1334, 750);
        // The screen-size action log is queued as a real request.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // Sending is off and the lock is on, the opposite of what a completed transfer leaves, so
        // the checks for both can't pass by default.
        MsgMgrInstance::GetInstance().CanSendMsg = false;
        LogicCommonNet::IsLock(true);
    }
    void TearDown() override {
        GamePlayerMgr::ResetInstance();
        // The main role holds a plain pointer to the save file, so it is taken back before saves
        // is destroyed below.
        CMainRole::SetSaveFile(nullptr);
        // The folder is a member and outlives a TearDown called in the middle of a test, so the
        // save is deleted by hand. The check covers a SetUp that stopped before saves was made.
        if (saves) std::filesystem::remove_all(folder.Path() / "save");
        saves.reset();
        login.reset();
        stage::ScreenInfo::ResetInstance();
        LogicCommonNet::IsLock(false);
        LoginNet::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        CharInfoTest::TearDown();
    }

    // The frames of one transfer in the given order (all, in turn, if none).
    template <class M>
    void Send(const std::string& name, std::vector<std::size_t> order = {}) {
        // An order such as {0, 2} sends the first and third frames and skips the second. An index
        // past the last frame makes at() throw. A failed decode ends only this helper, not the
        // calling test.
        const auto& frames = Frames(name);
        if (order.empty()) {
            for (std::size_t k = 0; k < frames.size(); ++k) order.push_back(k);
        }
        for (std::size_t k : order) {
            auto msg = msgtest::DecodeAs<M>(frames.at(k));
            ASSERT_TRUE(msg) << name << " frame " << k;
            EXPECT_TRUE(Net().ProcessMsg(msg.get()));
        }
    }
    // Each transfer is built once for the whole suite: padding it to three
    // chunks takes the script a while.
    static const std::vector<std::vector<std::uint8_t>>& Frames(const std::string& name) {
        // The returned reference stays good while other names are added, because a std::map
        // doesn't move its elements on insertion.
        static std::map<std::string, std::vector<std::vector<std::uint8_t>>> built;
        auto it = built.find(name);
        if (it == built.end()) it = built.emplace(name, Transfer("frames " + name)).first;
        return it->second;
    }
    static LoginNet& Net() { return LoginNet::GetInstance(); }
    static bool CanSend() { return MsgMgrInstance::GetInstance().CanSendMsg; }
    // The lines of the handlers' own progress log.
    static std::vector<std::string> Progress(const stage::LogCapture& log) {
        std::vector<std::string> out;
        for (const std::string& line : log.Messages()) {
            // The prefix has 18 characters and one separator follows, so 19 leaves the step with
            // its trailing space, as in "2 ". A matching line needs at least that separator, since
            // substr throws when the start lies past the end.
            if (line.rfind("OnMsgAckPlayerData", 0) == 0) out.push_back(line.substr(19));
        }
        return out;
    }
    BaseDataInfo& Base() { return *role->info.m_baseinfo; }
    LoginLogic& Screen() { return login->screen; }
    // The login screen's entry ran (AckLogin: the world is entered).
    bool Entered() { return Screen().m_bEnterWorld; }

    std::shared_ptr<MainRole> role;
    std::unique_ptr<logintest::LoginScreen> login;
    stagetest::TempDir folder;
    std::unique_ptr<RWCharData> saves;
};

// Both conditions for entering hold here, so the last chunk should carry the login through to the
// world, and the checks cover what that one message changes.
TEST_F(LoginNetPlayerDataTest, ACompleteTransferLoadsTheCharacterAndConfirmsTheLogin) {
    Screen().m_bShowNewAccount = true;
    Net().m_bNeedEnter = true;
    stage::LogCapture log;
    Send<Msg_S_C_Ack_CharInfo>("login");
    // The three chunks log a 2 each, 3 follows once the last is in, and 5 ends a transfer that was
    // applied. An unreadable one ends with 4 instead.
    EXPECT_EQ(Progress(log), (std::vector<std::string>{"2 ", "2 ", "2 ", "3 ", "5 "}));
    EXPECT_EQ(Base().GetOnlyID(), 1001);
    EXPECT_TRUE(Entered());
    EXPECT_TRUE(Net().m_bDataLoaded);
    EXPECT_TRUE(CanSend());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(Screen().m_fStartLoginTime, LoginLogic::kTimerStopped);
    // One log of type 1 with the width and height set in SetUp; the other four values stay 0.
    EXPECT_EQ(ActionLogs(), (std::vector<std::vector<std::int32_t>>{{1, 1334, 750, 0, 0, 0, 0}}));
    EXPECT_TRUE(LoginNet::m_bReLogin);
    // An index of -1 means the buffer holds no chunk, so a later transfer can start from its first
    // one.
    EXPECT_EQ(Net().m_pServerCharData.m_nIndex, -1);
}

// Chunk 2 arrives while chunk 1 is still due, so nothing may be read into the character. Sending
// all the frames again from chunk 0 must then succeed without any reset by the test.
TEST_F(LoginNetPlayerDataTest, ALostChunkAppliesNothingAndARestartedTransferCompletes) {
    stage::LogCapture quiet;
    Send<Msg_S_C_Ack_CharInfo>("login", {0, 2});
    EXPECT_EQ(Base().GetOnlyID(), 0);
    EXPECT_FALSE(Net().m_bDataLoaded);
    EXPECT_FALSE(CanSend());
    // The time-out still runs, since the login isn't complete.
    EXPECT_EQ(Screen().m_fStartLoginTime, 0.0f);
    EXPECT_TRUE(ActionLogs().empty());
    // As ever, a message of the transfer confirms the login.
    EXPECT_TRUE(LoginNet::m_bReLogin);

    Send<Msg_S_C_Ack_CharInfo>("login");
    EXPECT_EQ(Base().GetOnlyID(), 1001);
    EXPECT_TRUE(Net().m_bDataLoaded);
}

// Covers the case where the login's own time-out can no longer report the problem, because it was
// stopped before the chunks dried up.
TEST_F(LoginNetPlayerDataTest, ATransferThatStopsShortLogsOnceWhatNeverCame) {
    // The login result stopped the login's time-out; the last chunk never comes.
    Screen().m_fStartLoginTime = LoginLogic::kTimerStopped;
    {
        stage::LogCapture quiet;
        Send<Msg_S_C_Ack_CharInfo>("login", {0, 1});
    }
    const CClientData& data = Net().m_pServerCharData;
    // Index 1 is the last chunk taken. The buffer is held by reference and read again for the
    // expected text, so the stall report must leave its lengths as they were.
    ASSERT_EQ(data.m_nIndex, 1);
    const std::string missing = std::to_string(data.nMaxLength - data.nCurLength);
    stage::LogCapture log;
    // The login screen's frames: nothing until the stall has lasted its time.
    Screen().UpdateUI(0.0f, LoginNet::kTransferStall - 1.0f);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    // The first call stops one short of kTransferStall and this one reaches it exactly, so the
    // limit itself counts as a stall. The next call adds a whole further stall and must not log a
    // second line.
    Screen().UpdateUI(0.0f, 1.0f);
    Screen().UpdateUI(0.0f, LoginNet::kTransferStall);
    ASSERT_EQ(log.Count(stage::LogLevel::Error), 1u) << "one line, once";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error,
                             "the player data stopped short: " + std::to_string(data.nCurLength) + " of " +
                                 std::to_string(data.nMaxLength) + " bytes came in chunks 0 to 1; the last " +
                                 missing + " bytes never came"));
    // The transfer sent again completes.
    log.Clear();
    Send<Msg_S_C_Ack_CharInfo>("login");
    EXPECT_EQ(Base().GetOnlyID(), 1001);
    // A completed transfer is no longer watched: twice the stall time passes without a new report.
    Screen().UpdateUI(0.0f, LoginNet::kTransferStall * 2.0f);
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "stopped short"));
}

TEST_F(LoginNetPlayerDataTest, TheServersDataClearsTheLocalFirstAndTheSavedPositionFollowsItsRules) {
    struct Case {
        bool bUseServerData;
        bool bGMLogin;
        float y;  // the saved height the record's 0 becomes
        bool cleared;
    };
    // Without the rule the data block lifts a height of 0 off the floor.
    const Case cases[] = {{false, false, 10.0f, false}, {true, false, 0.0f, true}, {false, true, 0.0f, false}};
    // With neither flag, the record's height 0 becomes 10 and the local save stays. With
    // m_bUseServerData the height stays 0 and the save is gone. With m_bUseGMLogin the height
    // stays 0 too, but the save is kept.
    for (const Case& c : cases) {
        // The case before has loaded a character and may have removed the save, so the whole
        // fixture is rebuilt. The flags are set only afterwards, because SetUp resets LoginNet.
        TearDown();
        SetUp();
        LoginNet::m_bUseServerData = c.bUseServerData;
        Net().m_bUseGMLogin = c.bGMLogin;
        stage::LogCapture quiet;
        Send<Msg_S_C_Ack_CharInfo>("login");
        // The local data is cleared before the server's is read into it:
        // the record read from the server is whole either way.
        EXPECT_EQ(Base().GetOnlyID(), 1001) << c.bUseServerData << c.bGMLogin;
        EXPECT_EQ(std::filesystem::exists(saves->SavePath()), !c.cleared) << "the local save set aside";
        // The sideways coordinates come through unchanged in all three cases; only the height
        // depends on the flags.
        EXPECT_EQ(Base().m_vecPos.x, 1.5f);
        EXPECT_EQ(Base().m_vecPos.y, c.y) << c.bUseServerData << c.bGMLogin;
        EXPECT_EQ(Base().m_vecPos.z, -3.0f);
    }
}

// Entering needs m_bNeedEnter and m_bCanEnter together. Either one missing holds back the entry
// but not the loading, so the character is there when the missing condition is met later.
TEST_F(LoginNetPlayerDataTest, TheEnterRuleWaitsForTheRealNameReplyAndAPendingUpdate) {
    struct Case {
        bool bNeedEnter;
        bool bCanEnter;
        bool entered;
    };
    for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        TearDown();
        SetUp();
        Net().m_bNeedEnter = c.bNeedEnter;
        Screen().m_bCanEnter = c.bCanEnter;
        stage::LogCapture quiet;
        Send<Msg_S_C_Ack_CharInfo>("login");
        EXPECT_EQ(Entered(), c.entered) << c.bNeedEnter << c.bCanEnter;
        EXPECT_TRUE(Net().m_bDataLoaded);
    }
}

// The transfer arrives complete but its content can't be unpacked. Unlike a lost chunk, this must
// not confirm the login, and the time-out keeps running.
TEST_F(LoginNetPlayerDataTest, AnUnreadableTransferConfirmsNothingAndLeavesTheBufferEmpty) {
    stage::LogCapture log;
    Send<Msg_S_C_Ack_CharInfo>("not_zlib");
    EXPECT_EQ(Progress(log), (std::vector<std::string>{"2 ", "3 ", "4 "}));
    EXPECT_EQ(Base().GetOnlyID(), 0);
    // The failed bytes have to be dropped, or the first chunk of the next transfer would meet a
    // buffer that is already in use.
    EXPECT_EQ(Net().m_pServerCharData.m_nIndex, -1);
    EXPECT_TRUE(Net().m_pServerCharData.byServerData.empty());
    EXPECT_FALSE(LoginNet::m_bReLogin);
    EXPECT_FALSE(Net().m_bDataLoaded);
    EXPECT_EQ(Screen().m_fStartLoginTime, 0.0f);
    // The next transfer is taken.
    Send<Msg_S_C_Ack_CharInfo>("login");
    EXPECT_EQ(Base().GetOnlyID(), 1001);
}

// The first half already loads the character and allows sending, while entering waits for the
// second. A change that enters on the first half would show a world whose remaining data hasn't
// been read.
TEST_F(LoginNetPlayerDataTest, TheSplitTransferEntersTheWorldWithItsSecondHalf) {
    stage::LogCapture quiet;
    Send<Msg_S_C_Ack_CharInfo_Qovu>("login_first");
    EXPECT_EQ(Base().GetOnlyID(), 1001);
    EXPECT_TRUE(Net().m_bDataLoaded);
    EXPECT_TRUE(CanSend());
    EXPECT_TRUE(role->role->m_bUseSplitCharData);
    EXPECT_FALSE(role->role->m_bEnterWorld) << "the first half does not enter";
    Send<Msg_S_C_Ack_CharInfo_Qovu>("login_second");
    // This entry is checked after the second half to show that its data reached the item block as
    // well.
    EXPECT_EQ(role->info.m_iteminfo->m_lstTakeRestoreItem[1], 4);
    EXPECT_TRUE(role->role->m_bEnterWorld) << "the second half enters the world";
    // Unlike the transfer in one piece, the split one queues no screen-size log.
    EXPECT_TRUE(ActionLogs().empty());
    EXPECT_TRUE(LoginNet::m_bReLogin);
}

TEST_F(LoginNetPlayerDataTest, ASplitPartOfAnotherTypeIsDroppedAndEmptiesTheBuffer) {
    stage::LogCapture quiet;
    // Leaves one chunk waiting, so the index of -1 below proves that the buffer was emptied and
    // not merely unused.
    Send<Msg_S_C_Ack_CharInfo>("login", {0});
    auto msg = msgtest::DecodeAs<Msg_S_C_Ack_CharInfo_Qovu>(Frames("login_first").at(0));
    ASSERT_TRUE(msg);
    msg->nDataType = 5;
    // The chunk above has already confirmed the login, as any message of a transfer in progress
    // does; the flag is cleared so that only the dropped part is judged.
    LoginNet::m_bReLogin = false;
    EXPECT_TRUE(Net().ProcessMsg(msg.get()));
    EXPECT_EQ(Net().m_pServerCharData.m_nIndex, -1);
    EXPECT_FALSE(LoginNet::m_bReLogin);
    EXPECT_EQ(Base().GetOnlyID(), 0);
}

}  // namespace
