// The level gift's data: the reward text with the product's diamonds, the
// countdown on the server clock (checked against python3's datetime), the
// quest counter that says it is on offer, what the role keeps, and the
// game's answers to the gift's opening and withdrawal and to the log-out,
// and the town HUD's button and countdown.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Messages/Msg_S_C_AckDeleteLevelGift.h"
#include "Tervalo/Messages/Msg_S_C_AckLevelGift.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "tests/Tervalo/Shops/ShopsTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// 2030-01-01 00:00:00 UTC in seconds since 1970.
constexpr std::int64_t kGiftNow = 1893456000;

using Items = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Turns the map into a list in the map's own order, which the expected values rely on. A null map
// gives the same empty list as an empty one, so a test that cares about null checks the pointer
// itself.
Items ItemsOf(const CLevelGiftInfo::RewardMap* map) {
    Items out;
    if (map != nullptr)
        for (const auto& [id, count] : *map) out.emplace_back(id, count);
    return out;
}

// Builds a gift record with fixed name, level, icon and hero, leaving open what the tests vary.
// The quest id defaults to 0, which stands for no counter at all.
S_LevelGiftInfo Gift(std::int32_t id, const std::string& rewards, std::int32_t diamondID, std::int32_t needTime,
                     std::int64_t start, std::int32_t questID = 0) {
    S_LevelGiftInfo info;
    info.nID = id;
    info.strName = "Gift";
    info.nlevel = 30;
    info.strIcon = "icon_gift";
    info.nDiamondID = diamondID;
    info.strDesc = "desc";
    info.strRewardItem = rewards;
    info.nNeedTime = needTime;
    info.nQuestID = questID;
    info.lStartTime = start;
    info.nHeroID = 12;
    return info;
}

class LevelRewardDataTest : public shopstest::ShopsFixture {
protected:
    // The quest manager outlives a single test, so it is reset here and again at the end. The
    // server clock is set to a fixed moment, which makes each countdown computable from kGiftNow.
    void SetUp() override {
        ShopsFixture::SetUp();
        GameQuestMgr::ResetInstance();
        CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(kGiftNow));
        // Product 7 adds 100 diamonds and product 8 adds none. Other ids, such as 70, have no row.
        tablefixture::Install<CDiamondTable, CDiamondTableFixture>({
            {{"m_nID", "7"}, {"m_nGetDiamond", "100"}},
            {{"m_nID", "8"}, {"m_nGetDiamond", "0"}},
        });
        MakeRole();
    }
    void TearDown() override {
        GameQuestMgr::ResetInstance();
        ShopsFixture::TearDown();
    }
    static LevelRewardData& Data() { return LevelRewardData::GetInstance(); }
};

TEST_F(LevelRewardDataTest, RewardTextsSkipWhatIsNotTwoNumbersAndAddRepeatedIds) {
    // An entry counts when it is exactly two whole numbers that fit 32 bits; anything else is
    // skipped and its neighbours stay. Negative ids pass, and a repeated id adds up: 5*2 and 5*3
    // give five of item 5.
    const std::pair<const char*, Items> cases[] = {
        {"", {}},
        {"5*", {}},
        {"a*3", {}},
        {"5*3*1", {}},
        {"5*2|x|7*1", {{5, 2}, {7, 1}}},
        {"5*2|5*3", {{5, 5}}},
        {"9*1|99999999999*1|-4*2", {{9, 1}, {-4, 2}}},
        {"|3*4|", {{3, 4}}},
    };
    for (const auto& [text, expected] : cases) {
        // Each text gets a new map, so a sum can come from repeated ids within that text alone.
        CLevelGiftInfo::RewardMap items;
        // 99999999999 does not fit 32 bits. The parser must skip such an entry and not let a
        // conversion error escape to the caller.
        EXPECT_NO_THROW(CLevelGiftInfo::ParseRewardItems(text, items));
        EXPECT_EQ(ItemsOf(&items), expected) << text;
    }
}

TEST_F(LevelRewardDataTest, TheProductsDiamondsJoinTheRewardsAsItemTwo) {
    Data().InitGiftData(Gift(3, "2*50|6*1", 7, 600, kGiftNow));
    // Item 2 is already in the text with 50, so the product's 100 are added to it and it keeps its
    // first place: 50 + 100 = 150.
    EXPECT_EQ(ItemsOf(Data().GetLevelGiftItem()), (Items{{2, 150}, {6, 1}}));
    Data().InitGiftData(Gift(3, "6*1", 7, 600, kGiftNow));  // filled afresh
    // Here item 2 is not in the text, so it is appended after item 6. The 150 of the gift before
    // must not show through.
    EXPECT_EQ(ItemsOf(Data().GetLevelGiftItem()), (Items{{6, 1}, {2, 100}}));
    Data().InitGiftData(Gift(3, "6*1", 8, 600, kGiftNow));  // no diamonds
    EXPECT_EQ(ItemsOf(Data().GetLevelGiftItem()), (Items{{6, 1}}));
    Data().InitGiftData(Gift(3, "6*1", 70, 600, kGiftNow));  // no product row
    EXPECT_EQ(ItemsOf(Data().GetLevelGiftItem()), (Items{{6, 1}}));
    // The id is kept as the gift states it even though no product row answers to it.
    EXPECT_EQ(Data().GetLevelGiftDiamondID(), 70);
    EXPECT_TRUE(Data().IsLevelGiftID(3));
    EXPECT_FALSE(Data().IsLevelGiftID(4));

    // An id of 0 means no gift, whatever else the record holds: the item map reads as null, the
    // product as 0 instead of -5, and even asking for id 0 is answered with false.
    Data().InitGiftData(Gift(0, "6*1", -5, 600, kGiftNow));
    EXPECT_EQ(Data().GetLevelGiftItem(), nullptr);  // no gift on offer
    EXPECT_EQ(Data().GetLevelGiftDiamondID(), 0);
    EXPECT_FALSE(Data().IsLevelGiftID(0));

    CLevelGiftInfo copy;
    Data().InitGiftData(Gift(3, "2*50", 7, 600, kGiftNow));
    // The copy takes over the finished map, so the product's diamonds are not added a second time:
    // 150, not 250.
    copy.SetLocalData(*Data().GetLevelGiftInfo());
    EXPECT_EQ(ItemsOf(&*copy.m_dicRewardItem), (Items{{2, 150}}));
    EXPECT_EQ(copy.m_strIcon, "icon_gift");
    EXPECT_EQ(copy.m_nHeroID, 12);
}

TEST_F(LevelRewardDataTest, TheTownHudSeesTheOfferAndItsCountdown) {
    EXPECT_EQ(GameMainLogic::OfferedLevelGift(), nullptr) << "no gift: no button";
    EXPECT_EQ(Data().GetLevelRewardTime(), "");
    // Started 10 seconds ago with a span of 100, the gift has 90 seconds left, which reads
    // 00:01:30. Its quest id is 0, so the offer seen here does not depend on a counter.
    Data().InitGiftData(Gift(3, "", 0, 100, kGiftNow - 10));
    const CLevelGiftInfo* gift = GameMainLogic::OfferedLevelGift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->m_nID, 3);
    EXPECT_EQ(gift->m_strIcon, "icon_gift");
    EXPECT_EQ(Data().GetLevelRewardTime(), "00:01:30");
}

TEST_F(LevelRewardDataTest, TheCountdownIsTheServerClocksTimeLeftWithoutDays) {
    EXPECT_EQ(Data().GetLevelRewardTime(), "");  // no gift yet
    struct Case {
        std::int64_t start;
        std::int32_t need;
    };
    // The spans left are 90, 90000, 0 and 262924 seconds. The last is three days and 3724 seconds,
    // and with the days dropped it reads 01:02:04.
    const Case shown[] = {{kGiftNow - 10, 100}, {kGiftNow, 25 * 3600}, {kGiftNow - 600, 600},
                          {kGiftNow - 1, 3 * 86400 + 3725}};
    std::string args;
    // The script receives the seconds left, computed as start plus span minus now, in the order of
    // the cases.
    for (const Case& c : shown) args += " " + std::to_string(c.start + c.need - kGiftNow);
    // python3's datetime: the time of day of the span left.
    const std::string script =
        "import sys,datetime\n"
        "for a in sys.argv[1:]:\n"
        "    d=datetime.timedelta(seconds=int(a))\n"
        "    s=d.seconds\n"
        "    print('%02d:%02d:%02d' % (s//3600, s%3600//60, s%60))\n";
    const auto path = externaltool::TempPath("countdown");
    externaltool::WriteFile(path, script);
    // The path is quoted in case it contains spaces. The arguments already begin with a space of
    // their own.
    const std::string command = externaltool::Python() + " \"" + path.string() + "\"" + args;
    std::istringstream expected(externaltool::RunCommand(command).out);
    for (const Case& c : shown) {
        Data().InitGiftData(Gift(3, "", 0, c.need, c.start));
        // One output line belongs to one case. If the script printed nothing, the line would stay
        // empty and the comparison would fail instead of passing unnoticed.
        std::string line;
        std::getline(expected, line);
        EXPECT_EQ(Data().GetLevelRewardTime(), line) << c.start << " " << c.need;
    }
    // The same rule with written-out answers, independent of the script. A span of 25 hours loses
    // its day and shows one hour, and a gift ending at this very second still shows zeros, not an
    // empty text.
    Data().InitGiftData(Gift(3, "", 0, 100, kGiftNow - 10));
    EXPECT_EQ(Data().GetLevelRewardTime(), "00:01:30");
    Data().InitGiftData(Gift(3, "", 0, 25 * 3600, kGiftNow));
    EXPECT_EQ(Data().GetLevelRewardTime(), "01:00:00");
    Data().InitGiftData(Gift(3, "", 0, 600, kGiftNow - 600));
    EXPECT_EQ(Data().GetLevelRewardTime(), "00:00:00");  // ends now

    // One second past the end the text turns empty, where the exact end still gave 00:00:00. A
    // start of 0 or below and a span of 0 give an empty text as well.
    const std::pair<std::int64_t, std::int32_t> empty[] = {
        {kGiftNow - 601, 600}, {0, 600}, {kGiftNow, 0}, {-5, 600}};
    for (const auto& [start, need] : empty) {
        Data().InitGiftData(Gift(3, "", 0, need, start));
        EXPECT_EQ(Data().GetLevelRewardTime(), "") << start << " " << need;
    }
    // The span would still be running, but a gift with id 0 shows no countdown.
    Data().InitGiftData(Gift(0, "", 0, 600, kGiftNow));
    EXPECT_EQ(Data().GetLevelRewardTime(), "");
}

TEST_F(LevelRewardDataTest, OnOfferNeedsTheCounterAtExactlyOne) {
    EXPECT_FALSE(Data().IsActiveLevelGift());
    EXPECT_FALSE(Data().IsDoneLevelGift());
    // With quest id 0 there is no counter to ask, so the gift is neither on offer nor done.
    Data().InitGiftData(Gift(3, "", 0, 600, kGiftNow, 0));
    EXPECT_FALSE(Data().IsActiveLevelGift());
    EXPECT_FALSE(Data().IsDoneLevelGift());
    Data().InitGiftData(Gift(3, "", 0, 600, kGiftNow, 40));
    // The first answer is for on offer, the second for done. Once a quest id is set the two are
    // opposites here: 1 is on offer, while 0, 2 and -1 all count as done.
    const std::pair<std::int32_t, std::pair<bool, bool>> counters[] = {
        {1, {true, false}}, {0, {false, true}}, {2, {false, true}}, {-1, {false, true}}};
    for (const auto& [value, answer] : counters) {
        GameQuestMgr::GetInstance().SetQuest_Server(40, value);
        // Makes sure the counter really holds the value before the two answers are judged by it.
        ASSERT_EQ(GameQuestMgr::GetInstance().GetQuestCount(40), value);
        EXPECT_EQ(Data().IsActiveLevelGift(), answer.first) << value;
        EXPECT_EQ(Data().IsDoneLevelGift(), answer.second) << value;
    }
}

TEST_F(LevelRewardDataTest, TheRoleKeepsTheGiftUntilAGrantedClearAndEveryClearRefreshes) {
    Data().InitGiftData(Gift(3, "6*1", 0, 600, kGiftNow - 5));
    EXPECT_EQ(role->GetActiveGiftID(), 3);
    EXPECT_EQ(role->GetLevelGiftTime(), kGiftNow - 5);
    // A skill type is planted on the role so that the next gift has something to overwrite.
    // Without it a 0 could simply be the starting value.
    role->SetActiveGiftSkillType(4);
    Data().InitGiftData(Gift(3, "6*1", 0, 600, kGiftNow - 5));
    EXPECT_EQ(role->GetActiveGiftSkillType(), 0);  // no slot carries it

    UIUpdate::Instance().NeedUpdateUI(false);
    // Without the grant the gift's data are emptied, but the role keeps id and start time. The
    // item map still exists afterwards and is merely empty, which is why it can be dereferenced
    // below.
    Data().ClearGiftData(false);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_EQ(Data().GetLevelGiftInfo()->m_nID, 0);
    EXPECT_EQ(ItemsOf(&*Data().GetLevelGiftInfo()->m_dicRewardItem), Items{});
    EXPECT_EQ(role->GetActiveGiftID(), 3);
    EXPECT_EQ(role->GetLevelGiftTime(), kGiftNow - 5);

    UIUpdate::Instance().NeedUpdateUI(false);
    // The granted clear finds the gift's data already empty and must still reset the role's id and
    // time and ask for a redraw.
    Data().ClearGiftData(true);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_EQ(role->GetActiveGiftID(), 0);
    EXPECT_EQ(role->GetLevelGiftTime(), 0);
}

TEST_F(LevelRewardDataTest, TheGamesRepliesAndTheLogOutReachTheGiftData) {
    LevelRewardData::InstallReplies();
    // Calls the registered handler by its key, and fails if there is none. This ties the
    // installation to the behaviour, which a direct call would leave out.
    const auto route = [](MsgBase& msg, JasonMsgHandler handler) {
        EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(handler, msg, nullptr));
    };
    auto open = NetworkUtility::CreateMsg<Msg_S_C_AckLevelGift>(Msg_S_C_AckLevelGift::kMsgType);
    open->levelGift = Gift(5, "2*50", 7, 600, kGiftNow);
    route(*open, JasonMsgHandler::LevelRewardData_AckActiveLevelGift);
    EXPECT_EQ(Data().GetLevelGiftInfo()->m_nID, 5);
    EXPECT_EQ(role->GetActiveGiftID(), 5);

    auto full = NetworkUtility::CreateMsg<Msg_S_C_AckDeleteLevelGift>(Msg_S_C_AckDeleteLevelGift::kMsgType);
    full->nResult = 16;  // the bag is full: the role keeps its gift
    route(*full, JasonMsgHandler::LevelRewardData_AckDeleteLevelGift);
    EXPECT_EQ(Data().GetLevelGiftInfo()->m_nID, 0);
    EXPECT_EQ(role->GetActiveGiftID(), 5);

    // The gift is put back by a direct call, so that the log-out has both the gift's data and the
    // role's copy to clear.
    LevelRewardData::AckActiveLevelGift(*open);
    LoginLogic::ClearGameManagers();
    EXPECT_EQ(Data().GetLevelGiftInfo()->m_nID, 0);
    EXPECT_EQ(role->GetActiveGiftID(), 0);
    EXPECT_EQ(role->GetLevelGiftTime(), 0);
}

}  // namespace
