// The roster's answers: the formation's deaths and the hunger check, the
// fight creatures' heroes and the sorted hero lists; the main town HUD's portrait,
// wine-house slots and hero-screen state.

#include <gtest/gtest.h>

#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace {

using rostertest::Record;

// Fills the GameHeroMgr singleton with hand-made hero records and reads back what the roster, the
// sort helper and the hero selection answer about them. The record's state decides whether a hero
// counts as fighting or idle, and later calls such as SetDie, SetHungry or SetFullHP change what
// the next answer sees. Some answers are stored by a check and others are read on the spot, so the
// order of calls is part of what is tested. The roster is reset around each test because it is
// shared by the whole process.
class GameRosterAnswersTest : public ::testing::Test {
protected:
    void SetUp() override { GameHeroMgr::ResetInstance(); }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
    }
    // The record's own state is also passed as the state argument, so a test picks a fighting or
    // idle hero through the record alone.
    static std::shared_ptr<CHero> Add(S_Hero r) { return GameHeroMgr::Instance().AddHero(&r, r.bState); }
};

TEST_F(GameRosterAnswersTest, AllDeadIsTheRostersCheckOfTheFormation) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // The answer is stored, not computed on the call: the same empty roster says false here and
    // true once CheckFightHeroList has run.
    EXPECT_FALSE(roster.IsAllDeath()) << "before any check";
    roster.CheckFightHeroList();
    EXPECT_TRUE(roster.IsAllDeath()) << "no formation at all";
    const auto a = Add(Record(1, 2, eHS_Fight));
    // This idle hero stays alive throughout, yet the later check still reports all dead, because
    // heroes outside eHS_Fight do not count for the formation.
    Add(Record(3, 2, eHS_Normal));
    roster.CheckFightHeroList();
    EXPECT_FALSE(roster.IsAllDeath());
    a->SetDie();
    roster.ResetHeroList();
    roster.CheckFightHeroList();
    EXPECT_TRUE(roster.IsAllDeath()) << "every formation hero died";
    // Reviving changes the stored answer by itself; no further CheckFightHeroList is needed.
    roster.SetFullHP();
    EXPECT_FALSE(roster.IsAllDeath()) << "revived on the way into the world";
}

TEST_F(GameRosterAnswersTest, TheHungerCheckRecomputesTheFormationHeroesWithHungerLeft) {
    // The main role cooks at level 1, whose hunger buff 2001 adds 7 to
    // attribute 3 of a fed fighting hero; the tables come after the heroes,
    // so only the check's recompute can show it.
    const std::shared_ptr<CMainRole> role = herogrowthtest::FreshRole();
    role->GetCharInfo().m_masterinfo->m_pCookData.SetLevel(1);
    const auto fed = Add(Record(1, 2, eHS_Fight));
    const auto starving = Add(Record(2, 2, eHS_Fight));
    fed->SetHungry(50, false);
    starving->SetHungry(0, false);
    // Both heroes must start from the same value, otherwise the later difference could come from
    // their records and not from the hunger buff.
    const std::int32_t base = starving->GetAttribute(3);
    ASSERT_EQ(fed->GetAttribute(3), base);
    tablefixture::Install<CExp_CollectTable, CExp_CollectTableFixture>({{{"m_nLevel", "1"}, {"m_nHungryBuffID", "2001"}}});
    // "3*7" is read as attribute 3 plus 7. Level 1 leads to buff 2001, and that row lifts the fed
    // hero from base to base + 7.
    tablefixture::Install<CAltarBuffTable, CAltarBuffTableFixture>({{{"m_nID", "2001"}, {"m_strAddProLV2", "3*7"}}});
    GameHeroMgr::Instance().CheckHungryBuff();
    EXPECT_EQ(fed->GetAttribute(3), base + 7);
    EXPECT_EQ(starving->GetAttribute(3), base) << "no hunger left: not recomputed";
    // The tables are statics that the fixture's TearDown does not touch, so they are dropped here
    // before they can feed buffs to another test.
    CExp_CollectTable::ResetStatics();
    CAltarBuffTable::ResetStatics();
    herogrowthtest::ForgetRole();
}

TEST_F(GameRosterAnswersTest, FightCreaturesFindTheirHeroesAndMarkThemDead) {
    const auto hero = Add(Record(8, 2, eHS_Fight));
    hero->GetHeroInfo().SetvAttr(eFightingLV2_Attack, 40);
    hero->ApplyBaseData(false);
    hero->Update();
    // The lookup key is the only id, 8; the hero's ID is 2, as the last check shows.
    ASSERT_EQ(CMonster::RosterHero(8), hero);
    hero->SetDie();
    EXPECT_TRUE(hero->Die());
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroListCount(eHS_Dead), 1);
    // Death moves the hero to the dead count but leaves its maximum attack at the 40 set above.
    EXPECT_EQ(hero->GetHeroInfo().m_cFightLV2->GetData(eFightingLV2_Attack, DataWeight::DataFlag_Max), 40);
    EXPECT_EQ(hero->ID(), 2);
}

TEST_F(GameRosterAnswersTest, SortedHeroesPutTheMainHeroFirst) {
    S_Hero strong = Record(1, 2, eHS_Normal);
    strong.nQuality = 5;
    S_Hero main = Record(2, 1, eHS_Normal);
    main.bMainRole = true;
    S_Hero mid = Record(3, 2, eHS_Normal);
    mid.nQuality = 3;
    // The starting order mid, main, strong differs from the expected one, so a sort that did
    // nothing would fail. The main role flag comes first, then quality 5 goes before quality 3,
    // giving only ids 2, 1, 3.
    HeroLogicCommon::HeroList list{Add(mid), Add(main), Add(strong)};
    HeroLogicCommon::SortHero(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->OnlyID(), 2);
    EXPECT_EQ(list[1]->OnlyID(), 1);
    EXPECT_EQ(list[2]->OnlyID(), 3);
}

// The HUD's portrait is the roster's main hero; the portrait button lets go
// of the selection, and without a detail screen nothing is closed.
TEST_F(GameRosterAnswersTest, TheTownHudReadsTheMainHeroAndSetsTheHeroScreens) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    EXPECT_EQ(roster.GetMainHero(), nullptr);
    S_Hero main = Record(5, 4, eHS_Fight);
    main.bMainRole = true;
    main.ustLevel = 12;
    main.nQuality = 3;
    main.nExp = 340;
    // An idle hero goes in before the main one, so GetMainHero has to go by the flag and not by
    // position.
    Add(Record(6, 2, eHS_Normal));
    Add(main);
    const GameHeroMgr::HeroPtr hero = roster.GetMainHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ID(), 4);
    EXPECT_EQ(hero->GetLevel(), 12);
    EXPECT_EQ(hero->GetQuality(), 3);
    EXPECT_EQ(hero->GetExp(), 340);
    EXPECT_EQ(roster.GetShopHeroByIndex(0), nullptr) << "no tavern hero";
    EXPECT_EQ(roster.GetShopHeroByIndex(-1), nullptr);

    HeroData::ResetInstance();
    HeroData& data = HeroData::GetInstance();
    data.SelOnlyID(6);
    ASSERT_NE(data.m_pHero, nullptr);
    // Zero stands for no selection, and it replaces the hero 6 chosen just before.
    data.SelOnlyID(0);
    EXPECT_EQ(data.SelOnlyID(), 0);
    GameMainLogic::CloseHeroDetail();  // no detail screen: nothing to close
    HeroData::ResetInstance();
}

}  // namespace
