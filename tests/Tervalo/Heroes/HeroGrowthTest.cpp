// How roster heroes grow: experience and levels under the quality's and the
// main hero's caps, the queued level-up tips, star experience and the
// client-side fight rewards.

#include <gtest/gtest.h>

#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/NetworkUtility.h"
#include "TervaloUtil/Tables/eRequirement_Type.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CExp_HeroStarTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

// The quest checks queued for the server, by requirement type; the queue is
// emptied.
std::vector<std::int32_t> TakeQuestChecks() {
    std::vector<std::int32_t> out;
    // Taking the queue removes every message, also those of other types, which are passed over
    // here. A second call reports only what was sent in between.
    for (const auto& m : msgtest::TakeQueued())
        if (const auto* r = dynamic_cast<const Msg_C_S_ReqCheckQuest*>(m.get())) out.push_back(r->m_nReqType);
    return out;
}

// Gives each test a role named Wen, an experience curve, two quality caps and a log of the sounds
// played. Heroes enter the roster through server-style records at a chosen level and then grow
// through the roster's own calls. Results are read from the hero, from the tip queue, from the
// waiting tips and from the messages queued for the server.
class HeroGrowthTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
        role = herogrowthtest::FreshRole();
        // The requests the heroes send are made and queued as in the game.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The main hero's tips use this name instead of the hero table's, where its row 3 is
        // called Mo.
        role->GetCharInfo().m_baseinfo->m_strCharName = "Wen";
        // Text 76 is the level-up tip and 161 the tip at the quality cap. Text 3 is the word the
        // cap tip shows for a hero of quality 2.
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "76"}, {"m_strInfo", "{0}{1} rises"}},
                                                                  {{"m_nID", "161"}, {"m_strInfo", "cap {0}{1}"}},
                                                                  {{"m_nID", "3"}, {"m_strInfo", "Jade"}}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "2"}, {"m_strName", "Lin"}}, {{"m_nID", "3"}, {"m_strName", "Mo"}}});
        // Heroes added by these tests have quality 1 and so stop at level 12, unless a test raises
        // the quality.
        tablefixture::Install<CQualityTable, CQualityTableFixture>(
            {{{"m_nQuality", "1"}, {"m_nHeroMaxLv", "12"}}, {{"m_nQuality", "2"}, {"m_nHeroMaxLv", "30"}}});
        // Levels 10, 11 and 12 need 100, 80 and 75; every other level 10.
        std::vector<std::string> levels;
        for (std::int32_t lv = 1; lv <= 31; ++lv) levels.push_back(std::to_string(lv));
        std::vector<tablefixture::Cells> curve;
        // The curve goes one level past the higher cap of 30, so a hero stopped there is stopped
        // by its quality and not by the end of the table.
        for (std::int32_t lv = 1; lv <= 31; ++lv) {
            // A row's need is the price of reaching that level, not of leaving it: going from 9 to
            // 10 costs the 100 of row 10.
            const char* need = lv == 1 ? "0" : lv == 10 ? "100" : lv == 11 ? "80" : lv == 12 ? "75" : "10";
            curve.push_back({{"m_nLevel", levels[static_cast<std::size_t>(lv - 1)]}, {"m_nNeedExp", need}});
        }
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>(curve);
        sounds = std::make_shared<herogrowthtest::SoundLog>();
    }
    void TearDown() override {
        // Requests still queued would be counted by the next test that looks at the queue.
        msgtest::TakeQueued();
        NetworkUtility::ResetToDefaults();
        sounds.reset();
        GameLogicManager::ResetInstance();
        herogrowthtest::ForgetRole();
        // Some of these tables are filled by single tests only. Resetting them all here means a
        // test need not clean up after itself.
        for (auto reset : {&CStringTable::ResetStatics, &CHeroTable::ResetStatics, &CQualityTable::ResetStatics,
                           &CExp_HeroTable::ResetStatics, &CExp_HeroStarTable::ResetStatics,
                           &CGeniusProTable::ResetStatics, &CMonsterTable::ResetStatics}) {
            reset();
        }
        PopupFixture::TearDown();
    }
    static GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }
    static GameHeroMgr::HeroPtr Add(std::int64_t lOnlyID, std::int32_t nLevel, std::int32_t eState = eHS_Fight,
                                    std::int32_t nID = 2) {
        S_Hero r = rostertest::Record(lOnlyID, nID, eState);
        // The level is written into the record, so the hero arrives with it and no level-up tip or
        // quest check is caused by the setup.
        r.ustLevel = static_cast<std::uint16_t>(nLevel);
        return Roster().AddHero(&r, eState);
    }
    GameHeroMgr::HeroPtr Main(std::int32_t nLevel) {
        // The main hero has only id 1 and table id 3, while the others default to table id 2, so
        // their names differ in the tips.
        GameHeroMgr::HeroPtr main = Add(1, nLevel, eHS_Fight, 3);
        main->IsMainHero(true);
        return main;
    }
    // The tests compare from a remembered queue size, because the queue keeps its earlier tips.
    std::vector<std::string> TipsSince(std::size_t n) const {
        return {tips.Queue().begin() + static_cast<std::ptrdiff_t>(n), tips.Queue().end()};
    }
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
    MainProbeLogic probe;
    std::shared_ptr<herogrowthtest::SoundLog> sounds;
};

// Two limits apply to a hero other than the main one: the main hero's level and the quality's
// maximum. At the first the bar fills up and waits, at the second the surplus is lost.
TEST_F(HeroGrowthTest, LevelsFollowTheCurveUnderTheMainHerosLevelAndTheQualityCap) {
    // The main hero passes every level it reaches: 250 on top of 0 at level 9.
    GameMonsterMgr::GetInstance().m_bUpdateMonsterName = false;
    const GameHeroMgr::HeroPtr main = Main(9);
    // 250 pays 100 for level 10 and 80 for level 11, which leaves 70. Level 12 costs 75, so the
    // hero stays at 11.
    EXPECT_TRUE(Roster().AddExp(1, 250, false));
    EXPECT_EQ(main->GetLevel(), 11);
    EXPECT_EQ(main->GetExp(), 70);
    EXPECT_EQ(TakeQuestChecks(), (std::vector<std::int32_t>{static_cast<std::int32_t>(eRequirement_Type::eType_Level)}))
        << "the main hero's level asks the quests once";
    EXPECT_TRUE(GameMonsterMgr::GetInstance().m_bUpdateMonsterName);

    // Another hero at the main hero's level fills its bar and stays.
    const GameHeroMgr::HeroPtr peer = Add(2, 11);
    // False although the experience changed: the result tells only whether a level was gained. The
    // bar stops at 75, the full need of level 12.
    EXPECT_FALSE(Roster().AddExp(2, 500, false));
    EXPECT_EQ(peer->GetLevel(), 11);
    EXPECT_EQ(peer->GetExp(), 75);
    // One that levels on the way there reports it.
    const GameHeroMgr::HeroPtr junior = Add(3, 10);
    // 500 less 80 for level 11 leaves 420. The main hero is at 11 as well, so the bar is cut to
    // 75.
    EXPECT_TRUE(Roster().AddExp(3, 500, false));
    EXPECT_EQ(junior->GetLevel(), 11);
    EXPECT_EQ(junior->GetExp(), 75);

    // One level below the quality's maximum: one level, the rest dropped.
    main->SetLevel(20);
    const GameHeroMgr::HeroPtr capped = Add(4, 11);
    EXPECT_TRUE(Roster().AddExp(4, 75 + 10, false));
    EXPECT_EQ(capped->GetLevel(), 12);
    EXPECT_EQ(capped->GetExp(), 0);

    EXPECT_FALSE(Roster().AddExp(4, 0, false));
    EXPECT_FALSE(Roster().AddExp(99, 10, false)) << "not in the roster";
}

TEST_F(HeroGrowthTest, AHeroAtItsQualitysMaximumShowsTheCapAndStays) {
    // Level 40 keeps the main hero's level out of the way, so the quality cap of 30 is what stops
    // the other hero.
    Main(40);
    const GameHeroMgr::HeroPtr hero = Add(2, 30);
    hero->SetQuality(2);
    // A bar that is neither empty nor full shows that the gain is refused outright and not used to
    // fill it.
    hero->SetExp(4);
    const std::size_t before = tips.Queue().size();
    EXPECT_FALSE(Roster().AddExp(2, 50, true));
    EXPECT_EQ(hero->GetLevel(), 30);
    EXPECT_EQ(hero->GetExp(), 4);
    ASSERT_EQ(TipsSince(before).size(), 1u);
    EXPECT_NE(TipsSince(before)[0].find("Jade"), std::string::npos) << TipsSince(before)[0];
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the tip begins with the cap text.
    EXPECT_EQ(TipsSince(before)[0].rfind("cap ", 0), 0u) << TipsSince(before)[0];
    // The last argument decides whether the cap tip is shown. Without it the refusal is silent.
    EXPECT_FALSE(Roster().AddExp(2, 50, false));
    EXPECT_EQ(TipsSince(before).size(), 1u);
}

TEST_F(HeroGrowthTest, LevelUpTipsWaitForTheWorldHudAndShowOnce) {
    const GameHeroMgr::HeroPtr main = Main(9);
    Add(2, 1);
    const std::size_t before = tips.Queue().size();
    // The level-up tip is queued even though the last argument is false; that flag doesn't hold it
    // back.
    Roster().AddExp(1, 100, false);
    Roster().AddExp(2, 10, false);
    ASSERT_EQ(Roster().LevelUpWaitTips().size(), 2u);
    EXPECT_NE(Roster().LevelUpWaitTips()[0].find("Wen rises"), std::string::npos) << "the role's name for the main hero";
    EXPECT_NE(Roster().LevelUpWaitTips()[1].find("Lin rises"), std::string::npos);
    EXPECT_TRUE(TipsSince(before).empty());
    // Showing moves the waiting tips to the screen and plays one sound for the whole batch, not
    // one per tip. The list is empty afterwards, so the second call below adds neither.
    Roster().ShowHeroLevelUpTips();
    EXPECT_EQ(TipsSince(before).size(), 2u);
    EXPECT_EQ(sounds->Played(), (std::vector<std::int32_t>{21}));
    Roster().ShowHeroLevelUpTips();
    EXPECT_EQ(TipsSince(before).size(), 2u);
    EXPECT_EQ(sounds->Played().size(), 1u);

    // With a world HUD shown the tip shows at once.
    Load(probe, "MainProbe");
    ASSERT_TRUE(probe.IsShow());
    Roster().AddExp(2, 10, false);
    EXPECT_EQ(TipsSince(before).size(), 3u);
    EXPECT_TRUE(Roster().LevelUpWaitTips().empty());
    EXPECT_EQ(main->GetLevel(), 10);
}

TEST_F(HeroGrowthTest, QuestExperienceGoesToEveryFormationHero) {
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>({{{"m_nID", "1"}, {"m_fSectPointPer", "0.3"}}});
    const GameHeroMgr::HeroPtr main = Main(20);
    const GameHeroMgr::HeroPtr fighting = Add(2, 1);
    const GameHeroMgr::HeroPtr idle = Add(3, 1, eHS_Normal);
    auto slot = std::make_shared<CGeniusInfo>();
    slot->nGeniusID = 1;
    main->GetHeroInfo().m_lstGeniusID.push_back(slot);
    // Each fighting hero gets the full 15 and it isn't split: level 2 costs 10 and 5 are left. The
    // main hero's 0.3 point share doesn't raise it, or more than 5 would remain.
    GameHeroMgr::Instance().AddExp_Quest(15);
    EXPECT_EQ(fighting->GetLevel(), 2);
    EXPECT_EQ(fighting->GetExp(), 5);
    EXPECT_EQ(idle->GetLevel(), 1);
    EXPECT_EQ(idle->GetExp(), 0);
    EXPECT_FLOAT_EQ(main->GetGeniusPointsPer(), 0.3f);
}

// A hero starts at star 0, and a star row's need is the price of reaching that star. Several stars
// can be gained in one call.
TEST_F(HeroGrowthTest, StarExperienceRaisesStarsAndDropsTheSurplusAtTheTop) {
    tablefixture::Install<CExp_HeroStarTable, CExp_HeroStarTableFixture>({
        {{"m_nIndex", "1"}, {"m_nQuality", "1"}, {"m_nStar", "1"}, {"m_nNeedExp", "10"}},
        {{"m_nIndex", "2"}, {"m_nQuality", "1"}, {"m_nStar", "2"}, {"m_nNeedExp", "20"}},
        {{"m_nIndex", "3"}, {"m_nQuality", "1"}, {"m_nStar", "3"}, {"m_nNeedExp", "30"}},
    });
    const GameHeroMgr::HeroPtr hero = Add(2, 1);
    // True although no star was gained. Unlike the level call, this one reports that the
    // experience was taken.
    EXPECT_TRUE(Roster().AddStarExp(2, 5));
    EXPECT_EQ(hero->GetStarExp(), 5);
    EXPECT_TRUE(sounds->Played().empty());
    EXPECT_TRUE(Roster().AddStarExp(2, 30));  // 35: stars 1 and 2, 5 left
    EXPECT_EQ(hero->GetStarLevel(), 2);
    EXPECT_EQ(hero->GetStarExp(), 5);
    // Two stars rose in that call but the sound played once.
    EXPECT_EQ(sounds->Played(), (std::vector<std::int32_t>{16}));
    // 5 + 100 = 105 pays the 30 of star 3. The remaining 75 have no further row to go to and are
    // dropped.
    EXPECT_TRUE(Roster().AddStarExp(2, 100));
    EXPECT_EQ(hero->GetStarLevel(), 3);
    EXPECT_EQ(hero->GetStarExp(), 0);
    EXPECT_EQ(sounds->Played().size(), 2u);
    EXPECT_FALSE(Roster().AddStarExp(2, 10)) << "at the top star";
}

TEST_F(HeroGrowthTest, ClientFightRewardsShareTheDefeatedMonsters) {
    tablefixture::Install<CMonsterTable, CMonsterTableFixture>(
        {{{"m_nID", "9"}, {"m_nExp", "35"}, {"m_nLiLianValue", "4"}, {"m_nMoney", "400"}}});
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>(
        {{{"m_nID", "1"}, {"m_fAddMoneyPer", "0.1"}}, {{"m_nID", "2"}, {"m_fAddMoneyPer", "0.15"}}});
    CSceneMapPointPair point;
    // Equal bounds fix the count at 3 and so remove chance from the totals: 3 * 35 experience, 3 *
    // 4 points and 3 * 400 money.
    point.m_nMonsterCountMin = 3;
    point.m_nMonsterCountMax = 3;
    point.m_lstMonsterID = {9};
    ASSERT_TRUE(MapFights::GetInstance().LoadCurRivalInfo(&point, 0, false, false));
    ASSERT_EQ(*GameState::GetInstance().CurBattleRival().Find(9), 3);  // worth 105

    const GameHeroMgr::HeroPtr main = Main(20);
    S_Hero record = rostertest::Record(2, 2, eHS_Fight);
    // These flat extras come on top of a hero's share. They are not shared out and, for
    // experience, not multiplied.
    record.vAttr[eFightingLV2_AddExpEx] = 3;
    record.vAttr[eFightingLV2_AddMoneyEx] = 7;
    const GameHeroMgr::HeroPtr second = Roster().AddHero(&record, eHS_Fight);
    auto slot = std::make_shared<CGeniusInfo>();
    slot->nGeniusID = 1;
    // The two geniuses add up to 0.1 + 0.15 = 0.25, which the money check below relies on.
    second->GetHeroInfo().m_lstGeniusID = {slot, std::make_shared<CGeniusInfo>()};
    second->GetHeroInfo().m_lstGeniusID[1]->nGeniusID = 2;
    // Read before the rewards are worked out, because that call already pays the flat 7 to the
    // role.
    const std::int32_t money = role->GetMoney();
    GameHeroMgr::LevelUps rewards;
    // The result is the plain total before sharing; each hero's own part goes into the list, keyed
    // by only id.
    EXPECT_EQ(Roster().CalculateExp(rewards), 105);
    // Levels 20 and 1 share 105: 20 * 105 / 21 = 100 and 1 * 105 / 21 = 5.
    ASSERT_EQ(rewards.Count(), 2);
    // The multiplier is asked from the roster instead of being written down, so the check holds
    // whatever value applies at the time.
    const std::int32_t mut = [] {
        bool shown = false;
        return GameHeroMgr::Instance().GetMutExp(shown, true);
    }();
    EXPECT_EQ(rewards.Find(1)->m_nAddExpValue, 100 * mut);
    // The multiplier acts on the share of 5 and the hero's flat 3 is added afterwards. It would
    // otherwise be (5 + 3) times the multiplier.
    EXPECT_EQ(rewards.Find(2)->m_nAddExpValue, 5 * mut + 3);
    EXPECT_EQ(role->GetMoney(), money + 7);

    // The money: trunc((0.25 + 1) * 1200).
    EXPECT_EQ(Roster().CalculatePlayerMoney(), 1500);
    EXPECT_EQ(role->GetMoney(), money + 7 + 1500);
    // Three monsters of 4 points give 12 as the lower bound; the exact result is left open.
    EXPECT_GE(Roster().CalculatePlayerExp(), 12);
}

}  // namespace
