// The material picker on its generated document: the lists of the bait
// slots with the counts the slots already take, the chosen-item area, the
// confirm and remove of the search screen, the gift to an NPC event and the
// friendliness panel of a hero's event.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/SearchMatItemCtrl.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcGiveItem.h"
#include "tests/Tervalo/Heroes/HeroSearchTestSupport.h"

namespace {

using namespace searchtest;

// Opens the material picker from the search screen's slots or from an NPC event, clicks its cells
// and buttons, and checks what reaches the search data, the bag and the sent messages. For a slot,
// Edit saves the five slot values, shows the search and picks the slot, which opens the picker.
// For an event, StartShowEvent opens it with the event and the NPC's only ID. Both ways share the
// current item's only ID in the search data: a cell click sets it, and confirming or giving acts
// on it.
class SelMaterialTest : public SearchFixture {
protected:
    SelMaterialUI& Ui() { return *picker.GetUI(); }
    // The listed items as "only id x count".
    Log Listed() const {
        Log out;
        for (const auto& item : picker.ListedItems())
            out.push_back(std::to_string(item->nOnlyInt) + "x" + std::to_string(item->m_nItemCount));
        return out;
    }
    // The slots hold only IDs, with 0 for an empty one: index 0 is the food, 2 and 3 the two bait
    // items. They are saved before the search is shown, and choosing the slot type comes last
    // because it opens the picker.
    void Edit(const std::array<std::int64_t, 5>& slots, std::int32_t eSlot) {
        SavedSlots(slots);
        Data().ShowSearch(0);
        screen.SetCurSelSearchType(eSlot);
    }
    std::vector<Msg_C_S_ReqNpcGiveItem*> Gifts() { return Sent<Msg_C_S_ReqNpcGiveItem>(); }
};

// Each slot that holds an item takes one from its stack, the slot being edited included: 3 jades
// with both slots filled list as 503x1, and 2 jades with both filled drop out of the list.
TEST_F(SelMaterialTest, TheListLeavesOutWhatTheBaitSlotsAlreadyTake) {
    struct Case {
        const char* what;
        std::int32_t nJadeCount;
        std::array<std::int64_t, 5> slots;
        std::int32_t eSlot;
        Log listed;
    } cases[] = {
        {"a free stack", 1, {0, 0, 0, 0, 0}, eSearchSel_Item1, {"503x1", "504x1"}},
        {"one of two in one slot", 2, {0, 0, 503, 0, 0}, eSearchSel_Item2, {"503x1", "504x1"}},
        {"two of two in both slots", 2, {0, 0, 503, 503, 0}, eSearchSel_Item1, {"504x1"}},
        {"two of three in both slots", 3, {0, 0, 503, 503, 0}, eSearchSel_Item2, {"503x1", "504x1"}},
        {"the food slot lists foods", 1, {0, 0, 0, 0, 0}, eSearchSel_Food, {"501x1", "507x1"}},
        {"the one food being edited", 1, {501, 0, 0, 0, 0}, eSearchSel_Food, {"507x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case stocks the bag anew, since stacks left from the case before would show up in
        // the list.
        role->GetBag()->Clear();
        AddBagItem(kFood, 501);
        AddBagItem(kJade, 503, c.nJadeCount);
        AddBagItem(kBell, 504);
        AddBagItem(kBareFood, 507);
        Edit(c.slots, c.eSlot);
        EXPECT_TRUE(picker.IsShow());
        EXPECT_EQ(Listed(), c.listed);
        // The reduced count belongs to the list alone; lowering the bag's own stack would lose
        // items each time the picker opened.
        EXPECT_EQ(role->GetBag()->GetItemByOnlyeID(503)->m_nItemCount, c.nJadeCount) << "the bag keeps its count";
    }
    std::size_t shown = 0;
    // The last case lists only item 507 while earlier ones listed two, so a cell left over from a
    // longer list must be inactive.
    for (const auto& cell : picker.Cells()) shown += cell->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1u) << "cells beyond the list are hidden";
    // A cell is named after its item's only ID, and the click handler reads the choice back from
    // that name.
    EXPECT_EQ(picker.Cells()[0]->Name(), "507");
}

TEST_F(SelMaterialTest, APlacedItemShowsInTheChosenAreaWithTheRemoveButton) {
    AddBagItem(kFood, 501);
    AddBagItem(kJade, 503);
    Edit({501, 0, 0, 0, 0}, eSearchSel_Food);
    // A filled slot offers removal instead of selection, so the two buttons are not shown
    // together.
    EXPECT_TRUE(Shown(Ui().GetButton_RemoveMatObject()));
    EXPECT_FALSE(Shown(Ui().GetButton_SelectMatObject()));
    EXPECT_EQ(TextOf(Ui().GetLabel_SelTipsObject()), "pick a food");
    EXPECT_EQ(TextOf(Ui().GetLabel_SelectMatObject()), "choose");
    Click(Ui().GetButton_RemoveMatObject());
    EXPECT_FALSE(picker.IsShow());
    // Removing writes 0 back to the slot and closes the picker, and the search screen returns to
    // its prompt for an empty slot.
    EXPECT_EQ(Data().GetOnlyIDByType(eSearchSel_Food), 0);
    EXPECT_EQ(TextOf(screen.GetUI()->GetLabel_NameObject()), "add food");

    screen.SetCurSelSearchType(eSearchSel_Item1);
    ASSERT_EQ(Listed(), Log{"503x1"});
    EXPECT_FALSE(Shown(Ui().GetButton_SelectMatObject())) << "nothing chosen yet";
    Click(picker.Cells()[0].Get());
    EXPECT_EQ(Data().CurItemOnlyID(), 503);
    EXPECT_TRUE(picker.SelectedCell()->IsSelect());
    EXPECT_EQ(TextOf(Ui().GetLabel_TypeObject()), "a jade");
    EXPECT_EQ(TextOf(Ui().GetLabel_DescObject()), "green");
    EXPECT_TRUE(Shown(Ui().GetButton_SelectMatObject()));
    Click(Ui().GetButton_SelectMatObject());
    EXPECT_FALSE(picker.IsShow());
    EXPECT_EQ(Data().GetOnlyIDByType(eSearchSel_Item1), 503);
    EXPECT_FALSE(Shown(screen.GetUI()->GetLabel_Item1Object()));

    // The name is the only link from cell to item. With the current ID set to 0 first, a name that
    // fails to parse must leave it at 0.
    picker.Cells()[0]->SetName("tea");
    Data().CurItemOnlyID(0);
    picker.SelMatItemOnButtonClick(picker.Cells()[0].Get());
    EXPECT_EQ(Data().CurItemOnlyID(), 0) << "a cell name that is no number chooses nothing";
}

// The hero event asks for 3 teas: with 2 the tip names the missing 1, and with 0 it names the tea
// without a number. The empty stack is still listed, so there is a cell to click in that case too.
TEST_F(SelMaterialTest, AGiftIsSentOnlyWhenTheEventAsksForEnough) {
    struct Case {
        const char* what;
        std::int32_t nEvent, nCount;
        std::size_t sent;
        Log tips;
    } cases[] = {
        {"enough for the hero", kHeroEvent, 3, 1, {}},
        {"one short", kHeroEvent, 2, 0, {"lacking Tea*1"}},
        {"none left", kHeroEvent, 0, 0, {"lacking Tea"}},
        {"enough for the item event", kItemEvent, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role->GetBag()->Clear();
        AddBagItem(kTea, 505, c.nCount);
        // Messages and tips are emptied for each case, because the counts and the first gift are
        // read from the start of those lists.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        host->tips.clear();
        picker.StartShowEvent(c.nEvent, 4242);
        EXPECT_EQ(Data().CurNpcOnlyID(), 4242u);
        EXPECT_TRUE(picker.IsShow());
        // The first case disables this button by sending, so the second one shows that opening an
        // event enables it again.
        EXPECT_TRUE(Ui().GetButton_SelectMatObject()->IsEnabledState());
        EXPECT_EQ(TextOf(Ui().GetLabel_SelTipsObject()), "gift hint");
        ASSERT_EQ(picker.Cells().size(), 1u);
        Click(picker.Cells()[0].Get());
        EXPECT_EQ(TextOf(Ui().GetLabel_SelectMatObject()), "give");
        Click(Ui().GetButton_SelectMatObject());
        EXPECT_FALSE(picker.IsShow()) << "hidden either way";
        EXPECT_EQ(Gifts().size(), c.sent);
        EXPECT_EQ(Tips(), c.tips);
        if (c.sent > 0) {
            EXPECT_EQ(Gifts()[0]->nEventID, c.nEvent);
            EXPECT_EQ(Gifts()[0]->lOnlyID, 505);
            EXPECT_FALSE(Ui().GetButton_SelectMatObject()->IsEnabledState());
        }
    }
}

TEST_F(SelMaterialTest, AGiftTheEventDoesNotAskForClosesThePickerSilently) {
    AddBagItem(kJade, 503);
    picker.StartShowEvent(kHeroEvent, 4242);
    EXPECT_TRUE(picker.ListedItems().empty());
    EXPECT_TRUE(Shown(Ui().GetLabel_NoSelMatObject())) << "an empty list of a hero's event says so";
    // The jade is not in the list and cannot be clicked, so it is set as the current item by hand
    // to reach the giving step's own check.
    Data().CurItemOnlyID(503);
    picker.StartNpcEventGive();
    EXPECT_FALSE(picker.IsShow());
    EXPECT_TRUE(Gifts().empty());
    EXPECT_TRUE(Tips().empty());
}

// Hero 2 stands at 40 of 100 and the tea adds 10, so the second slider previews (40 + 10) / 100 =
// 0.5 while the first stays at the present 0.4. Before a cell is clicked the preview is 0.
TEST_F(SelMaterialTest, TheFriendlinessPanelShowsWhatTheGiftWouldAdd) {
    AddBagItem(kTea, 505, 3);
    role->SetFriend(2, 40);
    picker.StartShowEvent(kHeroEvent, 1);
    EXPECT_EQ(TextOf(Ui().GetLabel_FriendObject()), "40/100");
    EXPECT_FLOAT_EQ(Ui().GetSlider_FriendObject()->Value(), 0.4f);
    EXPECT_FLOAT_EQ(Ui().GetSlider_AddFriendObject()->Value(), 0.0f);
    Click(picker.Cells()[0].Get());
    EXPECT_EQ(TextOf(Ui().GetLabel_FriendObject()), "(40+10）/100");
    EXPECT_FLOAT_EQ(Ui().GetSlider_FriendObject()->Value(), 0.4f);
    EXPECT_FLOAT_EQ(Ui().GetSlider_AddFriendObject()->Value(), 0.5f);
    EXPECT_TRUE(Shown(Ui().GetSlider_AddFriendObject()));

    picker.StartShowEvent(902, 1);
    Click(picker.Cells()[0].Get());
    // With a maximum of 0 both sliders stay at 0 instead of dividing by it, while the text still
    // shows the sum.
    EXPECT_EQ(TextOf(Ui().GetLabel_FriendObject()), "(0+10）/0") << "hero 3 has no maximum";
    EXPECT_FLOAT_EQ(Ui().GetSlider_FriendObject()->Value(), 0.0f);
    EXPECT_FLOAT_EQ(Ui().GetSlider_AddFriendObject()->Value(), 0.0f);

    picker.StartShowEvent(kItemEvent, 1);
    EXPECT_FALSE(Shown(Ui().GetSlider_FriendObject()));
    EXPECT_FALSE(Shown(Ui().GetSlider_AddFriendObject()));
    // An event without a hero hides the sliders but does not rewrite the label, so the previous
    // text remains in it.
    EXPECT_EQ(TextOf(Ui().GetLabel_FriendObject()), "(0+10）/0") << "left as it was";
}

}  // namespace
