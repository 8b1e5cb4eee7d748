// The battle screen's hero cell and the restore picker's item cell, on the
// cards of the shipped battle screen and on a cell built in code.
#include <gtest/gtest.h>

#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "Tervalo/UI/UICommonCell.h"
#include "tests/Tervalo/Battle/MainBattleTestSupport.h"

namespace {

using uicommoncell::Child;

// Puts heroes, empty slots and bag items into the battle screen's first card and into an item
// cell, then reads back which parts are shown and with what text, sprite and colour. The helpers
// look a part up under card 0 by its node name, and the other readers build on that look-up. A
// cell is drawn several times within a test on purpose, because what one call leaves behind for
// the next is part of what is checked. The item cell is put together node by node and is bound
// before its first use.
class BattleCellsTest : public mainbattletest::MainBattleFixture {
protected:
    BattleHeroCtrl& Cell() { return *screen.Card(0); }
    stage::SceneNode* Part(const char* name) { return Child(*Cell().Node(), name); }
    bool PartShown(const char* name) { return Shown(Part(name)); }
    // The node must exist and carry a TextLabel, as neither is checked here.
    std::string Text(const char* name) { return Part(name)->GetComponent<stage::TextLabel>()->Text(); }
    stage::ImageSprite* Sprite(const char* name) { return Part(name)->GetComponent<stage::ImageSprite>(); }
};

TEST_F(BattleCellsTest, TheCountdownShowsHoursMinutesOrSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Whole units, rounded down: 3599 seconds are 59.98 minutes and show as 59m. Below a minute
    // the bare number of seconds stands without a unit.
    for (const Case& c : {Case{3600, "1h"}, Case{3599, "59m"}, Case{60, "1m"}, Case{59, "59"}}) {
        Cell().UpdateCountDown(c.seconds);
        // The countdown is written into the label that otherwise holds the hero's level.
        EXPECT_EQ(Text("Label_BattleHeroLevel"), c.text) << c.seconds;
    }
}

TEST_F(BattleCellsTest, ALivingHerosBarShowsTheRemainingShareAndTheDoneMarkWhenFull) {
    // Colour 21 is the one this hero's level background is expected to take below.
    CColor_Configure::Instance().m_color_configure.Set(21, stage::Colour{0.5f, 0.5f, 0.5f, 1});
    auto hero = AddHero(51, eHS_Fight);
    hero->SetQuality(3);
    // The last two numbers are the part used up and the whole: 0 of 10 leaves the bar at 1.0, and
    // 10 of 10 brings it to 0.0 with the done mark.
    Cell().InitHeroData(false, hero.get(), 0, 10);
    EXPECT_EQ(Cell().GetOnlyID(), 51);
    EXPECT_TRUE(PartShown("Slider_SoliderCount"));
    EXPECT_EQ(Cell().GetSlider()->Value(), 1.0f);
    EXPECT_FALSE(PartShown("Label_Done"));
    EXPECT_EQ(Sprite("Sprite_HeroBattleQuality")->SpriteName(), "QualityBg3");
    EXPECT_EQ(Sprite("Sprite_BattleHeroLevelBg")->GetColour(), (stage::Colour{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Text("Label_BattleHeroLevel"), "1");
    EXPECT_FALSE(PartShown("Label_ShangZhen"));
    EXPECT_FALSE(PartShown("Label_Kaiqi"));
    EXPECT_FALSE(PartShown("Sprite_BattleHeroEmptyBg"));

    Cell().InitHeroData(false, hero.get(), 10, 10);
    EXPECT_EQ(Cell().GetSlider()->Value(), 0.0f);
    EXPECT_TRUE(PartShown("Label_Done"));
}

TEST_F(BattleCellsTest, ALockedSlotShowsTheLevelItOpensAt) {
    // Hero level against the number of fighting heroes it allows: two from level 10, three from
    // level 30.
    CommonXML::Instance().m_dicMaxFightHero = {{1, 1}, {10, 2}, {30, 3}};
    auto main = AddHero(52, eHS_Fight, 1, true);
    main->SetLevel(25);
    // The index counts from zero, so 2 is the third slot. It needs three heroes, hence level 30,
    // and the main hero is at 25.
    Cell().BattleHeroIndex(2);
    Cell().InitHeroData(true, nullptr, 0, 0);
    EXPECT_EQ(Cell().GetOnlyID(), 0);
    EXPECT_TRUE(PartShown("Sprite_BattleHeroLock"));
    EXPECT_TRUE(PartShown("Label_Kaiqi"));
    EXPECT_EQ(Text("Label_Kaiqi"), "opens at 30");
    EXPECT_FALSE(PartShown("Sprite_BattleHeroEmptyBg"));
    EXPECT_FALSE(PartShown("Label_ShangZhen"));
    EXPECT_FALSE(PartShown("Slider_SoliderCount"));

    // Once reached, the empty slot invites a hero.
    main->SetLevel(30);
    // The caller passes the lock state as the first argument; here it is cleared along with the
    // level being reached.
    Cell().InitHeroData(false, nullptr, 0, 0);
    EXPECT_TRUE(PartShown("Sprite_BattleHeroEmptyBg"));
    EXPECT_TRUE(PartShown("Label_ShangZhen"));
    EXPECT_FALSE(PartShown("Label_Kaiqi"));
}

TEST_F(BattleCellsTest, ADeadHeroIsDrawnBlackWithoutItsBar) {
    auto hero = AddHero(53, eHS_Fight);
    hero->SetDie();
    // The same 10 of 10 that gives a living hero the done mark; for a dead one the dead mark takes
    // its place and the bar is hidden.
    Cell().InitHeroData(false, hero.get(), 10, 10);
    const stage::Colour black{0, 0, 0, 1};
    EXPECT_EQ(Sprite("Sprite_HeroHeadIcon")->GetColour(), black);
    EXPECT_EQ(Sprite("Sprite_HeroBattleQuality")->GetColour(), black);
    EXPECT_EQ(Sprite("Sprite_BattleHeroLevelBg")->GetColour(), black);
    EXPECT_FALSE(PartShown("Slider_SoliderCount"));
    EXPECT_TRUE(PartShown("Label_Dead"));
    EXPECT_FALSE(PartShown("Label_Done"));

    // The done mark replaces the dead mark and the icon returns to white, so the black does not
    // stick to the card.
    Cell().ShowHeroDie(true, false, hero.get());
    EXPECT_TRUE(PartShown("Label_Done"));
    EXPECT_FALSE(PartShown("Label_Dead"));
    EXPECT_EQ(Sprite("Sprite_HeroHeadIcon")->GetColour(), stage::Colour::White());
    Cell().ShowHeroDieEx(true);
    EXPECT_TRUE(PartShown("Label_Dead"));
}

TEST_F(BattleCellsTest, AHeroWithoutATableRowStopsAfterTheLockAndTheIconNeedsAnItemRow) {
    auto stranger = AddHero(54, eHS_Fight, 77);
    // A locked slot is drawn first, so that the next call has something to leave over.
    Cell().InitHeroData(true, nullptr, 0, 0);
    Cell().InitHeroData(false, stranger.get(), 0, 0);
    // The id is set and the lock hidden before the missing row of hero 77 ends the drawing; the
    // label is not reached and keeps its old state.
    EXPECT_EQ(Cell().GetOnlyID(), 54);
    EXPECT_FALSE(PartShown("Sprite_BattleHeroLock"));
    EXPECT_FALSE(PartShown("Sprite_BattleHeroEmptyBg"));
    EXPECT_TRUE(PartShown("Label_Kaiqi")) << "left as the locked slot drew it";

    Cell().SetItemSprite(5);
    EXPECT_TRUE(PartShown("Sprite_HeroHeadIcon"));
    // Item 99 has no row, so the icon that item 5 had brought up is hidden again.
    Cell().SetItemSprite(99);
    EXPECT_FALSE(PartShown("Sprite_HeroHeadIcon"));
}

TEST_F(BattleCellsTest, AnItemCellDrawsTheBagItemOrClearsItself) {
    stage::SceneNode* cell = fx.MakeNode("picker/cell");
    // Disabled at first, so the check below proves that InitData enables the button.
    cell->AddComponent<stage::PushButton>()->SetEnabledState(false);
    for (const char* name : {"Item_Icon", "Item_Quality", "Sprite_Use"})
        fx.MakeNode(std::string("picker/cell/") + name)->AddComponent<stage::ImageSprite>();
    for (const char* name : {"Label_Count", "Item_name"})
        fx.MakeNode(std::string("picker/cell/") + name)->AddComponent<stage::TextLabel>();
    auto* ctrl = cell->AddComponent<BattleItemInfoCtrl>();
    ctrl->Bind();
    auto sprite = [&](const char* n) { return Child(*cell, n)->GetComponent<stage::ImageSprite>(); };
    auto text = [&](const char* n) { return Child(*cell, n)->GetComponent<stage::TextLabel>()->Text(); };

    CCharItem item;
    item.m_nItemID = 5;
    item.m_nItemCount = 4;
    item.m_nQuality = 2;
    // Selected before the data comes: Sprite_Use is expected to be hidden afterwards, so a
    // selection does not survive InitData.
    ctrl->SetSelect(true);
    ctrl->InitData(&item);
    EXPECT_EQ(ctrl->GetItemID(), 5);
    ASSERT_NE(ctrl->GetCharItem(), nullptr);
    EXPECT_EQ(ctrl->GetCharItem()->m_nItemCount, 4);
    EXPECT_EQ(sprite("Item_Quality")->SpriteName(), "QualityBg2");
    EXPECT_EQ(text("Label_Count"), "4");
    EXPECT_EQ(text("Item_name"), "Elixir");
    EXPECT_FALSE(Shown(Child(*cell, "Sprite_Use")));
    EXPECT_TRUE(cell->GetComponent<stage::PushButton>()->IsEnabledState());

    item.m_nItemID = 99;  // no row: cleared, the id kept
    // The item is changed in place and passed again. The cell must look at it afresh: the icon
    // goes, yet the id 99 stays until ClearData(true) or a null item sets it to 0.
    ctrl->InitData(&item);
    EXPECT_EQ(ctrl->GetItemID(), 99);
    EXPECT_FALSE(Shown(Child(*cell, "Item_Icon")));
    ctrl->ClearData(true);
    EXPECT_EQ(ctrl->GetItemID(), 0);
    ctrl->InitData(&item);
    ctrl->InitData(nullptr);
    EXPECT_EQ(ctrl->GetItemID(), 0);
    EXPECT_EQ(ctrl->GetCharItem(), nullptr);
}

}  // namespace
