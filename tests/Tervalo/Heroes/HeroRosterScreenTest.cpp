// The roster screen on its shipped document: the order of the grid, cells
// kept and re-bound to the order, the first hero selected on opening, the
// cell's marks, a click, and closing.

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Stage/ui/UiMethodCall.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/GameUIKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Heroes/HeroScreenTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using Log = std::vector<std::string>;

// A screen of the registry that records its showing and hiding.
struct ShownScreen : Logic {
    explicit ShownScreen(eAllUIs n, Log& log) : Logic(n), log(log) {}
    void SetVisible(bool b) override {
        // The entry is the screen's number and the action, so eUI_GameMain gives "6 show" and
        // eUI_MainProbe "33 show". The base SetVisible is not called; the request is only
        // recorded.
        log.push_back(std::to_string(static_cast<int>(GetLogicType())) + (b ? " show" : " hide"));
    }
    // A reference to the fixture's log, so entries from several screens keep the order in which
    // they were made.
    Log& log;
};

// The hero detail screen without its document: its showing is recorded,
// with the hero the shared state has selected then.
struct RecordedDetail : HeroDetailLogic {
    explicit RecordedDetail(Log& log) : log(log) {}
    void SetVisible(bool b) override {
        // The number is written out in the form ShownScreen uses, so both kinds of entry can be
        // compared in one list.
        log.push_back(std::string("13 ") + (b ? "show" : "hide"));
        // Read at the moment of showing: a roster that showed the detail screen before selecting
        // its hero would leave the old id here. Hiding adds no id.
        if (b) shown.push_back(HeroData::GetInstance().SelOnlyID());
    }
    Log& log;
    std::vector<std::int64_t> shown;
};

// Runs the real HeroLogic on its document, with recorders in the registry for the screens it opens
// or returns to. A test adds heroes, calls Open and reads the result back from the cells, HeroData
// and the log.
class HeroRosterScreenTest : public heroscreentest::ScreenFixture {
protected:
    void SetUp() override {
        // Must come first: it resets the singletons and creates the registry that the lines below
        // fill.
        ScreenFixture::SetUp();
        // "9" is the suffix behind a star level, so star 3 reads "3steps"; "744" is the tip of a
        // refused click.
        Strings({{"9", "steps"}, {"744", "materials chosen"}});
        // The rows carry camps 1, 2, 0 and 3, so the mark test can tell two camp sprites and a
        // hidden one apart. m_nID is what AddHero takes as heroID.
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Main"}, {"m_nCamp", "1"}},
             {{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_nCamp", "2"}},
             {{"m_nID", "3"}, {"m_strName", "Bai"}, {"m_nCamp", "0"}},
             {{"m_nID", "4"}, {"m_strName", "Qiu"}, {"m_nCamp", "3"}}});
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        root = screendoc::LoadScreen("Hero");
        // A fatal failure ends SetUp here, before the screen is initialised without its document.
        ASSERT_NE(root, nullptr);
        screen.InitLogic("Hero");
        // The registry holds plain pointers to members of this fixture, which keeps ownership.
        // town and probe take the place of the two HUDs that closing can lead to.
        logic->registry[eUI_Hero] = &screen;
        logic->registry[eUI_HeroDetail] = &heroDetail;
        logic->registry[eUI_GameMain] = &town;
        logic->registry[eUI_MainProbe] = &probe;
    }
    void TearDown() override {
        HeroData::GetInstance().SelOnlyID(0);  // the photo model the detail screen made goes
        // Comes after the selection is cleared, because it resets HeroData and the screen
        // instances.
        ScreenFixture::TearDown();
    }
    // Adds a hero under the given state. id is the hero's only id, heroID its row in the hero
    // table. The defaults give row 2, quality 1, star 0, level 1 and no main role, so a test names
    // just the values it is about.
    std::shared_ptr<CHero> AddHero(std::int64_t id, std::int32_t state, std::int32_t heroID = 2,
                                   std::int32_t quality = 1, std::int32_t star = 0, std::int32_t level = 1,
                                   bool main = false) {
        S_Hero r = rostertest::Record(id, heroID, state);
        r.nQuality = quality;
        r.nStarLevel = star;
        r.ustLevel = level;
        r.bMainRole = main;
        // The record is a local, so its address is valid only during this call. Tests change the
        // hero afterwards through the returned pointer.
        return GameHeroMgr::Instance().AddHero(&r, state);
    }
    void Open() {
        screen.SetVisible(true);
    }
    void Redraw() {
        // Draws the open screen again without passing through SetVisible, so the opening steps are
        // not repeated by the test.
        screen.Refresh();
    }
    // The only ids shown, cell by cell in grid order.
    std::vector<std::int64_t> Grid() const {
        // The map's own order is the grid's order. An id is listed even when its cell fails a
        // check below, so the order can still be compared.
        std::vector<std::int64_t> out;
        for (const auto& [id, cell] : screen.ShowHero()) {
            auto* ctrl = cell ? cell->GetComponent<HeroInfoCtrl>() : nullptr;
            // EXPECT rather than ASSERT, because a fatal assertion returns without a value and
            // does not compile in a function that returns one.
            EXPECT_NE(ctrl, nullptr);
            if (ctrl) {
                EXPECT_EQ(ctrl->OnlyID(), id) << "the map's key is the hero the cell shows";
                EXPECT_EQ(cell->Name(), std::to_string(id));
            }
            out.push_back(id);
        }
        return out;
    }
    // Looks through the direct children of the hero's cell. Gives nullptr when the id is not in
    // the grid, its reference is empty or no child has the name.
    stage::SceneNode* Child(std::int64_t id, const char* name) const {
        const stage::NodeRef* cell = screen.ShowHero().Find(id);
        if (cell == nullptr || !*cell) return nullptr;
        for (const auto& c : (*cell)->Children())
            if (c->Name() == name) return c.get();
        return nullptr;
    }
    // False covers both a hidden child and one that is not found.
    bool Shown(std::int64_t id, const char* name) const {
        stage::SceneNode* c = Child(id, name);
        return c != nullptr && c->ActiveSelf();
    }
    std::string Text(std::int64_t id, const char* name) const {
        stage::SceneNode* c = Child(id, name);
        auto* label = c ? c->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Collects every marked cell, so a mark left behind on a former cell shows up as a second id.
    std::vector<std::int64_t> Selected() const {
        std::vector<std::int64_t> out;
        for (const auto& [id, cell] : screen.ShowHero())
            if (cell && cell->GetComponent<HeroInfoCtrl>()->IsSelected()) out.push_back(id);
        return out;
    }
    // The object clicks are sent to, and the one CurSelObj is compared with. The hero must have a
    // cell, since the result of Cell is used unchecked.
    stage::SceneNode* Button(std::int64_t id) const { return screen.Cell(id)->GetHeroInfoBtnObj(); }

    stage::SceneNode* root = nullptr;
    HeroLogic screen;
    // Declared ahead of the recorders that refer to it, so it is constructed before them and
    // destroyed after them.
    Log shows;
    RecordedDetail heroDetail{shows};
    ShownScreen town{eUI_GameMain, shows};
    ShownScreen probe{eUI_MainProbe, shows};
    // SetUp leaves this screen and the three below out of the registry; the callback test
    // registers them just before the steps that expect their entries.
    ShownScreen money{eUI_CommonMoney, shows};
    ShownScreen taskPool{eUI_TaskPool, shows};
    ShownScreen achievement{eUI_Achievement, shows};
    ShownScreen shop{eUI_Shop, shows};
};

TEST_F(HeroRosterScreenTest, TheGridFollowsTheStatesThenSortHeroWithTheMainHeroFirst) {
    // Quality 3 is higher than that of any hero in the formation, yet this hero ends last: the
    // state is compared before the quality.
    AddHero(10, eHS_Normal, 2, 3);
    // The highest quality of all, but a tavern hero gets no cell.
    AddHero(11, eHS_WineHouse, 2, 5);
    AddHero(12, eHS_WaitPickUp);
    AddHero(13, eHS_ExperienceDead);
    AddHero(14, eHS_Experience);
    AddHero(15, eHS_Dead);
    // Equal quality, star and level: only id ascending, but the main hero
    // first; a better hero ahead of the rest.
    AddHero(22, eHS_Fight, 3, 1, 0, 1, true);
    AddHero(21, eHS_Fight);
    AddHero(20, eHS_Fight);
    AddHero(23, eHS_Fight, 4, 2);
    Open();
    // Formation first: 22 leads as main hero although 23 has the better quality, and 20 stands
    // before 21 by id although it was added later. Then come dead, on a trip, dead on a trip,
    // waiting for pick-up and idle.
    EXPECT_EQ(Grid(), (std::vector<std::int64_t>{22, 23, 20, 21, 15, 14, 13, 12, 10}));
    EXPECT_EQ(HeroData::GetInstance().SelOnlyID(), 22) << "the main hero in the formation is selected";
    // Opening shows the detail screen twice, and hero 22 is already selected at the first showing.
    EXPECT_EQ(heroDetail.shown, (std::vector<std::int64_t>{22, 22}));
    EXPECT_EQ(Selected(), std::vector<std::int64_t>{22});
    EXPECT_EQ(HeroData::GetInstance().CurSelObj(), Button(22));
    // The selected cell is enlarged to 1.1; the others stay at 1.
    EXPECT_FLOAT_EQ(screen.Cell(22)->Node()->GetPlacement().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(screen.Cell(23)->Node()->GetPlacement().LocalScale().x, 1.0f);
    EXPECT_EQ(shows, (Log{"13 show", "13 show"})) << "the detail screen opens with the roster, on the selected hero";
}

TEST_F(HeroRosterScreenTest, OnlyTavernHeroesGiveAnEmptyGridAndTheCellsGo) {
    auto a = AddHero(1, eHS_Normal);
    auto b = AddHero(2, eHS_Fight);
    Open();
    ASSERT_EQ(Grid().size(), 2u);
    // A copy of the reference, because the map's own entry goes with the redraw and the test still
    // has to see what became of the node.
    stage::NodeRef first = *screen.ShowHero().Find(1);
    a->State(eHS_WineHouse);
    b->State(eHS_WineHouse);
    Redraw();
    // A frame runs before the check, so a destruction put off to the end of the frame counts too.
    fx.Step();
    EXPECT_TRUE(Grid().empty());
    EXPECT_FALSE(first) << "the cell is destroyed";
}

TEST_F(HeroRosterScreenTest, CellsAreKeptAndReboundAndTheMarkFollowsTheSelectedHero) {
    auto a = AddHero(1, eHS_Fight, 2, 2);
    AddHero(2, eHS_Fight, 2, 1);
    Open();
    ASSERT_EQ(Grid(), (std::vector<std::int64_t>{1, 2}));
    HeroData::GetInstance().SelOnlyID(1);
    // A plain pointer kept only to compare identity after the redraw.
    stage::SceneNode* firstCell = screen.ShowHero().Find(1)->Get();
    // Hero 1 falls behind hero 2: the first cell now shows hero 2.
    a->SetQuality(0);
    Redraw();
    EXPECT_EQ(Grid(), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(screen.ShowHero().Find(2)->Get(), firstCell);
    // Hero 1 now sits in the second cell, so the mark must have left the node that carried it
    // before.
    EXPECT_EQ(Selected(), std::vector<std::int64_t>{1}) << "the mark is on the cell that shows the selected hero";
    EXPECT_EQ(HeroData::GetInstance().CurSelObj(), Button(1));
}

TEST_F(HeroRosterScreenTest, ACellShowsItsHerosMarks) {
    auto dead = AddHero(1, eHS_Fight, 2, 1, 3, 7);
    // Death is set apart from the state, so the hero keeps its place in the formation and shows
    // the battle mark as well.
    dead->Die(true);
    AddHero(2, eHS_Normal, 3, 1, 0);
    AddHero(3, eHS_Experience, 4);
    Open();
    EXPECT_TRUE(Shown(1, "Sprite_BattleState"));
    EXPECT_TRUE(Shown(1, "Sprite_DeadState")) << "a dead formation hero shows both marks";
    EXPECT_EQ(Text(1, "Label_HeroLevel"), "7");
    EXPECT_EQ(Text(1, "Label_HeroStarLevel"), "3steps");
    EXPECT_TRUE(Shown(1, "Label_HeroStarLevel"));
    EXPECT_FALSE(Shown(2, "Label_HeroStarLevel")) << "star level 0 shows no star label";
    EXPECT_FALSE(Shown(2, "Sprite_StarLevelBg"));
    EXPECT_FALSE(Shown(2, "Sprite_BattleState"));
    EXPECT_FALSE(Shown(2, "Sprite_Camp")) << "camp 0 hides the mark";
    // The camp comes from the hero's table row: hero 1 uses row 2 with camp 2, hero 3 uses row 4
    // with camp 3.
    auto camp = [&](std::int64_t id) { return Child(id, "Sprite_Camp")->GetComponent<stage::ImageSprite>()->SpriteName(); };
    EXPECT_EQ(camp(1), "ZhenYing_Zheng");
    EXPECT_EQ(camp(3), "ZhenYing_Xie");
    EXPECT_TRUE(Shown(3, "Sprite_ExpState")) << "a hero on a trip cannot start one";
    EXPECT_FALSE(Shown(2, "Sprite_ExpState"));
    // Empties the cell but not the map: the cell is still found under key 1 while its own id
    // becomes 0. Grid would report a mismatch from here on.
    screen.Cell(1)->ClearData(true);
    EXPECT_EQ(Text(1, "Label_HeroLevel"), "0");
    EXPECT_EQ(screen.Cell(1)->OnlyID(), 0);
    EXPECT_FALSE(Shown(1, "Sprite_DeadState"));
}

TEST_F(HeroRosterScreenTest, AClickMovesTheSelectionUnlessMaterialsAreChosen) {
    AddHero(1, eHS_Fight, 1, 1, 0, 1, true);
    AddHero(2, eHS_Normal);
    Open();
    UIMessageManager::GetInstance().OnClick(Button(2));
    // The two entries for hero 1 come from opening, the third from the click.
    EXPECT_EQ(heroDetail.shown, (std::vector<std::int64_t>{1, 1, 2})) << "the click opens the detail on its hero";
    EXPECT_EQ(Selected(), std::vector<std::int64_t>{2});
    EXPECT_EQ(HeroData::GetInstance().CurSelObj(), Button(2));
    // One entry that is not 0 is enough to count as chosen material.
    HeroData::GetInstance().m_lstCustomSkillMat = {5, 0, 0};
    UIMessageManager::GetInstance().OnClick(Button(1));
    EXPECT_EQ(host->tips, Log{"materials chosen"});
    // The refused click leaves the mark where it was.
    EXPECT_EQ(Selected(), std::vector<std::int64_t>{2});
}

TEST_F(HeroRosterScreenTest, ClosingReleasesTheLockAndGoesBackToItsHud) {
    AddHero(1, eHS_Fight);
    // Both game states run on the same screen, which also shows that it can be opened again after
    // closing.
    for (const bool probeState : {false, true}) {
        GameMain::GetInstance().SetGameState(probeState ? GameMain::eProbe : GameMain::eGame);
        Open();
        // Drops the entries made by opening, so that the comparison covers closing alone.
        shows.clear();
        // Taken by hand, so that the release can only come from the close button.
        LogicCommonNet::IsLock(true);
        UIMessageManager::GetInstance().OnClick(screen.GetButton_CloseObject());
        EXPECT_FALSE(screen.IsShow());
        EXPECT_FALSE(LogicCommonNet::IsLock());
        // The detail screen goes first, then the HUD of the current state appears: 33 for the
        // probe, 6 for the game.
        EXPECT_EQ(shows, (Log{"13 hide", probeState ? "33 show" : "6 show"}));
    }
}

TEST_F(HeroRosterScreenTest, TheGuidesQueriesFindTheirCells) {
    // Idle, so its cell comes after those of heroes 2 and 3; the main hero has to be found by its
    // role and not by being first.
    auto main = AddHero(1, eHS_Normal, 1, 1, 0, 1, true);
    auto b = AddHero(2, eHS_Fight);
    auto c = AddHero(3, eHS_Fight, 3);
    b->SetAddPoint(2);
    c->SetAddPoint(5);
    Open();
    EXPECT_EQ(screen.GetMainHeroInfoObj(), Button(1));
    // The argument is a lower limit on free points: 2 points miss the limit of 3 and 5 points meet
    // it, while 6 is more than either hero has.
    EXPECT_EQ(screen.GetAddPointHeroObj(3), Button(3));
    EXPECT_EQ(screen.GetAddPointHeroObj(6), nullptr);
    EXPECT_EQ(screen.GetHeroInfoByIndex(0), Button(2));
    EXPECT_EQ(screen.GetHeroInfoByIndex(9), nullptr);
    EXPECT_TRUE(screen.IsShow());
}

TEST_F(HeroRosterScreenTest, TheMeridianQueryLooksAtTheFormationThenTheIdleHeroes) {
    // The level lives in a singleton that ScreenFixture does not reset, so it is put back at the
    // end. A fatal assertion in between would return before that.
    const std::int32_t saved = CommonXML::Instance().m_nJingMaiOpenLevel;
    CommonXML::Instance().m_nJingMaiOpenLevel = 10;
    AddHero(1, eHS_Fight, 2, 1, 0, 9);
    AddHero(2, eHS_Dead, 2, 1, 0, 30);
    EXPECT_FALSE(HeroLogic::IsHaveHeroActiveJingMai()) << "a dead hero is in neither list";
    AddHero(3, eHS_Normal, 2, 1, 0, 10);
    // Level 10 meets an opening level of 10, so the limit is inclusive; hero 1 with level 9 misses
    // it.
    EXPECT_TRUE(HeroLogic::IsHaveHeroActiveJingMai());
    EXPECT_EQ(screen.GetHaveHeroActiveJingMai(), nullptr) << "no cells before the screen opens";
    AddHero(4, eHS_Fight, 2, 1, 0, 12);
    Open();
    // Hero 1 stands in the formation but is below the level, so the search passes on to hero 4,
    // and idle hero 3 is not reached.
    EXPECT_EQ(screen.GetHaveHeroActiveJingMai(), screen.Cell(4)->Node()) << "the formation first";
    // Above the highest level here, which is the dead hero's 30.
    CommonXML::Instance().m_nJingMaiOpenLevel = 40;
    EXPECT_FALSE(HeroLogic::IsHaveHeroActiveJingMai());
    EXPECT_EQ(screen.GetHaveHeroActiveJingMai(), nullptr);
    CommonXML::Instance().m_nJingMaiOpenLevel = saved;
}

TEST_F(HeroRosterScreenTest, TheEquipmentWalksGoFormationFirstSlotBySlot) {
    auto idle = AddHero(1, eHS_Normal, 3);
    auto fight = AddHero(2, eHS_Fight, 2);
    AddHero(3, eHS_Dead, 4);
    auto wear = [](const std::shared_ptr<CHero>& h, std::int32_t part, std::int32_t item, std::int64_t only,
                   std::int32_t suit) {
        CCharItem* e = h->GetEquip(part);
        // In a lambda a fatal assertion leaves only the lambda, so the test goes on with the next
        // piece.
        ASSERT_NE(e, nullptr);
        e->m_nItemID = item;
        e->nOnlyInt = only;
        e->m_nSuitID = suit;
    };
    wear(idle, 0, 10, 500, 0);
    wear(idle, 1, 0xFFFF, 501, 0);  // a cleared slot
    // Slot 2 is filled before slot 0, so a result of 503 before 502 shows the order of slots and
    // not of filling.
    wear(fight, 2, 11, 502, 4);
    wear(fight, 0, 12, 503, 0);
    auto ids = [](const HeroLogic::EquipList& l) {
        std::vector<std::int64_t> out;
        for (const CCharItem* e : l) out.push_back(e->nOnlyInt);
        return out;
    };
    EXPECT_EQ(ids(HeroLogic::GetHeroALLEquip()), (std::vector<std::int64_t>{503, 502, 500}));
    HeroLogic::EquipWearers wearers;
    // With the flag set, only pieces with a suit id other than 0 are taken: 502 has suit 4, the
    // others 0.
    EXPECT_EQ(ids(HeroLogic::GetHeroALLEquip(wearers, true)), std::vector<std::int64_t>{502});
    EXPECT_EQ(wearers.Count(), 1);
    EXPECT_EQ(wearers.Get(502), 2) << "the wearer's only id";
    std::optional<HeroLogic::EquipWearers> byTable;
    EXPECT_EQ(ids(HeroLogic::GetHeroALLEquip(byTable)), (std::vector<std::int64_t>{503, 502, 500}));
    ASSERT_TRUE(byTable.has_value()) << "the map is made when absent";
    // The wearer of 500 has only id 1 and table id 3, so the two kinds of map cannot be confused
    // here.
    EXPECT_EQ(byTable->Get(500), 3) << "the wearer's hero table id";
    EXPECT_FALSE(byTable->ContainsKey(501)) << "a cleared slot is no piece";
}

TEST_F(HeroRosterScreenTest, EveryCallbackIsCalledByItsNameAndTheRosterClosesToItsHud) {
    // The life-skill and making screens take the fishing, tending and cooking
    // clips' ends (the making screen's own test follows its cooking clip).
    LiveSkillLogic liveSkill;
    LiveSkillExLogic making;
    logic->registry[eUI_LiveSkill] = &liveSkill;
    logic->registry[eUI_LiveSkillEx] = &making;
    // A known starting state, so that the effect of the fishing callbacks can be seen.
    liveSkill.SetCurFishState(eFishState_Start);
    stage::SceneNode* node = fx.MakeNode("Anim");
    node->AddComponent<HeroAnim>();
    // True means the name was found on the node; it does not tell whether the callback changed
    // anything.
    auto call = [&](const char* name) { return stage::UiMethodCall(stage::NodeRef(node), name).Call(); };
    for (const char* name : {"CloseHeroHead", "CloseEquipIntensify", "CloseHeroEquip", "CloseShop", "CloseTaskPool",
                             "CloseAchievement", "CloseAdventure", "CloseMarket", "CloseWineHouse", "FishAnimCallBack",
                             "EndFishAnimCallBack", "GrowOpeCallBack", "CloseSleepCallBack", "CloseDoneBattle",
                             "OnWriterEnd", "OnNpcAsk_End", "OnDuBoAnim_End", "CookSuccAnimCallBack"})
        EXPECT_TRUE(call(name)) << name;
    EXPECT_FALSE(call("CloseEverything")) << "an unknown name is a logged no-op";
    // The loop calls FishAnimCallBack first, which leads to waiting, and EndFishAnimCallBack next,
    // which ends the fishing.
    EXPECT_EQ(liveSkill.CurFishState(), eFishState_NoStart) << "the fishing ended";
    liveSkill.SetCurFishState(eFishState_Start);
    call("FishAnimCallBack");
    EXPECT_EQ(liveSkill.CurFishState(), eFishState_Waiting);
    // Both screens are locals of this test, so their pointers leave the registry here, and the
    // caches are reset along with them.
    logic->registry.erase(eUI_LiveSkill);
    logic->registry.erase(eUI_LiveSkillEx);
    LogicInstanceCaches::ResetCaches();

    // The roster: nothing while the detail screen is in front or without the flag.
    ASSERT_NE(root->GetComponent<HeroAnim>(), nullptr) << "the roster's root carries the callbacks";
    logic->registry[eUI_CommonMoney] = &money;
    HeroData& data = HeroData::GetInstance();
    shows.clear();
    screen.ShowHeroAnim(false);
    // With the detail screen in front the callback is found and called, yet no screen is switched.
    data.m_eCurShowHeroDetalType = HeroData::eType_HeroDetail;
    EXPECT_TRUE(call("CloseHeroHead"));
    EXPECT_TRUE(shows.empty());
    data.m_eCurShowHeroDetalType = HeroData::eType_HeroHead;
    // The order matters: the last pass leaves the state at eGame, and the "6 show" entries further
    // down depend on it.
    for (const bool probeState : {true, false}) {
        GameMain::GetInstance().SetGameState(probeState ? GameMain::eProbe : GameMain::eGame);
        shows.clear();
        // Asked for anew in each pass, because the callback clears the flag it acts on.
        screen.ShowHeroAnim(false);
        call("CloseHeroHead");
        EXPECT_EQ(shows, (Log{probeState ? "33 show" : "6 show", "13 hide", "50 show"}));
        EXPECT_FALSE(data.m_bIsCloseHeroHead);
        shows.clear();
        call("CloseHeroHead");
        EXPECT_TRUE(shows.empty()) << "the flag was cleared";
    }
    // The task pool and achievement switch whenever they finish; the shop's
    // opening animation (flag cleared) changes nothing.
    logic->registry[eUI_TaskPool] = &taskPool;
    logic->registry[eUI_Achievement] = &achievement;
    logic->registry[eUI_Shop] = &shop;
    shows.clear();
    call("CloseTaskPool");
    call("CloseAchievement");
    call("CloseShop");
    // The four entries come from the task pool and the achievement screen; CloseShop adds none.
    EXPECT_EQ(shows, (Log{"7 hide", "6 show", "1 hide", "6 show"}));
    shows.clear();
    data.m_bIsCloseShop = true;
    call("CloseShop");
    EXPECT_EQ(shows, (Log{"3 hide", "6 show"}));
}

}  // namespace
