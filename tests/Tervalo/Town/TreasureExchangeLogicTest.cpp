// The treasure-house box exchange: the listed boxes, the price check and
// the request, the row's texts and quality frame.

#include <gtest/gtest.h>

#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Town/ExchangeItemCtrl.h"
#include "Tervalo/Town/TreasureExchangeLogic.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

// Opens the exchange screen on eight configured boxes and works through its rows. Row numbers
// count the listed boxes, not the box ids: row 0 is box 2 and row 1 is box 4.
class TreasureExchangeLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        TreasureScreensTest::SetUp();
        // Eight boxes, three of them not for exchange.
        const std::int32_t prices[] = {0, 40, 0, 25, 60, 0, 80, 100};
        // The prices are indexed by id - 1. A price of 0 keeps a box out of the list, which leaves
        // 2, 4, 5, 7 and 8.
        for (std::int32_t id = 1; id <= 8; ++id) {
            STHouseBoxCfg box;
            box.nBoxID = id;
            box.strIcon = "box" + std::to_string(id);
            box.nExChangeNeedScore = prices[id - 1];
            // Qualities run from 1 to 4. Box 2 gets 2 % 4 + 1 = 3, hence the frame "QualityBg3"
            // expected for row 0.
            box.nQuality = id % 4 + 1;
            box.strName = "Box " + std::to_string(id);
            CommonXML::Instance().m_sTHouseCfg.sBox.push_back(box);
        }
        // The boxes are in the config before the screen opens, so its list can be built from them.
        Open(exchange, "TreasureExchange", eUI_TreasureExchange);
        exchange.SetVisible(true);
    }
    ExchangeItemCtrl* Ctrl(std::size_t i) { return exchange.Rows().at(i).Get()->GetComponent<ExchangeItemCtrl>(); }
    stage::SceneNode* Row(std::size_t i) { return exchange.Rows().at(i).Get(); }

    TreasureExchangeLogic exchange;
};

TEST_F(TreasureExchangeLogicTest, OnlyExchangeableBoxesAreListedInTheFilesOrder) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < exchange.Rows().size(); ++i) ids.push_back(Ctrl(i)->GetThouseBoxCfg()->nBoxID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 4, 5, 7, 8}));
    EXPECT_EQ(Label(Row(0), "Label_Price")->Text(), "40");
    EXPECT_EQ(Label(Row(0), "Label_Name")->Text(), "Box 2");
    EXPECT_EQ(Row(0)->FindChild("Item_Icon")->GetComponent<stage::ImageSprite>()->SpriteName(), "box2");
    EXPECT_EQ(Row(0)->FindChild("Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "QualityBg3");
    // The string table fixture gives each string its own id as text, so this checks which string
    // was asked for.
    EXPECT_EQ(exchange.View()->GetLabel_DescObject()->Text(), "1161");
}

// Row 0 costs 40. A score of 39 queues no message and shows tip 1165, while 40 is already enough,
// so the comparison must include equality.
TEST_F(TreasureExchangeLogicTest, APriceEqualToTheBoxScoreSendsTheExchangeOnePointLessTips) {
    Record().SetBoxScore(39);
    Click(Ctrl(0)->GetButton_PriceObect());
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"1165"}));
    Record().SetBoxScore(40);
    Click(Ctrl(0)->GetButton_PriceObect());
    // The queue was found empty after the refused click, so the single message here comes from the
    // second one.
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1OE 2VE"), "333|1OE=3|2VE=2");
}

TEST_F(TreasureExchangeLogicTest, AClearedRowShowsTheFirstQualityAndTheScoreFollowsARedraw) {
    // Passing null takes the box away from a row that stays in the list. Its icon is hidden and
    // its price emptied, and its button must cope with having no box.
    Ctrl(1)->UpdateExchangeData(nullptr);
    EXPECT_EQ(Row(1)->FindChild("Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "QualityBg1");
    EXPECT_FALSE(Shown(Row(1), "Item_Icon"));
    EXPECT_EQ(Label(Row(1), "Label_Price")->Text(), "");
    Click(Ctrl(1)->GetButton_PriceObect());
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a row without its box does nothing";

    Record().SetBoxScore(75);
    AllUIDefines::SetHubInited(true);
    // The score label is refreshed through UIUpdate: the redraw is requested here and carried out
    // by the Update call that follows.
    UIUpdate::Instance().NeedUpdateUI(true);
    UIUpdate::Instance().Update(0.0f, 0.0f);
    EXPECT_EQ(exchange.View()->GetLabel_MyScoreObject()->Text(), "75");
}

}  // namespace
}  // namespace thousetest
