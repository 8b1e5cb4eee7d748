// The item tips screen on its shipped document: the two layouts, the
// operation grid and its buttons, the level, type, price, exchange and codex
// labels, the description and equipment detail texts, the openings without
// an item or without a row, the level-up selections across openings, the
// lifecycle, the dirty-screen refresh and the description row control.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Items/ItemDescCtrl.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/PlayerData/CTreasureBox.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CSuitEquipTableFixture.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "TervaloUtil/Tables/CTuJianTableFixture.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using itemtipstest::Cells;
using itemtipstest::Install;
using itemtipstest::ItemTipsFixture;

// One number serves twice: it is the id of a Prop row in the item table and the treasure box id
// given to CommonXML in SetUp. If the two drift apart, the box cases of the use button test meet
// an ordinary prop.
constexpr std::int32_t kBox = 7001;
// Differs in x and y from the popup's place of 0, 40, 0, so a position check tells which of the
// two layouts placed the panel.
const stage::Vector3 kDesignPos{-180.0f, 12.0f, 0.0f};

// Drives the real screen over a loaded document and small tables. A test opens an item through
// OpenBag or OpenById, which both end in RefeashItemInfo, and then reads the result from the
// widgets in ui. The role, bag and host come from the base fixture and keep their state between
// the openings of one test, so a looped case has to set each switch it depends on.
class ItemInfoTipsTest : public ItemTipsFixture {
protected:
    void SetUp() override {
        ItemTipsFixture::SetUp();
        // What a row leaves out matters as much as what it holds: 7001 has no use text, 6001 has
        // one but adds no TP, 2103 gets no equipment row below, and 3002 gets no skill row.
        // Filling such a gap changes what several tests prove.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strType", "Prop"}, {"m_strShow", "Prop"}, {"m_strDesc", "A stone"},
             {"m_strIconFile", "icon_1001"}, {"m_strQuality", "3*60|4*40"}, {"m_strUseBtnDesc", "Use"},
             {"m_strSellBtnDesc", "Sell"}},
            {{"m_nID", "2001"}, {"m_strName", "Helm"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"},
             {"m_strEquipShow", "Armour"}, {"m_strDesc", "Old helm"}, {"m_strIconFile", "icon_2001"},
             {"m_nSuitID", "5"}, {"m_strSellBtnDesc", "Sell"}},
            {{"m_nID", "2101"}, {"m_strName", "Sword"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"},
             {"m_strEquipShow", "Weapon"}, {"m_nWeaponKind", "2"}, {"m_strDesc", "Sharp"},
             {"m_strUseBtnDesc", "Wear"}, {"m_strSellBtnDesc", "Sell"}},
            {{"m_nID", "2102"}, {"m_strName", "Fan"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "2103"}, {"m_strName", "Cap"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}, {"m_strShow", "Book"}, {"m_strDesc", "Palm book"}},
            {{"m_nID", "3002"}, {"m_strType", "Skill"}, {"m_strDesc", "Lost book"}},
            {{"m_nID", "6001"}, {"m_strType", "Food"}, {"m_strDesc", "Bun"}, {"m_strUseBtnDesc", "Eat"}},
            {{"m_nID", "6002"}, {"m_strType", "Food"}, {"m_strDesc", "Soup"}, {"m_strUseBtnDesc", "Eat"},
             {"m_nAddTP", "5"}},
            {{"m_nID", "7001"}, {"m_strType", "Prop"}, {"m_strDesc", "Box"}},
            {{"m_nID", "8001"}, {"m_strType", "Prop"}, {"m_strDesc", "Page"}, {"m_strExChangeInfo", "5|3001"}},
            {{"m_nID", "8002"}, {"m_strType", "Prop"}, {"m_strDesc", "Torn"}, {"m_strExChangeInfo", "2|3002"}},
        });
        // Skill 3001 points at 3003 twice, with 0.15 and 0.2, which the texts show as +15% and
        // -20%. It needs weapon kind 4 while the sword 2101 is kind 2, which is what brings up the
        // note about another weapon.
        Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "3001"}, {"m_strSkillIcon", "skill_3001"}, {"m_nNeedWeapon", "4"}, {"m_nExtraAtt", "8"},
              {"m_strStrengthenSkill", "3003#1~0.15"}, {"m_strKeZhiSkill", "3003*0.2"}},
             {{"m_nID", "3003"}, {"m_strName", "Blade"}}});
        // The levels 12 and 15 differ from the 9 the level test gives its items, so the label
        // tells a row's level from the item's own.
        Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "2101"}, {"m_nlevel", "12"}},
                                                  {{"m_nID", "2102"}, {"m_nlevel", "15"}, {"m_bIsSpeWeapon", "True"}}});
        // The row is for level 7 only. A helm of level 8 finds none, which the detail text test
        // uses.
        Install<CSuitEquipTable, CSuitEquipTableFixture>({{{"m_nIndex", "1"}, {"m_nID", "2001"}, {"m_nlevel", "7"}}});
        Install<CSuitTable, CSuitTableFixture>({{{"m_nID", "5"}, {"m_strName", "Crane"}, {"m_nEquipID1", "2001"}}});
        Install<CStationTable, CStationTableFixture>({{{"m_nID", "3"}, {"m_strName", "Lake"}}});
        // The only codex row is for food 6001; 6002 is food as well but has no entry.
        Install<CTuJianTable, CTuJianTableFixture>(
            {{{"m_nID", "1"}, {"m_strType", "Food"}, {"m_nItemID", "6001"}, {"m_strDesc", "Kitchen"}}});
        Strings({{"163", "Need {0}/{1}"}, {"211", "Other weapon"}, {"515", "Found in {0}"},
                 {"800", "Buried at {0} {1}x{2}"}, {"184", "Extra attack"}, {"219", "Strengthens: {0}"},
                 {"220", "Restrains: {0}"}});
        CommonXML::Instance().m_nShowEffQuality = 6;
        CommonXML::Instance().m_nTreasureBoxItemID = kBox;
        // The update hub is a singleton, so a dirty flag raised by an earlier test would otherwise
        // carry over into this one.
        UIUpdate::ResetInstance();

        root = screendoc::LoadScreen("ItemInfoTips");
        ASSERT_NE(root, nullptr);
        // Placed before InitLogic, so the panel already stands here when the screen is set up. The
        // layout test expects a bag opening to leave it at this spot.
        root->FindChild("ItemTipsInfo")->GetPlacement().SetLocalPosition(kDesignPos);
        screen.InitLogic("ItemInfoTips");
        host->registry[eUI_ItemInfoTips] = &screen;
        // Starts hidden, so that a later IsShow can only come from an opening.
        screen.SetVisible(false);
        ui = screen.GetItemInfoTipsUI();
        ASSERT_NE(ui, nullptr);
    }
    // The table pointers are static and outlive the fixture; left set, they would still lead a
    // later test to the tables of this one.
    void TearDown() override {
        CEquipTable::m_instance = nullptr;
        CSuitEquipTable::m_instance = nullptr;
        CSuitTable::m_instance = nullptr;
        CStationTable::m_instance = nullptr;
        CTuJianTable::m_instance = nullptr;
        ItemTipsFixture::TearDown();
    }
    // The last argument picks the layout: false is the bag layout used here, true the popup. Tests
    // that want the popup call RefeashItemInfo themselves.
    void OpenBag(std::shared_ptr<CCharItem> item, ItemShowType type = ItemShowType::eType_StorePack) {
        screen.RefeashItemInfo(std::move(item), type, nullptr, false, false);
    }
    // Opens from a table id with no held item behind it, so there is no unique id and no operation
    // button. The last argument, warm, asks for the codex hint.
    void OpenById(std::uint16_t id, bool warm = false, ItemShowType type = ItemShowType::eType_StorePack) {
        screen.RefeashItemInfo(id, 1, type, nullptr, false, true, false, false, warm);
    }
    // Reads the node's own flag and not its parents', so a part can count as on while the whole
    // screen is hidden. A null component counts as off.
    static bool On(const stage::NodeComponent* c) { return c != nullptr && c->Node()->ActiveSelf(); }
    // The raw text with its colour tags, which the tests rely on: the tag at the start tells which
    // path wrote the description.
    std::string Detail() const { return ui->GetLabel_EuipDetailInfoObject()->Text(); }
    stage::Vector3 PanelPos() const { return ui->GetItemTipsInfoObject()->GetPlacement().LocalPosition(); }

    stage::SceneNode* root = nullptr;
    ItemInfoTipsLogic screen;
    // Borrowed from the screen, and null until SetUp has run InitLogic.
    ItemInfoTipsUI* ui = nullptr;
};

TEST_F(ItemInfoTipsTest, TheBagLayoutHidesThePopupPartsAndThePopupLayoutShowsThemHigher) {
    OpenBag(Item(1001, 3, 5));
    EXPECT_TRUE(screen.IsShow());
    EXPECT_FALSE(On(ui->GetButton_CloseObject()));
    EXPECT_FALSE(On(ui->GetSprite_ItemCommonBGObject()));
    EXPECT_FALSE(On(ui->GetSprite_ItemTipsBgObject()));
    EXPECT_EQ(PanelPos(), kDesignPos);
    EXPECT_FALSE(screen.ShowStoreItemTips());

    // The same item again, so the layout flag alone accounts for the parts that appear and for the
    // panel's move.
    screen.RefeashItemInfo(Item(1001, 3, 5), ItemShowType::eType_StorePack, nullptr, false, true);
    EXPECT_TRUE(On(ui->GetButton_CloseObject()));
    EXPECT_TRUE(On(ui->GetSprite_ItemCommonBGObject()));
    EXPECT_TRUE(On(ui->GetSprite_ItemTipsBgObject()));
    EXPECT_EQ(PanelPos(), stage::Vector3(0.0f, 40.0f, 0.0f));
}

TEST_F(ItemInfoTipsTest, TheOperationGridShowsOnlyInTheBagLayoutOutsideGiveModeAndNarrowsForThreeButtons) {
    struct Case {
        const char* what;
        std::int32_t itemID;
        bool popup, give, quickSell, dropQuickSell;
        bool grid;
        float width;
    };
    // The order counts: the last case destroys the quick-sell button for good, so a case that
    // needs it has to stand before that one. The narrow width of 170 takes all three buttons, use,
    // sell and quick-sell; equipment on a quick-sell page has them, while a prop there stays at
    // 210.
    const Case cases[] = {
        {"bag, use and sell", 1001, false, false, false, false, true, 210.0f},
        {"bag, give mode", 1001, false, true, false, false, false, 210.0f},
        {"popup", 1001, true, false, false, false, false, 210.0f},
        {"equipment on a quick-sell page: three", 2101, false, false, true, false, true, 170.0f},
        {"a prop on a quick-sell page", 1001, false, false, true, false, true, 210.0f},
        {"three wanted, the quick-sell button missing", 2101, false, false, true, true, true, 210.0f},
    };
    StoreLogic& bag = BagScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bag screen keeps give mode from one case to the next, so each case either enters it
        // or leaves it through the close button.
        if (c.give) {
            bag.ShowGive(1);
        } else {
            bag.Button_CloseOnButtonClick(nullptr);
        }
        bag.SetStoreShowType(c.quickSell ? eStoreShowType::eShowType_Equip : eStoreShowType::eShowType_All);
        if (c.dropQuickSell) {
            // The step after Destroy lets the world finish the removal before the screen opens and
            // counts its buttons.
            fx.GetWorld().Destroy(NodeOf(ui->GetButton_QuickSellObject()));
            fx.Step(1);
        }
        screen.RefeashItemInfo(Item(c.itemID, 3, 5), ItemShowType::eType_StorePack, nullptr, false, c.popup);
        EXPECT_EQ(On(ui->GetItemOperationInfoObject()), c.grid);
        // Checked for a hidden grid too: give mode and the popup leave the width at 210.
        EXPECT_EQ(ui->GetItemOperationInfoObject()->cellWidth, c.width);
    }
}

TEST_F(ItemInfoTipsTest, TheUseButtonFollowsTheUseTextFoodValuesAndTheKnownBoxLocation) {
    struct Case {
        const char* what;
        std::int32_t itemID;
        bool boxData;
        bool use;
        const char* detail;
    };
    // The use text alone does not decide. 6001 has the text Eat but no button, since it adds
    // neither TP nor hunger, while the box has no use text and still gets a button until its
    // location is known.
    const Case cases[] = {
        {"a prop with a use text", 1001, false, true, "[323325]A stone[-]\n"},
        {"food without TP or hunger", 6001, false, false, "[323325]Bun[-]\n"},
        {"food with TP", 6002, false, true, "[323325]Soup[-]\n"},
        {"the box, location unknown", kBox, false, true, "[323325]Box[-]\n"},
        {"the box, location known", kBox, true, false, "[323325]Box[-]\nBuried at Lake 4x5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTreasureBox* box = role->GetTreasureBoxData();
        ASSERT_NE(box, nullptr);
        // Only this id tells a known location from an unknown one; station and position are filled
        // in for every case. With the box id set, station 3 is looked up as Lake and the text
        // becomes "Buried at Lake 4x5".
        box->m_nItemID = c.boxData ? kBox : 0;
        box->m_nStationID = 3;
        box->m_nPosX = 4;
        box->m_nPosY = 5;
        OpenBag(Item(c.itemID, 2, 5));
        EXPECT_EQ(On(ui->GetButton_UseObject()), c.use);
        EXPECT_EQ(Detail(), c.detail);
    }
    // The loop ended on the box with a known location, so this is the label of a button that was
    // just hidden.
    EXPECT_EQ(ui->GetLabel_ItemUseObject()->Text(), "");
}

TEST_F(ItemInfoTipsTest, ThePriceLabelIsHiddenAfterEveryBagOpening) {
    auto item = Item(1001, 3, 5);
    item->m_nPrice = 50;
    // Switched on by hand first, so the hidden state below is the opening's own work. The price is
    // still written into the hidden label.
    NodeOf(ui->GetLabel_MoneyObject())->SetActive(true);
    OpenBag(item);
    EXPECT_FALSE(On(ui->GetLabel_MoneyObject()));
    EXPECT_EQ(ui->GetLabel_MoneyObject()->Text(), "50");
}

TEST_F(ItemInfoTipsTest, TheLevelIsTheItemsOwnForSuitsAndOpenSpecialWeaponsElseTheEquipmentRows) {
    struct Case {
        const char* what;
        std::int32_t itemID;
        bool speWeapon;
        const char* level;
        bool shown;
    };
    // 2102 is the telling pair: with the switch on it shows the item's own 9, with it off the 15
    // of its equipment row. Where no row exists the label reads 1, which stays visible for
    // equipment and is hidden for a prop.
    const Case cases[] = {
        {"suit equipment", 2001, false, "7", true},
        {"plain equipment", 2101, false, "12", true},
        {"special weapon, switch on", 2102, true, "9", true},
        {"special weapon, switch off", 2102, false, "15", true},
        {"equipment without a row", 2103, false, "1", true},
        {"not equipment", 1001, false, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The role keeps the switch between cases, so it is written each time, also where the item
        // does not depend on it.
        role->IsOpenSpeWeapon(c.speWeapon);
        auto item = Item(c.itemID, 2, 5);
        // The helm's 7 matches its suit-equipment row; the others get 9, which no equipment row
        // holds, so a 9 in the label can only be the item's own level.
        item->m_nLevel = c.itemID == 2001 ? 7 : 9;
        if (c.itemID == 2001) item->m_nSuitID = 5;
        OpenBag(item);
        EXPECT_EQ(ui->GetItem_DecObject()->Text(), c.level);
        EXPECT_EQ(On(ui->GetItem_DecObject()), c.shown);
    }
}

TEST_F(ItemInfoTipsTest, EquipmentInTheEquipmentContextsGetsTheDetailTextAndOtherwiseItsDescription) {
    struct Case {
        ItemShowType type;
        const char* detail;
    };
    // The two paths show in the colour: 000000 comes from the equipment detail text, 323325 from
    // the plain description. The words are the same in both.
    const Case cases[] = {
        {ItemShowType::eType_StorePack, "[000000]Sharp[-]\n"},
        {ItemShowType::eType_WishTreeEquip, "[000000]Sharp[-]\n"},
        {ItemShowType::eType_SpoilExp, "[323325]Sharp[-]\n"},
        {ItemShowType::eType_TuJian, "[323325]Sharp[-]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        OpenBag(Item(2101, 3, 5), c.type);
        EXPECT_EQ(Detail(), c.detail);
        EXPECT_EQ(ui->GetLabel_ItemTypeObject()->Text(), "Weapon");
    }
    // The openings before this one had unique id 5, so the 0 below shows that the id form drops
    // it. The id form also writes its own colour frame, with a blank line and an open white tag.
    OpenById(1001);
    EXPECT_EQ(Detail(), "[000000]A stone\n\n[FFFFFF]");
    EXPECT_EQ(ui->GetLabel_ItemTypeObject()->Text(), "Prop");
    EXPECT_EQ(screen.LastOnlyID(), 0);
    EXPECT_FALSE(On(ui->GetItemOperationInfoObject()));
    EXPECT_FALSE(On(ui->GetButton_UseObject()));
    EXPECT_FALSE(On(ui->GetButton_ItemSellObject()));
}

// The roster's skill texts in the tips' forms: the bonuses plain, the
// relations of both kinds in lines under the bag's titles.
TEST_F(ItemInfoTipsTest, SkillItemsAndExchangeTargetsAppendTheSkillTexts) {
    const std::string relation = "Strengthens: Blade +15%\nRestrains: Blade -20%";
    // The bonus text ends with a line break and the relation text does not, so each extra break in
    // the expectations below is one the screen adds.
    const std::string bonus = "Extra attack +8\n";
    // This item is not in the bag. The relations come from the skill row alone, while the bonus
    // needs a bag item with the same unique id, which the Hold below provides.
    OpenBag(Item(3001, 2, 31));
    EXPECT_EQ(Detail(), "[323325]Palm book[-]\n" + relation + "\n[-]") << "no bag item of the unique id";
    OpenBag(Hold(3001, 1, 31));
    EXPECT_EQ(Detail(), "[323325]Palm book[-]\n" + relation + "\n" + bonus + "[-]")
        << "the attribute text of the unique id";
    // The exchange text 5|3001 names skill 3001 as target. Its bonus comes first and its relations
    // after, the reverse of a skill item, and no held item is needed.
    OpenBag(Item(8001, 2, 32));
    EXPECT_EQ(Detail(), "[323325]Page[-]\n" + bonus + relation);
    // With adventure open the same item gains one line break at the end and nothing else.
    role->IsOpenAdventure(true);
    OpenBag(Item(8001, 2, 32));
    EXPECT_EQ(Detail(), "[323325]Page[-]\n" + bonus + relation + "\n");
    // By id, a skill item shows relations and bonus, but an exchange item shows only the bonus of
    // its target.
    OpenById(3001);
    EXPECT_EQ(Detail(), "[000000]Palm book\n\n[FFFFFF]" + relation + "\n" + bonus);
    OpenById(8001);
    EXPECT_EQ(Detail(), "[000000]Page\n\n[FFFFFF]" + bonus);
}

TEST_F(ItemInfoTipsTest, AnExchangeTargetWithoutASkillRowStopsTheRefreshAfterItsAttributeText) {
    auto item = Item(1001, 3, 5);
    item->m_nPrice = 9;
    OpenBag(item);
    EXPECT_TRUE(On(ui->GetButton_UseObject()));
    // The target 3002 is a skill item without a skill row. The refresh has written the description
    // by then and ends there, so price and buttons keep what item 1001 left: 8002 has no use text,
    // and yet the use button stays on.
    OpenBag(Item(8002, 3, 6));
    EXPECT_EQ(Detail(), "[323325]Torn[-]\n") << "a skill item without a skill row has no bonuses";
    EXPECT_EQ(ui->GetLabel_MoneyObject()->Text(), "9") << "the price of the previous item";
    EXPECT_TRUE(On(ui->GetButton_UseObject())) << "the buttons of the previous item";
}

TEST_F(ItemInfoTipsTest, TheExchangeNeedShowsWhileTheBagHoldsFewer) {
    // The need of 5 is held against all bag stacks of the item id, not the one shown. Two give
    // "Need 2/5"; the three held under another unique id bring the sum to 5, and the label goes.
    Hold(8001, 2, 70);
    OpenBag(Item(8001, 1, 70));
    EXPECT_TRUE(On(ui->GetLabel_ItemExchangeInfoObject()));
    EXPECT_EQ(ui->GetLabel_ItemExchangeInfoObject()->Text(), "Need 2/5");
    Hold(8001, 3, 71);
    OpenBag(Item(8001, 1, 70));
    EXPECT_FALSE(On(ui->GetLabel_ItemExchangeInfoObject()));

    stage::LogCapture log;
    // The text asks for a third value although only two are passed, held and needed. The
    // formatting fails, the label gets the unformatted text, and one error is logged.
    Strings({{"163", "Need {0}/{2}"}});
    role->GetBag()->Clear();
    OpenBag(Item(8001, 1, 70));
    EXPECT_EQ(ui->GetLabel_ItemExchangeInfoObject()->Text(), "Need {0}/{2}") << "shown raw";
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

TEST_F(ItemInfoTipsTest, TheCodexHintNeedsTheWarmFlagAndACodexRowOfTheItemsKind) {
    OpenById(6001, true);
    EXPECT_EQ(ui->GetLabel_ItemWarmObject()->Text(), "Found in Kitchen");
    // Comes right after a warm opening of the same item, so it also proves that the old hint is
    // cleared and not just left unwritten.
    OpenById(6001, false);
    EXPECT_EQ(ui->GetLabel_ItemWarmObject()->Text(), "");
    // The two empty results have different causes: 6002 is of a codex kind but has no row, while
    // 1001 is a prop, which has no codex kind at all.
    OpenById(6002, true);
    EXPECT_EQ(ui->GetLabel_ItemWarmObject()->Text(), "") << "no codex row";
    OpenById(1001, true);
    EXPECT_EQ(ui->GetLabel_ItemWarmObject()->Text(), "") << "no codex kind";
}

TEST_F(ItemInfoTipsTest, NoItemClearsTheDisplayAndAMissingRowStopsAfterTheIconCell) {
    OpenBag(Item(2101, 3, 5));
    OpenBag(nullptr);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(Detail(), "");
    EXPECT_EQ(ui->GetLabel_ItemTypeObject()->Text(), "");
    EXPECT_EQ(ui->GetItem_DecObject()->Text(), "");
    EXPECT_FALSE(On(ui->GetItem_DecObject()));
    EXPECT_FALSE(On(ui->GetItemOperationInfoObject()));

    stage::LogCapture log;
    // The null opening has cleared the labels, so the sword is shown again to give the loop a text
    // that must survive.
    OpenBag(Item(2101, 3, 5));
    // None of these ids has an item row. 65535 is the largest value of the 16-bit id, so the cast
    // below changes none of them.
    for (std::int32_t bad : {0, 65535, 9999}) {
        SCOPED_TRACE(bad);
        OpenBag(Item(bad, 3, 6));
        EXPECT_EQ(Detail(), "[000000]Sharp[-]\n") << "the labels of the previous item";
        EXPECT_EQ(ui->GetLabel_ItemTypeObject()->Text(), "Weapon");
        // The item is stored before its row is looked up: the screen already holds the new item
        // while the labels still show the sword.
        EXPECT_EQ(screen.CurICharItem()->m_nItemID, bad);
        screen.RefeashItemInfo(static_cast<std::uint16_t>(bad), 1, ItemShowType::eType_StorePack, nullptr, false, true, true, false,
                               true);
        EXPECT_EQ(Detail(), "[000000]Sharp[-]\n");
    }
}

TEST_F(ItemInfoTipsTest, TheItemIdFormKeepsTheLevelUpSelectionsOfTheNextBagOpening) {
    OpenById(1001);
    // The selections are dropped when the unique id changes from one held item to another. The id
    // form left the last id at 0, so opening 91 keeps the list, 91 again keeps it, and 92 empties
    // it.
    screen.SelItems().push_back(Item(2001, 2, 90));
    OpenBag(Item(2001, 2, 91));
    EXPECT_EQ(screen.SelItems().size(), 1u) << "nothing held was shown before";
    OpenBag(Item(2001, 2, 91));
    EXPECT_EQ(screen.SelItems().size(), 1u) << "the same item again";
    OpenBag(Item(2001, 2, 92));
    EXPECT_TRUE(screen.SelItems().empty()) << "another held item";
}

TEST_F(ItemInfoTipsTest, ShowingStartsOnTheTipsPanelAndHidingForgetsTheHeroAndTheEffect) {
    stage::SceneNode* panel = NodeOf(ui->GetEquipIntensifyInfoObject());
    stage::SceneNode* eff = NodeOf(ui->GetSprite_ItemEffObject());
    // Both nodes are put in the opposite of their expected state, so showing the screen has to
    // switch each of them.
    panel->SetActive(true);
    ui->GetItemTipsInfoObject()->SetActive(false);
    screen.RefeashItemInfo(Item(2101, 3, 5), ItemShowType::eType_HeroEquip, std::make_shared<CHero>(), false, true);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(ui->GetItemTipsInfoObject()->ActiveSelf());
    EXPECT_NE(screen.CurSelHero(), nullptr);

    screen.ShowItemEff(true);
    EXPECT_TRUE(eff->ActiveSelf());
    // With an argument the call sets the flag, without one it reads it. It is set here so that
    // hiding has something to reset.
    screen.EquipLevelUpPage(true);
    screen.SetVisible(false);
    EXPECT_EQ(screen.CurSelHero(), nullptr);
    EXPECT_FALSE(screen.EquipLevelUpPage());
    EXPECT_FALSE(eff->ActiveSelf());
    EXPECT_NE(screen.CurICharItem(), nullptr) << "the item stays stored";
}

TEST_F(ItemInfoTipsTest, TheDirtyRefreshReopensTheShownItemAndSelectsAPendingBagCell) {
    // Five items, so that the row index 3 used below has a cell.
    for (std::int64_t id = 1; id <= 5; ++id) Hold(1001, 1, id);
    StoreLogic& bag = BagScreen();
    bag.SetVisible(true);
    // Unique id 9 is not among the five in the bag, so the refresh has to work from the item the
    // screen holds and not from a bag lookup.
    auto item = Item(1001, 3, 9, 2);
    OpenBag(item);
    // The screen shares this object, so changing its id in place is enough for the refresh to show
    // the text of 6001 without a new opening.
    item->m_nItemID = 6001;
    UIUpdate::Instance().CheckUpdateUI();
    EXPECT_EQ(Detail(), "[323325]Bun[-]\n");
    EXPECT_EQ(screen.LastOnlyID(), 9) << "no bag cell is selected";

    screen.SetVisible(false);
    // The index counts from zero, so 3 is the fourth cell. It is consumed by the next refresh and
    // goes back to -1, which means none pending.
    screen.RefreshIndex(3);
    UIUpdate::Instance().CheckUpdateUI();
    const stage::SceneNode* cell = bag.Cells()[3].Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(screen.IsShow()) << "the pending row runs while hidden";
    // A bag cell's node is named after the unique id of its item, which is how the opened item is
    // traced back to its cell.
    EXPECT_EQ(std::to_string(screen.LastOnlyID()), cell->Name()) << "the tips of the bag's fourth cell";
    EXPECT_EQ(screen.RefreshIndex(), -1);
    screen.SetVisible(false);
    UIUpdate::Instance().CheckUpdateUI();
    EXPECT_FALSE(screen.IsShow()) << "the row ran once";

    bag.SetVisible(false);
    screen.RefreshIndex(3);
    UIUpdate::Instance().CheckUpdateUI();
    EXPECT_FALSE(screen.IsShow()) << "a hidden bag selects nothing";
}

TEST_F(ItemInfoTipsTest, AnItemThatLeftTheBagClosesTheScreenAndRemembersItsCell) {
    for (std::int64_t id = 1; id <= 4; ++id) Hold(1001, 1, id);
    auto held = Hold(1001, 1, 5);
    BagScreen().SetVisible(true);
    const std::int32_t at = BagCell(5);
    // Above 0, so that the index found later cannot be confused with the first cell.
    ASSERT_GT(at, 0);
    OpenBag(held);
    // Cleared first, to show that UpdateBagIndex asks for a refresh even when the item is still
    // held and the screen stays open.
    UIUpdate::Instance().NeedUpdateUI(false);
    screen.UpdateBagIndex(held.get());
    EXPECT_TRUE(screen.IsShow()) << "still held";
    EXPECT_EQ(screen.RefreshIndex(), -1);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    // Empties the bag's data but does not redraw the bag screen, whose cells still show the item.
    // That is why its index can still be found.
    role->GetBag()->Clear();
    screen.UpdateBagIndex(held.get());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.RefreshIndex(), at) << "the cell the bag screen showed it in";
}

TEST_F(ItemInfoTipsTest, TheIconCellShowsGemSocketsOnlyWithTheGemSwitch) {
    StoreItemCtrl* cell = NodeOf(ui->GetItemInfoObject())->GetComponent<StoreItemCtrl>();
    role->m_bOpenEquipGem = true;
    OpenBag(Item(2101, 6, 5));
    // Fetched again after the opening, since the checks are about the cell as the opening left it.
    // They cover the context passed on to it and that it holds an item.
    cell = NodeOf(ui->GetItemInfoObject())->GetComponent<StoreItemCtrl>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetShowType(), ItemShowType::eType_StorePack);
    EXPECT_NE(cell->GetCharItem(), nullptr);
}

// The detail text: name line in the quality colour, a blank line, the
// description, then the property text (a suit's block for a suit piece).
TEST_F(ItemInfoTipsTest, TheEquipmentDetailTextIsBuiltInItsOrder) {
    stage::TextLabel* label = ui->GetLabel_EuipDetailInfoObject();
    // The detail text is built by direct calls without opening the screen. Quality 3 gives the
    // name the colour tag c21, and the helm's quality 2 gives c20.
    auto sword = Item(2101, 3, 5);
    screen.RefeashEquipDetailInfo(sword.get(), label, false, true, nullptr, false, false, false, true, true);
    EXPECT_EQ(label->Text(), "[c21]Sword[-]\n\n[000000]Sharp[-]\n");

    auto helm = Item(2001, 2, 6);
    helm->m_nSuitID = 5;
    helm->m_nLevel = 7;
    screen.RefeashEquipDetailInfo(helm.get(), label, false, true, nullptr, false, false, false, true, true);
    EXPECT_EQ(label->Text(), "[c20]Helm[-]\n\n[000000]Old helm[-]\n[323325]--Crane--[-]\n[323325]Helm\n");

    // The hero's chosen skill 3001 needs weapon kind 4 and the sword is kind 2, so the note
    // follows the name. The call also stores the hero as the current one.
    auto hero = std::make_shared<CHero>();
    hero->GetHeroInfo().m_vSelSkill[0] = 3001;
    screen.RefeashEquipDetailInfo(sword.get(), label, false, true, hero, false, false, true, true, true);
    EXPECT_EQ(label->Text(), "[c21]Sword[-][c16]Other weapon[-]\n\n[000000]Sharp[-]\n");
    EXPECT_EQ(screen.CurSelHero(), hero);
    // Against the call above, the seventh argument is now true and the eighth and the last are
    // false; with these the text ends after the name, without note, blank line or description.
    screen.RefeashEquipDetailInfo(sword.get(), label, false, true, hero, false, true, false, true, false);
    EXPECT_EQ(label->Text(), "[c21]Sword[-]\n") << "one line, no description";

    // A marker that three calls must leave alone: the cap has no equipment row, the helm at level
    // 8 has no suit-equipment row, and the last item is null.
    label->SetText("before");
    auto cap = Item(2103, 3, 7);
    screen.RefeashEquipDetailInfo(cap.get(), label, false, true, nullptr, false, false, false, true, true);
    helm->m_nLevel = 8;
    screen.RefeashEquipDetailInfo(helm.get(), label, false, true, nullptr, false, false, false, true, true);
    screen.RefeashEquipDetailInfo(nullptr, label, false, true, nullptr, false, false, false, true, true);
    EXPECT_EQ(label->Text(), "before") << "no equipment or suit-equipment row";
}

TEST_F(ItemInfoTipsTest, TheDescriptionRowSitsRightOfItsTitle) {
    stage::World& w = fx.GetWorld();
    stage::SceneNode* row = w.CreateNode("Row");
    auto* title = w.CreateNode(ItemDescCtrl::kLabel_Title, row)->AddComponent<stage::TextLabel>();
    stage::SceneNode* descNode = w.CreateNode(ItemDescCtrl::kLabel_Desc, row);
    auto* desc = descNode->AddComponent<stage::TextLabel>();
    descNode->GetPlacement().SetLocalPosition({0.0f, -7.0f, 2.0f});
    // The description's x becomes the title's width plus 4, here 57 + 4 = 61. Its y and z stay as
    // they were.
    title->SetWidth(57);
    auto* ctrl = row->AddComponent<ItemDescCtrl>();
    fx.Step(1);
    ctrl->InitData("Kind", "Sword");
    EXPECT_EQ(title->Text(), "Kind");
    EXPECT_EQ(desc->Text(), "Sword");
    EXPECT_EQ(descNode->GetPlacement().LocalPosition(), stage::Vector3(61.0f, -7.0f, 2.0f));

    // Without a title node the width counts as 0, so x goes from 30 to 4. InitData runs right
    // after the component is added here, with no step in between.
    stage::SceneNode* bare = w.CreateNode("Bare");
    stage::SceneNode* bareDesc = w.CreateNode(ItemDescCtrl::kLabel_Desc, bare);
    bareDesc->AddComponent<stage::TextLabel>();
    bareDesc->GetPlacement().SetLocalPosition({30.0f, 1.0f, 0.0f});
    bare->AddComponent<ItemDescCtrl>()->InitData("Kind", "Sword");
    EXPECT_EQ(bareDesc->GetPlacement().LocalPosition(), stage::Vector3(4.0f, 1.0f, 0.0f));
}

}  // namespace
