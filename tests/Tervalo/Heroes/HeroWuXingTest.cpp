// The comprehension training screen on its shipped document: both panels
// (values, the single-precision skill-experience texts, progress and the
// material), the highest grade, training under the request lock, closing
// while it waits, and reply 1016 with its result table.

#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroWuXingLogic.h"
#include "Tervalo/Heroes/HeroWuXingNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Messages/MSG_S_C_AckOpeHeroWuXing.h"
#include "Tervalo/Messages/Msg_C_S_ReqOpeHeroWuXing.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/GameUIKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "tests/Tervalo/Heroes/HeroScreenTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// Drives the training screen against a loaded document and four grade rows, then reads back
// labels, sliders and head frames. The panel tests put hero 7 in the roster and select it, fill
// the bag where stones matter, and only then show the screen. Training starts from the button or a
// direct call to OpeHeroWuXing and is counted among the sent messages; Reply hands the answer
// straight to HeroWuXingNet, with no connection between. Request, closing and reply meet in the
// one static lock of LogicCommonNet, so a test that ends early must not leave it held.
class HeroWuXingTest : public heroscreentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The net object is a singleton, so whatever an earlier test left in it has to go before
        // Install runs for this one.
        HeroWuXingNet::ResetInstance();
        // Expected texts are built from these strings: 54 with the item name and the shortage
        // filled in gives "Stone short by 1".
        Strings({{"54", "{0} short by {1}"}, {"158", "highest"}, {"265", "on a trip"}, {"282", "data error"},
                 {"289", "no material"}, {"290", "no hero"}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "5"}, {"m_strName", "Stone"}}});
        // Qualities end at 3, so 0 and 4 have no row, which the reply test relies on.
        tablefixture::Install<CQualityTable, CQualityTableFixture>(
            {{{"m_nQuality", "1"}}, {{"m_nQuality", "2"}}, {{"m_nQuality", "3"}}});
        // Qualities 1 (100 to 101), 2 (150) and 3 (200, the highest).
        tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>({
            {{"m_nWuXingValue", "100"}, {"m_nQualityMax", "1"}, {"m_nSkillCntMax", "3"}, {"m_strNeedMaterial", "5*2"}},
            {{"m_nWuXingValue", "101"}, {"m_nQualityMax", "1"}, {"m_nSkillCntMax", "4"}, {"m_strNeedMaterial", "5*2"}},
            {{"m_nWuXingValue", "150"}, {"m_nQualityMax", "2"}, {"m_nSkillCntMax", "5"}, {"m_strNeedMaterial", "5*3"}},
            {{"m_nWuXingValue", "200"}, {"m_nQualityMax", "3"}, {"m_nSkillCntMax", "6"}, {"m_strNeedMaterial", "5*4"}},
        });
        root = screendoc::LoadScreen("HeroWuXing");
        // A fatal failure in SetUp keeps the test body from running, so no test reads widgets of a
        // screen that did not load.
        ASSERT_NE(root, nullptr);
        screen.InitLogic("HeroWuXing");
        // The entry points at the fixture's own member, so the screen registered under this kind
        // is the same object whose widgets the tests read.
        logic->registry[eUI_HeroWuXing] = &screen;
        HeroWuXingNet::Install();
    }
    void TearDown() override {
        HeroWuXingNet::ResetInstance();
        // The lock is static and outlives the fixture; left held by a failed assertion, it would
        // stop the next test's request.
        LogicCommonNet::IsLock(false);
        ScreenFixture::TearDown();
    }
    // The selected hero 7 with its raw comprehension and quality.
    std::shared_ptr<CHero> Select(std::int32_t w, std::int32_t quality) {
        S_Hero r = rostertest::Record(7, 2, eHS_Normal);
        r.nQuality = quality;
        auto hero = GameHeroMgr::Instance().AddHero(&r, eHS_Normal);
        // Base attribute 1 is the comprehension in hundredths: 150 shows as 1.5. Record leaves it
        // unset, so it is written once the hero exists.
        hero->SetBaseAttribute(1, w);
        HeroData::GetInstance().SelOnlyID(7);
        return hero;
    }
    // Adds a separate stack of item 5 under a fresh only ID, so calling it twice with 1 gives the
    // material label 2 stones to count.
    void Hold(std::int32_t count) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = 5;
        item->nOnlyInt = nextOnlyID++;
        item->m_nItemCount = count;
        role->GetBag()->AddItem(item);
    }
    std::string Text(stage::TextLabel* label) const { return label ? label->Text() : "<none>"; }
    HeroWuXingUI& Ui() { return *screen.GetUI(); }
    std::string HeadFrame(stage::SceneNode* head) {
        for (const auto& c : head->Children())
            if (c->Name() == "Sprite_HeroHeadQuality") return c->GetComponent<stage::ImageSprite>()->SpriteName();
        return "<none>";
    }
    std::size_t Requests() { return Sent<Msg_C_S_ReqOpeHeroWuXing>().size(); }
    // The defaults describe hero 7 reaching grade 101 at quality 2, which lets the failure cases
    // pass a result alone.
    void Reply(std::int32_t result, std::int64_t id = 7, std::int32_t value = 101, std::int32_t quality = 2) {
        MSG_S_C_AckOpeHeroWuXing m;
        m.m_lOnlyID = id;
        m.m_nWuXingValue = value;
        m.m_nQuality = quality;
        m.m_nResult = result;
        HeroWuXingNet::Instance().ProcessMsg(m);
    }

    stage::SceneNode* root = nullptr;
    HeroWuXingLogic screen;
    std::int64_t nextOnlyID = 900;
};

// The cases fit (1 - w) * 12.5 percent. At 2.45 that is -18.125, an exact tie that goes to the
// even -18.12, and at 9.99 -112.375 goes to the even -112.38. At 1.33 the single-precision value
// lies just past the tie, so it becomes -4.13 although the plain text prints -4.125. Working in
// double precision would change such digits. A loss of zero keeps its minus sign.
TEST(HeroWuXingTexts, SkillExperienceIsSinglePrecisionToTwoDecimalsTiesToEven) {
    // Golden values: python3 with every step narrowed to float32 (struct)
    // and Math.Round's scale-by-100 ties-to-even.
    const struct {
        std::int32_t raw;
        const char* shown;
        const char* rounded;
        const char* plain;
    } cases[] = {
        {100, "1", "-0%", "-0%"},          {101, "1.01", "-0.12%", "-0.1249999%"},
        {133, "1.33", "-4.13%", "-4.125%"}, {150, "1.5", "-6.25%", "-6.25%"},
        {200, "2", "-12.5%", "-12.5%"},    {245, "2.45", "-18.12%", "-18.125%"},
        {999, "9.99", "-112.38%", "-112.375%"},
    };
    for (const auto& c : cases) {
        // Turns the stored hundredths into the displayed number, so 133 becomes 1.33 in single
        // precision before any percentage is worked out.
        const float w = HeroWuXingLogic::ShowValue(c.raw);
        EXPECT_EQ(stage::FloatToString(w), c.shown) << c.raw;
        EXPECT_EQ(HeroWuXingLogic::SkillExpText(w, true), c.rounded) << c.raw;
        EXPECT_EQ(HeroWuXingLogic::SkillExpText(w, false), c.plain) << c.raw;
    }
}

TEST_F(HeroWuXingTest, BothPanelsShowTheGradeTheNextGradeAndTheMaterial) {
    Select(100, 1);
    Hold(1);
    screen.SetVisible(true);
    EXPECT_EQ(Text(Ui().GetLabel_CurWuXingValueObject()), "1");
    EXPECT_EQ(Text(Ui().GetLabel_CurSkillCntMaxObject()), "3");
    EXPECT_EQ(Text(Ui().GetLabel_SkillExpObject()), "-0%");
    // Progress runs from the first value of the hero's quality to the first value of the next one:
    // (100 - 100) / (150 - 100) = 0. The label beside it shows the same upper end, 1.5.
    EXPECT_FLOAT_EQ(Ui().GetSlider_PeiYangObject()->Value(), 0.0f);
    EXPECT_EQ(Text(Ui().GetLabel_PeiYangValueObject()), "1/1.5");
    EXPECT_EQ(Text(Ui().GetLabel_NeedMaterialObject()), "[c16]1[-]/2");
    // One stone of two colours the count differently but leaves the button enabled; the shortage
    // is reported on the click instead.
    EXPECT_TRUE(Ui().GetButton_PeiYangObject()->IsEnabledState());
    EXPECT_EQ(Text(Ui().GetLabel_NextWuXingValueObject()), "1.01");
    EXPECT_EQ(Text(Ui().GetLabel_NextSkillCntMaxObject()), "4");
    EXPECT_EQ(Text(Ui().GetLabel_NextSkillExpObject()), "-0.12%");
    EXPECT_EQ(HeadFrame(Ui().GetCurHeroHeadObject()), uicommoncell::QualityBg(1));
    EXPECT_EQ(HeadFrame(Ui().GetNextHeroHeadObject()), uicommoncell::QualityBg(2))
        << "a next row of the same quality still raises the next head's quality";
    Hold(1);
    screen.Refresh();
    EXPECT_EQ(Text(Ui().GetLabel_NeedMaterialObject()), "[c15]2[-]/2");
}

TEST_F(HeroWuXingTest, TheHighestGradeIsFullAndShowsItselfAsNext) {
    Select(200, 3);
    screen.SetVisible(true);
    EXPECT_FALSE(Ui().GetButton_PeiYangObject()->IsEnabledState());
    EXPECT_FLOAT_EQ(Ui().GetSlider_PeiYangObject()->Value(), 1.0f);
    EXPECT_EQ(Text(Ui().GetLabel_PeiYangValueObject()), "highest");
    EXPECT_EQ(Text(Ui().GetLabel_NextWuXingValueObject()), "2");
    EXPECT_EQ(Text(Ui().GetLabel_NextSkillCntMaxObject()), "6");
    EXPECT_EQ(Text(Ui().GetLabel_NextSkillExpObject()), "-12.5%");
    EXPECT_EQ(HeadFrame(Ui().GetNextHeroHeadObject()), uicommoncell::QualityBg(3));
    // Nine stones are more than the four this row asks for, so the grade alone accounts for the
    // missing request. The call is direct because the button is disabled.
    Hold(9);
    screen.OpeHeroWuXing();
    EXPECT_EQ(Requests(), 0u) << "nothing is sent at the highest grade";
}

TEST_F(HeroWuXingTest, AMissingNextRowAndAMissingNextQuality) {
    // Grade 101 has no row 102; quality 3's next quality has no rows: hi = 0.
    Select(101, 3);
    screen.SetVisible(true);
    // With no next row the skill count falls back to 0 instead of repeating the current one,
    // unlike at the highest grade.
    EXPECT_EQ(Text(Ui().GetLabel_NextSkillCntMaxObject()), "0");
    EXPECT_EQ(HeadFrame(Ui().GetNextHeroHeadObject()), uicommoncell::QualityBg(2)) << "row 101's quality 1, plus one";
    EXPECT_EQ(Text(Ui().GetLabel_PeiYangValueObject()), "1.01/0");
    // The lower end comes from the hero's own quality 3, whose first value is 200, and not from
    // row 101. Both differences are negative, so the slider stands at 0.495.
    EXPECT_FLOAT_EQ(Ui().GetSlider_PeiYangObject()->Value(), (101.0f - 200.0f) / (0.0f - 200.0f));
}

TEST_F(HeroWuXingTest, TrainingNeedsTheMaterialAndWaitsForTheLock) {
    Select(100, 1);
    Hold(1);
    screen.SetVisible(true);
    UIMessageManager::GetInstance().OnClick(NodeOf(Ui().GetButton_PeiYangObject()));
    // The row needs 2 and the bag holds 1, so the tip names a shortage of 1 and the lock stays
    // free for the next click.
    EXPECT_EQ(host->tips, std::vector<std::string>{"Stone short by 1"});
    EXPECT_EQ(Requests(), 0u);
    Hold(1);
    UIMessageManager::GetInstance().OnClick(NodeOf(Ui().GetButton_PeiYangObject()));
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqOpeHeroWuXing>()[0]->m_lHeroOnlyID, 7);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // Calling the method directly shows that the lock check sits in the training operation itself
    // and does not depend on the button.
    screen.OpeHeroWuXing();
    EXPECT_EQ(Requests(), 1u) << "no second request while the lock is held";
    UIMessageManager::GetInstance().OnClick(NodeOf(Ui().GetButton_CloseObject()));
    EXPECT_TRUE(screen.IsShow()) << "closing waits for the reply";
    Reply(0);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    UIMessageManager::GetInstance().OnClick(NodeOf(Ui().GetButton_CloseObject()));
    // The closing gets two simulated seconds to run its course before the screen must be gone.
    fx.StepSeconds(2.0);
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(HeroWuXingTest, ASuccessfulReplyStoresTheGradeAndQualityOfARosterHero) {
    auto hero = Select(100, 1);
    // No request was sent here, so the lock is taken by hand to show that the reply releases it.
    LogicCommonNet::IsLock(true);
    // The grade jumps from 100 to 150: a value needs a row of its own, but need not be the next
    // one up.
    Reply(0, 7, 150, 2);
    EXPECT_EQ(hero->GetBaseAttribute(1), 150);
    EXPECT_EQ(hero->GetQuality(), 2);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Cleared so that the ignored replies below can be seen to ask for no redraw.
    UIUpdate::Instance().NeedUpdateUI(false);
    for (const auto& [id, value] : std::vector<std::pair<std::int64_t, std::int32_t>>{{8, 101}, {7, 102}}) {
        LogicCommonNet::IsLock(true);
        Reply(0, id, value, 3);
        EXPECT_EQ(hero->GetBaseAttribute(1), 150) << "a hero not in the roster or a value without a row";
        EXPECT_EQ(hero->GetQuality(), 2);
        EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // A quality the table has no row for is not stored; the grade is.
    for (const std::int32_t quality : {0, 4, -1, 65538}) {
        // Value and quality are judged separately. The first round also takes the grade from 150
        // down to 101, so a lower value is stored as readily as a higher one.
        Reply(0, 7, 101, quality);
        EXPECT_EQ(hero->GetBaseAttribute(1), 101) << quality;
        EXPECT_EQ(hero->GetQuality(), 2) << quality;
    }
}

TEST_F(HeroWuXingTest, AFailedReplyShowsItsTipAndReleasesTheLock) {
    Select(100, 1);
    const std::vector<std::pair<std::int32_t, const char*>> cases{
        {2, "no material"}, {4, "no material"}, {5, "on a trip"}, {17, "no hero"}, {20, "highest"}, {3, "data error"}};
    for (const auto& [result, tip] : cases) {
        // Tips pile up in the host, so they are cleared for each result to be compared with
        // exactly one text.
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        Reply(result);
        EXPECT_EQ(host->tips, std::vector<std::string>{tip}) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

}  // namespace
