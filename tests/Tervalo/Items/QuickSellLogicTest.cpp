// The quick-sell screen on its shipped document: ticking qualities, the
// texts by item type, the refusals, the cells the returned materials need,
// the warning box for intensified equipment, the request and the opening
// from the item tips' quick-sell button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Items/QuickSellLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqQuickSellItem.h"
#include "TervaloUtil/Tables/CIntensifyTableFixture.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// A test fills the bag with Held, opens the screen for an item type, ticks qualities with Tick and
// sells with Press. It then looks at the floating tips, the warning box through Asked, and the
// queued requests through Sent. Type 10 is equipment and type 11 skill books.
class QuickSellLogicTest : public itemtipstest::TipsScreenFixture {
protected:
    void SetUp() override {
        TipsScreenFixture::SetUp();
        role->SetCharAttr(eCharAttr_BagCount, 50);
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "2002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}, {"m_nSuitID", "5"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}},
            {{"m_nID", "4001"}, {"m_strType", "DanYao"}},
            {{"m_nID", "9100"}, {"m_strType", "Material"}},
        });
        // Level 5 gives back 150 stones an item and level 6 gives 1000. The cell test is built on
        // these numbers: ten items make 1500, and 1000 is one more than a stack holds.
        itemtipstest::Install<CIntensifyTable, CIntensifyTableFixture>(
            {{{"m_nLevel", "5"}, {"m_nNeedItem", "9100"}, {"m_nNeedItemCnt", "1"}, {"m_nReturnCnt", "150"}},
             {{"m_nLevel", "6"}, {"m_nNeedItem", "9100"}, {"m_nNeedItemCnt", "1"}, {"m_nReturnCnt", "1000"}}});
        Strings({{"57", "Warning"},
                 {"123", "bag full"},
                 {"1176", "{0} pieces for {1}"},
                 {"1177", "{0} books for {1}"},
                 {"1178", "equipment warning"},
                 {"1179", "book warning"},
                 {"1180", "no type"},
                 {"1181", "no count"},
                 {"1182", "no quality"},
                 {"1183", "gems or levels?"}});
        ASSERT_NE(screendoc::LoadScreen("QuickSell"), nullptr);
        sell.InitLogic("QuickSell");
        // The tips button reaches the screen through this registry, so the object checked in the
        // last test is the one that was opened.
        host->registry[eUI_QuickSell] = &sell;
        // Hidden at first, so that IsShow() later proves an opening.
        sell.SetVisible(false);
    }
    void TearDown() override {
        CIntensifyTable::ResetStatics();
        TipsScreenFixture::TearDown();
    }
    // Quality, lock, level and price are set after the item is in the bag. This works because the
    // bag shares the object.
    std::shared_ptr<CCharItem> Held(std::int32_t id, std::int32_t quality, std::int64_t onlyID, std::int32_t level = 0) {
        auto item = Hold(id, 1, onlyID);
        item->m_nQuality = quality;
        item->m_nQiangHuaLevel = level;
        item->m_nPrice = 40;
        return item;
    }
    // Qualities count from 1 and toggles from 0, so quality 3 is toggle 2. SelQuaity is given only
    // the quality and not the new state, so the toggle is set first.
    void Tick(std::int32_t quality, bool on) {
        sell.GetToggleQuality(quality - 1)->Set(on, false);
        sell.SelQuaity(quality);
    }
    std::string Info() { return sell.GetQuickSellUI()->GetLabel_SellInfoObject()->Text(); }
    std::string Warm() { return sell.GetQuickSellUI()->GetLabel_LockWarmInfoObject()->Text(); }
    // The quick-sell requests queued, as "<type>: <qualities>".
    static Texts Sent() {
        Texts out;
        for (const auto& m : msgtest::TakeQueued()) {
            // Other kinds of message are passed over, so an empty result means no quick-sell
            // request, not an empty queue.
            if (auto* q = dynamic_cast<Msg_C_S_ReqQuickSellItem*>(m.get())) {
                std::string line = std::to_string(q->nItemType) + ":";
                for (std::int32_t v : q->lstQuility) line += " " + std::to_string(v);
                out.push_back(line);
            }
        }
        return out;
    }
    void Press() { sell.TryQuickSellItem(); }

    QuickSellLogic sell;
};

TEST_F(QuickSellLogicTest, TicksPickTheUnlockedItemsOfTheTypeAndTheTextsFollowTheType) {
    Held(2001, 3, 601);
    Held(2001, 3, 602)->m_bIsLock = true;
    Held(2002, 3, 603);
    Held(2001, 4, 604);
    Held(3001, 3, 701);
    sell.ShowQuickSellItem(10);
    EXPECT_TRUE(sell.IsShow());
    EXPECT_EQ(Info(), "");
    EXPECT_EQ(Warm(), "equipment warning");

    // Of the four items of quality 3 only 601 counts: 602 is locked, 603 belongs to a suit and 701
    // is a book. Quality 4 then adds 604, giving 2 x 40 = 80.
    Tick(3, true);
    EXPECT_EQ(Info(), "1 pieces for 40") << "neither the locked nor the suit item";
    Tick(4, true);
    EXPECT_EQ(Info(), "2 pieces for 80");
    EXPECT_EQ(sell.SelQualities(), (std::vector<std::int32_t>{3, 4}));
    Tick(3, false);
    Tick(4, false);
    EXPECT_TRUE(sell.SelQualities().empty());
    // With nothing ticked the text is empty instead of naming zero pieces.
    EXPECT_EQ(Info(), "");

    sell.ShowQuickSellItem(11);
    Tick(3, true);
    EXPECT_EQ(Info(), "1 books for 40");
    EXPECT_EQ(Warm(), "book warning");
    sell.ShowQuickSellItem(5);
    EXPECT_EQ(Warm(), "");
    EXPECT_TRUE(sell.SelQualities().empty()) << "a new opening clears the ticks";
}

// The type is tested before the ticks and the ticks before the item count. The first press fails
// on both type and ticks but reports only the type.
TEST_F(QuickSellLogicTest, RefusalsComeInTheirOrder) {
    Held(2001, 3, 601)->m_bIsLock = true;
    Held(2002, 3, 602);
    sell.ShowQuickSellItem(5);
    Press();
    sell.ShowQuickSellItem(10);
    Press();
    for (std::int32_t q = 1; q <= QuickSellLogic::kQualities; ++q) Tick(q, true);
    Press();
    EXPECT_EQ(tips->tips, (Texts{"no type", "no quality", "no count"})) << "only locked and suit items";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(QuickSellLogicTest, ReturnedMaterialsNeedCellsLessTheOnesTheSoldItemsFree) {
    logiccommontest::FullBag(*role);  // a bag with no free cell
    for (std::int64_t id = 601; id <= 610; ++id) Held(2001, 3, id, 5);
    sell.ShowQuickSellItem(10);
    Tick(3, true);
    Press();
    EXPECT_EQ(Asked(), "gems or levels?") << "1,500 stones in 2 cells, ten freed: no bag check";
    EXPECT_TRUE(tips->tips.empty());
    // Refusing keeps the screen open and the tick in place, so the next press asks again without
    // another Tick.
    box.Button_NoOnButtonClick(nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(sell.IsShow());
    Press();
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Sent(), Texts{"10: 3"});
    EXPECT_FALSE(sell.IsShow());
    EXPECT_TRUE(sell.SelQualities().empty());

    // Agreeing only queues the request, so the test removes the ten items itself and the bag is
    // without a free cell again.
    for (std::int64_t id = 601; id <= 610; ++id) role->GetBag()->PopItemByOnlyID(id);
    Held(2001, 3, 611, 6);
    sell.ShowQuickSellItem(10);
    Tick(3, true);
    Press();
    // The room is checked before the box is answered: 1000 stones fill one stack of 999 and start
    // another, while selling the single item frees just one cell.
    EXPECT_EQ(tips->tips, Texts{"bag full"}) << "1,000 stones need 2 cells, one freed";
    EXPECT_TRUE(Sent().empty());
}

// The book has level 5, which brings up the warning box for equipment, yet for type 11 the request
// goes out directly.
TEST_F(QuickSellLogicTest, ASkillSaleNeverAsks) {
    Held(3001, 2, 701, 5);
    sell.ShowQuickSellItem(11);
    Tick(2, true);
    Press();
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(Sent(), Texts{"11: 2"});
}

TEST_F(QuickSellLogicTest, TheTipsQuickSellButtonOpensItInTheGame) {
    auto book = Held(3001, 2, 701);
    // The tips need the item first, since the button takes the type to open from the item shown: a
    // book gives 11.
    screen.RefeashItemInfo(book, ItemShowType::eType_StorePack, nullptr, false, false);
    screen.Button_QuickSellOnButtonClick(nullptr);
    EXPECT_TRUE(sell.IsShow());
    EXPECT_EQ(sell.CurItemType(), 11);
}

}  // namespace
