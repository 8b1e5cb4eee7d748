// The making screen's cells: the recipe cell in list and make-all mode with
// its held add and decrease buttons (the repeat summed in float32 as the
// python3 model sums it), the furnace slot and the bag material with its
// level lock and drag.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PointerEvent.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"
#include "Tervalo/LifeSkills/DanLuInfoCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/MaterialItemInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/GameUIKinds.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIDragItem.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/CLiveSkillExTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"
#include "TervaloUtil/Tables/CLiveSkillMatTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using itemcelltest::Install;

// Builds the cells of the making screen from bare scene nodes, feeds them data and checks what
// their labels, sprites and buttons show. The recipe cell keeps its chosen amounts in the shared
// LiveSkillExData, so picks made for another recipe reduce the materials it displays. Clicks and
// holds are made by calling the handlers directly, and time passes through UpdateUI, whose second
// argument is the frame time. Tables and held items come from the fixture.
constexpr std::int32_t kRecipe = 2001;  // needs 101, 102 and 103
// Competes with kRecipe for item 101, the one material they share.
constexpr std::int32_t kOther = 2002;   // needs 4 of 101

class MakingCellsTest : public itemcelltest::ItemCellFixture {
protected:
    // The item rows have no names, so a name label shows nothing but its colour tag. Recipes 2002
    // and 2003 have no item row, and 2003 needs no materials. Item 101 alone has a row of required
    // levels.
    void SetUp() override {
        ItemCellFixture::SetUp();
        world.SetUp();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "101"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}, {"m_strQuality", "2*100"}},
            {{"m_nID", "102"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "103"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "2001"}, {"m_strChildType", "DanFang"}, {"m_strIconFile", "icon_2001"},
             {"m_strQuality", "3*60|4*40"}},
        });
        Install<CLiveSkillExTable, CLiveSkillExTableFixture>({
            {{"m_nID", "2001"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|102*2|103*1"}, {"m_nLevel", "1"}},
            {{"m_nID", "2002"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*4"}, {"m_nLevel", "1"}},
            {{"m_nID", "2003"}, {"m_strType", "DanYao"}, {"m_nLevel", "1"}},
        });
        Install<CLiveSkillMatTable, CLiveSkillMatTableFixture>({
            {{"m_nItemID", "101"}, {"m_nDiaoZhuoLevel", "2"}, {"m_nLianDanLevel", "3"}, {"m_nPengRenLevel", "5"},
             {"m_nJiulevel", "6"}},
        });
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "289"}, {"m_strInfo", "no material"}},
                                                   {{"m_nID", "939"}, {"m_strInfo", "cook from {0}"}},
                                                   {{"m_nID", "940"}, {"m_strInfo", "brew from {0}"}},
                                                   {{"m_nID", "941"}, {"m_strInfo", "carve from {0}"}},
                                                   {{"m_nID", "942"}, {"m_strInfo", "pill from {0}"}}});
    }
    // The three tables installed for making are cleared here, before the world and the base
    // fixture are taken down.
    void TearDown() override {
        CLiveSkillExTable::m_instance = nullptr;
        CLiveSkillMatTable::m_instance = nullptr;
        CStringTable::ResetStatics();
        world.TearDown();
        ItemCellFixture::TearDown();
    }

    // A recipe cell with every child; the material cells and the recipe
    // icon are item cells with a button.
    DanFangItemCtrl* RecipeCell() {
        // The child names are part of the contract with the controller, which finds its parts by
        // them. The controller is added last, when all the children are in place.
        stage::World& w = fx.GetWorld();
        stage::SceneNode* root = w.CreateNode("DanFangItem");
        w.CreateNode("Sprite_Sel", root)->AddComponent<stage::ImageSprite>();
        MakeCell("DanItem", root)->AddComponent<stage::PushButton>();
        for (const char* name : {"Material1", "Material2", "Material3", "Material4"})
            MakeCell(name, root)->AddComponent<stage::PushButton>();
        w.CreateNode("Label_Count", root)->AddComponent<stage::TextLabel>();
        w.CreateNode("Button_Add", root)->AddComponent<stage::PushButton>();
        w.CreateNode("Button_Dec", root)->AddComponent<stage::PushButton>();
        // Not a part of the cell: a click source whose name is not a number.
        w.CreateNode("Unknown", root)->AddComponent<stage::PushButton>();
        recipeRoot = root;
        return root->AddComponent<DanFangItemCtrl>();
    }
    // Works after RecipeCell() has run, as recipeRoot is null until then.
    stage::SceneNode* Part(const char* name) const { return recipeRoot->FindChild(name); }
    stage::PushButton* Button(const char* name) const { return Part(name)->GetComponent<stage::PushButton>(); }
    std::string CountText() const { return Part("Label_Count")->GetComponent<stage::TextLabel>()->Text(); }
    // Enough that materials never end a run of steps: even 102, used two at a time, lasts for 500.
    // What stops the count is then the cap.
    void Plenty() {
        for (const std::int32_t id : {101, 102, 103}) world.Hold(id, 1000);
    }

    makingtest::MakingWorld world;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    stage::SceneNode* recipeRoot = nullptr;
};

TEST_F(MakingCellsTest, ALockedRecipeInListModeHidesItsMaterials) {
    DanFangItemCtrl* ctrl = RecipeCell();
    ctrl->UpdateData(kRecipe, false, true);
    EXPECT_TRUE(recipeRoot->ActiveSelf());
    stage::SceneNode* icon = ctrl->GetDanItemObj();
    // The cell's node is named after the item it shows, and the click handler reads the id back
    // from that name.
    EXPECT_EQ(icon->Name(), "2001");
    EXPECT_EQ(Label(UICommon::s_strName, icon)->Text(), "[c21][-]");
    EXPECT_TRUE(Shown(UICommon::s_strName, icon));
    EXPECT_FALSE(Shown(UICommon::s_strCount, icon));
    // A locked recipe gives away how many materials it needs but not which: the slots stay visible
    // with the name 0, question marks and the ground of quality 1, although item 101 has quality
    // 2.
    for (int i = 0; i < 3; ++i) {
        stage::SceneNode* m = ctrl->GetMaterialObj(i);
        EXPECT_TRUE(m->ActiveSelf()) << i;
        EXPECT_EQ(m->Name(), "0") << i;
        EXPECT_EQ(Sprite(UICommon::s_strGround, m)->SpriteName(), uicommoncell::QualityBg(1)) << i;
        EXPECT_EQ(Label(UICommon::s_strName, m)->Text(), "???") << i;
        EXPECT_FALSE(Shown(UICommon::s_strIcon, m)) << i;
    }
    // The recipe needs three materials, so the fourth slot is hidden altogether.
    EXPECT_FALSE(ctrl->GetMaterialObj(3)->ActiveSelf());
    // Valid indexes run from 0 to 3; outside them the result is null.
    EXPECT_EQ(ctrl->GetMaterialObj(4), nullptr);
    EXPECT_EQ(ctrl->GetMaterialObj(-1), nullptr);
    for (const char* name : {"Label_Count", "Button_Add", "Button_Dec", "Sprite_Sel"})
        EXPECT_FALSE(Part(name)->ActiveSelf()) << name;
    // A hidden material ("0"), a name that is no number and none open nothing.
    ctrl->Button_DanItemOnButtonClick(ctrl->GetMaterialObj(0));
    ctrl->Button_DanItemOnButtonClick(Part("Unknown"));
    ctrl->Button_DanItemOnButtonClick(nullptr);
    EXPECT_TRUE(tips->tips.empty());

    // Learnt: the materials show with their needed counts hidden.
    ctrl->UpdateData(kRecipe, false, false);
    EXPECT_EQ(ctrl->GetMaterialObj(1)->Name(), "102");
    EXPECT_EQ(Label(UICommon::s_strName, ctrl->GetMaterialObj(0))->Text(), "[c20][-]");
    EXPECT_FALSE(Shown(UICommon::s_strCount, ctrl->GetMaterialObj(0)));
    ctrl->SetSelect(true);
    EXPECT_TRUE(Part("Sprite_Sel")->ActiveSelf());
}

TEST_F(MakingCellsTest, ARecipeWithoutRowOrWithoutMaterialsHidesWhatItLacks) {
    DanFangItemCtrl* ctrl = RecipeCell();
    ctrl->UpdateData(2003, false, false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ctrl->GetMaterialObj(i)->ActiveSelf()) << i;
    EXPECT_FALSE(Shown(UICommon::s_strName, ctrl->GetDanItemObj())) << "no item row: cleared, no name";
    // Zero, a negative id and an id without a recipe row are treated alike: the whole cell is
    // hidden.
    for (const std::int32_t id : {0, -3, 77}) {
        // Shown again before each id, so that each one has to hide the cell itself.
        recipeRoot->SetActive(true);
        ctrl->UpdateData(id, true, false);
        EXPECT_FALSE(recipeRoot->ActiveSelf()) << id;
    }
    // Clicks without a recipe change nothing.
    ctrl->Button_AddOnButtonClick(nullptr);
    ctrl->Button_DecOnButtonClick(nullptr);
    EXPECT_TRUE(LiveSkillExData::GetInstance().GetAllMake().Empty());
}

TEST_F(MakingCellsTest, MakeAllModeShowsWhatTheOtherPicksLeaveAndTheButtonsByCount) {
    world.Hold(101, 7);
    world.Hold(102, 40);
    world.Hold(103, 40);
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    // One of the other recipe takes 4 of item 101, which leaves 7 - 4 = 3 for this cell to show.
    data.AddAllMake(kOther, 1);
    DanFangItemCtrl* ctrl = RecipeCell();
    ctrl->UpdateData(kRecipe, true, false);
    EXPECT_EQ(Label(UICommon::s_strCount, ctrl->GetMaterialObj(0))->Text(), "3");
    EXPECT_TRUE(Shown(UICommon::s_strCount, ctrl->GetMaterialObj(0)));
    // The label shows how many are left, not how many times the recipe can be made: 40, although
    // each making needs two.
    EXPECT_EQ(Label(UICommon::s_strCount, ctrl->GetMaterialObj(1))->Text(), "40");
    EXPECT_EQ(CountText(), "0");
    // At a count of 0 there is nothing to take away, so the decrease button starts disabled.
    EXPECT_TRUE(Button("Button_Add")->IsEnabledState());
    EXPECT_FALSE(Button("Button_Dec")->IsEnabledState());

    data.IsAllMake(true);
    ctrl->Button_AddOnButtonClick(nullptr);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 1);
    EXPECT_EQ(CountText(), "1");
    // The cell's own pick counts as well: 7 - 4 - 1 = 2.
    EXPECT_EQ(Label(UICommon::s_strCount, ctrl->GetMaterialObj(0))->Text(), "2");
    EXPECT_TRUE(Button("Button_Dec")->IsEnabledState());

    // Three more use up 101 (7 owned, 4 for the other pick): the tip, no step.
    ctrl->Button_AddOnButtonClick(nullptr);
    ctrl->Button_AddOnButtonClick(nullptr);
    ctrl->Button_AddOnButtonClick(nullptr);
    // From 1 the first two clicks reach 3 and leave 7 - 4 - 3 = 0 of item 101. The third is
    // refused, which gives the single tip below.
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 3);
    EXPECT_EQ(tips->tips, std::vector<std::string>{"no material"});
    ctrl->Button_DecOnButtonClick(nullptr);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 2);
}

TEST_F(MakingCellsTest, AHeldButtonStepsAtOnceThenEveryTenthOfASecondUntilReleaseOrTheEnd) {
    Plenty();
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    data.IsAllMake(true);
    DanFangItemCtrl* ctrl = RecipeCell();
    ctrl->UpdateData(kRecipe, true, false);
    // The hold makes its first step before any frame has passed; the frames after it add the
    // repeats.
    ctrl->Button_AddOnButtonHold(nullptr, true);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 1) << "one step at once";
    ctrl->UpdateUI(0.0f, 0.05f);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 1);
    // Two frames of 0.05 add up to the tenth of a second that the next step needs.
    ctrl->UpdateUI(0.0f, 0.05f);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 2);
    // Five tenths have passed but one step is made, so a slow frame cannot make the count jump.
    ctrl->UpdateUI(0.0f, 0.5f);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 3) << "a long frame makes one step";
    ctrl->Button_AddOnButtonHold(nullptr, false);
    ctrl->UpdateUI(0.0f, 0.5f);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 3) << "released";

    // Up to the cap of 10: the add button disables and the repeat ends.
    ctrl->Button_AddOnButtonHold(nullptr, true);
    // The press takes 3 to 4 and six frames reach 10. The remaining frames show that the repeat
    // has stopped even though the button was never released.
    for (int i = 0; i < 20; ++i) ctrl->UpdateUI(0.0f, 0.1f);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 10);
    EXPECT_FALSE(ctrl->IsAddPoint());
    EXPECT_FALSE(Button("Button_Add")->IsEnabledState());

    // The decrease runs down to 0 and stops there.
    ctrl->Button_DecOnButtonHold(nullptr, true);
    // The press takes 10 to 9 and nine frames reach 0. The rest must not push the count below it.
    for (int i = 0; i < 20; ++i) ctrl->UpdateUI(0.0f, 0.1f);
    EXPECT_EQ(data.GetAllMakeByID(kRecipe), 0);
    EXPECT_FALSE(ctrl->IsDecPoint());
    EXPECT_FALSE(Button("Button_Dec")->IsEnabledState());
    // Stopping at either end is silent; the tip is for missing materials.
    EXPECT_TRUE(tips->tips.empty());
}

TEST_F(MakingCellsTest, TheRepeatSumsFrameTimeAsTheFloat32ModelDoes) {
    Plenty();
    // Lifts the cap of 10, which would otherwise cut off the longer runs and hide a difference in
    // the summed time.
    CommonXML::Instance().m_nCookMaxCount = 1000;
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    data.IsAllMake(true);
    DanFangItemCtrl* ctrl = RecipeCell();
    // The model prints one case per line: the frame time, the number of frames and the repeat
    // steps they should make.
    const std::string command = externaltool::Python() + " " + externaltool::Fixture("item_float32.py") + " hold";
    std::istringstream lines(externaltool::RunCommand(command).out);
    std::string delta;
    int frames = 0, steps = 0, cases = 0;
    while (lines >> delta >> frames >> steps) {
        // Each case starts from a count of 0. The make-all mode is set again after the clearing.
        data.ClearAllMakeData();
        data.IsAllMake(true);
        ctrl->UpdateData(kRecipe, true, false);
        ctrl->Button_AddOnButtonHold(nullptr, true);
        // Parsed as a float, so that the rounding in each addition is compared in the same
        // precision as the model's.
        for (int i = 0; i < frames; ++i) ctrl->UpdateUI(0.0f, std::stof(delta));
        ctrl->Button_AddOnButtonHold(nullptr, false);
        // The model counts the repeats alone; the extra 1 is the step made at the press.
        EXPECT_EQ(data.GetAllMakeByID(kRecipe), 1 + steps) << delta << " x" << frames;
        ++cases;
    }
    // If the script failed to run, the loop would not be entered and nothing would be checked.
    // This turns that into a failure.
    EXPECT_GE(cases, 7);
}

TEST_F(MakingCellsTest, AFurnaceSlotShowsItsMaterialOrAnEmptyFrame) {
    stage::SceneNode* slot = MakeCell("DanLuInfo");
    fx.GetWorld().CreateNode("Sprite_Sel", slot)->AddComponent<stage::ImageSprite>();
    DanLuInfoCtrl* ctrl = slot->AddComponent<DanLuInfoCtrl>();
    // Before any data is set the slot belongs to no position.
    EXPECT_EQ(ctrl->GetIndex(), -1);
    // An empty slot ignores the selection it is given but keeps its index and count, so it can
    // still be identified.
    ctrl->InitData(0, 5, true, 2);
    EXPECT_EQ(Sprite(UICommon::s_strGround, slot)->SpriteName(), uicommoncell::QualityBg(1));
    EXPECT_FALSE(Shown(UICommon::s_strIcon, slot));
    EXPECT_FALSE(Shown("Sprite_Sel", slot));
    EXPECT_EQ(ctrl->GetIndex(), 2);
    EXPECT_EQ(ctrl->GetCount(), 5);

    ctrl->InitData(101, 3, true, 1);
    EXPECT_EQ(ctrl->GetItemID(), 101);
    EXPECT_TRUE(Shown("Sprite_Sel", slot));
    EXPECT_EQ(Label(UICommon::s_strCount, slot)->Text(), "3");
    EXPECT_TRUE(Shown(UICommon::s_strName, slot));
    ctrl->SetSelect(false);
    EXPECT_FALSE(Shown("Sprite_Sel", slot));
}

TEST_F(MakingCellsTest, ABagMaterialAboveTheLevelIsLockedAndCannotBeDragged) {
    stage::SceneNode* node = MakeCell("MaterialItemInfo");
    fx.GetWorld().CreateNode("Sprite_Sel", node)->AddComponent<stage::ImageSprite>();
    fx.GetWorld().CreateNode("Label_Active", node)->AddComponent<stage::TextLabel>();
    node->AddComponent<UIDragItem>();
    MaterialItemInfoCtrl* ctrl = node->AddComponent<MaterialItemInfoCtrl>();
    using T = eLiveSkillEx_Type;

    // Item 101 needs level 5 for cooking and the level here is 4. The lock overrides the requested
    // selection, hides the count and stops dragging.
    ctrl->InitData(101, 2, 4, true, 4, T::eType_PengRen);
    EXPECT_TRUE(Shown("Label_Active", node));
    EXPECT_EQ(Label("Label_Active", node)->Text(), "cook from 5");
    EXPECT_FALSE(Shown(UICommon::s_strCount, node));
    EXPECT_FALSE(Shown("Sprite_Sel", node));
    EXPECT_FALSE(UIDragItem::IsDraggable(node));
    EXPECT_FALSE(ctrl->IsActive());

    // A level equal to the required one is enough.
    ctrl->InitData(101, 2, 4, true, 5, T::eType_PengRen);
    EXPECT_FALSE(Shown("Label_Active", node));
    EXPECT_TRUE(Shown(UICommon::s_strCount, node));
    EXPECT_EQ(Label(UICommon::s_strCount, node)->Text(), "4");
    EXPECT_TRUE(Shown("Sprite_Sel", node));
    EXPECT_TRUE(UIDragItem::IsDraggable(node));
    EXPECT_TRUE(ctrl->IsActive());
    EXPECT_EQ(ctrl->GetQuality(), 2);

    struct Case {
        T type;
        const char* text;
    };
    // At level 1 all four skills are locked for item 101. Each reads its own column of the
    // material row and its own string, so a mixed-up column or text shows in the number or the
    // verb.
    for (const Case& c : {Case{T::eType_DiaoZhuo, "carve from 2"}, Case{T::eType_DanYao, "pill from 3"},
                          Case{T::eType_PengRen, "cook from 5"}, Case{T::eType_NiangJiu, "brew from 6"}}) {
        ctrl->InitData(101, 2, 4, false, 1, c.type);
        EXPECT_EQ(Label("Label_Active", node)->Text(), c.text);
    }
    ctrl->InitData(101, 2, 4, false, 1, T::eType_ZhongZhi);
    EXPECT_TRUE(ctrl->IsActive()) << "growing needs level 1";
    // Item 102 has no row of required levels and is therefore usable from the start.
    ctrl->InitData(102, 2, 4, false, 1, T::eType_PengRen);
    EXPECT_TRUE(ctrl->IsActive()) << "no material row: level 1";

    // The level is high enough, so the count of 0 is what hides the cell.
    ctrl->InitData(101, 2, 0, false, 9, T::eType_PengRen);
    EXPECT_FALSE(node->ActiveSelf()) << "count 0: hidden";
    node->SetActive(true);
    // The result tells whether the material has run out: false with 2 left, true at 0, which also
    // hides the cell.
    EXPECT_FALSE(ctrl->SetCount(2));
    EXPECT_EQ(Label(UICommon::s_strCount, node)->Text(), "2");
    // InitData was told not to select the cell, so it is SetCount that turned the mark on.
    EXPECT_TRUE(Shown("Sprite_Sel", node));
    EXPECT_TRUE(ctrl->SetCount(0));
    EXPECT_FALSE(node->ActiveSelf());

    // Without a lock label the material is never usable.
    MaterialItemInfoCtrl* bare = MakeCell("Bare")->AddComponent<MaterialItemInfoCtrl>();
    // Level 9 would be enough for item 101, so the missing label alone keeps the cell unusable.
    bare->InitData(101, 2, 4, false, 9, T::eType_PengRen);
    EXPECT_FALSE(bare->IsActive());
}

TEST_F(MakingCellsTest, OnlyAUsableMaterialFollowsTheDragAndItReturnsAtTheEnd) {
    stage::SceneNode* node = MakeCell("MaterialItemInfo");
    fx.GetWorld().CreateNode("Label_Active", node)->AddComponent<stage::TextLabel>();
    node->AddComponent<UIDragItem>();
    MaterialItemInfoCtrl* ctrl = node->AddComponent<MaterialItemInfoCtrl>();
    // The place the cell has to come back to when a drag ends.
    node->GetPlacement().SetLocalPosition({5.0f, 6.0f, 0.0f});
    stage::PointerRouter& router = stage::PointerRouter::GetInstance();
    using K = stage::PointerEventKind;
    // Leaves the drag open, so that the position can be checked in mid-drag. The caller must send
    // the DragEnd.
    const auto drag = [&] {
        router.Simulate(*node, stage::PointerEvent::Make(K::DragStart));
        router.Simulate(*node, stage::PointerEvent::DragBy({10.0f, -4.0f}));
        return node->GetPlacement().LocalPosition();
    };
    ctrl->InitData(101, 2, 4, false, 1, eLiveSkillEx_Type::eType_PengRen);
    EXPECT_EQ(drag(), stage::Vector3(5.0f, 6.0f, 0.0f)) << "locked: stays";
    // Ends the refused drag as well, so that the next one starts afresh.
    router.Simulate(*node, stage::PointerEvent::Make(K::DragEnd));

    ctrl->InitData(101, 2, 4, false, 5, eLiveSkillEx_Type::eType_PengRen);
    // The cell moves by the pointer's offset: 5 + 10 = 15 and 6 - 4 = 2.
    EXPECT_EQ(drag(), stage::Vector3(15.0f, 2.0f, 0.0f));
    router.Simulate(*node, stage::PointerEvent::Make(K::DragEnd));
    EXPECT_EQ(node->GetPlacement().LocalPosition(), stage::Vector3(5.0f, 6.0f, 0.0f));
}

TEST_F(MakingCellsTest, TheCellsAreMadeByTheirNames) {
    stage::ComponentFactory& factory = stage::ComponentFactory::GetInstance();
    // The factory finds components by these strings, so renaming a class without its registered
    // name would break whatever creates it by name.
    for (const char* name : {"DanFangItemCtrl", "DanLuInfoCtrl", "MaterialItemInfoCtrl", "UIDragItem"})
        EXPECT_TRUE(factory.Has(name)) << name;
}

}  // namespace
