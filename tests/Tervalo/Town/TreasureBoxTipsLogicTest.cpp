// The treasure house's box tips on its shipped document: the chances in
// the runtime's "0.##" form, the selection on opening and by tap, a second
// box while open, and rows whose item is missing.

#include <gtest/gtest.h>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Town/TreasureBoxTipsLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

// Runs the box tips screen on five configured boxes whose drop rows are picked to give easy
// shares. A test calls ShowBoxInfo, clicks cells and reads the labels back through the small
// accessors below. The item names matter less than the descriptions: "green", "white" and "red"
// tell which row the screen has selected.
class TreasureBoxTipsLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        TreasureScreensTest::SetUp();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "501"}, {"m_strName", "Jade"}, {"m_strType", "Material"}, {"m_strDesc", "green"}},
            {{"m_nID", "502"}, {"m_strName", "Pearl"}, {"m_strType", "Material"}, {"m_strDesc", "white"}},
            {{"m_nID", "503"}, {"m_strName", "Coral"}, {"m_strType", "Material"}, {"m_strDesc", "red"}},
        });
        // Boxes 1 to 5 have a config entry. Id 9, used further down, has neither an entry nor
        // rows.
        for (int id = 1; id <= 5; ++id) {
            STHouseBoxCfg box;
            box.nBoxID = id;
            box.strName = "Box" + std::to_string(id);
            box.nQuality = 2;
            CommonXML::Instance().m_sTHouseCfg.sBox.push_back(box);
        }
        // Box 1: rates 1, 1, 1; box 2: 1 and 3; box 3: 0 and 0; box 4: 1 of
        // 32; box 5: an item missing from the item table first.
        Rows({{1, 501, 1, 1}, {2, 502, 1, 1}, {3, 503, 1, 1}, {4, 501, 2, 1}, {5, 502, 2, 3}, {6, 501, 3, 0},
              {7, 502, 3, 0}, {8, 501, 4, 1}, {9, 502, 4, 31}, {10, 999, 5, 1}, {11, 501, 5, 1}});
        Open(tipsScreen, "TreasureBoxTips", eUI_TreasureBoxTips);
        // Each test must start from a hidden window, because ShowBoxInfo on an open one keeps the
        // cells it already has.
        tipsScreen.SetVisible(false);
    }
    void TearDown() override {
        // Reset in TreasureHouseTest clears the box-item, hero and string tables but not the item
        // table, so the one installed here is dropped here.
        CItemTable::m_instance = nullptr;
        TreasureScreensTest::TearDown();
    }
    struct Row {
        int id, item, box, rate;
    };
    // Flattens the rows into one list of texts, four per row in the order id, item, box, rate, and
    // builds the table cells from that list once it is complete. The list stays alive until
    // Install has returned.
    static void Rows(const std::vector<Row>& rows) {
        std::vector<std::string> texts;
        texts.reserve(rows.size() * 4);
        for (const Row& r : rows) {
            for (int v : {r.id, r.item, r.box, r.rate}) texts.push_back(std::to_string(v));
        }
        std::vector<Cells> cells;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Row k starts at 4 * k. For {5, 502, 2, 3}, k is 4, so texts 16 to 19 are "5", "502",
            // "2" and "3".
            cells.push_back({{"m_nID", texts[4 * k]},
                             {"m_nItemID", texts[4 * k + 1]},
                             {"m_nBoxID", texts[4 * k + 2]},
                             {"m_nRate1", texts[4 * k + 3]},
                             {"m_nCount", "1"}});
        }
        Install<CTreasureHouseBoxItemTable, CTreasureHouseBoxItemTableFixture>(cells);
    }
    const TreasureBoxTipsUI& V() { return *tipsScreen.View(); }
    std::string Rate() { return V().GetLabel_RateObject()->Text(); }
    stage::SceneNode* CellAt(std::size_t i) { return tipsScreen.Cells().at(i).Get(); }

    TreasureBoxTipsLogic tipsScreen;
};

// A row's chance is its rate divided by the sum of the rates in its box: box 2 has 1 and 3, giving
// 1/4 and 3/4. In box 3 the sum is zero and both rows must read 0%. In box 4, 31/32 is 96.875 and
// is written as 96.88.
TEST_F(TreasureBoxTipsLogicTest, ChancesAreWrittenAsTheRuntimeFormatsThem) {
    struct Case {
        int box;
        std::vector<const char*> rates;
    };
    // 1 of 32 is 3.125 in single precision, rounded half away from zero.
    const Case cases[] = {{1, {"33.33%", "33.33%", "33.33%"}}, {2, {"25%", "75%"}}, {3, {"0%", "0%"}}, {4, {"3.13%", "96.88%"}}};
    for (const Case& c : cases) {
        // Hiding first makes ShowBoxInfo build the new box's cells. Otherwise box 2 would be
        // checked against the three cells of box 1.
        tipsScreen.SetVisible(false);
        tipsScreen.ShowBoxInfo(c.box);
        ASSERT_TRUE(tipsScreen.IsShow()) << c.box;
        for (std::size_t i = 0; i < c.rates.size(); ++i) {
            Click(CellAt(i));
            EXPECT_EQ(Rate(), c.rates[i]) << c.box << " row " << i;
        }
    }
}

TEST_F(TreasureBoxTipsLogicTest, OpeningSelectsTheFirstRowAndASecondBoxWhileOpenRedrawsNothing) {
    tipsScreen.ShowBoxInfo(2);
    ASSERT_EQ(tipsScreen.Cells().size(), 2u);
    // A cell's name is its row index and item id joined by an underscore. The click handling
    // depends on this form, as the malformed names in the last test show.
    EXPECT_EQ(CellAt(0)->Name(), "0_501");
    EXPECT_EQ(CellAt(1)->Name(), "1_502");
    EXPECT_EQ(V().GetLabel_DescObject()->Text(), "green");
    EXPECT_EQ(Rate(), "25%");
    EXPECT_NE(V().GetLabel_BoxNameObject()->Text().find("Box2"), std::string::npos);
    // The selection frame has to sit exactly on the chosen cell.
    EXPECT_EQ(WidgetNodes::NodeOf(V().GetSprite_SelObject())->GetPlacement().WorldPosition(),
              CellAt(0)->GetPlacement().WorldPosition());
    Click(CellAt(1));
    EXPECT_EQ(tipsScreen.SelIndex(), 1);
    EXPECT_EQ(V().GetLabel_DescObject()->Text(), "white");

    // On an open window the call takes over the new box id and sets the selection index back to 0,
    // but the picture stays. Box 1 has three rows, yet the two cells of box 2 remain, and the text
    // is still that of the Pearl clicked before.
    tipsScreen.ShowBoxInfo(1);
    EXPECT_EQ(tipsScreen.BoxID(), 1);
    EXPECT_EQ(tipsScreen.SelIndex(), 0);
    EXPECT_EQ(tipsScreen.Cells().size(), 2u);  // the cells are not redrawn
    EXPECT_EQ(V().GetLabel_DescObject()->Text(), "white");
    // A box without rows leaves the window as it is.
    tipsScreen.SetVisible(false);
    tipsScreen.ShowBoxInfo(9);
    EXPECT_FALSE(tipsScreen.IsShow());
}

// Box 5 lists item 999, which the item table lacks, ahead of item 501. The missing item must not
// shift the later cells, so 501 keeps index 1.
TEST_F(TreasureBoxTipsLogicTest, AMissingItemKeepsItsCellAndMalformedNamesSelectNothing) {
    tipsScreen.ShowBoxInfo(5);
    ASSERT_EQ(tipsScreen.Cells().size(), 2u);
    EXPECT_EQ(CellAt(0)->Name(), "0_999");
    // The first row's item is missing: nothing is selected on opening.
    EXPECT_EQ(V().GetLabel_DescObject()->Text(), "");
    Click(CellAt(1));
    EXPECT_EQ(V().GetLabel_DescObject()->Text(), "green");
    // Clicking the cell without an item leaves the previous description in place instead of
    // blanking it.
    Click(CellAt(0));
    EXPECT_EQ(V().GetLabel_DescObject()->Text(), "green");
    // These names have no separator, an item id of 0, one part too many, an index that is not a
    // number, and an empty index.
    for (const char* name : {"1", "1_0", "1_2_501", "x_501", "_501"}) {
        // The window is still open, so this call just puts the selection index back to 0. An index
        // of 1 after the click would mean that the bad name was accepted.
        tipsScreen.ShowBoxInfo(5);
        CellAt(1)->SetName(name);
        Click(CellAt(1));
        EXPECT_EQ(tipsScreen.SelIndex(), 0) << name;
    }
}

}  // namespace
}  // namespace thousetest
