// The pet head and attribute cells, and the pet screen on its shipped
// document: the list kept by pet only id, the information panel, the
// buttons of both modes, the request table, the release confirmation and
// the replies.

#include <gtest/gtest.h>

#include <functional>

#include "Stage/render/SceneLook.h"
#include "Stage/render/LightSource.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Pets/PetPromoteLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "tests/Tervalo/Pets/PetScreensSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace pettest {
namespace {

// Tests the pet cells first and then the whole pet screen, from the records in the role's pack and
// on heroes to the widgets, and from button clicks to requests. State is prepared through the
// shared helpers, the screen is shown or refreshed, and these small lookups read labels, sprites
// and marks by node name. Server answers are fed in with Reply() or ProcessMsg(). The selection
// and the hero mode live in the PetData singleton, so a step's result depends on what earlier
// steps of the same test left there.
stage::SceneNode* Child(stage::SceneNode* n, const char* name) { return n ? n->FindChild(name) : nullptr; }
std::string Text(stage::SceneNode* n, const char* name) {
    stage::SceneNode* c = Child(n, name);
    auto* l = c ? c->GetComponent<stage::TextLabel>() : nullptr;
    return l ? l->Text() : "<none>";
}
// A missing node counts as inactive, so an expected false does not prove that the node exists. It
// reads the node's own flag, not that of its parents.
bool Active(stage::SceneNode* n, const char* name) {
    stage::SceneNode* c = Child(n, name);
    return c != nullptr && c->ActiveSelf();
}
std::string SpriteName(stage::SceneNode* n, const char* name) {
    stage::SceneNode* c = Child(n, name);
    auto* s = c ? c->GetComponent<stage::ImageSprite>() : nullptr;
    return s ? s->SpriteName() : "<none>";
}

// Borrows the head cell that belongs to the pet window's document, so the window has to stay open
// for as long as cell and head are used. The assertion in SetUp keeps a test body from running
// with a null head.
class PetCellTest : public PetScreensTest {
protected:
    void SetUp() override {
        PetScreensTest::SetUp();
        Open(pet, "Pet", eUI_Pet);
        cell = pet.View()->GetPetHeadInfoObject()->Node();
        head = cell->GetComponent<PetHeadInfoCtrl>();
        ASSERT_NE(head, nullptr);
    }
    PetLogic pet;
    stage::SceneNode* cell = nullptr;
    PetHeadInfoCtrl* head = nullptr;
};

TEST_F(PetCellTest, AFullFillSetsFrameLevelMarksAndANullRecordClearsEverything) {
    auto bear = AddToPack(1, 700, 3, 12);
    bear->bLock = true;
    // The record, its only id and the hero who carries it. A hero id other than 0 is what makes
    // the cell show the battle mark.
    CPetInfoEx carried{bear, 700, 41};
    head->InitPetData(&carried, true);
    EXPECT_EQ(SpriteName(cell, "Item_Quality"), "QualityBg3");
    EXPECT_EQ(SpriteName(cell, "Item_Icon"), "pet_bear");
    EXPECT_EQ(Text(cell, "Label_Level"), "Lv12");
    EXPECT_NE(Text(cell, "Label_Name").find("Bear"), std::string::npos);
    EXPECT_TRUE(Active(cell, "Sprite_Battle")) << "carried";
    EXPECT_TRUE(Active(cell, "Sprite_Lock"));
    EXPECT_TRUE(Active(cell, "Sprite_Sel"));
    EXPECT_EQ(head->GetHeroOnlyID(), 41);

    // The second argument is left out, and the selection mark goes off with it: a refill does not
    // keep the mark from the fill before.
    head->InitPetData(bear);
    EXPECT_FALSE(Active(cell, "Sprite_Battle")) << "the same pet in the pack";
    EXPECT_FALSE(Active(cell, "Sprite_Sel"));

    // An empty pointer of the record's type picks the same overload as a real pet, which then
    // clears ids, sprites, labels and marks together.
    head->InitPetData(std::shared_ptr<CPetInfo>());
    EXPECT_EQ(head->GetPetOnlyID(), 0);
    EXPECT_EQ(head->GetHeroOnlyID(), 0);
    EXPECT_EQ(SpriteName(cell, "Item_Icon"), "");
    EXPECT_EQ(SpriteName(cell, "Item_Quality"), "");
    EXPECT_EQ(Text(cell, "Label_Level"), "");
    EXPECT_EQ(Text(cell, "Label_Name"), "");
    EXPECT_FALSE(Active(cell, "Sprite_Battle"));
    EXPECT_FALSE(Active(cell, "Sprite_Lock"));
}

TEST_F(PetCellTest, AKindWithoutARowSetsTheIdsOnlyAndAnEmptySlotShowsOnlyItsFrame) {
    auto fox = AddToPack(2, 701, 2, 5);
    // The fox fills the widgets first, so the next fill has something visible to leave behind.
    head->InitPetData(fox);
    auto unknown = AddToPack(9, 702, 4, 7);
    // Kind 9 has no row in the pet table. The ids are taken before the row is looked up, so the
    // cell answers with pet 702 while it still looks like the fox.
    head->InitPetData(unknown);
    EXPECT_EQ(head->GetPetOnlyID(), 702);
    EXPECT_EQ(head->GetPetID(), 9);
    EXPECT_EQ(Text(cell, "Label_Level"), "Lv5") << "the widgets keep the fox";
    EXPECT_EQ(SpriteName(cell, "Item_Quality"), "QualityBg2");

    // The explicit type chooses the overload that takes an only id, since a plain 0 is also a null
    // pointer constant. Id 0 stands for an empty slot.
    head->InitPetData(std::int64_t{0}, 4);
    EXPECT_EQ(SpriteName(cell, "Item_Quality"), "QualityBg4") << "the slot's required quality";
    EXPECT_EQ(SpriteName(cell, "Item_Icon"), "");
    EXPECT_FALSE(Active(cell, "Sprite_Lock"));
    head->InitPetData(std::int64_t{701}, 3);
    EXPECT_EQ(SpriteName(cell, "Item_Icon"), "pet_fox");
    // The fox itself has quality 2; the frame follows the quality passed by the caller, while the
    // icon comes from the pet found by id.
    EXPECT_EQ(SpriteName(cell, "Item_Quality"), "QualityBg3");
}

TEST_F(PetCellTest, ABuffLineWritesOnlyItsValueLabel) {
    stage::SceneNode* line = pet.View()->GetPet_AttrInfoObject();
    auto* ctrl = line->GetComponent<Pet_AttrInfoCtrl>();
    ASSERT_NE(ctrl, nullptr);
    ctrl->InitPetAttr(1, 120);
    EXPECT_EQ(Text(line, "Label_attrname"), "HP");
    EXPECT_EQ(Text(line, "Label_attrvalue"), "120");
    // The value counts tenths of a percent, so 35 is shown as 3.5%. The attribute's name goes into
    // the value label here, and the name label keeps HP from the call before.
    ctrl->InitPerBuffAttr(19, 35);
    EXPECT_EQ(Text(line, "Label_attrname"), "HP") << "never written";
    EXPECT_EQ(Text(line, "Label_attrvalue"), "+Dodge 3.5%");
    // Attribute 40 empties both labels, so a reused line does not keep the text of its former
    // attribute.
    ctrl->InitPetAttr(40, 1);
    EXPECT_EQ(Text(line, "Label_attrname"), "");
    EXPECT_EQ(Text(line, "Label_attrvalue"), "");
}

// Opens the message box and the promotion window along with the pet screen, because release asks
// through the one and the promotion buttons through the other. All three start hidden, so each
// test decides when the screen is first filled and can add pets and heroes before that. The
// opening level of 50 is what the battle button is measured against.
class PetLogicTest : public PetScreensTest {
protected:
    void SetUp() override {
        PetScreensTest::SetUp();
        CommonXML::Instance().m_sPetCfg.nOpenPetLv = 50;
        Open(box, "MessageBox", eUI_MessageBox);
        box.SetVisible(false);
        Open(promote, "PetPromote", eUI_PetPromote);
        promote.SetVisible(false);
        Open(pet, "Pet", eUI_Pet);
        pet.SetVisible(false);
    }
    // Valid after Open() in SetUp; the view is dereferenced without a check.
    const PetUI& V() { return *pet.View(); }
    std::string L(stage::TextLabel* label) { return label ? label->Text() : "<none>"; }
    bool On(const stage::NodeComponent* w) { return w && w->Node() && w->Node()->ActiveSelf(); }
    // Walks the cell map in its own order, which the screen keeps equal to the displayed order, so
    // comparing these ids also checks the sorting.
    std::vector<std::int64_t> CellIds() {
        std::vector<std::int64_t> ids;
        for (const auto& [id, cell] : pet.Cells()) ids.push_back(id);
        return ids;
    }
    // Looks the cell up afresh by pet. A node kept from before a refresh may show another pet
    // afterwards, so tests ask again instead of holding on to it.
    stage::SceneNode* Cell(std::int64_t id) {
        const stage::NodeRef* ref = pet.Cells().Find(id);
        return ref ? ref->Get() : nullptr;
    }
    bool Marked(std::int64_t id) { return Active(Cell(id), "Sprite_Sel"); }
    std::string BoxText() { return Text(box.GetRootObj(), "Label_MessageInfo"); }

    MessageBoxLogic box;
    PetPromoteLogic promote;
    PetLogic pet;
};

TEST_F(PetLogicTest, NoPetsShowAnEmptyListEmptyLabelsNoModelAndZeroOfAHundred) {
    // Showing the screen with no pets has to clear the panel instead of filling it from a
    // selection that does not exist.
    pet.SetVisible(true);
    EXPECT_TRUE(pet.Cells().Empty());
    EXPECT_EQ(L(V().GetLabel_NameObject()), "");
    EXPECT_EQ(L(V().GetLabel_ExpObject()), "");
    EXPECT_FALSE(V().GetPetModelInfoObject()->ActiveSelf());
    EXPECT_EQ(L(V().GetLabel_PetSizeObject()), "0/100");
    EXPECT_FALSE(On(V().GetButton_DeleteObject()));
    EXPECT_FALSE(On(V().GetButton_AddExpObject()));
}

TEST_F(PetLogicTest, OpeningSelectsTheFirstListedPetAndFillsThePanel) {
    AddHero(41, 60, 2, 900);
    // The pack is filled with the lower quality first, so the expected order can come from sorting
    // alone.
    AddToPack(1, 700, 3, 2)->SetExp(50);
    AddToPack(1, 701, 4, 1);
    pet.SetVisible(true);
    EXPECT_EQ(CellIds(), (std::vector<std::int64_t>{900, 701, 700})) << "carried first, then higher quality";
    EXPECT_EQ(PetData::Instance().SelPetOnlyID(), 900);
    // Selecting a carried pet also records its hero, which is how the screen knows that 900 is not
    // a pack pet.
    EXPECT_EQ(PetData::Instance().SelPetMasterOnlyID(), 41);
    EXPECT_TRUE(Marked(900));
    EXPECT_TRUE(V().GetPetModelInfoObject()->ActiveSelf());
    EXPECT_TRUE(On(V().GetSprite_BattleObject()));
    EXPECT_FALSE(On(V().GetButton_DeleteObject())) << "a carried pet is not released in pack mode";
    EXPECT_EQ(Cell(700)->Name(), "700");

    Click(Cell(700));
    EXPECT_FALSE(Marked(900));
    EXPECT_TRUE(Marked(700));
    EXPECT_EQ(L(V().GetLabel_NameObject()), "Bear");
    EXPECT_EQ(L(V().GetLabel_KindObject()), "beast");
    EXPECT_EQ(L(V().GetLabel_DesObject()), "big");
    EXPECT_EQ(L(V().GetLabel_SexObject()), "male");
    EXPECT_EQ(L(V().GetLabel_LevelObject()), "2");
    EXPECT_EQ(L(V().GetLabel_ExpObject()), "(6.25%)") << "50 of level 3's 800";
    EXPECT_EQ(L(V().GetLabel_MasterObject()), "");
    EXPECT_FALSE(On(V().GetSprite_BattleObject()));
    EXPECT_TRUE(On(V().GetButton_DeleteObject()));
    // Three cells are listed, but the pet on the hero does not take up room in the pack.
    EXPECT_EQ(L(V().GetLabel_PetSizeObject()), "2/100");
}

TEST_F(PetLogicTest, ThePercentIsSinglePrecisionRoundedHalfAwayFromZero) {
    EXPECT_EQ(PetLogic::ExpPercentText(50, 200), "(25.00%)");
    // 97 / 800 is exactly 12.125%, a tie. Formatting that rounds ties to even would drop to 12.12,
    // so the text has to be rounded before it is printed.
    EXPECT_EQ(PetLogic::ExpPercentText(97, 800), "(12.13%)") << "printf would give 12.12";
    EXPECT_EQ(PetLogic::ExpPercentText(1, 3), "(33.33%)");
    // A need of 0 or below is answered before the division, which would otherwise give infinity or
    // a negative percent.
    EXPECT_EQ(PetLogic::ExpPercentText(5, 0), "(0.00%)") << "a need of 0 is no row";
    EXPECT_EQ(PetLogic::ExpPercentText(5, -4), "(0.00%)");
}

TEST_F(PetLogicTest, APetOnALevelWhoseNextNeedIsZeroShowsNoPercentAndSexOneIsFemale) {
    // Level 3 is used because the need is read from the following level, and level 4 has a need of
    // 0.
    auto pet3 = AddToPack(1, 700, 3, 3);
    pet3->bySex = 1;
    pet.SetVisible(true);
    EXPECT_EQ(L(V().GetLabel_ExpObject()), "(0.00%)");
    EXPECT_EQ(L(V().GetLabel_SexObject()), "female");
}

TEST_F(PetLogicTest, ButtonsFollowBasisBloodLevelAndMode) {
    auto bear = AddToPack(1, 700, 3, 1);
    // 9 is the last basis that can still be raised; the second half of the test moves basis, blood
    // and level to their limits at once.
    bear->SetBasis(9);
    pet.SetVisible(true);
    EXPECT_TRUE(On(V().GetButton_AddBasisObject()));
    EXPECT_TRUE(On(V().GetButton_AddBloodObject()));
    EXPECT_TRUE(On(V().GetButton_AddExpObject()));
    bear->SetBasis(10);
    bear->SetBlood(10);
    bear->SetLevel(5);
    // The setters change the record alone, so the buttons follow after a refresh.
    pet.Refresh(false);
    EXPECT_FALSE(On(V().GetButton_AddBasisObject()));
    EXPECT_FALSE(On(V().GetButton_AddBloodObject()));
    EXPECT_FALSE(On(V().GetButton_AddExpObject())) << "level 5 is the top level";
    // Battle buttons belong to hero mode, and this screen was opened from the pack.
    EXPECT_FALSE(On(V().GetButton_BattleObject()));
    EXPECT_FALSE(On(V().GetButton_UnBattleObject()));
}

TEST_F(PetLogicTest, HeroModeListsThatHerosPetAndThePackAndOffersBattleOnly) {
    AddHero(41, 60, 2, 900);
    AddHero(42, 60, 2, 901);
    AddToPack(1, 700);
    // Sets the hero mode and shows the screen in one call, so no SetVisible(true) is needed.
    pet.SetFromHeroShow(42);
    EXPECT_TRUE(pet.IsShow());
    EXPECT_EQ(CellIds(), (std::vector<std::int64_t>{901, 700})) << "another hero's pet is not listed";
    EXPECT_TRUE(On(V().GetButton_UnBattleObject())) << "the hero's own pet is selected";
    EXPECT_FALSE(On(V().GetButton_BattleObject()));
    for (const stage::PushButton* b : {V().GetButton_AddExpObject(), V().GetButton_AddBasisObject(),
                                       V().GetButton_AddBloodObject(), V().GetButton_DeleteObject()}) {
        EXPECT_FALSE(On(b));
    }
    // Battle and unbattle are exclusive: the pack pet can be sent to the hero, while the hero's
    // own pet could only be taken back.
    Click(Cell(700));
    EXPECT_TRUE(On(V().GetButton_BattleObject()));
    EXPECT_FALSE(On(V().GetButton_UnBattleObject()));
}

TEST_F(PetLogicTest, AnAddedPetMakesOneUnselectedCellAndTheMarkFollowsTheSelectionOnReorder) {
    AddToPack(1, 700, 3, 1);
    AddToPack(1, 701, 3, 2);
    pet.SetVisible(true);
    // Both have quality 3, so the higher level goes first.
    EXPECT_EQ(CellIds(), (std::vector<std::int64_t>{701, 700}));
    Click(Cell(700));
    // The raw nodes are kept to find out after the refresh whether cells were reused, and for
    // which pet.
    stage::SceneNode* kept700 = Cell(700);
    stage::SceneNode* kept701 = Cell(701);

    // The server grants a pet (1540): it sorts first.
    Msg_S_C_AckAddPet add;
    // The pet record in the message is optional and has to be created before its fields are set.
    add.sPet.emplace();
    add.sPet->ustPetID = 1;
    add.sPet->dwOnlyID = 702;
    add.sPet->nQuality = 3;
    add.sPet->ustLevel = 3;
    PetNet::Instance().ProcessMsg(add);
    pet.Refresh(false);
    ASSERT_EQ(pet.Cells().Count(), 3);
    std::size_t grid = 0;
    for (const auto& [id, cell] : pet.Cells()) grid += cell.Get() != nullptr ? 1 : 0;
    EXPECT_EQ(grid, 3u);
    EXPECT_EQ(CellIds(), (std::vector<std::int64_t>{702, 701, 700})) << "re-bound in list order";
    // The new pet takes the first place, yet the selection is held by only id and not by position,
    // so the mark has to move to another cell object along with pet 700.
    EXPECT_EQ(PetData::Instance().SelPetOnlyID(), 700) << "the selection stays";
    EXPECT_TRUE(Marked(700));
    EXPECT_FALSE(Marked(702));
    EXPECT_FALSE(Marked(701));
    EXPECT_EQ(Cell(700)->Name(), "700");
    EXPECT_EQ(Cell(702)->Name(), "702");
    // No cell was destroyed: walked in the map's order the two old objects
    // now show the first two entries, the new one the last.
    EXPECT_EQ(Cell(702), kept701);
    EXPECT_EQ(Cell(701), kept700);
}

TEST_F(PetLogicTest, AttributesAndFettersComeFromThePromotionRowsAndAMissingBloodRowEmptiesTheFetters) {
    auto bear = AddToPack(1, 700, 3, 2);
    pet.SetVisible(true);
    ASSERT_EQ(pet.AttrCells().size(), 2u);
    // (1 + 0.5) x (100 + 1 x 0.1 x 100) = 165 and (1.5) x (50 + 5) = 82.
    EXPECT_EQ(Text(pet.AttrCells()[0].Get(), "Label_attrvalue"), "165");
    EXPECT_EQ(Text(pet.AttrCells()[1].Get(), "Label_attrvalue"), "82");
    ASSERT_EQ(pet.FetterCells().size(), 2u);
    EXPECT_EQ(Text(pet.FetterCells()[0].Get(), "Label_attrvalue"), "+Dodge 3.1%");

    bear->SetBlood(5);  // no promotion row for quality 3 and blood 5
    // The fetter cells from the first fill must go away, or the screen would show bonuses of a
    // blood level the pet no longer has.
    pet.Refresh(false);
    EXPECT_TRUE(pet.FetterCells().empty());
    EXPECT_EQ(pet.AttrCells().size(), 2u) << "the attributes stay";
}

// Which button of the two screens sends which operation with which pet,
// hero, item, count and materials: each row sets up its screen, presses the
// button by its node and reads what went out ("ope pet hero item count",
// then the material pets).
TEST_F(PetLogicTest, TheRequestTable) {
    // Level 49 is one short of the opening level, which the first row needs; the second row raises
    // this hero to 50.
    AddHero(41, 49);
    AddHero(42, 60, 2, 900);
    auto bear = AddToPack(1, 700);
    AddToPack(1, 711);
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = 501;
    item->m_nItemCount = 3;
    item->nOnlyInt = 9501;
    role->GetBag()->AddItem(item);
    CommonXML::Instance().m_sPetCfg.lstPetAddExpItem = {501};
    const PetPromoteUI& up = *promote.View();
    // The promotion window of the pack pet on its tab. For the basis and
    // blood rows it opens at 10, whose row asks for one material slot, the
    // candidate 711 fills it, and the pet goes back to 1.
    auto promoteOn = [&](ePetShowType eType) {
        PetData::Instance().SelPetOnlyID(700);
        if (eType == ePST_Basis) bear->SetBasis(10);
        if (eType == ePST_Blood) bear->SetBlood(10);
        promote.ShowPetOpeType(eType, 0, 700);
        // The experience tab uses items and has no material slots to fill.
        if (eType == ePST_LvUp) return;
        promote.ClickSelPet(0);
        for (const auto& cell : promote.Candidates()) {
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf() && cell.Get()->Name() == "711") Click(cell.Get());
        }
        bear->SetBasis(1);
        bear->SetBlood(1);
    };
    struct Row {
        const char* what;
        std::function<stage::SceneNode*()> press;
        bool bConfirm;
        std::vector<std::string> sent;
    };
    // The rows run in order and build on each other: lock leaves pack mode with 700 selected, and
    // unlock and release press buttons of that same screen. Each lambda runs inside the loop,
    // right before its click, so a row's changes cannot disturb the rows before it.
    const Row rows[] = {
        {"battle below the opening level", [&] { pet.SetFromHeroShow(41); return V().GetButton_BattleObject()->Node(); },
         false, {}},
        {"battle",
         [&] {
             GameHeroMgr::GetInstance().FindHero(41, false)->GetHeroInfo().SetLevel(50);
             pet.SetFromHeroShow(41);
             return V().GetButton_BattleObject()->Node();
         },
         false, {"1 700 41 0 0"}},
        {"unbattle", [&] { pet.SetFromHeroShow(42); return V().GetButton_UnBattleObject()->Node(); }, false,
         {"2 900 42 0 0"}},
        {"lock",
         [&] {
             // The rows before left a hero in PetData. Clearing it first makes the screen open in
             // pack mode, where pet 700 can be selected and locked.
             PetData::Instance().FromHeroOnlyID(0);
             pet.SetVisible(true);
             Click(Cell(700));
             return V().GetButton_LockObject()->Node();
         },
         false, {"7 700 0 0 0"}},
        {"unlock", [&] { bear->bLock = true; return V().GetButton_LockObject()->Node(); }, false, {"8 700 0 0 0"}},
        {"release after yes", [&] { bear->bLock = false; return V().GetButton_DeleteObject()->Node(); }, true,
         {"6 700 0 0 0"}},
        {"experience item", [&] { promoteOn(ePST_LvUp); return up.GetButton_UseItemObject()->Node(); }, false,
         {"3 700 0 501 1"}},
        {"basis", [&] { promoteOn(ePST_Basis); return up.GetButton_LevelUpObject()->Node(); }, false,
         {"4 700 0 0 0 m711"}},
        {"blood", [&] { promoteOn(ePST_Blood); return up.GetButton_LevelUpObject()->Node(); }, false,
         {"5 700 0 0 0 m711"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        stage::SceneNode* button = row.press();
        ASSERT_NE(button, nullptr);
        Click(button);
        if (row.bConfirm) {
            // The confirmation has to be open before yes is pressed; the request goes out from the
            // answer, not from the click on the release button.
            ASSERT_TRUE(box.IsShow());
            box.Button_YesOnButtonClick(nullptr);
        }
        // Reading empties the record, so a row's expected list holds its own requests and nothing
        // from earlier rows.
        EXPECT_EQ(SentOpes(), row.sent);
    }
    EXPECT_EQ(host->tips, (std::vector<std::string>{"opens at 50"}));
}

TEST_F(PetLogicTest, ReleaseAsksWithEveryReturnedItemAndYesSendsSix) {
    AddToPack(1, 700, 3, 1);
    pet.SetVisible(true);
    pet.TryDeletePet();
    EXPECT_TRUE(box.IsShow());
    // The escaped bytes are the separator between two returned items; it stands between them and
    // not after the last.
    EXPECT_EQ(BoxText(), "Release Bear? Back: Bone*2\xE3\x80\x81Milk*1");
    box.Button_NoOnButtonClick(nullptr);
    // After no, the same pet can be released by asking again, which shows that the refusal left no
    // half-finished state.
    EXPECT_TRUE(SentOpes().empty());
    pet.TryDeletePet();
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"6 700 0 0 0"}));

    AddToPack(1, 701, 2, 1);  // quality 2 has no returned items
    pet.Refresh(true);
    Click(Cell(701));
    pet.TryDeletePet();
    // The question is still asked when nothing comes back; the list simply ends up empty.
    EXPECT_EQ(BoxText(), "Release Bear? Back: ");
}

TEST_F(PetLogicTest, EquipUnequipAndReleaseRepliesMoveThePetAndCloseToTheRightScreen) {
    auto hero = AddHero(41, 60);
    AddToPack(1, 700);
    pet.SetFromHeroShow(41);
    // The reply does the moving: the pet leaves the pack and is held by the hero, so it is never
    // found in both places.
    Reply(ePOT_Equip, 41, 700);
    EXPECT_TRUE(hero->HasPet());
    EXPECT_EQ(hero->GetPetItem()->GetOnlyID(), 700);
    EXPECT_EQ(role->GetPetBag()->GetPetPtr(700), nullptr);
    EXPECT_FALSE(pet.IsShow());
    EXPECT_EQ(PetData::Instance().FromHeroOnlyID(), 0) << "mode and selection cleared";
    EXPECT_EQ(PetData::Instance().SelPetOnlyID(), 0);

    // The equip reply closed the screen and cleared the mode, so hero mode has to be entered
    // again.
    pet.SetFromHeroShow(41);
    // The reply names no pet; the hero's id is enough to find the one that returns to the pack.
    Reply(ePOT_UnEquip, 41, 0);
    EXPECT_FALSE(hero->HasPet());
    EXPECT_NE(role->GetPetBag()->GetPetPtr(700), nullptr);

    // A released pet's reply clears the selection; the pet leaves by 1541.
    pet.SetFromHeroShow(41);
    PetData::Instance().SelPetOnlyID(700);
    Reply(ePOT_Delete, 0, 700);
    EXPECT_EQ(PetData::Instance().SelPetOnlyID(), 0);
    // Removing the pet on this reply as well would take over the work of the separate removal
    // message.
    EXPECT_NE(role->GetPetBag()->GetPetPtr(700), nullptr);
}

TEST_F(PetLogicTest, PromotionRepliesPlayTheirSoundAndEffectAndCloseThePromotionWindow) {
    auto bear = AddToPack(1, 700, 3, 1);
    pet.SetVisible(true);
    // Listens for three sound rows: 16 belongs to basis, 19 to a level rise and 22 to blood.
    // Unlike the sent requests, the played rows add up from check to check.
    soundplays::Plays plays({16, 19, 22});
    // The new level 1 equals the old one, so the experience changes without a sound.
    Reply(ePOT_UseItem, 0, 700, 1, 20);
    EXPECT_TRUE(plays.Rows().empty()) << "no level rise";
    Reply(ePOT_UseItem, 0, 700, 2, 30);
    EXPECT_EQ(bear->GetLevel(), 2);
    EXPECT_EQ(bear->GetExp(), 30);
    EXPECT_EQ(plays.Rows(), std::vector<std::int32_t>{19});

    promote.ShowPetOpeType(ePST_Basis, 0, 700);
    ASSERT_TRUE(promote.IsShow());
    // A count that differs from the starting value of 1, so the reset on closing becomes visible.
    promote.m_nSelCount = 7;
    Reply(ePOT_Basis, 0, 700, 0, 0, 2);
    EXPECT_EQ(bear->GetBasis(), 2);
    EXPECT_FALSE(promote.IsShow());
    EXPECT_EQ(promote.m_nSelCount, 1);
    EXPECT_EQ(plays.Rows(), (std::vector<std::int32_t>{19, 16}));
    // The promotion window is already closed here; the blood value and the sound do not depend on
    // it being open.
    Reply(ePOT_Blood, 0, 700, 0, 0, 3);
    EXPECT_EQ(bear->GetBlood(), 3);
    EXPECT_EQ(plays.Rows(), (std::vector<std::int32_t>{19, 16, 22}));

    Reply(ePOT_Lock, 0, 700);
    EXPECT_TRUE(bear->bLock);
    // The button's own state is compared with the record after each reply, since it has to show
    // the lock the server confirmed.
    EXPECT_TRUE(V().GetButton_LockObject()->Value());
    Reply(ePOT_UnLock, 0, 700);
    EXPECT_FALSE(bear->bLock);
    EXPECT_FALSE(V().GetButton_LockObject()->Value());
}

TEST_F(PetLogicTest, TheAmbientLightIsWhiteWhileShownAndTheRedrawRowIsInstalled) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainLight");
    GlobleConfig::s_MainLight = stage::ComponentRef(node->AddComponent<stage::LightSource>());
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    // Starts from a colour that is not white; otherwise the check after opening could pass without
    // any change.
    look.ambientLight = stage::Colour{0.3f, 0.2f, 0.1f, 1.0f};
    pet.SetVisible(true);
    EXPECT_FLOAT_EQ(look.ambientLight.g, 1.0f);
    // This reference is static and outlives the test, so it is cleared before the next one runs.
    GlobleConfig::s_MainLight = {};
    EXPECT_TRUE(static_cast<bool>(UIUpdate::Instance().RedrawRow(PetLogic::kRedrawRow).call));
}

}  // namespace
}  // namespace pettest
