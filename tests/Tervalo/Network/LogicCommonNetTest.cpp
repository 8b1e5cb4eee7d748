// The request lock and the two error boxes that stop the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using msgtest::MsgMgrFixture;

// One flag behind both seams, as LogicCommon.m_bNotGame is in the game.
struct FakeLogicCommonNetServices final : ILogicCommonNetServices {
    std::shared_ptr<msgtest::FakeMsgMgrServices> manager;
    bool mainRole = true;
    stage::NullableString group = "G-12";
    std::string account = "hero01";
    std::string text110 = "数据错误 {0}";
    std::string text1142 = "账号{0}封禁至{1}：{2}";
    bool timerCancelled = false;
    std::vector<std::pair<std::string, std::string>> boxes;

    void SetNotGame() override { manager->notGame = true; }
    bool HasMainRole() override { return mainRole; }
    std::string GetString(int eType) override {
        switch (eType) {
            case 57: return "警告";
            case 110: return text110;
            case 1142: return text1142;
            default: return {};
        }
    }
    stage::NullableString GetGroupNumber() override { return group; }
    std::string GetTmpAccount() override { return account; }
    void CancelLoginTimer() override { timerCancelled = true; }
    void ShowStopBox(const std::string& title, const std::string& text) override { boxes.emplace_back(title, text); }
};

class LogicCommonNetTest : public MsgMgrFixture {
protected:
    void SetUp() override {
        MsgMgrFixture::SetUp();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        box = std::make_shared<FakeLogicCommonNetServices>();
        box->manager = services;
        LogicCommonNet::SetServices(box);
    }

    void TearDown() override {
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        MsgMgrFixture::TearDown();
    }

    // A feature's request operation as the game's request classes write it.
    static void RequestOperation() {
        if (LogicCommonNet::IsLock()) return;
        LogicCommonNet::IsLock(true);
        MsgMgr::GetInstance().InsertMsg(NetworkUtility::CreateMsg(46));
    }

    std::shared_ptr<FakeLogicCommonNetServices> box;
};

TEST_F(LogicCommonNetTest, LockReleasesItselfTwoSecondsAfterItWasLastTaken) {
    LogicCommonNet::IsLock(true);
    for (int i = 0; i < 3; ++i) LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);  // taken again after 1.5 s: a full two seconds more
    for (int i = 0; i < 3; ++i) LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(LogicCommonNet::m_fLockTime, 0.0f);

    // Released by the reply, it stays free; a free lock does not count.
    LogicCommonNet::IsLock(true);
    LogicCommonNet::IsLock(false);
    LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(LogicCommonNet::m_fLockTime, 2.0f);
}

TEST_F(LogicCommonNetTest, ARequestOperationTwiceInOneFrameQueuesOne) {
    RequestOperation();
    RequestOperation();
    EXPECT_EQ(Queued(), std::vector<int>{46});
    LogicCommonNet::Update(0.0f, 2.0f);
    RequestOperation();
    EXPECT_EQ(Queued(), (std::vector<int>{46, 46}));
}

TEST_F(LogicCommonNetTest, GameErrorShowsTheDataBox) {
    LogicCommonNet::GameError(false);
    EXPECT_TRUE(services->notGame);
    EXPECT_FALSE(box->timerCancelled);
    ASSERT_EQ(box->boxes.size(), 1u);
    EXPECT_EQ(box->boxes[0].first, "警告");
    EXPECT_EQ(box->boxes[0].second, "数据错误 G-12\nID:hero01");

    box->account.clear();
    box->group = stage::NullableString::Null();
    LogicCommonNet::GameError(true);
    EXPECT_TRUE(box->timerCancelled);
    EXPECT_EQ(box->boxes.back().second, "数据错误 ");
}

TEST_F(LogicCommonNetTest, WithoutTheMainRoleTheGameStopsWithoutABox) {
    box->mainRole = false;
    LogicCommonNet::GameError(true);
    LogicCommonNet::NotLoginTips("banned", 0);
    EXPECT_TRUE(services->notGame);
    EXPECT_TRUE(box->boxes.empty());
}

TEST_F(LogicCommonNetTest, NotLoginTipsShowsWhyTheLoginWasRefused) {
    // 1700000000 is 2023-11-14 22:13:20 UTC, the device zone of the tests.
    LogicCommonNet::NotLoginTips("违规", 1700000000);
    EXPECT_TRUE(services->notGame);
    EXPECT_TRUE(box->timerCancelled);
    ASSERT_EQ(box->boxes.size(), 1u);
    EXPECT_EQ(box->boxes[0].second, "账号hero01封禁至2023-11-14 22:13:20：违规");

    // An empty reason is a game-data error.
    box->timerCancelled = false;
    LogicCommonNet::NotLoginTips("", 1700000000);
    EXPECT_TRUE(box->timerCancelled);
    EXPECT_EQ(box->boxes.back().second, "数据错误 G-12\nID:hero01");
}

TEST_F(LogicCommonNetTest, ADamagedTableTextIsShownAsItIs) {
    stage::LogCapture log;
    box->text110 = "数据错误 {1}";
    LogicCommonNet::GameError(true);
    EXPECT_EQ(box->boxes.back().second, "数据错误 {1}\nID:hero01");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "string 110"));
}

TEST_F(LogicCommonNetTest, ErrorBoxesStopAllSendingForGood) {
    for (auto stop : {+[] { LogicCommonNet::GameError(true); }, +[] { LogicCommonNet::NotLoginTips("x", 0); }}) {
        services->notGame = false;
        ResetAll();
        SetUp();
        Mgr().OnConnectServer();
        CacheMsg::Instance().InitServerData("46");
        Mgr().InsertMsg(Request(46));
        CacheMsg::Instance().InitDelayTime(now);
        stop();
        for (int i = 0; i < 5; ++i) {
            now += 10000;
            Frame();
            CacheMsg::Instance().UpdateTime(5.0f);
        }
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(Queued(), std::vector<int>{46});
        EXPECT_TRUE(services->logins.empty());
        // Nothing clears the flag: the game stays stopped.
        Mgr().SetCanSendMsg(true);
        Frame();
        EXPECT_TRUE(Sent().empty());
    }
}

}  // namespace
