// The open-result and result screens on their shipped documents: the cells
// of a result in the map's order, the 64-bit score, the redraw through the
// box screen's own map, the item tips for items the treasure bag holds, the
// result window's buttons, and the ways back to the dig screen through the
// game's screen registry.

#include <gtest/gtest.h>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/PlayerData/CReward.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/Town/TreasureOpenResultLogic.h"
#include "Tervalo/Town/TreasureResultLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

// Opens four screens over their documents and enters each in the test registry, so a screen that
// looks up another one finds the member of this fixture.
class TreasureOpenResultLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        // The base setup runs first because it makes the registry that Open writes to.
        TreasureScreensTest::SetUp();
        // Only 101 and 205 have item rows. The tests use 999 as an item the table does not know.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "101"}, {"m_strName", "Jade"}, {"m_strType", "Material"}},
            {{"m_nID", "205"}, {"m_strName", "Pearl"}, {"m_strType", "Material"}},
        });
        Open(box, "TreasureBox", eUI_TreasureBox);
        Open(result, "TreasureOpenResult", eUI_TreasureOpenResult);
        Open(window, "TreasureResult", eUI_TreasureResult);
        Open(tips, "ItemInfoTips", eUI_ItemInfoTips);
        // Everything starts hidden, so a screen found shown later was opened by the call under
        // test.
        box.SetVisible(false);
        result.SetVisible(false);
        window.SetVisible(false);
        tips.SetVisible(false);
    }
    void TearDown() override {
        // The table pointer is cleared before the base teardown, so the next test does not start
        // with these rows.
        CItemTable::m_instance = nullptr;
        TreasureScreensTest::TearDown();
    }
    // Lists the active cells in pool order. A cell's node is named after its item id, so the names
    // tell both which items show and in what order; empty references and hidden cells are left
    // out.
    std::vector<std::string> ShownCells() const {
        std::vector<std::string> names;
        for (const stage::NodeRef& cell : result.Cells()) {
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf()) names.push_back(cell.Get()->Name());
        }
        return names;
    }
    std::string Money() const { return result.View()->GetLabel_GetMoneyObject()->Text(); }

    TreasureBoxLogic box;
    TreasureOpenResultLogic result;
    TreasureResultLogic window;
    ItemInfoTipsLogic tips;
};

TEST_F(TreasureOpenResultLogicTest, AnEmptyResultShowsNoCellsAndZero) {
    // The map is empty but not null: the screen still opens, with both totals written as zero
    // instead of keeping the document's texts.
    result.ShowResult(std::make_shared<TreasureBoxLogic::ResultMap>(), 0);
    EXPECT_TRUE(result.IsShow());
    EXPECT_TRUE(ShownCells().empty());
    // The document's own reward icon has to stay hidden too, or it would look like an item.
    EXPECT_FALSE(result.View()->GetIcon_RewardItemObject()->Node()->ActiveSelf());
    EXPECT_EQ(Money(), "0");
    EXPECT_EQ(result.View()->GetLabel_DecMoneyObject()->Text(), "0");
}

TEST_F(TreasureOpenResultLogicTest, CellsFollowTheMapsOrderAndRedrawFromTheSameMap) {
    auto items = std::make_shared<TreasureBoxLogic::ResultMap>();
    items->Set(101, 6);
    items->Set(999, 2);  // no item row: its cell is hidden
    items->Set(205, 1);
    // Five billion does not fit in 32 bits; cut to that width it would read 705032704.
    result.ShowResult(items, 5'000'000'000LL);
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"101", "205"}));
    EXPECT_EQ(Money(), "5000000000");
    // The box screen refills its map in place: the dirty redraw shows it.
    items->Clear();
    // The screen shares this map with the caller, so the new content needs no second ShowResult,
    // only a redraw.
    items->Set(205, 4);
    // Takes the screen's row from the redraw table and calls it directly, which tests the
    // registration as well as the drawing. The assertion comes first because an empty call must
    // not be run.
    const UIUpdateRow& row = UIUpdate::Instance().RedrawRow(TreasureOpenResultLogic::kRedrawRow);
    ASSERT_TRUE(static_cast<bool>(row.call));
    row.call(&result, false);
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"205"}));
    // A second result while shown redraws without hiding.
    items->Set(101, 1);
    // 205 went in before 101 this time, and the cells come out as 205, 101. The order is that of
    // insertion, not of the ids.
    result.ShowResult(items, 7);
    EXPECT_TRUE(result.IsShow());
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"205", "101"}));
    EXPECT_EQ(Money(), "7");
}

// The bag holds 3 of item 101 while the result lists 6. The tips must show the bag's record, so
// the expected count is 3.
TEST_F(TreasureOpenResultLogicTest, TappingAnItemTheBagHoldsOpensItsTips) {
    CReward held;
    held.SetItemID(101);
    held.SetItemCnt(3);
    Record().vTHouseBag = {held};
    auto items = std::make_shared<TreasureBoxLogic::ResultMap>();
    items->Set(101, 6);
    items->Set(205, 1);
    result.ShowResult(items, 0);
    ASSERT_EQ(result.Cells().size(), 2u);
    // The item missing from the bag is pressed first, while the tips are still closed; after a
    // press on 101 they would be open and the check would prove nothing.
    Click(result.Cells()[1].Get());
    EXPECT_FALSE(tips.IsShow()) << "205 is not in the bag";
    Click(result.Cells()[0].Get());
    EXPECT_TRUE(tips.IsShow());
    ASSERT_TRUE(tips.CurICharItem());
    EXPECT_EQ(tips.CurICharItem()->m_nItemID, 101);
    EXPECT_EQ(tips.CurICharItem()->m_nItemCount, 3);
    EXPECT_EQ(tips.CurShowType(), ItemShowType::eType_ShowMax);
}

// Both presses must leave the window open. The last check only asks that the window has a redraw
// row, without running it.
TEST_F(TreasureOpenResultLogicTest, TheResultWindowsOkAndIconDoNothing) {
    window.SetVisible(true);
    Click(window.View()->GetButton_OKObject()->Node());
    Click(window.View()->GetIcon_RewardItemObject()->Node());
    EXPECT_TRUE(window.IsShow());
    EXPECT_TRUE(static_cast<bool>(UIUpdate::Instance().RedrawRow(TreasureResultLogic::kRedrawRow).call));
}

TEST_F(TreasureOpenResultLogicTest, TheirButtonsGoBackToTheDigScreenThroughTheRegistry) {
    // The dig screen's document is loaded before the registry sets up its screens, since this
    // fixture does not open that one itself.
    ASSERT_NE(screendoc::LoadScreen("MainTreasure"), nullptr);
    GameLogicManager::GetInstance().InitAllLogicsData();
    AllUIDefines* registry = GameLogicManager::GetInstance().UILogic();
    ASSERT_NE(registry, nullptr);
    Logic* digScreen = registry->GetLogic(eUI_MainTreasure);
    ASSERT_NE(digScreen, nullptr);
    // The registry makes the hand-written screens.
    EXPECT_NE(dynamic_cast<TreasureBoxLogic*>(registry->GetLogic(eUI_TreasureBox)), nullptr);
    EXPECT_NE(dynamic_cast<TreasureOpenResultLogic*>(registry->GetLogic(eUI_TreasureOpenResult)), nullptr);
    EXPECT_NE(dynamic_cast<TreasureResultLogic*>(registry->GetLogic(eUI_TreasureResult)), nullptr);
    // Pairs a screen with one of its buttons that must lead back to the dig screen.
    struct Case {
        eAllUIs screen;
        stage::SceneNode* button;
    };
    // The nodes come from the fixture's views, but the shown state is read from the registry's
    // screens, so each press has to reach the registry's object.
    for (const Case& c : {Case{eUI_TreasureResult, window.View()->GetButton_CloseObject()->Node()},
                          Case{eUI_TreasureOpenResult, result.View()->GetButton_OKObject()->Node()},
                          Case{eUI_TreasureOpenResult, result.View()->GetButton_CloseObject()->Node()},
                          Case{eUI_TreasureBox, box.View()->GetButton_CloseObject()->Node()}}) {
        Logic* screen = registry->GetLogic(c.screen);
        ASSERT_NE(screen, nullptr);
        // The dig screen is hidden again for each case, or its return in an earlier case would
        // satisfy the check.
        digScreen->SetVisible(false);
        screen->SetVisible(true);
        Click(c.button);
        EXPECT_FALSE(screen->IsShow()) << c.screen;
        EXPECT_TRUE(digScreen->IsShow()) << c.screen;
    }
    // The box screen left without a result opens no result screen.
    EXPECT_FALSE(result.IsShow());
}

}  // namespace
}  // namespace thousetest
