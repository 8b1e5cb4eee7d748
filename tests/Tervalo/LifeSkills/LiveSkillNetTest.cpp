// The life-skill requests and replies: the request bodies as python3's json
// reads them and the shared lock each one tests and takes, the reply tables
// (1206's by making kind), what the replies store in the main role's records
// and hand to the screens, the plot update that moves the crops in the
// world, and replies naming values outside their ranges.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/LiveSkillHost.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqFishResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowStart.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillGet.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillToolLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateGrowInfo.h"
#include "Tervalo/Messages/Msg_S_C_AckAllMakeLiveItem.h"
#include "Tervalo/Messages/Msg_S_C_AckFishResult.h"
#include "Tervalo/Messages/Msg_S_C_AckGrowHarvest.h"
#include "Tervalo/Messages/Msg_S_C_AckGrowStart.h"
#include "Tervalo/Messages/Msg_S_C_AckLiveSkillGet.h"
#include "Tervalo/Messages/Msg_S_C_AckMakeLiveItem.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AckUpdateGrowInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_GrowOpe.h"
#include "Tervalo/Messages/Msg_S_C_Ack_LiveSkillToolLevelUp.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CGrowTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using Log = std::vector<std::string>;

// Records what the replies hand to the screens and the crops.
struct ScreenHost : LiveSkillHost {
    void ShowGrowEventEff(std::uint64_t uId, std::int32_t nEventID) override {
        const auto crop = GameGrowMgr::GetInstance().Get(uId);
        Note("effect " + std::to_string(uId) + " " + std::to_string(nEventID) + " on state " +
             std::to_string(crop ? static_cast<int>(crop->CurGrowState()) : -1));
    }
    bool IsPlayGrowOpeAnim(std::int32_t nGrowMapID) override { return busy.contains(nGrowMapID); }
    void AckLiveSkillStart(std::int32_t t, std::int32_t id, std::int32_t i) override {
        Note("read " + std::to_string(t) + " " + std::to_string(id) + " " + std::to_string(i));
    }
    void AckLiveSkillGet() override { Note("read got"); }
    void AckCollectStart(std::int32_t t, std::int32_t id, std::int32_t i) override {
        Note("collect " + std::to_string(t) + " " + std::to_string(id) + " " + std::to_string(i));
    }
    void AckFishResult(std::int32_t s) override { Note("fish " + std::to_string(s)); }
    void AckGrowStart(std::int32_t g, std::int32_t p, std::int32_t st, float x, float y, std::int64_t t,
                      std::int32_t e) override {
        Note("sown " + std::to_string(g) + " " + std::to_string(p) + " " + std::to_string(st) + " " +
             std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) + " " +
             std::to_string(t) + " " + std::to_string(e));
    }
    void AckRemoveGrow(std::int32_t p) override { Note("removed " + std::to_string(p)); }
    void AckGrowHarvest(std::int32_t p, std::int32_t e, std::int32_t l, bool up) override {
        Note("harvest " + std::to_string(p) + " " + std::to_string(e) + " " + std::to_string(l) + " " + std::to_string(up));
    }
    void AckGrowOpe(std::int32_t p, std::int32_t e, std::int32_t s, std::int64_t t, std::int32_t f) override {
        Note("tended " + std::to_string(p) + " " + std::to_string(e) + " " + std::to_string(s) + " " + std::to_string(t) +
             " " + std::to_string(f));
    }
    void AckGrowOpeRefused(std::int32_t p) override { Note("tend free " + std::to_string(p)); }
    void RefreshTuDiLvUpInfo() override { Note("land panel"); }
    void RefreshGrow() override { Note("refresh grow"); }
    void ClearAllMakeData() override { Note("clear make-all"); }
    void ShowLianDanSuccEff() override { Note("succ eff"); }
    void ShowLianDanFailEff() override { Note("fail eff"); }
    void ShowGetSuccItem(std::int32_t id) override { Note("item " + std::to_string(id)); }
    void SetStartBtnVisable(bool b) override { Note(std::string("start ") + (b ? "shown" : "hidden")); }

    void Note(const std::string& s) { calls.push_back(s); }
    Log calls;
    std::set<std::int32_t> busy;
};

struct HungerHost : MainRoleHost {
    void CheckHungryBuff() override { ++hunger; }
    int hunger = 0;
};

class LiveSkillNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        screens = std::make_shared<ScreenHost>();
        LiveSkillHost::SetHost(screens);
        hunger = std::make_shared<HungerHost>();
        CMainRole::SetHost(hunger);
        Strings({{"282", "relogin"}, {"289", "no material"}, {"292", "no item"}, {"301", "del fail"},
                 {"400", "herb up"}, {"407", "fish up"}, {"418", "sown already"}, {"440", "max"},
                 {"567", "ore up"}, {"474", "pills +{0}"}, {"475", "carving +{0}"}, {"476", "cooking +{0}"},
                 {"478", "brewing +{0}"}, {"479", "growing +{0}"}, {"480", "carving up"}, {"481", "pills up"},
                 {"482", "cooking up"}, {"483", "growing up"}, {"484", "brewing up"}, {"689", "ripe at {0};{1}"},
                 {"690", "withered at {0};{1}"}, {"824", "cook lv {0}"}, {"825", "pill lv {0}"},
                 {"826", "carve lv {0}"}, {"827", "grow lv {0}"}, {"828", "brew lv {0}"}, {"898", "m3 cook"},
                 {"899", "m3 pill"}, {"900", "m3 brew"}, {"904", "m32 cook"}, {"905", "m32 pill"},
                 {"906", "m32 brew"}, {"948", "m8 pill"}, {"949", "m8 cook"}, {"950", "m8 brew"},
                 {"1001", "m21 pill"}, {"1002", "m21 cook"}, {"1003", "m21 brew"}, {"1004", "m21 carve"}});
    }
    void TearDown() override {
        LiveSkillHost::SetHost(nullptr);
        CMainRole::SetHost(nullptr);
        GameGrowMgr::GetInstance().CleanUp(true);
        GameGrowMgr::ResetInstance();
        CGrowTable::m_instance = nullptr;
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    static void ResetWorld() { makingtest::MakingWorld::Reset(); }
    template <class M>
    static std::vector<M*> Sent() {
        return makingtest::MakingWorld::Sent<M>();
    }
    static int SentCount() { return MsgMgrInstance::GetInstance().m_lstMsg.Count(); }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }

    // The reply handled with the lock taken: the tips and the screen calls,
    // and whether the lock is still taken.
    struct Outcome {
        Log tips;
        Log calls;
        bool locked = false;
    };
    template <class M>
    Outcome Handle(M& msg) {
        host->tips.clear();
        screens->calls.clear();
        UIUpdate::Instance().NeedUpdateUI(false);
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(LiveSkillNet::Instance().ProcessMsg(msg));
        return {host->tips, screens->calls, LogicCommonNet::IsLock()};
    }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<ScreenHost> screens;
    std::shared_ptr<HungerHost> hunger;
};

TEST_F(LiveSkillNetTest, EachRequestTestsAndTakesTheLockAsItsKindDoes) {
    LiveSkillNet::ItemCounts one;
    one.Add(10, 1);
    struct Case {
        const char* name;
        void (*send)(const LiveSkillNet::ItemCounts&);
        bool guarded;  // refused while the lock is taken, and takes it
    };
    const std::vector<Case> cases = {
        {"99 start", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqLiveSkillStart(2, 3001, true); }, true},
        {"105", [](const LiveSkillNet::ItemCounts& m) { LiveSkillNet::ReqLiveSkillMakeResult(true, 2, 5, 1, &m); }, true},
        {"113", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqGrowHarvest(5, 1, false); }, true},
        {"218", [](const LiveSkillNet::ItemCounts& m) { LiveSkillNet::ReqAllLiveSkillMakeResult(3, &m); }, true},
        {"99 collect", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqLiveSkillGet(6, 40, true); }, false},
        {"111", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqFishResult(false, 3); }, false},
        {"112", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqGrowStart(501, 5, 1, 7, {1, 2, 3}); }, false},
        {"219", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqLiveSkillToolLevelUp(1); }, false},
        {"220", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqAllGrowHarvest(3); }, false},
        {"221", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqGrowOpe(1, 2); }, false},
    };
    for (const Case& c : cases) {
        LogicCommonNet::IsLock(false);
        const int before = SentCount();
        c.send(one);
        EXPECT_EQ(SentCount(), before + 1) << c.name;
        EXPECT_EQ(LogicCommonNet::IsLock(), c.guarded) << c.name << " takes the lock";
        LogicCommonNet::IsLock(true);
        c.send(one);
        EXPECT_EQ(SentCount(), before + (c.guarded ? 1 : 2)) << c.name << " while locked";
        EXPECT_TRUE(LogicCommonNet::IsLock()) << c.name;
    }
}

TEST_F(LiveSkillNetTest, TheRequestBodiesAsPythonReadsThem) {
    // The role stands at the origin here (it has no model): its x and z go out.
    LiveSkillNet::ReqLiveSkillStart(2, 3001, true);
    LogicCommonNet::IsLock(false);
    stage::LogCapture log;
    LiveSkillNet::ReqLiveSkillGet(6, 40, false);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "发送消息Msg_C_S_ReqLiveSkillGet"));
    const auto gets = Sent<Msg_C_S_ReqLiveSkillGet>();
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(bodies::BodyPairs(*gets[0]), "1LE=\"2\" 2LD=\"3001\" 3ST=\"1\" 4PX=\"0\" 5PY=\"0\" 6HD=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*gets[1]), "1LE=\"6\" 2LD=\"40\" 3ST=\"0\" 4PX=\"0\" 5PY=\"0\" 6HD=\"0\"\n");

    // Three materials in the map's order (not sorted), ten recipes.
    LiveSkillNet::ItemCounts materials;
    materials.Add(30, 1);
    materials.Add(10, 2);
    materials.Add(20, 3);
    LogicCommonNet::IsLock(false);
    LiveSkillNet::ReqLiveSkillMakeResult(true, 3, 55, 2, &materials);
    const auto make = Sent<Msg_C_S_ReqMakeLiveItem>();
    ASSERT_EQ(make.size(), 1u);
    const std::string makeBody = bodies::BodyPairs(*make[0]);
    EXPECT_NE(makeBody.find("1LE=\"3\" 2RD=\"55\" 3NT=\"2\" 4SD=\"1\""), std::string::npos) << makeBody;
    EXPECT_NE(makeBody.find("30"), std::string::npos);
    EXPECT_LT(makeBody.find("\"30\""), makeBody.find("\"10\"")) << makeBody;
    EXPECT_LT(makeBody.find("\"10\""), makeBody.find("\"20\"")) << makeBody;

    LiveSkillNet::ItemCounts recipes;
    for (int i = 1; i <= 10; ++i) recipes.Add(100 + i, i);
    LogicCommonNet::IsLock(false);
    LiveSkillNet::ReqAllLiveSkillMakeResult(3, &recipes);
    const auto all = Sent<Msg_C_S_ReqAllMakeLiveItem>();
    ASSERT_EQ(all.size(), 1u);
    const auto count = externaltool::RunCommand(externaltool::Python() + " -c \"import json,sys; d=json.loads(sys.argv[1]); "
                                                "print(len(d['2AE']), d['2AE'][9])\" '" + bodies::Body(*all[0]) + "'")
                           .out;
    EXPECT_EQ(count.substr(0, 3), "10 ") << count;
    EXPECT_NE(count.find("110"), std::string::npos) << count;

    // The item number widened to 64 bits; the plot position its x and z.
    LiveSkillNet::ReqGrowStart(4000000001LL, 5, 2, 7, {1.1f, 2.0f, 3.3f});
    const auto grow = Sent<Msg_C_S_ReqGrowStart>();
    ASSERT_EQ(grow.size(), 1u);
    const std::string growBody = bodies::BodyPairs(*grow[0]);
    EXPECT_NE(growBody.find("1ID=\"4000000001\" 2GD=\"5\" 3GD=\"2\" 4SD=\"7\""), std::string::npos) << growBody;
    // Each float text reads back, in python, as the same float32.
    const auto same = externaltool::RunCommand(
                          externaltool::Python() +
                          " -c \"import json,struct,sys; d=json.loads(sys.argv[1]); "
                          "f=lambda v: struct.unpack('<f', struct.pack('<f', float(v)))[0]; "
                          "print(f(d['5PX']) == f(1.1) and f(d['6PY']) == f(3.3))\" '" + bodies::Body(*grow[0]) + "'")
                          .out;
    EXPECT_EQ(same, "True\n") << growBody;
}

TEST_F(LiveSkillNetTest, EmptyMapsAMissingPlotOrABusyPlotSendNothing) {
    LiveSkillNet::ItemCounts empty;
    LiveSkillNet::ReqLiveSkillMakeResult(true, 2, 5, 1, nullptr);
    LiveSkillNet::ReqLiveSkillMakeResult(true, 2, 5, 1, &empty);
    LiveSkillNet::ReqAllLiveSkillMakeResult(3, nullptr);
    LiveSkillNet::ReqAllLiveSkillMakeResult(3, &empty);
    LiveSkillNet::UpdateGrowInfo(nullptr);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_FALSE(LogicCommonNet::IsLock());

    CGrowMapInfo& plot = Master().m_pGrowData.AddGrowMapInfo(3, 5, 2, 0, 4, 80, {1, 2}, 7);
    screens->busy.insert(3);
    LiveSkillNet::UpdateGrowInfo(&plot);
    EXPECT_EQ(SentCount(), 0);
    screens->busy.clear();
    LiveSkillNet::UpdateGrowInfo(&plot);
    const auto sent = Sent<Msg_C_S_ReqUpdateGrowInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodies::BodyPairs(*sent[0]), "1GD=\"3\" 2HC=\"80\" 3ED=\"4\" 4SE=\"2\"\n");
}

TEST_F(LiveSkillNetTest, TheGatheringReplyByResultKindAndInterval) {
    Master().m_pCollectData.SetData(2, 10);
    Master().m_pCollectKuangData.SetData(4, 10);
    struct Case {
        int result, kind, interval, progress, level;
        Log tips, calls;
        const char* note;
    };
    const std::vector<Case> cases = {
        {0, 2, 30, 0, 0, {}, {"read 2 3001 30"}, "a reading starts"},
        {0, 3, 30, 0, 0, {}, {"collect 3 3001 30"}, "a gathering starts"},
        {0, 4, 30, 0, 0, {}, {"collect 4 3001 30"}, "a search starts"},
        {0, 6, 30, 0, 0, {}, {"collect 6 3001 30"}, "an NPC operation starts"},
        {0, 0, 30, 0, 0, {}, {}, "fishing has no start here"},
        {0, 2, 0, 0, 0, {}, {"read got"}, "a reading's result only marks the screens"},
        {0, 6, 0, 0, 0, {}, {}, ""},
        {33, 3, 0, 1, 2, {}, {}, "herb level unchanged: no tip"},
        {33, 3, 0, 1, 3, {"herb up"}, {}, ""},
        {33, 3, 0, 2, 5, {"ore up"}, {}, ""},
        {33, 3, 0, 9, 5, {}, {}, "other progress values do nothing"},
        {7, 2, 0, 0, 0, {"del fail"}, {}, ""},
        {5, 2, 0, 0, 0, {"relogin"}, {}, ""},
        {5, 42, 0, 0, 0, {"relogin"}, {}, "a kind out of range only tips"},
        {0, 42, 30, 0, 0, {}, {}, ""},
    };
    for (const Case& c : cases) {
        Msg_S_C_AckLiveSkillGet msg;
        msg.nResult = c.result;
        msg.nLiveType = c.kind;
        msg.nLiveSkillID = 3001;
        msg.nIntervalTime = c.interval;
        msg.nProgress = c.progress;
        msg.nCurExp = 77;
        msg.nLevel = c.level;
        stage::LogCapture log;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, c.tips) << c.result << "/" << c.kind << " " << c.note;
        EXPECT_EQ(o.calls, c.calls) << c.result << "/" << c.kind << " " << c.note;
        EXPECT_FALSE(o.locked) << c.note;
        if (c.interval == 0) {
            EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "发送消息Msg_S_C_AckLiveSkillGet：" + std::to_string(c.result) +
                                                                "," + std::to_string(c.kind)));
        }
    }
    EXPECT_EQ(Master().m_pCollectData.GetLevel(), 3);
    EXPECT_EQ(Master().m_pCollectData.GetExp(), 77);
    EXPECT_EQ(Master().m_pCollectKuangData.GetLevel(), 5);
}

TEST_F(LiveSkillNetTest, ARefusedMakingShowsItsRowByKindAndDropsTheMakeAllList) {
    Master().m_pCookData.SetData(6, 0);
    // Row by result (3, 4, 8, 13, 21, 32, other) and kind (1 to 5); "" shows nothing.
    const std::vector<std::pair<int, std::vector<std::string>>> table = {
        {3, {"", "m3 pill", "m3 cook", "", "m3 brew"}},
        {4, {"no material", "no material", "no material", "no material", "no material"}},
        {8, {"", "m8 pill", "m8 cook", "", "m8 brew"}},
        {13, {"carve lv 1", "pill lv 1", "cook lv 6", "grow lv 1", "brew lv 1"}},
        {21, {"m21 carve", "m21 pill", "m21 cook", "", "m21 brew"}},
        {32, {"", "m32 pill", "m32 cook", "", "m32 brew"}},
        {99, {"relogin", "relogin", "relogin", "relogin", "relogin"}},
    };
    for (const auto& [result, rows] : table) {
        for (int kind = 1; kind <= 5; ++kind) {
            Msg_S_C_AckMakeLiveItem msg;
            msg.nResult = result;
            msg.nLiveType = kind;
            const Outcome o = Handle(msg);
            const std::string& want = rows[static_cast<std::size_t>(kind - 1)];
            EXPECT_EQ(o.tips, want.empty() ? Log{} : Log{want}) << result << "/" << kind;
            EXPECT_EQ(o.calls, Log{"clear make-all"}) << result << "/" << kind;
            EXPECT_FALSE(o.locked);
            EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
        }
    }
    // A kind out of range: the tip and the lock only.
    Msg_S_C_AckMakeLiveItem msg;
    msg.nResult = 4;
    msg.nLiveType = 9;
    const Outcome o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"relogin"});
    EXPECT_TRUE(o.calls.empty());
    EXPECT_FALSE(o.locked);
}

TEST_F(LiveSkillNetTest, AnAcceptedMakingUpdatesTheRecordShowsTheGainAndTheItem) {
    struct Case {
        int kind;
        bool succeed, levelUp;
        Log tips, calls;
        int hunger;
    };
    const std::vector<Case> cases = {
        {1, true, false, {"carving +15"}, {"succ eff", "item 900", "start shown"}, 0},
        {2, true, true, {"pills +15", "pills up"}, {"succ eff", "item 900", "start shown"}, 0},
        {3, true, true, {"cooking +15", "cooking up"}, {"succ eff", "item 900", "start shown"}, 1},
        {5, true, false, {"brewing +15"}, {"succ eff", "item 900", "start shown"}, 0},
        // Growing land has no making record: no gain tip.
        {4, true, true, {}, {"succ eff", "item 900", "start shown"}, 0},
        {3, false, false, {}, {"fail eff", "start shown"}, 0},
    };
    for (const Case& c : cases) {
        hunger->hunger = 0;
        Msg_S_C_AckMakeLiveItem msg;
        msg.nLiveType = c.kind;
        msg.bSucceed = c.succeed;
        msg.nGetExp = 15;
        msg.bLvUp = c.levelUp;
        msg.nLiveExp = 40;
        msg.nLiveLv = 8;
        msg.nDropItemID = 900;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, c.tips) << c.kind << c.succeed;
        EXPECT_EQ(o.calls, c.calls) << c.kind << c.succeed;
        EXPECT_EQ(hunger->hunger, c.hunger) << c.kind;
        EXPECT_FALSE(o.locked);
    }
    EXPECT_EQ(Master().m_pDiaoZhuoData.GetLevel(), 8);
    EXPECT_EQ(Master().m_pDiaoZhuoData.GetExp(), 40);
}

TEST_F(LiveSkillNetTest, TheMakeAllReplyKeepsItsListWhenRefused) {
    Master().m_pLianDanData.SetData(4, 0);
    struct Case {
        int result;
        Log tips, calls;
    };
    const std::vector<Case> cases = {
        {13, {"pill lv 4"}, {}},
        {4, {"no material"}, {}},
        {9, {"relogin"}, {}},
        {0, {"pills +15", "pills up"}, {"succ eff", "start shown"}},
    };
    for (const Case& c : cases) {
        Msg_S_C_AckAllMakeLiveItem msg;
        msg.nResult = c.result;
        msg.nLiveType = 2;
        msg.nGetExp = 15;
        msg.bLvUp = true;
        msg.nLiveExp = 3;
        msg.nLiveLv = 5;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, c.tips) << c.result;
        EXPECT_EQ(o.calls, c.calls) << c.result;
        EXPECT_FALSE(o.locked);
    }
    EXPECT_EQ(Master().m_pLianDanData.GetLevel(), 5);
}

TEST_F(LiveSkillNetTest, FishingHarvestToolAndTendingReplies) {
    Master().m_pFishData.SetData(2, 0, 0);
    // Fishing: 0 and 33 update the record; only 0 reaches the page; the lock stays.
    for (const auto& [result, fail, level, tips, calls] : std::vector<std::tuple<int, bool, int, Log, Log>>{
             {0, true, 2, {}, {"fish 5"}},
             {0, false, 3, {"fish up"}, {"fish 4"}},
             {33, false, 3, {}, {}},
             {4, false, 9, {"no material"}, {}},
             {7, false, 9, {"del fail"}, {}},
             {2, false, 9, {"relogin"}, {}}}) {
        Msg_S_C_AckFishResult msg;
        msg.nResult = result;
        msg.bFail = fail;
        msg.nFishCount = 6;
        msg.nExp = 12;
        msg.nLevel = level;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result;
        EXPECT_EQ(o.calls, calls) << result;
        EXPECT_TRUE(o.locked) << "fishing leaves the lock alone";
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    }
    EXPECT_EQ(Master().m_pFishData.GetCount(), 6);
    EXPECT_EQ(Master().m_pFishData.GetLevel(), 3);

    // Sowing.
    for (const auto& [result, plot, tips, calls] : std::vector<std::tuple<int, int, Log, Log>>{
             {0, 2, {}, {"sown 5 2 7 4 9 1700000000 3"}},
             {31, 2, {"sown already"}, {}},
             {4, 2, {"no material"}, {}},
             {1, 2, {"relogin"}, {}},
             {0, 8, {}, {}}}) {
        Msg_S_C_AckGrowStart msg;
        msg.nResult = result;
        msg.nGrowID = 5;
        msg.nGrowMapID = plot;
        msg.nStationID = 7;
        msg.fPosX = 4.5f;
        msg.fPosY = 9.5f;
        msg.lStartTime = 1700000000;
        msg.nEventID = 3;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result << "/" << plot;
        EXPECT_EQ(o.calls, calls) << result << "/" << plot;
        EXPECT_FALSE(o.locked);
    }

    // Harvest and clearing.
    for (const auto& [result, remove, plot, tips, calls] : std::vector<std::tuple<int, bool, int, Log, Log>>{
             {0, true, 1, {}, {"removed 1"}},
             {0, false, 1, {}, {"harvest 1 20 4 1"}},
             {33, true, 1, {}, {"harvest 1 20 4 1"}},
             {1, false, 1, {"no item"}, {}},
             {6, false, 1, {"relogin"}, {}},
             {0, false, -1, {}, {}}}) {
        Msg_S_C_AckGrowHarvest msg;
        msg.nResult = result;
        msg.bRemove = remove;
        msg.nGrowMapID = plot;
        msg.nExp = 20;
        msg.nLevel = 4;
        msg.bLevelUp = true;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result << "/" << remove;
        EXPECT_EQ(o.calls, calls) << result << "/" << remove;
        EXPECT_FALSE(o.locked);
    }

    // Tool levels: the slot of the kind, the land panel for growing land.
    for (const auto& [result, kind, slot, tips, calls] : std::vector<std::tuple<int, int, int, Log, Log>>{
             {0, 1, 3, {}, {}},
             {0, 2, 2, {}, {}},
             {0, 3, 1, {}, {}},
             {0, 4, 5, {}, {"land panel"}},
             {0, 5, 4, {}, {}},
             {4, 1, 0, {"no material"}, {}},
             {6, 1, 0, {"no material"}, {}},
             {8, 1, 0, {"max"}, {}},
             {3, 1, 0, {"relogin"}, {}},
             {0, 7, 0, {}, {}}}) {
        Master().ClearLiveSkillToolLv();
        Msg_S_C_Ack_LiveSkillToolLevelUp msg;
        msg.nResult = result;
        msg.nLiveType = kind;
        msg.nZaoTaiLv = 6;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result << "/" << kind;
        EXPECT_EQ(o.calls, calls) << result << "/" << kind;
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(Master().GetLiveSkillToolLv(s), s == slot ? 6 : 0) << kind << " slot " << s;
        EXPECT_FALSE(o.locked);
    }

    // Tending: a refusal frees the plot on the page again; the lock stays.
    for (const auto& [result, plot, tips, calls] : std::vector<std::tuple<int, int, Log, Log>>{
             {0, 3, {}, {"tended 3 2 4 1700000100 1"}},
             {4, 3, {"no material"}, {"tend free 3"}},
             {5, 3, {"relogin"}, {"tend free 3"}},
             {4, 12, {"no material"}, {}}}) {
        Msg_S_C_Ack_GrowOpe msg;
        msg.nResult = result;
        msg.nGrowMapID = plot;
        msg.nEventID = 2;
        msg.nState = 4;
        msg.lTime = 1700000100;
        msg.nFeiCount = 1;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result;
        EXPECT_EQ(o.calls, calls) << result;
        EXPECT_TRUE(o.locked);
    }
}

TEST_F(LiveSkillNetTest, APlotUpdateRebuildsTheCropOnlyWhenItsModelChanges) {
    // Crop 5: one model for fruiting and ripe, another withered.
    logiccommontest::Install<CGrowTable, CGrowTableFixture>({
        {{"m_nID", "5"}, {"m_nBoZhongModelID", "601"}, {"m_nFaYaModelID", "602"}, {"m_nJieGuoModelID", "605"},
         {"m_nChengShuModelID", "605"}, {"m_nKuWeiModelID", "607"}},
    });
    CGrowMapInfo& plot = Master().m_pGrowData.AddGrowMapInfo(2, 5, 5, 0, 0, 100, {31.7f, -8.9f}, 7);
    GameMain::GetInstance().CreateGrow(2, 5, 5, 31.7f, -8.9f, 0.0f);
    const std::uint64_t uid = GameGrowMgr::UidOfPlot(2);
    const std::shared_ptr<CGrow> first = GameGrowMgr::GetInstance().Get(uid);
    ASSERT_NE(first, nullptr);

    Msg_S_C_Ack_AckUpdateGrowInfo msg;
    msg.nGrowMapID = 2;
    msg.nState = 6;
    msg.lTime = 1700000500;
    Outcome o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"ripe at 31;-8"});
    EXPECT_EQ(o.calls, Log{"refresh grow"});
    EXPECT_TRUE(o.locked) << "the plot update leaves the lock alone";
    EXPECT_EQ(GameGrowMgr::GetInstance().Get(uid), first) << "same model: the crop stays";
    EXPECT_EQ(first->CurGrowState(), eGrowState_JieGuo);
    EXPECT_EQ(plot.GetState(), 6);
    EXPECT_EQ(plot.GetTime(), 1700000500);

    // Withered, with a new event: the crop is rebuilt in the new state and
    // the event's effect lands on the new crop.
    plot.SetState(5);
    msg.nState = 7;
    msg.nEventID = 3;
    o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"withered at 31;-8"});
    const std::shared_ptr<CGrow> second = GameGrowMgr::GetInstance().Get(uid);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->CurGrowState(), eGrowState_KuWei);
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 1);
    // State 7 is above 5: no effect.
    EXPECT_EQ(o.calls, Log{"refresh grow"});

    plot.SetState(1);
    plot.SetEventID(0);
    msg.nState = 2;
    msg.nEventID = 4;
    o = Handle(msg);
    const std::shared_ptr<CGrow> third = GameGrowMgr::GetInstance().Get(uid);
    EXPECT_NE(third, second);
    EXPECT_EQ(o.calls, (Log{"effect 100002 4 on state 2", "refresh grow"})) << "the effect follows the rebuild";

    // A plot or a crop row that is missing stops the update.
    msg.nGrowMapID = 6;
    stage::LogCapture log;
    o = Handle(msg);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_TRUE(o.tips.empty());
    Master().m_pGrowData.AddGrowMapInfo(4, 99, 1, 0, 0, 100, {1, 1}, 7);
    msg.nGrowMapID = 4;
    o = Handle(msg);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(Master().m_pGrowData.GetGrowMapInfo(4)->GetState(), 2) << "the record is stored before the row is looked up";
}

// The plot's place is the server's: a place past int32 or not a number
// shows in the tip held at the limit (NaN as 0), logged.
TEST_F(LiveSkillNetTest, APlotPlaceOutOfRangeShowsHeldInTheTip) {
    logiccommontest::Install<CGrowTable, CGrowTableFixture>({{{"m_nID", "5"}}});
    Master().m_pGrowData.AddGrowMapInfo(2, 5, 5, 0, 0, 100, {std::nanf(""), -1e20f}, 7);
    Msg_S_C_Ack_AckUpdateGrowInfo msg;
    msg.nGrowMapID = 2;
    msg.nState = 6;
    stage::LogCapture log;
    const Outcome o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"ripe at 0;-2147483648"});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "grow plot x: NaN is out of range, held at 0"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning,
                             "grow plot y: -1.00000002004088E+20 is out of range, held at -2147483648"));
}

TEST_F(LiveSkillNetTest, PythonBuiltReplyBodiesComeThroughTheRoutes) {
    Master().m_pNiangJiuData.SetData(7, 0);
    JasonMsgRouter::ResetInstance();
    LiveSkillNet::InstallReplies();
    std::istringstream lines(
        externaltool::RunCommand(externaltool::Python() + " \"" + externaltool::Fixture("liveskill_bodies.py") + "\"")
            .out);
    struct Want {
        int number;
        Log tips, calls;
    };
    const std::vector<Want> wants = {
        {1197, {}, {"read 2 3001 30"}},
        {1206, {"brewing +15", "brewing up"}, {"succ eff", "item 900", "start shown"}},
        {1211, {"fish up"}, {"fish 5"}},
        {1212, {}, {"sown 5 2 7 4 -9 9000000001 3"}},
        {1213, {}, {"harvest 1 20 4 1"}},
        {1329, {"no material"}, {}},
        {1330, {}, {"land panel"}},
        {1331, {}, {}},
        {1332, {"no material"}, {"tend free 3"}},
    };
    std::size_t seen = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        const int number = std::stoi(line.substr(0, space));
        std::unique_ptr<MsgBase> msg =
            MsgCodec::Decode(msgtest::JsonFrame(static_cast<std::int16_t>(number), line.substr(space + 1)));
        ASSERT_TRUE(msg) << number;
        if (auto* get = dynamic_cast<Msg_S_C_AckLiveSkillGet*>(msg.get())) {
            EXPECT_EQ(get->lRefreshTime, 9000000000LL);
        }
        if (auto* sown = dynamic_cast<Msg_S_C_AckGrowStart*>(msg.get())) {
            EXPECT_FLOAT_EQ(sown->fPosX, 4.5f);
            EXPECT_FLOAT_EQ(sown->fPosY, -9.25f);
        }
        if (auto* update = dynamic_cast<Msg_S_C_Ack_AckUpdateGrowInfo*>(msg.get())) {
            EXPECT_EQ(update->lTime, 9000000002LL);
        }
        ASSERT_LT(seen, wants.size());
        const Want& want = wants[seen++];
        EXPECT_EQ(number, want.number);
        host->tips.clear();
        screens->calls.clear();
        EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::LiveSkillNet_ProcessMsg, *msg, nullptr));
        EXPECT_EQ(host->tips, want.tips) << number;
        EXPECT_EQ(screens->calls, want.calls) << number;
    }
    EXPECT_EQ(seen, wants.size());
    EXPECT_EQ(Master().m_pNiangJiuData.GetLevel(), 8);
    JasonMsgRouter::ResetInstance();
}

}  // namespace
