// The bag screen on its shipped document, on a scroll panel four cells
// high: the virtual grid's cells, their places and the scroll refill, the
// tabs, the selection that opens the tips, lock and unlock, the layout and
// the moves beside the warehouse, and the updates after sales.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Messages/Msg_C_S_ReqGiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqLockItem.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "Tervalo/Messages/Msg_C_S_ReqMoveItemToBag.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// The warehouse screen beside the bag, shown or not.
struct WarehouseStandIn : Logic {
    // The bag finds this object in the host's registry under eUI_CangKu. Its answer comes from one
    // flag that a test sets directly, so no warehouse document has to be loaded.
    WarehouseStandIn() : Logic(eUI_CangKu) {}
    bool IsShow() override { return shown; }
    void SetVisible(bool bShow) override { shown = bShow; }
    bool shown = false;
};

class StoreLogicTest : public itemtipstest::TipsScreenFixture {
protected:
    // SetUp applies this as the cell height only. The placement checks use it for the column step
    // as well, so they also rely on the document's cell width being 100.
    static constexpr float kCell = 100.0f;

    void SetUp() override {
        TipsScreenFixture::SetUp();
        role->SetCharAttr(eCharAttr_BagCount, 50);
        // The type strings decide which tab an item falls under, so the tab tests depend on these
        // three rows.
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strType", "Prop"}},
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}},
        });
        Strings({{"753", "select one"}, {"754", "already locked"}, {"755", "not locked"}});
        root = screendoc::LoadScreen("Store");
        // A fatal failure in SetUp makes gtest skip the test body, so a broken document stops here
        // and does not end in a null access.
        ASSERT_NE(root, nullptr);
        stage::SceneNode* scroll = root->FindChild("PackObject/ScrollView_StoreItem");
        ASSERT_NE(scroll, nullptr);
        auto* panel = scroll->GetComponent<stage::ClipPanel>();
        ASSERT_NE(panel, nullptr);
        // The fourth component is the visible height, 4 * 100 = 400. The first grid test expects 6
        // lines from it, two more than are visible. It is set before InitLogic so that the bag
        // starts from this size.
        panel->SetBaseClipRegion(stage::Vector4(0.0f, 0.0f, 500.0f, 4 * kCell));
        scroll->FindChild("Grid_StoreItem")->GetComponent<stage::GridLayout>()->cellHeight = kCell;
        bag.InitLogic("Store");
        // The registry gets the addresses of fixture members, so both screens stay valid for as
        // long as the test runs.
        host->registry[eUI_Store] = &bag;
        host->registry[eUI_CangKu] = &warehouse;
    }
    void TearDown() override {
        // These singletons and static tables outlive the fixture. Without the resets, quest
        // counts, box counts and table rows from one test would show up in the next.
        StoreNet::ResetInstance();
        GameQuestMgr::ResetInstance();
        CNpcTable::ResetStatics();
        CQuestTable::ResetStatics();
        GameTaskCountMgr::ResetInstance();
        TipsScreenFixture::TearDown();
    }
    // This makes n separate stacks of one with consecutive ids, so HoldMany(1001, 7, 101) gives
    // 101 to 107. Tests rely on that to work out which item a cell holds.
    void HoldMany(std::int32_t id, std::int32_t n, std::int64_t firstOnlyID) {
        for (std::int32_t i = 0; i < n; ++i) Hold(id, 1, firstOnlyID + i);
    }
    // The index is a position in the cell pool and not in the item list. After a scroll, cell 0
    // holds some later item.
    stage::SceneNode* Cell(std::size_t k) { return bag.Cells()[k].Get(); }
    stage::Vector3 Place(std::size_t k) { return Cell(k)->GetPlacement().LocalPosition(); }
    void ScrollTo(float y) {
        stage::SceneNode* scroll = bag.GetStoreUI()->GetScrollView_StoreItemObject()->Node();
        scroll->GetPlacement().SetLocalPosition(stage::Vector3(0.0f, y, 0.0f));
        // Moving the node alone changes nothing in the cells; the bag notices the new position
        // during its update.
        bag.UpdateUI(0.0f, 0.0f);
    }
    // Taking the messages empties the queue, so each call reports what was sent since the last
    // one. Message kinds other than these three are dropped without a trace.
    static Texts Sent() {
        Texts out;
        for (const auto& m : msgtest::TakeQueued()) {
            if (auto* l = dynamic_cast<Msg_C_S_ReqLockItem*>(m.get()))
                out.push_back("lock " + std::to_string(l->lItemOnlyID) + (l->bIsLock ? " on" : " off"));
            if (auto* g = dynamic_cast<Msg_C_S_ReqGiveItem*>(m.get()))
                out.push_back("give " + std::to_string(g->m_nNpcID) + " " + std::to_string(g->m_nItemID) + " x" +
                              std::to_string(g->m_nCount));
            if (auto* v = dynamic_cast<Msg_C_S_ReqMoveItemToBag*>(m.get()))
                out.push_back("move " + std::to_string(v->m_lOnlyItemID) + " " + std::to_string(v->m_eSrcPackType) +
                              ">" + std::to_string(v->m_eDesPackType));
        }
        // The request lock is cleared after each reading, so the next check starts with requests
        // unlocked.
        LogicCommonNet::IsLock(false);
        return out;
    }

    stage::SceneNode* root = nullptr;
    StoreLogic bag;
    WarehouseStandIn warehouse;
};

TEST_F(StoreLogicTest, SevenItemsOnFourCellsHighMakeThirtyPlacedCells) {
    HoldMany(1001, 7, 101);
    bag.SetVisible(true);
    ASSERT_EQ(bag.MaxLine(), 6);
    // Six lines of five cells make the pool of 30, whatever the number of items.
    ASSERT_EQ(bag.Cells().size(), 30u);
    for (std::size_t k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        if (k < 7) {
            EXPECT_TRUE(Cell(k)->ActiveSelf());
            // Cells run left to right in rows of five, and rows go down along negative y: k = 6 is
            // column 1 of row 1, at (100, -100).
            EXPECT_EQ(Place(k), stage::Vector3(static_cast<float>(k % 5) * kCell, -static_cast<float>(k / 5) * kCell, 0));
            EXPECT_EQ(Cell(k)->Name(), std::to_string(101 + k));
        } else {
            EXPECT_FALSE(Cell(k)->ActiveSelf());
            // Unused cells are parked one cell above the first row as well as being switched off.
            EXPECT_EQ(Place(k), stage::Vector3(0, kCell, 0));
        }
    }
    EXPECT_EQ(bag.GetStoreUI()->GetLable_SizeObject()->Text(), "7 / " + std::to_string(ItemLogicCommon::GetBagCount()));
    EXPECT_TRUE(screen.IsShow()) << "the first cell's tips open";
    EXPECT_EQ(screen.LastOnlyID(), 101);
}

TEST_F(StoreLogicTest, AScrollOfHalfACellRefillsTheCellsInPlace) {
    HoldMany(1001, 40, 101);
    bag.SetVisible(true);
    ScrollTo(49.0f);
    EXPECT_EQ(Cell(0)->Name(), "101") << "under half a cell: untouched";
    // At 250 two whole rows of 100 have gone by, so the pool starts at item 2 * 5 = 10, whose id
    // is 101 + 10 = 111. Cell 0 moves down to -200 to stand where that row belongs.
    ScrollTo(250.0f);
    EXPECT_EQ(Cell(0)->Name(), "111") << "rows from the third";
    EXPECT_EQ(Place(0), stage::Vector3(0, -2 * kCell, 0));
    // The result is the cell that currently shows the item, or -1 when none does. Item 111 is
    // eleventh in the bag but sits in cell 0, and 101 has scrolled out.
    EXPECT_EQ(bag.GetItemShowIndex(*role->GetBag()->GetItemByOnlyeID(111)), 0);
    EXPECT_EQ(bag.GetItemShowIndex(*role->GetBag()->GetItemByOnlyeID(101)), -1);
}

TEST_F(StoreLogicTest, TabsListTheirTypesAndAnEmptyTabHidesEverything) {
    Hold(1001, 1, 101);
    Hold(2001, 1, 201);
    Hold(3001, 1, 301);
    bag.SetVisible(true);
    EXPECT_EQ(bag.Items().size(), 3u);
    EXPECT_FALSE(bag.IsQuickSellPage());
    bag.SetStoreShowType(eStoreShowType::eShowType_Equip);
    ASSERT_EQ(bag.Items().size(), 1u);
    EXPECT_EQ(bag.Items()[0]->nOnlyInt, 201);
    EXPECT_TRUE(bag.IsQuickSellPage());
    bag.SetStoreShowType(eStoreShowType::eShowType_Skill);
    EXPECT_TRUE(bag.IsQuickSellPage());

    bag.SetStoreShowType(eStoreShowType::eShowType_WineFood);
    EXPECT_TRUE(bag.Items().empty());
    EXPECT_FALSE(screen.IsShow()) << "an empty tab hides the tips";
    for (const auto& cell : bag.Cells()) EXPECT_FALSE(cell.Get()->ActiveSelf());
    // The size text counts the whole bag, so it stays at 3 although the open tab lists nothing.
    EXPECT_EQ(bag.GetStoreUI()->GetLable_SizeObject()->Text(), "3 / " + std::to_string(ItemLogicCommon::GetBagCount()));
}

TEST_F(StoreLogicTest, TheGuidePicksTheFirstCellHoldingAnItemId) {
    Hold(1001, 1, 101);
    Hold(2001, 1, 201);
    Hold(2001, 1, 202);
    bag.SetVisible(true);
    bag.SetStoreShowType(eStoreShowType::eShowType_Equip);
    ASSERT_EQ(bag.Items().size(), 2u);
    // Both 201 and 202 have this item id, and the earlier cell wins.
    EXPECT_EQ(bag.GetSelItem(2001), Cell(0));
    EXPECT_EQ(bag.GetSelItem(3001), nullptr) << "no cell holds it";
    EXPECT_EQ(bag.GetSelItem(0), nullptr) << "a cell never filled holds no item";
}

TEST_F(StoreLogicTest, ATouchSelectsAndTheLockButtonsCheckTheSelection) {
    Hold(1001, 1, 101);
    Hold(2001, 1, 201)->m_bIsLock = true;
    // With nothing selected both requests stop at a tip, and no message may leave.
    bag.SetCurSelItem(nullptr);
    bag.ReqStartLockItem();
    bag.ReqStartUnLockItem();
    EXPECT_EQ(tips->tips, (Texts{"select one", "select one"}));
    EXPECT_TRUE(Sent().empty());

    bag.SetVisible(true);
    bag.StoreItemOnButtonClick(Cell(1));
    EXPECT_EQ(screen.LastOnlyID(), 201);
    EXPECT_EQ(bag.SelItem()->nOnlyInt, 201);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    tips->tips.clear();
    // Item 201 is already locked, so locking ends in a tip while unlocking goes out as a message.
    // For the unlocked 101 further down it is the other way round.
    bag.ReqStartLockItem();
    bag.ReqStartUnLockItem();
    EXPECT_EQ(tips->tips, Texts{"already locked"});
    EXPECT_EQ(Sent(), Texts{"lock 201 off"});

    bag.ShowItemTipsInfo(99);
    EXPECT_EQ(screen.LastOnlyID(), 201) << "past the end: the last cell, which is hidden, clears the tips";
    bag.ShowItemTipsInfo(0);
    bag.ReqStartUnLockItem();
    bag.ReqStartLockItem();
    // The list was not cleared since the check on 201, so its first entry is the old tip and only
    // the second is new.
    EXPECT_EQ(tips->tips, (Texts{"already locked", "not locked"}));
    EXPECT_EQ(Sent(), Texts{"lock 101 on"});
}

TEST_F(StoreLogicTest, BesideTheWarehouseTheBagMovesAndHidesItsButtons) {
    Hold(1001, 1, 101);
    // The flag has to be up before the bag is shown, because showing it is what picks the layout
    // checked below.
    warehouse.shown = true;
    bag.SetVisible(true);
    StoreUI& ui = *bag.GetStoreUI();
    EXPECT_EQ(ui.GetPackObjectObject()->GetPlacement().LocalPosition().x, 360.0f);
    EXPECT_EQ(ui.GetSprite_BagBgObject()->Height(), 458);
    const auto clip = ui.GetScrollView_StoreItemObject()->Node()->GetComponent<stage::ClipPanel>()->BaseClipRegion();
    EXPECT_EQ(clip.y, -43.0f);
    // The layout replaces the height of 400 set in SetUp. The background and the clip grow by the
    // same 70 beside the warehouse: 458 against 388 and 446 against 376.
    EXPECT_EQ(clip.w, 446.0f);
    for (stage::NodeComponent* hidden : std::vector<stage::NodeComponent*>{
             ui.GetButton_GiveObject(), ui.GetButton_LockObject(), ui.GetButton_UnLockObject(),
             ui.GetButton_SortBagObject(), ui.GetLable_SizeObject()})
        EXPECT_FALSE(hidden->Node()->ActiveSelf()) << hidden->Node()->Name();
    EXPECT_FALSE(screen.IsShow());
    bag.StoreItemOnButtonClick(Cell(0));
    // A touch here sends the item from pack type 0 to 1, where it would otherwise open the tips.
    EXPECT_EQ(Sent(), Texts{"move 101 0>1"});
    EXPECT_FALSE(screen.IsShow()) << "no tips beside the warehouse";

    warehouse.shown = false;
    // Lowering the flag does not move anything by itself; the refresh asks again and puts the bag
    // back in its own place.
    bag.Refresh(false);
    EXPECT_EQ(ui.GetPackObjectObject()->GetPlacement().LocalPosition().x, -128.0f);
    EXPECT_EQ(ui.GetSprite_BagBgObject()->Height(), 388);
    const auto alone = ui.GetScrollView_StoreItemObject()->Node()->GetComponent<stage::ClipPanel>()->BaseClipRegion();
    EXPECT_EQ(alone.y, -7.0f);
    EXPECT_EQ(alone.w, 376.0f);
}

TEST_F(StoreLogicTest, AfterASaleTheCellHidesAndTheIndexStaysWithinTheShownCells) {
    HoldMany(1001, 3, 101);
    bag.SetVisible(true);
    struct Case {
        std::int64_t onlyID;
        std::int32_t index;
        std::int32_t expected;
    };
    // The rows run in order on the same bag. In each the index comes back one lower but not below
    // -1, so 2 gives 1, 0 gives -1 and -1 stays. An id that is not held still returns true.
    for (const Case& c : std::vector<Case>{{103, 2, 1}, {999, -1, -1}, {999, 5, 4}, {102, 1, 0}, {101, 0, -1}}) {
        // DeleteItem writes the new index into its argument, so the const row is copied first.
        std::int32_t index = c.index;
        EXPECT_TRUE(bag.DeleteItem(c.onlyID, index));
        EXPECT_EQ(index, c.expected) << c.onlyID << " " << c.index;
    }
    EXPECT_EQ(role->GetBag()->m_dicPackItem.Count(), 3) << "the bag itself is left to the replies";

    const std::vector<std::int64_t> sold{101, 103};
    // Unlike DeleteItem, the list form does take the items out of the bag: three stacks become
    // one. A null list returns false and removes nothing.
    EXPECT_TRUE(bag.DeleteItemList(&sold));
    EXPECT_FALSE(bag.DeleteItemList(nullptr));
    EXPECT_EQ(role->GetBag()->m_dicPackItem.Count(), 1);
}

// The exclusive-items quest counter (quest 490 of the main role), open or not.
void ExclusiveOpen(std::int32_t nValue) { GameQuestMgr::GetInstance().SetQuestCount(490, nValue, false); }

TEST_F(StoreLogicTest, AllCanGiveMoreThanTheStackAndAddBringsItBack) {
    Hold(1001, 3, 101);
    Hold(1001, 4, 102);
    bag.SetVisible(true);
    ASSERT_EQ(screen.LastOnlyID(), 101);
    bag.ShowGiveInfo(true);
    EXPECT_EQ(bag.GiveCount(), 1);
    bag.AllGiveCount();
    EXPECT_EQ(bag.GiveCount(), 7) << "every stack of the id";
    // The count was 7, above the touched stack of 3, so adding one falls back to that stack's size
    // and not to 8.
    bag.AddGiveCount();
    EXPECT_EQ(bag.GiveCount(), 3) << "back to the touched stack";
    bag.DecGiveCount();
    EXPECT_EQ(bag.GiveCount(), 2);
}

TEST_F(StoreLogicTest, TheNpcsExchangeRulesDecideAGive) {
    Strings({{"49", "bag short"}, {"56", "roster full"}, {"123", "bag full"}, {"568", "too many quests"},
             {"591", "not needed"}, {"802", "no more boxes for {0}"}, {"803", "finish {0} first"}});
    // The table is installed again to give 1001 a name, which the tip about used-up boxes has to
    // print.
    itemtipstest::Install<CItemTable, CItemTableFixture>({
        {{"m_nID", "1001"}, {"m_strName", "Jade"}, {"m_strType", "Prop"}},
        {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
    });
    itemtipstest::Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "7001"}, {"m_nQuestID", "7001"}, {"m_strQuestName", "The Well"}}});
    // In an exchange string the number before the colon picks the kind of reward: 1 a quest, 2 an
    // item, 3 a hero. Then come the wanted item and its total, and after the # the reward. NPC 3
    // thus wants ten of 1001 and gives one 7001.
    itemtipstest::Install<CNpcTable, CNpcTableFixture>({
        {{"m_nID", "1"}},
        {{"m_nID", "2"}, {"m_bAllGive", "True"}},
        {{"m_nID", "3"}, {"m_strExchangItem", "2:1001*10#7001*1"}},
        {{"m_nID", "4"}, {"m_strExchangItem", "1:1001*2#7001*1"}},
        {{"m_nID", "5"}, {"m_strExchangItem", "2:1001*2#7001*1"}},
        {{"m_nID", "6"}, {"m_strExchangItem", "3:1001*2#7001*1"}},
        {{"m_nID", "7"}, {"m_strExchangItem", "4:1001*2#7001*1"}},
    });
    // This makes the reward of NPCs 3 and 5 the treasure box, so the box limit applies to them.
    CommonXML::Instance().m_nTreasureBoxItemID = 7001;
    Hold(1001, 3, 101);
    Hold(2001, 1, 201);
    struct Case {
        const char* what;
        std::int32_t npc;
        std::int64_t item;
        std::function<void()> setUp;
        Texts sent;
        Texts tip;
    };
    const auto none = [] {};
    const std::vector<Case> cases = {
        {"no NPC", 0, 101, none, {}, {"not needed"}},
        {"no exchange", 1, 101, none, {}, {"not needed"}},
        {"no exchange, takes all", 2, 101, none, {"give 2 1001 x3"}, {}},
        {"another item", 3, 201, none, {}, {"not needed"}},
        {"below the needed total", 3, 101, none, {"give 3 1001 x3"}, {}},
        {"quest, exclusive items open", 4, 101, none, {"give 4 1001 x3"}, {}},
        {"quest, exclusive items shut", 4, 101, [] { ExclusiveOpen(1); }, {}, {"finish The Well first"}},
        {"quest, ten quests held", 4, 101,
         [&] {
             OtherDataInfo& other = *role->GetCharInfo().m_otherinfo;
             // Ten held quests are enough for a refusal. The loop does not take them back, so
             // later rows use NPCs 5 to 7, whose rewards are not quests.
             for (std::int32_t id = 1; id <= 10; ++id) {
                 other.m_Data_Quest[static_cast<std::size_t>(id)] = 1;
                 other.AddQuest(id, {}, 0, false);
             }
         },
         {}, {"too many quests"}},
        {"item, no box limit", 5, 101, none, {"give 5 1001 x3"}, {}},
        {"item, boxes used up", 5, 101,
         [&] {
             // The limit is 2 and two are already counted, so the next box is refused.
             CommonXML::Instance().m_nTreasureBoxCount = 2;
             GameTaskCountMgr::GetInstance().SetTaskCount(eResetTaskID_TreasureBox, 2, false);
         },
         {}, {"no more boxes for Jade"}},
        {"item, bag full", 5, 101, [&] { logiccommontest::FullBag(*role); }, {}, {"bag full", "bag short"}},
        {"hero", 6, 101, none, {"give 6 1001 x3"}, {}},
        {"hero, roster full", 6, 101,
         [&] {
             // This goes one past the maximum. The heroes stay on the roster as well, which is why
             // the one row after this has neither a hero nor a quest as its reward.
             for (std::int64_t id = 1; id <= GameHeroMgr::kMaxHeroes + 1; ++id) {
                 S_Hero r = rostertest::Record(id, 2, eHS_Normal);
                 GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
             }
         },
         {}, {"roster full"}},
        {"any other kind", 7, 101, none, {"give 7 1001 x3"}, {}},
    };
    bag.SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For this counter 0 means open and 1 means shut. The resets come before the row's own
        // setUp, since afterwards they would undo it.
        ExclusiveOpen(0);
        // A limit of 0 means no limit, so the box count left by an earlier row does no harm.
        CommonXML::Instance().m_nTreasureBoxCount = 0;
        logiccommontest::RoomyBag();
        c.setUp();
        // The order matters: the NPC is set first, then the tips screen gets the item to give, and
        // only then is the amount opened and raised to all that is held.
        bag.ShowGive(c.npc);
        screen.RefeashItemInfo(role->GetBag()->m_dicPackItem.Find(c.item) ? *role->GetBag()->m_dicPackItem.Find(c.item)
                                                                          : nullptr,
                               ItemShowType::eType_StorePack, nullptr, false, false);
        bag.ShowGiveInfo(true);
        bag.AllGiveCount();
        // Tips from the preparation are dropped here, so the comparison sees just those of the
        // give itself.
        tips->tips.clear();
        bag.TryStartNpcGive();
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(tips->tips, c.tip);
        EXPECT_FALSE(bag.Give()) << "the give ends the give mode";
    }
}

}  // namespace
