// The standard item cell: the owned-item fill with its effect, lock and new
// marks, the gem sockets, the codex, box-shop, breakthrough and skill-book
// fills, a cell without some children, and the cell's count reading the main
// role's bag.

#include <gtest/gtest.h>

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"

namespace {

using itemtipstest::ItemTipsFixture;

// Each test gets one standard cell with a StoreItemCtrl on it, built on top of the item-tips
// fixture. Tests call a fill method on ctrl, then read the children of storeCell by name, so they
// pin down what the player sees as well as what the getters answer.
class StoreItemCtrlTest : public ItemTipsFixture {
protected:
    void SetUp() override {
        ItemTipsFixture::SetUp();
        // These strings feed the fallback names of the breakthrough slot. The quality words end in
        // a space because the type word is joined straight on: "Fine " and "Palm" give "Fine
        // Palm".
        Strings({{"358", "Fine "}, {"359", "Rare "}, {"707", "Palm"}, {"714", "Staff"}});
        // The effect test puts its qualities on both sides of this threshold, 5 and 6, so changing
        // it here means changing those rows too.
        CommonXML::Instance().m_nShowEffQuality = 6;
        role->m_bOpenEquipGem = true;
        storeCell = MakeStoreCell("StoreCell");
        ctrl = storeCell->AddComponent<StoreItemCtrl>();
        fx.Step(1);
    }
    // The item cell with the eleven children of the standard cell; each
    // gem socket holds its own icon.
    stage::SceneNode* MakeStoreCell(const std::string& name) {
        // MakeCell brings the children that the tests read but this method does not create, such
        // as the icon, ground, count and name.
        stage::SceneNode* root = MakeCell(name);
        stage::World& w = fx.GetWorld();
        for (const char* s : {StoreItemCtrl::kItem_Bg, StoreItemCtrl::kSprite_Sel, StoreItemCtrl::kSprite_Lock})
            w.CreateNode(s, root)->AddComponent<stage::ImageSprite>();
        // The inner call makes the socket, which then becomes the parent of the icon node. That
        // icon has the same name as the cell's main icon and differs only by sitting one level
        // lower.
        for (const char* s : StoreItemCtrl::kItem_Gem)
            w.CreateNode(UICommon::s_strIcon, w.CreateNode(s, root))->AddComponent<stage::ImageSprite>();
        w.CreateNode(StoreItemCtrl::kLabel_New, root)->AddComponent<stage::TextLabel>();
        return root;
    }
    bool On(const char* name) const { return Shown(name, storeCell); }
    // The lookup goes through the socket because the icon's name alone would also fit the cell's
    // main icon. The result is the icon's own active flag, which says nothing about whether the
    // socket around it is shown.
    bool GemIcon(int k) const { return Child(StoreItemCtrl::kItem_Gem[k], storeCell)->FindChild(UICommon::s_strIcon)->ActiveSelf(); }
    stage::TextLabel* CellLabel(const char* name) const { return Label(name, storeCell); }

    stage::SceneNode* storeCell = nullptr;
    StoreItemCtrl* ctrl = nullptr;
};

TEST_F(StoreItemCtrlTest, TheCellIsAComponentKindOfTheScreenDocuments) {
    auto made = stage::ComponentFactory::GetInstance().Create("StoreItemCtrl");
    // The cast proves that the name yields this very class, while for ItemDescCtrl it is enough
    // that the name is registered.
    EXPECT_NE(dynamic_cast<StoreItemCtrl*>(made.get()), nullptr);
    EXPECT_TRUE(stage::ComponentFactory::GetInstance().Has("ItemDescCtrl"));
}

TEST_F(StoreItemCtrlTest, AnOwnedItemFillsTheCellWithItsEffectLockAndNewMarks) {
    struct Case {
        const char* what;
        std::int32_t quality;
        bool nextUpgrade;
        bool locked;
        bool isNew;
        bool effect;
    };
    const Case cases[] = {
        {"below the effect quality", 5, false, false, false, false},
        {"one below, raised by the next upgrade", 5, true, true, false, true},
        {"at the effect quality, new", 6, false, false, true, true},
    };
    std::int64_t onlyID = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id is raised before use, so the rows get 101, 102 and 103 and no two items share
        // one. The last argument is the stack size, which the count label must show as "4".
        auto item = Item(1001, c.quality, ++onlyID, 4);
        item->m_bIsLock = c.locked;
        // Entering the bag through AddItem is what earns the new mark here. The other two rows
        // skip this call and expect the label hidden.
        if (c.isNew) role->AddItem(item, 4, eType_Pack, false, false, false, c.quality);
        // The last argument counts the next upgrade into the effect check: quality 5 plus one
        // reaches the threshold of 6, while the first row stays at 5 and gets no effect.
        ctrl->InitItemData(item, ItemShowType::eType_SpoilPack, true, false, true, c.nextUpgrade);
        EXPECT_EQ(ctrl->GetCharItem(), item);
        EXPECT_EQ(ctrl->GetCharItemID(), 1001);
        EXPECT_EQ(ctrl->GetShowType(), ItemShowType::eType_SpoilPack);
        EXPECT_EQ(Effect(storeCell)->Enabled(), c.effect);
        EXPECT_EQ(Sprite(UICommon::s_strIcon, storeCell)->SpriteName(), "icon_1001");
        EXPECT_EQ(CellLabel(UICommon::s_strCount)->Text(), "4");
        EXPECT_TRUE(On(StoreItemCtrl::kSprite_Sel));
        EXPECT_EQ(On(StoreItemCtrl::kSprite_Lock), c.locked);
        EXPECT_EQ(On(StoreItemCtrl::kLabel_New), c.isNew);
    }
}

TEST_F(StoreItemCtrlTest, ANullItemHidesTheCellAndAnEmptyOneClearsItAndLeavesItShown) {
    // A real item goes in first so that the clearing below has an icon, a ground and a selection
    // mark to remove.
    ctrl->InitItemData(Item(1001, 3, 7), ItemShowType::eType_StorePack, true, false, true, false);
    // An empty item is an object that carries the null id, which the control treats differently
    // from a null pointer.
    auto empty = Item(CCharItem::kNullItemID, 0, 0);
    ctrl->InitItemData(empty, ItemShowType::eType_StorePack, true, false, true, false);
    EXPECT_TRUE(storeCell->ActiveSelf());
    EXPECT_FALSE(On(UICommon::s_strIcon)) << "icon cleared";
    EXPECT_EQ(Sprite(UICommon::s_strGround, storeCell)->SpriteName(), "QualityBg1");
    EXPECT_FALSE(On(StoreItemCtrl::kSprite_Sel));
    EXPECT_FALSE(On(StoreItemCtrl::kSprite_Lock));
    EXPECT_FALSE(On(StoreItemCtrl::kItem_Gem[0]));

    // The cell is still active from the empty fill, so finding it hidden afterwards is the work of
    // this call alone.
    ctrl->InitItemData(nullptr, ItemShowType::eType_StorePack, false, false, true, false);
    EXPECT_FALSE(storeCell->ActiveSelf());
    EXPECT_EQ(ctrl->GetCharItem(), empty) << "a null item is not remembered";
}

TEST_F(StoreItemCtrlTest, GemSocketsFollowTheHolesOnlyOnEquipmentWithTheSwitchOn) {
    struct Case {
        const char* what;
        std::int32_t itemID;
        bool gemSwitch;
        bool sockets[3];
        bool icons[3];
    };
    const Case cases[] = {
        {"equipment, switch on", 2001, true, {true, true, false}, {false, true, false}},
        {"equipment, switch off", 2001, false, {false, false, false}, {false, false, false}},
        {"not equipment", 1001, true, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role->m_bOpenEquipGem = c.gemSwitch;
        auto item = Item(c.itemID, 2, 9);
        // A hole of 0 is open but holds no gem, so socket 1 shows without an icon. The hole with
        // 5001 shows both socket and icon, and the third socket stays hidden because the item has
        // two holes.
        item->AddHole(0);
        item->AddHole(5001);
        ctrl->InitItemData(item, ItemShowType::eType_StorePack, false, false, true, false);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(On(StoreItemCtrl::kItem_Gem[k]), c.sockets[k]) << "socket " << k + 1;
            // The icon's state matters only inside a shown socket, so hidden sockets are not asked
            // about it.
            if (c.sockets[k]) {
                EXPECT_EQ(GemIcon(k), c.icons[k]) << "socket " << k + 1;
            }
        }
        // The hole list is taken over in all three rows, even where the switch or the item kind
        // keeps the sockets hidden.
        EXPECT_EQ(ctrl->GetHoleList(), (std::vector<std::int32_t>{0, 5001}));
    }
}

TEST_F(StoreItemCtrlTest, CodexAndBoxShopCellsFillByRowWithTheFirstQuality) {
    const auto row = uicommoncell::ItemRow(1001);
    // Filling with owned equipment first gives the row fill something to drop, so the null item
    // below is a real change.
    ctrl->InitItemData(Item(2001, 2, 9), ItemShowType::eType_StorePack, false, false, true, false);
    ctrl->InitItemDataEx(row, true);
    EXPECT_EQ(ctrl->GetItemID(), 1001);
    EXPECT_EQ(ctrl->GetCharItem(), nullptr) << "a cell filled by row shows no owned item";
    EXPECT_EQ(ctrl->GetCount(), 1);
    EXPECT_EQ(Sprite(UICommon::s_strGround, storeCell)->SpriteName(), "QualityBg3");
    EXPECT_EQ(Sprite(UICommon::s_strGround, storeCell)->GetColour(), stage::Colour::Black());
    EXPECT_FALSE(On(StoreItemCtrl::kSprite_Lock));
    EXPECT_FALSE(On(StoreItemCtrl::kLabel_New));
    EXPECT_FALSE(On(StoreItemCtrl::kItem_Gem[0]));
    // The same row with the flag off must turn the ground white again, since a reused cell would
    // otherwise keep the black tint.
    ctrl->InitItemDataEx(row, false);
    EXPECT_EQ(Sprite(UICommon::s_strGround, storeCell)->GetColour(), stage::Colour::White());

    ctrl->InitBoxShopItem(row, 7);
    EXPECT_EQ(ctrl->GetCount(), 7);
    EXPECT_TRUE(On(UICommon::s_strCount));
    EXPECT_EQ(CellLabel(UICommon::s_strCount)->Text(), "7");

    // The id was 1001 from the fills before, so reading 0 shows that a null row still resets it.
    ctrl->InitItemDataEx(nullptr, false);
    EXPECT_EQ(ctrl->GetItemID(), 0) << "no row: nothing more is done";
}

TEST_F(StoreItemCtrlTest, ABreakthroughMaterialCountsAgainstTheBagAndFallsBackToItsQualityAndTypeNames) {
    struct Case {
        const char* what;
        std::int64_t id;
        // Here count is the amount needed and held is what the bag has. The label puts the need
        // first: needing 2 and holding 1 reads "2/1" in red, and holding 2 reads "2/2" in white.
        std::int32_t quality, count, type, held;
        const char* countText;
        bool red;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {
        {"a table skill, fewer held", 3001, 2, 2, 3, 1, "2/1", true, "", "skill_3001"},
        {"a table skill, enough held", 3001, 2, 2, 3, 2, "2/2", false, "", "skill_3001"},
        {"no id: the count alone", 0, 1, 5, 3, 0, "5", false, "Fine Palm", ""},
        {"no skill row: the fallback name", 999, 2, 1, 10, 0, "1/0", true, "Rare Staff", ""},
        {"ranks outside the names", 999, 8, 1, 12, 0, "1/0", true, "", ""},
    };
    std::int64_t onlyID = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the stock of one row would add to the next: the second row would count 1 +
        // 2 = 3 held instead of 2.
        role->GetBag()->Clear();
        if (c.held > 0) Hold(3001, c.held, ++onlyID);
        ctrl->InitTupoItem(c.id, c.quality, c.count, c.type);
        stage::TextLabel* count = CellLabel(UICommon::s_strCount);
        EXPECT_EQ(count->Text(), c.countText);
        EXPECT_EQ(count->GetColour(), c.red ? stage::Colour::Red() : stage::Colour::White());
        stage::TextLabel* name = CellLabel(StoreItemCtrl::kLabel_New);
        // Rows with an icon have a skill row that supplies the name, so the name is compared only
        // where the fallback applies.
        if (std::string(c.icon).empty()) {
            EXPECT_EQ(name->Text(), c.name);
        }
        // The name colour is looked up at 18 plus the quality, so quality 2 reads entry 20.
        EXPECT_EQ(name->GetColour(), itemcelltest::ConfigColour(18 + c.quality));
        // The cell is reused across rows, so an empty name here also proves that the skill icon of
        // an earlier row was cleared.
        EXPECT_EQ(Sprite(UICommon::s_strIcon, storeCell)->SpriteName(), c.icon);
        EXPECT_EQ(Sprite(UICommon::s_strGround, storeCell)->SpriteName(), "QualityBg" + std::to_string(c.quality));
    }
}

// A made skill as a breakthrough slot: its player's name shows as typed.
TEST_F(StoreItemCtrlTest, ABreakthroughSlotShowsAMadeSkillsNameAsTyped) {
    S_CustomSkill record;
    record.lOnlyID = 880001;
    GameCustomSkillMgr& made = GameCustomSkillMgr::GetInstance();
    made.AddCustomSkill(&record);
    ASSERT_NE(made.GetCustomSkill(880001), nullptr);
    for (const std::string& name : typednames::Names()) {
        // The name is changed on the manager's own entry, and the slot is filled again each time
        // so that it reads the new one.
        made.GetCustomSkill(880001)->strSkillName = name;
        ctrl->InitTupoItem(880001, 2, 1, 3);
        const std::string shown = CellLabel(StoreItemCtrl::kLabel_New)->Text();
        EXPECT_EQ(typednames::Visible(shown), name) << shown;
        EXPECT_TRUE(typednames::Plain(shown)) << shown;
    }
    // The manager is a singleton that outlives the fixture, so the made skill is taken out again
    // for the tests that follow.
    made.ClearAll();
}

TEST_F(StoreItemCtrlTest, ASkillBookCellShowsItsCountOnlyAboveOne) {
    auto book = Item(3001, 4, 40);
    ctrl->InitSkillData(book, 1);
    EXPECT_FALSE(On(UICommon::s_strCount));
    EXPECT_TRUE(On(UICommon::s_strIcon));
    EXPECT_EQ(Sprite(UICommon::s_strIcon, storeCell)->SpriteName(), "skill_3001");
    EXPECT_EQ(Sprite(UICommon::s_strGround, storeCell)->SpriteName(), "QualityBg4");
    // Quality 4 gives colour entry 18 + 4 = 22, the same rule as for the breakthrough slot.
    EXPECT_EQ(CellLabel(UICommon::s_strName)->GetColour(), itemcelltest::ConfigColour(22));
    ctrl->InitSkillData(book, 3);
    EXPECT_TRUE(On(UICommon::s_strCount));
    EXPECT_EQ(CellLabel(UICommon::s_strCount)->Text(), "3");

    ctrl->InitSkillData(Item(1001, 2, 41), 1);
    EXPECT_FALSE(On(UICommon::s_strIcon)) << "no skill row: no icon";
    EXPECT_EQ(CellLabel(UICommon::s_strName)->Text(), "");

    // This differs from InitItemData, which leaves the cell shown for an empty item.
    ctrl->InitSkillData(Item(CCharItem::kNullItemID, 0, 0), 1);
    EXPECT_FALSE(storeCell->ActiveSelf()) << "an empty item clears and hides the cell";
    // The cell is shown again first, otherwise the null check below would pass on the hiding done
    // just before.
    storeCell->SetActive(true);
    ctrl->InitSkillData(nullptr, 1);
    EXPECT_FALSE(storeCell->ActiveSelf());
}

TEST_F(StoreItemCtrlTest, ACellWithoutSomeChildrenSkipsOnlyTheirSteps) {
    stage::SceneNode* bare = MakeStoreCell("Bare");
    for (const char* s : {StoreItemCtrl::kSprite_Lock, StoreItemCtrl::kItem_Gem[1], StoreItemCtrl::kLabel_New,
                          UICommon::s_strCount, StoreItemCtrl::kSprite_Sel})
        fx.GetWorld().Destroy(Child(s, bare));
    // The step comes between the destruction and the new control, so the control meets a cell
    // whose children are already gone.
    fx.Step(1);
    auto* cellCtrl = bare->AddComponent<StoreItemCtrl>();
    // The item is chosen to reach for the missing children: it is locked, asks for the selection
    // mark and has a second hole whose socket was destroyed. Getting through all three fills is
    // half of the test.
    auto item = Item(2001, 6, 11);
    item->m_bIsLock = true;
    item->AddHole(0);
    item->AddHole(5001);
    cellCtrl->InitItemData(item, ItemShowType::eType_StorePack, true, false, true, false);
    cellCtrl->InitTupoItem(3001, 2, 2, 1);
    cellCtrl->InitSkillData(Item(3001, 2, 12), 3);
    EXPECT_TRUE(Shown(StoreItemCtrl::kItem_Gem[0], bare));
    // The first fill had quality 6 and the later two had 2, so this ground shows that the later
    // fills still did their remaining steps.
    EXPECT_EQ(Sprite(UICommon::s_strGround, bare)->SpriteName(), "QualityBg2");
}

TEST_F(StoreItemCtrlTest, TheCellCountsWhatTheMainRolesBagHolds) {
    Hold(1001, 3, 77);
    // The 5 is the amount asked for and the 3 is the stack held above. The held amount comes first
    // here, the reverse of the breakthrough slot.
    UICommon::SetItemBaseIcon(storeCell, 1001, 3, 5, false, false, true, true, false, false, false, false);
    EXPECT_EQ(CellLabel(UICommon::s_strCount)->Text(), "3/5");
}

}  // namespace
