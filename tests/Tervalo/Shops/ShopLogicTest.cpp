// The shop: the purchase checks before a request, the two purchase replies,
// the shelf lists, the buy panel and its count, the currency and titles of
// the four shelves, and closing the screen.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Messages/MSG_S_C_AckTryByShopItem.h"
#include "Tervalo/Messages/MSG_S_C_AckTryByShopItemEx.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Shops/ShopItemInfoCtrl.h"
#include "Tervalo/Town/WineHouseSceneLogic.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Shops/ShopScreenSupport.h"

namespace {

using shopstest::ShopScreenFixture;
using Log = std::vector<std::string>;
using Cells = tablefixture::Cells;

// The defaults describe an ordinary item row, so a table entry spells out only what its test is
// about. The quality is the same for every row.
Cells Row(const char* id, const char* type, const char* price, const char* name = "goods",
          const char* subject = "1001") {
    return {{"m_nID", id}, {"m_strName", name}, {"m_strType", type}, {"m_nSubjectMatterID", subject},
            {"m_nQuality", "3"}, {"m_nPrice", price}};
}

// Takes the row by value and returns the extended copy, so calls can be nested to add several
// columns, as row 3 does with its quest id and its limit.
Cells With(Cells row, std::string_view key, std::string_view value) {
    row.emplace_back(key, value);
    return row;
}

class ShopLogicTest : public ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        // Each row stands for one case: 1 is plain goods, 2 a hero, 3 is limited to two purchases
        // counted by quest 500, 4 has an unknown kind, 5 is hidden, 6 needs server version 3, and
        // 7 has a price that outgrows 32 bits when multiplied by 3.
        tablefixture::Install<CShopTable, CShopTableFixture>({
            Row("1", "WuPin", "100"),
            Row("2", "Hero", "300", "Hero7", "7"),
            With(With(Row("3", "WuPin", "10"), "m_nQuestID", "500"), "m_nCanBuyCount", "2"),
            Row("4", "Nonsense", "5"),
            With(Row("5", "WuPin", "1"), "m_nHide", "1"),
            With(Row("6", "WuPin", "1"), "m_nVersionByServerContorl", "3"),
            Row("7", "WuPin", "2000000000"),
        });
        tablefixture::Install<CCartShopTable, CCartShopTableFixture>({Row("11", "WuPin", "20")});
        tablefixture::Install<CSecretShopTable, CSecretShopTableFixture>({Row("21", "WuPin", "30")});
        tablefixture::Install<CTournShopTable, CTournShopTableFixture>(
            {With(Row("31", "WuPin", "40"), "m_nVersionByServerContorl", "3"), Row("32", "Other", "40")});
        Load(shop, "Shop");
        // Gives the role 1000 of the currencies the shelves use, so every shortfall in the tests
        // is the cost minus 1000 unless Rich is called again.
        Rich(1000);
    }
    // Goes straight to the purchase without the buy panel. The shelf and the count are set on the
    // shop first, because TryByItem is given only the row id and takes the other two from there.
    void Buy(std::int32_t shelf, std::int32_t id, std::int32_t count) {
        shop.CurShopType(shelf);
        shop.Count(count);
        shop.TryByItem(id, nullptr);
    }
    // The cells are a pool that is reused and not shrunk, so inactive ones are passed over. What
    // remains are the row ids in display order.
    std::vector<std::int32_t> Listed() {
        std::vector<std::int32_t> ids;
        for (const auto& ref : shop.Cells()) {
            stage::SceneNode* cell = ref.Get();
            if (cell == nullptr || !cell->ActiveSelf()) continue;
            ids.push_back(cell->GetComponent<ShopItemInfoCtrl>()->GetGoods()->nID);
        }
        return ids;
    }
    // The index is a place in the pool and not a row id. With the usual list 1, 2, 3, 4, 7,
    // Cell(2) is row 3 and Cell(4) is row 7.
    ShopItemInfoCtrl* Cell(std::size_t i) { return shop.Cells().at(i).Get()->GetComponent<ShopItemInfoCtrl>(); }
    ShopItemInfoCtrl* PanelCell() { return Node("Shop/Panel_Buy/BuyItemInfo")->GetComponent<ShopItemInfoCtrl>(); }
    void ClickNode(stage::SceneNode* n) { UIMessageManager::GetInstance().OnClick(n); }
    // Plays the server's newer reply, which names the shelf as well. A result of 0 is a success.
    void Reply(std::int32_t id, std::int32_t result, std::int32_t type) {
        MSG_S_C_AckTryByShopItemEx msg;
        msg.m_nShopID = id;
        msg.m_nResult = result;
        msg.m_nShopType = type;
        EXPECT_TRUE(ShopNet::Instance().ProcessMsg(msg));
    }

    ShopLogic shop;
};

TEST_F(ShopLogicTest, AShortCurrencyShowsTheShelfsRowDirectlyFollowedByTheShortfall) {
    struct Case {
        std::int32_t shelf, id, count;
        const char* tip;
    };
    // A tip is the row's text with the missing amount written straight after it. 11 pieces at 100
    // cost 1100, which is 100 short, so row11 and 100 give row11100; 51 pieces at 20 cost 1020 and
    // give row1042 followed by 20.
    const Case cases[] = {
        {1, 1, 11, "row11100"},    // 1,100 silver against 1,000
        {0, 1, 11, "row11100"},    // no shelf reads as the normal shop
        {2, 11, 51, "row104220"},  // cart money
        {3, 21, 34, "row110520"},  // secret money
        {4, 31, 26, "row119240"},  // prestige
        // 2,000,000,000 x 3 wraps in 32 bits to a negative cost; in 64 bits
        // it is 6,000,000,000 against 1,000.
        {1, 7, 3, "row115999999000"},
    };
    for (const Case& c : cases) {
        Buy(c.shelf, c.id, c.count);
        EXPECT_EQ(TakeTips(), Log{c.tip}) << c.id;
        EXPECT_TRUE(Sent().empty()) << c.id;
    }
    Rich(250);
    Buy(1, 1, 3);
    EXPECT_EQ(TakeTips(), Log{"row1150"});
    // The cost is again 3 x 100, now met exactly. The request lists the row, the count and the
    // shelf in that order.
    Rich(300);
    Buy(1, 1, 3);
    EXPECT_TRUE(TakeTips().empty()) << "a currency equal to the cost goes on";
    EXPECT_EQ(Sent(), Log{"319|1SD=1|2BT=3|3SE=1"});
}

TEST_F(ShopLogicTest, EveryPressThatSendsNothingSaysWhyInTheLog) {
    // Runs one press under a fresh log capture, checks that nothing was sent and returns the first
    // line with the shop's refusal prefix. The tips are left alone, so a caller whose press raises
    // one takes it away afterwards.
    const auto Refusal = [&](auto&& press) {
        stage::LogCapture log;
        press();
        EXPECT_TRUE(Sent().empty());
        for (const std::string& line : log.Messages())
            if (line.rfind("ShopLogic: no purchase", 0) == 0) return line;
        // The text is wrapped in std::string because a lambda without a stated return type needs
        // the same type from all its returns.
        return std::string("(nothing logged)");
    };
    Rich(250);
    EXPECT_EQ(Refusal([&] { Buy(1, 1, 3); }), "ShopLogic: no purchase of row 1: it costs 300, the role holds 250");
    TakeTips();
    Rich(1000);
    EXPECT_EQ(Refusal([&] { Buy(2, 1, 1); }), "ShopLogic: no purchase of row 1: no such row on the shelf");
    // Row 3 allows two purchases, and quest 500 now counts two.
    GameQuestMgr::GetInstance().SetQuestCount(500, 2, false);
    EXPECT_EQ(Refusal([&] { Buy(1, 3, 1); }), "ShopLogic: no purchase of row 3: sold out");
    // The request lock held by another request.
    LogicCommonNet::IsLock(true);
    EXPECT_EQ(Refusal([&] { Buy(1, 1, 1); }), "ShopLogic: no purchase of row 1: another request waits for its reply");
    // The lock has to go before the bag case, or the press could be refused for the lock again.
    LogicCommonNet::IsLock(false);
    FillBag();
    EXPECT_EQ(Refusal([&] { Buy(1, 1, 1); }), "ShopLogic: no purchase of row 1: the bag is full");
    TakeTips();
}

TEST_F(ShopLogicTest, ItemGoodsNeedBagRoomAndGoAtOnceOnEveryShelf) {
    Buy(2, 11, 2);
    // Nothing has answered the request before this one, so its lock is still held. From here on
    // the test frees the lock by hand in place of a reply, and the two later requests can go out.
    Buy(3, 21, 1);  // the lock holds: dropped without a tip
    EXPECT_EQ(Sent(), Log{"319|1SD=11|2BT=2|3SE=2"});
    LogicCommonNet::IsLock(false);
    Buy(3, 21, 1);
    LogicCommonNet::IsLock(false);
    Buy(4, 31, 1);
    LogicCommonNet::IsLock(false);
    EXPECT_EQ(Sent(), (Log{"319|1SD=21|2BT=1|3SE=3", "319|1SD=31|2BT=1|3SE=4"}));
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(TakeTips().empty());

    FillBag();
    Buy(1, 1, 1);
    EXPECT_EQ(TakeTips(), Log{"row123"});
    EXPECT_TRUE(Sent().empty());
    // The bag is still full from the press above, so the same state refuses row 1 and lets row 4
    // through.
    Buy(1, 4, 1);  // a kind the dictionary does not know needs no bag room
    EXPECT_EQ(Sent(), Log{"319|1SD=4|2BT=1|3SE=1"});
}

TEST_F(ShopLogicTest, ALimitedRowAtItsLimitOrARowOfAnotherShelfDoesNothingAtAll) {
    GameQuestMgr::GetInstance().SetQuestCount(500, 2, false);
    Buy(1, 3, 1);
    Buy(1, 11, 1);  // a cart row on the normal shelf
    Buy(2, 1, 1);
    EXPECT_TRUE(TakeTips().empty());
    EXPECT_TRUE(Sent().empty());
    // One purchase of two is left, so the same press now sends. This shows that the silence above
    // came from the limit and not from the row.
    GameQuestMgr::GetInstance().SetQuestCount(500, 1, false);
    Buy(1, 3, 1);
    EXPECT_EQ(Sent(), Log{"319|1SD=3|2BT=1|3SE=1"});
}

TEST_F(ShopLogicTest, HeroGoodsAskFirstAndARosterWithoutRoomRefuses) {
    Buy(1, 2, 1);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxTitle(), "row57");
    EXPECT_EQ(BoxText(), "buy Hero7 for 300?");
    EXPECT_TRUE(Sent().empty());
    Click("MessageBox/Buttons/Button_No");
    EXPECT_TRUE(Sent().empty());

    // The hero panel is opened by hand so that its closing can be tied to the Yes press. The
    // earlier No left no request and no lock behind, so the question can be asked again.
    heroPanel.SetVisible(true);
    Buy(1, 2, 1);
    Click("MessageBox/Buttons/Button_Yes");
    EXPECT_EQ(Sent(), Log{"319|1SD=2|2BT=1|3SE=1"});
    EXPECT_FALSE(heroPanel.IsShow()) << "the hero-info screen closes with the purchase";
    // The confirmed purchase took the lock. Without freeing it, the next press would be dropped
    // before the roster is looked at and no tip would appear.
    LogicCommonNet::IsLock(false);

    GameHeroMgr& roster = GameHeroMgr::Instance();
    // Runs up to and including kMaxHeroes + 1 so that the roster has no room left. The refusal
    // then comes in place of the question.
    for (std::int64_t id = 1; id <= GameHeroMgr::kMaxHeroes + 1; ++id) {
        const S_Hero record = rostertest::Record(id);
        roster.AddHero(&record, eHS_Normal);
    }
    Buy(1, 2, 1);
    EXPECT_EQ(TakeTips(), Log{"row56"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ShopLogicTest, AKindTextMissingFromTheDictionaryIsLoggedAndSentAtOnce) {
    stage::LogCapture log;
    Buy(1, 4, 2);
    // An unknown kind is reported as an error but does not stop the purchase: the request goes out
    // with no question asked.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的枚举类型！str=Nonsense"));
    EXPECT_EQ(Sent(), Log{"319|1SD=4|2BT=2|3SE=1"});
    EXPECT_FALSE(BoxShown());
}

TEST_F(ShopLogicTest, RefusedRepliesShowTheirRowAndEveryReplyFreesTheLock) {
    struct Case {
        std::int32_t result, row1030, row2338;
    };
    // The two columns are the tip rows for the older and the newer reply. They differ at 24, 32
    // and 33, where the newer reply has a row of its own; codes without an entry, such as 7 and
    // -1, fall back to 282 in both.
    const Case cases[] = {{1, 292, 292},    {4, 292, 292},    {8, 56, 56},   {15, 300, 300}, {16, 123, 123},
                          {24, 282, 1192},  {32, 282, 1049},  {33, 282, 1048}, {7, 282, 282}, {-1, 282, 282}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopNet::ResultRow(false, c.result), c.row1030) << c.result;
        EXPECT_EQ(ShopNet::ResultRow(true, c.result), c.row2338) << c.result;
    }
    LogicCommonNet::IsLock(true);
    Reply(1, 24, 1);
    EXPECT_EQ(TakeTips(), Log{"row1192"});
    EXPECT_FALSE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);
    // The older message gets the same result code, 24, as the newer one above, so the different
    // tips show that each reply uses its own column.
    MSG_S_C_AckTryByShopItem old;
    old.m_nShopID = 1;
    old.m_nResult = 24;
    EXPECT_TRUE(ShopNet::Instance().ProcessMsg(old));
    EXPECT_EQ(TakeTips(), Log{"row282"});
    EXPECT_FALSE(LogicCommonNet::IsLock());

    // Without a main role a success only frees the lock.
    DropRole();
    GamePlayerMgr::ResetInstance();
    // Cleared beforehand, so a redraw asked for by the reply would be seen in the last check.
    UIUpdate::Instance().NeedUpdateUI(false);
    LogicCommonNet::IsLock(true);
    Reply(1, 0, 1);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(ShopLogicTest, ASuccessRedrawsAndARowAtItsLimitLeavesTheList) {
    shop.SetVisible(true);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{1, 2, 3, 4, 7}));
    ClickNode(Cell(2)->GetButton_ShopByObj());
    ASSERT_TRUE(Shown("Shop/Panel_Buy"));
    // The balance is noted before the reply, because a success must leave it alone; charging it
    // here too would count the purchase twice once the server's data arrives.
    const std::int32_t silver = role->GetSliver();

    // The new count has to be in place before the reply, since handling the reply compares it with
    // the limit of 2. With one purchase left, the panel would have no reason to close.
    GameQuestMgr::GetInstance().SetQuestCount(500, 2, false);  // the server's count arrived
    Reply(3, 0, 1);
    EXPECT_FALSE(Shown("Shop/Panel_Buy")) << "the limit check closes the buy panel";
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_EQ(role->GetSliver(), silver) << "the server's data brings the balance";
    // The reply only flags the redraw. The list loses row 3 when the shop is refreshed.
    shop.Refresh(false);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{1, 2, 4, 7}));

    // Bad input: a row of no shelf, a shelf outside 1..4.
    ClickNode(Cell(0)->GetButton_ShopByObj());
    Reply(99, 0, 1);
    Reply(1, 0, 9);
    EXPECT_TRUE(Shown("Shop/Panel_Buy"));
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(ShopLogicTest, AHeroGoodsCellOpensTheCommonHeroPanelAndTheReplyClosesIt) {
    shop.SetVisible(true);
    ASSERT_EQ(Cell(1)->GetGoods()->nID, 2);
    ClickNode(Cell(1)->GetButton_ShopByObj());
    ASSERT_TRUE(heroPanel.IsShow()) << "hero goods show the hero first";
    EXPECT_FALSE(Shown("Shop/Panel_Buy"));
    // The cast turns the cell into the base type that HeroCommonData keeps, so both sides of the
    // comparison have the same type.
    EXPECT_EQ(HeroCommonData::GetInstance().CurShopItemCtrl(), static_cast<HeroShopCell*>(Cell(1)))
        << "the panel's buy button leads back to this cell";
    Reply(2, 0, 1);
    EXPECT_FALSE(heroPanel.IsShow());
}

TEST_F(ShopLogicTest, TheListsSkipHiddenRowsAndNewerRowsButOnTheTournamentShelf) {
    shop.SetVisible(true);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{1, 2, 3, 4, 7}));
    EXPECT_EQ(shop.Cells()[0].Get()->Name(), "1");
    // Row 6 asks for version 3 and appears as soon as the server's version equals it.
    GameState::GetInstance().VersionByServerContorl(3);
    shop.Refresh(false);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 7}));
    GameState::GetInstance().VersionByServerContorl(0);
    // The version is back at 0, yet row 31, which asks for 3, is listed: this shelf does not
    // filter by version.
    shop.CurShopType(4);
    shop.Refresh(true);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{31, 32}));
    // The longest list so far had six rows. The two tournament rows reuse the first two cells and
    // the other four stay in the pool, hidden.
    EXPECT_EQ(shop.Cells().size(), 6u) << "the pool is shared by the shelves";
}

TEST_F(ShopLogicTest, SeparatorLinesFallOnEveryFifthCellAndASmallerShelfHidesTheRest) {
    std::vector<Cells> rows;
    std::vector<std::string> ids;
    // All ids are stored before any c_str is taken. Growing the vector while building rows could
    // move the strings and leave earlier pointers dangling.
    for (int i = 1; i <= 12; ++i) ids.push_back(std::to_string(100 + i));
    for (const std::string& id : ids) rows.push_back(Row(id.c_str(), "WuPin", "1"));
    tablefixture::Install<CShopTable, CShopTableFixture>(rows);
    // The cart shelf gets the first seven of the same twelve rows, so switching to it has to hide
    // five cells that were in use.
    rows.resize(7);
    tablefixture::Install<CCartShopTable, CCartShopTableFixture>(rows);
    shop.SetVisible(true);
    ASSERT_EQ(Listed().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(shop.Cells()[i].Get()->FindChild("Sprite_Line")->ActiveSelf(), i % 5 == 0) << i;
    // Cell 5 is chosen because its own line is on (5 % 5 is 0), so the line missing from the panel
    // is not just copied from the cell.
    ClickNode(Cell(5)->GetButton_ShopByObj());
    EXPECT_FALSE(Node("Shop/Panel_Buy/BuyItemInfo/Sprite_Line")->ActiveSelf()) << "never in the buy panel";

    shop.CurShopType(2);
    shop.Refresh(false);
    EXPECT_EQ(Listed().size(), 7u);
    for (std::size_t i = 7; i < 12; ++i) EXPECT_FALSE(shop.Cells()[i].Get()->ActiveSelf()) << i;
}

TEST_F(ShopLogicTest, TheCountStaysBetweenOneAndNinetyNineAndALimitedRowHidesItsButtons) {
    shop.SetVisible(true);
    ClickNode(Cell(0)->GetButton_ShopByObj());
    EXPECT_EQ(Text("Shop/Panel_Buy/Label_Count"), "1");
    Click("Shop/Panel_Buy/Button_Sub");
    EXPECT_EQ(shop.Count(), 1);
    // 95 plus ten would be 105, and the count stops at 99. The total then reads 99 x 100 = 9900
    // although the role holds 1000, so the balance does not limit the count in the panel.
    shop.Count(95);
    Click("Shop/Panel_Buy/Button_AddTen");
    EXPECT_EQ(shop.Count(), 99);
    Click("Shop/Panel_Buy/Button_Add");
    EXPECT_EQ(shop.Count(), 99);
    EXPECT_EQ(Text("Shop/Panel_Buy/Label_Count"), "99");
    EXPECT_EQ(Text("Shop/Panel_Buy/Label_TotlePrice"), "9900");
    EXPECT_TRUE(Shown("Shop/Panel_Buy/Button_Add"));

    Click("Shop/Panel_Buy/Button_CloseBuy");
    EXPECT_FALSE(Shown("Shop/Panel_Buy"));
    // Closing drops both the count and the chosen cell, so the next panel does not start from the
    // old 99.
    EXPECT_EQ(shop.Count(), 1);
    EXPECT_EQ(shop.CurrentSlot(), nullptr);

    ClickNode(Cell(2)->GetButton_ShopByObj());  // row 3, limited
    for (const char* b : {"Button_Add", "Button_Sub", "Button_AddTen"})
        EXPECT_FALSE(Shown(std::string("Shop/Panel_Buy/") + b)) << b;
}

TEST_F(ShopLogicTest, EachShelfShowsItsCurrencyIconsAndTitle) {
    struct Case {
        std::int32_t shelf;
        const char *sprite, *titleSprite, *title;
        int grid, panel;
    };
    // The last two numbers are the height of the currency icon, first in a list cell and then in
    // the buy panel, where it is larger on every shelf.
    const Case cases[] = {
        {1, "sliver", "", "", 24, 30},
        {2, "CartMoney", "CartMoney", "row1103", 32, 40},
        {3, "SecretMoney", "tianjiSuiPian", "row1104", 30, 37},
        {4, "TournMoney", "TournMoney", "row1195", 32, 40},
    };
    shop.SetVisible(true);
    for (const Case& c : cases) {
        shop.CurShopType(c.shelf);
        shop.Refresh(true);
        auto* icon = shop.Cells()[0].Get()->FindChild("Sprite_DiamondPic")->GetComponent<stage::ImageSprite>();
        EXPECT_EQ(icon->SpriteName(), c.sprite) << c.shelf;
        EXPECT_EQ(icon->Height(), c.grid) << c.shelf;
        ClickNode(Cell(0)->GetButton_ShopByObj());
        auto* panel = Node("Shop/Panel_Buy/BuyItemInfo/Sprite_DiamondPic")->GetComponent<stage::ImageSprite>();
        EXPECT_EQ(panel->Height(), c.panel) << c.shelf;
        const bool special = c.shelf != 1;
        EXPECT_EQ(Shown("Shop/Label_CartMoney"), special) << c.shelf;
        EXPECT_EQ(Shown("Shop/Label_CartShopTitle"), special) << c.shelf;
        EXPECT_EQ(Shown("Shop/Label_ShopTitle"), !special) << c.shelf;
        // The normal shelf has its own title label and hides the currency line, so its title
        // columns are not read.
        if (!special) continue;
        EXPECT_EQ(Text("Shop/Label_CartShopTitle"), c.title);
        EXPECT_EQ(Node("Shop/Sprite_CartMoneyPic")->GetComponent<stage::ImageSprite>()->SpriteName(), c.titleSprite);
        EXPECT_EQ(Text("Shop/Label_CartMoney"), "1000");
    }
}

TEST_F(ShopLogicTest, CurrencyGoodsGetNoDisplayItemAndItemGoodsAShopPackOne) {
    // The item table is removed before the shop opens, so no item can be built for the goods. The
    // purchase must still be sent, while both bags and the balance stay as they were.
    CItemTable::m_instance = nullptr;
    shop.SetVisible(true);
    ClickNode(Cell(0)->GetButton_ShopByObj());
    const std::int32_t silver = role->GetSliver();
    // The first click chose the cell and opened the panel; this one presses the button of the
    // panel's own cell, which sends the request with the starting count of 1.
    ClickNode(PanelCell()->GetButton_ShopByObj());
    EXPECT_EQ(Sent(), Log{"319|1SD=1|2BT=1|3SE=1"});
    EXPECT_EQ(shop.ShopCharItem(), nullptr);
    EXPECT_EQ(role->GetShopBag()->m_dicPackItem.Count(), 0) << "goods the bag cannot hold make no display item";
    EXPECT_EQ(role->GetSliver(), silver);
    EXPECT_EQ(role->GetBag()->m_dicPackItem.Count(), 0);
}

TEST_F(ShopLogicTest, ClosingReturnsToTheTownOrOnlyHidesTheShopInTheTavern) {
    shop.SetVisible(true);
    Click("Shop/Button_Close");
    EXPECT_FALSE(shop.IsShow());
    EXPECT_TRUE(town.IsShow());
    EXPECT_FALSE(HeroData::GetInstance().m_bIsCloseShop);

    stage::SceneNode* tavernRoot = stage::World::GetInstance().CreateNode("PlainTavern");
    WineHouseSceneLogic tavern;
    tavern.InitLogic("PlainTavern");
    // The shop finds the tavern through this registry entry, and the active root node marks it as
    // the scene on display. The town is hidden first, so its staying hidden shows that closing the
    // shop did not go back to it.
    host->registry[eUI_WineHouseScene] = &tavern;
    town.SetVisible(false);
    shop.SetVisible(true);
    tavernRoot->SetActive(true);
    Click("Shop/Button_Close");
    EXPECT_FALSE(shop.IsShow());
    EXPECT_FALSE(town.IsShow());

    // A successful purchase in the tavern closes the shop too.
    shop.SetVisible(true);
    Reply(1, 0, 1);
    EXPECT_FALSE(shop.IsShow());
}

}  // namespace
