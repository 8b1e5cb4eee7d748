// The treasure-house bag: its rows and their names, the single-item panel,
// the four operations with their confirmations and tips, and the rows
// kept when the bag shrinks.

#include <gtest/gtest.h>

#include "Stage/ui/TextLabel.h"
#include "Tervalo/Town/TreasureBagLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

// Works the bag screen as a player does: the shared record is filled, the screen shown, rows
// clicked, and then labels, tips and queued messages are read back. An exchange waits for Yes on
// the message box before its message is queued, and the panel closes once MainTreasureNet is given
// a successful reply. SetUp opens the message box and hides it again, so a later IsShow tells
// whether the bag raised it. The rows come from the record, so Fill goes before SetVisible or is
// followed by Refresh.
class TreasureBagLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        TreasureScreensTest::SetUp();
        // Strings 213 and 1167 have their own number as text, so a recorded tip tells which row it
        // came from.
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "57"}, {"m_strInfo", "warm"}},
                                                    {{"m_nID", "213"}, {"m_strInfo", "213"}},
                                                    {{"m_nID", "1167"}, {"m_strInfo", "1167"}},
                                                    {{"m_nID", "1174"}, {"m_strInfo", "Swap for {0}?"}}});
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "501"}, {"m_strName", "Jade"}, {"m_strType", "Material"}, {"m_strDesc", "green"}},
            {{"m_nID", "502"}, {"m_strName", "Pearl"}, {"m_strType", "Material"}, {"m_strDesc", "white"}},
            {{"m_nID", "503"}, {"m_strName", "Coral"}, {"m_strType", "Material"}},
            {{"m_nID", "504"}, {"m_strName", "Amber"}, {"m_strType", "Material"}},
            {{"m_nID", "506"}, {"m_strName", "Onyx"}, {"m_strType", "Material"}},
        });
        Open(box, "MessageBox", eUI_MessageBox);
        box.SetVisible(false);
        Open(bag, "TreasureBag", eUI_TreasureBag);
    }
    void TearDown() override {
        // The instance pointer is static and outlives the test, so it is taken back here.
        CItemTable::m_instance = nullptr;
        TreasureScreensTest::TearDown();
    }
    void Fill(std::vector<std::pair<std::int32_t, std::int32_t>> places) {
        const S_TreasureHouseData server = Server({}, std::move(places));
        Record().SetServerData(&server);
    }
    stage::SceneNode* Row(std::size_t i) { return bag.Rows().at(i).Get(); }
    std::string BoxText() { return Label(box.GetRootObj(), "Label_MessageInfo")->Text(); }
    // Takes the messages off the queue, so each call returns just those sent since the call
    // before. In "333|1OE=4|2VE=2" the 4 is the operation and the 2 the place in the bag.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (auto& m : msgtest::TakeQueued()) out.push_back(msgtest::Slots(*m, "1OE 2VE"));
        return out;
    }

    MessageBoxLogic box;
    TreasureBagLogic bag;
};

TEST_F(TreasureBagLogicTest, RowsAreNamedByPlaceAndItemAndAClickOpensThePanelAtThatPlace) {
    // Item 0 makes a place empty even with a count of 1, so it gets no row. The second row is
    // therefore named "2_502": it keeps the place in the bag, 2, not its row number, 1, and the
    // click has to select that place.
    Fill({{501, 2}, {0, 1}, {502, 1}});
    bag.SetVisible(true);
    ASSERT_EQ(bag.Rows().size(), 2u);
    EXPECT_EQ(Row(0)->Name(), "0_501");
    EXPECT_EQ(Row(1)->Name(), "2_502");
    EXPECT_FALSE(bag.View()->GetPanel_SingleItemObject()->ActiveSelf());
    Click(Row(1));
    EXPECT_TRUE(bag.View()->GetPanel_SingleItemObject()->ActiveSelf());
    EXPECT_EQ(bag.SelItemID(), 502);
    EXPECT_EQ(bag.SelIndex(), 2);
    EXPECT_EQ(bag.View()->GetLabel_DescObject()->Text(), "white");
}

TEST_F(TreasureBagLogicTest, AMalformedRowNameClosesThePanelAndDoesNothingElse) {
    Fill({{501, 2}});
    bag.SetVisible(true);
    bag.ShowSingleItem(true, 501, 0);
    // In turn: a place that is no number, no separator, three parts, an empty place and an empty
    // item.
    for (const char* name : {"x_501", "3", "1_2_501", "_501", "0_"}) {
        Row(0)->SetName(name);
        Click(Row(0));
        EXPECT_EQ(bag.SelItemID(), -1) << name;
        EXPECT_FALSE(bag.View()->GetPanel_SingleItemObject()->ActiveSelf()) << name;
        // Opened again so that the next name has a panel to close.
        bag.ShowSingleItem(true, 501, 0);
    }
    Row(0)->SetName("0_777");
    Click(Row(0));
    EXPECT_EQ(bag.SelItemID(), -1) << "an item the bag does not hold";
}

TEST_F(TreasureBagLogicTest, ExchangeOneAsksWithItsScoreAndYesSendsItsPlace) {
    Fill({{502, 1}, {0, 0}, {501, 4}});  // 501 scores 15
    bag.SetVisible(true);
    Click(Row(1));
    bag.TryExchangeSingleItem();
    EXPECT_TRUE(box.IsShow());
    // 4 pieces x 15 = 60.
    EXPECT_EQ(BoxText(), "Swap for 60?");
    box.Button_NoOnButtonClick(nullptr);
    EXPECT_TRUE(Sent().empty());
    // No sends nothing and keeps the selection, so asking again needs no new click.
    bag.TryExchangeSingleItem();
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=4|2VE=2"}));

    // Sending the exchange did not clear the selection either, so operation 6 still finds place 2.
    bag.TryRemoveSingleItem();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=6|2VE=2"})) << "no confirmation";
}

TEST_F(TreasureBagLogicTest, ExchangeAllAsksAndTakeAllSendsAtOnce) {
    Fill({{501, 4}, {503, 1}});  // 60 + 20
    bag.SetVisible(true);
    EXPECT_EQ(bag.View()->GetLabel_GetMoneyObject()->Text(), "80");
    bag.TryExchangeAllItem();
    EXPECT_EQ(BoxText(), "Swap for 80?");
    box.Button_YesOnButtonClick(nullptr);
    // Operations 5 and 7 cover the whole bag and carry 0 as their place.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=5|2VE=0"}));
    bag.TryRemoveAllItem();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=7|2VE=0"}));
}

TEST_F(TreasureBagLogicTest, NoBagListTipsAndNoSelectionTips) {
    bag.SetVisible(true);
    bag.TryExchangeAllItem();
    bag.TryRemoveAllItem();
    bag.TryExchangeSingleItem();
    bag.TryRemoveSingleItem();
    // The two whole-bag calls tip 1167 for the missing list, the two single-item calls 213 for the
    // missing selection.
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"1167", "1167", "213", "213"}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(box.IsShow());
}

TEST_F(TreasureBagLogicTest, AShrunkBagHidesItsLastRowsAndANegativeScoreShowsZero) {
    Fill({{501, 1}, {502, 1}, {503, 1}, {504, 1}, {506, 1}});
    bag.SetVisible(true);
    ASSERT_EQ(ShownRows(bag.Rows()), 5u);
    const stage::SceneNode* fourth = Row(3);
    // The sum is -75 + 0 + 20 = -55, which the label shows as 0. The negative count still gets its
    // row, hence three shown.
    Fill({{501, -5}, {502, 1}, {503, 1}});  // -75 + 20
    bag.Refresh(false);
    EXPECT_EQ(bag.Rows().size(), 5u);
    EXPECT_EQ(ShownRows(bag.Rows()), 3u);
    EXPECT_EQ(Row(3), fourth) << "hidden, not destroyed";
    EXPECT_EQ(bag.View()->GetLabel_GetMoneyObject()->Text(), "0");
}

TEST_F(TreasureBagLogicTest, ASuccessfulExchangeOrTakeOutClosesThePanel) {
    Fill({{501, 2}});
    bag.SetVisible(true);
    for (std::int32_t ope : {4, 5, 6, 7}) {
        bag.ShowSingleItem(true, 501, 0);
        // The failure goes first, since the success clears the selection it is checked against.
        MainTreasureNet::Instance().ProcessMsg(*Reply(1, ope));
        EXPECT_EQ(bag.SelItemID(), 501) << "a failure keeps it " << ope;
        MainTreasureNet::Instance().ProcessMsg(*Reply(0, ope));
        EXPECT_EQ(bag.SelItemID(), -1) << ope;
        EXPECT_FALSE(bag.View()->GetPanel_SingleItemObject()->ActiveSelf()) << ope;
    }
}

}  // namespace
}  // namespace thousetest
