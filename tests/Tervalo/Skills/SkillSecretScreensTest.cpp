// The secret cells, the secret hub, the skill secret screen's list order,
// detail, bag, fitting and deleting, and the level-up screen, on their
// shipped documents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Messages/Msg_C_S_ReqSecretGem.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/Skills/SecretItemCtrl.h"
#include "Tervalo/Skills/SecretLvUpCtrl.h"
#include "Tervalo/UI/UICommonCell.h"
#include "tests/Tervalo/Skills/SkillSecretTestSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"

namespace secrettest {
namespace {

// Finds a part of a cell by its name in the screen's document. The helpers below accept a null
// node, so a failed lookup shows up as a failed check and not as a crash.
stage::SceneNode* Kid(stage::SceneNode* cell, const char* name) { return uicommoncell::Child(*cell, name); }
// A null node counts as hidden. A true answer therefore also proves that the part exists, while a
// false one does not. Only the node's own switch is read, not that of its parents.
bool Shown(stage::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }
bool Shown(stage::NodeComponent* widget) { return widget != nullptr && widget->Node()->ActiveSelf(); }
std::string TextOf(stage::SceneNode* node) {
    auto* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
    return label != nullptr ? label->Text() : "<none>";
}
std::string TextOf(stage::TextLabel* label) { return label != nullptr ? label->Text() : "<none>"; }
std::string SpriteOf(stage::SceneNode* node) {
    auto* s = node != nullptr ? node->GetComponent<stage::ImageSprite>() : nullptr;
    return s != nullptr ? s->SpriteName() : "<none>";
}
// Black marks a secret that is not active. A node without a sprite counts as not black, so a true
// answer needs the sprite to be there.
bool Black(stage::SceneNode* node) {
    auto* s = node != nullptr ? node->GetComponent<stage::ImageSprite>() : nullptr;
    return s != nullptr && s->GetColour().r == 0.0f && s->GetColour().g == 0.0f;
}

// Runs the secret screens on their loaded documents. Tests set up records and copies through the
// World helpers, click through the simulated router, and read back cells, labels, tips and queued
// requests.
class SecretScreensTest : public World {
protected:
    void SetUp() override {
        World::SetUp();
        LoadScreens();
    }
    // The ids of the list cells shown, in cell order.
    std::vector<std::int32_t> ListIDs() const {
        std::vector<std::int32_t> out;
        for (const auto& ref : secrets.SecretCells()) {
            // The cell container may also hold hidden cells; they are not part of the list the
            // player sees.
            if (!Shown(ref.Get())) continue;
            const auto* c = ref.Get()->GetComponent<SecretLvUpCtrl>();
            // A list cell stands for either a progress record or a bare table row, and the ID
            // comes from whichever it holds.
            out.push_back(c->HasRecord() ? c->GetRecordID() : c->GetSecretID());
        }
        return out;
    }
    // An index past the end makes at() throw, so a list that is too short fails the test instead
    // of reading outside the container.
    stage::SceneNode* Cell(std::size_t i) const { return secrets.SecretCells().at(i).Get(); }
    void Click(stage::SceneNode* node) {
        ASSERT_NE(node, nullptr);
        fx.Router().SimulateClick(*node);
    }
    // Makes a cell from the screen's own cell node, so that a test can attach a controller to it
    // and fill it directly, without going through the list.
    stage::SceneNode* Template(const char* name) {
        stage::SceneNode* cell = stage::World::GetInstance().AddChild(secrets.GetRootObj(),
                                                                      *secrets.GetUI()->GetSecretLvUpObject()->Node());
        cell->SetName(name);
        return cell;
    }
};

// ---- cells

TEST_F(SecretScreensTest, AHeldCellShowsItsRowAndCount) {
    stage::SceneNode* cell = Template("held");
    cell->SetActive(true);
    auto* ctrl = cell->AddComponent<SecretItemCtrl>();
    CSkillSecret unknown;
    // No table row has ID 999, so the icon is hidden, the name is empty and the frame falls back
    // to QualityBg1. The count and the selection mark do not need the row and still show.
    unknown.SetSkillSecretID(999);
    unknown.SetCount(4);
    ctrl->InitData(&unknown, true);
    EXPECT_FALSE(Shown(Kid(cell, "Item_Icon")));
    EXPECT_EQ(SpriteOf(Kid(cell, "Item_Quality")), "QualityBg1");
    EXPECT_EQ(TextOf(Kid(cell, "Label_Name")), "");
    EXPECT_EQ(TextOf(Kid(cell, "Label_Count")), "4");
    EXPECT_TRUE(Shown(Kid(cell, "Label_Count")));
    EXPECT_TRUE(Shown(Kid(cell, "Sprite_Select")));

    CSkillSecret none;
    // The count is never set and so is 0. The same controller is filled again, which means that
    // the count and the selection mark left by the first fill have to be hidden.
    none.SetSkillSecretID(101);
    ctrl->InitData(&none, false);
    EXPECT_TRUE(Shown(Kid(cell, "Item_Icon")));
    EXPECT_EQ(SpriteOf(Kid(cell, "Item_Quality")), "QualityBg3");
    EXPECT_EQ(TextOf(Kid(cell, "Label_Name")), "Sabre Art");
    EXPECT_FALSE(Shown(Kid(cell, "Label_Count"))) << "0 copies, no count";
    EXPECT_FALSE(Shown(Kid(cell, "Sprite_Select")));
}

TEST_F(SecretScreensTest, AProgressCellShowsLevelGreyAndMarks) {
    stage::SceneNode* cell = Template("progress");
    cell->SetActive(true);
    auto* ctrl = cell->AddComponent<SecretLvUpCtrl>();
    CSecretActiveInfo info;
    // Only the ID is set: an inactive record at level 0 is drawn black and without a level text.
    info.SetSecretID(101);
    ctrl->InitData(&info, false, true, false, true);
    EXPECT_EQ(TextOf(Kid(cell, "Label_Count")), "") << "level 0";
    EXPECT_TRUE(Black(Kid(cell, "Item_Icon")));
    EXPECT_TRUE(Black(Kid(cell, "Item_Quality")));
    EXPECT_FALSE(Shown(Kid(cell, "Sprite_GemPic")));
    EXPECT_FALSE(Shown(Kid(cell, "Sprite_tishi")));
    // The cell is filled again after the record changes, and the second fill has to undo the black
    // of the first.
    Copies(101, 6);
    info.SetActive(true);
    info.SetLevel(1);
    info.SetSkilOnlyID(1);
    ctrl->InitData(&info, true, true, true, true);
    EXPECT_EQ(TextOf(Kid(cell, "Label_Count")), "1st");
    EXPECT_FALSE(Black(Kid(cell, "Item_Icon")));
    EXPECT_FALSE(Black(Kid(cell, "Item_Quality")));
    EXPECT_EQ(SpriteOf(Kid(cell, "Item_Quality")), "skillPro3");
    EXPECT_TRUE(Shown(Kid(cell, "Sprite_GemPic")));
    EXPECT_TRUE(Shown(Kid(cell, "Sprite_tishi"))) << "6 copies reach level 1's need";
    // The ending of the level text does not follow the number: 1 gives "1st" and 3 gives "3st".
    info.SetLevel(3);
    ctrl->InitData(&info, true, true, false, false);
    EXPECT_EQ(TextOf(Kid(cell, "Label_Count")), "3st");
    EXPECT_FALSE(Shown(Kid(cell, "Sprite_tishi")));

    // The cell now gets a table row in place of a record. The old record has to be dropped, or the
    // cell would still answer with 101 and its level.
    ctrl->InitDataPair(secretcell::Row(102), false, false, true);
    EXPECT_TRUE(Black(Kid(cell, "Item_Icon")));
    EXPECT_TRUE(Black(Kid(cell, "Item_Quality")));
    EXPECT_EQ(TextOf(Kid(cell, "Label_Count")), "");
    EXPECT_FALSE(Shown(Kid(cell, "Sprite_GemPic"))) << "a bare row never shows the fitted mark";
    EXPECT_EQ(ctrl->GetSecretID(), 102);
    EXPECT_EQ(ctrl->GetSecretActiveInfo(), nullptr);
}

// ---- hub

TEST_F(SecretScreensTest, TheHubNeedsTheFeatureSwitchForEveryButtonButClose) {
    hub.SetVisible(true);
    SecretUI* ui = hub.GetUI();
    for (stage::PushButton* b : {ui->GetButton_SecretObject(), ui->GetButton_ExchangeObject(),
                                 ui->GetButton_SecretBookObject(), ui->GetButton_SecretLvUpObject()}) {
        // The count is taken before the click because LastTip alone would still read "not open"
        // from the button before.
        const std::size_t before = Tips().size();
        Click(b->Node());
        EXPECT_EQ(Tips().size(), before + 1);
        EXPECT_EQ(LastTip(), "not open");
    }
    EXPECT_FALSE(secrets.IsShow());
}

TEST_F(SecretScreensTest, TheHubOpensItsScreensFromItself) {
    // With the feature switch on, the next condition shows: the draw screen needs a main hero of
    // level 15, and this one starts at 10.
    Role()->IsOpenSkillSecret(true);
    auto main = Hero({}, 1);
    main->GetHeroInfo().SetLevel(10);
    main->IsMainHero(true);
    // The draw screen, without its document: the page it is set to.
    TenConSkillLogic draws;
    // The hub finds the screen through the registry, so a plain local object can stand in its
    // place.
    tipsHost->registry[eUI_TenConSkill] = &draws;
    hub.SetVisible(true);
    Click(hub.GetUI()->GetButton_SecretObject()->Node());
    ASSERT_NE(GameHeroMgr::Instance().GetMainHero(), nullptr);
    EXPECT_EQ(LastTip(), "needs level 15");
    // The refused click must leave the page at its first value; only the click at level 15 changes
    // it.
    EXPECT_EQ(draws.CurShowType(), TenConSkillLogic::eTenConShowType_Skill);
    main->GetHeroInfo().SetLevel(15);
    Click(hub.GetUI()->GetButton_SecretObject()->Node());
    EXPECT_EQ(draws.CurShowType(), TenConSkillLogic::eTenConShowType_Secret) << "the draw screen opens on its secrets";
    EXPECT_FALSE(hub.IsShow());
    // The registry points to a local object. It is taken out and the cached instances are reset
    // before the hub opens further screens, so that no lookup returns it.
    tipsHost->registry.erase(eUI_TenConSkill);
    LogicInstanceCaches::ResetCaches();
    // The successful click closed the hub, so it has to be shown again for the next buttons.
    hub.SetVisible(true);

    Click(hub.GetUI()->GetButton_SecretBookObject()->Node());
    EXPECT_TRUE(secrets.IsShow());
    EXPECT_FALSE(hub.IsShow()) << "the bag opens from the hub itself";
    EXPECT_EQ(secrets.CurShowType(), SkillSecretLogic::eSecretShow_Bag);
    // Closing the bag leads back to the hub it was opened from, which the next click relies on.
    Click(secrets.GetUI()->GetButton_CloseObject()->Node());
    EXPECT_TRUE(hub.IsShow());
    EXPECT_FALSE(secrets.IsShow());
    Click(hub.GetUI()->GetButton_SecretLvUpObject()->Node());
    EXPECT_EQ(secrets.CurShowType(), SkillSecretLogic::eSecretShow_LvUp);
    EXPECT_FALSE(hub.IsShow());
}

TEST_F(SecretScreensTest, TheHubShowsTheLevelUpDotWhileCopiesSuffice) {
    Role()->IsOpenSkillSecret(true);
    Progress(101, false, 0);
    // Activating 101 takes 5 copies, so this count is just enough for the dot.
    Copies(101, 5);
    stage::SceneNode* dot = Kid(hub.GetUI()->GetButton_SecretLvUpObject()->Node(), "tishi");
    ASSERT_NE(dot, nullptr);
    hub.SetVisible(true);
    EXPECT_TRUE(dot->ActiveSelf());
    // Hiding and showing the hub makes it work out the dot again; with 0 copies the need of 5 is
    // not met.
    hub.SetVisible(false);
    Copies(101, 0);
    hub.SetVisible(true);
    EXPECT_FALSE(dot->ActiveSelf());
}

// ---- the secret screen's list

TEST_F(SecretScreensTest, WithNothingGainedTheListIsEveryRowByQualityThenID) {
    secrets.CurShowType(SkillSecretLogic::eSecretShow_LvUp);
    secrets.SetVisible(true);
    // No record exists, so the order comes from the table alone: 102 leads by quality, and 103, of
    // quality 1, comes last although its ID is not the highest.
    EXPECT_EQ(ListIDs(), (std::vector<std::int32_t>{102, 101, 104, 103}));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Black(Kid(Cell(i), "Item_Icon"))) << i;
        EXPECT_EQ(TextOf(Kid(Cell(i), "Label_Count")), "") << i;
        // Opening the screen selects the first cell and no other.
        EXPECT_EQ(Shown(Kid(Cell(i), "Sprite_Select")), i == 0) << i;
    }
    EXPECT_EQ(secrets.SelectedCell(), Cell(0)->GetComponent<SecretLvUpCtrl>());
    EXPECT_EQ(TextOf(secrets.GetUI()->GetLabel_SecretTitleObject()), "level up");
    // Changing the type rebuilds the list at once, without a call to Refresh. Type 3 has the
    // single row 301.
    secrets.SetSkillLvUpType(3);
    EXPECT_EQ(ListIDs(), (std::vector<std::int32_t>{301}));
}

TEST_F(SecretScreensTest, FittedActiveSecretsLeadThenActiveThenGainedThenTheRest) {
    auto hero = SelectedHero();
    hero->GetSkillByID(401)->SetSecretID(103);  // quality 1, fitted and active
    hero->GetSkillByID(402)->SetSecretID(103);  // the same secret on a second skill
    Progress(103, true, 1, 401);
    Progress(104, true, 2);  // active, unfitted
    Progress(102, true, 3);  // active, unfitted, higher quality
    Progress(101, false, 0);  // gained at level 0
    secrets.SetVisible(true);
    // Four records give five entries, because 103 is listed once for each of the two skills that
    // hold it. It leads in spite of its low quality; 102 then precedes 104 by quality among the
    // active ones, and the inactive 101 ends the list.
    EXPECT_EQ(ListIDs(), (std::vector<std::int32_t>{103, 103, 102, 104, 101}));
    EXPECT_EQ(secrets.SecretPairs().size(), 5u);
}

TEST_F(SecretScreensTest, TheDetailOfPageOneTellsWhatTheSecretNeeds) {
    Progress(101, false, 0);
    Copies(101, 2);
    Progress(102, true, 3);  // maxed
    secrets.SetVisible(true);
    SkillSecretUI* ui = secrets.GetUI();
    // 102 is active and so comes first, which makes it the secret whose detail is shown on
    // opening. At level 3 it has nothing left to gain.
    ASSERT_EQ(ListIDs().front(), 102);
    EXPECT_TRUE(Shown(ui->GetLabel_SecretMaxLvWarmObject()));
    EXPECT_FALSE(Shown(ui->GetButton_SecretLvupObject()));
    // The detail follows the click. With 2 of the 5 copies needed, the warning takes the place of
    // the button.
    Click(Cell(1));  // 101
    EXPECT_TRUE(Shown(ui->GetLabel_SecretWarmObject()));
    EXPECT_EQ(TextOf(ui->GetLabel_SecretWarmObject()), "too few copies");
    EXPECT_FALSE(Shown(ui->GetButton_SecretLvupObject()));
    EXPECT_FALSE(Shown(ui->GetLabel_SecretMaxLvWarmObject()));
    Copies(101, 5);
    // Refresh(false) redraws the detail with 101 still selected; its 5 copies now bring the button
    // back.
    secrets.Refresh(false);
    EXPECT_FALSE(Shown(ui->GetLabel_SecretWarmObject()));
    EXPECT_TRUE(Shown(ui->GetButton_SecretLvupObject()));
    Click(ui->GetButton_SecretLvupObject()->Node());
    EXPECT_TRUE(levelUp.IsShow());
    // The chosen ID is handed to the level-up screen through this field.
    EXPECT_EQ(levelUp.m_nSelectSecretID, 101);
}

TEST_F(SecretScreensTest, ALevelUpRedrawKeepsTheSelectionWhileTheFlagIsSet) {
    Progress(101, true, 1);
    secrets.SetVisible(true);
    Click(Cell(2));
    stage::SceneNode* selected = Cell(2);
    // The level-up reply sets this flag on success. Without it Refresh(true) selects the first
    // cell again, as the second half shows, and the player would lose their place after a
    // level-up.
    SkillSecretNet::Instance().m_bNotNeedResetRef = true;
    secrets.Refresh(true);
    EXPECT_EQ(secrets.SelectedCell(), selected->GetComponent<SecretLvUpCtrl>());
    EXPECT_TRUE(Shown(Kid(selected, "Sprite_Select")));
    SkillSecretNet::Instance().m_bNotNeedResetRef = false;
    secrets.Refresh(true);
    EXPECT_EQ(secrets.SelectedCell(), Cell(0)->GetComponent<SecretLvUpCtrl>());
}

// ---- the bag

TEST_F(SecretScreensTest, TheBagMarksItsFirstCellOnceAndDeletesOnlyMaxedCopies) {
    secrets.CurShowType(SkillSecretLogic::eSecretShow_Bag);
    secrets.SetVisible(true);
    EXPECT_TRUE(Shown(secrets.GetUI()->GetLabel_NoItemInBagObject()));
    EXPECT_EQ(TextOf(secrets.GetUI()->GetLabel_NoItemInBagObject()), "bag empty");
    // An empty bag is answered with a tip.
    Click(secrets.GetUI()->GetButton_AllDeleteObject()->Node());
    EXPECT_EQ(LastTip(), "nothing held");

    Copies(101, 2);
    Progress(101, true, 1);
    secrets.Refresh(true);
    ASSERT_EQ(secrets.BagCells().size(), 1u);
    stage::SceneNode* first = secrets.BagCells()[0].Get();
    EXPECT_EQ(secrets.MarkedBagCell(), first->GetComponent<SecretItemCtrl>());
    Click(secrets.GetUI()->GetButton_AllDeleteObject()->Node());
    // 101 is held but only at level 1 of 3, so there is nothing to delete and no request may
    // leave.
    EXPECT_EQ(LastTip(), "nothing maxed");
    EXPECT_TRUE(msgtest::TakeQueued().empty());

    Copies(102, 1);
    Progress(102, false, 3);  // maxed, inactive: the flag is not looked at
    secrets.Refresh(false);
    ASSERT_EQ(secrets.BagCells().size(), 2u);
    // The better 102 now fills the first cell. The mark belongs to the cell and not to the secret,
    // so it stays on the same controller even though that cell shows another secret and its
    // selection sprite is off.
    EXPECT_EQ(secrets.BagCells()[0].Get()->GetComponent<SecretItemCtrl>()->GetHeldID(), 102) << "quality first";
    EXPECT_EQ(secrets.MarkedBagCell(), first->GetComponent<SecretItemCtrl>()) << "the mark never moves";
    EXPECT_FALSE(Shown(Kid(first, "Sprite_Select")));
    Click(secrets.GetUI()->GetButton_AllDeleteObject()->Node());
    EXPECT_TRUE(box.IsShow());
    // The button only opens the question; the Yes handler is called directly here and leads to the
    // single request 325.
    box.Button_YesOnButtonClick(nullptr);
    const auto queued = msgtest::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->m_sMsgHead.m_stMsgType, 325);
    // The button stays disabled until a successful delete-all reply enables it.
    EXPECT_FALSE(secrets.GetUI()->GetButton_AllDeleteObject()->IsEnabledState());
}

// ---- fitting

TEST_F(SecretScreensTest, FittingFollowsTheTypeAndChildTypeRule) {
    auto hero = SelectedHero(401);  // external art of child type 2 (DaoFa)
    Progress(101, true, 1);         // external art, secret child type 1 (DaoFa)
    Progress(102, true, 1);         // secret child type 4 (QuanFa)
    Progress(104, false, 0);
    secrets.CurShowType(SkillSecretLogic::eSecretShow_Gem);
    secrets.SetVisible(true);
    // The cell numbers used below depend on this order: 0 is 102, 1 is 101 and 2 is 104.
    ASSERT_EQ(ListIDs(), (std::vector<std::int32_t>{102, 101, 104, 103}));
    // Selects a cell, asks for the fitting and returns the requests of that type. An empty result
    // means that the screen refused before sending, and the tip then tells why.
    auto fitsWith = [&](std::size_t cell) {
        Click(Cell(cell));
        secrets.StartReqSecretGem();
        return Sent<Msg_C_S_ReqSecretGem>();
    };
    // Skills and secrets number their child types differently: DaoFa is 2 for the skill and 1 for
    // the secret. Comparing the bare numbers would refuse 101, which fits; 102 is QuanFa and is
    // rightly refused.
    EXPECT_TRUE(fitsWith(0).empty());
    EXPECT_EQ(LastTip(), "wrong type");
    const auto sent = fitsWith(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nSecretID, 101);
    EXPECT_EQ(sent[0]->lHeroOnlyID, 7);
    EXPECT_EQ(sent[0]->lSelSkillID, 401);
    // The queue is emptied so that the next check for no request does not find this one.
    msgtest::TakeQueued();
    EXPECT_TRUE(fitsWith(2).empty());
    EXPECT_EQ(LastTip(), "inactive");
    EXPECT_TRUE(Shown(secrets.GetUI()->GetLabel_SecretWarmObject()));
    EXPECT_EQ(TextOf(secrets.GetUI()->GetLabel_SecretWarmObject()), "activate first");

    // The record now names skill 402, so the secret counts as taken and cannot be fitted to 401 as
    // well.
    Progress(101, true, 1, 402);
    EXPECT_TRUE(fitsWith(1).empty());
    EXPECT_EQ(LastTip(), "already fitted");

    // Secret 201 is active and listed under type 2, yet the movement skill takes no secret: being
    // in the list does not mean that it fits.
    Data().m_nCurSelSkillID = 403;  // a movement skill
    Progress(201, true, 1);
    secrets.SetSkillLvUpType(2);
    ASSERT_EQ(ListIDs(), (std::vector<std::int32_t>{201}));
    EXPECT_TRUE(fitsWith(0).empty());
    EXPECT_EQ(LastTip(), "wrong type");
    (void)hero;
}

TEST_F(SecretScreensTest, TakingOffNeedsASecretOnTheSkill) {
    auto hero = SelectedHero(402);
    secrets.StartReqDelSecretGem();
    EXPECT_EQ(LastTip(), "Fist has none");
    // Once the skill holds a secret, taking off sends the fitting message with secret ID 0 and the
    // skill's own ID.
    hero->GetSkillByID(402)->SetSecretID(101);
    secrets.StartReqDelSecretGem();
    const auto sent = Sent<Msg_C_S_ReqSecretGem>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nSecretID, 0);
    EXPECT_EQ(sent[0]->lSelSkillID, 402);
}

// Tip 1114 names the skill: a made skill's name shows as its player typed it.
TEST_F(SecretScreensTest, TheNoSecretTipShowsAMadeSkillsNameAsTyped) {
    // Held by reference, so a name written in the loop is the one the next tip reads; no new skill
    // is made for it.
    CCustomSkill& made = Custom(880001);
    auto hero = Hero({{880001, 1}}, 7);
    Data().SelOnlyID(7);
    Data().m_nCurSelSkillID = 880001;
    for (const std::string& name : typednames::Names()) {
        made.strSkillName = name;
        secrets.StartReqDelSecretGem();
        // The names are compared in the form that typednames::Visible gives, while a failure
        // prints the tip as it was stored.
        EXPECT_EQ(typednames::Visible(LastTip()), name + " has none") << LastTip();
        EXPECT_TRUE(typednames::Plain(LastTip())) << LastTip();
    }
    (void)hero;
}

TEST_F(SecretScreensTest, TheHeroDetailEntryOpensTheFittingOrTheFittedPage) {
    auto hero = SelectedHero(401);
    Data().m_eCurSelSkillType = 1;
    // Level 12 is below the 15 the entry asks for, so it answers with a tip and opens nothing.
    hero->GetHeroInfo().SetLevel(12);
    secrets.ShowSecretGem();
    EXPECT_EQ(LastTip(), "opens at 15");
    EXPECT_FALSE(secrets.IsShow());
    hero->GetHeroInfo().SetLevel(20);

    // The skill holds 101 and a record for 101 exists. Both are needed for the page that shows the
    // fitted secret.
    hero->GetSkillByID(401)->SetSecretID(101);
    Progress(101, true, 2, 401);
    secrets.ShowSecretGem();
    EXPECT_TRUE(secrets.IsShow());
    EXPECT_EQ(secrets.CurShowType(), SkillSecretLogic::eSecretShow_DelGem);
    EXPECT_TRUE(Shown(secrets.GetUI()->GetPanel_SecretGemObject()));
    stage::SceneNode* fitted = secrets.GetUI()->GetSelectGemSecretCtrlObject()->Node();
    EXPECT_EQ(TextOf(Kid(fitted, "Label_Name")), "Sabre Art");
    EXPECT_EQ(TextOf(Kid(fitted, "Label_Count")), "2st");

    secrets.SetVisible(false);
    // The skill names a secret without a record, so there is no level to show, and the entry falls
    // back to the fitting page with its list.
    hero->GetSkillByID(401)->SetSecretID(104);  // no progress record
    secrets.ShowSecretGem();
    EXPECT_EQ(secrets.CurShowType(), SkillSecretLogic::eSecretShow_Gem) << "drawn as the fitting page";
    EXPECT_FALSE(ListIDs().empty());
}

// ---- the level-up screen

TEST_F(SecretScreensTest, AnInactiveSecretShowsWhatActivationNeeds) {
    Progress(101, false, 0);
    // Activation needs 5 copies. With 2 held the label reads "2/5", and the tip after the click
    // names the missing 5 - 2 = 3.
    Copies(101, 2);
    levelUp.ShowSecretID(101);
    SkillSecretLevelUpUI* ui = levelUp.GetUI();
    EXPECT_EQ(TextOf(ui->GetLabel_CurLevelObject()), "not active");
    EXPECT_EQ(TextOf(ui->GetLabel_NextLevelObject()), "1st");
    EXPECT_EQ(TextOf(ui->GetLabel_NeedCountObject()), "2/5");
    // Red and green of the count are compared with the configured colour for a need that is not
    // met.
    const stage::Colour notMet = CColor_Configure::Instance().getColorex(CC_NotMeet_Color);
    EXPECT_EQ(ui->GetLabel_NeedCountObject()->GetColour().r, notMet.r);
    EXPECT_EQ(ui->GetLabel_NeedCountObject()->GetColour().g, notMet.g);
    EXPECT_TRUE(Shown(ui->GetButton_ActiveObject()));
    EXPECT_FALSE(Shown(ui->GetButton_LevelUpObject()));
    EXPECT_TRUE(Shown(ui->GetNeedSecretItemObject()));
    Click(ui->GetButton_ActiveObject()->Node());
    EXPECT_EQ(LastTip(), "missing Sabre Art*3");
    EXPECT_TRUE(msgtest::TakeQueued().empty());

    // Nothing is redrawn between the two clicks, so the held copies have to be counted at the
    // click and not taken from the label.
    Copies(101, 5);
    Click(ui->GetButton_ActiveObject()->Node());
    const auto queued = msgtest::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->m_sMsgHead.m_stMsgType, 322);
    EXPECT_FALSE(ui->GetButton_ActiveObject()->IsEnabledState());
    EXPECT_FALSE(ui->GetButton_LevelUpObject()->IsEnabledState());
    // The request disabled both buttons. A second click must not send another one before the reply
    // arrives.
    Click(ui->GetButton_ActiveObject()->Node());
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "disabled until the reply";
}

TEST_F(SecretScreensTest, AMaxedSecretShowsTheWarningAndNoButtons) {
    Progress(101, true, 3);
    levelUp.ShowSecretID(101);
    SkillSecretLevelUpUI* ui = levelUp.GetUI();
    // The text is set here so that the tip below can be traced to it: the refusal shows what this
    // label says.
    ui->GetLabel_MaxLevelWarmObject()->SetText("top level");
    EXPECT_TRUE(Shown(ui->GetLabel_MaxLevelWarmObject()));
    EXPECT_FALSE(Shown(ui->GetNeedSecretItemObject()));
    EXPECT_FALSE(Shown(ui->GetLabel_NextLevelObject()));
    EXPECT_FALSE(Shown(ui->GetButton_ActiveObject()));
    EXPECT_FALSE(Shown(ui->GetButton_LevelUpObject()));
    EXPECT_EQ(TextOf(ui->GetLabel_CurLevelObject()), "3st");
    // The handler is called directly because its button is hidden. It has to refuse by itself and
    // not rely on the button being out of reach.
    levelUp.Button_LevelUpOnButtonClick(nullptr);
    EXPECT_EQ(LastTip(), "top level");
    EXPECT_TRUE(msgtest::TakeQueued().empty());
}

TEST_F(SecretScreensTest, ALevelWithoutANeedSendsAndAnUnknownIDHides) {
    // Level 2 is below the top level 3, so the button shows; without a listed need the label is
    // empty and the request goes out whatever is held.
    Progress(101, true, 2);  // the need list has no entry for level 2
    levelUp.ShowSecretID(101);
    EXPECT_EQ(TextOf(levelUp.GetUI()->GetLabel_NeedCountObject()), "");
    EXPECT_TRUE(Shown(levelUp.GetUI()->GetButton_LevelUpObject()));
    levelUp.Button_LevelUpOnButtonClick(nullptr);
    EXPECT_EQ(msgtest::TakeQueued().size(), 1u);

    // The ID is set by hand and the screen shown without ShowSecretID, so the check for a missing
    // row has to happen on showing. The screen then hides itself, and ID 0 ends the same way.
    levelUp.m_nSelectSecretID = 999;
    levelUp.SetVisible(true);
    EXPECT_FALSE(levelUp.IsShow());
    levelUp.ShowSecretID(0);
    EXPECT_FALSE(levelUp.IsShow());
}

TEST_F(SecretScreensTest, ClosingTheLevelUpScreenRedrawsTheSecretScreen) {
    secrets.SetVisible(true);
    // The record is added after the list was drawn with 102 in front. Finding 101 first at the end
    // proves that closing the level-up screen rebuilt the list.
    Progress(101, true, 1);
    levelUp.ShowSecretID(101);
    Click(levelUp.GetUI()->GetButton_CloseObject()->Node());
    EXPECT_FALSE(levelUp.IsShow());
    // Closing also clears the chosen ID, so no secret stays selected for the next opening.
    EXPECT_EQ(levelUp.m_nSelectSecretID, 0);
    EXPECT_EQ(ListIDs().front(), 101) << "the active secret now leads the list";
}

}  // namespace
}  // namespace secrettest
