// The forging screen's intensify, suit level-up and suit upgrade tabs on the
// shipped document: their details, their presses' checks in order and the
// requests they send, and the upgrade tab's two modes with its choice of
// materials and experience bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CEquipQualityTableFixture.h"
#include "TervaloUtil/Tables/CIntensifyTableFixture.h"
#include "TervaloUtil/Tables/CSuit_LevelTableFixture.h"
#include "tests/Tervalo/Items/EquipTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using Log = std::vector<std::string>;

// Intensify caps 3 (every quality) and 5 (quality 6); rows 1 to 4 need the
// seal 7001 and money (row 3: two seals and 150,000). Suit levels: quality
// 4 needs 100 and gives 50, quality 5 needs 60, quality 1 needs 10 and gives
// 1; the highest equipment quality is 6.
class EquipSuitTabsTest : public equiptest::EquipFixture {
protected:
    // The caps and the three tables are shared state outside the fixture, so they are replaced
    // with small known values here and put back or reset in TearDown. The base set-up runs first
    // and its tear-down last.
    void SetUp() override {
        EquipFixture::SetUp();
        SEquipIntensify& caps = CommonXML::Instance().m_sEquipIntensify;
        savedCaps = caps;
        caps.nMaxLevel = 3;
        caps.nMaxLevelEx = 5;
        // A row is keyed by the level to be reached, not the one held: a +2 item pays row 3. There
        // is no row 5, so a +4 item finds no costs.
        itemtipstest::Install<CIntensifyTable, CIntensifyTableFixture>({
            {{"m_nLevel", "1"}, {"m_nNeedItem", "7001"}, {"m_nNeedItemCnt", "1"}, {"m_nNeedMoney", "100"}},
            {{"m_nLevel", "2"}, {"m_nNeedItem", "7001"}, {"m_nNeedItemCnt", "1"}, {"m_nNeedMoney", "200"}},
            {{"m_nLevel", "3"}, {"m_nNeedItem", "7001"}, {"m_nNeedItemCnt", "2"}, {"m_nNeedMoney", "150000"}},
            {{"m_nLevel", "4"}, {"m_nNeedItem", "7001"}, {"m_nNeedItemCnt", "1"}, {"m_nNeedMoney", "300"}},
        });
        // Quality 3 gives -4 on purpose; the bar test uses it to show that a negative amount
        // counts as nothing. Quality 6 has no row.
        itemtipstest::Install<CSuit_LevelTable, CSuit_LevelTableFixture>({
            {{"m_nID", "1"}, {"m_nSuit_Quality", "1"}, {"m_nNeedExp", "10"}, {"m_nGetExp", "1"}},
            {{"m_nID", "2"}, {"m_nSuit_Quality", "2"}, {"m_nNeedExp", "20"}, {"m_nGetExp", "2"}},
            {{"m_nID", "3"}, {"m_nSuit_Quality", "3"}, {"m_nNeedExp", "50"}, {"m_nGetExp", "-4"}},
            {{"m_nID", "4"}, {"m_nSuit_Quality", "4"}, {"m_nNeedExp", "100"}, {"m_nGetExp", "50"}},
            {{"m_nID", "5"}, {"m_nSuit_Quality", "5"}, {"m_nNeedExp", "60"}, {"m_nGetExp", "30"}},
        });
        itemtipstest::Install<CEquipQualityTable, CEquipQualityTableFixture>(
            {{{"m_nQuality", "1"}}, {{"m_nQuality", "2"}}, {{"m_nQuality", "3"}}, {{"m_nQuality", "4"}},
             {{"m_nQuality", "5"}}, {{"m_nQuality", "6"}}});
        equip.SetVisible(true);
    }
    void TearDown() override {
        CommonXML::Instance().m_sEquipIntensify = savedCaps;
        CIntensifyTable::ResetStatics();
        CSuit_LevelTable::ResetStatics();
        CEquipQualityTable::ResetStatics();
        EquipFixture::TearDown();
    }
    void Press(const stage::NodeComponent* button) {
        // A request from an earlier press may have left the lock taken, which would swallow this
        // one. The suit flags are not touched here, so tests that press level-up repeatedly clear
        // that flag themselves.
        LogicCommonNet::IsLock(false);
        UIMessageManager::GetInstance().OnClick(button->Node());
    }
    // The requests sent, as their slots; the quest steps are read apart
    // (equiptest::TakeQuestSteps).
    Log Sent(const char* keys) {
        // Called for its side effect: quest steps travel in the same queue and would otherwise be
        // listed among the requests. Other messages stay queued for the loop below.
        equiptest::TakeQuestSteps();
        Log out;
        for (const auto& msg : msgtest::TakeQueued()) out.push_back(msgtest::Slots(*msg, keys));
        return out;
    }
    logiccommontest::ShownTips& Tips() { return tips->tips; }
    // Unlike a plain Bag call, this makes a suit piece: suit 5 gives it rows for level-up and
    // upgrade. The fields are set before a tab is opened, so the lists are built from the final
    // values.
    std::shared_ptr<CCharItem> Piece(std::int32_t id, std::int64_t onlyID, std::int32_t quality, std::int32_t level = 1) {
        auto item = Bag(id, onlyID);
        item->m_nQuality = quality;
        item->m_nLevel = level;
        item->m_nSuitID = 5;
        return item;
    }
    // The shown upgrade-grid cell named by the unique id.
    stage::SceneNode* MatCell(std::int64_t onlyID) const {
        // Empty references and hidden cells are passed over, so a null result means that the piece
        // is not on show, even if a hidden cell still bears its name.
        for (const stage::NodeRef& ref : equip.EquipMatCells()) {
            stage::SceneNode* cell = ref.Get();
            if (cell != nullptr && cell->ActiveSelf() && cell->Name() == std::to_string(onlyID)) return cell;
        }
        return nullptr;
    }
    // Returns the ids in grid order. std::stoll throws on a name that is no number, so this must
    // not be called while a shown cell has been renamed to text.
    std::vector<std::int64_t> MatShown() const {
        std::vector<std::int64_t> out;
        for (const stage::NodeRef& ref : equip.EquipMatCells()) {
            stage::SceneNode* cell = ref.Get();
            if (cell != nullptr && cell->ActiveSelf()) out.push_back(std::stoll(cell->Name()));
        }
        return out;
    }
    void Click(std::int64_t onlyID) {
        // The assertion leaves this helper but not the calling test, which goes on after the
        // failure.
        stage::SceneNode* cell = MatCell(onlyID);
        ASSERT_NE(cell, nullptr) << onlyID << " is not shown";
        UIMessageManager::GetInstance().OnClick(cell);
    }
    // Opens the upgrade tab, chooses the piece and turns to the materials.
    void UpgradeWith(std::int64_t pieceID) {
        // The order matters: in piece mode a click selects the piece to upgrade, while after the
        // toggle the same click would choose a material.
        equip.ShowEquip(eType_Upgrade);
        Click(pieceID);
        UIMessageManager::GetInstance().OnClick(ui->GetToggle_MatEquipObject()->Node());
    }
    // Four lines in a fixed order: current level, next level, needed item, money.
    std::vector<std::string> DetailLines() {
        return {Text(ui->GetItem_IntensifyLevelObject()), Text(ui->GetLabel_EquipIntensifyDetailInfoLevelObject()),
                Text(ui->GetLabel_EquipDetailInfoObject()), Text(ui->GetItem_IntensifyNeedItemDecObject())};
    }

    SEquipIntensify savedCaps;
};

// ---- intensify

TEST_F(EquipSuitTabsTest, IntensifyRunsTheForgeCapThenTheQuestStepThenItsRefusalsInOrder) {
    auto sword = Bag(2001, 11);
    // Level 5 still passes the forge cap; the same sword at level 6 is refused at the end of this
    // test.
    sword->m_nLevel = 5;  // forge cap 1 of tool level 1
    // 150 covers the 100 of row 1, so the missing seal is the one thing that stops the first
    // press.
    role->SetMoney(150, SKW_SET, false);
    equip.ShowEquip(eType_QiangHua);
    ASSERT_EQ(equip.SelItem(), sword) << "the tab opens on the first piece";

    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(Tips(), (Log{"short Seal 1"})) << "the needed item first";
    EXPECT_EQ(equiptest::TakeQuestSteps(), (Log{"9 0 1"})) << "a refused press counts for quests";
    Bag(7001, 12);
    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(equiptest::TakeQuestSteps(), (Log{"9 0 1"}));
    EXPECT_EQ(Sent("1HD 2ID"), (Log{"36|1HD=0|2ID=11"})) << "a bag item goes with wearer 0";

    // The seal is in the bag now, so the money check is reached: 50 held against the 100 of row 1.
    role->SetMoney(50, SKW_SET, false);
    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(Tips().back(), "no moneyX50");
    // At +3 the cap of 3 is reached. Money is still short too, 50 against the 300 of row 4, so the
    // tip shows which check runs first.
    sword->m_nQiangHuaLevel = 3;
    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(Tips().back(), "int max") << "the cap of its quality comes before the costs";

    // The sword is now over the forge cap and still at its intensify cap. Getting the forge tip
    // shows that this check precedes the other.
    sword->m_nLevel = 6;
    // Drops the quest steps of the last two presses, so that the empty list below speaks for the
    // next press alone.
    equiptest::TakeQuestSteps();
    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(Tips().back(), "cap int");
    EXPECT_TRUE(equiptest::TakeQuestSteps().empty()) << "the forge cap is tested before the quest step";
    // Covers the three refused presses since the request was read.
    EXPECT_TRUE(msgtest::TakeQueued().empty());
}

// Opening the tab is enough to select a piece and fill in its detail; no cell has to be clicked.
TEST_F(EquipSuitTabsTest, TheGamesForgeBuildingOpensTheIntensifyTabOnTheFirstPiece) {
    auto sword = Bag(2001, 11);
    equip.ShowEquip(eType_QiangHua);
    EXPECT_EQ(equip.CurShowType(), eType_QiangHua);
    EXPECT_EQ(equip.SelItem(), sword);
    EXPECT_EQ(Text(ui->GetItem_IntensifyLevelObject()), "Int +0");
}

TEST_F(EquipSuitTabsTest, IntensifySendsTheWearerOfAWornPiece) {
    auto hero = Wearer(50, 2);
    Wear(*hero, 0, 2001, 31);
    // The seal is taken from the bag even though the piece itself is worn.
    Bag(7001, 12);
    role->SetMoney(500, SKW_SET, false);
    equip.ShowEquip(eType_QiangHua);
    ASSERT_EQ(equip.SelItem()->nOnlyInt, 31);
    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(Sent("1HD 2ID"), (Log{"36|1HD=50|2ID=31"}));
}

TEST_F(EquipSuitTabsTest, IntensifyDetailShowsTheLastStepAndThenTheMaximum) {
    auto sword = Bag(2001, 11);
    // One below the cap of 3, so row 3 applies: one of two seals is short and marked [c16], while
    // exactly 150,000 of 150,000 is enough and marked [c20]. 15W is 150,000 divided by 10,000.
    sword->m_nQiangHuaLevel = 2;
    Bag(7001, 12);
    role->SetMoney(150000, SKW_SET, false);
    equip.ShowEquip(eType_QiangHua);
    EXPECT_EQ(DetailLines(), (Log{"Int +2", "Int +3", "[c16]1/2", "[c20]15W/15W"}))
        << "one level below the cap: the next level and its costs, short and enough";
    EXPECT_TRUE(Active(ui->GetSprite_NextBgObject()));
    role->SetMoney(99999, SKW_SET, false);
    equip.Refresh(false);
    EXPECT_EQ(Text(ui->GetItem_IntensifyNeedItemDecObject()), "[c16]99999/15W") << "abbreviated above 99,999 only";

    // Row 4 exists, but the cap of 3 decides, so the maximum is shown instead of its costs.
    sword->m_nQiangHuaLevel = 3;
    equip.Refresh(false);
    EXPECT_EQ(DetailLines(), (Log{"int max", "int max", "int max", "0"}));
    EXPECT_FALSE(Active(ui->GetSprite_NextBgObject()));

    // Past the cap and without a row 5, the money line changes from "0" to the maximum text.
    sword->m_nQiangHuaLevel = 4;
    equip.Refresh(false);
    EXPECT_EQ(Text(ui->GetItem_IntensifyNeedItemDecObject()), "int max") << "no row for the next level";
}

TEST_F(EquipSuitTabsTest, AQualitySixItemAboveTheCommonCapShowsAndSendsTheNextLevel) {
    auto sword = Bag(2001, 11);
    sword->m_nQuality = 6;
    // With quality 6 the cap is 5 instead of 3, so +3 goes on to row 4. One seal and 300 are
    // exactly what that row needs, which also tests the equal case.
    sword->m_nQiangHuaLevel = 3;
    Bag(7001, 12);
    role->SetMoney(300, SKW_SET, false);
    equip.ShowEquip(eType_QiangHua);
    EXPECT_EQ(DetailLines(), (Log{"Int +3", "Int +4", "[c20]1/1", "[c20]300/300"}));
    EXPECT_TRUE(Active(ui->GetSprite_NextBgObject()));
    Press(ui->GetButton_IntensifyObject());
    EXPECT_EQ(Sent("2ID"), (Log{"36|2ID=11"}));
}

// ---- suit level-up

TEST_F(EquipSuitTabsTest, LevelUpSendsThePartOfTheBagPiecesTypeOrOfItsWearer) {
    // Five of 8001, the Nail, and one of 8002, the Glue, cover the row. Sending takes nothing from
    // the bag, so the same stock serves every press below.
    Bag(8001, 90, 5);
    Bag(8002, 91);
    // The part follows from the type of the item, not from the order of the ids. The last item's
    // type has no part, so its press must send nothing.
    const std::vector<std::pair<std::int32_t, const char*>> cases = {
        {2011, "5"}, {2012, "4"}, {2013, "2"}, {2014, "3"}, {2015, "1"}, {2016, "0"}, {2017, nullptr}};
    std::int64_t onlyID = 100;
    for (const auto& [id, part] : cases) {
        equip.RefeashLevelUp(Piece(id, ++onlyID, 1));
        Press(ui->GetButton_levelUpObject());
        EXPECT_EQ(Sent("1HD 2PD"), part ? Log{std::string("208|1HD=0|2PD=") + part} : Log{}) << id;
        // A request sets this flag and a reply clears it. No reply arrives here, so the test
        // clears it before the next press.
        EquipNet::Instance().IsEuipLevelUp(false);
    }
    auto hero = Wearer(50, 2);
    // For a worn piece the slot is the part: it sits in slot 3 and is sent as part 3 with wearer
    // 50.
    auto worn = Wear(*hero, 3, 2002, 32);
    worn->m_nSuitID = 5;
    worn->m_nLevel = 1;
    equip.ShowEquip(eType_LevelUp);
    ASSERT_EQ(equip.SelItem(), worn);
    Press(ui->GetButton_levelUpObject());
    EXPECT_EQ(Sent("1HD 2PD 3ID"), (Log{"208|1HD=50|2PD=3|3ID=32"}));
    // Empties the slot while the screen still holds the piece, so the part must be looked up at
    // the press and not remembered from the selection.
    hero->GetHeroInfo().m_vecEquip[3] = nullptr;
    EquipNet::Instance().IsEuipLevelUp(false);
    Press(ui->GetButton_levelUpObject());
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a piece its wearer no longer wears has no part";
}

TEST_F(EquipSuitTabsTest, LevelUpChecksTheForgeCapThenTheMaterialsInTheRowsOrder) {
    // The bag holds no materials yet, so the cap tip on the first press also shows that the cap is
    // tested before them.
    auto helm = Piece(2013, 14, 1, 5);  // forge cap 3 of tool level 1 is 4
    equip.ShowEquip(eType_LevelUp);
    ASSERT_EQ(equip.SelItem(), helm);
    Press(ui->GetButton_levelUpObject());
    EXPECT_EQ(Tips(), (Log{"cap lv"}));
    helm->m_nLevel = 1;
    // The row needs one Glue (8002) and two Nails (8001). With a single Nail both are short, and
    // the Glue is reported because it stands first.
    Bag(8001, 90);
    Press(ui->GetButton_levelUpObject());
    EXPECT_EQ(Tips().back(), "Gluemissing1") << "the first material of the row first";
    // The Glue is now complete, so the check moves on to the second Nail.
    Bag(8002, 91);
    Press(ui->GetButton_levelUpObject());
    EXPECT_EQ(Tips().back(), "Nailmissing1");
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    helm->m_nLevel = 2;
    Press(ui->GetButton_levelUpObject());
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a row without materials sends nothing";
    helm->m_nSuitID = 0;
    helm->m_nLevel = 1;
    // The second Nail completes the materials, which leaves the missing suit id as the reason for
    // the refusal.
    Bag(8001, 92);
    Press(ui->GetButton_levelUpObject());
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "not a suit piece";
}

TEST_F(EquipSuitTabsTest, LevelUpDetailShowsTheNextLevelAndTheMaterialsOrTheLastLevel) {
    auto helm = Piece(2002, 14, 1, 1);
    // One Nail and one Glue against a need of two and one. The labels show the needed amount, with
    // [c15] for enough and [c16] for short.
    Bag(8001, 90);
    Bag(8002, 91);
    equip.ShowEquip(eType_LevelUp);
    EXPECT_EQ(Text(ui->GetItem_IntensifyLevelObject()), "lv 1");
    EXPECT_EQ(Text(ui->GetLabel_EquipIntensifyDetailInfoLevelObject()), "lv 2");
    EXPECT_TRUE(Active(ui->GetSprite_NextBgObject()));
    EXPECT_EQ(Text(ui->GetLabel_LvUpNeedItem1Object()), "[c15]1") << "one glue held, one needed";
    EXPECT_EQ(Text(ui->GetItem_LvUpNeedItem2Object()), "[c16]2");
    EXPECT_EQ(ui->GetSprite_LvUpBg1Object()->SpriteName(), "icon_8002");

    // Level 3 is the last row of the suit. There is no next level to show, and as this row has
    // just one material, the second label is hidden.
    helm->m_nLevel = 3;
    equip.Refresh(false);
    EXPECT_EQ(Text(ui->GetItem_IntensifyLevelObject()), "max");
    EXPECT_EQ(Text(ui->GetLabel_EquipIntensifyDetailInfoLevelObject()), "");
    EXPECT_FALSE(Active(ui->GetSprite_NextBgObject()));
    EXPECT_EQ(Text(ui->GetLabel_LvUpNeedItem1Object()), "[c15]1") << "the last row's own materials";
    EXPECT_FALSE(Active(ui->GetItem_LvUpNeedItem2Object()));
}

// ---- suit upgrade

TEST_F(EquipSuitTabsTest, SixteenMaterialsMayBeChosenAndAChosenOneIsUnchosen) {
    auto piece = Piece(2002, 10, 1);
    // Seventeen candidates of quality 1, each giving 1. Sixteen points are far below the 240 that
    // would carry the piece past quality 5, so the limit on the count is what refuses the last
    // one.
    for (std::int64_t id = 21; id <= 37; ++id) Piece(2002, id, 1);
    UpgradeWith(10);
    ASSERT_EQ(equip.CurSuitEquipType(), eType_MatEquip);
    EXPECT_EQ(MatShown().size(), 17u) << "the piece itself is no material";
    for (std::int64_t id = 21; id <= 37; ++id) Click(id);
    EXPECT_EQ(equip.GetSelItemCount(), 16);
    EXPECT_EQ(Tips(), (Log{"sel max"}));
    // Unchoosing 21 frees a place, and 37, refused before, is then added at the end of the list.
    Click(21);
    EXPECT_FALSE(equip.IsHaveSelItem(21));
    Click(37);
    EXPECT_EQ(equip.SelSuitEquip().back(), 37);
    EXPECT_EQ(equip.GetSelItemCount(), 16);

    UIMessageManager::GetInstance().OnClick(ui->GetToggle_UpgradeEquipObject()->Node());
    EXPECT_EQ(equip.GetSelItemCount(), 16) << "switching modes keeps the materials";
    std::vector<std::int64_t> left = MatShown();
    // Sorted because the order of the grid is not what is tested here.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::int64_t>{10, 21})) << "the chosen materials leave the piece list";
    // This button, unlike the toggle, starts afresh: it drops the materials and the piece and
    // returns to piece mode.
    UIMessageManager::GetInstance().OnClick(ui->GetButton_OpeUpgradeObject()->Node());
    EXPECT_EQ(equip.GetSelItemCount(), 0);
    EXPECT_EQ(equip.CurSuitEquipType(), eType_UpgradeEquip);
    EXPECT_EQ(equip.SelItem(), nullptr);
}

TEST_F(EquipSuitTabsTest, AValuableMaterialAsksFirst) {
    Piece(2002, 10, 1);
    struct Case {
        std::int32_t quality, intensify, degree;
        const char* asked;  // "" taken at once
    };
    // Quality 4 is taken without a question and 5 is not; one intensify level is enough to ask.
    // The last row meets both conditions and expects the experience question, so that one takes
    // precedence.
    const std::vector<Case> cases = {{4, 0, 0, ""}, {5, 0, 0, "quality Helm"}, {1, 1, 0, "quality Helm"},
                                     {1, 0, 3, "has exp Helm"}, {5, 2, 3, "has exp Helm"}};
    std::int64_t id = 20;
    for (const Case& c : cases) {
        auto mat = Piece(2002, ++id, c.quality);
        mat->m_nQiangHuaLevel = c.intensify;
        mat->m_nDegree = c.degree;
    }
    UpgradeWith(10);
    // Set back so that the ids run along with the cases once more: 21 is the first case and 25 the
    // last.
    id = 20;
    for (const Case& c : cases) {
        // Hidden before each click, so that a question found afterwards belongs to this click.
        box.SetVisible(false);
        Click(++id);
        EXPECT_EQ(Asked(), c.asked) << id;
        if (c.asked[0] == '\0') {
            EXPECT_TRUE(equip.IsHaveSelItem(id)) << id;
            continue;
        }
        EXPECT_FALSE(equip.IsHaveSelItem(id)) << id << ": nothing before yes";
        // A refusal leaves the material unchosen but does not bar it: the next click asks again,
        // and yes then takes it.
        box.Button_NoOnButtonClick(nullptr);
        EXPECT_FALSE(equip.IsHaveSelItem(id)) << id;
        Click(id);
        box.Button_YesOnButtonClick(nullptr);
        EXPECT_TRUE(equip.IsHaveSelItem(id)) << id;
    }
}

TEST_F(EquipSuitTabsTest, MaterialsMayNotCarryAPiecePastQualityFive) {
    // The total before the new material is what counts. At quality 4 the sums 0, 50, 100 and 150
    // are below 160, so four are taken; at quality 5 the sums 0 and 50 are below 60, so two are.
    // The last one may overshoot.
    for (const auto& [quality, taken] : std::vector<std::pair<std::int32_t, int>>{{4, 4}, {5, 2}}) {
        auto piece = Piece(2002, 10, quality);
        for (std::int64_t id = 21; id <= 25; ++id) Piece(2002, id, 4);  // 50 each
        UpgradeWith(10);
        for (std::int64_t id = 21; id <= 25; ++id) Click(id);
        EXPECT_EQ(equip.GetSelItemCount(), taken)
            << "quality " << quality << ": below 160 (N4 + N5) or 60 (N5) before the new one";
        EXPECT_EQ(Tips().back(), "suit max");
        // Empties the bag of this round's pieces, because the next round uses the same unique ids
        // again.
        for (std::int64_t id = 10; id <= 25; ++id) role->GetBag()->PopItemByOnlyID(id);
    }
}

TEST_F(EquipSuitTabsTest, TheBarAddsWhatTheChosenMaterialsStillInTheBagGive) {
    auto piece = Piece(2002, 10, 4);
    // Quality 4 needs 100, so a degree of 30 fills the bar to 0.3.
    piece->m_nDegree = 30;
    Piece(2002, 21, 4);
    Piece(2002, 22, 3);  // gives a negative amount: nothing
    UpgradeWith(10);
    EXPECT_EQ(Text(ui->GetLabel_UpgradeExpObject()), "30/100");
    EXPECT_FLOAT_EQ(ui->GetSlider_UpgradeExpObject()->Value(), 0.3f);
    EXPECT_FALSE(Active(ui->GetSlider_UpgradeExpAddObject()));
    // The -4 of quality 3 is counted as 0: the text stays at 30 instead of falling to 26, and the
    // second slider stays hidden.
    Click(22);
    EXPECT_EQ(Text(ui->GetLabel_UpgradeExpObject()), "30/100");
    EXPECT_FALSE(Active(ui->GetSlider_UpgradeExpAddObject())) << "materials adding nothing";
    // The second slider shows the total and not just the gain: 30 and 50 of 100 make 0.8.
    Click(21);
    EXPECT_EQ(Text(ui->GetLabel_UpgradeExpObject()), "30+50/100");
    EXPECT_TRUE(Active(ui->GetSlider_UpgradeExpAddObject()));
    EXPECT_FLOAT_EQ(ui->GetSlider_UpgradeExpAddObject()->Value(), 0.8f);

    // The piece leaves the bag but not the list of chosen ids. The bar looks each id up in the
    // bag, while the request copies the list as it stands, in the order of choosing.
    role->GetBag()->PopItemByOnlyID(21);
    equip.UpdateSuitEquipExp();
    EXPECT_EQ(Text(ui->GetLabel_UpgradeExpObject()), "30/100") << "a material that left the bag adds nothing";
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_EQ(Sent("1HD 2ID 3DD"), (Log{"209|1HD=0|2ID=10|3DD=['22', '21']"})) << "and is still sent";
}

TEST_F(EquipSuitTabsTest, TheUpgradeDetailShowsTheNextQualityOrTheMaximum) {
    auto piece = Piece(2002, 10, 5);
    UpgradeWith(10);
    EXPECT_EQ(Text(ui->GetItem_IntensifyLevelObject()), "q Q5");
    EXPECT_EQ(Text(ui->GetLabel_EquipIntensifyDetailInfoLevelObject()), "q Q6");
    EXPECT_TRUE(Active(ui->GetSprite_NextBgObject()));
    // Changed behind the screen's back, so the detail has to be redrawn by hand. Quality 6 is the
    // highest in the table, so the fields for the next quality are emptied.
    piece->m_nQuality = 6;
    equip.RefeashUpgrade(piece);
    EXPECT_EQ(Text(ui->GetItem_IntensifyLevelObject()), "q max");
    EXPECT_EQ(Text(ui->GetLabel_EquipIntensifyDetailInfoLevelObject()), "");
    EXPECT_EQ(Text(ui->GetLabel_EquipIntensifyDetailInfoObject()), "");
    EXPECT_FALSE(Active(ui->GetSprite_NextBgObject()));
}

TEST_F(EquipSuitTabsTest, TheUpgradeRequestChecksInOrderAndSendsTheWearerAndTheMaterialsAsChosen) {
    auto hero = Wearer(50, 2);
    auto worn = Wear(*hero, 2, 2002, 32);
    // Wear does not make a suit piece as the Piece helper does, so the suit id is set here.
    worn->m_nSuitID = 5;
    worn->m_nQuality = 1;
    Piece(2002, 22, 1);
    Piece(2002, 21, 1);
    equip.ShowEquip(eType_Upgrade);
    const std::vector<std::int64_t> shown = MatShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], 32) << "worn first, then the bag";
    // The upgrade tab opens with no piece selected, unlike the intensify tab, so a press at this
    // point has nothing to work on.
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_EQ(Tips(), (Log{"no sel"}));
    Click(32);
    UIMessageManager::GetInstance().OnClick(ui->GetToggle_MatEquipObject()->Node());
    Click(22);
    Click(21);
    worn->m_nLevel = 7;  // forge cap 4 of tool level 1 is 6
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_EQ(Tips().back(), "cap up");
    // The level is still 7, over the cap, yet the tip is about the suit: that check runs before
    // the cap.
    worn->m_nSuitID = 0;
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_EQ(Tips().back(), "not suit");
    worn->m_nSuitID = 5;
    // Exactly at the cap of 6, which is allowed.
    worn->m_nLevel = 6;
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_EQ(Sent("1HD 2ID 3DD"), (Log{"209|1HD=50|2ID=32|3DD=['22', '21']"}));

    // Written straight into the list, past the limit that clicking enforces, to show that the
    // press counts the materials again.
    equip.SelSuitEquip() = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_EQ(Tips().back(), "sel max");
    // Back to a single real material, so that the emptied slot is the one reason for the press to
    // send nothing.
    equip.SelSuitEquip() = {21};
    hero->GetHeroInfo().m_vecEquip[2] = nullptr;
    Press(ui->GetButton_UpgradeEquipObject());
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a piece found nowhere";
}

TEST_F(EquipSuitTabsTest, ACellWhoseNameIsNoNumberSelectsNothing) {
    Piece(2002, 10, 1);
    Piece(2002, 21, 1);
    UpgradeWith(10);
    // Kept for the whole loop: once renamed, the cell can no longer be found by its id.
    stage::SceneNode* cell = MatCell(21);
    ASSERT_NE(cell, nullptr);
    // "21x" would select 21 if just the leading digits were read, and the twenty nines do not fit
    // into 64 bits. The name must be a complete number within range.
    for (const char* name : {"21x", "", "99999999999999999999"}) {
        cell->SetName(name);
        UIMessageManager::GetInstance().OnClick(cell);
        EXPECT_EQ(equip.GetSelItemCount(), 0) << name;
    }
    // Changing the mode names the cells anew, so 21 can be found again. A bad name must then leave
    // the selected piece 10 alone rather than clear it.
    equip.SetCurEquipUpgradeType(eType_UpgradeEquip);
    cell = MatCell(21);
    ASSERT_NE(cell, nullptr);
    cell->SetName("abc");
    UIMessageManager::GetInstance().OnClick(cell);
    EXPECT_EQ(equip.SelItem()->nOnlyInt, 10) << "the piece stays";
}

}  // namespace
