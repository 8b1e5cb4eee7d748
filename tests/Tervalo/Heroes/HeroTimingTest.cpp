// A hero's timers against the server clock: the span text, the start-time
// repair, the breakthrough and the cultivation it gives, the meridians, the
// timed cover with its price and its completion request, the red dots and
// the injury clock; the cover, price, period, count and money cases against
// the float32 model (tests/fixtures/fight_float32_hero.py timers).

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Tervalo/Messages/Msg_C_S_ReqCoverEnd.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTableFixture.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"
#include "tests/Utilites/ExternalTool.h"
#include "Utilites/Net/MsgMgr.h"

#include <sstream>

namespace {

// A hero's timers are stored as start times in server seconds, so the tests set a start relative
// to Now or move the clock with Advance and then ask the hero what is left, without any waiting.
// Checks such as CheckTime_Injury and CheckTimeOfLevelUpXueWei do more than answer: they may store
// a new start or queue a request. Requests are read back with TakeCoverAsks and tips with
// TipsSince. The clock, the tables, the role and the network lock are shared by the whole process,
// so TearDown puts each back. The last test runs the same getters against numbers printed by a
// Python model.
struct CoverAsk {
    std::int64_t hero;
    std::int32_t meridian;
    // True when the cover's time has run out, false when the rest is paid for with silver.
    bool timeOut;
};

// The cover-end requests queued for the server; the queue is emptied.
std::vector<CoverAsk> TakeCoverAsks() {
    std::vector<CoverAsk> out;
    // Messages of other kinds leave the queue here too and are dropped, so a test that needs them
    // has to take them first.
    for (const auto& m : msgtest::TakeQueued())
        if (const auto* r = dynamic_cast<const Msg_C_S_ReqCoverEnd*>(m.get()))
            out.push_back({r->lHeroOnlyID, r->nJingMaiID, r->bTimeOut});
    return out;
}

// Holds one role and one hero in the formation. Tests that need other conditions change these two
// and do not build new ones.
class HeroTimingTest : public boxtest::PopupFixture {
protected:
    // The role and the clock are ready before the hero is added. The message factory is set here
    // because without it a request could not be made and the queue checks would find nothing.
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
        role = herogrowthtest::FreshRole();
        // The requests the heroes send are made and queued as in the game.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The clock starts 90 seconds before midnight at the end of a month, so advancing it by
        // 299 or 600 seconds also crosses into a new day and month.
        ASSERT_TRUE(CServerTime::Instance().SetServerTime("Sun Feb 29 23:58:30 2032"));
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "11"}, {"m_strInfo", "poor"}},
                                                                  {{"m_nID", "371"}, {"m_strInfo", "{0} covers {1}"}}});
        // The role gathers herbs at level 5.
        role->GetCharInfo().m_masterinfo->m_pCollectData.SetLevel(5);
        // The hero is in the fighting state, since the red dots stay off for a hero outside the
        // formation.
        hero = Add(1, eHS_Fight);
    }
    // A table a new test installs needs its reset in the list below, or its rows stay for the
    // tests that follow. The lock is released as well, because sending a request can leave it
    // held.
    void TearDown() override {
        msgtest::TakeQueued();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::IsLock(false);
        GameLogicManager::ResetInstance();
        herogrowthtest::ForgetRole();
        CServerTime::ResetInstance();
        CommonXML::ResetInstance();
        for (auto reset : {&CStringTable::ResetStatics, &CGeniusProTable::ResetStatics, &CHero_JingMaiTable::ResetStatics,
                           &CHero_XueWeiTable::ResetStatics, &CLiveSkillTable::ResetStatics, &CSkillTable::ResetStatics,
                           &CMonsterTable::ResetStatics, &CHeroTable::ResetStatics}) {
            reset();
        }
        PopupFixture::TearDown();
    }
    static GameHeroMgr::HeroPtr Add(std::int64_t lOnlyID, std::int32_t eState) {
        const S_Hero r = rostertest::Record(lOnlyID, 2, eState);
        return GameHeroMgr::Instance().AddHero(&r, eState);
    }
    static std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    // Moves the stored server time directly. It does not touch the millisecond clock of MsgMgr,
    // which the waiting for an answer is measured by.
    static void Advance(int seconds) {
        CServerTime& clock = CServerTime::Instance();
        clock.m_NowRealServerTime = clock.m_NowRealServerTime + stage::TimeSpan::FromSeconds(seconds);
    }
    // Geniuses with these fractions in one field, in the hero's slots.
    void GeniusFractions(const std::string& field, const std::vector<std::string>& fractions) {
        // The cells are views: the texts they name must outlive the install.
        static const char* const kIds[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
        std::vector<tablefixture::Cells> rows;
        // The slots are emptied first, so each call replaces the geniuses of the one before, and
        // an empty list leaves the hero with none.
        hero->GetHeroInfo().m_lstGeniusID.clear();
        // At most eight fractions are used, as many as there are ID texts; further ones are
        // ignored.
        for (std::size_t i = 0; i < fractions.size() && i < std::size(kIds); ++i) {
            rows.push_back({{"m_nID", kIds[i]}, {field, fractions[i]}});
            auto slot = std::make_shared<CGeniusInfo>();
            // The slot gets the same number as the row's ID text, index 0 giving 1, which is how
            // the hero finds the fraction.
            slot->nGeniusID = static_cast<std::int32_t>(i + 1);
            hero->GetHeroInfo().m_lstGeniusID.push_back(slot);
        }
        CGeniusProTable::ResetStatics();
        tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>(rows);
    }
    // Meridian 1 has two acupoints and takes an hour, meridian 2 has one and takes a minute, and
    // meridian 3 is there only to be not yet given. The argument is the item demand of meridian 1,
    // written as ID*count; empty asks for nothing.
    void Meridians(const std::string& need = "") {
        tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Ren"}, {"m_strXueWeiPos", "101;102"}, {"m_nNeedTime", "3600"},
              {"m_strNeedItem", need}},
             {{"m_nID", "2"}, {"m_strXueWeiPos", "201"}, {"m_nNeedTime", "60"}},
             {{"m_nID", "3"}, {"m_strXueWeiPos", "301"}}});
        tablefixture::Install<CHero_XueWeiTable, CHero_XueWeiTableFixture>(
            {{{"m_nID", "101"}, {"m_nJIngMainID", "1"}}, {{"m_nID", "102"}, {"m_nJIngMainID", "1"}},
             {{"m_nID", "201"}, {"m_nJIngMainID", "2"}}});
    }
    // Expects the queue size noted earlier in the same test. If the queue had been shortened
    // since, the start would lie beyond its end.
    std::vector<std::string> TipsSince(std::size_t n) const {
        return {tips.Queue().begin() + static_cast<std::ptrdiff_t>(n), tips.Queue().end()};
    }
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
    GameHeroMgr::HeroPtr hero;
};

TEST_F(HeroTimingTest, SpanTextHoldsEveryWholeHour) {
    // Hours run on past 24 and may take three digits, so 100 * 3600 + 5 seconds read "100:00:05".
    // A negative span is shown as zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {25 * 3600, "25:00:00"}, {100 * 3600 + 5, "100:00:05"},
        {-5, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CHero::SpanText(seconds), text) << seconds;
}

TEST_F(HeroTimingTest, BreakthroughEndsOnTheSecondAndRepairsAStartAhead) {
    tablefixture::Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_nQuality", "3"}}});
    hero->AddSkill(300, 10, 20);
    HeroInfo& h = hero->GetHeroInfo();
    std::string text;
    // With no skill in breakthrough the answer is false and the text is a row of dashes, so a
    // caller can tell it from a finished one.
    EXPECT_FALSE(hero->CheckTime_TuPo(text));
    EXPECT_EQ(text, "--:--:--");

    h.m_nTuPoSkillID = 300;
    const std::int32_t span = hero->GetTuPoTime();
    ASSERT_GT(span, 0);
    // The start lies exactly one span back, so nothing is left: the breakthrough counts as
    // finished on that very second and still shows zeros. One second later it is still finished
    // but the text is empty.
    h.m_lTuPoTime = Now() - span;
    EXPECT_TRUE(hero->CheckTime_TuPo(text));
    EXPECT_EQ(text, "00:00:00");
    Advance(1);
    EXPECT_TRUE(hero->CheckTime_TuPo(text));
    EXPECT_EQ(text, "");

    // A start in the future would make the rest longer than the whole span. The check stores the
    // present as the new start, so the text shows the full span and not an hour more.
    h.m_lTuPoTime = Now() + 3600;
    EXPECT_FALSE(hero->CheckTime_TuPo(text));
    EXPECT_EQ(h.m_lTuPoTime, Now()) << "the start ahead of the clock is stored as now";
    EXPECT_EQ(text, CHero::SpanText(span));

    // Completing it raises the level and adds big level 2 x quality 3.
    const std::int32_t child = *hero_rows::SkillChildType(300);
    hero->SetSkillXiuWei(child, 10);
    // The flag is lowered first, so that the true below can only come from the completion.
    UIUpdate::Instance().NeedUpdateUI(false);
    // The bits from 32 upwards must not disturb the lookup. Level 10 becomes 11, and 2 x 3 = 6
    // lifts the cultivation from 10 to 16.
    h.m_nTuPoSkillID = 300 | (std::int64_t{7} << 32);  // only the low 16 bits name the skill
    hero->ReqTuPoSkill();
    EXPECT_EQ(hero->GetSkillLevel(300), 11);
    EXPECT_EQ(hero->GetSkillXiuWei(child), 16);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    // Values above 99999 are cut to it.
    hero->SetSkillXiuWei(child, 120000);
    EXPECT_EQ(hero->GetSkillXiuWei(child), 99999);
    // No cultivation is kept under type 12, so the write is ignored and the read gives 0.
    hero->SetSkillXiuWei(12, 5);
    EXPECT_EQ(hero->GetSkillXiuWei(12), 0);
}

TEST_F(HeroTimingTest, TheCurrentMeridianStartsAtOneAndStaysOnTheLastHeld) {
    Meridians();
    // The question itself gives the hero meridian 1 when it holds none, so this getter changes the
    // hero.
    EXPECT_EQ(hero->GetCurJingMaiID(), 1);
    ASSERT_NE(hero->GetHeroInfo().GetJingMaiByID(1), nullptr) << "meridian 1 given on the first ask";
    EXPECT_EQ(hero->GetCanLearnXueWeiID(), 101);
    EXPECT_FALSE(hero->AddLearnJingMai(1));
    EXPECT_TRUE(hero->AddLearnJingMai(2));
    CCharJingMai& first = *hero->GetHeroInfo().GetJingMaiByID(1);
    // Acupoint 102 is the last one of meridian 1, so all of them are open. The current meridian
    // moves on only when the cover is set too.
    first.m_nXueWeiID = 102;
    EXPECT_EQ(hero->GetCurJingMaiID(), 1) << "open but not covered";
    first.m_bCover = true;
    EXPECT_EQ(hero->GetCurJingMaiID(), 2);
    CCharJingMai& second = *hero->GetHeroInfo().GetJingMaiByID(2);
    second.m_nXueWeiID = 201;
    second.m_bCover = true;
    // Both held meridians are complete, and the answer stays on the last of them until
    // AddLearnJingMai brings the next.
    EXPECT_EQ(hero->GetCurJingMaiID(), 2) << "every held one complete, meridian 3 not given yet";
    EXPECT_TRUE(hero->IsLearnXueWeiByID(201));
}

TEST_F(HeroTimingTest, AFinishedCoverIsAskedForUntilTheRequestGoesOut) {
    std::int64_t ms = 1000;
    // The clock reads the local ms by reference, so it has to be taken off again before the test
    // ends.
    MsgMgr::SetMillisecondClock([&] { return ms; });
    Meridians();
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
    HeroInfo& h = hero->GetHeroInfo();
    h.AddJingMaiByID(1);
    // The field holds the ID of the meridian being covered, not that of an acupoint; 0 means that
    // no cover runs.
    h.m_nCurLevelUpXueWeiID = 1;
    // 3000 of the 3600 seconds have passed, which leaves 600, or ten minutes. Nothing may be sent
    // yet, although the call allows it.
    h.m_lLevelUpXueWeiTime = Now() - 3000;
    std::string text;
    EXPECT_FALSE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_EQ(text, "00:10:00");
    EXPECT_TRUE(TakeCoverAsks().empty());

    Advance(600);
    LogicCommonNet::IsLock(true);  // another request holds the lock: this one is dropped
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    // The waiting flag is raised only when the request really went out. If it were set for a
    // dropped one, the next check would wait for an answer that cannot come.
    EXPECT_FALSE(hero->m_bWaitServerMsg);
    EXPECT_TRUE(TakeCoverAsks().empty());
    LogicCommonNet::IsLock(false);
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_TRUE(hero->m_bWaitServerMsg);
    // While the flag is up, a further check reports the cover as finished but sends nothing more.
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    const std::vector<CoverAsk> asked = TakeCoverAsks();
    ASSERT_EQ(asked.size(), 1u) << "asked again after the dropped request, then once";
    EXPECT_EQ(asked[0].hero, 1);
    EXPECT_EQ(asked[0].meridian, 1);
    EXPECT_TRUE(asked[0].timeOut);

    // No answer within ten seconds (a lost connection, a refusal): the next
    // check asks again.
    LogicCommonNet::IsLock(false);
    // One millisecond short of the limit the check still waits, and the next one reaches it, so
    // the limit itself already allows a new request. The lock was released before, which leaves
    // the wait as the only thing holding the request back.
    ms += CHero::kCoverEndAnswerMs - 1;
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_TRUE(TakeCoverAsks().empty());
    ms += 1;
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_EQ(TakeCoverAsks().size(), 1u) << "the unanswered ask is asked again";
    EXPECT_TRUE(hero->m_bWaitServerMsg);
    MsgMgr::SetMillisecondClock(nullptr);

    // The cover confirmed: covered, the running cover cleared, tip 371.
    const std::size_t before = tips.Queue().size();
    EXPECT_TRUE(hero->CoverJingMai(1));
    EXPECT_TRUE(hero->IsCoverJingMai(1));
    EXPECT_EQ(h.m_nCurLevelUpXueWeiID, 0);
    // Tip 371 is filled with the name from hero row 2 first and then with that of the meridian.
    EXPECT_EQ(TipsSince(before), (std::vector<std::string>{"Lin covers Ren"}));
}

TEST_F(HeroTimingTest, PayingForACoverNeedsTheSilver) {
    Meridians();
    HeroInfo& h = hero->GetHeroInfo();
    h.AddJingMaiByID(1);
    h.m_nCurLevelUpXueWeiID = 1;
    h.m_lLevelUpXueWeiTime = Now() - 3600 + 61;  // 61 s left: 2 silver
    // With no silver the payment is refused, and the tip is text 11 followed by X and the price:
    // "poorX2".
    role->SetSliver(0, SKW_SET, false);
    const std::size_t before = tips.Queue().size();
    EXPECT_FALSE(hero->TryAddXueWei(true));
    EXPECT_EQ(TipsSince(before), (std::vector<std::string>{"poorX2"}));
    // The same refusal with false adds no tip, so the queue has grown by just one since it was
    // measured.
    EXPECT_FALSE(hero->TryAddXueWei(false));
    EXPECT_EQ(tips.Queue().size(), before + 1);
    // Exactly the price is enough.
    role->SetSliver(2, SKW_SET, false);
    EXPECT_TRUE(hero->TryAddXueWei(true));
    const std::vector<CoverAsk> asked = TakeCoverAsks();
    // A single request after three tries shows that the two refused ones sent nothing.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].timeOut) << "the paid form";
}

TEST_F(HeroTimingTest, RedDotsNeedTheFormationTheLevelAndNoRunningCover) {
    Meridians();
    HeroInfo& h = hero->GetHeroInfo();
    // The question also gives the hero meridian 1, which the lines below fetch without checking it
    // for null.
    EXPECT_TRUE(hero->IsHaveOpeJingMai()) << "the first acupoint asks for nothing";
    h.m_nCurLevelUpXueWeiID = 1;
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "a cover runs";
    h.m_nCurLevelUpXueWeiID = 0;
    hero->GetHeroInfo().GetJingMaiByID(1)->m_nXueWeiID = 102;
    EXPECT_TRUE(hero->IsHaveOpeJingMai()) << "all open, not covered, no items asked";
    // The tables are emptied before the rows go in again, this time with two of item 9001 asked
    // for covering meridian 1. The same open but uncovered meridian then no longer lights the dot.
    CHero_JingMaiTable::ResetStatics();
    CHero_XueWeiTable::ResetStatics();
    Meridians("9001*2");
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "the cover's items are not in the bag";
    hero->State(eHS_Normal);
    // Back at the first acupoint, which lit the dot at the start; only the state outside the
    // formation makes the difference.
    h.GetJingMaiByID(1)->m_nXueWeiID = 0;
    EXPECT_FALSE(hero->IsHaveOpeJingMai());

    hero->SetAddPoint(3);
    EXPECT_FALSE(hero->IsHaveAddPoint());
    hero->State(eHS_Fight);
    EXPECT_TRUE(hero->IsHaveAddPoint());
    hero->SetAddPoint(0);
    EXPECT_FALSE(hero->IsHaveAddPoint());
    // The limit for a point is its starting value plus a share from the level: 10 and, at level 7,
    // another 14.
    h.m_vInitBaseAttr[3] = 10;
    hero->SetLevel(7);
    EXPECT_EQ(hero->GetAddPointMax(3), 10 + 14);
}

TEST_F(HeroTimingTest, InjuryPeriodsPassAndTheNextStartsNow) {
    tablefixture::Install<CLiveSkillTable, CLiveSkillTableFixture>(
        {{{"m_nID", "1"}, {"m_strType", "CaiYao"}, {"m_nActLevel", "1"}, {"m_nInjuryTimePer", "30"}}});
    CommonXML::Instance().m_nRestoreTime = 600;
    // The fractions of the life skill and of the genius are added before they shorten the period:
    // 600 x (1 - 0.3 - 0.2) = 300 seconds.
    GeniusFractions("m_fRestoreSpeedPer", {"0.2"});
    EXPECT_FLOAT_EQ(hero->GetInjuryPeriod(), 300.0f);
    HeroInfo& h = hero->GetHeroInfo();
    std::string text;
    std::int32_t count = -1;
    EXPECT_FALSE(hero->CheckTime_Injury(text, count));
    EXPECT_EQ(text, "--:--:--");
    // 1000 seconds hold three whole periods of 300. The remaining 100 are not carried over: the
    // next period starts at the present, so the text shows five full minutes.
    h.m_lInjuryTime = Now() - 1000;
    EXPECT_TRUE(hero->CheckTime_Injury(text, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(h.m_lInjuryTime, Now());
    EXPECT_EQ(text, "00:05:00");
    // One second short of the period nothing has passed, the count is 0 and the start is kept.
    Advance(299);
    EXPECT_FALSE(hero->CheckTime_Injury(text, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(text, "00:00:01");
    role->GetCharInfo().m_masterinfo->m_pCollectData.SetLevel(0);
    EXPECT_FLOAT_EQ(hero->GetLiveSkillInjuryPer(), 0.0f) << "a life skill not learnt";
}

// The model's cases: the cover's length, the price, the injury period and
// count, and the money of a client-side fight.
TEST_F(HeroTimingTest, TimersAndMoneyEqualTheModel) {
    // The script prints one case per line: a kind, its inputs and, as the last word, the expected
    // result. The test needs a Python that can run it, and a failing run stops here with its
    // output.
    const externaltool::CommandResult run = externaltool::RunCommand(
        externaltool::Python() + " " + externaltool::Fixture("fight_float32_hero.py") + " timers");
    ASSERT_EQ(run.status, 0) << run.out;
    std::istringstream lines(run.out);
    std::string line;
    int checked = 0;
    const auto restOf = [](std::istringstream& in) {
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    };
    HeroInfo& h = hero->GetHeroInfo();
    // Declared outside the loop because the table cell only views the text, which must last as
    // long as the row is in use.
    std::string per;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        std::vector<std::string> w = restOf(in);
        ASSERT_FALSE(w.empty()) << line;
        CHero_JingMaiTable::ResetStatics();
        if (kind == "COVER") {
            tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>({{{"m_nID", "1"}, {"m_nNeedTime", w[0]}}});
            // The words between the first and the last are the genius fractions, of which there
            // may be none.
            GeniusFractions("m_fJingMaiPer", {w.begin() + 1, w.end() - 1});
            h.m_nCurLevelUpXueWeiID = 1;
            EXPECT_EQ(hero->GetCoverTime(), std::stoi(w.back())) << line;
        } else if (kind == "PRICE") {
            tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>({{{"m_nID", "1"}, {"m_nNeedTime", "3600"}}});
            GeniusFractions("m_fJingMaiPer", {});
            h.m_nCurLevelUpXueWeiID = 1;
            // The first word is the number of seconds left, so the start is set the rest of the
            // hour back.
            h.m_lLevelUpXueWeiTime = Now() - 3600 + std::stoi(w[0]);
            EXPECT_EQ(hero->GetNeedSilverOfLevelUpXueWei(), std::stoi(w[1])) << line;
        } else if (kind == "PERIOD" || kind == "COUNT") {
            CLiveSkillTable::ResetStatics();
            // The table holds whole percent, so 0.3 becomes 30. Rounding matters: 0.29 * 100 falls
            // just below 29 as a double and would be cut to 28.
            per = std::to_string(static_cast<int>(std::lround(std::stod(w[2]) * 100)));
            tablefixture::Install<CLiveSkillTable, CLiveSkillTableFixture>(
                {{{"m_nID", "1"}, {"m_strType", "CaiYao"}, {"m_nActLevel", "1"}, {"m_nInjuryTimePer", per}}});
            CommonXML::Instance().m_nRestoreTime = std::stoi(w[0]);
            GeniusFractions("m_fRestoreSpeedPer", {w[1]});
            if (kind == "PERIOD") {
                // Compared exactly and not within a tolerance, as the model computes in the same
                // float32 steps.
                EXPECT_EQ(hero->GetInjuryPeriod(), std::stof(w[3])) << line;
            } else {
                h.m_lInjuryTime = Now() - std::stoi(w[3]);
                std::string text;
                std::int32_t count = 0;
                EXPECT_TRUE(hero->CheckTime_Injury(text, count)) << line;
                EXPECT_EQ(count, std::stoi(w[4])) << line;
            }
        } else if (kind == "MONEY") {
            CMonsterTable::ResetStatics();
            tablefixture::Install<CMonsterTable, CMonsterTableFixture>({{{"m_nID", "9"}, {"m_nMoney", w[0]}}});
            CSceneMapPointPair point;
            // Equal bounds fix the number of monsters at one, so the money depends only on row 9
            // and the genius fractions.
            point.m_nMonsterCountMin = 1;
            point.m_nMonsterCountMax = 1;
            point.m_lstMonsterID = {9};
            ASSERT_TRUE(MapFights::GetInstance().LoadCurRivalInfo(&point, 0, false, false));
            GeniusFractions("m_fAddMoneyPer", {w.begin() + 1, w.end() - 1});
            EXPECT_EQ(GameHeroMgr::Instance().CalculatePlayerMoney(), std::stoi(w.back())) << line;
        } else {
            ADD_FAILURE() << "unknown case " << line;
            continue;
        }
        ++checked;
    }
    // Without this count, a script that printed nothing or lost lines would pass unnoticed. It has
    // to be raised when the model gains cases.
    EXPECT_EQ(checked, 20);
}

}  // namespace
