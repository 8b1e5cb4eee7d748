// The hero detail screen on its shipped document: the binding of its 116
// widgets, the pages behind their opening levels, the tabs and panels of
// the tavern mode, the frame timers (hold-to-repeat, the add-point effect
// queue, the custom-skill effect box), planning attribute points, lock,
// delete and close, and the pending operation's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Messages/MSG_S_C_AckDeleteHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddHeroPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqDeleteHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroLock.h"
#include "Tervalo/Messages/Msg_C_S_ReqResetHeroPoint.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Stage/scene/World.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/CGeniusInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "TervaloUtil/Hero/AttrAdd.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CGeniusTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CExp_HeroStarTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace {

using DetailLog = std::vector<std::string>;

// The main hero, whom the screen must never dismiss, and two ordinary ones. The numbers return as
// text in the checks, for instance "lock 200" for a request about Lin.
constexpr std::int64_t kDetailMain = 100, kDetailLin = 200, kDetailBai = 300;

// The nodes of a name under a root.
std::vector<stage::SceneNode*> Descendants(stage::SceneNode* root, const std::string& name) {
    // Walks the tree with its own stack, the root included, and gathers all matches before
    // returning. The caller can therefore destroy the nodes it gets without disturbing the walk.
    std::vector<stage::SceneNode*> out;
    std::vector<stage::SceneNode*> todo{root};
    while (!todo.empty()) {
        stage::SceneNode* n = todo.back();
        todo.pop_back();
        if (n->Name() == name) out.push_back(n);
        for (const auto& c : n->Children()) todo.push_back(c.get());
    }
    return out;
}

class HeroDetailTest : public battletest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The tips and labels checked below are filled from these rows, for example row 190 with
        // the opening level 10 gives "meridians at 10".
        Strings({{"57", "warm"},           {"166", "wuxing"},         {"169", "gengu"},
                 {"170", "bili"},          {"190", "meridians at {0}"}, {"199", "dismiss {0} for {1}?"},
                 {"200", "points at {0}"}, {"201", "{0} is full"},    {"208", "upgrade at {0}"},
                 {"340", "not idle"},      {"744", "materials placed"}, {"958", "custom at {0}"},
                 {"959", "custom needs {0}"}, {"1201", "in the tournament"}, {"277", "Lv.{0}{1}"},
                 {"632", "experience"}, {"102", "use a fine hero?"}, {"283", "300 at most"}, {"63", "no {0} in the bag"}, {"675", "not open"}, {"970", "pets at {0}"}, {"11", "short of silver "}, {"222", "nothing spent"},
                 {"223", "reset for {0}?"}, {"695", "free up to {0}"}, {"649", "arm strength"}, {"666", "free points"}, {"1017", "counter"}});
        // Dismissing a hero of quality 1 is worth 250, which the deletion test looks for in the
        // role's money.
        tablefixture::Install<CQualityTable, CQualityTableFixture>(
            {{{"m_nQuality", "1"}, {"m_nRemoveHeroMoney", "250"}}});
        CommonXML& xml = CommonXML::Instance();
        // The four opening levels differ, so a tip that names a level also tells which gate
        // produced it.
        xml.m_nJingMaiOpenLevel = 10;
        xml.m_nAddPointOpenLevel = 12;
        xml.m_nHeroUpgradeopenlv = 15;
        xml.m_nOpenCustomSkillLv = 20;
        // 2.5 has an exact binary form, so the tip prints it as "2.5" without rounding digits.
        xml.m_fOpenCustomWuXing = 2.5f;
        // The roster's main hero.
        AddHero(kDetailMain, eHS_Normal, 0, true);
        AddHero(kDetailLin, eHS_Normal);
        AddHero(kDetailBai, eHS_Normal, 0, false, 3);
        // Both documents have to be in the world before InitLogic looks them up by name.
        for (const char* name : {"HeroDetail", "MessageBox"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        box.InitLogic("MessageBox");
        logic->registry[eUI_MessageBox] = &box;
        detail.InitLogic("HeroDetail");
        logic->registry[eUI_HeroDetail] = &detail;
        // Both screens start hidden, so an IsShow() in a test is the effect of that test's own
        // steps.
        detail.SetVisible(false);
        box.SetVisible(false);
    }
    void TearDown() override {
        // The registry points at members of this fixture and has to drop them before they are
        // destroyed.
        logic->registry.erase(eUI_HeroDetail);
        logic->registry.erase(eUI_MessageBox);
        // Requests left in the queue, a dismissal still waiting in HeroNet or a lock still held
        // would otherwise carry over into the next test.
        msgtest::TakeQueued();
        HeroNet::ResetInstance();
        LogicCommonNet::IsLock(false);
        // Drops the rows a test has installed, so the next one does not find them.
        CQualityTable::m_instance = nullptr;
        CGeniusTable::m_instance = nullptr;
        CommonXML::ResetInstance();
        BattleFixture::TearDown();
    }
    stage::SceneNode* W(const std::string& name) { return detail.Widget(name); }
    bool Active(const std::string& name) {
        stage::SceneNode* n = W(name);
        return n != nullptr && n->ActiveSelf();
    }
    // A missing widget or a missing toggle reads as off, so a true answer proves that both exist.
    // Enabled() treats its button the same way.
    bool On(const std::string& name) {
        stage::SceneNode* n = W(name);
        auto* t = n ? n->GetComponent<stage::CheckToggle>() : nullptr;
        return t != nullptr && t->Value();
    }
    bool Enabled(const std::string& name) {
        stage::SceneNode* n = W(name);
        auto* b = n ? n->GetComponent<stage::PushButton>() : nullptr;
        return b != nullptr && b->IsEnabledState();
    }
    // Clicks, presses and holds go through the message manager, so they reach the screen by way of
    // its binding and not by a direct call.
    void ClickW(const std::string& name) { UIMessageManager::GetInstance().OnClick(W(name)); }
    void Press(const std::string& name, bool down) { UIMessageManager::GetInstance().OnPress(W(name), down); }
    void Hold(const std::string& name, bool held) { UIMessageManager::GetInstance().OnHold(W(name), held); }
    // Changes the roster's hero without any redraw. The gates see the new level at the next
    // opening or click.
    void SetLevel(std::int64_t id, std::int32_t level) {
        GameHeroMgr::Instance().FindHero(id, false)->GetHeroInfo().SetLevel(level);
    }
    static HeroData& Data() { return HeroData::GetInstance(); }
    // The genius ids the genius cells show, in slot order.
    DetailLog GeniusCells() const {
        // "none" stands for a cell without its component and "0" for a cell with an empty slot, so
        // a failed check shows which of the two it was.
        DetailLog out;
        for (const stage::NodeRef& ref : detail.GeniusCells()) {
            const auto* cell = ref.Get() != nullptr ? ref.Get()->GetComponent<HeroDetailSkillInfoCtrl>() : nullptr;
            out.push_back(cell != nullptr ? std::to_string(cell->GetSkillID()) : "none");
        }
        return out;
    }
    static std::int32_t Page() { return Data().m_eCurShowHeroDetalState; }
    static std::int32_t Plan(std::int32_t eType) { return Data().GetCurPoint(eType); }
    static bool NoPlan() { return Data().CurAddPoint().Empty(); }
    // The hero requests queued for the server, as text ("lock 200", "delete
    // 200", "add 200 <points>", "reset 200"); the queue is emptied and the
    // request lock let go.
    static DetailLog TakeRequests() {
        // Messages of other kinds are dropped without a trace, so an empty result means none of
        // these four requests and not an empty queue. The points of an "add" line are printed from
        // index 0 on, which puts arm strength in the fifth place.
        DetailLog out;
        for (const auto& m : msgtest::TakeQueued()) {
            if (const auto* lock = dynamic_cast<const Msg_C_S_ReqHeroLock*>(m.get())) {
                out.push_back("lock " + std::to_string(lock->lHeroOnlyID));
            } else if (const auto* del = dynamic_cast<const Msg_C_S_ReqDeleteHero*>(m.get())) {
                out.push_back("delete " + std::to_string(del->m_lHeroOnlyID));
            } else if (const auto* add = dynamic_cast<const Msg_C_S_ReqAddHeroPoint*>(m.get())) {
                std::string text = "add " + std::to_string(add->m_lHeroOnlyID);
                for (std::int32_t n : add->m_vBaseAttr) text += " " + std::to_string(n);
                out.push_back(text);
            } else if (const auto* reset = dynamic_cast<const Msg_C_S_ReqResetHeroPoint*>(m.get())) {
                out.push_back("reset " + std::to_string(reset->m_lHeroOnlyID));
            }
        }
        // A request leaves the lock set; without this the next one in the same test would find it
        // held.
        LogicCommonNet::IsLock(false);
        return out;
    }
    // One frame of the scripted clock: the widgets' own frame, then the screen's.
    void Frame(float dt) {
        // The order counts: a hold that begins in the widgets' step is seen by the screen in the
        // same frame, so that frame's time already counts towards the first repeat.
        fx.SetFrameDelta(dt);
        fx.Step(1);
        detail.UpdateUI(0.0f, dt);
    }

    MessageBoxLogic box;
    HeroDetailLogic detail;
};

// The handler names of the widgets, by kind: B and T rows follow the naming
// rule, P rows name their press handler; two break the rule.
struct ExpectedRow {
    const char* widget;
    char kind;  // 'B', 'T', 'H' (click and hold), 'P'
};

std::vector<ExpectedRow> ExpectedRows() {
    std::vector<ExpectedRow> rows;
    // The rows keep only the pointers, which is fine because the names are string literals and
    // live as long as the program.
    auto add = [&rows](char kind, std::initializer_list<const char*> widgets) {
        for (const char* w : widgets) rows.push_back({w, kind});
    };
    add('B', {"Button_CloseAll", "Button_Delete", "Button_Lock"});
    add('T', {"Button_BaseInfo", "Button_Genius"});
    add('B', {"Button_ResetGenius"});
    add('T', {"Button_HeroDanYao"});
    add('B', {"Button_Gengu", "Button_BiLi", "Button_JiMin", "Button_DingLi", "Button_YunQi"});
    add('T', {"Button_BaseProperty", "Button_AddPoint"});
    add('B', {"Button_ResetAll", "Button_Add"});
    // These ten answer to two handlers, one for the click and one for the hold. HandlerOf() gives
    // the click name, and the test builds the hold name itself.
    add('H', {"Button_Add_Gengu", "Button_Sub_Gengu", "Button_Add_BiLi", "Button_Sub_BiLi", "Button_Add_DingLi",
              "Button_Sub_DingLi", "Button_Add_YunQi", "Button_Sub_YunQi", "Button_Add_JiMin", "Button_Sub_JiMin"});
    add('P', {"btn_CurPointTips", "btn_Lv",      "btn_ExpTips",    "btn_F1_BiLi",   "btn_F1_GenGu",
              "btn_F1_YunQi",     "btn_F1_JiMin", "btn_F1_DingLi", "btn_add_hp",    "btn_add_attack",
              "btn_add_def",      "btn_add_hit",  "btn_add_dodge", "btn_add_DamDeepen", "btn_hp",
              "btn_attack",       "btn_def",      "btn_hit",       "btn_dodge",     "btn_crit",
              "btn_CritDef",      "btn_DamDeepen", "btn_DamCut",   "btn_FanJi",     "btn_speed",
              "btn_Knife",        "btn_Sword",    "btn_Gun",       "btn_Boxing",    "btn_NeiGong",
              "btn_QiGong"});
    add('T', {"Button_HeroUpgrade", "Button_Quality1", "Button_Quality2", "Button_Quality3", "Button_Quality4",
              "Button_Quality5", "Button_Quality6"});
    add('B', {"Button_HeroUpgradeOK", "HeroUpgradeInfo", "Button_AllJingMain", "Button_Finish",
              "Button_ChongJiXueWei", "Button_NewJingMai", "Button_Cover", "Button_TuPoSpeed",
              "Sprite_HeroJingMainPicBg", "JingMaiCell", "XueWeiBtn", "HeroEquip_Weapon", "HeroEquip_Armour",
              "HeroEquip_Necklace", "HeroEquip_Ring", "HeroEquip_Access", "HeroEquip_Shoe", "HeroEquip_Pet"});
    add('T', {"Button_JingMai", "Button_Skill", "Button_CustomSkill"});
    add('B', {"Button_AllSkill", "Button_LevelUp", "Button_PeiYang", "Button_UseSkill", "Button_CanCleUseSkill",
              "Button_DeleteSkill", "Button_TuPo", "Button_SkillHelp", "Button_SkillStarLvUp", "Button_AddSecret",
              "UseSkill_Wai1", "UseSkill_Wai2", "UseSkill_Wai3", "UseSkill_Qing", "UseSkill_Nei", "UseSkill_Jue",
              "UseSkill_Secret", "CurStudySkill", "CurStudySkill1", "CurStudySkill2", "StudySkillInfo",
              "GeniusSkillInfo", "CustomSkill1", "CustomSkill2", "CustomSkill3", "CustomItem1", "CustomItem2",
              "Button_Custom"});
    add('P', {"btn_SkillSpeed", "Label_SkillActStar", "Label_SkillActEnd"});
    return rows;
}

std::string HandlerOf(const ExpectedRow& row) {
    // The two exceptions come first because their kind would give them a wrong name. One differs
    // from the rule only in a capital letter, the other has its "On" in front.
    const std::string w = row.widget;
    if (w == "Button_Gengu") return "Button_GenGuOnButtonClick";
    if (w == "btn_CurPointTips") return "Onbtn_CurPointTipsPress";
    if (row.kind == 'T') return w + "OnCheckBoxChecked";
    if (row.kind == 'P') return w + "OnButtonPress";
    return w + "OnButtonClick";
}

TEST_F(HeroDetailTest, EveryRowOfTheBindingReachesItsHandlerAndSoundsOnceOnPressDown) {
    const std::vector<ExpectedRow> rows = ExpectedRows();
    // The two sizes together with the check of each row below leave no room for a binding that is
    // missing, extra or doubled.
    ASSERT_EQ(rows.size(), 116u);
    ASSERT_EQ(HeroDetailLogic::BindingTable().size(), 116u);
    // Looking up a widget the table lacks yields an empty handler name, which then fails the
    // comparison.
    std::map<std::string, std::string> table;
    for (const auto& r : HeroDetailLogic::BindingTable()) table[r.widget] = r.handler;
    // The handlers work on the selected hero, so one is chosen before the first click.
    Data().SelOnlyID(kDetailLin);
    soundplays::Plays plays({7});
    for (const ExpectedRow& row : rows) {
        SCOPED_TRACE(row.widget);
        EXPECT_EQ(table[row.widget], HandlerOf(row));
        stage::SceneNode* node = W(row.widget);
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->GetComponent<EventNotify>(), nullptr);
        // Forgets what the previous widget played, so the single entry below belongs to this press
        // and release.
        plays.Clear();
        Press(row.widget, true);
        Press(row.widget, false);
        EXPECT_EQ(plays.Rows(), std::vector<std::int32_t>{7});
        // A press widget has no click handler, and its press handler is still the last one
        // recorded after the release.
        if (row.kind == 'P') {
            EXPECT_EQ(detail.LastHandler(), HandlerOf(row));
            continue;
        }
        ClickW(row.widget);
        EXPECT_EQ(detail.LastHandler(), HandlerOf(row));
        if (row.kind == 'H') {
            Hold(row.widget, true);
            Hold(row.widget, false);
            EXPECT_EQ(detail.LastHandler(), std::string(row.widget) + "OnButtonHold");
        }
        // Some handlers open a screen or the question box; hiding both gives the next widget the
        // same start.
        detail.SetVisible(false);
        box.SetVisible(false);
    }
    EXPECT_FALSE(Active("Button_NewJingMai"));
}

TEST_F(HeroDetailTest, AViewLackingWidgetsBindsTheRest) {
    // A second copy of the document, renamed so that InitLogic finds this one and not the copy the
    // fixture already bound.
    stage::SceneNode* root = screendoc::LoadScreen("HeroDetail");
    ASSERT_NE(root, nullptr);
    root->SetName("HeroDetailLean");
    // One widget of each of three kinds goes: a click button, a click-and-hold button and a press
    // tip.
    for (const char* gone : {"Button_Lock", "Button_Add_BiLi", "btn_FanJi"})
        for (stage::SceneNode* n : Descendants(root, gone)) stage::World::GetInstance().Destroy(n);
    // One frame passes before the binding, so that the destroyed nodes are gone when it searches
    // for them.
    fx.Step(1);
    HeroDetailLogic lean;
    lean.InitLogic("HeroDetailLean");
    ASSERT_NE(lean.GetUI(), nullptr);
    stage::SceneNode* del = lean.GetUI()->GetButton_DeleteObject()->Node();
    EXPECT_NE(del->GetComponent<EventNotify>(), nullptr);
    // The getter of a removed widget gives null, while the delete button next to it is bound as
    // usual.
    EXPECT_EQ(lean.GetUI()->GetButton_LockObject(), nullptr);
}

// Each gate is tried one level below and exactly at its opening level: page 2 at 9 and 10, page 3
// at 11 and 12, page 4 at 14 and 15. Below it the screen still opens, but on page 0.
TEST_F(HeroDetailTest, PagesBehindTheirLevelsFallBackToTheBasePageOnOpening) {
    struct Case {
        std::int32_t page, level, shown;
    };
    for (const Case& c : std::vector<Case>{{2, 9, 0}, {2, 10, 2}, {3, 11, 0}, {3, 12, 3}, {4, 14, 0}, {4, 15, 4}}) {
        SCOPED_TRACE(std::to_string(c.page) + " at " + std::to_string(c.level));
        SetLevel(kDetailLin, c.level);
        Data().m_eCurShowHeroDetalState = c.page;
        detail.ShowHeroInfo(kDetailLin, false, true, false);
        EXPECT_EQ(Page(), c.shown);
        EXPECT_TRUE(detail.IsShow());
    }
    // Page 6 with custom materials placed refuses the switch.
    Data().m_eCurShowHeroDetalState = 6;
    // One placed material is enough to hold the page.
    Data().SetCustomSkillByIndex(0, 9001);
    Data().m_lstLock = {5};
    // Only the change of page is refused. The screen still moves on to the other hero and drops
    // the genius locks of the one before.
    detail.ShowHeroInfo(kDetailBai, false, true, false);
    EXPECT_EQ(host->tips.back(), "materials placed");
    EXPECT_TRUE(Data().m_lstLock.empty()) << "another hero's locks go";
    EXPECT_EQ(Data().SelOnlyID(), kDetailBai);
    EXPECT_EQ(Page(), 6);
}

TEST_F(HeroDetailTest, ANewHeroShowsTheBasePageInTavernMode) {
    // A page left over from an earlier visit, which the tavern mode must not keep.
    Data().m_eCurShowHeroDetalState = 3;
    // As the tavern opens it on a hired hero.
    detail.ShowHeroInfo(kDetailLin, true, true, false);
    EXPECT_TRUE(detail.IsShow());
    EXPECT_EQ(Data().SelOnlyID(), kDetailLin);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Data().m_eCurShowHeroDetalType, HeroDetailLogic::eType_HeroDetail);
    EXPECT_TRUE(Data().m_bWineHouseHero);
    for (const char* hidden : {"Button_Skill", "Button_JingMai", "Button_AddPoint", "Button_Genius",
                               "Button_HeroUpgrade", "Button_HeroDanYao", "Button_CustomSkill", "Button_Delete",
                               "Button_PeiYang", "HeroEquip_Pet"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_TRUE(On("Button_BaseProperty"));
    EXPECT_TRUE(On("Button_BaseInfo"));
    EXPECT_TRUE(Active("HeroDetailInfo"));
    EXPECT_TRUE(Active("Button_CloseAll"));
    // Closing it shows the first-charge screen again for a first-reward hero.
    battletest::RecordingScreen first(eUI_FirstCh);
    logic->registry[eUI_FirstCh] = &first;
    // Read when the screen closes, where it decides that the first-charge screen comes back.
    Data().m_bFirstRewardHero = true;
    ClickW("Button_CloseAll");
    EXPECT_FALSE(detail.IsShow());
    EXPECT_EQ(first.log, (DetailLog{"show"}));
    EXPECT_FALSE(Data().m_bWineHouseHero);
    // The recording screen is a local object, so its registry entry has to go before the test
    // returns.
    logic->registry.erase(eUI_FirstCh);
}

TEST_F(HeroDetailTest, TheSameHeroKeepsItsLocksAndTheSkillPageFindsAType) {
    // Opening the same hero again keeps the genius locks; only a change of hero clears them. They
    // are entries of one hero's genius slots and would mean nothing for another.
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    Data().m_lstLock = {5};
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    EXPECT_EQ(Data().m_lstLock, std::vector<std::int32_t>{5});
    detail.ShowHeroInfo(kDetailBai, false, true, false);
    EXPECT_TRUE(Data().m_lstLock.empty());

    // Bai knows an inner art (type 3) and an ultimate (type 4), no outer art.
    tablefixture::Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "77"}, {"m_strType", "XinFa"}}, {{"m_nID", "88"}, {"m_strType", "JueJi"}}});
    const std::shared_ptr<CHero> bai = GameHeroMgr::Instance().FindHero(kDetailBai, false);
    // Neither art is an outer one, so the tab passes over type 1 and settles on the first type
    // with an art, 3, and not on the ultimate's 4.
    bai->AddSkill(77, 1, 10);
    bai->AddSkill(88, 1, 10);
    ClickW("Button_Skill");
    EXPECT_EQ(Data().m_eCurSelSkillType, 3);
    EXPECT_EQ(Data().m_nCurSelSkillID, 77);
    EXPECT_EQ(Page(), HeroDetailLogic::eShowType_Skill);
    // Lin knows none: the outer arts, nothing selected.
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_Skill");
    EXPECT_EQ(Data().m_nCurSelSkillID, 0);
    EXPECT_EQ(Data().m_eCurSelSkillType, 1);
    // The two rows were installed for this test only.
    CSkillTable::ResetStatics();
}

// A refused tab is more than a tip: the current page is applied again, which throws away the
// unsent plan and the placed custom materials and sets the toggle back.
TEST_F(HeroDetailTest, AFailedGateShowsItsTextAndAppliesTheCurrentPageAgain) {
    SetLevel(kDetailLin, 12);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    ASSERT_EQ(Page(), 3);
    // Two planned points of type 4, there to be lost at the first refused tab.
    Data().AddCurPoint(4, 2);
    struct Case {
        const char* tab;
        const char* tip;
    };
    for (const Case& c : std::vector<Case>{{"Button_HeroUpgrade", "upgrade at 15"},
                                           {"Button_CustomSkill", "custom at 20"}}) {
        // Placed anew in each pass because the refusal before has cleared it.
        Data().SetCustomSkillByIndex(0, 9001);
        ClickW(c.tab);
        EXPECT_EQ(host->tips.back(), c.tip);
        EXPECT_EQ(Page(), 3);
        EXPECT_TRUE(NoPlan());
        EXPECT_EQ(Data().GetCustomMatCount(), 0) << "the custom materials go";
        EXPECT_TRUE(On("Button_AddPoint"));
    }
    // Level 20 passes the custom tab's first gate, so its second one, the attribute minimum of
    // 2.5, gets to answer.
    SetLevel(kDetailLin, 20);
    ClickW("Button_CustomSkill");
    EXPECT_EQ(host->tips.back(), "custom needs 2.5");
    // Level 9 is below both remaining gates, 10 for the meridians and 12 for the points.
    SetLevel(kDetailLin, 9);
    ClickW("Button_JingMai");
    EXPECT_EQ(host->tips.back(), "meridians at 10");
    ClickW("Button_AddPoint");
    EXPECT_EQ(host->tips.back(), "points at 12");
}

TEST_F(HeroDetailTest, TheFightingPanelMovesWithThePageAndThePetSlotFollowsTheFeature) {
    // The add-point tab opens at 12; any lower level would leave the base page in place and the
    // panel where it was.
    SetLevel(kDetailLin, 12);
    role->IsOpenPet(true);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    EXPECT_TRUE(Active("HeroEquip_Pet"));
    ClickW("Button_AddPoint");
    EXPECT_FLOAT_EQ(W("objFightingLV1")->GetPlacement().LocalPosition().x, 103.0f);
    EXPECT_FALSE(Active("HeroEquip_Pet"));
    ClickW("Button_HeroDanYao");
    EXPECT_FLOAT_EQ(W("objFightingLV1")->GetPlacement().LocalPosition().x, 44.0f);
    ClickW("Button_Genius");
    EXPECT_TRUE(Active("HeroEquip_Pet"));
    // The genius page has no room for the fighting panel, yet it keeps the pet slot, the reverse
    // of the add-point page.
    EXPECT_FALSE(Active("objFightingLV1"));
    // With the feature closed the slot stays hidden even on the base page, where it was shown at
    // the start.
    role->IsOpenPet(false);
    ClickW("Button_BaseInfo");
    EXPECT_FALSE(Active("HeroEquip_Pet"));
}

TEST_F(HeroDetailTest, HoldingAnAddButtonRepeatsEveryTenthOfASecondUntilTheMaximum) {
    SetLevel(kDetailLin, 12);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    auto* notify = W("Button_Add_BiLi")->GetComponent<EventNotify>();
    ASSERT_NE(notify, nullptr);
    const std::shared_ptr<CHero> hero = Data().m_pHero;
    // More free points than the two that fit, so it is the attribute's maximum that ends the
    // repeat.
    hero->SetAddPoint(10);
    // Two points below the level's maximum.
    hero->SetBaseAttribute(eFightingLV1_BiLi, hero->GetAddPointMax(eFightingLV1_BiLi) - 2);
    notify->OnPress(true);
    // Fifteen frames of 0.05 s make 0.75 s, just short of the 0.8 s after which a press turns into
    // a hold.
    for (int i = 0; i < 15; ++i) Frame(0.05f);  // 0.75 s: no hold yet
    EXPECT_FALSE(Data().m_bIsAddPoint);
    EXPECT_EQ(Plan(eFightingLV1_BiLi), 0);
    // 0.81 s in all. The press becomes a hold, and the first point comes with it without waiting
    // for the repeat interval.
    Frame(0.06f);  // past 0.8 s: the hold begins and adds at once
    EXPECT_TRUE(Data().m_bIsAddPoint);
    EXPECT_EQ(detail.CurAttrType(), eFightingLV1_BiLi);
    EXPECT_EQ(Plan(eFightingLV1_BiLi), 1);
    // The repeat timer has 0.06 + 0.03 = 0.09 s, still below a tenth; the next frame brings it to
    // 0.12 s and the second point.
    Frame(0.03f);
    EXPECT_EQ(Plan(eFightingLV1_BiLi), 1);
    Frame(0.03f);  // 0.12 s of frame time later the second point
    EXPECT_EQ(Plan(eFightingLV1_BiLi), 2);
    // These 0.3 s would be enough for more points, so the unchanged plan shows that reaching the
    // maximum ended the repeat. The flag is cleared although the button is still held down.
    for (int i = 0; i < 6; ++i) Frame(0.05f);  // the maximum stopped the repeat with one tip
    EXPECT_EQ(Plan(eFightingLV1_BiLi), 2);
    EXPECT_FALSE(Data().m_bIsAddPoint);
    const std::vector<std::string> shown = host->tips.Texts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "bili is full"), 1);
    // At the maximum the add button is hidden, whereas a lack of free points only disables it.
    EXPECT_FALSE(Active("Button_Add_BiLi"));
    notify->OnPress(false);
    Frame(0.05f);
    EXPECT_FALSE(Data().m_bIsAddPoint);
    // Subtracting with no plan changes nothing and stops the held button.
    Data().ResetAddPoint();
    // The hold is sent to the handler directly, without the 0.8 s of waiting.
    Hold("Button_Sub_BiLi", true);
    EXPECT_FALSE(Data().m_bIsDecPoint);
    EXPECT_TRUE(NoPlan());
}

TEST_F(HeroDetailTest, TheQualityCapLimitsThePlanBelowTheLevelMaximum) {
    SetLevel(kDetailLin, 12);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    const std::shared_ptr<CHero> hero = Data().m_pHero;
    hero->SetAddPoint(10);
    // The cap is set two above the hero's present value, so two points fit under it.
    tablefixture::Install<CQualityTable, CQualityTableFixture>(
        {{{"m_nQuality", "1"}, {"m_nSingleProMaxPoint", std::to_string(hero->GetFightLv1(eFightingLV1_BiLi) + 2)}}});
    // Without this distance the level's maximum could stop the plan first, and the test would pass
    // without the quality cap doing anything.
    ASSERT_GT(hero->GetAddPointMax(eFightingLV1_BiLi), hero->GetBaseAttribute(eFightingLV1_BiLi) + 2);
    // Four clicks against a room of two: the third and fourth change nothing.
    for (int i = 0; i < 4; ++i) ClickW("Button_Add_BiLi");
    EXPECT_EQ(Plan(eFightingLV1_BiLi), 2);
    EXPECT_FALSE(Active("Button_Add_BiLi"));
}

TEST_F(HeroDetailTest, QueuedAddPointEffectsPlayAThirdOfASecondApartInAttributeOrder) {
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    // Queued in the opposite order on purpose: arm strength still plays first, and at once, while
    // the other waits.
    detail.QueueAddPointEff({eFightingLV1_JiMing, eFightingLV1_BiLi});
    EXPECT_TRUE(Active("Sprite_AddBiLiEff"));
    EXPECT_FALSE(Active("Sprite_AddShenFaEff"));
    // At 0.2 s the second effect is not due yet; at 0.3 s it plays and leaves the queue empty.
    Frame(0.2f);
    EXPECT_FALSE(Active("Sprite_AddShenFaEff"));
    Frame(0.1f);
    EXPECT_TRUE(Active("Sprite_AddShenFaEff"));
    EXPECT_TRUE(detail.PendingAddPointEff().empty());
}

TEST_F(HeroDetailTest, TheCustomEffectBoxHidesOnEveryFrameAfterItsTime) {
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    // The box is given 0.5 s, so it is still there after 0.3 s and gone after 0.6 s.
    detail.StartCustomEff(0.5f);
    // Marks that the custom-skill screen should follow when the effect is over; the mark is
    // cleared once the time has passed.
    detail.NeedShowCustom(true);
    Frame(0.3f);
    EXPECT_TRUE(Active("Sprite_CustomEffBox"));
    EXPECT_TRUE(detail.NeedShowCustom());
    Frame(0.3f);
    EXPECT_FALSE(Active("Sprite_CustomEffBox"));
    EXPECT_FALSE(detail.NeedShowCustom()) << "no custom-skill screen to show: the wait goes";
    Frame(0.3f);
    EXPECT_FALSE(Active("Sprite_CustomEffBox")) << "hidden again on every frame after its time";
}

TEST_F(HeroDetailTest, DeleteAndLockNeverReachTheMainHero) {
    detail.ShowHeroInfo(kDetailMain, false, true, false);
    EXPECT_FALSE(Active("Button_Delete"));
    ClickW("Button_Lock");
    // The callback and the attempt are called directly, past the hidden button, to show that they
    // check for the main hero themselves.
    detail.DeleteHeroCallBack(true);
    detail.TryDeleteHero();
    EXPECT_TRUE(TakeRequests().empty());

    detail.ShowHeroInfo(kDetailLin, false, true, false);
    EXPECT_TRUE(Active("Button_Delete"));
    ClickW("Button_Lock");
    EXPECT_EQ(TakeRequests(), DetailLog{"lock 200"});
    // Not idle: the confirm box; in the tournament: the tip; else the question.
    GameHeroMgr::Instance().FindHero(kDetailLin, false)->State(eHS_Fight);
    ClickW("Button_Delete");
    EXPECT_TRUE(box.IsShow());
    box.SetVisible(false);
    GameHeroMgr::Instance().FindHero(kDetailLin, false)->State(eHS_Normal);
    // A record that has Lin in one of its slots is what makes her count as taking part.
    TournData::Instance().SetMyData(Record(true, 1, {Slot(kDetailLin, 1)}));
    ClickW("Button_Delete");
    EXPECT_EQ(host->tips.back(), "in the tournament");
    EXPECT_FALSE(box.IsShow());
    TournData::ResetInstance();
    ClickW("Button_Delete");
    EXPECT_TRUE(box.IsShow());
    // Stands in the place of a yes in the question box; only now does a request go out, the click
    // before it only asked.
    detail.DeleteHeroCallBack(true);
    EXPECT_EQ(TakeRequests(), DetailLog{"delete 200"});
}

TEST_F(HeroDetailTest, ADismissalAnswerDeletesOnlyTheHeroItsRequestNamed) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ASSERT_TRUE(HeroNet::Instance().ReqDeleteHero(kDetailLin));
    EXPECT_EQ(TakeRequests(), DetailLog{"delete 200"});
    // Has to exist before the answers are handled, because it records only what is logged during
    // its life.
    stage::LogCapture log;
    MSG_S_C_AckDeleteHero answer;
    // Naming the main hero, or another hero than the one dismissed: refused,
    // logged, both kept, and the lock freed.
    for (const std::int64_t named : {kDetailMain, kDetailBai}) {
        LogicCommonNet::IsLock(false);
        // Asked again in each pass, since a refused answer also ends the dismissal that was
        // waiting. The answer after the loop shows this: it names Lin, the right hero, and still
        // deletes nothing.
        ASSERT_TRUE(HeroNet::Instance().ReqDeleteHero(kDetailLin));
        msgtest::TakeQueued();
        answer.m_lOnlyID = named;
        HeroNet::Instance().ProcessMsg(answer);
        EXPECT_NE(roster.FindHero(named, false), nullptr) << named;
        EXPECT_NE(roster.FindHero(kDetailLin, false), nullptr) << named;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "AckDeleteHero refused: it names hero 100, the main hero"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "AckDeleteHero refused: it names hero 300"));
    // An answer with no dismissal waiting deletes nothing either.
    answer.m_lOnlyID = kDetailLin;
    HeroNet::Instance().ProcessMsg(answer);
    EXPECT_NE(roster.FindHero(kDetailLin, false), nullptr);
    // The answer to the waiting dismissal deletes its hero.
    ASSERT_TRUE(HeroNet::Instance().ReqDeleteHero(kDetailLin));
    // Empties the queue only; the dismissal itself keeps waiting in HeroNet for its answer.
    msgtest::TakeQueued();
    HeroNet::Instance().ProcessMsg(answer);
    EXPECT_EQ(roster.FindHero(kDetailLin, false), nullptr);
}

TEST_F(HeroDetailTest, ALateAddPointAnswerRaisesTheHeroItNamesNotTheOneShownSince) {
    SetLevel(kDetailLin, 12);
    // Both heroes need level 12, since the page of points has to stay open when the screen changes
    // to the main hero.
    SetLevel(kDetailMain, 12);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    // Kept here because Data().m_pHero points at another hero as soon as the next one is shown.
    const std::shared_ptr<CHero> lin = Data().m_pHero;
    lin->SetAddPoint(10);
    lin->SetAddPointSum(10);
    for (int i = 0; i < 2; ++i) ClickW("Button_Add_BiLi");
    ClickW("Button_Add");
    // The nine numbers are the points by attribute index. Arm strength has index 4, so its two
    // points stand in the fifth place.
    EXPECT_EQ(TakeRequests(), DetailLog{"add 200 0 0 0 0 2 0 0 0 0"});
    // The player looks at the main hero and plans a point there before the
    // answer comes.
    detail.ShowHeroInfo(kDetailMain, false, true, false);
    const std::shared_ptr<CHero> main = Data().m_pHero;
    // If both names led to the same hero, the checks below could not tell who was raised.
    ASSERT_NE(main, lin);
    main->SetAddPoint(4);
    main->SetAddPointSum(4);
    ClickW("Button_Add_BiLi");
    const std::int32_t linBiLi = lin->GetBaseAttribute(eFightingLV1_BiLi);
    const std::int32_t mainBiLi = main->GetBaseAttribute(eFightingLV1_BiLi);
    // The last number is the free points Lin has left, 10 - 2 = 8. It must not land on the main
    // hero, whose own 4 stay.
    detail.AckAddHeroPoint(kDetailLin, {0, 0, 0, 0, 2, 0, 0, 0, 0}, 8);
    EXPECT_EQ(lin->GetBaseAttribute(eFightingLV1_BiLi), linBiLi + 2);
    EXPECT_EQ(lin->GetAddPoint(), 8);
    EXPECT_EQ(main->GetBaseAttribute(eFightingLV1_BiLi), mainBiLi) << "the hero shown since is not raised";
    EXPECT_EQ(main->GetAddPoint(), 4);
    EXPECT_TRUE(detail.PendingAddPointEff().empty()) << "the hero shown plays no effect";
}

TEST_F(HeroDetailTest, DeletingAHeroDropsItAndPaysOnlyForALocalDelete) {
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    const std::int32_t money = role->GetMoney();
    // The last argument tells a local deletion from one the server has answered. Only the local
    // one pays the 250 here, as the second call shows.
    detail.DeleteHero(GameHeroMgr::Instance().FindHero(kDetailLin, false), false);
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(kDetailLin, false), nullptr);
    // The deleted hero was the selected one, so the selection falls back to 0.
    EXPECT_EQ(Data().SelOnlyID(), 0);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_EQ(role->GetMoney(), money);
    detail.DeleteHero(GameHeroMgr::Instance().FindHero(kDetailBai, false), true);
    EXPECT_EQ(role->GetMoney(), money + 250);
}

TEST_F(HeroDetailTest, ThePendingOperationDisablesOnlyItsOwnButton) {
    // The number names the pending operation and the flag says whether it has begun. 11 belongs to
    // Button_Cover and 2 to Button_Add.
    detail.RefeshBtn(11, true);
    EXPECT_FALSE(Enabled("Button_Cover"));
    detail.RefeshBtn(11, false);
    EXPECT_TRUE(Enabled("Button_Cover"));
    const std::vector<std::string> buttons{"Button_Delete", "Button_HeroUpgradeOK", "Button_Add",
                                           "Button_ResetAll", "Button_ChongJiXueWei", "Button_Finish",
                                           "Button_LevelUp", "Button_UseSkill", "Button_ResetGenius",
                                           "Button_Cover", "Button_CanCleUseSkill", "Button_SkillStarLvUp"};
    // These numbers belong to none of the buttons in the list, so all of them have to stay
    // enabled.
    for (std::int32_t op : {8, 9, 14, 15, -1}) detail.RefeshBtn(op, true);
    for (const std::string& b : buttons) EXPECT_TRUE(Enabled(b)) << b;
    detail.RefeshBtn(2, true);
    EXPECT_FALSE(Enabled("Button_Add"));
    // A lock that released itself: the next frame enables the button again.
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    // The lock is set before the button is disabled, because each frame compares the two: while
    // the lock is held the button stays disabled, and once it is free the next frame enables it.
    LogicCommonNet::IsLock(true);
    detail.RefeshBtn(11, true);
    Frame(0.1f);
    EXPECT_FALSE(Enabled("Button_Cover"));
    LogicCommonNet::IsLock(false);
    Frame(0.1f);
    EXPECT_TRUE(Enabled("Button_Cover"));
    detail.HideTuPoSpeed();
    EXPECT_FALSE(Active("Button_TuPoSpeed"));
}

TEST_F(HeroDetailTest, TheBasePageShowsLevelExperienceAndSpeed) {
    SetLevel(kDetailLin, 7);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    HeroDetailUI* ui = detail.GetUI();
    EXPECT_EQ(ui->GetLabel_LvObject()->Text(), "Lv.7");
    // No row exists for level 8 yet, so there is no need to show and the label reads "MAX".
    EXPECT_EQ(ui->GetLabel_ValueObject()->Text(), "MAX");
    EXPECT_EQ(ui->GetLabel_SkillSpeedObject()->Text(), "0.00");
    EXPECT_TRUE(Active("Button_Lock"));
    // With the next level's row: experience over need, the bar in single precision.
    tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "8"}, {"m_nNeedExp", "3"}}});
    // A level limit of 50 keeps the hero of level 7 from counting as fully grown.
    tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}, {"m_nHeroMaxLv", "50"}}});
    Data().m_pHero->GetHeroInfo().SetExp(1);
    detail.Refresh(false);
    EXPECT_EQ(ui->GetLabel_ValueObject()->Text(), "1/3");
    // Compared for exact equality, so the bar's value has to come from a division in single
    // precision.
    EXPECT_EQ(W("Slider_HeroLevelUp")->GetComponent<stage::ValueSlider>()->Value(), 1.0f / 3.0f);
    // Exploring, the HP label shows the current over the maximum.
    Data().m_pHero->HP(5);
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    detail.Refresh(false);
    EXPECT_EQ(ui->GetLabel_HPObject()->Text(), "5/" + LogicCommon::GetAbbrNumber(Data().m_pHero->GetAttribute(1)));
    // The game state is shared by the whole program, so it goes back before the next step.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    detail.ShowHeroInfo(kDetailMain, false, true, false);
    EXPECT_FALSE(Active("Button_Lock"));
    // Drops the experience row, which this fixture's TearDown does not name.
    CExp_HeroTable::m_instance = nullptr;
}

TEST_F(HeroDetailTest, TipsSitBesideTheirWidgetWhilePressed) {
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    stage::TextLabel* label = detail.GetUI()->GetLabel_TipsObject();
    ASSERT_NE(label, nullptr);
    stage::SceneNode* tipNode = label->Node();
    // Where the label's local position starts when it stands on a widget.
    auto start = [&](const std::string& widget) {
        // This moves the tip's own node to read the position, so the place where the tip really
        // was has to be read before start() is called.
        tipNode->GetPlacement().SetWorldPosition(W(widget)->GetPlacement().WorldPosition());
        return tipNode->GetPlacement().LocalPosition();
    };
    struct Case {
        const char* widget;
        const char* text;
        // For a tip on the right this is the whole distance from the widget.
        float dx;  // beyond the label's width for a tip on the left
        bool left;
    };
    for (const Case& c : std::vector<Case>{{"btn_CurPointTips", "free points", 100.0f, true},
                                           {"btn_ExpTips", "experience", 70.0f, false},
                                           {"btn_F1_BiLi", "arm strength", 50.0f, true}}) {
        SCOPED_TRACE(c.widget);
        Press(c.widget, true);
        EXPECT_TRUE(Active("Panel_Tips"));
        EXPECT_EQ(label->Text(), c.text);
        const stage::Vector3 shown = tipNode->GetPlacement().LocalPosition();
        const stage::Vector3 base = start(c.widget);
        // Read while the tip is up, when the label holds this row's text.
        const float w = static_cast<float>(label->Width());
        // A tip on the left has to clear its own width as well: with a width of 200 and a dx of
        // 100 it starts 300 to the left of the widget.
        EXPECT_FLOAT_EQ(shown.x, c.left ? base.x - (w + c.dx) : base.x + c.dx);
        // The height is halved before the cast, so the expected value is rounded the same way the
        // label's own number type rounds.
        EXPECT_FLOAT_EQ(shown.y, base.y + static_cast<float>(label->Height() / 2));
        EXPECT_FLOAT_EQ(shown.z, 0.0f);
        Press(c.widget, false);
        EXPECT_FALSE(Active("Panel_Tips"));
        EXPECT_FALSE(detail.IsShowTips());
    }
    // The counter tip frees the shared request lock on press and on release.
    LogicCommonNet::IsLock(true);
    Press("btn_FanJi", true);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);
    Press("btn_FanJi", false);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroDetailTest, APlanIsConfirmedInOneRequestAndTheReplyRaisesTheAttributes) {
    SetLevel(kDetailLin, 12);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    const std::shared_ptr<CHero> hero = Data().m_pHero;
    // Free points and their sum are equal, which means that nothing has been spent yet.
    hero->SetAddPoint(10);
    hero->SetAddPointSum(10);
    // Raised and lowered back to 0: shown, but nothing to confirm.
    ClickW("Button_Add_BiLi");
    ClickW("Button_Sub_BiLi");
    // Lowering the point again leaves an entry of 0 in the plan. The plan therefore still counts
    // as shown, but the confirm button looks at the points themselves and stays disabled.
    EXPECT_TRUE(Data().IsShowCurAdd());
    detail.Refresh(false);
    EXPECT_FALSE(Enabled("Button_Add"));
    EXPECT_EQ(detail.GetUI()->GetLabel_F1_BiLiObject()->Text(), std::to_string(hero->GetFightLv1(eFightingLV1_BiLi)));
    // Three and two points out of ten leave the 5 that the label of free points shows.
    for (int i = 0; i < 3; ++i) ClickW("Button_Add_BiLi");
    for (int i = 0; i < 2; ++i) ClickW("Button_Add_JiMin");
    EXPECT_TRUE(Enabled("Button_Add"));
    EXPECT_EQ(detail.GetUI()->GetLabel_CurPointObject()->Text(), "5");
    ClickW("Button_Add");
    EXPECT_EQ(TakeRequests(), DetailLog{"add 200 0 0 0 0 3 0 0 2 0"});
    // The reply: the spent points rise, the effects queue in attribute order, the plan goes.
    const std::int32_t biLi = hero->GetBaseAttribute(eFightingLV1_BiLi);
    // The reply repeats the request's layout, with arm strength at index 4 and the other attribute
    // at index 7, followed by the 5 free points left.
    detail.AckAddHeroPoint(kDetailLin, {0, 0, 0, 0, 3, 0, 0, 2, 0}, 5);
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_BiLi), biLi + 3);
    EXPECT_EQ(hero->GetAddPoint(), 5);
    EXPECT_TRUE(NoPlan());
    EXPECT_TRUE(Active("Sprite_AddBiLiEff"));
    // Arm strength has already left the queue, because the first effect plays at once; only the
    // second still waits.
    EXPECT_EQ(detail.PendingAddPointEff(), (std::deque<enumFightingLV1>{eFightingLV1_JiMing}));
    // With no free point left every add button is shown and disabled.
    hero->SetAddPoint(0);
    detail.Refresh(false);
    for (const char* add : {"Button_Add_Gengu", "Button_Add_BiLi", "Button_Add_DingLi", "Button_Add_YunQi",
                            "Button_Add_JiMin"}) {
        // Contrast this with an attribute at its maximum, where the button is hidden.
        EXPECT_TRUE(Active(add)) << add;
        EXPECT_FALSE(Enabled(add)) << add;
    }
}

TEST_F(HeroDetailTest, ResettingIsFreeUpToLevelFortyAndCostsSilverAbove) {
    // 40 is the last free level; the second half of the test uses 41, the first that costs silver.
    SetLevel(kDetailLin, 40);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    const std::shared_ptr<CHero> hero = Data().m_pHero;
    // What has been spent is the sum less the free points: 10 - 10 = 0 leaves nothing to reset,
    // and with 6 free there are 4 to give back.
    hero->SetAddPointSum(10);
    hero->SetAddPoint(10);
    ClickW("Button_ResetAll");
    EXPECT_EQ(host->tips.back(), "nothing spent");
    hero->SetAddPoint(6);
    ClickW("Button_ResetAll");
    EXPECT_EQ(TakeRequests(), DetailLog{"reset 200"});
    // The free reset goes out at once, without a question.
    EXPECT_FALSE(box.IsShow());
    detail.Refresh(false);
    EXPECT_EQ(detail.GetUI()->GetLabel_ResetPointObject()->Text(), "free up to 40");

    SetLevel(kDetailLin, 41);
    CommonXML::Instance().m_nResetPointNeedSliver = 500;
    // Too little for the price of 500. The click still asks, and the silver is checked only when
    // the answer is yes.
    role->SetSliver(120, 0, false);
    ClickW("Button_ResetAll");
    EXPECT_TRUE(box.IsShow());
    EXPECT_TRUE(TakeRequests().empty());
    detail.ReturnResetAllPointCallBack(true);
    // The tip names what is missing: 500 - 120 = 380.
    EXPECT_EQ(host->tips.back(), "short of silver 380");
    EXPECT_TRUE(TakeRequests().empty());
    // Exactly the price is enough.
    role->SetSliver(500, 0, false);
    detail.ReturnResetAllPointCallBack(true);
    EXPECT_EQ(TakeRequests(), DetailLog{"reset 200"});
}

TEST_F(HeroDetailTest, TheGeniusPageShowsThreeCellsAndTheMainHerosReRollCost) {
    // Lin's row names two fetters, so her third cell is filled up with 0.
    tablefixture::Install<CHeroTable, CHeroTableFixture>(
        {{{"m_nID", "1"}, {"m_strName", "Main"}}, {{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_strFetters", "41|42"}}});
    // "901*3" asks for three of item 901, the Seed, before the surcharge for locks.
    tablefixture::Install<CGeniusTable, CGeniusTableFixture>(
        {{{"m_nLevel", "0"}, {"m_strReset", "901*3"}}, {{"m_nLevel", "1"}, {"m_strReset", "901*3"}}});
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "901"}, {"m_strName", "Seed"}}});
    // The surcharge by number of locks: 2 for one and 5 for two. Any other number has no entry and
    // adds nothing.
    CommonXML::Instance().m_nLockGenius = {2, 5};
    CColor_Configure::Instance().m_color_configure.Set(15, stage::Colour{0.0f, 1.0f, 0.0f, 1.0f});
    CColor_Configure::Instance().m_color_configure.Set(16, stage::Colour{1.0f, 0.0f, 0.0f, 1.0f});
    // Another hero: its row's fetters, no cost, no re-roll.
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_Genius");
    EXPECT_EQ(GeniusCells(), (DetailLog{"41", "42", "0"}));
    EXPECT_FALSE(Active("Label_ReGeniusNeed"));
    EXPECT_FALSE(Active("Button_ResetGenius"));
    // The main hero without genius slots: three empty cells, no cost.
    detail.ShowHeroInfo(kDetailMain, false, true, false);
    ClickW("Button_Genius");
    EXPECT_EQ(GeniusCells(), (DetailLog{"0", "0", "0"}));
    EXPECT_FALSE(Active("Button_ResetGenius"));
    // More than three geniuses: the first three.
    HeroInfo& info = Data().m_pHero->GetHeroInfo();
    // The slots have to exist before SetGeniusID can fill them, hence the two loops.
    for (std::int32_t i = 0; i < 4; ++i) info.m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>());
    for (std::int32_t i = 0; i < 4; ++i) info.SetGeniusID(i, 51 + i);
    detail.Refresh(false);
    EXPECT_EQ(GeniusCells(), (DetailLog{"51", "52", "53"}));
    EXPECT_TRUE(Active("Button_ResetGenius"));
    // The cost: the row's count plus the lock entry, met exactly at the bag's count.
    stage::TextLabel* cost = detail.GetUI()->GetLabel_ReGeniusNeedObject();
    struct Case {
        std::int32_t locks, bag;
        const char* text;
        bool met;
    };
    // One lock costs 3 + 2 = 5, so four Seeds fall short and five are enough. Two locks cost 3 + 5
    // = 8. Three locks lie beyond the two entries and cost the plain 3 again.
    for (const Case& c : std::vector<Case>{{0, 3, "Seedx3", true}, {1, 4, "Seedx5", false}, {1, 5, "Seedx5", true},
                                           {2, 8, "Seedx8", true}, {3, 3, "Seedx3", true}}) {
        SCOPED_TRACE(c.locks);
        // Only the length of the list matters for the cost, so the entries may all be 0.
        Data().m_lstLock.assign(static_cast<std::size_t>(c.locks), 0);
        // Emptied first, so the bag holds exactly this case's count and not that of the cases
        // before as well.
        role->GetBag()->Clear();
        AddBagItem(901, 9001, c.bag);
        detail.Refresh(false);
        EXPECT_EQ(cost->Text(), c.text);
        // The met colour has full green and the other has none, so the green part alone tells them
        // apart.
        EXPECT_EQ(cost->GetColour().g == 1.0f, c.met);
    }
    EXPECT_EQ(HeroDetailLogic::GeniusNeed(*Data().m_pHero, 9), 3);  // beyond the configured entries
}

TEST_F(HeroDetailTest, ThePillsPageCountsIntakeAgainstTheQualityLimit) {
    tablefixture::Install<CItemTable, CItemTableFixture>(
        {{{"m_nID", "701"}, {"m_strName", "Bone pill"}},
         {{"m_nID", "702"}, {"m_strName", "Arm pill"}, {"m_strType", "DanYao"}, {"m_strChildType", "AddPro"},
          {"m_strAddPro", "1*4*5"}}});
    // The limit of 4 is the second number in "(0/4)"; the first is what the hero has taken so far.
    tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}, {"m_nMaxCount", "4"}}});
    // It is the only pill in the bag, so only the arm-strength button may show.
    AddBagItem(702, 7020);  // an arm-strength pill in the bag
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_HeroDanYao");
    ASSERT_NE(Data().GetDanYaoProItem(eFightingLV1_BiLi), nullptr) << "the page listed the bag's pills";
    EXPECT_TRUE(Active("Button_BiLi"));
    for (const char* none : {"Button_Gengu", "Button_DingLi", "Button_YunQi", "Button_JiMin"})
        EXPECT_FALSE(Active(none)) << none;
    EXPECT_EQ(detail.GetUI()->GetLabel_BiliCountObject()->Text(), "(0/4)");
    // A hero of a quality without a row: limit 0, empty bars, no button.
    Data().m_pHero->SetQuality(9);
    detail.Refresh(false);
    EXPECT_FALSE(Active("Button_BiLi"));
    EXPECT_EQ(detail.GetUI()->GetLabel_BiliCountObject()->Text(), "(0/0)");
    EXPECT_EQ(detail.GetUI()->GetLabel_GenGuCountObject()->Text(), "(0/0)");
    // With a limit of 0 the bar must not be computed as 0 / 0; it is expected to be plainly empty.
    EXPECT_FLOAT_EQ(W("Slider_BiLi")->GetComponent<stage::ValueSlider>()->Value(), 0.0f);
}

TEST_F(HeroDetailTest, EquipmentSlotsShowAnAddMarkForAFittingPieceAndOpenTheEquipmentScreen) {
    // The ring exists as a table row but never enters the bag. Its display name "ring" is what the
    // tip about the missing piece is built from.
    tablefixture::Install<CItemTable, CItemTableFixture>(
        {{{"m_nID", "5001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "3"}},
         {{"m_nID", "5002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Ring"}, {"m_strEquipShow", "ring"}}});
    auto shown = [this](const char* slot, const char* child) {
        stage::SceneNode* n = W(slot)->FindChild(child);
        return n != nullptr && n->ActiveSelf();
    };
    // The slot buttons' marks: the add mark, the outline and the red dot.
    for (const char* slot : {"HeroEquip_Weapon", "HeroEquip_Ring", "HeroEquip_Shoe", "HeroEquip_Pet"})
        for (const char* child : {"Sprite_AddEquip", "Item_Part", UICommon::s_strAlert})
            if (W(slot)->FindChild(child) == nullptr) stage::World::GetInstance().CreateNode(child, W(slot));
    // A tavern hero: disabled, empty, outlines, no add mark, no red dot.
    detail.ShowHeroInfo(kDetailLin, true, true, false);
    for (const char* slot : {"HeroEquip_Weapon", "HeroEquip_Ring", "HeroEquip_Shoe"}) {
        EXPECT_FALSE(Enabled(slot)) << slot;
        EXPECT_TRUE(shown(slot, "Item_Part")) << slot;
        EXPECT_FALSE(shown(slot, "Sprite_AddEquip")) << slot;
        EXPECT_FALSE(shown(slot, UICommon::s_strAlert)) << slot;
    }
    EXPECT_FALSE(shown("HeroEquip_Pet", "Sprite_AddEquip"));
    // An owned hero with a weapon in the bag and no ring.
    AddBagItem(5001, 9101);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    EXPECT_TRUE(Enabled("HeroEquip_Weapon"));
    EXPECT_TRUE(shown("HeroEquip_Weapon", "Sprite_AddEquip"));
    EXPECT_FALSE(shown("HeroEquip_Weapon", "Item_Part"));
    EXPECT_TRUE(shown("HeroEquip_Weapon", UICommon::s_strAlert));
    // 2 is the weapon's slot and 4 the ring's, the same numbering the equipment screen receives
    // below.
    EXPECT_TRUE(detail.CanEquip(2));
    EXPECT_TRUE(shown("HeroEquip_Ring", "Item_Part"));
    EXPECT_FALSE(detail.CanEquip(4));
    HeroEquipLogic equipment;  // the equipment screen, without its document
    logic->registry[eUI_HeroEquip] = &equipment;
    ClickW("HeroEquip_Weapon");
    ASSERT_NE(equipment.CurHero(), nullptr);
    EXPECT_EQ(equipment.CurHero()->OnlyID(), kDetailLin);
    EXPECT_EQ(equipment.CurEquipType(), 2);
    // The equipment screen is a local object. Leaving the registry is not enough, as a cached
    // pointer could still lead to it, so the caches are reset too before the next click.
    logic->registry.erase(eUI_HeroEquip);
    LogicInstanceCaches::ResetCaches();
    ClickW("HeroEquip_Ring");
    EXPECT_EQ(host->tips.back(), "no ring in the bag");
    // The pet slot: closed feature with pets in the bag, then the opening level.
    role->IsOpenPet(false);
    detail.Refresh(false);
    EXPECT_FALSE(shown("HeroEquip_Pet", "Sprite_AddEquip"));
    ClickW("HeroEquip_Pet");
    EXPECT_EQ(host->tips.back(), "not open");
    // With the feature open, the next thing checked is the opening level, and 30 is more than this
    // role has.
    role->IsOpenPet(true);
    CommonXML::Instance().m_sPetCfg.nOpenPetLv = 30;
    ClickW("HeroEquip_Pet");
    EXPECT_EQ(host->tips.back(), "pets at 30");
}

TEST_F(HeroDetailTest, UpgradeMaterialCellsAskBeforeTakingAValuableHero) {
    detail.ShowHeroInfo(kDetailMain, false, true, false);
    constexpr std::int64_t kFine = 400, kFighter = 500;
    AddHero(kFine, eHS_Normal);
    AddHero(kFighter, eHS_Fight, 2);
    // The high quality is what makes this hero worth a question; Lin has the plain quality 1.
    GameHeroMgr::Instance().FindHero(kFine, false)->SetQuality(6);
    std::int32_t i = 0;
    for (std::int64_t id : {kDetailLin, kFine, kFighter}) {
        // The cells are built by hand and named by hero id, and their order gives the indices used
        // later: 1 is the fine hero's.
        stage::SceneNode* cell = stage::World::GetInstance().CreateNode(std::to_string(id));
        stage::World::GetInstance().CreateNode("obj_Sel", cell)->SetActive(false);  // the head's selection mark
        detail.ShowHeroCells()[i++] = stage::NodeRef(cell);
    }
    // What each material gives: its quality's row at star 0.
    tablefixture::Install<CExp_HeroStarTable, CExp_HeroStarTableFixture>(
        {{{"m_nIndex", "1"}, {"m_nQuality", "1"}, {"m_nStar", "0"}, {"m_nGetExp", "10"}},
         {{"m_nIndex", "2"}, {"m_nQuality", "6"}, {"m_nStar", "0"}, {"m_nGetExp", "60"}}});
    using Chosen = std::vector<std::int64_t>;
    detail.ClickHeroState(kDetailLin);
    EXPECT_EQ(Data().m_lstSelectList, Chosen{kDetailLin}) << "a plain hero is taken at once";
    EXPECT_EQ(Data().m_nWaitAddValue, 10);
    EXPECT_FALSE(box.IsShow());
    // A refused material also sets the waiting choice back to 0 and leaves the list as it was.
    detail.ClickHeroState(kFighter);
    EXPECT_EQ(Data().m_lSelMatHeroOnlyID, 0) << "a fighting hero is never a material";
    EXPECT_EQ(Data().m_lstSelectList, Chosen{kDetailLin});
    detail.ClickHeroState(kFine);
    EXPECT_TRUE(box.IsShow());
    // The id is put aside until the question is answered; the list takes it only then.
    EXPECT_EQ(Data().m_lSelMatHeroOnlyID, kFine);
    EXPECT_EQ(Data().m_lstSelectList, Chosen{kDetailLin}) << "the fine hero waits for the answer";
    box.SetVisible(false);
    // A cell already marked is answered without asking.
    stage::SceneNode* fineCell = detail.ShowHeroCells()[1].Get();
    HeroHeadInfoCtrl* head = fineCell->GetComponent<HeroHeadInfoCtrl>();
    // The component is added only if the clicks above have not already put one on the cell.
    if (head == nullptr) head = fineCell->AddComponent<HeroHeadInfoCtrl>();
    head->SetSelPicVisable(true);
    detail.ClickHeroState(kFine);
    EXPECT_EQ(Data().m_lstSelectList, (Chosen{kDetailLin, kFine}));
    // 10 from the hero of quality 1 and 60 from the one of quality 6.
    EXPECT_EQ(Data().m_nWaitAddValue, 70);
    // Fills the list to its cap; the entries' values do not matter here, only their number.
    Data().m_lstSelectList.assign(300, 1);
    detail.ClickHeroState(kDetailLin);
    EXPECT_EQ(host->tips.back(), "300 at most");
    EXPECT_EQ(Data().m_lSelMatHeroOnlyID, 0) << "nothing is chosen past the cap";
    EXPECT_EQ(Data().m_lstSelectList.size(), 300u);
    detail.ClearAllHero();
    EXPECT_FALSE(detail.ShowHeroCells()[0].Get()->ActiveSelf());
}

TEST_F(HeroDetailTest, ThePreviewOfAPlanTakesTheWholePartOfTheSinglePrecisionProduct) {
    // Golden values of the float32 model (python3: struct 'f' round trips):
    // 0.7f * 10 is 7.0 in single precision, 6.99999988 in double.
    HeroXML::ResetInstance();
    // One point of the first attribute adds 0.7 to property 3, so ten points show "+7". In the
    // next rule three points of 1.1 make 3.3, of which the whole part, "+3", is shown. No rule
    // feeds defence, so its label stays empty.
    HeroXML::Instance().m_dicAttr.Set(0, AttrAdd{eFightingLV1_BiLi, 3, 0.7f});
    HeroXML::Instance().m_dicAttr.Set(1, AttrAdd{eFightingLV1_GenGu, 1, 1.1f});
    SetLevel(kDetailLin, 12);
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    ClickW("Button_AddPoint");
    Data().ResetAddPoint();
    Data().AddCurPoint(eFightingLV1_BiLi, 10);
    Data().AddCurPoint(eFightingLV1_GenGu, 3);
    detail.Refresh(false);
    EXPECT_EQ(detail.GetUI()->GetLabel_AddAttackObject()->Text(), "+7");
    EXPECT_EQ(detail.GetUI()->GetLabel_AddHpObject()->Text(), "+3");
    EXPECT_EQ(detail.GetUI()->GetLabel_AddDefObject()->Text(), "");
    // An entry raised and lowered back to 0 still shows the plan but no "+".
    Data().AddCurPoint(eFightingLV1_GenGu, -3);
    Data().AddCurPoint(eFightingLV1_BiLi, -10);
    detail.Refresh(false);
    EXPECT_EQ(detail.GetUI()->GetLabel_AddAttackObject()->Text(), "");
    // These rules are shared by the whole program, so they must not outlive the test.
    HeroXML::ResetInstance();
}

TEST_F(HeroDetailTest, TheGeniusTabSelectsNothingThenTheFirstSlot) {
    detail.ShowHeroInfo(kDetailMain, false, true, false);
    // A selection left over from somewhere else, which the tab has to clear.
    Data().m_nCurSelGeniusID = 99;
    ClickW("Button_Genius");
    EXPECT_EQ(Data().m_nCurSelGeniusID, 0) << "no genius slot: nothing selected";
    HeroInfo& info = Data().m_pHero->GetHeroInfo();
    // The slot is added before its id is set, since SetGeniusID writes into an existing one.
    info.m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>());
    info.SetGeniusID(0, 61);
    ClickW("Button_Genius");
    EXPECT_EQ(Data().m_nCurSelGeniusID, 61);
}

TEST_F(HeroDetailTest, DeletingTheLastHeroClosesTheScreen) {
    detail.ShowHeroInfo(kDetailLin, false, true, false);
    Data().m_bWineHouseHero = true;
    // Set beforehand, so the check at the end can see that closing clears them.
    Data().m_bIsGrow = Data().m_bIsSkill = true;
    detail.DeleteHero(GameHeroMgr::Instance().FindHero(kDetailMain, false), false);
    EXPECT_FALSE(detail.IsShow());
    // The deleted hero is not the one shown, so the selection stays on Lin even though the screen
    // closes.
    EXPECT_EQ(Data().SelOnlyID(), kDetailLin);
    EXPECT_FALSE(Data().m_bIsGrow || Data().m_bIsSkill);
}

}  // namespace
