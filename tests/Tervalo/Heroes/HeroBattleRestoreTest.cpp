// The restore-item slots of the formation screen: the picker over the bag's
// restore elixirs, its OK and cancel buttons with the requests they send,
// reply 1043, the slots' look, and the bodies of the screen's requests as
// python3's json reads them.

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckSetRestoreItemInBattle.h"
#include "Tervalo/Messages/Msg_C_S_ReqEnterEctypeMap.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using battletest::Log;

// Each test starts from a shown formation screen with one fighting hero, an empty bag and empty
// restore slots, then adds the elixirs it needs. Requests are read from the queue and replies are
// built by hand.
class HeroBattleRestoreTest : public battletest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The main hero is put on position 5 before the screen is shown, so the screen opens on a
        // roster that isn't empty.
        AddHero(1, eHS_Fight, 5, true);
        screen.SetVisible(true);
    }
    bool PickerShown() const { return screen.GetUI()->GetPanel_SelRestoreItemObject()->ActiveSelf(); }
    bool OKShown() const { return Shown(screen.GetUI()->GetButton_RestoreOKObject()); }
    bool CancelShown() const { return Shown(screen.GetUI()->GetButton_RestoreCancleObject()); }
    // Result 0 is an accepted change, and any other value leaves the slots as they are. Item 0
    // with result 0 empties the slot it names.
    static MSG_S_C_AckSetRestoreItemInBattle Ack(std::int32_t item, std::int32_t slot, std::int32_t result) {
        MSG_S_C_AckSetRestoreItemInBattle m;
        m.m_nItemID = item;
        m.m_nIndex = slot;
        m.m_nResult = result;
        return m;
    }
};

TEST_F(HeroBattleRestoreTest, WithoutAnElixirThePickerStaysClosed) {
    EXPECT_FALSE(PickerShown()) << "closed when the screen is set up";
    // SetUp puts nothing in the bag, so the click ends in the tip of string 886 instead of opening
    // the picker.
    Click(screen.GetUI()->GetBattle_Item1Object());
    EXPECT_EQ(host->tips, Log{"no elixir"});
    EXPECT_FALSE(PickerShown());
}

TEST_F(HeroBattleRestoreTest, PickingAnItemOffersOKOrCancelByWhetherASlotHoldsIt) {
    AddBagItem(5, 501);
    AddBagItem(6, 601);
    // Item 5 sits in slot 1 while the picker is opened from slot 0. The two differ on purpose:
    // cancelling must address the slot that holds the item, giving "0>1" and not "0>0".
    role->AddRestoreItem(5, 1);
    Click(screen.GetUI()->GetBattle_Item1Object());
    ASSERT_TRUE(PickerShown());
    EXPECT_EQ(screen.RestoreIndex(), 0);
    EXPECT_EQ(screen.PickedRestoreItem()->m_nItemID, 5) << "the first cell is picked";
    EXPECT_EQ(MarkedCells(), Log{"501"}) << "a battle item cell with its selection mark";
    EXPECT_EQ(Drawn(screen.UseItemCells()[0].cell.Get()), 5);
    EXPECT_EQ(Drawn(screen.GetUI()->GetSelRestoreItemObject()), 5) << "the preview draws the picked item";
    EXPECT_EQ(screen.GetUI()->GetLabel_RestoreDescObject()->Text(), "heals");
    EXPECT_FALSE(OKShown());
    EXPECT_TRUE(CancelShown());
    Click(screen.GetUI()->GetButton_RestoreCancleObject());
    EXPECT_EQ(RestoreRequests(), Log{"0>1"}) << "the slot that holds it";
    EXPECT_FALSE(PickerShown());
    // The cancel request took the net lock and no reply is delivered for it, so the lock is
    // released by hand before the next request.
    Unlock();

    Click(screen.GetUI()->GetBattle_Item2Object());
    // Item 6 is in neither slot, so this pick swaps the buttons: OK appears and cancel goes.
    Click(screen.UseItemCells()[1].cell.Get());
    EXPECT_EQ(MarkedCells(), Log{"601"}) << "the earlier pick's mark is taken away";
    EXPECT_TRUE(OKShown());
    EXPECT_FALSE(CancelShown());
    Click(screen.GetUI()->GetButton_RestoreOKObject());
    // The queue keeps earlier requests, so the cancel's entry still comes first. The new one pairs
    // the picked item 6 with index 1, the slot whose button opened the picker.
    EXPECT_EQ(RestoreRequests(), (Log{"0>1", "6>1"}));
    EXPECT_EQ(screen.RestoreIndex(), 1) << "kept by OK";

    auto reply = Ack(6, 1, 0);
    Deliver(reply);
    EXPECT_EQ(role->GetRestoreItemID(1), 6);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Opening from the second slot sets the index to 1 again, so the 0 read after closing comes
    // from the close button.
    Click(screen.GetUI()->GetBattle_Item2Object());
    Click(screen.GetUI()->GetButton_CloseRestoreObject());
    EXPECT_EQ(screen.RestoreIndex(), 0) << "only the close button resets the slot";
}

TEST_F(HeroBattleRestoreTest, RepliesMoveEmptyOrRefuseWithTheirText) {
    role->AddRestoreItem(5, 1);
    // Item 5 is in slot 1 and the reply names slot 0. Accepting it fills slot 0 and clears slot 1,
    // so one item never occupies both.
    auto move = Ack(5, 0, 0);
    Deliver(move);
    EXPECT_EQ(role->GetRestoreItemID(0), 5);
    EXPECT_EQ(role->GetRestoreItemID(1), 0);
    auto empty = Ack(0, 0, 0);
    Deliver(empty);
    EXPECT_EQ(role->GetRestoreItemID(0), 0);
    auto outside = Ack(6, 2, 0);
    Deliver(outside);
    EXPECT_FALSE(role->IsRestoreItem(6)) << "a slot outside 0 and 1 addresses nothing";
    // Result 2 is refused silently, while 1 and 7 each show their own text. All three must release
    // the lock.
    for (const auto& [result, tips] : std::vector<std::pair<int, Log>>{{2, {}}, {1, {"no item"}}, {7, {"data error"}}}) {
        host->tips.clear();
        // The lock is taken again for each row, so finding it free afterwards proves that this
        // very reply released it.
        LogicCommonNet::IsLock(true);
        auto m = Ack(6, 0, result);
        Deliver(m);
        EXPECT_EQ(host->tips, tips) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // Slot 0 was emptied above, so a refused reply that still stored item 6 would show here.
    EXPECT_EQ(role->GetRestoreItemID(0), 0);
}

TEST_F(HeroBattleRestoreTest, ASlotWhoseItemLeftTheBagIsGreyWithBlackColours) {
    AddBagItem(6, 601, 4);
    // Item 5 is given to slot 0 without ever being in the bag, while item 6 is in both. Writing
    // the slots directly bypasses the reply, hence the explicit refresh.
    role->AddRestoreItem(5, 0);
    role->AddRestoreItem(6, 1);
    screen.RefreshBattleItemInfo();
    auto* gone = screen.GetUI()->GetBattle_Item1Object();
    auto* held = screen.GetUI()->GetBattle_Item2Object();
    EXPECT_EQ(gone->NormalColour(), stage::Colour::Black());
    EXPECT_EQ(gone->hoverColour, stage::Colour::Black());
    EXPECT_EQ(held->NormalColour(), stage::Colour::White());
    EXPECT_EQ(held->pressedColour, stage::Colour::White());
}

TEST_F(HeroBattleRestoreTest, PickerCellsAreMadeOnceAndTheSurplusHidden) {
    const auto a = AddBagItem(5, 501);
    AddBagItem(6, 601);
    AddBagItem(7, 701);
    screen.SetRestoreIndex(1);
    ASSERT_EQ(screen.UseItemCells().size(), 3u);
    // The node's address is kept to tell a reused cell from a new one that merely looks the same.
    const stage::SceneNode* first = screen.UseItemCells()[0].cell.Get();
    role->GetBag()->Clear();
    // One item now meets three existing cells: the first is renamed from "501" to "702", and the
    // other two stay in the list but are hidden.
    AddBagItem(7, 702);
    screen.ShowRestoreItem(true);
    ASSERT_EQ(screen.UseItemCells().size(), 3u);
    EXPECT_EQ(screen.UseItemCells()[0].cell.Get(), first);
    EXPECT_EQ(first->Name(), "702");
    EXPECT_FALSE(screen.UseItemCells()[1].cell->ActiveSelf());
    EXPECT_FALSE(screen.UseItemCells()[2].cell->ActiveSelf());
    // The reused cell must also carry its new item: a leftover from the first filling would send
    // "5>0" instead of "7>0".
    screen.MovePackItemToBattleItem(screen.UseItemCells()[0].cell.Get(), 0);
    EXPECT_EQ(RestoreRequests(), Log{"7>0"});
}

TEST_F(HeroBattleRestoreTest, RequestBodiesCarryTheirSlotsAsDecimalTexts) {
    // 8589934597 is 2^33 + 5, so an id cut to 32 bits would arrive as 5 and fail the body check
    // below.
    HeroBattleNet::ReqSetHeroFightAndPosIndex(8589934597, 5, false);
    Unlock();
    HeroBattleNet::ReqSetHeroFightAndPosIndex(3, 9, true);
    Unlock();
    // No unlock follows this request on purpose; its lock is what makes the map request below
    // fail.
    HeroBattleNet::ReqSetRestoreItemInBattle(5, 1);
    // Request 127 dropped by the held lock leaves the role where it is.
    EXPECT_FALSE(HeroBattleNet::ReqEnterEctypeMap(12, 300));
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_TRUE(Sent<Msg_C_S_ReqEnterEctypeMap>().empty());
    Unlock();
    // The same call succeeds once the lock is free, and only now is the role marked as flying. The
    // queue therefore holds exactly one such request, read below with at(0).
    EXPECT_TRUE(HeroBattleNet::ReqEnterEctypeMap(12, 300));
    EXPECT_TRUE(role->m_bIsFlyMap);
    const auto fights = Sent<Msg_C_S_ReqSetHeroFightAndPos>();
    ASSERT_EQ(fights.size(), 2u);
    EXPECT_EQ(bodies::BodyPairs(*fights[0]), "1OD=\"8589934597\" 2PX=\"5\" 3CE=\"0\"\n");
    EXPECT_EQ(bodies::BodyPairs(*fights[1]), "1OD=\"3\" 2PX=\"9\" 3CE=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqSetRestoreItemInBattle>().at(0)), "1ID=\"5\" 2IX=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqEnterEctypeMap>().at(0)), "1ID=\"12\" 2MD=\"300\"\n");
}

}  // namespace
