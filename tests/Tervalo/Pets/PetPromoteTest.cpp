// The pet promotion window on its shipped document: opening by kind, the
// experience items and their counts, the experience text, the material
// slots with their candidate lists and confirmations, and the requests.

#include <gtest/gtest.h>

#include "Stage/ui/ValueSlider.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Heroes/LvUpItemCtrl.h"
#include "Tervalo/Pets/PetPromoteLogic.h"
#include "tests/Tervalo/Pets/PetScreensSupport.h"

namespace pettest {
namespace {

// Drives the promotion window through its public calls and cell clicks, then reads the result back
// from labels, slots, tips and the recorded requests. SetUp installs two experience items and
// opens the message box and the promotion window hidden, so a visible window later proves that
// ShowPetOpeType() accepted the pet. Material tests follow one path: select the pet, open a tab,
// ask for a slot's candidates, click one and level up. Slots are laid out when a tab opens, so
// basis or blood must be set before that call to get the wanted slots.
class PetPromoteTest : public PetScreensTest {
protected:
    void SetUp() override {
        PetScreensTest::SetUp();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "601"}, {"m_strName", "Snack"}, {"m_strType", "Material"}, {"m_nUseGetPetExp", "50"}},
            {{"m_nID", "602"}, {"m_strName", "Feast"}, {"m_strType", "Material"}, {"m_nUseGetPetExp", "3000000"}},
        });
        // The order of this list is the index SelectItem() takes: 0 is item 601, worth 50 each,
        // and 1 is item 602, worth 3000000 each.
        CommonXML::Instance().m_sPetCfg.lstPetAddExpItem = {601, 602};
        Open(box, "MessageBox", eUI_MessageBox);
        box.SetVisible(false);
        Open(promote, "PetPromote", eUI_PetPromote);
        promote.SetVisible(false);
    }
    // Puts a stack into the role's bag. The only id is derived from the item id, for example 9601
    // for 601, so different items never share one; owning the same item twice in a test would
    // repeat it.
    void Own(std::int32_t nItemID, std::int32_t nCount) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = nItemID;
        item->m_nItemCount = nCount;
        item->nOnlyInt = 9000 + nItemID;
        role->GetBag()->AddItem(item);
    }
    std::string Exp() { return promote.View()->GetLabel_UpgradeValueObject()->Text(); }
    // k runs from 0 to 2 and is not checked. The lookup goes through the head button's node
    // because the cell component sits on that same node.
    PetHeadInfoCtrl* Slot(int k) {
        const stage::PushButton* heads[] = {promote.View()->GetPetHead1Object(), promote.View()->GetPetHead2Object(),
                                            promote.View()->GetPetHead3Object()};
        return heads[k]->Node()->GetComponent<PetHeadInfoCtrl>();
    }
    // Reads the candidate list as a player sees it: inactive cells are skipped, and the pet's only
    // id is parsed from the cell's name. The ids come back in cell order, so the tests can check
    // sorting as well as membership.
    std::vector<std::int64_t> Listed() {
        std::vector<std::int64_t> ids;
        for (const auto& cell : promote.Candidates()) {
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf()) ids.push_back(std::stoll(cell.Get()->Name()));
        }
        return ids;
    }
    // Returns null when the pet is not listed, so callers click the result only for a pet they
    // expect to be on the list.
    stage::SceneNode* Candidate(std::int64_t id) {
        for (const auto& cell : promote.Candidates()) {
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf() && cell.Get()->Name() == std::to_string(id)) return cell.Get();
        }
        return nullptr;
    }

    // The three item objects' cells: "<object> <item>[ selected]", "-" without a cell.
    std::vector<std::string> ItemCells() {
        std::vector<std::string> out;
        for (const stage::PushButton* item :
             {promote.View()->GetItem1Object(), promote.View()->GetItem2Object(), promote.View()->GetItem3Object()}) {
            const LvUpItemCtrl* cell = item->Node()->GetComponent<LvUpItemCtrl>();
            out.push_back(cell == nullptr ? std::string("-")
                                          : item->Node()->Name() + " " + std::to_string(cell->GetSelItemID()) +
                                                (cell->IsSel() ? " selected" : ""));
        }
        return out;
    }

    MessageBoxLogic box;
    PetPromoteLogic promote;
};

// The bear has quality 3, and neither blood 5 nor basis 4 has a promotion row for it. The window
// was hidden in SetUp, so staying hidden shows that the call gave up before opening.
TEST_F(PetPromoteTest, ABloodOrBasisWithoutAPromotionRowLeavesTheWindowClosed) {
    auto bear = AddToPack(1, 700, 3, 1);
    bear->SetBlood(5);
    promote.ShowPetOpeType(ePST_Blood, 0, 700);
    EXPECT_FALSE(promote.IsShow());
    bear->SetBasis(4);
    promote.ShowPetOpeType(ePST_Basis, 0, 700);
    EXPECT_FALSE(promote.IsShow());
    promote.ShowPetOpeType(ePST_LvUp, 0, 999);
    EXPECT_FALSE(promote.IsShow()) << "no such pet";
}

TEST_F(PetPromoteTest, CountsFollowTheOwnedItemsUpTo999) {
    AddToPack(1, 700, 3, 1);
    promote.ShowPetOpeType(ePST_LvUp, 0, 700);
    ASSERT_TRUE(promote.IsShow());
    promote.MaxCount();
    EXPECT_EQ(promote.m_nSelCount, 0) << "none owned";
    // With a count of 0 nothing may go out, even though an item is selected.
    promote.TryUseItem();
    EXPECT_TRUE(SentOpes().empty());

    // More than the limit on purpose: 1500 owned must still give 999, and one further AddCount()
    // must not pass it.
    Own(601, 1500);
    promote.MaxCount();
    EXPECT_EQ(promote.m_nSelCount, 999);
    promote.AddCount();
    EXPECT_EQ(promote.m_nSelCount, 999);
    EXPECT_EQ(promote.View()->GetLabel_UseCountObject()->Text(), "999");
    EXPECT_EQ(promote.WaitAddValue(), 999 * 50);
    promote.TryUseItem();
    // The fields are operation, pet, hero, item and count. Reading SentOpes() also empties it, so
    // each check sees just the requests made since the one before.
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"3 700 0 601 999"}));
    EXPECT_EQ(promote.m_nSelCount, 999) << "kept after sending";

    Own(602, 1000);
    promote.SelectItem(1);
    EXPECT_EQ(promote.m_nSelCount, 1) << "another item starts at one";
    EXPECT_EQ(promote.WaitAddValue(), 3000000);
    promote.MaxCount();
    // 999 x 3000000 = 2997000000 is above the 32-bit signed maximum of 2147483647, so the product
    // has to be widened before multiplying, not after.
    EXPECT_EQ(promote.WaitAddValue(), std::int64_t{2997000000}) << "64-bit";
    EXPECT_NE(Exp().find("+2997000000["), std::string::npos) << Exp();
    // Valid indexes are 0 and 1 here; a refused index must leave the earlier selection untouched.
    promote.SelectItem(5);
    EXPECT_EQ(promote.m_nSelItemIndex, 1) << "outside the list";
    promote.Refresh(false);
    EXPECT_EQ(ItemCells(), (std::vector<std::string>{"Item1 601", "Item2 602 selected", "-"}))
        << "two configured items";
}

TEST_F(PetPromoteTest, TheExperienceTextAndTheTopLevel) {
    EXPECT_EQ(PetPromoteLogic::ExpText(30, 50, 200), "30[00ff00]+50[-][ffffff]/200");
    EXPECT_EQ(PetPromoteLogic::ExpText(30, 0, 200), "30/200");
    auto bear = AddToPack(1, 700, 3, 1);
    bear->SetExp(30);
    promote.ShowPetOpeType(ePST_LvUp, 0, 700);
    EXPECT_EQ(Exp(), "30/200");
    // 30 of the 200 needed for level 2 is 0.15, the same pair of numbers the label shows.
    EXPECT_FLOAT_EQ(promote.View()->GetSlider_PetExpObject()->Value(), 0.15f);
    bear->SetLevel(5);
    promote.Refresh(false);
    EXPECT_EQ(Exp(), "MAX");
    EXPECT_FLOAT_EQ(promote.View()->GetSlider_PetExpObject()->Value(), 0.0f);
    EXPECT_FALSE(promote.View()->GetButton_UseItemObject()->Node()->ActiveSelf());
    // The level 5 step before this one matters: it wrote MAX, and the early stop leaves that text
    // standing. Without the stop, dividing by a need of 0 would reach the slider.
    bear->SetLevel(3);  // level 4 needs 0: the refresh stops, nothing shows infinity
    promote.Refresh(false);
    EXPECT_EQ(Exp(), "MAX");
}

TEST_F(PetPromoteTest, MaterialsAreTakenAtOnceOrAfterAskingAndTheListLeavesOutChosenPets) {
    AddToPack(1, 700, 3, 1);
    AddToPack(1, 701, 3, 1);
    AddToPack(1, 702, 3, 2);  // level 2 asks
    AddToPack(2, 703, 3, 1);  // another kind
    // The selection is set before opening, as the pet screen would have done; the promoted pet is
    // then left out of its own candidates.
    PetData::Instance().SelPetOnlyID(700);
    promote.ShowPetOpeType(ePST_Blood, 0, 700);
    ASSERT_TRUE(promote.IsShow());
    ASSERT_EQ(promote.Slots().size(), 2u);
    EXPECT_TRUE(promote.View()->GetPetHead2Object()->Node()->ActiveSelf());
    EXPECT_FALSE(promote.View()->GetPetHead3Object()->Node()->ActiveSelf());

    promote.ClickSelPet(0);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{701, 702})) << "same kind, not the promoted pet, pack order";
    Click(Candidate(701));
    EXPECT_EQ(promote.Slots()[0].m_nItemID, 701) << "level, basis and blood 1: taken at once";
    EXPECT_FALSE(promote.View()->GetPanel_PetListObject()->ActiveSelf());

    promote.ClickSelPet(1);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{702}));
    Click(Candidate(702));
    EXPECT_TRUE(box.IsShow());
    box.Button_NoOnButtonClick(nullptr);
    EXPECT_EQ(promote.Slots()[1].m_nItemID, 0) << "no leaves the slot";
    // The list is still open after the refusal, so the same candidate can be clicked again without
    // another ClickSelPet().
    Click(Candidate(702));
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(promote.Slots()[1].m_nItemID, 702);

    promote.ClickSelPet(0);
    EXPECT_TRUE(Listed().empty()) << "neither its own pet nor the other slot's";
    promote.TryLevelUp();
    // Materials follow the five fixed fields in slot order, each marked with m.
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"5 700 0 0 0 m701 m702"}));
}

TEST_F(PetPromoteTest, ACandidateOfAnotherQualityTipsAndLevelUpChecksEmptySlotsFirst) {
    auto bear = AddToPack(1, 700, 3, 1);
    AddToPack(2, 710, 2, 1);
    AddToPack(2, 711, 4, 1);
    PetData::Instance().SelPetOnlyID(700);
    promote.ShowPetOpeType(ePST_Basis, 0, 700);
    ASSERT_EQ(promote.Slots().size(), 2u) << "qualities 2 and 3";
    EXPECT_EQ(Slot(0)->m_Item_Quality->SpriteName(), "QualityBg2");
    promote.ClickSelPet(0);
    // Pet 710 is of another kind than the bear and is still listed: basis slots go by quality,
    // while blood slots go by kind.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{710}));
    promote.ItemOnButtonClick(nullptr);
    // A cell whose pet is not among the candidates is refused.
    stage::SceneNode* cell = Candidate(710);
    // Gives the cell the id of the quality 4 pet, so the click carries a pet this slot's list
    // never offered.
    cell->GetComponent<PetHeadInfoCtrl>()->m_lPetOnlyID = 711;
    Click(cell);
    EXPECT_EQ(host->tips, (std::vector<std::string>{"1236"}));

    bear->SetBasis(10);
    promote.TryLevelUp();
    EXPECT_EQ(host->tips.back(), "1244") << "an empty slot first, even at 10";
    EXPECT_TRUE(SentOpes().empty());
}

TEST_F(PetPromoteTest, FullSlotsAtTheTopShowTheMaximumTips) {
    auto bear = AddToPack(1, 700, 3, 1);
    AddToPack(2, 711, 3, 1);
    // At basis 10 the row asks for one slot, so a single material fills the window and the check
    // for the maximum is reached.
    bear->SetBasis(10);
    PetData::Instance().SelPetOnlyID(700);
    promote.ShowPetOpeType(ePST_Basis, 0, 700);
    ASSERT_EQ(promote.Slots().size(), 1u);
    promote.ClickSelPet(0);
    Click(Candidate(711));
    promote.TryLevelUp();
    EXPECT_EQ(host->tips.back(), "1242");
    bear->SetBasis(1);
    promote.TryLevelUp();
    // A window opened at basis 1 has two slots, yet one material is enough here: TryLevelUp()
    // looks at the slots laid out at 10 and reads the basis anew.
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"4 700 0 0 0 m711"}));

    // Blood needs a material of the bear's own kind, which 711 is not.
    AddToPack(1, 712, 3, 1);
    bear->SetBlood(10);
    promote.ShowPetOpeType(ePST_Blood, 0, 700);
    ASSERT_EQ(promote.Slots().size(), 1u);
    promote.ClickSelPet(0);
    Click(Candidate(712));
    promote.TryLevelUp();
    EXPECT_EQ(host->tips.back(), "1243");
    EXPECT_TRUE(SentOpes().empty());
}

}  // namespace
}  // namespace pettest
