// The learn-skill screen on its shipped document: the virtual row of cells
// and its scroll refresh, the child-type warning and the skill cap before
// the request, the requirement lines, placing a custom-skill material, the
// tutorial's cell lookup and a learn-skill tutorial moved on by the reply.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Messages/MSG_S_C_AckLearnSkill.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Skills/LearnSkillData.h"
#include "Tervalo/Skills/LearnSkillItemCtrl.h"
#include "Tervalo/Skills/LearnSkillLogic.h"
#include "Tervalo/Skills/LearnSkillNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTableFixture.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {
namespace {

using Row = std::vector<std::pair<std::string_view, std::string_view>>;

Row Art(const char* id, const char* type, const char* child) {
    return {{"m_nID", id},        {"m_strName", id},         {"m_strType", type}, {"m_nQuality", "3"},
            {"m_strChildType", child}, {"m_bCanLearn", "True"}, {"m_nNeedSex", "-1"}, {"m_strSkillShow", id},
            {"m_strChildShow", "sabre"}};
}

class LearnSkillScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LearnSkillData::ResetInstance();
        LearnSkillNet::ResetInstance();
        LearnSkillNet::Install();
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "17"}, {"m_strInfo", "attack"}},   {{"m_nID", "50"}, {"m_strInfo", "none"}},
            {{"m_nID", "57"}, {"m_strInfo", "warning"}},  {{"m_nID", "164"}, {"m_strInfo", "{0}{1}. exp {2}[-]"}},
            {{"m_nID", "165"}, {"m_strInfo", "{0}{1}. {2} {3}[-]"}}, {{"m_nID", "166"}, {"m_strInfo", "{0}{1}. needs {2}[-]"}},
            {{"m_nID", "167"}, {"m_strInfo", "wuxing"}},  {{"m_nID", "169"}, {"m_strInfo", "gengu"}},
            {{"m_nID", "175"}, {"m_strInfo", "no room for {0}"}}, {{"m_nID", "224"}, {"m_strInfo", " (base)"}},
            {{"m_nID", "376"}, {"m_strInfo", "take out"}}, {{"m_nID", "377"}, {"m_strInfo", "replace"}},
            {{"m_nID", "740"}, {"m_strInfo", "add"}},     {{"m_nID", "741"}, {"m_strInfo", "{0} needs {1}"}},
            {{"m_nID", "963"}, {"m_strInfo", "other weapon"}}, {{"m_nID", "964"}, {"m_strInfo", "learn anyway?"}},
        });
        std::vector<Row> rows;
        for (const char* id : {"401", "402", "403", "404", "405", "406", "407"}) rows.push_back(Art(id, "WaiGong", "DaoFa"));
        rows.push_back(Art("408", "WaiGong", "BoJi"));
        rows.push_back(Art("409", "XinFa", "XinFa"));
        tablefixture::Install<CSkillTable, CSkillTableFixture>(rows);
        std::vector<Row> items;
        for (const char* id : {"401", "402", "403", "404", "405", "406", "407", "408", "409"})
            items.push_back({{"m_nID", id}, {"m_strType", "Skill"}});
        items.push_back({{"m_nID", "5000"}, {"m_strType", "ZCWuXue"}});
        tablefixture::Install<CItemTable, CItemTableFixture>(items);
        for (const char* name : {"LearnSkill", "MessageBox"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        box.InitLogic("MessageBox");
        tipsHost->registry[eUI_MessageBox] = &box;
        screen.InitLogic("LearnSkill");
        tipsHost->registry[eUI_LearnSkill] = &screen;
        box.SetVisible(false);
        screen.SetVisible(false);
    }
    void TearDown() override {
        tipsHost->registry.erase(eUI_LearnSkill);
        tipsHost->registry.erase(eUI_MessageBox);
        LearnSkillNet::ResetInstance();
        LearnSkillData::ResetInstance();
        GuideData::ResetInstance();
        CGuideTable::ResetStatics();
        CGuideStepCfgTable::ResetStatics();
        UiFixture::TearDown();
    }
    std::shared_ptr<CHero> Shown(std::vector<std::pair<std::int64_t, std::int32_t>> skills = {}) {
        auto hero = Hero(std::move(skills), 7);
        Data().SelOnlyID(7);
        return hero;
    }
    void Books(std::initializer_list<std::int32_t> ids) {
        for (std::int32_t id : ids) Put(id, 1000 + id);
    }
    // The shown cells' skill ids, in cell order.
    std::vector<std::int64_t> ShownIDs() {
        std::vector<std::int64_t> out;
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf())
                out.push_back(ref.Get()->GetComponent<LearnSkillItemCtrl>()->GetSkillID());
        return out;
    }
    void ScrollTo(float x) {
        stage::SceneNode* drag = screen.GetUI()->GetGrid_LearnSkillInfoObject()->Node()->Parent();
        drag->GetPlacement().SetLocalPosition({x, 0.0f, 0.0f});
        screen.UpdateUI(0.0f, 0.0f);
    }

    MessageBoxLogic box;
    LearnSkillLogic screen;
};

TEST_F(LearnSkillScreenTest, TheRowHasAsManyCellsAsTheViewShowsPlusTwo) {
    // The document's panel is 560 wide with cells of 100.
    EXPECT_EQ(screen.CellWidth(), 100);
    EXPECT_EQ(screen.MaxLine(), 8);
    Books({401, 402, 403});
    Shown();
    screen.SetVisible(true);
    EXPECT_EQ(screen.Cells().size(), 8u);
    const std::vector<std::int64_t> shown = ShownIDs();
    EXPECT_EQ(shown.size(), 3u);
    // A short list stays within the view: a refreshing drag shows the same cells.
    ScrollTo(-60.0f);
    EXPECT_EQ(ShownIDs(), shown);
}

TEST_F(LearnSkillScreenTest, ScrollingByHalfACellOrMoreRebindsTheCells) {
    Books({401, 402, 403, 404, 405, 406, 407, 408, 409});
    Put(401, 2401);
    Put(402, 2402);
    Shown();
    screen.SetVisible(true);
    ASSERT_EQ(LearnSkillData::GetInstance().CanLearnSkill().size(), 10u);
    const std::vector<std::int64_t> before = ShownIDs();
    ASSERT_EQ(before.size(), 8u);
    // Under half a cell from the last refresh nothing is rebound, even past a cell's edge.
    ScrollTo(-49.0f);
    EXPECT_EQ(ShownIDs(), before);
    ScrollTo(-150.0f);
    ScrollTo(-199.0f);
    EXPECT_EQ(screen.Cells()[0].Get()->GetComponent<LearnSkillItemCtrl>()->GetSkillID(),
              LearnSkillData::GetInstance().CanLearnSkill()[1].nSkillID);
    ScrollTo(-250.0f);  // first = 2: cell i shows entry 2 + i at (2 + i) * 100
    const auto& list = LearnSkillData::GetInstance().CanLearnSkill();
    for (std::size_t i = 0; i < screen.Cells().size(); ++i) {
        stage::SceneNode* cell = screen.Cells()[i].Get();
        if (2 + i < list.size()) {
            EXPECT_TRUE(cell->ActiveSelf()) << i;
            EXPECT_EQ(cell->GetComponent<LearnSkillItemCtrl>()->GetSkillID(), list[2 + i].nSkillID) << i;
            EXPECT_FLOAT_EQ(cell->GetPlacement().LocalPosition().x, static_cast<float>((2 + i) * 100)) << i;
        } else {
            EXPECT_FALSE(cell->ActiveSelf()) << i;
        }
    }
}

TEST_F(LearnSkillScreenTest, ARowWithoutACellWidthRedrawsOnlyWhenMoved) {
    screen.GetUI()->GetGrid_LearnSkillInfoObject()->cellWidth = 0.0f;
    LearnSkillLogic& narrow = screen;
    narrow.InitLogic("LearnSkill");
    ASSERT_EQ(narrow.CellWidth(), 1);
    Books({401, 402, 403});
    Shown();
    narrow.SetVisible(true);
    stage::SceneNode* first = narrow.Cells().at(0).Get();
    ASSERT_TRUE(first->ActiveSelf());
    // A redraw would bring the hidden cell back: a still row must not redraw.
    first->SetActive(false);
    for (int frame = 0; frame < 3; ++frame) narrow.UpdateUI(0.0f, 0.016f);
    EXPECT_FALSE(first->ActiveSelf());
    narrow.GetUI()->GetGrid_LearnSkillInfoObject()->Node()->Parent()->GetPlacement().SetLocalPosition({-1.0f, 0, 0});
    narrow.UpdateUI(0.0f, 0.016f);
    EXPECT_TRUE(first->ActiveSelf()) << "one unit is a whole cell step";
}

TEST_F(LearnSkillScreenTest, AnOuterArtOfAnotherWeaponAsksFirstAndTheCapRefuses) {
    // Comprehension 100 allows nine skills, three of a type.
    tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>(
        {{{"m_nWuXingValue", "100"}, {"m_nSkillCntMax", "9"}}});
    Books({408, 409});
    const auto hero = Shown({{401, 1}});
    hero->SetSelSkill(0, 401);  // the hero fights with a sabre art
    ASSERT_EQ(hero->GetCurMaxSkillCount(1), 3);
    screen.SetVisible(true);
    ASSERT_EQ(LearnSkillData::GetInstance().GetSelSkillID(), 408);
    EXPECT_TRUE(screen.GetUI()->GetLabel_SkillTypeWarmObject()->Node()->ActiveSelf());
    screen.Button_LearnOnButtonClick(nullptr);
    EXPECT_TRUE(box.IsShow());
    EXPECT_TRUE(TakeNumbers().empty()) << "nothing before the answer";
    screen.LearnSkillCallBack(false);
    EXPECT_TRUE(TakeNumbers().empty());
    screen.LearnSkillCallBack(true);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{28});
    LogicCommonNet::IsLock(false);

    // At the type's cap the name is told and nothing is sent.
    hero->AddSkill(402, 1, 10);
    hero->AddSkill(403, 1, 10);
    screen.Button_LearnOnButtonClick(nullptr);
    EXPECT_EQ(LastTip(), "no room for 408");
    EXPECT_TRUE(TakeNumbers().empty());

    // An inner art never asks.
    box.SetVisible(false);
    SkillPage(3);
    screen.SetVisible(true);
    ASSERT_EQ(LearnSkillData::GetInstance().GetSelSkillID(), 409);
    EXPECT_FALSE(screen.GetUI()->GetLabel_SkillTypeWarmObject()->Node()->ActiveSelf());
    screen.Button_LearnOnButtonClick(nullptr);
    EXPECT_FALSE(box.IsShow());
    EXPECT_EQ(TakeNumbers(), std::vector<int>{28});
}

TEST_F(LearnSkillScreenTest, RequirementLines) {
    const auto hero = Shown({{402, 1}});
    const std::string met = CColor_Configure::Instance().getColorString(CC_Meet_Color);
    const std::string unmet = CColor_Configure::Instance().getColorString(CC_NotMeet_Color);
    struct Case {
        Row extra;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{}, "none"},
        // The first prerequisite has no row: the line starts with the second one's name.
        {{{"m_strLearnNeedSkillID", "999|402|403"}}, "、" + met + "【402】[-]、" + unmet + "【403】[-]"},
        {{{"m_strLearnNeedSkillID", "402"}}, met + "1. needs 402[-]"},
        // Comprehension in hundredths, without the hint; another base attribute with it.
        {{{"m_strLearnNeedPro1", "1*250"}}, unmet + "1. wuxing 2.5[-]"},
        {{{"m_strLearnNeedPro1", "3*40"}}, unmet + "1. gengu 40[-](base)"},
    };
    for (const Case& c : cases) {
        Row row = Art("501", "WaiGong", "DaoFa");
        row.insert(row.end(), c.extra.begin(), c.extra.end());
        tablefixture::Install<CSkillTable, CSkillTableFixture>({Art("402", "WaiGong", "DaoFa"), Art("403", "WaiGong", "DaoFa"), row});
        EXPECT_EQ(LearnSkillLogic::GetSkillStudyInfo(*hero_rows::SkillRow(501), *hero), c.expected);
    }
}

TEST_F(LearnSkillScreenTest, TheMaterialButtonPlacesTakesOutOrAsksForCultivation) {
    const auto sabre = Put(401, 11, 1, 6);
    Put(402, 12, 1, 6);
    const auto hero = Shown();
    CommonXML::Instance().m_nCustomNeedXiuWei = 50;
    screen.ShowSelCustomSkill(0);
    ASSERT_TRUE(screen.IsShow());
    LearnSkillData& data = LearnSkillData::GetInstance();
    ASSERT_EQ(data.GetSelCustomMatSkillID(), 11);
    screen.Button_CustomSkillOnButtonClick(nullptr);  // too little cultivation
    EXPECT_EQ(LastTip(), "sabre needs 50");
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(Data().GetCustomSkillOnlyID(0), 0);

    hero->SetSkillXiuWei(2, 60);
    screen.Button_CustomSkillOnButtonClick(nullptr);
    EXPECT_EQ(Data().GetCustomSkillOnlyID(0), 11);
    EXPECT_FALSE(screen.IsShow());

    screen.ShowSelCustomSkill(0);
    data.SetSelCustomSkillMat(11);
    screen.Refresh();
    EXPECT_EQ(screen.GetUI()->GetLabel_CustomTitleObject()->Text(), "take out");
    screen.Button_CustomSkillOnButtonClick(nullptr);  // the slot's own book comes out
    EXPECT_EQ(Data().GetCustomSkillOnlyID(0), 0);
    (void)sabre;
}

TEST_F(LearnSkillScreenTest, APlayerNamedBookShowsItsNameLiterallyAndTheGuideClosesTheScreenAfterLearning) {
    // The game's answer, while the tutorial guide stands on the first of its two steps.
    auto guide = std::make_shared<CGuidePair>();
    guide->m_lstSteps = {1, 2};
    GuideData::ResetInstance();
    GuideData::GetInstance().CurGuildPair(guide);
    GuideData::GetInstance().CurStepIndex(0);
    CCustomSkill& custom = Custom(9001);
    custom.strSkillName = std::string("[ff0000]x[-]");
    custom.nSkillIcon = 401;
    custom.nQuality = 4;
    custom.nChildType = 2;
    Put(5000, 9001);
    Shown();
    screen.SetVisible(true);
    ASSERT_EQ(LearnSkillData::GetInstance().GetSelSkillID(), 9001);
    const std::string name = screen.GetUI()->GetLabel_SkillNameObject()->Text();
    EXPECT_NE(name.find(stage::Markup::Escape("[ff0000]x[-]")), std::string::npos) << name;
    screen.LearnSkillCallBack(true);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{28});
    EXPECT_FALSE(screen.IsShow());
    // Past its last step the guide no longer runs: the screen stays.
    GuideData::GetInstance().CurStepIndex(2);
    screen.SetVisible(true);
    LogicCommonNet::IsLock(false);
    screen.LearnSkillCallBack(true);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{28});
    EXPECT_TRUE(screen.IsShow());
    GuideData::ResetInstance();
}

TEST_F(LearnSkillScreenTest, TheTutorialFindsACellBySkill) {
    Books({401, 402});
    Shown();
    EXPECT_EQ(screen.GetLearnSkillByID(0), nullptr);
    stage::SceneNode* cell = screen.GetLearnSkillByID(402);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<LearnSkillItemCtrl>()->GetSkillID(), 402);
    EXPECT_EQ(screen.GetLearnSkillByID(999), nullptr);
}

// What the guide overlay shows: the widget its hole stands over and the
// step's text, "hidden" while it is not shown.
std::string Hole(GuideLogic& overlay) {
    if (!overlay.IsShow()) return "hidden";
    const stage::SceneNode* target = overlay.Target();
    return "hole over " + (target ? target->Name() : std::string("none")) + ": " +
           overlay.GetUI()->GetLabel_GuildDescObject()->Text();
}

TEST_F(LearnSkillScreenTest, TheGuidesBookStepTakesTheSkillGuideEntryThenAHeldOneThenItsOwnIndex) {
    CGuideTable::LoadEnumType();
    CGuideStepCfgTable::LoadEnumType();
    tablefixture::Install<CGuideTable, CGuideTableFixture>(
        {{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"},
          {"m_strQuestID", "402|403|404"}}});
    tablefixture::Install<CGuideStepCfgTable, CGuideStepCfgTableFixture>(
        {{{"m_nIndex", "1"}, {"m_strCtrlName", "getlearnskillbyid"}, {"m_nSelIndex", "405"}}});
    ASSERT_NE(screendoc::LoadScreen("Guide"), nullptr);
    GuideLogic overlay;
    overlay.InitLogic("Guide");
    tipsHost->registry[eUI_Guide] = &overlay;
    Shown();
    struct Case {
        std::int32_t counter;
        std::vector<std::int32_t> held;
        std::int32_t expected;
    };
    const Case cases[] = {{2, {402, 403, 404}, 403}, {3, {402, 404}, 404}, {0, {404, 405}, 404},
                          {4, {403, 405}, 403},      {4, {405}, 405}};
    for (const Case& c : cases) {
        Bag().Clear();
        for (std::int32_t id : c.held) Put(id, 1000 + id);
        GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nSkillGuideQuestID, c.counter, false);
        screen.SetVisible(true);
        overlay.SetVisible(false);
        GuideData::ResetInstance();
        GuideData::GetInstance().CurGuildPair(CGuideTable::Instance()->GetGuidePair(1));
        GuideData::GetInstance().CurStepIndex(0);
        GuideData::GetInstance().ShowGuideStep(false, true);
        ASSERT_NE(screen.GetLearnSkillByID(c.expected), nullptr) << c.expected;
        EXPECT_TRUE(overlay.IsShow()) << "counter " << c.counter;
        EXPECT_EQ(overlay.Target(), screen.GetLearnSkillByID(c.expected)) << "counter " << c.counter;
    }
    tipsHost->registry.erase(eUI_Guide);
    LogicInstanceCaches::ResetCaches();
}

TEST_F(LearnSkillScreenTest, ALearnSkillTutorialStepMovesOnWhenTheLearnReplyArrives) {
    CGuideTable::LoadEnumType();
    CGuideStepCfgTable::LoadEnumType();
    // The skill guide: chosen while the skill-guide counter names the sabre book 402, held and
    // learnable; over once the art is in use. Its steps: the book's cell, the learn button
    // (waiting up to 5 s for the server), the new art's use button.
    tablefixture::Install<CGuideTable, CGuideTableFixture>(
        {{{"m_nID", "4001"}, {"m_nLevel", "1"}, {"m_strQuestID", "402"}, {"m_strType", "GetSkill"},
          {"m_nNeedPreID", "0"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "4001|4002|4003"},
          {"m_strFinishType", "UseSkillID"}, {"m_nFinishCount", "1"}}});
    const auto step = [](const char* id, const char* screenName, const char* ctrl, const char* sel,
                         const char* wait, const char* tips, const char* finish) -> tablefixture::Cells {
        return {{"m_nIndex", id},        {"m_strUIName", screenName}, {"m_strCtrlName", ctrl},
                {"m_nSelIndex", sel},    {"m_nSelListIndex", "-1"},   {"m_nShowGuild", "1"},
                {"m_strTips", tips},     {"m_nGuideID", "4001"},      {"m_bIsFinish", finish},
                {"m_nShowTime", wait},   {"m_bShowBg", "True"}};
    };
    tablefixture::Install<CGuideStepCfgTable, CGuideStepCfgTableFixture>({
        step("4001", "LearnSkill", "GetLearnSkillByID", "-1", "0", "pick the book", "False"),
        step("4002", "LearnSkill", "Button_Learn", "-1", "5", "learn it", "False"),
        step("4003", "HeroDetail", "Button_UseSkill", "-1", "0", "put it to use", "True"),
    });
    stage::SceneNode* detail = screendoc::LoadScreen("HeroDetail");
    ASSERT_NE(detail, nullptr);
    HeroDetailLogic detailScreen;
    detailScreen.InitLogic("HeroDetail");
    tipsHost->registry[eUI_HeroDetail] = &detailScreen;
    ASSERT_NE(screendoc::LoadScreen("Guide"), nullptr);
    GuideLogic overlay;
    overlay.InitLogic("Guide");
    overlay.SetVisible(false);
    tipsHost->registry[eUI_Guide] = &overlay;
    GuideData::ResetInstance();
    detail->SetActive(true);
    // A main hero fighting with the sabre art 401, room for three outer arts, and two sabre
    // books: without the guide the screen would stay open for the second.
    tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>(
        {{{"m_nWuXingValue", "100"}, {"m_nSkillCntMax", "9"}}});
    Books({402, 403});
    const auto hero = Shown({{401, 1}});
    hero->SetSelSkill(0, 401);
    hero->GetHeroInfo().m_bMainRole = true;
    GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nSkillGuideQuestID, 1, false);
    screen.SetVisible(true);
    GuideData& guide = GuideData::GetInstance();

    guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    ASSERT_TRUE(guide.IsGuiding());
    EXPECT_EQ(Hole(overlay), "hole over " + LearnSkillLogic::GetInstance()->GetLearnSkillByID(402)->Name() +
                                 ": pick the book");
    // The tap on the hole (which hides the overlay) selects the book and the guide points at
    // the learn button.
    overlay.SetVisible(false);
    guide.ShowGuideStep(true, true);
    EXPECT_EQ(LearnSkillData::GetInstance().GetSelSkillID(), 402);
    EXPECT_EQ(Hole(overlay), "hole over Button_Learn: learn it");
    // The learn tap asks the server and closes the screen; the next step waits for the reply.
    overlay.SetVisible(false);
    guide.ShowGuideStep(true, true);
    EXPECT_EQ(overlay.TotalTime(), 5.0f);
    EXPECT_EQ(Hole(overlay), "hidden");
    EXPECT_FALSE(screen.IsShow());
    const auto chosen = Sent<Msg_C_S_SetQuest>();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->lValue, 4001) << "the marker names the chosen guide";
    // The server's answer (1080) stores the counter.
    GameQuestMgr::GetInstance().SetQuest_Server(chosen[0]->nTaskID, static_cast<std::int32_t>(chosen[0]->lValue));
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{51, 28}));

    // The reply: the hero knows the art and the guide shows its next step at once.
    screen.SetVisible(true);  // a screen the player opened again meanwhile is closed by the reply
    MSG_S_C_AckLearnSkill reply;
    reply.m_lHeroOnlyID = hero->OnlyID();
    reply.m_nSkillID = 402;
    reply.m_nSkillMaxLv = 60;
    LearnSkillNet::Instance().ProcessMsg(reply);
    EXPECT_NE(hero->GetSkillByID(402), nullptr);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(Hole(overlay), "hole over Button_UseSkill: put it to use");
    EXPECT_TRUE(guide.IsGuiding());
    EXPECT_EQ(guide.CurStepIndex(), 2);

    // The last tap ends the guide; the town's next check finds every guide over.
    overlay.SetVisible(false);
    guide.ShowGuideStep(true, true);
    EXPECT_FALSE(guide.IsGuiding());
    EXPECT_TRUE(guide.IsFinishGuildByID(4001));
    guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    const auto markers = Sent<Msg_C_S_SetQuest>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->lValue, -1);
    tipsHost->registry.erase(eUI_HeroDetail);
    tipsHost->registry.erase(eUI_Guide);
    LogicInstanceCaches::ResetCaches();
}

}  // namespace
}  // namespace herodatatest
