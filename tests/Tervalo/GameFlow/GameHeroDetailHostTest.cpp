// The game's answer to the hero detail screen: its questions reach the
// shared hero state and the hero requests, and the screen's hooks stay
// quiet while no detail screen is registered.

#include <gtest/gtest.h>

#include "Tervalo/GameFlow/GameHeroDetailHost.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"

namespace herodatatest {
namespace {

class GameHeroDetailHostTest : public Fixture {};

TEST_F(GameHeroDetailHostTest, TheScreensQuestionsReachTheHeroState) {
    const auto hero = Hero({}, 7);
    GameHeroDetailHost host;
    ASSERT_TRUE(host.HasState());
    host.SelOnlyID(7);
    EXPECT_EQ(Data().SelOnlyID(), 7);
    EXPECT_EQ(host.SelHero(), hero);
    host.CurShowHeroDetalState(HeroData::eShowType_Genius);
    EXPECT_EQ(Data().m_eCurShowHeroDetalState, HeroData::eShowType_Genius);
    EXPECT_EQ(host.CurShowHeroDetalState(), HeroData::eShowType_Genius);
    host.IsWineHouseHero(true);
    host.IsShowComDetail(true);
    EXPECT_TRUE(Data().m_bWineHouseHero);
    host.ClearWineHouse();
    EXPECT_FALSE(host.IsWineHouseHero());
    Data().m_bIsGrow = Data().m_bIsSkill = true;
    host.ClearGrowAndSkill();
    EXPECT_FALSE(Data().m_bIsGrow || Data().m_bIsSkill);
    Data().m_lstLock = {3, 4};
    EXPECT_EQ(host.LockedGeniusCount(), 2);
    host.ClearLock();
    EXPECT_EQ(host.LockedGeniusCount(), 0);
    host.IsAddPoint(true);
    EXPECT_TRUE(Data().m_bIsAddPoint);
    host.WaitAddValue(5);
    EXPECT_EQ(Data().m_nWaitAddValue, 5);

    // Another skill type selects that type's skill; the same type keeps the selection.
    host.IsShowComDetail(false);
    Data().m_eCurSelSkillType = 2;
    Data().m_nCurSelSkillID = 99;
    host.ShowSkillType(2);
    EXPECT_EQ(Data().m_nCurSelSkillID, 99);
    host.ShowSkillType(1);
    EXPECT_EQ(Data().m_eCurSelSkillType, 1);
    EXPECT_EQ(Data().m_nCurSelSkillID, 0) << "the hero has no skill of that type";

    host.ReqResetHeroPoint(7);
    EXPECT_EQ(TakeNumbers().size(), 1u) << "the request goes out through HeroNet";
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(GameHeroDetailHostTest, TheHooksWithoutAScreenDoNothing) {
    GameHeroDetailHooks hooks;
    EXPECT_FALSE(hooks.IsShow());
    hooks.RefeshBtn(6, true);
    hooks.Refresh(true);
    hooks.ShowHeroInfo(7, true, true, false);
    hooks.SetCurShowType(1);
    hooks.AckAddHeroPoint(7, {}, 0);
    EXPECT_TRUE(TakeNumbers().empty());
}

}  // namespace
}  // namespace herodatatest
