// The warehouse screen on its shipped document: its size label, the popup
// filter and the cells it keeps, hides and names, and the opening with the
// bag beside it, where a touched warehouse cell moves its item to the bag.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/PopupList.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Items/CangKuLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/Messages/Msg_C_S_ReqMoveItemToBag.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

// Runs the warehouse screen beside the bag screen on one role, and reads the result back from the
// cell nodes and the message queue. SetUp installs the item rows, loads each document before its
// logic is initialised, and registers both logics with the host, since opening the warehouse also
// shows the bag. Tests put items straight into the role's warehouse pack, open the screen and
// change the filter through the popup. A touched cell ends as a queued move request, which the
// test takes from the queue and inspects.
class CangKuLogicTest : public itemtipstest::TipsScreenFixture {
protected:
    void SetUp() override {
        TipsScreenFixture::SetUp();
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "4001"}, {"m_strType", "DanYao"}},
        });
        ASSERT_NE(screendoc::LoadScreen("Store"), nullptr);
        bag.InitLogic("Store");
        host->registry[eUI_Store] = &bag;
        ASSERT_NE(screendoc::LoadScreen("CangKu"), nullptr);
        warehouse.InitLogic("CangKu");
        host->registry[eUI_CangKu] = &warehouse;
        popup = warehouse.GetCangKuUI()->GetButton_bagObject();
        ASSERT_NE(popup, nullptr);
        // The position of an entry is its filter number: "Equipment", second in the list, is read
        // back as BagType 1. Reordering the entries changes what each filter shows.
        for (const char* entry : {"All", "Equipment", "Other"}) popup->AddItem(entry);
    }
    void TearDown() override {
        StoreNet::ResetInstance();
        TipsScreenFixture::TearDown();
    }
    void Store(std::int32_t id, std::int64_t onlyID) {
        auto item = Item(id, 1, onlyID);
        role->GetCangkuBag()->AddItem(item);
    }
    // Reads the active cells alone. Cells() also keeps the hidden leftovers of a longer list, so
    // its size says nothing about what is on screen.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& [n, cell] : warehouse.Cells())
            if (cell.Get()->ActiveSelf()) out.push_back(cell.Get()->Name());
        return out;
    }
    std::string Size() { return warehouse.GetCangKuUI()->GetLable_SizeObject()->Text(); }

    StoreLogic bag;
    CangKuLogic warehouse;
    stage::PopupList* popup = nullptr;
};

TEST_F(CangKuLogicTest, AnEmptyWarehouseShowsNoCells) {
    warehouse.SetVisible(true);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Size(), "0 / 300");
}

TEST_F(CangKuLogicTest, TheFilterKeepsItsKindAndHidesTheCellsLeftOver) {
    for (std::int64_t id : {11, 12, 13}) Store(2001, id);
    for (std::int64_t id : {21, 22}) Store(4001, id);
    warehouse.SetVisible(true);
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Size(), "5 / 300");

    popup->SetValue("Equipment");
    EXPECT_EQ(warehouse.BagType(), 1);
    const std::vector<std::string> equipment = Shown();
    ASSERT_EQ(equipment.size(), 3u) << "the two cells left over are hidden";
    // rfind with position 0 is a prefix test: equipment ids 11 to 13 give CangKuItem_11 and so on,
    // while ids 21 and 22 would fail it.
    for (const std::string& name : equipment) EXPECT_EQ(name.rfind("CangKuItem_1", 0), 0u) << name;

    const std::int32_t rebuilds = warehouse.Rebuilds();
    warehouse.Button_PopupListOnButtonClick();
    EXPECT_EQ(warehouse.Rebuilds(), rebuilds) << "the current filter does not rebuild";
    popup->SetValue("Other");
    EXPECT_EQ(Shown().size(), 2u);
    popup->SetValue("no such entry");
    EXPECT_EQ(warehouse.BagType(), 0) << "a value matching no entry is filter 0";
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(CangKuLogicTest, OpeningShowsTheBagBesideAndACellTouchMovesItsItem) {
    Store(2001, 11);
    // The stored item is equipment, so a filter still at "Other" would hide it. That its cell
    // shows after opening proves the reset reached the list as well as BagType.
    popup->SetValue("Other");
    warehouse.SetVisible(true);
    EXPECT_TRUE(bag.IsShow());
    EXPECT_EQ(warehouse.BagType(), 0) << "every opening resets the filter";
    ASSERT_EQ(Shown(), std::vector<std::string>{"CangKuItem_11"});
    // The bag's handler also receives touches on warehouse cells. It reads the direction from the
    // cell: here from pack 1, the warehouse, to pack 0, the bag.
    bag.StoreItemOnButtonClick(warehouse.Cells().at(0).Get());
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    auto* move = dynamic_cast<Msg_C_S_ReqMoveItemToBag*>(sent.front().get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->m_lOnlyItemID, 11);
    EXPECT_EQ(move->m_eSrcPackType, 1);
    EXPECT_EQ(move->m_eDesPackType, 0);
}

}  // namespace
