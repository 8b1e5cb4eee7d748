// The fight log for verification: the fighters as their models load (the
// interval in milliseconds, the roster's real heroes), each shown hit with its
// kind, status ticks and item uses, the times, the settings and the
// server's monster teams of map points.

#include "Fight/CAttTargetResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/Harness/FightHarness.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_Control_ModelEX.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Streams/IntptrToObject.h"
#include "Utilites/Streams/NativeCursor.h"
#include "tests/Tervalo/Creatures/MonsterTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Holds a verification log of its own next to the server manager it reports to. A test builds
// fighters, adds them and their hits to the log, and reads the entries back.
class FightVerifyMgrTest : public crttest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Collects the fight type passed on entering a fight map, so that a test can count the
        // entries and no map is opened.
        GameTransitions::Get().enterFightMap = [this](std::int32_t n) { entered.push_back(n); };
        server.InitServerDataEx("2|0|0|10");
        RosterHero();
    }
    void TearDown() override {
        // The monsters go before the reset list empties their manager: a
        // monster and its model hold each other until it is destroyed.
        GameMonsterMgr::GetInstance().CleanUp(false);
        role.reset();
        // RosterHero replaces the static table, so it is dropped here; otherwise the next test
        // could still find row 12 in it.
        CHeroTable::ResetStatics();
        ResetRegistry::ResetAll();
        MonsterTest::TearDown();
    }
    // The roster's hero 4242: row 12 with its interval of 1.5 s, a
    // comprehension of 30, and skills 101 (level 3) and 103 (level 2) in the
    // first and third slots (an empty slot reads level 1).
    static void RosterHero() {
        auto row = std::make_shared<CHeroPair>();
        row->m_nID = 12;
        row->m_fSpeed = 1.5f;
        CHeroTable::m_instance = std::make_shared<CHeroTable>();
        // The key must be the row number that the hero's record carries, 12, or the hero would not
        // find its interval.
        CHeroTable::m_instance->m_dic.Set(12, row);
        const S_Hero record = rostertest::Record(4242, 12, eHS_Fight);
        const auto hero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
        ASSERT_NE(hero, nullptr);
        HeroInfo& info = hero->GetHeroInfo();
        info.m_cFightLV1->Record(1) = {};
        info.m_cFightLV1->Record(1).nbase = 30;
        // A chosen skill is kept in two places: the slot holds only the id, and the level sits
        // with the skill in the list. The log has to bring them together by id, which is why slot
        // 2 reads level 2.
        for (const auto& [slot, id, lv] : {std::tuple{0, 101, 3}, std::tuple{2, 103, 2}}) {
            auto skill = std::make_shared<CCharSkill>();
            skill->SetSkillID(id);
            skill->SetSkillLv(lv);
            info.m_lstSkillID.push_back(skill);
            info.m_vSelSkill[static_cast<std::size_t>(slot)] = id;
        }
    }
    // The main role at the origin (it has no model) and the creature of map
    // point nPoint standing at x.
    std::shared_ptr<CMonster> MainRoleAndPoint(std::int32_t nPoint, float x) {
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        auto point = Standing(700 + static_cast<std::uint64_t>(nPoint), x, 0.0f);
        EXPECT_TRUE(GameMonsterMgr::GetInstance().AddMapPointMonster(point, nPoint));
        return point;
    }
    // The current HP of 400 differs from the maximum of 500, so a log that mixed them up would
    // show. The interval is in seconds, and 0.8 appears in the log as 800.
    std::shared_ptr<CMonster> Fighter(std::uint64_t uid, std::int32_t pos, float cd = 0.8f) {
        auto m = Monster(uid);
        m->Position(pos);
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 500);
        m->m_formulardata->m_lv2->Record(1).nbase = 500;
        m->SetMaxHp(500);
        m->m_nHP = 400;
        m->m_fSkillCDTime = cd;
        return m;
    }
    // The status is a set of bits, so one result can be critical and missed at the same time.
    static std::shared_ptr<CAttTargetResult> Result(std::uint64_t target, std::int32_t value, std::int16_t status = 0) {
        auto r = std::make_shared<CAttTargetResult>();
        r->stTargetWho = target;
        r->stTagNum = value;
        r->ucStatus = status;
        return r;
    }
    const std::vector<std::shared_ptr<SVersifyFightDetail>>& Entries() const {
        return verify.FightLog()->lstFightDetail;
    }

    std::vector<std::int32_t> entered;
    std::shared_ptr<CMainRole> role;
    // Must stay declared before the log manager, which takes its address on construction and is
    // destroyed first.
    ServerFightMgrEx server;
    FightVerifyMgr verify{&server};
};

TEST_F(FightVerifyMgrTest, AMonstersIntervalIsItsRowsSpeedInMillisecondsRoundedHalfToEven) {
    struct Case {
        float speed;
        std::int32_t ms;
    };
    // 1.2345f * 1000 and 1.2355f * 1000 are 1234.5 and 1235.5 in single precision.
    const Case cases[] = {{1.5f, 1500}, {1.2345f, 1234}, {1.2355f, 1236}};
    std::int32_t pos = 11;
    for (const Case& c : cases) {
        auto row = Row(pos);
        row->m_fSpeed = c.speed;
        auto m = Fighter(600 + static_cast<std::uint64_t>(pos), pos);
        m->MonsterInfo(row);
        stage::LogCapture log;
        verify.AddMonster(m.get(), false);
        const auto& f = verify.FightLog()->lstMonster.back();
        EXPECT_EQ(f->nCDTime, c.ms) << c.speed;
        EXPECT_EQ(f->nInitCDTime, c.ms);
        // Adding a monster also corrects the creature itself: its 0.8 is overwritten with the
        // speed of the row, and the difference is logged.
        EXPECT_EQ(m->m_fSkillCDTime, c.speed);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "AddMonster syn cdtime, src:0.8, new:"));
        // Every monster needs a position of its own, as a taken one is refused.
        ++pos;
    }
    // The records go on to the verified fight.
    EXPECT_EQ(server.GetFightData()->lstMonster.size(), 3u);
}

TEST_F(FightVerifyMgrTest, HeroesComeFromTheRosterAndATakenPositionIsRefused) {
    auto hero = Fighter(501, 1);
    // Ties the creature to the roster hero. The log then carries the hero's id 4242, not the
    // creature's uid 501.
    hero->HeroMonsterID(4242);
    verify.AddMonster(hero.get(), true);
    ASSERT_EQ(verify.FightLog()->lstHero.size(), 1u);
    const SVersifyFightCharData& f = *verify.FightLog()->lstHero[0];
    EXPECT_EQ(f.lOnlyID, 4242);
    EXPECT_EQ(f.nID, 12);
    // The log's five-elements value is the hero's first-level attribute 1
    // (comprehension), which the hero's reading of those attributes
    // (constitution to alertness) leaves out: the server has always had 0.
    EXPECT_EQ(f.nWuXing, 0);
    // The 1.5 s of the hero's row, not the 0.8 s the creature was made with.
    EXPECT_EQ(f.nCDTime, 1500);
    EXPECT_EQ(f.lstSkillID[2], 103);
    EXPECT_EQ(f.lstSkillLv[0], 3);
    EXPECT_EQ(f.nHP, 400);
    EXPECT_EQ(f.vAttr[1], 500);
    EXPECT_EQ(f.vAttr[0], 0);

    stage::LogCapture log;
    // Another creature with its own uid, but on position 1 again. The position decides, so the
    // first record stays.
    auto again = Fighter(502, 1);
    again->HeroMonsterID(4242);
    verify.AddMonster(again.get(), true);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "AddMonster, same key:1"));
    auto stranger = Fighter(503, 2);  // no roster hero
    verify.AddMonster(stranger.get(), true);
    EXPECT_EQ(verify.FightLog()->lstHero.size(), 1u);
}

TEST_F(FightVerifyMgrTest, EachHitIsAnEntryOfItsKind) {
    // 0.8125 s is 812.5 ms, exact in binary, and is logged as 812; rounding half up would give
    // 813.
    auto a = Fighter(501, 1, 0.8125f);
    auto t = Fighter(511, 11);
    CCharOtherData& other = *a->m_formulardata->m_charother;
    auto slot = std::make_shared<CCharSkillOther>();
    // Must be the skill named in SetConnectSkill, since the awaited follow-up is recognised by
    // attacker and skill.
    slot->m_nSkillID = 105;
    other.m_lstSkill[0] = slot;
    a->m_SkillCastInfo.m_listResult = {Result(511, 40, CAttTargetResult::kCritical | CAttTargetResult::kMiss)};

    // A three-hit follow-up skill: only the first hit is the awaited one.
    verify.SetConnectSkill(a.get(), 105, 17);
    verify.AddFightData(*a, false, false, 0);
    verify.SetConnectSkill(a.get(), 105, 17);
    // The follow-up is awaited again, but this is hit index 1, so the entry gets the ordinary time
    // of 812 and not the follow-up's 3.
    verify.AddFightData(*a, false, false, 1);
    verify.AddFightData(*a, false, false, 2);
    verify.AddFightData(*a, false, true, 0);  // a double hit
    other.m_bUniqueSkill = true;
    // An awaited follow-up and a unique skill together: the kind is that of the unique skill, 4,
    // while the trigger value 9 is still written.
    verify.SetConnectSkill(a.get(), 105, 9);
    verify.AddFightData(*a, true, false, 0);
    ASSERT_EQ(Entries().size(), 5u);
    // In the order of the calls: the follow-up's first hit, two later hits with the plain
    // interval, the double hit, and the unique skill. The time field thus serves as a kind for
    // special hits and as milliseconds for the others.
    const std::vector<std::int32_t> kinds{3, 812, 812, 2, 4};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(Entries()[i]->nFightTime, kinds[i]) << i;
    EXPECT_EQ(Entries()[0]->nTriggerMod, 17);
    EXPECT_EQ(Entries()[4]->nTriggerMod, 9);
    EXPECT_EQ(Entries()[2]->nCurDanIndex, 2);
    EXPECT_TRUE(Entries()[4]->bIsMutAtt);
    const SVersifyFightResult& r = *Entries()[0]->lstResult.at(0);
    EXPECT_TRUE(r.bCriticalHit);
    // The result was both critical and missed. The log keeps the critical hit and writes no miss.
    EXPECT_EQ(r.bMiss, 0);
    EXPECT_EQ(r.nTargetPos, 11);
    EXPECT_EQ(verify.GetFightRound(), 5);
    // The awaited follow-up has been used up, so a later hit with skill 105 is not taken for it.
    EXPECT_EQ(verify.WaitConnectAttack(), 0u);

    // A counter: its results are strikes.
    other.m_bUniqueSkill = false;
    other.m_bStrike = true;
    verify.AddFightData(*a, false, false, 0);
    EXPECT_TRUE(Entries().back()->bNeedStrike);
    // A counter shares the time value 2 with the double hit; bNeedStrike tells them apart.
    EXPECT_EQ(Entries().back()->nFightTime, 2);
    // A result whose target is gone is left out.
    a->m_SkillCastInfo.m_listResult = {Result(999, 5)};
    // The entry itself is still written, so the round count moves on even when no result is left
    // in it.
    verify.AddFightData(*a, false, false, 0);
    EXPECT_TRUE(Entries().back()->lstResult.empty());
}

TEST_F(FightVerifyMgrTest, StatusTicksAndItemUsesAreEntriesOfTheirOwn) {
    auto monster = Fighter(511, 11);
    auto hero = Fighter(501, 1);
    // The damage of an item goes into the entry that AddUseFightItem opened, so that call has to
    // come first. Without it nothing is logged.
    verify.AddItemDamage(*hero, -50, 450);  // nothing to add to
    EXPECT_TRUE(Entries().empty());
    CAttTargetResult tick;
    tick.stTagNum = 12;
    verify.AddStatusDamage(*monster, tick);
    verify.AddUseFightItem(7);
    verify.AddItemDamage(*hero, -50, 450);
    ASSERT_EQ(Entries().size(), 2u);
    // The tick hurts a monster, and the entry counts as one of the player's side.
    EXPECT_TRUE(Entries()[0]->bMyHero);
    EXPECT_EQ(Entries()[0]->nFightTime, 1);
    EXPECT_EQ(Entries()[0]->lstResult.at(0)->nTargetValue, 12);
    EXPECT_EQ(Entries()[1]->nUseItemID, 7);
    // A value of -50 is a heal, and it marks the whole entry as healing. The use and its effect
    // make one entry, so with the tick there are two.
    EXPECT_TRUE(Entries()[1]->bJiaXue);
    EXPECT_EQ(Entries()[1]->lstResult.at(0)->nTagHP, 450);
    EXPECT_EQ(verify.GetFightRound(), 2);
    verify.ClearData(false);
    EXPECT_EQ(verify.GetFightRound(), 0);
}

TEST_F(FightVerifyMgrTest, TheTimesAreTruncatedMillisecondsFromTheStart) {
    stage::FrameClock::ResetInstance();
    EXPECT_EQ(verify.GetFightRealTime(), 0);
    // This quarter second passes before the start is set and must not count. The two after it give
    // 2 * 0.25 s = 500 ms.
    stage::FrameClock::GetInstance().Advance(0.25);
    verify.SetStartFightTime(true);
    stage::FrameClock::GetInstance().Advance(0.25);
    stage::FrameClock::GetInstance().Advance(0.25);
    EXPECT_EQ(verify.GetFightRealTime(), 500);
    EXPECT_EQ(verify.GetFightTimeEx(), 500);
    EXPECT_EQ(verify.GetFightTime(), 300000);
    // The clock is shared, so the time advanced here is taken away again for the tests that
    // follow.
    stage::FrameClock::ResetInstance();
}

TEST_F(FightVerifyMgrTest, TheSettingsTextAndTheMainRolesControlText) {
    // A lone 1 does not open verification. The longer text does, and its fifth field is read as
    // the version.
    verify.InitServerData("1");
    EXPECT_FALSE(verify.IsOpenVersify());
    verify.InitServerData("1*0*0*0*5");
    EXPECT_TRUE(verify.IsOpenVersify());
    EXPECT_EQ(verify.GetFightVersion(), 5);
    // The main role's control text 1106 reaches the manager.
    role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    Msg_S_C_Control_ModelEX control;
    control.control.emplace();
    control.control->m_nIndex = 1106;
    control.control->m_szPerate = stage::NullableString("1*0*0*0*4");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&control));
    // The control text reaches the shared instance, not the fixture's own manager, so the version
    // is read from there.
    EXPECT_EQ(FightVerifyMgr::Instance().GetFightVersion(), 4);
    control.control->m_szPerate = stage::NullableString("0*0*0*0*0");
    role->OnMsgAckControl_ModelEx(&control);
    EXPECT_FALSE(FightVerifyMgr::Instance().IsOpenVersify());
}

TEST_F(FightVerifyMgrTest, TheServersTeamsOfMapPoints) {
    SFightMonsterID team;
    team.nElementID = 40;
    team.nNpcID = 3;
    team.nFightType = 2;
    // The refusal also has an effect: the point is now awaited, as NeedLoadTeam shows, and the
    // server's answer will enter the fight.
    EXPECT_FALSE(verify.CanLoadMonster(40, 3));
    EXPECT_TRUE(verify.NeedLoadTeam());
    stage::OrderedMap<std::int32_t, SFightMonsterID> teams;
    teams.Set(40, team);
    verify.AckServerFightMonster(teams);
    // The answer for the awaited point 40 enters the map with the team's nFightType, 2.
    EXPECT_EQ(entered, std::vector<std::int32_t>{2});
    EXPECT_TRUE(verify.CanLoadMonster(40, 3));

    // The single team of the awaited point: the main role must be near.
    CommonXML::Instance().m_nMonsterDistance = 0;
    EXPECT_FALSE(verify.CanLoadMonster(41, 3));
    team.nElementID = 41;
    const auto point = MainRoleAndPoint(41, 12.0f);
    verify.AckServerFightMonster_Single(team);
    // The answer came while the main role was too far away. Nothing is entered and the point stays
    // awaited, so the same answer can succeed once the distance is right.
    EXPECT_TRUE(verify.NeedLoadTeam());
    point->m_ent->SetPos({9.0f, 0.0f, 0.0f});
    verify.AckServerFightMonster_Single(team);
    EXPECT_FALSE(verify.NeedLoadTeam());
    // One entry for point 40 and one for 41; the answer that was too far away added none.
    EXPECT_EQ(entered.size(), 2u);

    {
        stage::LogCapture log;
        verify.AckServerVersify(false, true, true);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "LogicCommonNet.GameError: the game is stopped"));
    }
    verify.AckServerVersify(true, false, false);
    // Only the team of the latest fight, 41, is dropped. Point 40 keeps its own.
    EXPECT_EQ(verify.GetServerFMonster(41), nullptr);
    EXPECT_NE(verify.GetServerFMonster(40), nullptr);
}

// The body of request 235: the log's compact form, then the real and the
// game milliseconds, decoded by python3's struct.
std::string DecodedBody(const FightVerifyMgr& verify, std::int32_t real, std::int32_t game) {
    std::vector<std::uint8_t> body(1 << 16);
    NativeCursor cursor(body);
    EXPECT_TRUE(verify.GetFightData()->WriteEx(cursor));
    // The two times follow the log directly, real before game. Exchanging them would still decode,
    // but with the values swapped.
    IntptrToObject::SetInt(cursor, real);
    IntptrToObject::SetInt(cursor, game);
    // Cuts the buffer to the bytes written, so that the decoder is not given the unused zeros
    // after the body.
    body.resize(cursor.Position());
    const auto path = externaltool::TempPath("verify_log");
    externaltool::WriteFile(path, body);
    return externaltool::RunCommand("\"" + externaltool::Python() + "\" \"" +
                                    externaltool::Fixture("verify_log_body.py") + "\" \"" + path.string() + "\"")
        .out;
}

TEST_F(FightVerifyMgrTest, TheLogsBodyDecodesFieldByField) {
    auto h1 = Fighter(501, 1);
    h1->HeroMonsterID(4242);
    auto h2 = Fighter(502, 2);
    h2->HeroMonsterID(4242);
    auto m = Fighter(511, 11);
    m->MonsterID(9);
    // Added in reverse, so that the expected order, position 1 before 2, shows the effect of
    // SortList. Both creatures stand for the same roster hero, which is accepted because their
    // positions differ.
    verify.AddMonster(h2.get(), true);
    verify.AddMonster(h1.get(), true);
    verify.AddMonster(m.get(), false);
    verify.SortList();
    verify.SetKey(77000000001LL);
    verify.SetWin(true);
    // One wounding and one healing result in the same action. The -10 is enough to mark the entry
    // as a heal.
    h1->m_SkillCastInfo.m_listResult = {Result(511, 40, CAttTargetResult::kCritical), Result(502, -10)};
    // Logged with 1500, not 800: adding the hero had already set the creature's interval to that
    // of its roster row.
    verify.AddFightData(*h1, true, false, 0);
    verify.AddFightData(*h1, false, true, 1);
    CAttTargetResult tick;
    tick.stTagNum = 7;
    tick.nTagHp = 393;
    verify.AddStatusDamage(*m, tick);
    verify.AddUseFightItem(31);
    verify.AddItemDamage(*h2, -60, 460);
    // This monster has no results set, so its entry is written with a count of 0 and its own
    // interval of 800.
    verify.AddFightData(*m, false, false, 0);
    ASSERT_EQ(verify.GetFightRound(), 5);
    const std::string expected =
        "key=77000000001 win=1\n"
        "heroes 2\n"
        "fighter only=4242 id=12 pos=1 hp=400 max=500 cd=1500 skills=101,0,103,0 levels=3,1,2,1 wuxing=0 attr1=500\n"
        "fighter only=4242 id=12 pos=2 hp=400 max=500 cd=1500 skills=101,0,103,0 levels=3,1,2,1 wuxing=0 attr1=500\n"
        "monsters 1\n"
        "fighter only=0 id=9 pos=11 hp=400 max=500 cd=800 skills=0,0,0,0 levels=0,0,0,0 wuxing=0 attr1=500\n"
        "entries 5\n"
        "entry time=1500 pos=1 my=1 heal=1 item=0 double=0 strike=0 dan=0 trigger=0 statuses=0 results=2\n"
        "result pos=11 value=40 miss=0 ward=0 crit=1 hp=0 statuses=0\n"
        "result pos=2 value=-10 miss=0 ward=0 crit=0 hp=0 statuses=0\n"
        "entry time=2 pos=1 my=1 heal=1 item=0 double=1 strike=0 dan=1 trigger=0 statuses=0 results=2\n"
        "result pos=11 value=40 miss=0 ward=0 crit=1 hp=0 statuses=0\n"
        "result pos=2 value=-10 miss=0 ward=0 crit=0 hp=0 statuses=0\n"
        "entry time=1 pos=0 my=1 heal=0 item=0 double=0 strike=0 dan=0 trigger=0 statuses=0 results=1\n"
        "result pos=11 value=7 miss=0 ward=0 crit=0 hp=393 statuses=0\n"
        "entry time=1 pos=0 my=1 heal=1 item=31 double=0 strike=0 dan=0 trigger=0 statuses=0 results=1\n"
        "result pos=2 value=-60 miss=0 ward=0 crit=0 hp=460 statuses=0\n"
        "entry time=800 pos=11 my=0 heal=0 item=0 double=0 strike=0 dan=0 trigger=0 statuses=0 results=0\n"
        "times real=1234 game=987\n";
    EXPECT_EQ(DecodedBody(verify, 1234, 987), expected);

    // Past the compact form's limits the counts say how many follow.
    verify.AddUseFightItem(31);
    // Twelve effects go into the one entry just opened, of which the compact form keeps 9.
    for (int i = 0; i < 12; ++i) verify.AddItemDamage(*h2, -1, 461);
    // The log now has 5 + 1 + 130 = 136 entries and the body carries 120. The written counts must
    // be the reduced ones, or the decoder would read past the records into the times.
    for (int i = 0; i < 130; ++i) verify.AddUseFightItem(31);
    const std::string big = DecodedBody(verify, 0, 0);
    EXPECT_NE(big.find("entries 120\n"), std::string::npos) << big;
    EXPECT_NE(big.find("item=31 double=0 strike=0 dan=0 trigger=0 statuses=0 results=9\n"), std::string::npos);
    EXPECT_EQ(big.find("error"), std::string::npos) << big;
}

}  // namespace
