// The formation's position cells and the roster's head cells on the shipped
// formation document: the flat position look of living, dead and tournament
// heroes, the model cell's colours, selection animation and model reuse, and
// the head cells' three forms.

#include <memory>
#include <string>

#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Heroes/HeroDefendInfoCtrl.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Tourn/TournHeroPosLogic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"

namespace {

using uicommoncell::Child;

// Adds lookups by child name to the battle fixture. The tests fill a cell through its controller
// and then read the labels, sprites and active flags of the cell's children, so the names used
// here must match those in the formation document.
class HeroCellsTest : public battletest::BattleFixture {
protected:
    // Returns null when the child or its component is missing. The checks dereference the result
    // directly, so they count on the document having that part.
    template <class T>
    static T* Part(stage::SceneNode* cell, const char* name) {
        stage::SceneNode* node = Child(*cell, name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Reads the child's own flag, not that of its parents. A missing child counts as off, so a
    // misspelt name makes an EXPECT_FALSE pass.
    static bool On(stage::SceneNode* cell, const char* name) {
        stage::SceneNode* node = Child(*cell, name);
        return node && node->ActiveSelf();
    }
    // Alpha is left out of the comparison, here and in White.
    static bool Black(const stage::Colour& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f; }
    static bool White(const stage::Colour& c) { return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f; }
};

TEST_F(HeroCellsTest, APositionCellDrawsLivingAndDeadHeroesAndTheEmptyPosition) {
    const auto hero = AddHero(2, eHS_Fight, 1);
    hero->SetStarLevel(3);
    // One cell serves every hero in this test, so each new fill must also undo what the one before
    // it had shown or hidden.
    stage::SceneNode* cell = Pos(1);
    auto* ctrl = cell->GetComponent<HeroPosCtrl>();
    ctrl->InitBattleHeroInfo(1, hero.get(), "");
    EXPECT_EQ(ctrl->GetIndex(), 1);
    EXPECT_FALSE(On(cell, "Sprite_Pos"));
    EXPECT_TRUE(ctrl->IsDragEnabled());
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroName")->Text(), "Lin");
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroStarLevel")->Text(), "3steps");
    EXPECT_EQ(Part<stage::ImageSprite>(cell, "Sprite_Camp")->SpriteName(), "ZhenYing_Zheng");
    EXPECT_EQ(Part<stage::ImageSprite>(cell, "Sprite_HeroHeadQuality")->SpriteName(), "QualityBg1");
    EXPECT_TRUE(On(cell, "Slider_posHP"));
    // The bar must read 0 here and not the result of a division by zero.
    EXPECT_EQ(Part<stage::ProgressBar>(cell, "Slider_posHP")->Value(), 0.0f) << "a maximum HP of 0";
    EXPECT_FALSE(On(cell, "Sprite_DeadState"));

    const auto other = AddHero(3, eHS_Dead, 2, false, 3);
    // Being dead and being in the dead state are set separately. Both hold for now; the later step
    // puts the state back to the formation and leaves the hero dead, to show which of the two each
    // part follows.
    other->SetDie();
    ctrl->InitBattleHeroInfo(2, other.get(), "");
    // Death blackens the head's quality frame but leaves the level's frame white.
    EXPECT_TRUE(Black(Part<stage::ImageSprite>(cell, "Sprite_HeroHeadQuality")->GetColour()));
    EXPECT_TRUE(White(Part<stage::ImageSprite>(cell, "Sprite_HeroLevelQuality")->GetColour()));
    EXPECT_TRUE(On(cell, "Sprite_DeadState"));
    EXPECT_FALSE(On(cell, "Slider_posHP")) << "the HP bar shows only while in the formation state";
    EXPECT_FALSE(On(cell, "Label_HeroStarLevel"));
    EXPECT_FALSE(On(cell, "Sprite_StarLevelBg"));
    // This hero adds no camp part to the name, so the bare prefix remains.
    EXPECT_EQ(Part<stage::ImageSprite>(cell, "Sprite_Camp")->SpriteName(), "ZhenYing_");

    other->State(eHS_Fight);
    ctrl->InitBattleHeroInfo(2, other.get(), "");
    EXPECT_TRUE(On(cell, "Slider_posHP")) << "a dead hero still in the formation state";

    const auto main = AddHero(1, eHS_Fight, 5, true);
    ctrl->InitBattleHeroInfo(5, main.get(), "Player");
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroName")->Text(), "Player") << "the main hero's given name";

    // A null hero turns the cell into an empty place: the position mark comes back, the head goes
    // and dragging is switched off, all of which the first hero had the other way round.
    ctrl->InitBattleHeroInfo(4, nullptr, "");
    EXPECT_TRUE(On(cell, "Sprite_Pos"));
    EXPECT_FALSE(On(cell, "Sprite_HeroHead"));
    EXPECT_FALSE(ctrl->IsDragEnabled());
}

TEST_F(HeroCellsTest, ATournamentRecordDecidesDeathLevelAndTheHPBar) {
    // The hero is alive and outside the formation, so the death mark and the HP bar seen below can
    // come from nothing but the tournament record.
    const auto hero = AddHero(2, eHS_Normal);
    SArenaHeroInfo slot = Slot(2, 3);
    slot.nHP = 0;
    slot.nLevel = 40;
    // The record has to be in place before the cell is filled, because the cell looks up the
    // hero's level, HP and position there.
    TournData::Instance().SetMyData(Record(true, 1, {slot}));
    stage::SceneNode* cell = Pos(3);
    cell->GetComponent<HeroPosCtrl>()->InitTournHeroInfo(3, hero.get(), "");
    EXPECT_TRUE(On(cell, "Sprite_DeadState"));
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroLevel")->Text(), "40");
    EXPECT_TRUE(On(cell, "Slider_posHP")) << "shown for a record on a position";

    stage::SceneNode* head = screen.GetUI()->GetHeroHeadInfoObject()->Node();
    auto* info = head->GetComponent<HeroHeadInfoCtrl>();
    // The second argument is the selected hero. Passing the same hero twice makes the head cell
    // selected; the battle form below passes null and is not.
    info->InitTournHeroData(hero.get(), hero.get());
    EXPECT_TRUE(On(head, "Sprite_DeadState")) << "HP 0 in the record kills a living hero";
    EXPECT_TRUE(On(head, "Sprite_BattleState"));
    EXPECT_TRUE(info->IsSel());
}

TEST_F(HeroCellsTest, HeadCellsDrawTheBattleFormAndThePlainHead) {
    const auto hero = AddHero(2, eHS_Fight, 1);
    stage::SceneNode* head = screen.GetUI()->GetHeroHeadInfoObject()->Node();
    auto* info = head->GetComponent<HeroHeadInfoCtrl>();
    info->InitBattleHeroData(hero.get(), nullptr, true);
    EXPECT_EQ(info->GetOnlyID(), 2);
    EXPECT_FALSE(On(head, "Label_HeroStarLevel"));
    EXPECT_FALSE(On(head, "Sprite_StarLevelBg"));
    EXPECT_TRUE(White(Part<stage::ImageSprite>(head, "Sprite_HeroHeadQuality")->GetColour()));
    EXPECT_TRUE(On(head, "Sprite_BattleState"));
    EXPECT_FALSE(info->IsSel());
    // The unlock sprite sits inside the lock object, so it is looked up in two steps.
    EXPECT_TRUE(On(Child(*head, "obj_Lock"), "Sprite_UnLock"));

    hero->SetDie();
    hero->SetStarLevel(2);
    // The dead look must be the same whether or not the cell is drawn for the main city.
    for (const bool bMainCity : {true, false}) {
        info->InitBattleHeroData(hero.get(), hero.get(), bMainCity);
        EXPECT_TRUE(Black(Part<stage::ImageSprite>(head, "Sprite_HeroHeadQuality")->GetColour())) << bMainCity;
        EXPECT_TRUE(Black(Part<stage::ImageSprite>(head, "Sprite_StarLevelBg")->GetColour())) << bMainCity;
        EXPECT_TRUE(On(head, "Sprite_DeadState"));
        EXPECT_TRUE(info->IsSel());
    }

    // This controller is made without a scene node, so both calls have to cope with having no
    // widgets. The first leaves the stored hero id at 0; the Ex form keeps the id it is given.
    HeroHeadCtrl plain;
    plain.InitHeroHead(2, 3);
    EXPECT_EQ(plain.GetHeroID(), 0);
    plain.InitHeroHeadEx(4, 3, false);
    EXPECT_EQ(plain.GetHeroID(), 4);
}

TEST_F(HeroCellsTest, TheModelCellColoursByStateAndShowsTheAnimationOnlyWhileEmpty) {
    const auto hero = AddHero(2, eHS_Fight, 1);
    stage::SceneNode* cell = Pos(1);
    // The model controller and the button sit on the same node, and the controller shows its state
    // through the button's colours.
    auto* model = cell->GetComponent<HeroPosExCtrl>();
    auto* button = cell->GetComponent<stage::PushButton>();
    model->UpdateData(1, nullptr);
    EXPECT_EQ(button->NormalColour(), HeroPosExCtrl::kGrey);
    EXPECT_EQ(button->disabledColour, HeroPosExCtrl::kGrey);

    // The hero drawn is also the one the screen is moving, for both colour checks that follow.
    screen.m_pMoveHero = hero;
    model->UpdateData(1, hero);
    EXPECT_EQ(button->NormalColour(), stage::Colour::White()) << "white until selected";
    model->SetSelect(true);
    EXPECT_EQ(button->NormalColour(), HeroPosExCtrl::kYellow);
    EXPECT_FALSE(On(cell, "SelAnim"));
    screen.m_pMoveHero.reset();

    model->UpdateData(1, nullptr);
    // Selection has two looks: a cell with a hero turns yellow, while an empty one plays the
    // animation.
    model->SetSelect(true);
    EXPECT_TRUE(On(cell, "SelAnim")) << "an empty selected cell";
    model->UpdateData(1, hero);
    // Filling the cell does not stop the animation at once; the cell's frame update does, so one
    // frame has to pass before the check.
    fx.Step();
    EXPECT_FALSE(On(cell, "SelAnim")) << "hidden at the next frame once a hero stands there";
}

TEST_F(HeroCellsTest, TheModelIsKeptForTheSameModelResourceAndTurnedToTheCamera) {
    const auto lin = AddHero(2, eHS_Fight, 1, false, 2);
    const auto bai = AddHero(3, eHS_Fight, 2, false, 3);
    const auto qiu = AddHero(4, eHS_Fight, 3, false, 4);
    auto* model = Pos(1)->GetComponent<HeroPosExCtrl>();
    model->UpdateData(1, lin);
    // Holding a shared pointer keeps the first model alive. The later checks compare addresses,
    // and a freed model's address could be reused by a new one, which would make the two look
    // equal.
    const std::shared_ptr<CPhotoPlayer> photo = model->GetHeroPhoto();
    ASSERT_NE(photo, nullptr);
    // Angles are read back between 0 and 360, so -25 appears as 360 - 25 = 335.
    EXPECT_NEAR(photo->ParterObj()->GetPlacement().LocalEulerAngles().y, 335.0f, 1e-3f) << "turned by -25";
    model->UpdateData(1, bai);
    EXPECT_EQ(model->GetHeroPhoto(), photo) << "model resource 200 for both";
    // The model object stays, but the hero it stands for must still change from 2 to 3.
    EXPECT_EQ(photo->HeroID(), 3);
    model->UpdateData(1, qiu);
    // This hero uses another model resource, so the cell has to build a new model.
    EXPECT_NE(model->GetHeroPhoto(), photo);
    model->UpdateData(1, nullptr);
    // Emptying the cell drops the model and hides the background behind it.
    EXPECT_EQ(model->GetHeroPhoto(), nullptr);
    EXPECT_FALSE(model->GetSprite_ModelBgObj()->ActiveSelf());
}

}  // namespace

namespace {

// The tournament formation screen's cells: the place, the model cell's
// highlight and the head cell.
TEST_F(HeroCellsTest, TheTournamentCellsDrawTheirHero) {
    const auto hero = AddHero(2, eHS_Fight, 1);
    stage::SceneNode* place = Pos(4);
    place->GetComponent<HeroPosCtrl>()->InitTournHeroInfo(4, hero.get(), "");
    EXPECT_EQ(place->GetComponent<HeroPosCtrl>()->GetIndex(), 4);
    ASSERT_NE(place->GetComponent<HeroPosExCtrl>(), nullptr);
    // The tournament fill above reached the flat controller and not the model controller, which
    // still has no hero. Selecting it therefore leaves the button grey instead of yellow.
    place->GetComponent<HeroPosExCtrl>()->SetSelect(true);
    EXPECT_EQ(place->GetComponent<stage::PushButton>()->NormalColour(), HeroPosExCtrl::kGrey) << "an empty model cell";
    stage::SceneNode* cell = Child(*root, "obj_posNew");
    HeroHeadInfoCtrl* head = cell->GetComponent<HeroHeadInfoCtrl>();
    // The head controller is added when the node does not carry one yet.
    if (head == nullptr) head = cell->AddComponent<HeroHeadInfoCtrl>();
    head->InitTournHeroData(hero.get(), hero.get());
    EXPECT_EQ(head->GetOnlyID(), 2);
}

// The tournament formation screen on its shipped document with the game's
// cells: the head cells show the roster with their tournament slots, and a
// selected hero's place lights up.
TEST_F(HeroCellsTest, TheShippedTournamentFormationFillsItsHeadCellsAndLightsTheSelectedHerosPlace) {
    const auto main = AddHero(1, eHS_Fight, 0, true);
    const auto lin = AddHero(2, eHS_Fight);
    main->SetLevel(10);
    lin->SetLevel(10);
    // The slot's level 40 differs from the hero's own level 10, so the text "40" below proves that
    // the cells read the slot.
    SArenaHeroInfo slot = Slot(2, 3);
    slot.nLevel = 40;
    slot.nHP = 5;
    TournData::Instance().SetMyData(Record(true, 1, {Slot(1, 5), slot}));
    ASSERT_NE(screendoc::LoadScreen("TournHeroPos"), nullptr);
    TournHeroPosLogic tourn;
    tourn.InitLogic("TournHeroPos");
    logic->registry[eUI_TournHeroPos] = &tourn;
    // Hidden first, so that ShowTourn does the opening and fills the cells.
    tourn.SetVisible(false);
    tourn.ShowTourn(false);

    ASSERT_EQ(tourn.ShowHero().size(), 2u);
    // The cells are keyed by hero id, not by order: with two entries, key 2 is the second hero.
    stage::SceneNode* cell = tourn.ShowHero().at(2).Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroLevel")->Text(), "40") << "the slot's level";
    EXPECT_EQ(Part<stage::ImageSprite>(cell, "Sprite_Camp")->SpriteName(), "ZhenYing_Zheng");
    EXPECT_TRUE(On(cell, "Sprite_BattleState"));
    EXPECT_FALSE(On(cell, "obj_Sel"));
    // Places count from 1 and this index from 0, so place 3 is index 2. The loop below shifts by
    // one for the same reason.
    stage::SceneNode* place = tourn.GetHeroPosObjByIndex(2);
    EXPECT_EQ(Part<stage::TextLabel>(place, "Label_HeroLevel")->Text(), "40") << "place 3 shows its hero";

    tourn.ClickHeroState(2, true);
    EXPECT_TRUE(On(cell, "obj_Sel"));
    ASSERT_NE(place->GetComponent<HeroPosExCtrl>(), nullptr);
    EXPECT_TRUE(place->GetComponent<HeroPosExCtrl>()->IsSelHero());
    EXPECT_TRUE(On(place, "SelAnim"));
    // The places other than 3 must stay dark, so the selection lights one place and no more.
    for (int p : {1, 2, 4, 5, 6, 7, 8, 9}) EXPECT_FALSE(On(tourn.GetHeroPosObjByIndex(p - 1), "SelAnim")) << p;

    // Selecting another hero clears the old head cell and place as well; no separate deselecting
    // call is needed.
    tourn.ClickHeroState(1, true);
    EXPECT_FALSE(On(cell, "obj_Sel")) << "another hero takes the selection";
    EXPECT_FALSE(On(place, "SelAnim"));
    EXPECT_TRUE(On(tourn.GetHeroPosObjByIndex(4), "SelAnim")) << "the main hero's place 5";
}

// The defending-hero cell, attached through its statics to a cell
// made of its named children.
TEST_F(HeroCellsTest, TheDefendingHeroCellShowsNameLevelBarAndStars) {
    Strings({{"74", "no defender"}});
    // Rows exist for levels 1 and 3 only. A level 2 hero finds its next row, and a level 3 hero
    // looks for level 4 and finds none.
    tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>(
        {{{"m_nLevel", "1"}, {"m_nNeedExp", "0"}}, {{"m_nLevel", "3"}, {"m_nNeedExp", "200"}}});
    stage::SceneNode* cell = fx.MakeNode("DefendCell");
    // The cell is built by hand, so these child names must be the ones the controller looks up
    // when it is attached.
    for (const char* name : {"Label_HeroName", "Label_HeroIntensify", "Label_HeroLevel"}) {
        fx.MakeNode(std::string("DefendCell/") + name)->AddComponent<stage::TextLabel>();
    }
    for (int n = 1; n <= 9; ++n) {
        fx.MakeNode("DefendCell/Sprite_Star" + std::to_string(n))->AddComponent<stage::ImageSprite>();
    }
    fx.MakeNode("DefendCell/Slider_HeroLevel")->AddComponent<stage::ProgressBar>();
    fx.MakeNode("DefendCell/Button_Hero")->AddComponent<stage::PushButton>();
    EXPECT_EQ(HeroDefendInfoCtrl::GetDefendHeroBtn(cell), nullptr) << "no cell yet";
    // Attaches the controller to the node. Before this call the button lookup returns null;
    // afterwards it finds the child.
    HeroDefendInfoCtrl::InitHeroDefend(cell);
    EXPECT_EQ(HeroDefendInfoCtrl::GetDefendHeroBtn(cell), Child(*cell, "Button_Hero"));

    const auto hero = AddHero(2, eHS_Normal);
    hero->GetHeroInfo().SetLevel(2);
    hero->GetHeroInfo().SetExp(50);
    // Star level 12 is more than the nine star sprites, so all nine light up and the rest has
    // nothing to show.
    hero->SetStarLevel(12);
    HeroDefendInfoCtrl::RefreshDefendHeroByID(cell, 2);
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroLevel")->Text(), "Lv2");
    // The bar is the experience over the next level's need: 50 / 200 = 0.25.
    EXPECT_EQ(Part<stage::ProgressBar>(cell, "Slider_HeroLevel")->Value(), 0.25f);
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(On(cell, ("Sprite_Star" + std::to_string(n)).c_str())) << n;

    // The butler hero: string 74 and no quality text; no experience row for
    // level 4 keeps the bar; star level 0 hides every star.
    const auto butler = AddHero(9, eHS_Normal, 0, false, 1);
    butler->GetHeroInfo().SetLevel(3);
    butler->SetStarLevel(0);
    HeroDefendInfoCtrl::RefreshDefendHero(cell, butler.get());
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroName")->Text(), "no defender");
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroIntensify")->Text(), "");
    EXPECT_EQ(Part<stage::ProgressBar>(cell, "Slider_HeroLevel")->Value(), 0.25f);
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(On(cell, ("Sprite_Star" + std::to_string(n)).c_str())) << n;
    HeroDefendInfoCtrl::RefreshDefendHeroByID(cell, 77);  // not in the roster: nothing
    EXPECT_EQ(Part<stage::TextLabel>(cell, "Label_HeroName")->Text(), "no defender");
    // The experience table is installed by this test alone in the fixture's tests here, so it is
    // dropped here.
    CExp_HeroTable::ResetStatics();
}

}  // namespace
