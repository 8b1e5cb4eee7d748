// The tournament formation screen on its shipped document: the formation
// limit with the main hero's reserved place, selecting and deselecting,
// presses on places and drags between them with the requests they send, the
// only-swap mode, a slot outside the nine places, the labels and the head
// cells kept across a roster change.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournSetHeroPos.h"
#include "Tervalo/Messages/Msg_S_C_AckTournSetHeroPos.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Tourn/TournHeroPosLogic.h"
#include "Tervalo/Tourn/TournNet.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using tourntest::Log;

// Every test starts with the same roster: heroes 1 to 5, of whom hero 1 is the main hero and the
// only one in the fight state. Places are numbered from 1 to 9, as in the records, and turned into
// the screen's zero-based index by Place().
class TournHeroPosLogicTest : public tourntest::TournFixture {
protected:
    TournHeroPosLogicTest() : fx(WorldOptions()) {}
    static stage::WorldFixture::Options WorldOptions() {
        stage::WorldFixture::Options o;
        o.ui = true;
        o.frameDelta = 0.2;
        return o;
    }
    // These objects are static, so a screen or cell registered by one test would still be there
    // for the next. SetUp and TearDown both call this, which gives a test clean state even if
    // whatever ran before it left its own screens registered.
    static void ResetScreens() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarding(false);
    }
    // The order matters: the resets come before the installs, since they would wipe the logic
    // rows, and the document is loaded before InitLogic is called with the same name. The screen
    // is hidden before the roster is filled, so each test decides when it opens.
    void SetUp() override {
        TournFixture::SetUp();
        ResetScreens();
        GameKinds::Register();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        host->RegisterIn(*logic);
        GameHeroMgr::ResetInstance();
        Strings({{"51", "formation full"}, {"151", "main hero"}, {"1212", "only swap"}, {"194", "max 3"},
                 {"197", "drag heroes"}});
        // Sets the formation limit to 3, on which the counts in the first test rest: two heroes
        // placed leave one place, three make the formation full.
        CommonXML::Instance().m_dicMaxFightHero = {{1, 3}};
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        root = screendoc::LoadScreen("TournHeroPos");
        ASSERT_NE(root, nullptr);
        screen.InitLogic("TournHeroPos");
        logic->registry[eUI_TournHeroPos] = &screen;
        screen.SetVisible(false);
        for (std::int64_t id = 1; id <= 5; ++id) AddHero(id, id == 1 ? eHS_Fight : eHS_Normal, id == 1);
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        ResetScreens();
        TournFixture::TearDown();
    }
    // A hero of the roster from its server record.
    void AddHero(std::int64_t id, std::int32_t state, bool main = false) {
        // An ASSERT in a helper leaves only the helper, so a hero that could not be added is
        // reported but the calling test goes on.
        S_Hero record = rostertest::Record(id, 2, state);
        record.bMainRole = main;
        record.nQuality = 0;
        record.ustLevel = 10;
        const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&record, state);
        ASSERT_NE(hero, nullptr);
    }
    // The head cell's selection mark and the place's highlight.
    bool Marked(std::int64_t id) {
        // at() throws for a hero without a head cell, while a cell without an obj_Sel child reads
        // as unmarked.
        stage::SceneNode* mark = screen.ShowHero().at(id).Get()->FindChild("obj_Sel");
        return mark != nullptr && mark->ActiveSelf();
    }
    bool Lit(std::int32_t p) {
        const HeroPosExCtrl* model = Place(p)->GetComponent<HeroPosExCtrl>();
        return model != nullptr && model->IsSelHero();
    }
    void Formation(const std::vector<SArenaHeroInfo>& slots) {
        // The player is registered in camp 1. Record() always makes five slots, so the ones not
        // given here are empty and count as free.
        TournData::Instance().SetMyData(Record(true, 1, slots));
    }
    // Reads the whole request queue from the start of the test, in sending order and without
    // emptying it, so later checks see the earlier requests too. Hero 3 taken out of place 2 reads
    // "3@2 out", and hero 1 put on place 4 reads "1@4 in".
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (auto* m : Sent<Msg_C_S_ReqTournSetHeroPos>())
            out.push_back(std::to_string(m->lOnlyID) + "@" + std::to_string(m->nPosIndex) + (m->bCancle ? " out" : " in"));
        return out;
    }
    stage::SceneNode* Place(std::int32_t p) { return screen.GetHeroPosObjByIndex(p - 1); }
    // 0 stands for no selection, which cannot be mistaken for a hero because the roster's ids
    // start at 1.
    std::int64_t Selected() { return screen.MoveHero() ? screen.MoveHero()->OnlyID() : 0; }

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    stage::SceneNode* root = nullptr;
    // Declared after fx and therefore destroyed before it, so the screen never outlives the world
    // its nodes live in. TearDown runs before either is destroyed.
    TournHeroPosLogic screen;
};

TEST_F(TournHeroPosLogicTest, TheLastFreePlaceIsKeptForTheMainHeroAndAFullFormationTakesOnlyItsOwn) {
    // Two of three places are taken and hero 1 is in neither, so the last one is reserved: hero 4
    // gets the main hero tip and no selection, while hero 1 can be selected.
    Formation({Slot(2, 1), Slot(3, 2)});
    screen.ShowTourn(false);
    screen.ClickHeroState(4, true);
    EXPECT_EQ(host->tips, Log{"main hero"});
    EXPECT_EQ(Selected(), 0);
    screen.ClickHeroState(1, true);
    EXPECT_EQ(Selected(), 1);

    Formation({Slot(2, 1), Slot(3, 2), Slot(4, 3)});
    // Hero 1 is still selected and its half has left a tip in the log. Both are cleared so that
    // the checks below speak only of the full formation.
    screen.Clear();
    host->tips.clear();
    screen.ClickHeroState(5, true);
    EXPECT_EQ(host->tips, Log{"formation full"});
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(Marked(3));
    // A full formation refuses only heroes from outside it. Hero 3 already stands on place 2, so
    // it can be selected, and place 2 lights up with it.
    screen.ClickHeroState(3, true);
    EXPECT_EQ(Selected(), 3);
    EXPECT_TRUE(Marked(3));
    EXPECT_TRUE(Lit(2)) << "its place is highlighted";
    // This press goes through the message manager instead of the method, so it also covers the
    // wiring of the head cell.
    UIMessageManager::GetInstance().OnClick(screen.ShowHero().at(3).Get());
    EXPECT_EQ(Selected(), 0) << "a second press on its head cell deselects";
    EXPECT_FALSE(Marked(3));
}

TEST_F(TournHeroPosLogicTest, PressesOnPlacesSendTheOccupantOutOrTheSelectedHeroIn) {
    Formation({Slot(2, 1), Slot(3, 2)});
    screen.ShowTourn(false);
    UIMessageManager::GetInstance().OnClick(Place(4));
    EXPECT_TRUE(Requests().empty()) << "an empty place without a selection";
    screen.ClickHeroState(1, false);
    // An occupied place is served before the selection: hero 3 is sent out although hero 1 is
    // selected. Only the empty place 4 then takes hero 1 in.
    UIMessageManager::GetInstance().OnClick(Place(2));
    UIMessageManager::GetInstance().OnClick(Place(4));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"3@2 out", "1@4 in"}));
    EXPECT_EQ(Selected(), 1) << "the selection stays until the reply";

    // No reply has been handled, so the formation is unchanged and hero 3 still stands on place 2.
    // Dropping it there again adds nothing to the two requests.
    UIMessageManager::GetInstance().OnDropEnd(Place(2), Place(2));
    EXPECT_EQ(Requests().size(), 2u) << "onto its own place";
    // The drag moves the occupant of the place it starts from, hero 2 on place 1, and not the
    // selected hero 1.
    UIMessageManager::GetInstance().OnDropEnd(Place(1), Place(6));
    EXPECT_EQ(Requests().back(), "2@6 in");
}

TEST_F(TournHeroPosLogicTest, OnlySwapModeRefusesPressesAllowsDragsAndOutlivesOpeningAndReply) {
    Formation({Slot(2, 2), Slot(3, 3)});
    screen.ShowTourn(true);
    // Place 2 is occupied and place 5 is empty, so both kinds of press are shown to be refused,
    // each with its own tip.
    for (const int p : {2, 5}) UIMessageManager::GetInstance().OnClick(Place(p));
    EXPECT_EQ(host->tips, (Log{"only swap", "only swap"}));
    EXPECT_TRUE(Requests().empty());
    UIMessageManager::GetInstance().OnDropEnd(Place(2), Place(5));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"2@5 in"}));
    EXPECT_TRUE(screen.OnlySwapPos());

    Msg_S_C_AckTournSetHeroPos reply;
    // sHero is optional and has to be created before slots can be added to it.
    reply.sHero.emplace();
    reply.sHero->push_back(Slot(2, 5));
    reply.sHero->push_back(Slot(3, 3));
    // The reply moves hero 2 from place 2 to place 5. That place 2 is then empty shows that the
    // screen was redrawn from the new slots, while the only-swap mode set on opening is kept.
    TournNet::Instance().ProcessMsg(reply);
    EXPECT_TRUE(screen.OnlySwapPos());
    EXPECT_TRUE(screen.BattleHero(5));
    EXPECT_FALSE(screen.BattleHero(2));
}

TEST_F(TournHeroPosLogicTest, ASuccessfulReplyClearsTheSelectionAndASlotOutsideThePlacesStandsNowhere) {
    // The two positions lie on either side of the upper limit: 12 is outside the nine places and
    // becomes 0, which is no place at all, while 9 is the last valid one.
    Formation({Slot(2, 12), Slot(3, 9)});
    screen.ShowTourn(false);
    EXPECT_EQ(TournData::Instance().GetArenaHeroInfoByOnlyID(2)->nPosition, 0);
    for (int p = 1; p <= 8; ++p) EXPECT_FALSE(screen.BattleHero(p)) << p;
    EXPECT_TRUE(screen.BattleHero(9));
    screen.ClickHeroState(1, false);
    Msg_S_C_AckTournSetHeroPos reply;
    reply.sHero.emplace();
    // The one slot of the reply overwrites the first slot of the record, hero 2's, so hero 1
    // appears on place 4 and its selection ends.
    reply.sHero->push_back(Slot(1, 4));
    TournNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(screen.BattleHero(4));
}

TEST_F(TournHeroPosLogicTest, TheLabelsAndTheHeadCellsFollowTheRoster) {
    Formation({});
    screen.ShowTourn(false);
    TournHeroPosUI* ui = screen.GetTournHeroPosUI();
    EXPECT_EQ(ui->GetLable_MaxFightHeroTipsObject()->Text(), "max 3");
    EXPECT_EQ(ui->GetLable_HeroTipsObject()->Text(), "drag heroes");
    ASSERT_EQ(screen.ShowHero().size(), 5u);
    EXPECT_EQ(screen.AllHeroList().front()->OnlyID(), 1) << "fighting heroes first";

    // The old cells are remembered by address and only compared, never dereferenced, so the check
    // would hold up even if a cell had been destroyed.
    std::map<std::int64_t, stage::SceneNode*> before;
    for (const auto& [id, cell] : screen.ShowHero()) before[id] = cell.Get();
    AddHero(6, eHS_Dead);
    screen.Refresh(true, false);
    ASSERT_EQ(screen.ShowHero().size(), 6u);
    std::size_t kept = 0;
    for (const auto& [id, cell] : screen.ShowHero()) {
        // Each old cell can match at most one of the six current ones, so the count reaches 5 only
        // if all five are still in use. Ids are not compared here; the name check at the end ties
        // each cell to its hero.
        for (const auto& [oldId, old] : before) kept += cell.Get() == old ? 1 : 0;
    }
    EXPECT_EQ(kept, 5u) << "one cell made, none destroyed";
    EXPECT_EQ(screen.AllHeroList()[1]->OnlyID(), 6) << "the dead after the fighting";
    for (const auto& [id, cell] : screen.ShowHero()) EXPECT_EQ(cell->Name(), std::to_string(id));
}

}  // namespace
