// The shared hero state without a detail screen: it keeps to itself and
// sends nothing; the star strip's widget; the developer console's answers
// reach the roster, the hero state and the requests.

#include <gtest/gtest.h>

#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Messages/Msg_C_S_ChatCommon.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"

namespace herodatatest {
namespace {

class HeroDataStateTest : public Fixture {};

TEST_F(HeroDataStateTest, WithoutADetailScreenTheHeroStateKeepsToItself) {
    Hero({}, 7);
    Data().SelOnlyID(7);
    Net().SetOpeTypeLock(true);
    Data().m_eCurShowHeroDetalState = HeroData::eShowType_JingMai;
    Data().m_nShowJingMainID = 5;
    Data().ShowNextPage();
    EXPECT_EQ(Data().m_nShowJingMainID, 5) << "no screen turned the page";
    Data().ShowSkillType(2);
    EXPECT_EQ(Data().m_eCurSelSkillType, 2);
    // The same type keeps the selection; another selects that type's skill.
    Data().m_nCurSelSkillID = 99;
    Data().ShowSkillType(2);
    EXPECT_EQ(Data().m_nCurSelSkillID, 99);
    Data().ShowSkillType(1);
    EXPECT_EQ(Data().m_eCurSelSkillType, 1);
    EXPECT_EQ(Data().m_nCurSelSkillID, 0) << "the hero has no skill of that type";
    Data().AckHeroUpgrade(7, {}, 1, 0);
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(7, false)->GetStarLevel(), 1);
    EXPECT_TRUE(TakeNumbers().empty());
}

// The star strip shows the hero's stars, and again after a change.
TEST_F(HeroDataStateTest, TheStarStripShowsTheHerosStars) {
    stage::WorldFixture fx;
    stage::SceneNode* strip = fx.MakeNode("HeroBaseStar");
    std::vector<stage::SceneNode*> stars;
    for (int n = 1; n <= HeroStarCtrl::kStars; ++n) {
        stars.push_back(fx.MakeNode("HeroBaseStar/Sprite_Star" + std::to_string(n)));
        stars.back()->AddComponent<stage::ImageSprite>();
    }
    const auto hero = Hero({}, 7);
    hero->SetStarLevel(3);
    HeroStarCtrl* widget = strip->AddComponent<HeroStarCtrl>();
    widget->UpDateStar(*hero);
    for (int n = 1; n <= HeroStarCtrl::kStars; ++n) EXPECT_EQ(stars[n - 1]->ActiveSelf(), n <= 3) << n;
    hero->SetStarLevel(1);
    widget->UpDateStar(*hero);
    EXPECT_FALSE(stars[1]->ActiveSelf()) << "the same widget, drawn again";
}

// The console's roster, travel and renaming commands: the selected
// hero rides on a server command, the roster commands change the roster
// and the hero state, travel and renaming are requests.
TEST_F(HeroDataStateTest, TheDeveloperConsoleReachesTheRosterAndTheRequests) {
    const auto fallen = Hero({}, 7, 2);
    Hero({}, 8, 3);
    fallen->SetDie();
    EXPECT_TRUE(ChatCommand::ClientCommand("/ReLiveHero", false));
    EXPECT_FALSE(fallen->Die());
    Data().SelOnlyID(8);
    ASSERT_NE(Data().m_pHero, nullptr);
    EXPECT_TRUE(ChatCommand::GMCommand("#level 5"));
    const auto chat = Sent<Msg_C_S_ChatCommon>();
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0]->lOnlyID, 8);
    TakeNumbers();

    // The roster deletes from the role's saved list (its own tests); the hero
    // screens let go of their hero whatever it was.
    EXPECT_TRUE(ChatCommand::ClientCommand("/deletehero 3", false));
    EXPECT_EQ(Data().m_pHero, nullptr);
    EXPECT_TRUE(Redrawn());
    EXPECT_TRUE(ChatCommand::ClientCommand("/OpenModel 8 1", true));
    EXPECT_TRUE(Data().IsCanShowForget());
    EXPECT_TRUE(ChatCommand::ClientCommand("/addhero 5", false));
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroListCount(-1), 2) << "the roster makes no hero of an id";

    EXPECT_TRUE(ChatCommand::GMCommand_Client("/flytomap 4"));
    EXPECT_TRUE(ChatCommand::GMCommand_Client("/rename Mei"));
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{46, 81}));
    EXPECT_TRUE(ChatCommand::ClientCommand("/ClearHero", false));
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(7, false), nullptr);
}

}  // namespace
}  // namespace herodatatest
