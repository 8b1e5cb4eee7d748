// The forging screen on its shipped document: opening and tab changes with
// their resets and widget table, the equipment grid with its pooled cells and
// wearer label, the forge caps, the make tab's materials, page and press, and
// the tool tab.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillToolLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeEquip.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "TervaloUtil/Tables/eItem_Type.h"
#include "tests/Tervalo/Items/EquipTestSupport.h"

namespace {

// Drives one forging screen through its public calls and through simulated clicks, then reads back
// the lists, the label texts, the button states and the queued messages. A test fills the roster
// and the bag first and opens a tab afterwards, because the lists are built from what is owned at
// that moment. Later changes to the bag or the tool level need a refresh call before they show.
// Tips and queued messages pile up between steps, so the tests clear or take them before checking
// what a single action produced.
class EquipLogicTest : public equiptest::EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        equip.SetVisible(true);
    }
    logiccommontest::ShownTips& Tips() { return tips->tips; }
    bool MakeEnabled() { return ui->GetButton_MakeObject()->IsEnabledState(); }
    // Reduces the material list to unique ids, so that two items of the same table id can still be
    // told apart in a comparison.
    std::vector<std::int64_t> Candidates() const {
        std::vector<std::int64_t> out;
        for (const auto& item : equip.MakeCandidates()) out.push_back(item->nOnlyInt);
        return out;
    }
    // The two material slots as unique ids, where 0 stands for an empty slot.
    std::vector<std::int64_t> Slots() const { return {equip.SpeMaterials()[0], equip.SpeMaterials()[1]}; }
};

TEST_F(EquipLogicTest, OpeningFromTheTownListsWornThenBagAndSelectsTheFirstCell) {
    // The first number is the hero's own id, which the wearer lookup returns below. The second
    // picks the table row, and row 2 carries the name Lin.
    auto hero = Wearer(50, 2);
    auto sword = Wear(*hero, 0, 2001, 31);
    Bag(2003, 11);
    Bag(7001, 12);
    Bag(2001, 13);
    equip.ShowEquip(eType_QiangHua);
    EXPECT_EQ(equip.CurShowType(), eType_QiangHua);
    EXPECT_EQ(Shown(), (std::vector<std::int64_t>{31, 11, 13})) << "worn first, then the bag in the shared item order; only equipment gets a cell";
    ASSERT_NE(equip.SelCtrl(), nullptr);
    EXPECT_EQ(equip.SelItem(), sword) << "the first shown cell is clicked";
    EXPECT_TRUE(equip.SelCtrl()->IsSelected());
    EXPECT_EQ(equip.GetHeroIDByEquip(31), 50);
    // 0 is the answer for an item that nobody wears.
    EXPECT_EQ(equip.GetHeroIDByEquip(13), 0);
    EXPECT_EQ(Text(ui->GetLabel_HeroNameObject()), "Lin");

    equip.Refresh(false);
    EXPECT_EQ(equip.SelItem(), sword) << "a redraw re-clicks the selected item's cell";
    EXPECT_EQ(Shown().size(), 3u);

    // The old cell is kept so that its loss of the selection can be checked after the click moves
    // it.
    EquipInfoCtrl* first = equip.SelCtrl();
    // Index 2 is the bag item 13, because the cells follow the order 31, 11, 13.
    UIMessageManager::GetInstance().OnClick(equip.EquipCells().at(2).Get());
    EXPECT_EQ(equip.SelItem()->nOnlyInt, 13) << "a touched cell becomes the selection";
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(Active(ui->GetLabel_HeroNameObject())) << "a bag item has no wearer";
}

// One screen walks through the rows in turn, so a row also proves that the previous tab's widgets
// went away. For example, the grid that the level-up tab shows must be gone on the upgrade tab.
// The last row uses the end marker as a tab and expects nothing at all to be shown.
TEST_F(EquipLogicTest, EachTabShowsItsWidgets) {
    // T: make toggle and page, grid, intensify, detail, big cell, level-up, upgrade, tool.
    using Row = std::tuple<std::int32_t, std::vector<bool>>;
    const std::vector<Row> rows = {
        {eType_Make, {1, 1, 0, 0, 0, 0, 0, 0}},     {eType_QiangHua, {0, 1, 1, 1, 1, 0, 0, 0}},
        {eType_LevelUp, {0, 1, 0, 1, 1, 1, 0, 0}},  {eType_Upgrade, {0, 0, 0, 1, 0, 0, 1, 0}},
        {eType_Tool, {0, 0, 0, 0, 0, 0, 0, 1}},     {eType_EquipOpeMax, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [T, want] : rows) {
        equip.ShowEquip(T);
        // The entries must stay in the column order of the table above. Several join a toggle with
        // its page, so an expected 1 proves that both are on, while an expected 0 only proves that
        // at least one is off.
        const std::vector<bool> got = {
            ui->GetButton_OpeHeChengObject()->Value() && Active(ui->GetEquipMakeInfoObject()),
            Active(ui->GetEquipListInfoObject()),
            ui->GetButton_OpeIntensifyObject()->Value() && Active(ui->GetQiangHuaCommonObject()),
            Active(ui->GetEquipQiangHuaInfoObject()),
            Active(ui->GetItemEquipInfoObject()),
            ui->GetButton_OpeLevelUpObject()->Value() && Active(ui->GetLevelUpCommonObject()),
            ui->GetButton_OpeUpgradeObject()->Value() && Active(ui->GetUpgradeCommonObject()) &&
                Active(ui->GetEquipUpgradeInfoObject()),
            ui->GetButton_OpeToolObject()->Value() && Active(ui->GetZaoTaiInfoObject()),
        };
        EXPECT_EQ(got, want) << "tab " << T;
        EXPECT_TRUE(ui->GetToggle_UpgradeEquipObject()->Value()) << "the upgrade mode starts on the item";
        EXPECT_FALSE(ui->GetToggle_MatEquipObject()->Value());
    }
}

TEST_F(EquipLogicTest, EveryTabChangeDropsTheChoicesAndTheMakeToggleChangesNoTab) {
    Bag(6001, 11);
    equip.ShowEquip(eType_Make);
    // The choices made here and in the next lines dirty the recipe, a slot, the mode and the suit
    // list. Without them the reset checks would pass on values that had never changed.
    equip.ChooseMakeMaterial(equip.MakeCandidates().at(0));
    equip.SetCurEquipUpgradeType(eType_MatEquip);
    equip.SelSuitEquip() = {5, 6};
    ASSERT_EQ(equip.MakeItemID(), 900);
    equip.SetCurShowType(eType_Make);
    EXPECT_EQ(equip.MakeItemID(), 0) << "the current tab again resets too";
    EXPECT_EQ(equip.SelEquipPair(), nullptr);
    EXPECT_EQ(equip.SelItem(), nullptr);
    EXPECT_EQ(equip.SelCtrl(), nullptr);
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(equip.SelMaterialIndex(), -1);
    EXPECT_TRUE(equip.SelSuitEquip().empty());
    EXPECT_EQ(equip.CurSuitEquipType(), eType_UpgradeEquip);

    equip.ShowEquip(eType_QiangHua);
    // Only the click is refused. The same tab opened through ShowEquip above, so the refusal
    // belongs to the toggle's handler and not to the tab.
    UIMessageManager::GetInstance().OnClick(ui->GetButton_OpeHeChengObject()->Node());
    EXPECT_EQ(Tips().back(), "not open");
    EXPECT_EQ(equip.CurShowType(), eType_QiangHua);
    EXPECT_TRUE(ui->GetButton_OpeIntensifyObject()->Value());
    EXPECT_FALSE(ui->GetButton_OpeHeChengObject()->Value()) << "the toggles are put back";
    UIMessageManager::GetInstance().OnClick(ui->GetButton_OpeToolObject()->Node());
    EXPECT_EQ(equip.CurShowType(), eType_Tool);
    EXPECT_TRUE(equip.IsDiaoZhuo());
}

TEST_F(EquipLogicTest, TheLevelUpListKeepsItsPoolAndSaysWhenItIsEmpty) {
    auto hero = Wearer(50, 2);
    Wear(*hero, 1, 2002, 32);
    auto bagSuit = Item(2002, 1, 14);
    // The worn 32 and the bag's 14 share suit 5, while 13 gets no suit id and must stay off the
    // list.
    bagSuit->m_nSuitID = 5;
    role->GetBag()->AddItem(bagSuit);
    hero->GetEquip(1)->m_nSuitID = 5;
    Bag(2001, 13);
    equip.ShowEquip(eType_LevelUp);
    EXPECT_EQ(Shown(), (std::vector<std::int64_t>{32, 14})) << "only suit pieces";
    EXPECT_FALSE(Active(ui->GetLabel_NoLevelUpMatObject()));
    // Taken while two cells are in use, to be compared after the list has become empty.
    const std::size_t pool = equip.EquipCells().size();

    // Both sources have to be emptied, the worn slot and the bag, since either one would still
    // fill a cell.
    hero->GetHeroInfo().m_vecEquip[1] = nullptr;
    role->GetBag()->PopItemByOnlyID(14);
    equip.Refresh(true);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(equip.EquipCells().size(), pool) << "cells are hidden, never destroyed";
    EXPECT_TRUE(Active(ui->GetLabel_NoLevelUpMatObject()));
}

TEST_F(EquipLogicTest, TheWearerLabelNamesTheRoleForItsOwnHeroes) {
    // Table row 1 is the role's own hero and row 2 is an ordinary one. Row 99 does not exist, so
    // that wearer has no name to show.
    auto butler = Wearer(51, 1);
    auto lin = Wearer(52, 2);
    auto stranger = Wearer(53, 99);
    auto a = Wear(*butler, 0, 2001, 31);
    auto b = Wear(*lin, 0, 2001, 32);
    auto c = Wear(*stranger, 0, 2001, 33);
    auto loose = Bag(2001, 13);
    role->Name("Ann");
    equip.ShowEquip(eType_QiangHua);
    stage::TextLabel* label = ui->GetLabel_HeroNameObject();
    const std::vector<std::tuple<std::string, const CCharItem*, bool, std::string>> cases = {
        {"role's own hero", a.get(), true, "Ann"},
        {"another hero", b.get(), true, "Lin"},
        {"a hero without a table row", c.get(), false, ""},
        {"a bag item", loose.get(), false, ""},
    };
    for (const auto& [what, item, shown, name] : cases) {
        // Wiped before each case, so that a name left over from the previous one cannot satisfy
        // the check.
        label->SetText("");
        equip.RefreshHeroName(item);
        EXPECT_EQ(Active(label), shown) << what;
        if (shown) {
            EXPECT_EQ(label->Text(), name) << what;
        }
    }
    role->Name("");
    equip.RefreshHeroName(a.get());
    EXPECT_EQ(label->Text(), "Butler") << "the table's name when the role has none";
}

// The cap numbers 1 to 4 stand for intensify, make, level-up and upgrade, as the lines of the tool
// tab show. The first tool row therefore gives 5, 2, 4 and 6. Level 2 has a row without a fourth
// entry, and level 3 has no row at all.
TEST_F(EquipLogicTest, TheForgeCapsComeFromTheToolRowOfTheCarvingLevel) {
    EXPECT_EQ(EquipLogic::GetToolLevel(), 1) << "never below 1";
    const std::vector<std::int32_t> caps1 = {EquipLogic::GetForgeCap(1), EquipLogic::GetForgeCap(2),
                                             EquipLogic::GetForgeCap(3), EquipLogic::GetForgeCap(4)};
    EXPECT_EQ(caps1, (std::vector<std::int32_t>{5, 2, 4, 6}));
    SetToolLevel(2);
    EXPECT_EQ(EquipLogic::GetForgeCap(4), 0) << "a missing entry reads 0";
    SetToolLevel(3);
    EXPECT_EQ(EquipLogic::GetToolPair(), nullptr);

    Bag(6001, 11);
    Bag(6002, 12);
    equip.ShowEquip(eType_Make);
    // The list shrinks after the first choice, so index 0 means 11 here and its partner 12 on the
    // next line. With both materials placed, the missing tool row is what stops the press.
    equip.ChooseMakeMaterial(equip.MakeCandidates().at(0));
    equip.ChooseMakeMaterial(equip.MakeCandidates().at(0));
    // Choosing materials can raise tips through the button's state, so they are dropped to leave
    // only what the press itself says.
    Tips().clear();
    equip.ReqMakeEquip();
    EXPECT_TRUE(Tips().empty()) << "without a tool row every forging stops silently";
    EXPECT_TRUE(msgtest::TakeQueued().empty());
}

TEST_F(EquipLogicTest, ARecipeAtTheCapIsMadeAndOneAboveIsRefusedOnEveryDraw) {
    role->SetMoney(100, SKW_SET, false);
    Bag(6001, 11);
    Bag(6002, 12);
    equip.ShowEquip(eType_Make);
    EXPECT_EQ(Candidates(), (std::vector<std::int64_t>{11, 12})) << "the bag's making materials";
    equip.ChooseMakeMaterial(equip.MakeCandidates().at(0));
    EXPECT_EQ(equip.MakeItemID(), 900) << "the first recipe that uses the material";
    EXPECT_EQ(Candidates(), (std::vector<std::int64_t>{12})) << "the partner material";
    EXPECT_FALSE(MakeEnabled());
    equip.ChooseMakeMaterial(equip.MakeCandidates().at(0));
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{11, 12}));
    EXPECT_TRUE(MakeEnabled()) << "level 2 at cap 2";
    EXPECT_TRUE(Tips().empty());
    UIMessageManager::GetInstance().OnClick(ui->GetButton_MakeObject()->Node());
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // The second field carries the recipe id and the third the unique ids of the two chosen
    // materials, in slot order.
    EXPECT_EQ(msgtest::Slots(*sent[0], "1ND 2ND 3SL"), "104|1ND=0|2ND=900|3SL=['11', '12']");

    // Opening the tab again empties the slots and forgets recipe 900, which leaves room for the
    // next recipe.
    equip.ShowEquip(eType_Make);
    Bag(6004, 15);
    // Item 15 entered the bag after the list was built, so the list has to be rebuilt before it
    // can be chosen.
    equip.RefreshMakeEquipList(false);
    equip.ChooseMakeMaterial(equip.MakeCandidates().back());
    EXPECT_EQ(equip.MakeItemID(), 901);
    EXPECT_EQ(Tips().back(), "cap make") << "the button's state runs the same check";
    EXPECT_FALSE(MakeEnabled());
    Tips().clear();
    // A plain redraw runs the cap check again and must give the tip exactly once, not once per
    // widget it updates.
    equip.Refresh(false);
    EXPECT_EQ(Tips(), std::vector<std::string>{"cap make"});
}

TEST_F(EquipLogicTest, MaterialsTakeSlotsAndComeBack) {
    // Recipe 902 takes two pieces of 6003, so three of them leave one over to try against full
    // slots. 6009 belongs to no recipe.
    Bag(6003, 21);
    Bag(6003, 22);
    Bag(6003, 23);
    Bag(6009, 24);
    equip.ShowEquip(eType_Make);
    ASSERT_EQ(equip.MakeCandidates().size(), 4u);
    auto shell = equip.MakeCandidates().back();
    ASSERT_EQ(shell->nOnlyInt, 24);
    equip.ChooseMakeMaterial(shell);
    EXPECT_EQ(equip.MakeItemID(), 0) << "no recipe uses it";
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{24, 0})) << "it still takes a slot";
    EXPECT_EQ(Candidates(), (std::vector<std::int64_t>{21, 22, 23, 24})) << "the list stays on the materials";

    // On a filled slot this call takes the material out again, the same effect as touching the
    // slot's widget further down.
    equip.TryAddSpeMaterial(0);
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{0, 0}));
    equip.ChooseMakeMaterial(equip.MakeCandidates().front());
    EXPECT_EQ(equip.MakeItemID(), 902);
    EXPECT_EQ(Candidates(), (std::vector<std::int64_t>{22, 23})) << "two of one id: the rest of that id";
    equip.ChooseMakeMaterial(equip.MakeCandidates().front());
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{21, 22}));
    Tips().clear();
    // With both slots taken, any material will do for the third attempt. The fallback avoids
    // calling front() on an empty list.
    equip.ChooseMakeMaterial(equip.MakeCandidates().empty() ? shell : equip.MakeCandidates().front());
    EXPECT_EQ(Tips(), std::vector<std::string>{"slots full"});

    UIMessageManager::GetInstance().OnClick(ui->GetMaterialAddItem1Object()->Node());
    // The other material stays in the second slot and does not move up.
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{0, 22})) << "a touched slot gives its material back";
    EXPECT_EQ(equip.SelMaterialIndex(), 0);
    EXPECT_EQ(equip.SelItem()->nOnlyInt, 22) << "the other material becomes the chosen one";
    EXPECT_EQ(equip.MakeItemID(), 902);
    // 21 is on offer again, while 22 is left out because it still sits in a slot.
    EXPECT_EQ(Candidates(), (std::vector<std::int64_t>{21, 23}));
    equip.TryAddSpeMaterial(0);
    EXPECT_EQ(Slots(), (std::vector<std::int64_t>{0, 22})) << "an empty slot does nothing more";
    equip.TryAddSpeMaterial(1);
    EXPECT_EQ(equip.MakeItemID(), 0) << "emptying both forgets the recipe";
    EXPECT_EQ(equip.SelEquipPair(), nullptr);
    EXPECT_EQ(Candidates().size(), 4u);
}

TEST_F(EquipLogicTest, TheMakePageColoursItsNeedsAndMovesTheMoney) {
    // Recipe 902 costs 50, so 40 is short and the price gets colour 16. At exactly 50 it turns to
    // colour 15, which means that an equal amount is enough.
    role->SetMoney(40, SKW_SET, false);
    Bag(6003, 21);
    Bag(6001, 11);
    equip.ShowEquip(eType_Make);
    stage::SceneNode* money = ui->GetNeedMoneyObject();
    EXPECT_FLOAT_EQ(money->GetPlacement().LocalPosition().x, EquipLogic::kMoneyXAlone);
    EXPECT_EQ(Text(ui->GetLabel_NeedMoneyObject()), "");
    // The 6003 piece is last in the list although it was put into the bag first.
    equip.ChooseMakeMaterial(equip.MakeCandidates().back());
    ASSERT_EQ(equip.MakeItemID(), 902);
    EXPECT_FLOAT_EQ(money->GetPlacement().LocalPosition().x, EquipLogic::kMoneyXWithNeedItem);
    EXPECT_EQ(Text(ui->GetLabel_NeedMoneyObject()), "[c16]50");
    EXPECT_EQ(Text(ui->GetLabel_NeedItemObject()), "[c16]1");
    EXPECT_TRUE(Active(ui->GetSprite_NeedItemObject()));
    role->SetMoney(50, SKW_SET, false);
    Bag(7001, 31);
    // Money and bag changed without a new choice, so the page is redrawn directly for the same
    // recipe.
    equip.RefeashEquipMake(902, false);
    EXPECT_EQ(Text(ui->GetLabel_NeedMoneyObject()), "[c15]50");
    EXPECT_EQ(Text(ui->GetLabel_NeedItemObject()), "[c15]1");
    EXPECT_FALSE(MakeEnabled()) << "one of the two materials is short";

    equip.TryAddSpeMaterial(0);
    equip.ChooseMakeMaterial(equip.MakeCandidates().front());
    ASSERT_EQ(equip.MakeItemID(), 900);
    // Recipe 900 needs no extra item, so that label is hidden and the money moves back to its
    // place alone.
    EXPECT_FLOAT_EQ(money->GetPlacement().LocalPosition().x, EquipLogic::kMoneyXAlone);
    EXPECT_FALSE(Active(ui->GetLabel_NeedItemObject()));
}

TEST_F(EquipLogicTest, ThePressNamesWhatIsMissing) {
    Bag(6003, 21);
    equip.ShowEquip(eType_Make);
    equip.ReqMakeEquip();
    EXPECT_EQ(Tips().back(), "no recipe");

    equip.ChooseMakeMaterial(equip.MakeCandidates().front());
    Tips().clear();
    equip.ReqMakeEquip();
    // The recipe wants two and the bag holds one, so the tip names the missing 1 and not the full
    // need.
    EXPECT_EQ(Tips(), std::vector<std::string>{"short Jade 1"}) << "the first material short, by name and count";
    // The second piece goes only into the bag, not into a slot, yet the next press already moves
    // on to the needed item. The material count is thus taken from the bag.
    Bag(6003, 22);
    Tips().clear();
    equip.ReqMakeEquip();
    EXPECT_EQ(Tips(), std::vector<std::string>{"short Seal 1"}) << "then the needed item";
    Bag(7001, 31);
    equip.RefreshMakeEquipList(false);
    ASSERT_EQ(equip.MakeCandidates().size(), 1u);
    equip.ChooseMakeMaterial(equip.MakeCandidates().front());
    Tips().clear();
    role->SetMoney(20, SKW_SET, false);
    equip.ReqMakeEquip();
    // The tip gives the shortfall: a price of 50 less the 20 owned is 30.
    EXPECT_EQ(Tips(), std::vector<std::string>{"no moneyX30"});
    EXPECT_TRUE(msgtest::TakeQueued().empty());

    // The money is still 20 here and the only tip is about the bag, so bag space is checked before
    // money. The limit lives in a shared instance and is put back to 0 below, where the same bag
    // no longer counts as full.
    CommonXML::Instance().m_nBagMaxCount = 1;
    Tips().clear();
    equip.ReqMakeEquip();
    EXPECT_EQ(Tips(), std::vector<std::string>{"bag full"});
    CommonXML::Instance().m_nBagMaxCount = 0;
    role->SetMoney(50, SKW_SET, false);
    equip.ReqMakeEquip();
    EXPECT_EQ(msgtest::TakeQueued().size(), 1u);
}

TEST_F(EquipLogicTest, TheToolTabShowsBothLevelsAndItsNeeds) {
    Bag(8001, 41);
    equip.ShowEquip(eType_Tool);
    EXPECT_EQ(Text(ui->GetLabel_CurLvTitleObject()), "tool Chisel");
    EXPECT_EQ(Text(ui->GetLabel_CurLvObject()), "1");
    std::vector<std::string> cur, next;
    for (int i = 0; i < 4; ++i) {
        cur.push_back(Text(equip.GetDuanZaoDescLabel(i)));
        next.push_back(Text(equip.GetNextDuanZaoDescLabel(i)));
    }
    EXPECT_EQ(cur, (std::vector<std::string>{"intensify 5", "make 2", "level 4", "upgrade 6"}));
    EXPECT_EQ(Text(ui->GetLabel_NextLvObject()), "2");
    EXPECT_EQ(next, (std::vector<std::string>{"6", "3", "5", ""}));
    // The needs are 3 of 8002 with none owned, then 1 of 8001 with one owned, hence the two
    // colours. An entry whose item is unknown takes up no place on the page.
    EXPECT_EQ(Text(ui->GetLabel_Need1Object()), "[c16]3") << "in the row's order; 9999 has no item row";
    EXPECT_EQ(ui->GetSprite_Need1Object()->SpriteName(), "icon_8002");
    EXPECT_EQ(Text(ui->GetLabel_Need2Object()), "[c15]1");
    // The button stays enabled although 8002 is short; only the lack of a next level turns it off,
    // as the end of this test shows.
    EXPECT_TRUE(ui->GetButton_ZaoTaiLevelUpObject()->IsEnabledState());
    // The button asks the making screen, which checks the needs itself.
    LiveSkillExLogic making;
    // The click finds the making screen through this registry. The entry points to a local object,
    // so it has to be erased before the test returns.
    host->registry[eUI_LiveSkillEx] = &making;
    Tips().clear();
    UIMessageManager::GetInstance().OnClick(ui->GetButton_ZaoTaiLevelUpObject()->Node());
    EXPECT_EQ(Tips(), std::vector<std::string>{"short Glue 3"});
    Bag(8002, 42, 3);
    UIMessageManager::GetInstance().OnClick(ui->GetButton_ZaoTaiLevelUpObject()->Node());
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    const auto* levelUp = dynamic_cast<const Msg_C_S_ReqLiveSkillToolLvUp*>(sent[0].get());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->nLiveType, 1) << "the carving tool";
    LogicCommonNet::IsLock(false);
    host->registry.erase(eUI_LiveSkillEx);

    // Level 2 is the last one with a row, so there is no next level to describe and nothing to pay
    // for.
    SetToolLevel(2);
    equip.RefreshToolInfo();
    EXPECT_EQ(Text(ui->GetLabel_NextLvObject()), "max");
    EXPECT_EQ(Text(equip.GetNextDuanZaoDescLabel(0)), "");
    EXPECT_EQ(Text(equip.GetDuanZaoDescLabel(3)), "") << "a missing cap has no line";
    EXPECT_FALSE(ui->GetButton_ZaoTaiLevelUpObject()->IsEnabledState());
    EXPECT_FALSE(Active(ui->GetLabel_Need1Object())) << "a need without an entry is hidden";
    EXPECT_FALSE(Active(ui->GetSprite_Need2Object()));
}

}  // namespace

namespace {

// Every roster hero's worn pieces are listed with their wearers, and only
// the suit pieces on the level-up tab.
TEST_F(EquipLogicTest, TheWornListTakesTheFightingAndTheIdleHeroesWithTheirWearers) {
    // This hero is added to the roster in the normal state, without the helper that makes the
    // fighting one, so both kinds of wearer are present.
    S_Hero idle = rostertest::Record(60, 2, eHS_Normal);
    auto resting = GameHeroMgr::Instance().AddHero(&idle, eHS_Normal);
    auto fighting = Wearer(61, 2);
    auto a = Item(2002, 1, 71);
    a->m_nSuitID = 5;
    resting->GetHeroInfo().m_vecEquip[0] = a;
    fighting->GetHeroInfo().m_vecEquip[1] = Item(2001, 1, 72);
    equip.ShowEquip(eType_QiangHua);
    std::vector<std::int64_t> shown = Shown();
    // Sorted because the order between the two heroes is not part of what is checked here.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::int64_t>{71, 72}));
    EXPECT_EQ(equip.HeroEquip(), (EquipLogic::WearerMap{{71, 60}, {72, 61}}));
    equip.ShowEquip(eType_LevelUp);
    EXPECT_EQ(Shown(), std::vector<std::int64_t>{71});
    // The wearer map is rebuilt along with the list: 72 has no suit, so it leaves the map as well
    // as the grid.
    EXPECT_EQ(equip.HeroEquip(), (EquipLogic::WearerMap{{71, 60}}));
}

}  // namespace
