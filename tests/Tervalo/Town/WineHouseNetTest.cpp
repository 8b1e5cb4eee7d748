// The wine house's requests and replies: the refresh and recruit requests
// under the request lock, the refresh reply read from frames that
// tests/fixtures/wine_house_frames.py builds with python3's json, zlib and
// struct (the four records equal to python's, and every damaged variant
// dropped whole with one error line and the lock free), the result tips, the
// recruit replies and the routes. Then the town's building records.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Messages/MSG_S_C_AckTryHeroRecruit.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryHeroRecruit.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUpdateHero.h"
#include "Tervalo/Messages/Msg_S_C_AckTryHeroRecruitEx.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Town/CCtiy.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Town/WineHouseNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using Log = std::vector<std::string>;
using stage::LogCapture;
using stage::LogLevel;

// Runs the frame builder with the configured Python and returns what it printed. The paths are
// quoted so that spaces in them do not split the command; the arguments are passed as they stand.
std::string Script(const std::string& args) {
    return externaltool::RunCommand("\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                                    "/wine_house_frames.py\" " + args)
        .out;
}

// Asks the script for a named frame as hex text, turns it into bytes and decodes it as T. The
// tests run the same decoding that a frame from the network gets, without a connection.
template <class T>
std::unique_ptr<T> Frame(const std::string& name) {
    return msgtest::DecodeAs<T>(msgtest::FromHex(Script("frame " + name)));
}

// Keeps a main role and a roster with four tavern slots, so replies can be checked by what they do
// to the slots, the tips and the request lock.
class WineHouseNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The world is reset on the way in as well as on the way out, so state left by other tests
        // cannot leak in. The registrations below must follow it, because it resets what they
        // fill.
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        // The roster with the tavern's four slots, the first holding a hero.
        role->GetCharInfo().m_heroinfo->m_lstShopHero = {std::make_shared<CHero>(), std::make_shared<CHero>(),
                                                         std::make_shared<CHero>(), std::make_shared<CHero>()};
        Roster().InitHeroMgr();
        // Marks the first slot, so a test can tell at once whether a reply has touched it.
        Roster().ShopHeroes()[0]->GetHeroInfo().m_dwOnlyID = kSeated;
        Strings({{"282", "relogin"}, {"300", "no money"}});
    }
    void TearDown() override {
        // Some tests drop the role themselves, hence the check.
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    // Drops the singletons that the requests, replies and roster use, so each test starts with no
    // queued message, no held lock and no installed reply.
    static void ResetWorld() {
        GameHeroMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        LogicCommonNet::ResetInstance();
        JasonMsgRouter::ResetInstance();
    }
    static GameHeroMgr& Roster() { return GameHeroMgr::GetInstance(); }
    // The only id of the first slot's hero, until a reply changes the slot.
    static std::int64_t Seated() { return Roster().ShopHeroes()[0]->OnlyID(); }
    static constexpr std::int64_t kSeated = 880001;

    std::shared_ptr<CMainRole> role;
};

// The lock lets one request through at a time. Of four requests, two are refused for that reason
// or kept by freeing the lock in between: the second refresh and the recruit for slot 1 never
// reach the queue.
TEST_F(WineHouseNetTest, RefreshAndRecruitRequestsCarryTheirSlotAndTakeTheLock) {
    WineHouseNet::ReqTryUpdateHero(true);
    WineHouseNet::ReqTryUpdateHero(false);  // refused: the first holds the lock
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(false);
    WineHouseNet::ReqTryUpdateHero(false);
    LogicCommonNet::IsLock(false);
    WineHouseNet::ReqTryHeroRecruit(3);
    WineHouseNet::ReqTryHeroRecruit(1);
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1MY"), "32|1MY=1");
    EXPECT_EQ(msgtest::Slots(*sent[1], "1MY"), "32|1MY=0");
    EXPECT_EQ(msgtest::Slots(*sent[2], "1IX"), "33|1IX=3");
}

TEST_F(WineHouseNetTest, TheRefreshReplyHandsTheFourRecordsToTheRosterAndFreesTheLock) {
    // With the router emptied and only the wine house's replies installed, the call below proves
    // that the route itself is in place.
    JasonMsgRouter::ResetInstance();
    WineHouseNet::InstallReplies();
    auto msg = Frame<MSG_S_C_AckTryUpdateHero>("refresh");
    ASSERT_NE(msg, nullptr);
    // Stands for a request that is still waiting, so that the reply has a lock to free.
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::WineHouseNet_ProcessMsg, *msg, nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The tavern's slots hold the four records.
    const nlohmann::json expected = nlohmann::json::parse(Script("heroes"));
    // Both sizes are asserted before the loop indexes either list.
    ASSERT_EQ(expected.size(), 4u);
    ASSERT_EQ(Roster().ShopHeroes().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const HeroInfo& h = Roster().ShopHeroes()[i]->GetHeroInfo();
        const nlohmann::json& e = expected[i];
        // The script gives these fields as strings, so the numbers are turned into text for the
        // comparison; the base attributes further down are plain numbers.
        EXPECT_EQ(std::to_string(h.m_dwOnlyID), e["10OD"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.m_nID), e["11ID"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.GetQuality()), e["12QY"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.GetStarLevel()), e["13SL"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.GetStarExp()), e["14SP"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.GetLevel()), e["15LL"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.GetExp()), e["16EP"].get<std::string>()) << i;
        EXPECT_EQ(std::to_string(h.GetAge()), e["17AE"].get<std::string>()) << i;
        for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(h.m_vBaseAttr[k], e["3BR"][k].get<int>()) << i << " " << k;
    }
}

TEST_F(WineHouseNetTest, DamagedRefreshRepliesAreDroppedWholeWithOneErrorAndTheLockFree) {
    // A damaged stream also has the unpacker's own line under the block's.
    const std::vector<std::tuple<std::string, std::string, std::size_t>> cases{
        {"short_sum", "AckTryUpdateHero: the hero records take", 1},
        {"damaged", "GetServerUnCompress buff == null", 2},
        {"negative", "AckTryUpdateHero: hero record 1 has length -3", 1},
        {"past_end", "AckTryUpdateHero: hero record 3 has length", 1},
        {"not_json", "S_Hero: the unpacked block is not a JSON object", 1},
    };
    // Each case names a frame, the start of the error line that must appear and the number of
    // error lines in all.
    for (const auto& [name, reason, errors] : cases) {
        auto msg = Frame<MSG_S_C_AckTryUpdateHero>(name);
        ASSERT_NE(msg, nullptr) << name;
        LogicCommonNet::IsLock(true);
        LogCapture log;
        // A damaged reply still counts as handled: the call returns true and frees the lock, or
        // the player could send no further request.
        EXPECT_TRUE(WineHouseNet::Instance().ProcessMsg(*msg));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), errors) << name << ": " << testing::PrintToString(log.Messages());
        bool named = false;
        // A match at position 0 means the line starts with the reason; the rest of the line may
        // hold numbers that are not pinned here.
        for (const std::string& line : log.Messages()) named = named || line.rfind(reason, 0) == 0;
        EXPECT_TRUE(named) << name;
        // The slot keeps its old hero even when the damage sits in a later record, so records are
        // not applied one by one as they are read.
        EXPECT_EQ(Seated(), kSeated) << name;
        EXPECT_TRUE(host->tips.empty()) << name;
    }
}

TEST_F(WineHouseNetTest, ARecordWithBadUtf8BytesIsReadWithReplacementCharacters) {
    auto msg = Frame<MSG_S_C_AckTryUpdateHero>("bad_utf8");
    ASSERT_NE(msg, nullptr);
    const std::optional<std::vector<S_Hero>> heroes = WineHouseNet::ReadShopHeroes(*msg);
    ASSERT_TRUE(heroes);
    ASSERT_EQ(heroes->size(), 4u);
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8. The literal is split because the 8
    // would otherwise be read as part of the hex escape.
    EXPECT_EQ((*heroes)[0].strJ17.Value(), "1\xEF\xBF\xBD" "8");
    // The record after the bad one is still read in full, so the replacement does not shift the
    // lengths.
    EXPECT_EQ((*heroes)[1].nID, 22);
    WineHouseNet::Instance().ProcessMsg(*msg);
    EXPECT_EQ(Roster().ShopHeroes()[1]->ID(), 22) << "the roster takes the read records";
}

TEST_F(WineHouseNetTest, FailedResultsShowTheirTipAndReleaseTheLock) {
    struct Case {
        std::string frame;
        Log tips;
    };
    // Refresh replies carry their result in the frame: 34 gives the money tip, 5 the relogin tip.
    for (const Case& c : std::vector<Case>{{"refresh_34", {"no money"}}, {"refresh_5", {"relogin"}}}) {
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        auto msg = Frame<MSG_S_C_AckTryUpdateHero>(c.frame);
        ASSERT_NE(msg, nullptr);
        WineHouseNet::Instance().ProcessMsg(*msg);
        EXPECT_EQ(host->tips, c.tips) << c.frame;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // Recruit results are set on the message directly. Result 8 fails without a tip, yet it must
    // free the lock like the others.
    for (const auto& [result, tips] : std::vector<std::pair<int, Log>>{
             {8, {}}, {14, {"no money"}}, {15, {"no money"}}, {3, {"relogin"}}}) {
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        Msg_S_C_AckTryHeroRecruitEx ex;
        ex.nResult = result;
        // The id is filled in although the result is a failure, so the last check also shows that
        // the id alone hires nobody.
        ex.lOnlyID = 5;
        WineHouseNet::Instance().ProcessMsg(ex);
        EXPECT_EQ(host->tips, tips) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    EXPECT_EQ(Seated(), kSeated) << "no reply changed the tavern";
}

// Two replies can answer a recruit. The binary one frees the lock and leaves the slots alone; the
// JSON one also empties the slot.
TEST_F(WineHouseNetTest, ARecruitSucceedsOnlyThroughTheJsonReply) {
    JasonMsgRouter::ResetInstance();
    WineHouseNet::InstallReplies();
    auto bin = Frame<MSG_S_C_AckTryHeroRecruit>("recruit_0");
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->m_lOnlyID, 880003);
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::WineHouseNet_ProcessMsg, *bin, nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(Seated(), kSeated);
    // Index 2 counts from zero and names the third slot. The id is 2^53 + 1, which a double cannot
    // hold exactly, and it travels as text.
    auto ex = msgtest::DecodeAs<Msg_S_C_AckTryHeroRecruitEx>(
        msgtest::JsonFrame(1229, R"({"1RT":"0","2IX":"2","3OD":"9007199254740993"})"));
    ASSERT_NE(ex, nullptr);
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::WineHouseNet_ProcessMsg, *ex, nullptr));
    // The roster ends the recruitment: the slot the grant names (the third)
    // is empty, the first keeps its hero.
    EXPECT_EQ(Roster().ShopHeroes()[2]->OnlyID(), 0);
    EXPECT_EQ(Seated(), kSeated);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(WineHouseNetTest, ARefreshBeforeTheMainRoleExistsOnlyFreesTheLock) {
    // The role and its manager go, while the roster stays and can still be checked afterwards.
    role->Destroy();
    role.reset();
    GamePlayerMgr::ResetInstance();
    auto msg = Frame<MSG_S_C_AckTryUpdateHero>("refresh");
    LogicCommonNet::IsLock(true);
    WineHouseNet::Instance().ProcessMsg(*msg);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The frame is a valid one that would otherwise replace all four slots, so an unchanged first
    // hero shows that it was not applied.
    EXPECT_EQ(Seated(), kSeated);
}

// ---- the town's buildings

TEST(CCtiyTest, LevelUpAddsMissingBuildingsAndRaisesPresentOnes) {
    UIUpdate::ResetInstance();
    CCtiy city;
    // A missing building is added at level 0 when the flag is false and at level 1 when it is
    // true, as building 9 shows below. A second call on building 7 raises it from 0 to 1.
    city.BuildLevelUp(7, false);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    ASSERT_NE(city.GetBuild(7), nullptr);
    EXPECT_EQ(city.GetBuild(7)->m_nLevel, 0);
    // The dirty flag is cleared so that the next call has to set it again.
    UIUpdate::Instance().NeedUpdateUI(false);
    city.BuildLevelUp(7, false);
    EXPECT_EQ(city.GetBuild(7)->m_nLevel, 1);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    city.BuildLevelUp(9, true);
    EXPECT_EQ(city.GetBuild(9)->m_nLevel, 1);
    EXPECT_EQ(city.GetBuild(9)->m_nBuildID, 9);
    // An unknown building gives null, and its worker count further down reads as 0.
    EXPECT_EQ(city.GetBuild(8), nullptr);

    city.GetBuild(9)->m_nWorkerCnt = 12;
    EXPECT_EQ(city.GetWorkerByIndex(9), 12);
    EXPECT_EQ(city.GetWorkerByIndex(8), 0);
    // With an argument this sets the count, without one it reads it. Clear has to reset it along
    // with the buildings.
    city.CurWorkerCount(5);
    city.Clear();
    EXPECT_EQ(city.CurWorkerCount(), 0);
    EXPECT_EQ(city.GetBuild(9), nullptr);
    UIUpdate::ResetInstance();
}

// Hiring a tavern slot on the roster: the prices of the slot hero's quality
// row, the shortfall tips, the request for the remembered slot and the
// server's answer.
class TavernHiringTest : public WineHouseNetTest {
protected:
    void SetUp() override {
        WineHouseNetTest::SetUp();
        Strings({{"10", "no money:"}, {"11", "no silver:"}, {"56", "roster full"}});
        // One row for each outcome: quality 1 costs 100 silver, quality 2 costs 50 money, and
        // quality 3 has no price at all, which the roster reports as an error.
        tablefixture::Install<CQualityTable, CQualityTableFixture>(
            {{{"m_nQuality", "1"}, {"m_nSprice", "100"}, {"m_nMprice", "0"}},
             {{"m_nQuality", "2"}, {"m_nSprice", "0"}, {"m_nMprice", "50"}},
             {{"m_nQuality", "3"}, {"m_nSprice", "0"}, {"m_nMprice", "0"}}});
        HeroDataInfo& block = *role->GetCharInfo().m_heroinfo;
        // Replaces the base fixture's four slots with three, where slot 0 has quality 1, slot 1
        // quality 2 and slot 2 quality 3.
        block.m_lstShopHero.clear();
        for (std::int32_t quality : {1, 2, 3}) {
            auto hero = std::make_shared<CHero>();
            hero->SetServerData(rostertest::Record(500 + quality, 10, eHS_WineHouse), true);
            hero->SetQuality(quality);
            block.m_lstShopHero.push_back(hero);
        }
        // The roster was built from the old list in the base setup, so it is built again from the
        // new one.
        GameHeroMgr::Instance().InitHeroMgr();
        // 60 silver is short of slot 0's price by 40, while 50 money is exactly the price of slot
        // 1.
        role->SetSliver(60, SKW_SET, false);
        role->SetMoney(50, SKW_SET, false);
    }
    void TearDown() override {
        // The roster goes before the quality table whose rows it reads prices from.
        GameHeroMgr::ResetInstance();
        CQualityTable::m_instance = nullptr;
        WineHouseNetTest::TearDown();
    }
    // Empties the queue and also frees the lock, so the next request in the test is not refused. A
    // test that needs the lock to stay held takes the queue directly.
    static std::vector<std::string> SentSlots() {
        std::vector<std::string> out;
        for (const auto& msg : msgtest::TakeQueued()) out.push_back(msgtest::Slots(*msg, "1IX"));
        LogicCommonNet::IsLock(false);
        return out;
    }
};

TEST_F(TavernHiringTest, ThePriceRowDecidesBetweenATipARequestAndAnError) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    LogCapture log;
    // The tip names the shortfall, not the price: 100 - 60 = 40.
    roster.TryHeroRecruit(0, nullptr);  // silver 100 against 60
    EXPECT_EQ(host->tips, Log{"no silver:40"});
    // Funds equal to the price are enough.
    roster.TryHeroRecruit(1, nullptr);  // money 50 against 50: sent at once
    EXPECT_EQ(SentSlots(), Log{"33|1IX=1"});
    roster.TryHeroRecruit(2, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero:recruit error, not find money"));
    // With 20 money the same slot is now short by 50 - 20 = 30.
    role->SetMoney(20, SKW_SET, false);
    roster.TryHeroRecruit(1, nullptr);
    roster.TryHeroRecruit(-1, nullptr);
    roster.TryHeroRecruit(7, nullptr);  // no such slot: silent
    EXPECT_EQ(host->tips, (Log{"no silver:40", "no money:30"}));
    EXPECT_TRUE(SentSlots().empty());

    // The confirmation's yes sends the slot it asked about; the funds are
    // not tested again.
    roster.UseSilerCallBack(false, 0, nullptr);
    EXPECT_TRUE(SentSlots().empty());
    // Slot 0 still costs 100 silver against 60, yet the request goes out: the yes is taken as it
    // is.
    roster.UseSilerCallBack(true, 0, nullptr);
    EXPECT_EQ(SentSlots(), Log{"33|1IX=0"});
}

// While one recruit waits, presses on other seats must not change which slot or callback the grant
// belongs to.
TEST_F(TavernHiringTest, ALateGrantEmptiesTheSlotItNamesNotTheSeatPressedSince) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // The answers are the asker's own functions (they capture nothing).
    static std::vector<std::int64_t> hired;
    hired.clear();
    roster.TryHeroRecruit(1, [](const GameHeroMgr::HeroPtr& hero) { hired.push_back(hero->OnlyID()); });
    ASSERT_EQ(msgtest::TakeQueued().size(), 1u);  // the lock stays held: the grant has not come
    EXPECT_EQ(roster.PendingRecruitIndex(), 1);
    // Another seat pressed while the grant waits sends nothing and changes
    // nothing that waits.
    roster.TryHeroRecruit(0, [](const GameHeroMgr::HeroPtr&) { hired.push_back(-1); });
    roster.UseSilerCallBack(true, 0, [](const GameHeroMgr::HeroPtr&) { hired.push_back(-1); });
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    EXPECT_EQ(roster.PendingRecruitIndex(), 1);
    LogicCommonNet::IsLock(false);
    const std::int32_t seat0 = roster.GetShopHeroByIndex(0)->ID();
    const S_Hero record = rostertest::Record(900);
    // The hired hero is already in the roster when the grant comes, so the callback can run at
    // once and receive him.
    roster.AddHero(&record, eHS_Normal);
    Msg_S_C_AckTryHeroRecruitEx grant;
    grant.nIndex = 1;
    grant.lOnlyID = 900;
    WineHouseNet::Instance().ProcessMsg(grant);
    EXPECT_EQ(roster.GetShopHeroByIndex(0)->ID(), seat0) << "the seat pressed since keeps its hero";
    EXPECT_EQ(roster.GetShopHeroByIndex(1)->ID(), 0) << "the slot the grant names is emptied";
    EXPECT_EQ(hired, (std::vector<std::int64_t>{900}));
    // -1 means that no recruit is waiting.
    EXPECT_EQ(roster.PendingRecruitIndex(), -1);

    // A grant naming no slot takes nothing.
    LogCapture log;
    // There are three slots, so index 9 names none. The grant is logged and the tavern stays as it
    // was.
    grant.nIndex = 9;
    WineHouseNet::Instance().ProcessMsg(grant);
    EXPECT_EQ(roster.GetShopHeroByIndex(0)->ID(), seat0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "index out of range"));
}

TEST_F(TavernHiringTest, AFullRosterStopsBeforeThePrices) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // Adds one hero more than the limit, with distinct ids so that each one counts.
    for (std::int64_t id = 1; id <= GameHeroMgr::kMaxHeroes + 1; ++id) {
        const S_Hero record = rostertest::Record(id);
        roster.AddHero(&record, eHS_Normal);
    }
    ASSERT_TRUE(roster.IsMax());
    // Slot 1 is affordable with the 50 money, so only the full roster can have stopped the
    // request.
    roster.TryHeroRecruit(1, nullptr);
    EXPECT_EQ(host->tips, Log{"roster full"});
    EXPECT_TRUE(SentSlots().empty());
}

TEST_F(TavernHiringTest, TheServersAnswerEmptiesTheSlotAndRunsTheCallbackOnce) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // The answers are the asker's own functions (they capture nothing).
    static std::vector<std::int64_t> hired;
    hired.clear();
    roster.TryHeroRecruit(1, [](const GameHeroMgr::HeroPtr& hero) { hired.push_back(hero->OnlyID()); });
    EXPECT_EQ(SentSlots(), Log{"33|1IX=1"});
    // The slot is emptied by the answer itself, but the callback needs the hero object and waits
    // until he is in the roster.
    roster.AckRecruitHero(1, 900);  // the new hero has not arrived (1046): the callback waits
    EXPECT_TRUE(hired.empty());
    EXPECT_EQ(roster.GetShopHeroByIndex(1)->ID(), 0) << "the slot is reset at once";
    const S_Hero record = rostertest::Record(900);
    roster.AddHero(&record, eHS_Normal);
    roster.AckRecruitHero(1, 900);
    // The repeated answer must not run the callback again: the list keeps a single 900.
    roster.AckRecruitHero(1, 900);
    EXPECT_EQ(hired, (std::vector<std::int64_t>{900}));

    // The best hero left in the tavern has quality 3. An alert level of 3 is met and 4 is not, so
    // the comparison includes the level itself.
    CommonXML::Instance().m_nAlertQuality = 3;
    EXPECT_TRUE(roster.HaveGoodShopHero());
    CommonXML::Instance().m_nAlertQuality = 4;
    EXPECT_FALSE(roster.HaveGoodShopHero());
}

TEST(CCtiyTest, ABuildingAtTheTopLevelStaysThereWithOneLogLine) {
    UIUpdate::ResetInstance();
    CCtiy city;
    city.BuildLevelUp(3, true);
    // 65535 is the largest 16-bit value; one more step in that width would wrap to 0.
    city.GetBuild(3)->m_nLevel = 65535;
    UIUpdate::Instance().NeedUpdateUI(false);
    LogCapture log;
    city.BuildLevelUp(3, true);
    EXPECT_EQ(city.GetBuild(3)->m_nLevel, 65535);
    // The capture counts all lines, so this also rules out a second message at another level.
    EXPECT_EQ(log.Messages().size(), 1u);
    // The redraw is still asked for although the level did not change.
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    UIUpdate::ResetInstance();
}

}  // namespace
