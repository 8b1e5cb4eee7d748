// The tournament state: the phase of the server's day against python3's
// datetime in the server zone, the team split and its exchange sort, the
// champion, the formation queries, the fight queries and the four fight
// answers of the game that come from it.

#include <string>
#include <vector>

#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/CMonster.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using tourntest::Log;

// Adds short builders to the shared tournament fixture. The tests set the server's time with
// SetNow, feed TournData lists and records, and read its answers back. Moving the clock does not
// move the stored phase: a test that depends on it calls CheckTimeType afterwards.
class TournDataTest : public tourntest::TournFixture {
protected:
    // The arguments are join start, join end, fight start and fight end, as hour and minute pairs.
    // In the usual setup of 22:00, 19:30, 20:00 and 21:00, joining starts later in the day than it
    // ends, so the join phase runs across midnight.
    static STournCfg Cfg(int jsH, int jsM, int jeH, int jeM, int sH, int sM, int eH, int eM) {
        STournCfg c;
        c.nJoinStartHour = jsH;
        c.nJoinStartMinute = jsM;
        c.nJoinEndHour = jeH;
        c.nJoinEndMinute = jeM;
        c.nStartHour = sH;
        c.nStartMinute = sM;
        c.nEndHour = eH;
        c.nEndMinute = eM;
        return c;
    }
    // Reads the names in list order, so one comparison checks both membership and sorting.
    static std::vector<std::string> Names(const TournData::MemberList& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m->szCharName.Value());
        return out;
    }
    // Every member made here has database id 0 and is told apart by name alone, so these lists do
    // not suit lookups by id.
    static STournMemberInfo Named(const char* name, std::int32_t prestige, std::uint8_t camp) {
        STournMemberInfo m = Member(0, prestige, camp);
        m.szCharName = name;
        return m;
    }
};

// Python's phases for the day 2031-05-17 in UTC+8 under the same rule.
std::string PythonPhases(const std::string& cfg, const std::vector<std::string>& times) {
    // The trailing comma this leaves is valid in a Python list.
    std::string list;
    for (const auto& t : times) list += "'" + t + "',";
    // A second statement of the rule to compare with. The digits are 1 join, 2 ready, 3 fight and
    // 4 end. Each window includes its start and excludes its end, and join is everything outside
    // the span from join end to join start. At 19:30:00 the span has just begun, so the digit is
    // 2.
    const std::string script =
        "from datetime import datetime,timezone,timedelta\n"
        "z=timezone(timedelta(hours=8))\n"
        "js,je,s,e=[datetime(2031,5,17,int(x[:2]),int(x[3:]),0,tzinfo=z) for x in '" + cfg + "'.split()]\n"
        "out=[]\n"
        "for t in [" + list + "]:\n"
        "  n=datetime(2031,5,17,int(t[:2]),int(t[3:5]),int(t[6:]),tzinfo=z)\n"
        "  out.append('1' if not (je<=n<js) else '2' if je<=n<s else '3' if s<=n<e else '4')\n"
        "print(''.join(out))\n";
    const auto file = externaltool::TempPath("phases.py");
    externaltool::WriteFile(file, script);
    // The output includes the newline that print adds, which is why the comparison appends one to
    // its own string.
    return externaltool::RunCommand(externaltool::Python() + " \"" + file.string() + "\"").out;
}

TEST_F(TournDataTest, ThePhaseOfTheDayFollowsTheFourConfiguredTimesOnTheServersDate) {
    const STournCfg cfg = Cfg(22, 0, 19, 30, 20, 0, 21, 0);
    TournData& data = TournData::Instance();
    // TournData keeps the pointer and not a copy, as the fight limit test shows by changing its
    // configuration afterwards. The configuration must outlive its use.
    data.UseTournCfg(&cfg);
    // Each boundary is tried from both sides: 19:29:59 gives 1 and 19:30:00 gives 2, 20:59:59
    // gives 3 and 21:00:00 gives 4, 21:59:59 gives 4 and 22:00:00 gives 1.
    const std::vector<std::string> times{"10:00:00", "19:29:59", "19:30:00", "19:45:00", "20:00:00", "20:30:00",
                                         "20:59:59", "21:00:00", "21:30:00", "21:59:59", "22:00:00", "23:00:00",
                                         "00:00:00"};
    std::string ours;
    for (const auto& t : times) {
        SetNow(stage::DateTime(2031, 5, 17, std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)),
                               std::stoi(t.substr(6, 2))));
        ours += std::to_string(data.GetTournTimeType());
    }
    EXPECT_EQ(ours, "1122333444111");
    EXPECT_EQ(PythonPhases("22:00 19:30 20:00 21:00", times) , ours + "\n");

    // Registration not later in the day than its end: all day long.
    for (const STournCfg& allDay : {Cfg(9, 0, 19, 30, 20, 0, 21, 0), Cfg(19, 30, 19, 30, 20, 0, 21, 0)}) {
        // 20:30 also lies inside the fight window of both configurations, yet the answer is join,
        // so join takes precedence over the other phases. The second configuration covers equal
        // start and end times.
        data.UseTournCfg(&allDay);
        for (const auto& t : times) {
            SetNow(stage::DateTime(2031, 5, 17, std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), 0));
            EXPECT_EQ(data.GetTournTimeType(), eTournT_Join) << t;
        }
    }
    // A time of day that does not exist fails its window tests, logged.
    const STournCfg bad = Cfg(22, 0, 19, 30, 24, 0, 21, 0);
    // Hour 24 is the fight start, which bounds both the ready and the fight window. At 20:30 both
    // fail, join does not apply either, and End is what remains.
    data.UseTournCfg(&bad);
    SetNow(stage::DateTime(2031, 5, 17, 20, 30, 0));
    EXPECT_FALSE(data.IsInRedayTime());
    EXPECT_FALSE(data.IsInTournTime());
    EXPECT_EQ(data.GetTournTimeType(), eTournT_End);

    // Without a configuration every window test is false, join included, and the phase falls back
    // to End.
    data.UseTournCfg(nullptr);
    EXPECT_FALSE(data.IsInTournJoinTime());
    EXPECT_FALSE(data.IsInRedayTime());
    EXPECT_FALSE(data.IsInTournTime());
    EXPECT_EQ(data.GetTournTimeType(), eTournT_End);
}

TEST_F(TournDataTest, APhaseChangeIsReportedOnceAndOnlyAChangeIntoJoinEmptiesTheTeams) {
    const STournCfg cfg = Cfg(22, 0, 19, 30, 20, 0, 21, 0);
    TournData& data = TournData::Instance();
    data.UseTournCfg(&cfg);
    const std::vector<STournMemberInfo> members{Member(1, 5, 1), Member(2, 7, 2)};
    SetNow(stage::DateTime(2031, 5, 17, 19, 45, 0));
    // Set before the first check, so the change into Ready is already one that must leave the
    // teams alone.
    data.SetTeamList(&members);
    EXPECT_TRUE(data.CheckTimeType());
    // No time has passed since the last call, so there is no second report.
    EXPECT_FALSE(data.CheckTimeType());
    EXPECT_EQ(data.CurTournTimeType(), eTournT_Ready);
    // 20:30 enters the fight phase and 21:30 the end phase. Both are reported, and the teams stay.
    for (const int hour : {20, 21}) {
        SetNow(stage::DateTime(2031, 5, 17, hour, 30, 0));
        EXPECT_TRUE(data.CheckTimeType());
        EXPECT_EQ(data.MemberLst().size(), 2u) << hour;
        EXPECT_EQ(data.RedLst().size(), 1u);
        EXPECT_EQ(data.BlueLst().size(), 1u);
    }
    SetNow(stage::DateTime(2031, 5, 17, 23, 0, 0));
    EXPECT_TRUE(data.CheckTimeType());
    EXPECT_EQ(data.CurTournTimeType(), eTournT_Join);
    EXPECT_TRUE(data.MemberLst().empty());
    EXPECT_TRUE(data.RedLst().empty());
    EXPECT_TRUE(data.BlueLst().empty());
}

TEST_F(TournDataTest, TeamsSplitByCampShareTheMembersAndSortByExchanges) {
    TournData& data = TournData::Instance();
    // Camp 1 is the red team; camps 0, 2 and 3 all land in the blue one.
    const std::vector<STournMemberInfo> members{Named("a", 5, 2), Named("b", 7, 0), Named("c", 5, 3),
                                                Named("d", 9, 2), Named("r1", 3, 1), Named("r2", 4, 1)};
    data.SetTeamList(&members);
    // The exchange sort puts c before a; a stable sort would not.
    EXPECT_EQ(Names(data.BlueLst()), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(Names(data.RedLst()), (std::vector<std::string>{"r2", "r1"}));
    // The member list keeps the order it was given, so d is still at index 3 there while it leads
    // the blue team.
    EXPECT_EQ(data.BlueLst()[0].get(), data.MemberLst()[3].get()) << "one object in both lists";
    data.BlueLst()[0]->nCurWinning = 6;
    EXPECT_EQ(data.MemberLst()[3]->nCurWinning, 6);
    EXPECT_EQ(Names(data.MemberLst()), (std::vector<std::string>{"a", "b", "c", "d", "r1", "r2"}));

    data.SetTeamList(nullptr);
    EXPECT_EQ(data.MemberLst().size(), 6u) << "none changes nothing";
}

TEST_F(TournDataTest, TheChampionIsTheFirstWithTheMostPrestigeOutsideJoinAndTheReplysRecordInJoin) {
    const STournCfg cfg = Cfg(22, 0, 19, 30, 20, 0, 21, 0);
    TournData& data = TournData::Instance();
    data.UseTournCfg(&cfg);
    SetNow(stage::DateTime(2031, 5, 17, 20, 30, 0));
    // Needed after SetNow: the stored phase changes only here.
    data.CheckTimeType();
    // y and z tie at 8, and the earlier one wins, so a later member has to have strictly more to
    // replace it.
    const std::vector<STournMemberInfo> tied{Named("x", 3, 1), Named("y", 8, 2), Named("z", 8, 1)};
    data.SetTeamList(&tied);
    ASSERT_TRUE(data.GetTopOneInfo());
    EXPECT_EQ(data.GetTopOneInfo()->szCharName, "y");
    // With no prestige above zero there is no champion, even though the list is not empty.
    const std::vector<STournMemberInfo> none{Named("x", 0, 1), Named("y", 0, 2)};
    data.SetTeamList(&none);
    EXPECT_FALSE(data.GetTopOneInfo());

    auto top = std::make_shared<STournMemberInfo>(Named("champ", 1, 1));
    data.SetTopOneData(top);
    SetNow(stage::DateTime(2031, 5, 17, 23, 0, 0));
    // Entering join empties the teams, so the champion can only come from the record set above,
    // and it is the same object.
    data.CheckTimeType();
    EXPECT_EQ(data.GetTopOneInfo(), top);
}

TEST_F(TournDataTest, TheFormationQueriesReadTheFiveSlots) {
    TournData& data = TournData::Instance();
    EXPECT_FALSE(data.GetFightHeroLst()) << "no record";
    EXPECT_FALSE(data.HasThisHero(11));
    data.SetMyData(Record(true, 1, {Slot(11, 1), Slot(12, 2), Slot(13, 3), Slot(14, 4), Slot(15, 5)}));
    EXPECT_TRUE(data.HasThisHero(11));
    // Id 0 marks an empty slot, so asking for it must not match one.
    EXPECT_FALSE(data.HasThisHero(0));
    EXPECT_FALSE(data.HasThisHero(99));

    // Three entries for five slots: the first two replace 11 and 12, the third empties 13, and the
    // last two are not touched. That leaves 21, 22, 14 and 15.
    const std::vector<std::optional<SArenaHeroInfo>> three{Slot(21, 7), Slot(22, 8), Slot(0, 0)};
    data.SetAllHeroPos(&three);
    const auto list = data.GetFightHeroLst();
    ASSERT_TRUE(list);
    std::vector<std::int64_t> ids;
    for (const SArenaHeroInfo* h : *list) ids.push_back(h->nOnlyID);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{21, 22, 14, 15})) << "slots 3 and 4 stay, the emptied one drops out";
    EXPECT_EQ(data.GetArenaHeroInfoByOnlyID(22)->nPosition, 8);
    const std::vector<std::optional<SArenaHeroInfo>> empty;
    // An empty list and null both leave the slots as they are; emptying a slot takes an entry with
    // id 0.
    data.SetAllHeroPos(&empty);
    data.SetAllHeroPos(nullptr);
    EXPECT_EQ(data.GetFightHeroLst()->size(), 4u);

    data.SetMyData(Record(false, 1, {Slot(11, 1)}));
    EXPECT_FALSE(data.HasThisHero(11)) << "not registered";
    // The same hero gives different answers: HasThisHero needs the registration, IsFight reads
    // only the slots.
    EXPECT_TRUE(data.IsFight(11)) << "IsFight does not look at the registration";
    EXPECT_TRUE(data.GetArenaHeroInfoByOnlyID(11));
    data.SetMyData(nullptr);
    EXPECT_TRUE(data.IsFight(11)) << "none keeps the previous record";
}

TEST_F(TournDataTest, FightQueriesAndTheGameHostsFollowTheSwitchAndTheOpponent) {
    TournData& data = TournData::Instance();
    STournCfg cfg;
    data.UseTournCfg(&cfg);
    EXPECT_EQ(data.FightLimitTime(), 300) << "the default for a limit under a second";
    // Changed after UseTournCfg and seen by the next query, so the configuration is read live.
    cfg.nFightTime = 90;
    EXPECT_EQ(data.FightLimitTime(), 90);

    // The main role's fight speed runs at the fixed step of a tournament fight.
    auto answers = [&] {
        // The four answers are asked again on each call and come from four different classes, so a
        // host that stops following the tournament state differs from the others in the vector.
        return std::vector<bool>{data.IsTournFight(), role->GetCurVipAddSpeed() == CMainRole::kSpecialFightSpeedStep,
                                 CMonster::IsArenaFight(), AttackState::IsArenaFight()};
    };
    const std::vector<bool> all(4, true);
    const std::vector<bool> none(4, false);
    EXPECT_EQ(answers(), none) << "no opponent";
    // An opponent's id is what turns the fight on. The switch on the main role can mask it, and
    // clearing the fight data removes it.
    data.SetTournTargetDBID(44);
    EXPECT_EQ(answers(), all);
    role->IsOpenTourn(false);
    EXPECT_EQ(answers(), none) << "switch off";
    role->IsOpenTourn(true);
    data.ClearTournFightData();
    EXPECT_EQ(answers(), none);
}

TEST_F(TournDataTest, ChallengesAreAskedOnlyInTheStartPhaseAgainstAnOpponentWithPrestige) {
    const STournCfg cfg = Cfg(22, 0, 19, 30, 20, 0, 21, 0);
    TournData& data = TournData::Instance();
    data.UseTournCfg(&cfg);
    data.SetMyData(Record(true, 1, {}));
    const std::vector<STournMemberInfo> members{Member(1, 5, 1), Member(2, 0, 2), Member(3, 4, 2)};
    data.SetTeamList(&members);
    SetNow(stage::DateTime(2031, 5, 17, 19, 45, 0));
    data.CheckTimeType();
    EXPECT_FALSE(data.CanReqChallLst()) << "Ready";
    SetNow(stage::DateTime(2031, 5, 17, 20, 30, 0));
    data.CheckTimeType();
    EXPECT_TRUE(data.CanReqChallLst());
    // Member 1 still has 5 prestige but shares camp 1 with the player's side, so it does not count
    // as an opponent worth asking about.
    const std::vector<STournMemberInfo> zero{Member(1, 5, 1), Member(2, 0, 2), Member(3, 0, 2)};
    data.SetTeamList(&zero);
    EXPECT_FALSE(data.CanReqChallLst()) << "every opponent without prestige";

    const std::vector<STournMemberInfo> chall{Member(8, 1, 0), Member(9, 2, 0)};
    data.SetChallList(&chall);
    ASSERT_TRUE(data.GetChallTargetData(9));
    EXPECT_EQ(data.GetChallTargetData(9)->nSumPrestige, 2);
    EXPECT_FALSE(data.GetChallTargetData(7));
    // Here null empties the list, unlike SetTeamList, where null leaves the members in place.
    data.SetChallList(nullptr);
    EXPECT_TRUE(data.ChallLst().empty());
}

TEST_F(TournDataTest, TheChampionsPortraitIsRemadeOnlyForAModelOfAnotherResource) {
    // Heroes 21 and 22 share resource 7 and hero 23 has resource 8, so a change of hero and a
    // change of model can be tested apart.
    tablefixture::Install<CHeroTable, CHeroTableFixture>({
        {{"m_nID", "21"}, {"m_strName", "Ace"}, {"m_nResID", "7"}},
        {{"m_nID", "22"}, {"m_strName", "Bo"}, {"m_nResID", "7"}},
        {{"m_nID", "23"}, {"m_strName", "Cy"}, {"m_nResID", "8"}},
    });
    GameHeroPhotoMgr::ResetInstance();
    stage::WorldFixture fx;
    stage::SceneNode* parent = stage::World::GetInstance().CreateNode("TopOne");
    TournData& data = TournData::Instance();
    auto champion = [&](std::int64_t dbid, std::int16_t heroId) {
        auto top = std::make_shared<STournMemberInfo>();
        top->nDBID = dbid;
        // For the champion's record the portrait takes its hero id from nLevel, as the HeroID
        // checks below confirm.
        top->nLevel = heroId;
        data.SetTopOneData(top);
        data.ShowHeroPhotoModel(parent, nullptr);
        return data.HeroPhoto();
    };
    EXPECT_FALSE(champion(0, 21)) << "no portrait below id 1";
    const auto first = champion(5, 21);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->HeroID(), 21);
    EXPECT_EQ(champion(5, 22), first) << "the same resource keeps the model";
    // The kept model is updated in place and now carries the new hero's id.
    EXPECT_EQ(first->HeroID(), 22);
    const auto third = champion(5, 23);
    ASSERT_TRUE(third);
    EXPECT_NE(third, first);
    // The model it replaced was taken out of the manager and does not pile up.
    EXPECT_EQ(GameHeroPhotoMgr::GetInstance().Photos().size(), 1u);
    data.SetTopOneData(nullptr);
    // Without a champion, showing the portrait removes the existing one from both TournData and
    // the manager.
    data.ShowHeroPhotoModel(parent, nullptr);
    EXPECT_FALSE(data.HeroPhoto());
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty());
    GameHeroPhotoMgr::ResetInstance();
}

}  // namespace
