// The meridian page of the hero detail screen on its shipped document, with
// the cell, acupoint button and map children and the learn button's red dot
// it gives: the widget states of opening, ready, covering and covered
// meridians, choosing acupoints and cells, the three steps and their
// refusals, the pooled map, the countdown and silver, the one-second cover
// watch and the effects; then the learn-meridian and bonus summary screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/World.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CExp_HeroStarTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "tests/Utilites/ExternalTool.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/TextLabel.h"
#include "HaldenEngine/DataWeight.h"
#include "Tervalo/Messages/Msg_S_C_AckCover.h"
#include "Tervalo/Messages/Msg_S_C_AckCoverEnd.h"
#include "Tervalo/Messages/Msg_S_C_AckLearnJingMai.h"
#include "Fight/CFightingLV1.h"
#include "Fight/CFightingLV2.h"
#include "Tervalo/Heroes/AddjingMainInfoLogic.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailUpgradePage.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/JingMaiCtrls.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Heroes/LearnJingMaiLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqCoverEnd.h"
#include "Tervalo/Messages/Msg_C_S_ReqLearnJingMai.h"
#include "Tervalo/Messages/Msg_C_S_ReqTrySetCurXueWei.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// Tests the meridian page of the hero detail screen, the learn and summary screens it leads to,
// and then the star upgrade page. The base fixture installs tables, sets a server clock, loads
// three screens and selects hero 1; the upgrade fixture builds on it with other tables and a
// message box. Tests write the hero's data directly, redraw, and then click widgets or call the
// page's handlers. Results are read from the widgets, the last tip and the request queue. A
// request that took the lock must be followed by releasing it, or the next one is dropped.
constexpr std::int64_t kHero = 1;

// A null parent makes a node that stands outside the loaded screens.
stage::SceneNode* Make(const char* name, stage::SceneNode* parent) {
    return stage::World::GetInstance().CreateNode(name, parent);
}

// Keeps the screens' root nodes as references so that TearDown can destroy them, and registers the
// screen members by plain pointer.
class JingMaiPageTest : public herodatatest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Ninety seconds before midnight on a leap day, so a cover of one or two hours ends in the
        // next month.
        ASSERT_TRUE(CServerTime::Instance().SetServerTime("Sun Feb 29 23:58:30 2032"));
        // The rows must be in place before the screens are shown, since drawing reads them.
        Tables();
        // The hero below has level 20 and passes this. The tab test lowers him to 9 to be refused.
        CommonXML::Instance().m_nJingMaiOpenLevel = 10;
        for (const char* name : {"HeroDetail", "LearnJingMai", "AddjingMainInfo"}) {
            stage::SceneNode* root = screendoc::LoadScreen(name);
            ASSERT_NE(root, nullptr);
            screens.emplace_back(root);
        }
        detail.InitLogic("HeroDetail");
        tipsHost->registry[eUI_HeroDetail] = &detail;
        learn.InitLogic("LearnJingMai");
        tipsHost->registry[eUI_LearnJingMai] = &learn;
        summary.InitLogic("AddjingMainInfo");
        tipsHost->registry[eUI_AddjingMainInfo] = &summary;
        hero = Hero({}, kHero);
        hero->GetHeroInfo().SetLevel(20);
        Data().SelOnlyID(kHero);
        // Hero and page are both chosen before the detail screen is shown, so its first draw is
        // already the meridian page.
        Data().m_eCurShowHeroDetalState = HeroData::eShowType_JingMai;
        detail.SetVisible(true);
        // Both start hidden, so a later IsShow tells that a click or a call opened them.
        summary.SetVisible(false);
        learn.SetVisible(false);
        // SKW_SET replaces the amount instead of adding to it; the silver tests count from these
        // 100.
        Role()->SetSliver(100, SKW_SET, false);
    }
    // The order matters: registry entries first, then the nodes the screens are bound to, then the
    // table and clock state, and the base fixture last.
    void TearDown() override {
        for (eAllUIs ui : {eUI_HeroDetail, eUI_LearnJingMai, eUI_AddjingMainInfo}) tipsHost->registry.erase(ui);
        // The screens go with the test: the next one's controllers find their
        // own by name, not these with the pooled cells of this test.
        for (const stage::NodeRef& root : screens)
            if (stage::SceneNode* node = root.Get()) stage::World::GetInstance().DestroyImmediate(node);
        screens.clear();
        // Drops what the table class keeps in statics, so the next test does not work with this
        // one's acupoints.
        CHero_XueWeiTable::ResetStatics();
        CServerTime::ResetInstance();
        CColor_Configure::ResetInstance();
        Fixture::TearDown();
    }
    // Meridian 1 needs level 5 and 7200 s to cover. Meridian 2 needs level 30, above the hero's
    // 20, which gives the refusal test its tip, and it takes 3600 s. Its description is empty on
    // purpose for the learn screen. Columns left out of a row keep their defaults.
    static void Tables() {
        // Meridian 1: nine acupoints 101..109; meridian 2: six, 201..206;
        // meridians 3 to 5 one each.
        tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Ren"}, {"m_strXueWeiPos", "101;102;103;104;105;106;107;108;109"},
              {"m_nNeedTime", "7200"}, {"m_nNeedLevel", "5"}},
             {{"m_nID", "2"}, {"m_strName", "Du"}, {"m_strXueWeiPos", "201;202;203;204;205;206"},
              {"m_nNeedTime", "3600"}, {"m_nNeedLevel", "30"}, {"m_nPreID", "1"}, {"m_strDesc", ""}},
             {{"m_nID", "3"}, {"m_strName", "Chong"}, {"m_strXueWeiPos", "301"}, {"m_strDesc", "the third"}},
             {{"m_nID", "4"}, {"m_strName", "Dai"}, {"m_strXueWeiPos", "401"}},
             {{"m_nID", "5"}, {"m_strName", "Yin"}, {"m_strXueWeiPos", "501"}}});
        // Static, so the eighteen id strings are built once and stay alive for each later test
        // that makes rows from them.
        static const std::vector<std::string> ids = [] {
            std::vector<std::string> v;
            for (int m : {1, 2})
                for (int k = 1; k <= (m == 1 ? 9 : 6); ++k) v.push_back(std::to_string(m * 100 + k));
            for (int m : {3, 4, 5}) v.push_back(std::to_string(m * 100 + 1));
            return v;
        }();
        // Positions follow from the id: the last digit gives x and the first gives y, both times
        // ten. 103 becomes "30|10|0" and 204 becomes "40|20|0".
        static const std::vector<std::string> pos = [] {
            std::vector<std::string> v;
            for (const std::string& id : ids) v.push_back(id.substr(2) + "0|" + id.substr(0, 1) + "0|0");
            return v;
        }();
        // Dealt out in turn by row: 101 to 104 get sides 1 to 4, which the map test checks, and
        // 105 gets 0.
        static const char* const sides[] = {"1", "2", "3", "4", "0"};
        // Indexed by the first digit of the acupoint id: for 204 that is '2' - '1' = 1, so the row
        // names meridian "2".
        static const char* const meridian[] = {"1", "2", "3", "4", "5"};
        std::vector<tablefixture::Cells> rows;
        for (std::size_t i = 0; i < ids.size(); ++i)
            rows.push_back({{"m_nID", ids[i]}, {"m_strName", ids[i]}, {"m_nJIngMainID", meridian[ids[i][0] - '1']},
                            {"m_vecShowPos", pos[i]}, {"m_nShowNamePos", sides[i % 5]}});
        tablefixture::Install<CHero_XueWeiTable, CHero_XueWeiTableFixture>(rows);
        // Holds the tips, with {0} and {1} for the page to fill, and the attribute names the
        // summary screen prints.
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "11"}, {"m_strInfo", "short of silver "}},
             {{"m_nID", "189"}, {"m_strInfo", "needs level {0} for {1}"}},
             {{"m_nID", "190"}, {"m_strInfo", "meridians at {0}"}},
             {{"m_nID", "372"}, {"m_strInfo", "{0} is being covered"}},
             {{"m_nID", "609"}, {"m_strInfo", "no meridian items"}},
             {{"m_nID", "683"}, {"m_strInfo", "{1} learnt"}},
             {{"m_nID", "371"}, {"m_strInfo", "{0} covers {1}"}},
             {{"m_nID", "169"}, {"m_strInfo", "GenGu"}}, {{"m_nID", "170"}, {"m_strInfo", "BiLi"}},
             {{"m_nID", "171"}, {"m_strInfo", "DingLi"}}, {{"m_nID", "172"}, {"m_strInfo", "YunQi"}},
             {{"m_nID", "173"}, {"m_strInfo", "JiMin"}}, {{"m_nID", "15"}, {"m_strInfo", "HP"}},
             {{"m_nID", "17"}, {"m_strInfo", "Att"}}, {{"m_nID", "18"}, {"m_strInfo", "Def"}},
             {{"m_nID", "19"}, {"m_strInfo", "Dodge"}}, {{"m_nID", "20"}, {"m_strInfo", "Hit"}},
             {{"m_nID", "21"}, {"m_strInfo", "Crit"}}, {{"m_nID", "22"}, {"m_strInfo", "CritDef"}},
             {{"m_nID", "23"}, {"m_strInfo", "Deepen"}}, {{"m_nID", "24"}, {"m_strInfo", "Cut"}},
             {{"m_nID", "28"}, {"m_strInfo", "Speed"}}});
    }
    stage::SceneNode* W(const std::string& name) { return detail.Widget(name); }
    // A widget that does not exist counts as not active.
    bool Active(const std::string& name) { return W(name) != nullptr && W(name)->ActiveSelf(); }
    // The red dot of the learn button, a child of the shipped document.
    bool LearnAlert() {
        // The dot is looked up below the button, so it is found even while the button itself is
        // hidden.
        stage::SceneNode* dot = uicommoncell::Child(*W("Button_NewJingMai"), UICommon::s_strAlert);
        return dot != nullptr && dot->ActiveSelf();
    }
    bool Enabled(const std::string& name) { return W(name)->GetComponent<stage::PushButton>()->IsEnabledState(); }
    std::string Text(const std::string& name) { return W(name)->GetComponent<stage::TextLabel>()->Text(); }
    HeroDetailJingMaiPage& Page() { return *HeroDetailJingMaiPage::Of(detail); }
    std::vector<stage::NodeRef> screens;
    // Gives the hero the meridian and returns his own entry, so writing m_nXueWeiID through it
    // sets how far the acupoints are open.
    CCharJingMai& Meridian(std::int32_t id) {
        hero->GetHeroInfo().AddJingMaiByID(id);
        return *hero->GetHeroInfo().GetJingMaiByID(id);
    }
    void Redraw(bool bReset) { detail.Refresh(bReset); }
    // The shown acupoint buttons and lines of the map.
    std::vector<stage::SceneNode*> Shown(const std::vector<stage::SceneNode*>& nodes) {
        // The map keeps nodes it does not need at the moment, so only the active ones say what is
        // drawn.
        std::vector<stage::SceneNode*> out;
        for (stage::SceneNode* n : nodes)
            if (n->ActiveSelf()) out.push_back(n);
        return out;
    }
    static std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    // Moves the stored server time and runs nothing. A test has to call the watch or a refresh
    // afterwards to see the effect.
    static void Advance(int seconds) {
        CServerTime& clock = CServerTime::Instance();
        clock.m_NowRealServerTime = clock.m_NowRealServerTime + stage::TimeSpan::FromSeconds(seconds);
    }
    // A cover of meridian id started `ago` seconds before now.
    void Covering(std::int32_t id, std::int64_t ago) {
        // The time left is the meridian's m_nNeedTime less `ago`: meridian 1 started 3000 s ago
        // has 7200 - 3000 = 4200 s to go.
        hero->GetHeroInfo().SetLevelUpXueWei(id, Now() - ago);
    }

    HeroDetailLogic detail;
    LearnJingMaiLogic learn;
    AddjingMainInfoLogic summary;
    std::shared_ptr<CHero> hero;
};

// Walks one meridian through ready, covering and covered, and checks which widgets each state
// shows.
TEST_F(JingMaiPageTest, TheMeridianOnShowDrawsItsStepInTheButtonsAndLabels) {
    CCharJingMai& ren = Meridian(1);
    ren.m_nXueWeiID = 109;  // every acupoint open
    Redraw(true);
    ASSERT_EQ(Data().m_nShowJingMainID, 1);
    EXPECT_EQ(Text("Label_JingMaiName"), "Ren");
    EXPECT_TRUE(Active("Button_Cover"));
    EXPECT_TRUE(Enabled("Button_Cover"));
    for (const char* hidden : {"Button_ChongJiXueWei", "Button_Finish", "Label_JingMaiTime", "Label_JingMaiMoney",
                               "Label_Complete"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_TRUE(Active("OpeXueWeiInfo"));

    // Covering: 7200 s, 3000 s gone; the player holds 100 silver of 70.
    Covering(1, 3000);
    Redraw(false);
    EXPECT_TRUE(Active("Button_Cover"));
    EXPECT_FALSE(Enabled("Button_Cover"));
    EXPECT_TRUE(Active("Button_Finish"));
    EXPECT_TRUE(Enabled("Button_Finish"));
    EXPECT_TRUE(Active("Label_JingMaiTime"));
    EXPECT_TRUE(Active("Label_JingMaiMoney"));
    // The time and the price are written by this one-second update. 4200 s left read as 01:10:00
    // and cost 4200 / 60 = 70 silver.
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    EXPECT_EQ(Text("Label_JingMaiTime"), "01:10:00");
    EXPECT_EQ(Text("Label_JingMaiMoney"), "70");
    const CColor_Configure& colours = CColor_Configure::Instance();
    EXPECT_EQ(W("Label_JingMaiMoney")->GetComponent<stage::TextLabel>()->GetColour(), colours.getColorex(15));
    // One silver short of the 70: the price changes from colour 15 to colour 16.
    Role()->SetSliver(69, SKW_SET, false);
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    EXPECT_EQ(W("Label_JingMaiMoney")->GetComponent<stage::TextLabel>()->GetColour(), colours.getColorex(16));

    // Covered.
    hero->GetHeroInfo().SetLevelUpXueWeiID(0);
    // The running cover is cleared and the flag set, as the two together make the covered state.
    ren.SetCover(true);
    Redraw(false);
    EXPECT_TRUE(Active("Label_Complete"));
    EXPECT_FALSE(Active("OpeXueWeiInfo"));
}

// Finishing costs one silver for each minute begun: 3599 s cost 60, 61 s cost 2 and exactly 60 s
// cost 1.
TEST_F(JingMaiPageTest, CountdownAndSilverFollowTheTimeLeft) {
    Meridian(2).m_nXueWeiID = 206;
    struct Case {
        std::int64_t left;
        const char* text;
        std::int32_t silver;
    };
    // Meridian 2 lasts 3600 s.
    for (const Case& c : {Case{3600 - 1, "00:59:59", 60}, Case{61, "00:01:01", 2}, Case{60, "00:01:00", 1}}) {
        Covering(2, 3600 - c.left);
        std::string text;
        // False means that time is left; the text is filled in all the same.
        EXPECT_FALSE(hero->CheckTimeOfLevelUpXueWei(text, false));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(hero->GetNeedSilverOfLevelUpXueWei(), c.silver) << c.left;
    }
    // Meridian 2 now lasts two hours, so that hours, minutes and seconds all differ in the text.
    tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
        {{{"m_nID", "2"}, {"m_strXueWeiPos", "201"}, {"m_nNeedTime", "7200"}}});
    Covering(2, 7200 - 3725);  // 1 h 2 min 5 s left
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    EXPECT_EQ(Text("Label_JingMaiTime"), "01:02:05");
    hero->GetHeroInfo().SetLevelUpXueWeiID(0);
    // With no cover running the label gets dashes instead of a time.
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    EXPECT_EQ(Text("Label_JingMaiTime"), "--:--:--");
}

TEST_F(JingMaiPageTest, ChoosingAcupointsAndOpeningTheNext) {
    // The full redraw picks the next closed acupoint, 103, as the one on show.
    Meridian(1).m_nXueWeiID = 102;  // 101 and 102 open, 103 next
    Meridian(2);
    Redraw(true);
    ASSERT_EQ(Data().m_nShowIDXueWei, 103);
    JingMaiInfoCtrl* map = Page().MapCtrl();
    ASSERT_NE(map, nullptr);
    // Cleared by hand, so that Redrawn reports only what the next click causes.
    UIUpdate::Instance().NeedUpdateUI(false);
    UIMessageManager::GetInstance().OnClick(map->GetXueWeiObj(103));
    EXPECT_FALSE(Redrawn()) << "the acupoint on show changes nothing";
    UIMessageManager::GetInstance().OnClick(map->GetXueWeiObj(101));
    EXPECT_EQ(Data().m_nShowIDXueWei, 101);
    EXPECT_TRUE(Redrawn());

    // An open acupoint on show: the request names the meridian's next one.
    UIMessageManager::GetInstance().OnClick(W("Button_ChongJiXueWei"));
    // Read before TakeNumbers, which empties the queue these pointers look into.
    const auto sent = Sent<Msg_C_S_ReqTrySetCurXueWei>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_lHeroOnlyID, kHero);
    // 101 is on show, but 103 is sent: the hero opens acupoints in order, whichever one is being
    // looked at.
    EXPECT_EQ(sent[0]->m_nXueWeiID, 103);
    EXPECT_EQ(sent[0]->m_nJingMaiID, 1);
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{24}));
    // No reply comes in this test, so the lock is released by hand.
    LogicCommonNet::IsLock(false);

    // An acupoint whose row names meridian 2 switches the meridian too.
    stage::SceneNode* other = Make("other", nullptr);
    // The handler takes the acupoint from this component, so a node outside the map serves as well
    // as a map button.
    other->AddComponent<XueWeiBtnCtrl>()->InitXueWeiData(204);
    Page().XueWeiBtnOnButtonClick(other);
    EXPECT_EQ(Data().m_nShowJingMainID, 2);
    EXPECT_EQ(Data().m_nShowIDXueWei, 204);

    // Meridian 2 needs level 30.
    Page().TrySetCurXueWei();
    EXPECT_EQ(LastTip(), "needs level 30 for Du");
    // The level check comes before the sending: nothing was queued.
    EXPECT_TRUE(TakeNumbers().empty());
}

// One hero covers one meridian at a time. Both are fully open here, so the running cover of
// meridian 1 is what stops meridian 2.
TEST_F(JingMaiPageTest, CoverAndFinishRefusals) {
    Meridian(1).m_nXueWeiID = 109;
    Meridian(2).m_nXueWeiID = 206;
    Covering(1, 10);
    Data().m_nShowJingMainID = 2;
    Data().m_nShowIDXueWei = 206;
    Page().TryCover();
    EXPECT_EQ(LastTip(), "Ren is being covered");
    EXPECT_TRUE(TakeNumbers().empty());

    // 7190 s left: 120 silver, 100 held.
    Page().TryAddCurXueWei();
    // The tip names the missing part, 120 - 100 = 20, and not the price.
    EXPECT_EQ(LastTip(), "short of silver X20");
    EXPECT_TRUE(TakeNumbers().empty());
    // Exactly the price is enough.
    Role()->SetSliver(120, SKW_SET, false);
    Page().TryAddCurXueWei();
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{103}));
    LogicCommonNet::IsLock(false);

    hero->GetHeroInfo().SetLevelUpXueWeiID(0);
    // The same call as at the start now goes out, since no cover is running.
    Page().TryCover();
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{102}));
}

TEST_F(JingMaiPageTest, MapAndListArePooledAndDrawnFromTheRows) {
    for (std::int32_t id = 1; id <= 5; ++id) Meridian(id);
    // Acupoints 101 and 102 are open, which makes 103 the next one and 104 the first that cannot
    // be pressed.
    hero->GetHeroInfo().GetJingMaiByID(1)->m_nXueWeiID = 102;
    Redraw(true);
    JingMaiInfoCtrl* map = Page().MapCtrl();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(Shown(map->GetXueWeiListObj()).size(), 9u);
    // One line fewer than acupoints: each is named after the acupoint it leads into, 102 to 109,
    // and 101 has none.
    ASSERT_EQ(Shown(map->GetLineListObj()).size(), 8u);
    // Lines into open (102) and next (103) acupoints are white, the rest dark.
    for (stage::SceneNode* line : map->GetLineListObj()) {
        const bool bLit = line->Name() == "102" || line->Name() == "103";
        EXPECT_EQ(line->GetComponent<stage::ImageSprite>()->GetColour(),
                  bLit ? stage::Colour::White() : JingMaiInfoCtrl::kDarkLine)
            << line->Name();
    }
    // Name positions by side 1 to 4.
    const stage::Vector3 sides[] = {{0, 35, 0}, {20, 0, 0}, {0, -35, 0}, {-20, 0, 0}};
    // The table gives 101 to 104 the sides 1 to 4, so k is both the acupoint's offset and the
    // index of the expected position.
    for (int k = 0; k < 4; ++k) {
        stage::SceneNode* name = uicommoncell::Child(*map->GetXueWeiObj(101 + k), "Label_Name");
        EXPECT_EQ(name->GetPlacement().LocalPosition(), sides[k]) << k;
    }
    // Side 2 puts the name to the right of the button, and the left pivot lets a longer name grow
    // away from it.
    EXPECT_EQ(uicommoncell::Child(*map->GetXueWeiObj(102), "Label_Name")->GetComponent<stage::TextLabel>()->GetPivot(),
              stage::Pivot::Left);
    // 101 and 102 open and 103 next: enabled, 103 blinking; 104 disabled.
    EXPECT_TRUE(map->GetXueWeiObj(103)->GetComponent<stage::PushButton>()->IsEnabledState());
    EXPECT_FALSE(map->GetXueWeiObj(104)->GetComponent<stage::PushButton>()->IsEnabledState());
    // The next acupoint blinks through its alpha tween; its scale tween stays off.
    EXPECT_TRUE(uicommoncell::Child(*map->GetXueWeiObj(103), "Sprite_BtnBg")->GetComponent<stage::AlphaTween>()->Enabled());
    EXPECT_FALSE(map->GetXueWeiObj(103)->GetComponent<stage::ScaleTween>()->Enabled());

    // Cells: five, the one on show named in colour 42.
    const CColor_Configure& colours = CColor_Configure::Instance();
    // A reference to the page's own list, so the later checks see the cells as redrawn.
    const auto& cells = Page().JingMaiCells();
    ASSERT_EQ(cells.size(), 5u);
    auto nameColour = [](stage::SceneNode* c) {
        return uicommoncell::Child(*c, "Label_Name")->GetComponent<stage::TextLabel>()->GetColour();
    };
    EXPECT_EQ(nameColour(cells[0].Get()), colours.getColorex(42));
    EXPECT_EQ(nameColour(cells[1].Get()), colours.getColorex(41));

    // Choosing cell 2 shows meridian 2: six buttons, five lines.
    UIMessageManager::GetInstance().OnClick(cells[1].Get());
    // Choosing another cell also moves the acupoint on show to the first one of that meridian that
    // is still closed.
    EXPECT_EQ(Data().m_nShowJingMainID, 2);
    EXPECT_EQ(Data().m_nShowIDXueWei, 201);
    EXPECT_EQ(Shown(map->GetXueWeiListObj()).size(), 6u);
    EXPECT_EQ(Shown(map->GetLineListObj()).size(), 5u);
    // The three buttons meridian 2 does not need are hidden and kept for reuse.
    EXPECT_EQ(map->GetXueWeiListObj().size(), 9u) << "pooled, not destroyed";
    // The lines are renamed when reused: the fifth now leads into 206, the last of the six
    // acupoints.
    EXPECT_EQ(map->GetLineListObj()[4]->Name(), "206");

    // Three meridians after five: three cells shown.
    auto& held = hero->GetHeroInfo().m_lstJingMai;
    // Cuts the hero's list directly, so that the redraw has more cells than meridians and must
    // hide two.
    held.resize(3);
    Redraw(false);
    int shown = 0;
    for (const auto& c : cells) shown += c.Get()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

TEST_F(JingMaiPageTest, TheWatchAsksOnceForEveryRunOutCoverAndAgainAfterADrop) {
    Meridian(2).m_nXueWeiID = 206;
    std::shared_ptr<CHero> other = Hero({}, 2);
    other->GetHeroInfo().AddJingMaiByID(2);
    // Started 3605 s ago with 3600 s needed, so this cover ran out five seconds before now.
    Covering(2, 3600 + 5);
    // 3590 s are left for the second hero, so the first watch must pass him by.
    other->GetHeroInfo().SetLevelUpXueWei(2, Now() - 10);  // still running
    // The request lock is held: the ask is dropped, and asked again later.
    LogicCommonNet::IsLock(true);
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    EXPECT_TRUE(TakeNumbers().empty());
    LogicCommonNet::IsLock(false);
    // The ask dropped under the lock was not counted as sent, or the hero would not be asked for
    // now.
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    const auto sent = Sent<Msg_C_S_ReqCoverEnd>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lHeroOnlyID, kHero);
    EXPECT_EQ(sent[0]->nJingMaiID, 2);
    // Request 103 also serves the paid finish; here the flag marks that the time ran out.
    EXPECT_TRUE(sent[0]->bTimeOut);
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{103}));
    // Released first, so that the silence of the next watch comes from its memory of the ask and
    // not from the lock.
    LogicCommonNet::IsLock(false);
    HeroDetailJingMaiPage::UpdateEarnings(&detail);
    EXPECT_TRUE(TakeNumbers().empty()) << "once per hero until the server answers";

    // The second hero's cover runs out; the screen updater's second pass
    // reaches the watch through the call the screen registered.
    Advance(3600);
    GamePlayerMgr::FillMainRoleRow();
    UIUpdate::Instance().RefreshEarnings();
    const auto later = Sent<Msg_C_S_ReqCoverEnd>();
    // The first hero's cover is over too, but he was asked for already and no answer has come, so
    // only hero 2 is named.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->lHeroOnlyID, 2);
}

// The whole road of a cover through the game's answers: the button, the
// server's start, the one-second pass once the time is over, the end.
TEST_F(JingMaiPageTest, ACoverRunsFromTheButtonToTheCoveredMeridian) {
    GamePlayerMgr::FillMainRoleRow();
    // All nine acupoints must be open for the cover button to send its request.
    Meridian(1).m_nXueWeiID = 109;
    Redraw(true);
    UIMessageManager::GetInstance().OnClick(W("Button_Cover"));
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{102}));
    Msg_S_C_AckCover started;
    started.nResult = 0, started.lHeroOnlyID = kHero, started.nJingMaiID = 1, started.lStartTime = Now();
    // The reply is handed straight to the handler, which starts the cover and releases the lock
    // taken by the button.
    HeroNet::Instance().ProcessMsg(started);
    // The start (the server's time + 1) lies ahead of the clock: the watch
    // the reply runs takes it back to now.
    EXPECT_EQ(hero->GetLevelUpXueWeiID(), 1);
    EXPECT_EQ(hero->GetHeroInfo().m_lLevelUpXueWeiTime, Now());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    Redraw(false);
    EXPECT_TRUE(Active("Button_Finish"));
    // The full 7200 s, since the start was moved back to the present.
    EXPECT_EQ(Text("Label_JingMaiTime"), "02:00:00");

    // One second short of the 7200, to check that the watch does not ask early.
    Advance(7199);
    UIUpdate::Instance().RefreshEarnings();
    EXPECT_TRUE(TakeNumbers().empty()) << "one second is left";
    Advance(1);
    // Two passes at the same moment: the second finds the ask already made, so one request is
    // queued.
    UIUpdate::Instance().RefreshEarnings();
    UIUpdate::Instance().RefreshEarnings();
    const auto asked = Sent<Msg_C_S_ReqCoverEnd>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0]->bTimeOut);
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{103}));

    Msg_S_C_AckCoverEnd ended;
    ended.nResult = 0, ended.lHeroOnlyID = kHero, ended.nJingMaiID = 1;
    HeroNet::Instance().ProcessMsg(ended);
    // Only the ending is compared, as the text begins with the part filled in for {0}.
    EXPECT_TRUE(LastTip().ends_with("covers Ren")) << LastTip();
    EXPECT_TRUE(Page().GetJingMaiEffBg(0)->ActiveSelf()) << "the finished cover's effect";
    // The end reply changed the hero's data; the redraw turns it into the covered state of the
    // page.
    Redraw(false);
    EXPECT_TRUE(Active("Label_Complete"));
    EXPECT_FALSE(Active("OpeXueWeiInfo"));
}

// A swipe over the photo redraws the meridian page while the detail screen shows.
TEST_F(JingMaiPageTest, ASwipeRedrawsThePageOnlyWhileTheScreenShows) {
    Meridian(1);
    Redraw(true);
    // The touch node has no parent, so the swipe does not reach the page by way of the screen's
    // own nodes.
    auto* touch = Make("Photo", nullptr)->AddComponent<TouchMove>();
    auto* name = W("Label_JingMaiName")->GetComponent<stage::TextLabel>();
    // Writes a marker into the name label before the gesture. A redraw replaces it with "Ren", so
    // the text tells whether one took place.
    const auto swipe = [&] {
        name->SetText("stale");
        touch->OnDrag({-10.0f, 0.0f});
        touch->OnPress(false);
    };
    swipe();
    EXPECT_EQ(name->Text(), "Ren");
    touch->OnDrag({1.0f, 0.0f});  // a slow drag
    name->SetText("stale");
    // The release decides: a drag of 1 is too slow to count as a swipe, where one of 10 does.
    touch->OnPress(false);
    EXPECT_EQ(name->Text(), "stale");
    // The same fast swipe with the screen hidden leaves the marker in place.
    detail.SetVisible(false);
    swipe();
    EXPECT_EQ(name->Text(), "stale");
}

TEST_F(JingMaiPageTest, EffectsSitOnTheAcupointButtons) {
    Meridian(1).m_nXueWeiID = 109;
    Redraw(true);
    // Lights one effect for each acupoint of the meridian on show.
    Page().PlayJingMaiEff(true);
    const auto buttons = Page().MapCtrl()->GetXueWeiListObj();
    for (std::int32_t i = 0; i < 9; ++i) {
        stage::SceneNode* eff = Page().GetJingMaiEffBg(i);
        ASSERT_NE(eff, nullptr);
        EXPECT_TRUE(eff->ActiveSelf());
        EXPECT_FLOAT_EQ(eff->GetPlacement().LocalPosition().z, -10.0f);
        // Effect i sits on button i. The places are compared in world space, which holds whatever
        // parents the two nodes have.
        EXPECT_FLOAT_EQ(eff->GetPlacement().WorldPosition().x, buttons[i]->GetPlacement().WorldPosition().x);
        EXPECT_TRUE(eff->GetComponent<UIEffectCtrl>()->Enabled());
    }
    // Indices run from 0 to 8 for nine acupoints; the one past the end gives null.
    EXPECT_EQ(Page().GetJingMaiEffBg(9), nullptr);
    Page().PlayJingMaiEff(false);
    EXPECT_FALSE(Page().GetJingMaiEffBg(0)->ActiveSelf());
    // This single effect is placed by acupoint id, not by index.
    Page().PlayXueWeiEff(true, 105);
    EXPECT_TRUE(Active("Sprite_JingMaiEff"));
    EXPECT_FLOAT_EQ(W("Sprite_JingMaiEff")->GetPlacement().WorldPosition().y,
                    Page().MapCtrl()->GetXueWeiObj(105)->GetPlacement().WorldPosition().y);
}

TEST_F(JingMaiPageTest, TheTabBelowTheOpeningLevelKeepsThePage) {
    hero->GetHeroInfo().SetLevel(9);
    // A different page is set as the current one, so that staying on it shows the refusal.
    Data().m_eCurShowHeroDetalState = HeroData::eShowType_BaseProperty;
    UIMessageManager::GetInstance().OnClick(W("Button_JingMai"));
    EXPECT_EQ(LastTip(), "meridians at 10");
    EXPECT_EQ(Data().m_eCurShowHeroDetalState, HeroData::eShowType_BaseProperty);
}

// ---- the learn-meridian screen

TEST_F(JingMaiPageTest, TheLearnScreenListsTheItemsForMeridiansTheHeroLacks) {
    // The hero holds meridian 1, so item 901, which teaches it, must drop out of the list.
    Meridian(1);
    tablefixture::Install<CItemTable, CItemTableFixture>(
        {{{"m_nID", "900"}, {"m_strType", "Prop"}, {"m_nJingMaiID", "3"}},
         {{"m_nID", "901"}, {"m_strType", "Prop"}, {"m_nJingMaiID", "1"}},
         {{"m_nID", "902"}, {"m_strType", "Prop"}, {"m_nJingMaiID", "2"}}});
    // Put in against the order of their ids, so the result 902, 900 shows that the list follows
    // the bag.
    Put(902, 7002);
    Put(901, 7001);
    Put(900, 7000);
    // The screen hides the learn button; its red dot follows the items only
    // while it is shown.
    Redraw(false);
    EXPECT_FALSE(Active("Button_NewJingMai"));
    EXPECT_FALSE(LearnAlert());
    // Shown by hand, because the redraw updates the dot only for a visible button.
    W("Button_NewJingMai")->SetActive(true);
    Redraw(false);
    EXPECT_TRUE(LearnAlert());
    const auto items = LearnJingMaiLogic::GetCanLearnJingMai(*hero);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_nItemID, 902);
    EXPECT_EQ(items[1]->m_nItemID, 900);

    UIMessageManager::GetInstance().OnClick(W("Button_NewJingMai"));
    ASSERT_TRUE(learn.IsShow());
    // At least two, since there may be more cells than items.
    ASSERT_GE(learn.Cells().size(), 2u);
    // Meridian 2's description is empty: the study label hides.
    learn.LearnSkillItemOnButtonClick(learn.Cells()[0].Get());
    EXPECT_EQ(learn.JingMaiID(), 2);
    learn.Refresh(false);
    EXPECT_EQ(learn.GetUI()->GetLabel_NameObject()->Text(), "Du");
    EXPECT_FALSE(learn.GetUI()->GetLabel_StudyInfoObject()->Node()->ActiveSelf());
    // Closed and opened again to see that the chosen meridian is kept.
    learn.SetVisible(false);
    learn.SetVisible(true);
    EXPECT_EQ(learn.Cells()[0].Get()->Name(), "902");
    EXPECT_EQ(learn.GetUI()->GetLabel_NameObject()->Text(), "Du") << "the choice survives closing";

    // No lock: a second press sends a second request.
    learn.LearnJingMai();
    learn.LearnJingMai();
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{137, 137}));
    // The successful reply clears the choice.
    Msg_S_C_AckLearnJingMai ack;
    // Result 0 is success. It gives the hero the meridian and clears the choice on the screen.
    ack.lHeroOnlyID = kHero, ack.nJingMaiID = 2, ack.nResult = 0;
    HeroNet::Instance().ProcessMsg(ack);
    EXPECT_EQ(learn.JingMaiID(), 0);
    EXPECT_EQ(learn.ItemID(), 0);
    EXPECT_EQ(LastTip(), "Du learnt");
    // With no item chosen, nothing is sent.
    learn.LearnJingMai();
    EXPECT_TRUE(TakeNumbers().empty());
    learn.Refresh(false);
    EXPECT_EQ(LearnJingMaiLogic::GetCanLearnJingMai(*hero).size(), 1u) << "meridian 2 is held now";
}

TEST_F(JingMaiPageTest, TheLearnButtonWithoutItemsShowsItsTip) {
    Meridian(1);
    // The button has to be visible for the dot check to mean anything: the dot stays off for lack
    // of items, not because it was skipped.
    W("Button_NewJingMai")->SetActive(true);
    Redraw(false);
    EXPECT_FALSE(LearnAlert());
    Page().Button_NewJingMaiOnButtonClick();
    EXPECT_EQ(LastTip(), "no meridian items");
    EXPECT_FALSE(learn.IsShow());
}

// ---- the bonus summary

TEST_F(JingMaiPageTest, TheSummaryListsBothColumnsWithZeros) {
    summary.SetVisible(true);
    const std::string lv1 = summary.GetUI()->GetLabel_AddJingMaiInfoObject()->Text();
    // Attributes at zero still get their line, so both columns have a fixed length.
    EXPECT_EQ(lv1, "GenGu +0\nBiLi +0\nDingLi +0\nYunQi +0\nJiMin +0\n");
    const std::string lv2 = summary.GetUI()->GetLabel_AddJingMaiInfo1Object()->Text();
    EXPECT_EQ(lv2, "HP +0\nAtt +0\nDef +0\nDodge +0\nHit +0\nCrit +0\nCritDef +0\nDeepen +0\nCut +0\nSpeed +0\n");
    // Number 3 of the second set appears as "Att", number 2 has no line, and number 4 of the first
    // set appears as "BiLi". The three values differ, so a mix-up would show.
    hero->GetHeroInfo().m_cFightLV2->UpdateSingleData(3, DataWeight::SingleUnion::FromInt(120),
                                                      DataWeight::DataFlag_other, true);
    hero->GetHeroInfo().m_cFightLV2->UpdateSingleData(2, DataWeight::SingleUnion::FromInt(40),
                                                      DataWeight::DataFlag_other, true);
    hero->GetHeroInfo().m_cFightLV1->UpdateSingleData(4, DataWeight::SingleUnion::FromInt(5),
                                                      DataWeight::DataFlag_other, true);
    summary.Refresh();
    EXPECT_EQ(summary.GetUI()->GetLabel_AddJingMaiInfoObject()->Text(), "GenGu +0\nBiLi +5\nDingLi +0\nYunQi +0\nJiMin +0\n");
    EXPECT_EQ(summary.GetUI()->GetLabel_AddJingMaiInfo1Object()->Text(),
              "HP +0\nAtt +120\nDef +0\nDodge +0\nHit +0\nCrit +0\nCritDef +0\nDeepen +0\nCut +0\nSpeed +0\n")
        << "attribute 2 has no line";
    Data().SelOnlyID(0);
    // Both the selected id and the hero pointer are cleared, so the screen finds no hero by
    // either.
    Data().m_pHero = nullptr;
    summary.SetVisible(true);
    EXPECT_FALSE(summary.IsShow()) << "no hero on show: it hides at once";
}

}  // namespace

// ---- the star upgrade page

namespace {

// Reuses the screens, the clock and the hero of the meridian fixture, and adds the message box
// that the confirmation may open.
class UpgradePageTest : public JingMaiPageTest {
protected:
    void SetUp() override {
        JingMaiPageTest::SetUp();
        // The experience needed for a star is on that star's own row: at quality 2 and star 0 the
        // next row asks for 100. m_nGetExp is what a hero is worth as material. Quality 5 lacks
        // star 1, and the limit 4 on quality 3 keeps such a hero out of the candidates.
        tablefixture::Install<CExp_HeroStarTable, CExp_HeroStarTableFixture>(
            {{{"m_nIndex", "1"}, {"m_nQuality", "1"}, {"m_nStar", "0"}, {"m_nGetExp", "5"}, {"m_nQualityLimit", "1"}},
             {{"m_nIndex", "2"}, {"m_nQuality", "2"}, {"m_nStar", "0"}, {"m_nGetExp", "10"}, {"m_nQualityLimit", "1"}},
             {{"m_nIndex", "3"}, {"m_nQuality", "2"}, {"m_nStar", "1"}, {"m_nNeedExp", "100"}, {"m_nGetExp", "20"}},
             {{"m_nIndex", "4"}, {"m_nQuality", "2"}, {"m_nStar", "2"}, {"m_nNeedExp", "200"}},
             {{"m_nIndex", "5"}, {"m_nQuality", "3"}, {"m_nStar", "0"}, {"m_nGetExp", "30"}, {"m_nQualityLimit", "4"}},
             {{"m_nIndex", "6"}, {"m_nQuality", "5"}, {"m_nStar", "0"}},
             {{"m_nIndex", "7"}, {"m_nQuality", "5"}, {"m_nStar", "2"}}});
        // Takes the place of the meridian texts, so the tips of the base fixture do not exist in
        // these tests.
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "57"}, {"m_strInfo", "warm"}}, {{"m_nID", "60"}, {"m_strInfo", "pick heroes"}},
             {{"m_nID", "1270"}, {"m_strInfo", "more than needed"}}});
        ASSERT_NE(screendoc::LoadScreen("MessageBox"), nullptr);
        box.InitLogic("MessageBox");
        tipsHost->registry[eUI_MessageBox] = &box;
        box.SetVisible(false);
        // Quality 2, no star and 50 experience, half of the 100 needed for the first star.
        hero->SetQuality(2);
        hero->SetStarLevel(0);
        hero->SetStarExp(50);
        // Four heroes as possible material: one of quality 1, two of quality 2 and one of quality
        // 3.
        for (const auto& [id, quality] : {std::pair{11, 1}, {12, 2}, {13, 2}, {14, 3}}) {
            const S_Hero r = rostertest::Record(id, 2, eHS_Normal);
            GameHeroMgr::Instance().AddHero(&r, eHS_Normal)->SetQuality(quality);
        }
        // Set after the base SetUp has drawn the meridian page; a test has to redraw before it
        // sees the upgrade page.
        Data().m_eCurShowHeroDetalState = HeroData::eShowType_HeroUpgrade;
    }
    void TearDown() override {
        // The message box is a member, so its pointer leaves the registry before it is destroyed.
        tipsHost->registry.erase(eUI_MessageBox);
        CExp_HeroStarTable::ResetStatics();
        JingMaiPageTest::TearDown();
    }
    HeroDetailUpgradePage& Up() { return *HeroDetailUpgradePage::Of(detail); }
    float Bar(const char* name) { return W(name)->GetComponent<stage::ValueSlider>()->Value(); }
    // Names of the visible cells, in the order of the screen's cell container.
    std::vector<std::string> ShownCells() {
        std::vector<std::string> out;
        for (const auto& [i, ref] : detail.ShowHeroCells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf()) out.push_back(ref.Get()->Name());
        return out;
    }

    MessageBoxLogic box;
};

TEST_F(UpgradePageTest, TheBarsAtTheTopStarAndWithoutTheNextRow) {
    Redraw(true);
    // 50 of the 100 needed fill half the bar.
    EXPECT_FLOAT_EQ(Bar("Slider_HeroWait"), 0.5f);
    EXPECT_EQ(Text("Label_UpgradeValue"), "50/100");
    EXPECT_TRUE(Active("Button_HeroUpgradeOK"));
    // Star 2 is the last row of quality 2, so there is no further need to measure against.
    hero->SetStarLevel(2);
    Redraw(false);
    EXPECT_FLOAT_EQ(Bar("Slider_HeroWait"), 0.0f);
    EXPECT_FLOAT_EQ(Bar("Slider_HeroUpgrade"), 0.0f);
    EXPECT_EQ(Text("Label_UpgradeValue"), "MAX");
    EXPECT_FALSE(Active("Button_HeroUpgradeOK"));
    // Quality 5 has stars 0 and 2 but no row for star 1: left as they were.
    hero->SetQuality(5);
    // "MAX" and the hidden button are left over from the draw before; this draw does not touch
    // them.
    hero->SetStarLevel(0);
    Redraw(false);
    EXPECT_EQ(Text("Label_UpgradeValue"), "MAX");
    EXPECT_FALSE(Active("Button_HeroUpgradeOK"));
    // No row has quality 9 and star 9, and the answer for a missing row is 7.
    EXPECT_EQ(CExp_HeroStarTable::Instance()->GetQualityLimit(9, 9), 7);
}

TEST_F(UpgradePageTest, AQualityFilterChoosesItsCandidatesAtOnce) {
    Redraw(true);
    EXPECT_EQ(ShownCells().size(), 3u) << "the quality-3 candidate is below its own limit";
    // Four cells exist for the four heroes, one of them hidden.
    EXPECT_EQ(detail.ShowHeroCells().size(), 4u);
    // Both calls of SetSelQuality pass 2; the toggle is set beforehand, on for choosing and off
    // for clearing.
    W("Button_Quality2")->GetComponent<stage::CheckToggle>()->Set(true, false);
    Up().SetSelQuality(2);
    EXPECT_EQ(Data().m_lstSelectList, (std::vector<std::int64_t>{12, 13}));
    // Two heroes of quality 2 without a star, worth 10 each.
    EXPECT_EQ(Data().m_nWaitAddValue, 20);
    std::vector<std::string> shown = ShownCells();
    // Sorted, because the order of the cells is not what is checked.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "13"}));
    W("Button_Quality2")->GetComponent<stage::CheckToggle>()->Set(false, false);
    Up().SetSelQuality(2);
    EXPECT_TRUE(Data().m_lstSelectList.empty());
    EXPECT_EQ(Data().m_nWaitAddValue, 0);
    EXPECT_EQ(ShownCells().size(), 3u);
}

TEST_F(UpgradePageTest, ClickingAMaterialTakesOrDropsItsOwnExperience) {
    Redraw(true);
    // The id of the clicked hero is handed over in this field. OnUpgradeStar uses it and sets it
    // back to 0, so it is filled again before each call.
    Data().m_lSelMatHeroOnlyID = 12;
    Up().OnUpgradeStar(true);
    EXPECT_EQ(Data().m_lstSelectList, (std::vector<std::int64_t>{12}));
    EXPECT_EQ(Data().m_nWaitAddValue, 10);
    EXPECT_EQ(Text("Label_UpgradeValue"), "60/100");
    EXPECT_EQ(Data().m_lSelMatHeroOnlyID, 0);
    // Taking back the hero's 10 from a pending 3 would give -7; the sum is held at 0 instead.
    Data().m_nWaitAddValue = 3;
    Data().m_lSelMatHeroOnlyID = 12;
    Up().OnUpgradeStar(true);
    EXPECT_TRUE(Data().m_lstSelectList.empty());
    EXPECT_EQ(Data().m_nWaitAddValue, 0) << "never below 0";
    Data().m_lSelMatHeroOnlyID = 12;
    // With false the clicked hero is not added.
    Up().OnUpgradeStar(false);
    EXPECT_TRUE(Data().m_lstSelectList.empty());
}

TEST_F(UpgradePageTest, TheServersStarExperienceAndThePendingSumAreShownWithoutWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    hero->SetStarExp(kMax - 5);
    Redraw(true);
    // The pending sum starts at the 32-bit maximum and grows by 10, so it must be kept in 64 bits.
    // The label adds both: (2147483647 - 5) + 2147483657 = 4294967299.
    Data().m_nWaitAddValue = kMax;
    Data().m_lSelMatHeroOnlyID = 12;
    Up().OnUpgradeStar(true);
    EXPECT_EQ(Data().m_nWaitAddValue, std::int64_t{kMax} + 10);
    EXPECT_EQ(Text("Label_UpgradeValue"), "4294967299/100");
    Data().m_lSelMatHeroOnlyID = 12;
    Up().OnUpgradeStar(true);
    EXPECT_EQ(Data().m_nWaitAddValue, kMax) << "dropping the material takes its own experience back";
}

TEST_F(UpgradePageTest, TappingAMaterialHeadPicksThatHero) {
    Redraw(true);
    stage::SceneNode* cell = nullptr;
    // Found by name, since the cell's key need not be the hero's id.
    for (const auto& [key, ref] : detail.ShowHeroCells())
        if (ref.Get() != nullptr && ref.Get()->Name() == "12") cell = ref.Get();
    ASSERT_NE(cell, nullptr);
    // The click goes to the button inside the head, not to the cell itself.
    stage::SceneNode* frame = cell->GetComponent<HeroHeadInfoCtrl>()->GetHeroHeadInfoBtnObj();
    ASSERT_NE(frame, nullptr);
    // Quality 2 without a star is taken at once, without a question.
    UIMessageManager::GetInstance().OnClick(frame);
    EXPECT_EQ(Data().m_lstSelectList, (std::vector<std::int64_t>{12}));
    EXPECT_EQ(Data().m_nWaitAddValue, 10);
    EXPECT_FALSE(box.IsShow());
}

TEST_F(UpgradePageTest, ConfirmingAsksOnlyAboveTheNeed) {
    Redraw(true);
    Up().Button_HeroUpgradeOKOnButtonClick();
    EXPECT_EQ(LastTip(), "pick heroes");
    Data().m_lstSelectList = {12};
    // Exactly the need gives a share of 1, which is not above it, so the request leaves without a
    // question.
    Data().m_nWaitAddValue = 50;  // (50 + 50) / 100 = 1
    Up().Button_HeroUpgradeOKOnButtonClick();
    EXPECT_FALSE(box.IsShow());
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{21}));
    LogicCommonNet::IsLock(false);
    // (50 + 51) / 100 is 1.01. Experience would be wasted, so the box opens and nothing is sent
    // yet.
    Data().m_nWaitAddValue = 51;
    Up().Button_HeroUpgradeOKOnButtonClick();
    EXPECT_TRUE(box.IsShow());
    EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(UpgradePageTest, AnExperienceItemCellSetsThePendingExperience) {
    tablefixture::Install<CItemTable, CItemTableFixture>(
        {{{"m_nID", "950"}, {"m_nAddStarExp", "40"}}, {{"m_nID", "951"}, {"m_nAddStarExp", "70"}}});
    Redraw(true);
    // Adds the item cells to the same container as the hero cells, with the item id as key.
    Up().RefreshLvItem();
    stage::SceneNode* cell = nullptr;
    for (const auto& [key, ref] : detail.ShowHeroCells())
        if (key == 950) cell = ref.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Name(), "HeroUpgradeInfo_950");
    UIMessageManager::GetInstance().OnClick(cell);
    EXPECT_EQ(Data().m_nCurSelItemID, 950);
    EXPECT_EQ(Data().m_nWaitAddValue, 40);
    // The item's id goes into the same list as the ids of chosen heroes, and its 40 count on top
    // of the 50 held.
    EXPECT_EQ(Data().m_lstSelectList, (std::vector<std::int64_t>{950}));
    EXPECT_EQ(Text("Label_UpgradeValue"), "90/100");
    // Set to 0 by hand: a second click that was not ignored would bring the 40 back.
    Data().m_nWaitAddValue = 0;
    UIMessageManager::GetInstance().OnClick(cell);
    EXPECT_EQ(Data().m_nWaitAddValue, 0) << "the cell already chosen is ignored";
}

// The share in single precision, as the float32 model computes it.
TEST_F(UpgradePageTest, TheShareEqualsTheFloat32Model) {
    // The expected values come from a Python script, so a non-zero exit status ends the test and
    // shows the script's output.
    const externaltool::CommandResult run = externaltool::RunCommand(
        externaltool::Python() + " " + externaltool::Fixture("fight_float32_hero.py") + " upgrade");
    ASSERT_EQ(run.status, 0) << run.out;
    std::istringstream lines(run.out);
    std::string kind;
    int checked = 0;
    // Reading the first word drives the loop and ends it with the output; the numbers of the line
    // are read inside.
    for (std::int32_t exp, pending, need, above; lines >> kind;) {
        std::string share;
        lines >> exp >> pending >> need >> share >> above;
        const float f = HeroDetailUpgradePage::UpgradeRatio(exp, pending, need);
        // Compared without tolerance, as the point is that both sides round to the same
        // single-precision value.
        EXPECT_EQ(f, std::stof(share)) << exp << " " << pending << " " << need;
        EXPECT_EQ(f > 1.0f, above == 1);
        ++checked;
    }
    // Guards against output that is empty or cut short, with which the loop would pass without
    // checking anything.
    EXPECT_EQ(checked, 6);
    // A damaged row needing 0 or less fills nothing and warns of no overflow.
    for (const std::int32_t need : {0, -5}) EXPECT_EQ(HeroDetailUpgradePage::UpgradeRatio(40, 10, need), 0.0f) << need;
}

}  // namespace
