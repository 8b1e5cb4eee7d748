// The battle screen on its shipped document: the last-hit effect's scale,
// the cards, giving up, the frame update, the restore items and the acting
// hero's label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "Fight/CTimeMember.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/Messages/Msg_S_C_AckHeroDie.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Stage/ui/PositionTween.h"
#include "HaldenEngine/CommonXML/CMutExpItem.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Messages/Msg_S_C_UseFightItem.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/TestPaths.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "tests/Tervalo/Battle/MainBattleTestSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"

namespace {

using mainbattletest::MainBattleFixture;

// Depth-first search in child order: each child is tested before its own subtree, and that subtree
// before the next sibling, so the first match in document order wins. The start node's own name is
// not tested, and no match gives null.
stage::SceneNode* FindDeep(stage::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
        if (stage::SceneNode* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

class MainBattleTest : public MainBattleFixture {
protected:
    // Gives "?" when the node or its label is missing, so a wrong name shows up as a failed text
    // comparison instead of a null dereference.
    std::string BoxText(const char* name) {
        stage::SceneNode* node = FindDeep(*box->GetRootObj(), name);
        auto* label = node ? node->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "?";
    }
    bool GiveUpShown() { return Shown(UI().GetButton_GiveUpObject()); }
};

// The expected values come from a Python script that rounds to single precision after each of its
// two divisions. Both sides are compared as eight-digit hex bit patterns, so a result one bit off
// fails where a tolerance would let it pass.
TEST(MainBattleLastHit, TheEffectsRatioIsTheSinglePrecisionShareOfTheScreenShape) {
    struct Case {
        int w, h;
    };
    const Case cases[] = {{1920, 1080}, {1280, 1024}, {2400, 1080}};
    std::ostringstream script;
    script << "import sys; sys.path.insert(0, r'" << TERVALO_FIXTURES_DIR
           << "'); from fight_float32 import f32, div, bits; print(' '.join(bits(div(f32(1.7777778), div(f32(w), "
              "f32(h)))) for w, h in ((1920, 1080), (1280, 1024), (2400, 1080))))";
    // Python's print ends its output with a newline, which has to be trimmed before the strings
    // can compare equal.
    std::string expected = logictest::PythonText(script.str().c_str());
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
    std::string got;
    for (const Case& c : cases) {
        const float r = MainBattleLogic::LastHitRatio(c.w, c.h);
        std::uint32_t bits = 0;
        // Copying the bytes reads the float's bit pattern without breaking the aliasing rules a
        // pointer cast would.
        std::memcpy(&bits, &r, sizeof bits);
        char text[16];
        std::snprintf(text, sizeof text, "%08x", bits);
        // Puts a space between values but none in front of the first, the same layout as the
        // script's join.
        got += (got.empty() ? "" : " ") + std::string(text);
    }
    EXPECT_EQ(got, expected);
    // 1920/1080 rounds to the very constant 1.7777778, so the quotient is exactly 1 and plain
    // equality holds. For the other shapes, 1280/1024 is 1.25 and gives 1.4222222, while 2400/1080
    // is about 2.2222 and gives 0.8.
    EXPECT_EQ(MainBattleLogic::LastHitRatio(1920, 1080), 1.0f);
    EXPECT_NEAR(MainBattleLogic::LastHitRatio(1280, 1024), 1.4222222f, 1e-6f);
    EXPECT_NEAR(MainBattleLogic::LastHitRatio(2400, 1080), 0.8f, 1e-6f);
}

TEST_F(MainBattleTest, TheLastHitEffectIsScaledToTheScreenShapeAndShownByTheLandChange) {
    struct Case {
        int w, h;
        float scale;
    };
    const float wide = MainBattleLogic::LastHitRatio(1280, 1024);
    for (const Case& c : {Case{1920, 1080, 0.5f}, Case{1280, 1024, wide}, Case{2400, 1080, 1.15f}}) {
        stage::ScreenInfo::GetInstance().SetSize(c.w, c.h);
        auto* ctrl = UI().GetSprite_LastHitEffObject()->Node()->GetComponent<UIEffectCtrl>();
        ASSERT_NE(ctrl, nullptr);
        // Set again in each round, or the scale left by the previous shape would be the starting
        // value of the next.
        ctrl->UIEffectScale = stage::Vector3(0.5f, 0.5f, 0.5f);  // an unchanged scale stays as it is
        screen.ScaleLastHitEffect();
        EXPECT_EQ(ctrl->UIEffectScale.x, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(ctrl->UIEffectScale.z, c.scale) << c.w << "x" << c.h;
    }
    EXPECT_FALSE(Shown(UI().GetSprite_LastHitEffObject())) << "hidden until a cut scene starts";
    screen.ShowLastHitEffect(true);
    EXPECT_TRUE(Shown(UI().GetSprite_LastHitEffObject()));
    screen.ShowLastHitEffect(false);
    EXPECT_FALSE(Shown(UI().GetSprite_LastHitEffObject()));
}

// The same quest value is sent twice and only the screen's visibility differs. The quest value is
// 2 while the test speed is 2.5, so the final check also shows which of the two reaches the clock.
TEST_F(MainBattleTest, TheServersFightSpeedQuestTakesEffectWhileTheBattleScreenIsShown) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_bTestOpenSpeed = true;
    xml.m_fTestFightSpeed = 2.5f;
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    clock.SetTimeScale(1.0f);
    screen.SetVisible(false);
    GameQuestMgr::GetInstance().SetQuest_Server(xml.m_nSpeedQuestID, 2);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
    screen.SetVisible(true);
    GameQuestMgr::GetInstance().SetQuest_Server(xml.m_nSpeedQuestID, 2);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 2.5f);
    // ResetScreens does not touch the frame clock, so the scale is put back by hand.
    clock.SetTimeScale(1.0f);
}

// Four fighting heroes and one dead one compete for three open cards. Card indices start at 0, so
// indices 3 and 4 are the locked ones.
TEST_F(MainBattleTest, CardsBeyondTheMaximumAreLockedAndTheListPutsTheDeadLast) {
    SetMaxBattleHero(3);
    AddHero(11, eHS_Fight);
    AddHero(12, eHS_Dead);
    AddHero(13, eHS_Fight);
    AddHero(14, eHS_Fight);
    AddHero(15, eHS_Fight);
    screen.Refresh();
    std::vector<std::int64_t> shown;
    for (int n = 0; n < 5; ++n) shown.push_back(screen.Card(n)->GetOnlyID());
    // Three cards: three of the fighting heroes; cards 4 and 5 locked and empty.
    EXPECT_EQ(shown[3], 0);
    EXPECT_EQ(shown[4], 0);
    // Which three of the four fighting heroes get a card is left open; only the dead hero is ruled
    // out.
    for (int n = 0; n < 3; ++n) EXPECT_NE(shown[n], 12) << "the dead hero comes after the fighting ones";
    // Reads the lock sprite by name under the card's own node, since every card carries a child of
    // the same name.
    auto lockOf = [&](int n) { return Shown(uicommoncell::Child(*screen.Card(n)->Node(), "Sprite_BattleHeroLock")); };
    EXPECT_FALSE(lockOf(2));
    EXPECT_TRUE(lockOf(3));
    EXPECT_TRUE(lockOf(4));
    // The sliders map the list as far as it goes; a card is found by its hero.
    ASSERT_EQ(screen.Sliders().size(), 5u);
    EXPECT_EQ(screen.GetBattleHeroByOnlyID(shown[1]), screen.Card(1));
    // With four fighting heroes ahead of it, hero 12 is fifth in the list and falls on index 4,
    // beyond the maximum of three.
    EXPECT_EQ(screen.GetBattleHeroByOnlyID(12), nullptr) << "its slider is on a locked card, hidden";

    // A fighting hero takes the first empty card; a hero that left empties its card.
    SetMaxBattleHero(5);
    AddHero(16, eHS_Normal);
    GameHeroMgr::HeroPtr left = GameHeroMgr::Instance().FindHero(shown[0], false);
    // ClickHero goes by the state the hero has at the moment of the call, so the state is changed
    // before each click: leaving the fight empties the card, returning to it fills one.
    left->State(eHS_Normal);
    screen.ClickHero(*left);
    EXPECT_EQ(screen.Card(0)->GetOnlyID(), 0);
    left->State(eHS_Fight);
    screen.ClickHero(*left);
    // Card 0 is the first empty card at this point, so the hero lands back where it was.
    EXPECT_EQ(screen.Card(0)->GetOnlyID(), shown[0]);
}

// A target id other than 0 makes the fight a tournament one, and the cards then follow the
// tournament's list instead of the roster. Of three slots, the one at position 0 drops out,
// leaving two filled cards and an empty third.
TEST_F(MainBattleTest, ATournamentFightShowsTheTournamentsFightListAndComCoreHidesTheCards) {
    TournData& tourn = TournData::Instance();
    tourn.SetTournTargetDBID(44);
    tourn.SetMyData(Record(true, 1, {Slot(301, 2), Slot(302, 0), Slot(303, 9)}));
    const auto list = tourn.GetFightHeroLst();
    ASSERT_TRUE(list.has_value());
    // Points each entry at hero 3, a row the fixture's hero table holds.
    for (SArenaHeroInfo* h : *list) h->nHeroID = 3;
    screen.Refresh();
    std::vector<std::int64_t> ids;
    for (int n = 0; n < 3; ++n) ids.push_back(screen.Card(n)->GetOnlyID());
    EXPECT_EQ(ids[2], 0) << "position 0 is no place in the formation";
    // Either order of the two heroes is accepted.
    EXPECT_TRUE((ids[0] == 301 && ids[1] == 303) || (ids[0] == 303 && ids[1] == 301));
    tourn.SetTournTargetDBID(0);

    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    screen.InitBattleHero();
    // Both flags are static and outlive the test, so they are cleared as soon as the call that
    // reads them is done.
    CommonDefine::m_bComCore = false;
    CommonDefine::m_bComCore1 = false;
    for (int n = 0; n < 5; ++n) EXPECT_FALSE(Shown(screen.Card(n)->Node())) << n;
}

// Walks the three ways out of the question: answering no, answering yes with a failing draw, and
// yes with a succeeding one. The final part follows the outcome through the result screen, the
// requests, the roster and the fight itself.
TEST_F(MainBattleTest, GivingUpAsksDrawsAndEndsTheFightLostWithEveryHeroDead) {
    DoneBattleLogic result;
    // The registry holds a plain pointer to this local object, so the entry has to be erased
    // before the test returns.
    logic->registry[eUI_DoneBattle] = &result;
    // Starting from true makes the false at the end prove that giving up switched the end cut
    // scene off.
    result.PlayEndCut = true;  // as a fight map's entry leaves it
    for (std::int64_t id : {21, 22, 23}) AddHero(id, eHS_Fight);
    screen.SetVisible(true);
    ASSERT_TRUE(GiveUpShown());

    Click(UI().GetButton_GiveUpObject());
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(BoxText("Label_Title"), "warning");
    EXPECT_EQ(BoxText("Label_MessageInfo"), "give up?");
    EXPECT_FALSE(GiveUpShown());
    EXPECT_TRUE(screen.IsGiveUp()) << "the result screen reads the pending give-up";
    box->Button_NoOnButtonClick(nullptr);
    EXPECT_TRUE(GiveUpShown());
    EXPECT_FALSE(screen.IsGiveUp());

    // Draw 29 fails: a tip, the button comes back, nothing is sent.
    stage::ChanceSource::GetInstance().QueueDraws({29, 30});
    Click(UI().GetButton_GiveUpObject());
    box->Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"give-up failed"}));
    EXPECT_TRUE(GiveUpShown());
    EXPECT_TRUE(DiedRequests().empty());
    // The type is still the one the result screen started with, so a failed draw has not begun any
    // result.
    EXPECT_EQ(result.DoneBattleType(), eDoneBattleType_Max);

    // Draw 30 succeeds.
    Click(UI().GetButton_GiveUpObject());
    box->Button_YesOnButtonClick(nullptr);
    // The result screen's end closes a give-up still pending, which gives
    // the button back.
    EXPECT_TRUE(GiveUpShown());
    EXPECT_FALSE(box->IsShow());
    EXPECT_EQ(result.DoneBattleType(), eDoneBattleType_Failure) << "the result screen shows a failure";
    EXPECT_FALSE(result.PlayEndCut) << "without the end cut scene";
    std::vector<std::int64_t> died = DiedRequests();
    // Sorted because the order in which the deaths are requested is not part of what is checked.
    std::sort(died.begin(), died.end());
    EXPECT_EQ(died, (std::vector<std::int64_t>{21, 22, 23}));
    for (std::int64_t id : {21, 22, 23}) EXPECT_TRUE(GameHeroMgr::Instance().FindHero(id, false)->Die()) << id;
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "request 54 takes no lock";
    EXPECT_TRUE(TheFight().IsOver());
    EXPECT_TRUE(MainBattleLogic::GetInstance()->IsFightOver());
    logic->registry.erase(eUI_DoneBattle);
    // Cached screen lookups may still point at the result object, which is about to go out of
    // scope.
    LogicInstanceCaches::ResetCaches();
}

// The count-down is written when its whole seconds change; a label showing
// another text in the same second is written again.
TEST_F(MainBattleTest, TheCountDownIsWrittenWhenItsSecondsChange) {
    stage::TextLabel* limit = UI().GetLable_CountDownObject();
    TheFight().SetCountDownTime(42.9f);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_EQ(limit->Text(), "42 s left");
    TheFight().SetCountDownTime(42.1f);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_EQ(limit->Text(), "42 s left");
    // The time is still 42.1 here, so a check on the seconds alone would leave this text standing.
    limit->SetText("elsewhere");
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_EQ(limit->Text(), "42 s left") << "the label's own text is checked, not only the seconds";
    TheFight().SetCountDownTime(41.99f);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_EQ(limit->Text(), "41 s left");
}

TEST_F(MainBattleTest, TheFrameShowsTheTimeLimitTheSpeedAndOutsideFightsHidesTheLabels) {
    // The two colours differ in their blue part, so reading that one channel tells which was used:
    // 120.5 s expects the full blue of entry 20, and 99.9 s the zero of entry 16.
    CColor_Configure::Instance().m_color_configure.Set(16, stage::Colour{1, 0, 0, 1});
    CColor_Configure::Instance().m_color_configure.Set(20, stage::Colour{0, 0, 1, 1});
    struct Case {
        float t;
        const char* text;
        float blue;
    };
    stage::TextLabel* limit = UI().GetLable_CountDownObject();
    for (const Case& c : {Case{120.5f, "120 s left", 1.0f}, Case{99.9f, "99 s left", 0.0f}}) {
        TheFight().SetCountDownTime(c.t);
        screen.UpdateUI(0.0f, 0.0f);
        EXPECT_TRUE(Shown(limit));
        EXPECT_EQ(limit->Text(), c.text);
        EXPECT_EQ(limit->GetColour().b, c.blue) << c.t;
    }
    // A count-down of exactly zero hides the label instead of showing "0 s left".
    TheFight().SetCountDownTime(0.0f);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(Shown(limit));
    EXPECT_EQ(UI().GetSprite_speedBgObject()->SpriteName(), "speed1");

    // Both nodes are switched on first, otherwise the checks below would pass without the update
    // hiding anything.
    UI().GetFightHeroObject()->Node()->SetActive(true);
    UI().GetCountDownObject()->Node()->SetActive(true);
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(Shown(UI().GetFightHeroObject()));
    EXPECT_FALSE(Shown(UI().GetCountDownObject()));
}

// No Refresh runs between the hero's death and the last check, so the mark has to come from the
// frame update alone.
TEST_F(MainBattleTest, DeathMarksFollowTheRostersDeadFlags) {
    AddHero(31, eHS_Fight);
    screen.Refresh();
    stage::SceneNode* dead = screen.Card(0)->getSpriteDead();
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(Shown(dead));
    GameHeroMgr::Instance().FindHero(31, false)->SetDie();
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(Shown(dead));
}

// Goes through the client's checks in turn, each with its own tip: the slot is empty, the bag
// lacks the item, the cool-down runs. Only when none applies is a request sent and the lock set,
// and the server's reply then applies the item and frees the lock.
TEST_F(MainBattleTest, ARestoreItemIsCheckedOnTheClientThenSentUnderTheLock) {
    // No item in the slot.
    Click(UI().GetButton_UseItem1Object());
    EXPECT_EQ(Tips().back(), "no restore item");
    // An item the bag does not hold.
    role->AddRestoreItem(5, 0);
    Click(UI().GetButton_UseItem1Object());
    EXPECT_EQ(Tips().back(), "no Elixir in the bag");
    // The cool-down still runs: its whole seconds, nothing sent.
    AddBagItem(5, 9001, 2);
    TheFight().SetCurUseItemTime(4.7f);
    Click(UI().GetButton_UseItem1Object());
    // 4.7 s is shown as 4: the fraction is dropped.
    EXPECT_EQ(Tips().back(), "wait 4 s");
    EXPECT_TRUE(UseRequests().empty());
    // The slider shows the remaining share while the slot's item is in the bag.
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(Shown(UI().GetSlider_UseItem1Object()));
    EXPECT_FLOAT_EQ(UI().GetSlider_UseItem1Object()->Value(), 4.7f / TheFight().CDTime_UseItem());
    // Slot 1 was never given an item, so its slider stays hidden although the cool-down is
    // running.
    EXPECT_FALSE(Shown(UI().GetSlider_UseItem2Object()));

    TheFight().SetCurUseItemTime(0.0f);
    ASSERT_TRUE(ServerFightMgrEx::Instance().CanUseItem());
    Click(UI().GetButton_UseItem1Object());
    // The request carries the slot's index, 0, and not the item id 5.
    EXPECT_EQ(UseRequests(), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Click(UI().GetButton_UseItem1Object());
    EXPECT_EQ(UseRequests().size(), 1u) << "dropped while the lock is set";
    // The reply applies the item: the cool-down restarts, the lock is released.
    Msg_S_C_UseFightItem reply;
    reply.nItemID = 5;
    MainBattleNet::Instance().ProcessMsg(reply);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The cool-down goes from 0 to its full length, which shows that the item was applied on the
    // reply and not on the click.
    EXPECT_EQ(TheFight().CurUseItemTime(), TheFight().CDTime_UseItem());
    // A second reply meets the running cool-down and changes nothing.
    TheFight().SetCurUseItemTime(1.5f);
    MainBattleNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(TheFight().CurUseItemTime(), 1.5f);
    EXPECT_EQ(Tips().back(), "wait 1 s");
}

// Item 6 puts its status on the player's side and item 7 on the target's, and the tip names the
// side accordingly. The second half fills both slots but only puts item 5 in the bag, to compare a
// usable button with an empty one.
TEST_F(MainBattleTest, StatusItemsTipTheirSideAndTheButtonsShowTheBagCount) {
    EXPECT_TRUE(screen.UseFightItem(6));
    EXPECT_EQ(Tips().back(), "we got Rage");
    // Clears the cool-down so that the first use cannot make the second one be refused.
    TheFight().SetCurUseItemTime(0.0f);
    EXPECT_TRUE(screen.UseFightItem(7));
    EXPECT_EQ(Tips().back(), "they got Poison");
    EXPECT_FALSE(screen.UseFightItem(99)) << "no table row";

    role->AddRestoreItem(5, 0);
    role->AddRestoreItem(6, 1);
    AddBagItem(5, 9002, 3);
    screen.RefeashUseItem();
    auto* one = UI().GetButton_UseItem1Object();
    auto* two = UI().GetButton_UseItem2Object();
    EXPECT_EQ(one->NormalColour(), stage::Colour::White());
    EXPECT_EQ(two->NormalColour(), stage::Colour::Black()) << "none of item 6 in the bag";
    // The hover colour is black as well, so pointing at the button does not make it look usable.
    EXPECT_EQ(two->hoverColour, stage::Colour::Black());
    auto* count = uicommoncell::Child(*one->Node(), "Label_Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->ActiveSelf());
    auto* countLabel = count->GetComponent<stage::TextLabel>();
    ASSERT_NE(countLabel, nullptr);
    EXPECT_EQ(countLabel->Text(), "3");
    // With none in the bag the count is hidden rather than shown as 0.
    EXPECT_FALSE(uicommoncell::Child(*two->Node(), "Label_Count")->ActiveSelf());
}

TEST_F(MainBattleTest, CartAndTournamentFightsHideGiveUpAndItemsAndIgnoreTheSpeedButton) {
    // A guide type that differs from the one expected at the end, so both "unchanged" and
    // "changed" can be told apart below.
    GuideData::GetInstance().CurGuideType(eGuide_GuideType::eGuideType_EnterBuild);
    TournData::Instance().SetTournTargetDBID(44);
    screen.SetVisible(true);
    EXPECT_FALSE(Shown(UI().GetButton_GiveUpObject()));
    EXPECT_FALSE(Shown(UI().GetButton_UseItem1Object()));
    EXPECT_FALSE(Shown(UI().GetButton_UseItem2Object()));
    EXPECT_FALSE(screen.IsGiveUp()) << "hidden, not given up";
    // With the cool-down out of the way, only the tournament can be what keeps the speed button
    // from working.
    TheFight().SetCurUseItemTime(0.0f);
    const std::int32_t before = role->GetCurVipAddSpeed();
    Click(UI().GetButton_speedObject());
    EXPECT_EQ(role->GetCurVipAddSpeed(), before) << "the speed button does nothing";
    TournData::Instance().SetTournTargetDBID(0);
    // The buttons are worked out when the screen is shown, so it is shown again after the
    // tournament target is cleared.
    screen.SetVisible(true);
    EXPECT_TRUE(Shown(UI().GetButton_GiveUpObject()));
    EXPECT_TRUE(Shown(UI().GetButton_UseItem1Object()));
    EXPECT_EQ(GuideData::GetInstance().CurGuideType(), eGuide_GuideType::eGuideType_EnterBuild)
        << "the fight-speed guide waits for the main hero";
    // The main hero is the one thing added before the screen is shown again, so it alone accounts
    // for the guide moving on.
    AddHero(1, eHS_Fight, 1, true);
    screen.SetVisible(true);
    EXPECT_EQ(GuideData::GetInstance().CurGuideType(), eGuide_GuideType::eGuideType_GameMain)
        << "the main-town guides are checked";
}

// The text is "{0} uses {1}" with the hero's name first. The second part is the strike passed in,
// or the skill's name from the table when the strike is empty; if neither gives a name, the label
// is hidden.
TEST_F(MainBattleTest, TheActingHeroShowsItsNameAndSkillOrTheStrike) {
    role->Name("Hero of the Hills");
    AddHero(41, eHS_Fight, 2, true);
    AddHero(42, eHS_Fight, 3);
    stage::TextLabel* label = UI().GetFightHeroObject();
    // No member of the time line: nothing to name.
    MainBattleLogic::GetInstance()->HeroUseSkill(42, 0, "Thunder");
    // The acting hero is remembered even though the label has nothing to show.
    EXPECT_EQ(screen.OnlyID(), 42u);
    EXPECT_FALSE(Shown(label));

    for (std::uint64_t id : {41ull, 42ull}) {
        auto member = std::make_shared<CTimeMember>();
        member->m_nOnlyID = id;
        // Skill 900 gets a table row only later on, so until then the strike is the only possible
        // source of a name.
        member->m_lstFightSkill[0].m_nSkillID = 900;  // no row in the skill table
        member->m_lstFightSkill[0].m_fCDTime = 1.0f;
        member->m_bWaitUseSkill = true;
        TheFight().TimeManger().AddMember(member);
    }
    MainBattleLogic::GetInstance()->HeroUseSkill(42, 0, "Thunder");
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(label->Text(), "Bai uses Thunder");
    EXPECT_EQ(label->GetColour(), (stage::Colour{0, 1, 0, 1}));
    // The waiting flag was set by hand above, so finding it cleared shows that HeroUseSkill ends
    // the member's wait.
    EXPECT_FALSE(TheFight().TimeManger().GetMember(42, false)->m_bWaitUseSkill);
    MainBattleLogic::GetInstance()->HeroUseSkill(41, 0, "Gale");
    EXPECT_EQ(label->Text(), "Hero of the Hills uses Gale") << "the main hero takes the role's name";
    // No skill of the tables and no strike: an empty text hides the label.
    // The skill's name from the skill table when no strike is given.
    tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "900"}, {"m_strName", "Slash"}}});
    MainBattleLogic::GetInstance()->HeroUseSkill(42, 0, "");
    EXPECT_EQ(label->Text(), "Bai uses Slash");
    // Takes the skill table away again, so skill 900 has no name for the last call.
    CSkillTable::m_instance = nullptr;
    MainBattleLogic::GetInstance()->HeroUseSkill(41, 0, "");
    EXPECT_FALSE(Shown(label));
}

// The acting hero's label names the player (for the main hero) and a made
// skill by what their players typed: both show as typed.
TEST_F(MainBattleTest, TheActingHeroLabelShowsThePlayersAndTheMadeSkillsNamesAsTyped) {
    AddHero(41, eHS_Fight, 2, true);
    S_CustomSkill record;
    record.lOnlyID = 880001;
    GameCustomSkillMgr& made = GameCustomSkillMgr::GetInstance();
    made.AddCustomSkill(&record);
    ASSERT_NE(made.GetCustomSkill(880001), nullptr);
    auto member = std::make_shared<CTimeMember>();
    member->m_nOnlyID = 41;
    // The made skill's own id stands in the member's skill slot, which is how the label finds its
    // name. The strike passed below is empty, so that name has to be used.
    member->m_lstFightSkill[0].m_nSkillID = 880001;
    member->m_lstFightSkill[0].m_fCDTime = 1.0f;
    TheFight().TimeManger().AddMember(member);
    stage::TextLabel* label = UI().GetFightHeroObject();
    for (const std::string& name : typednames::Names()) {
        role->Name(name);
        made.GetCustomSkill(880001)->strSkillName = name;
        MainBattleLogic::GetInstance()->HeroUseSkill(41, 0, "");
        // Player and skill get the same name in each round, so a name X must read "X uses X". Any
        // name altered on its way into the label fails on one side or both.
        EXPECT_EQ(typednames::Visible(label->Text()), name + " uses " + name) << label->Text();
        EXPECT_TRUE(typednames::Plain(label->Text())) << label->Text();
    }
    // ResetScreens does not cover this manager, so its record is removed here.
    made.ClearAll();
}

// The speed step is the speed quest counter's value.
TEST_F(MainBattleTest, TheSpeedSpriteShowsTheFightSpeedWithOneForAnythingBelowTwo) {
    for (const auto& [s, sprite] : {std::pair{0, "speed1"}, std::pair{1, "speed1"}, std::pair{3, "speed3"}}) {
        GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nSpeedQuestID, s, false);
        screen.UpdateUI(0.0f, 0.0f);
        EXPECT_EQ(UI().GetSprite_speedBgObject()->SpriteName(), sprite) << s;
    }
}

// One card is taken through four states: timed with hours set, timed without hours, bound to a
// count, and no multiplier. The clock is fixed, so the shares and minutes come out exact.
TEST_F(MainBattleTest, ATimedMultiplierCountsDownOnItsCardAndACountBoundOneDrawsItsItem) {
    SetNow(stage::DateTime(2026, 5, 1, 12, 0, 0));
    CommonXML& xml = CommonXML::Instance();
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    xml.m_nMutExpType = 0;
    xml.m_dicMutExpItem.Set(5, CMutExpItem{5, 2, 2});  // keyed by its item
    GameQuestMgr::GetInstance().SetQuestCount(xml.m_nMutExpID, 2, false);
    GameQuestMgr::GetInstance().SetQuestCount(xml.m_nHoldTimeByMutExp, 2, false);
    // Ends 1800 s from now. Out of the two hours set above, 7200 s, that leaves 1800/7200 = 0.25
    // on the slider and "30m" on the label.
    role->SetTime(MainBattleLogic::eRT_MutExp, now + 1800, false);
    BattleHeroCtrl* card = UI().GetCountDownObject()->Node()->GetComponent<BattleHeroCtrl>();
    ASSERT_NE(card, nullptr);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(Shown(UI().GetCountDownObject()));
    EXPECT_FLOAT_EQ(card->GetSlider()->Value(), 0.25f);
    auto part = [&](const char* n) { return uicommoncell::Child(*card->Node(), n); };
    EXPECT_EQ(part("Label_BattleHeroLevel")->GetComponent<stage::TextLabel>()->Text(), "30m");
    EXPECT_TRUE(Shown(part("Sprite_BattleHeroLock")));
    EXPECT_TRUE(Shown(part("Sprite_HeroHeadIcon"))) << "the item of two hours";

    // Without hours left: only the lock mark goes.
    SetNow(stage::DateTime(2026, 5, 1, 12, 32, 0));
    GameQuestMgr::GetInstance().SetQuestCount(xml.m_nHoldTimeByMutExp, 0, false);
    // The time is read again because the clock has moved to 12:32, past the first end at 12:30.
    // The new end is 60 s ahead, so a rewritten label could not still say "30m".
    role->SetTime(MainBattleLogic::eRT_MutExp, CServerTime::Instance().GetNowTime(false) + 60, false);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(Shown(UI().GetCountDownObject()));
    EXPECT_FALSE(Shown(part("Sprite_BattleHeroLock")));
    EXPECT_EQ(part("Label_BattleHeroLevel")->GetComponent<stage::TextLabel>()->Text(), "30m") << "unchanged";

    // Bound to a count (after a flight): the slider empty, the item of the multiplier.
    xml.m_nMutExpType = 1;
    GameState::GetInstance().LastFlyMapID(7);
    // Hidden by hand, so that seeing it again proves the count-bound branch turned it on.
    part("Sprite_HeroHeadIcon")->SetActive(false);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_EQ(card->GetSlider()->Value(), 0.0f);
    EXPECT_TRUE(Shown(part("Sprite_HeroHeadIcon")));
    // No multiplier: the card is hidden.
    GameQuestMgr::GetInstance().SetQuestCount(xml.m_nMutExpID, 1, false);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(Shown(UI().GetCountDownObject()));
}

TEST_F(MainBattleTest, CardClicksActForTheHeroInFightsAndTheTweenReplaysForTheAttacker) {
    AddHero(61, eHS_Fight);
    screen.Refresh();
    Click(UI().GetBattleHero1Object());
    EXPECT_EQ(screen.ClickSkillIndex(), 0);
    // The pause is started on purpose so that the next click has something to lift. Card 2 holds
    // no hero, yet its click still sets the index.
    TheFight().StartPause(true);
    Click(UI().GetBattleHero2Object());
    EXPECT_EQ(screen.ClickSkillIndex(), 1);
    EXPECT_FALSE(TheFight().Pause(true)) << "no pending action: the hero time line goes on";

    auto* tween = UI().GetBattleHero1Object()->Node()->GetComponent<stage::PositionTween>();
    ASSERT_NE(tween, nullptr);
    screen.ShowBattleAnim(61);
    EXPECT_TRUE(tween->Enabled());
    screen.ResetBattleAnim(61);
    EXPECT_FALSE(tween->Enabled());
    // Resetting also puts the card back at the tween's start position, not just stops it.
    EXPECT_EQ(UI().GetBattleHero1Object()->Node()->GetPlacement().LocalPosition(), tween->from);

    // The server's word that a hero died redraws its card.
    Msg_S_C_AckHeroDie died;
    died.lOnlyID = 61;
    HeroBattleNet::Instance().ProcessMsg(died);
    // Neither UpdateUI nor Refresh is called after the message, so its handler has to lead to the
    // redraw by itself.
    EXPECT_TRUE(Shown(screen.Card(0)->getSpriteDead()));
}

TEST_F(MainBattleTest, AVerifiedFightLogsAStatusItemsUse) {
    // The round is compared with its value at the start, as this manager is not among those
    // ResetScreens clears.
    const std::int32_t before = FightVerifyMgr::Instance().GetFightRound();
    EXPECT_TRUE(screen.UseFightItem(6));
    EXPECT_EQ(FightVerifyMgr::Instance().GetFightRound(), before + 1);
    TheFight().SetCurUseItemTime(0.0f);
    EXPECT_TRUE(screen.UseFightItem(5)) << "an item without a status";
    // Item 5 is used successfully but carries no status, so the round stays where item 6 left it.
    EXPECT_EQ(FightVerifyMgr::Instance().GetFightRound(), before + 1);
}

}  // namespace
