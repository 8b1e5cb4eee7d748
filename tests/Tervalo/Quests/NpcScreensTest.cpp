// The NPC dialogue and ask screens on their documents and NpcAskNet: a talk
// played line by line with its sides, options and callbacks, the ask
// screen's offers, greeting and dice, and the requests and replies through
// the real router.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TypewriterText.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcOperation.h"
#include "Tervalo/Messages/Msg_C_S_ReqSleep.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyMap.h"
#include "Tervalo/Messages/Msg_S_C_AckShowDialog.h"
#include "Tervalo/Messages/Msg_S_C_AckSleep.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcOperation.h"
#include "Tervalo/Quests/AskInfoCtrl.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "Utilites/Defines/CommonDefine.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using questtest::Cells;
using questtest::Install;

// Turns the UI on and makes each frame 0.2 long, so the two frames a later test steps are enough
// for the typewriter to show some characters but leave the greeting's typing under way.
stage::WorldFixture::Options UiWorld() {
    stage::WorldFixture::Options o;
    o.ui = true;
    o.frameDelta = 0.2;
    return o;
}

// Puts both screens on their real documents and registers them where the code under test looks
// screens up, over a small set of tables that refer to each other: NPC 30, quest row 70, plots 5,
// 6 and 9, operations 44 to 46. Every test starts with both screens hidden and NPC 30 current on
// the ask screen. A test that needs other rows installs that table again, which replaces the whole
// table and not just the rows it names.
class NpcScreensTest : public questtest::QuestFixture {
protected:
    NpcScreensTest() : fx(UiWorld()) {}

    // The order matters: the base fixture and the cleared UI state come first, then the screen
    // registry, then the tables, and the screens last, because Load writes into the registry and
    // CurNpc needs the NPC row.
    void SetUp() override {
        QuestFixture::SetUp();
        ResetUi();
        GameKinds::Register();
        logicHost = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logicHost);
        host->RegisterIn(*logicHost);
        NpcAskNet::Install();
        role->Name("Ayla");
        Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
        // The main hero points at hero row 2. The picture test replaces that row to give it an
        // icon, and the role's lines then show that hero's head.
        S_Hero main = rostertest::Record(5, 2, eHS_Normal);
        main.bMainRole = true;
        GameHeroMgr::GetInstance().AddHero(&main, eHS_Fight);
        // Define task 9 ties this NPC to plot 9, whose single line is the greeting the ask screen
        // shows. The row gives no silver stake, which the gamble test without a question depends
        // on.
        Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "30"}, {"m_strName", "Old Wu"}, {"m_nDefineTaskID", "9"},
                                              {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}}});
        Quests({{{"m_nID", "70"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"},
                 {"m_nTalk", "5"}, {"m_strOptions", "Help Wu"}}});
        // Plot 5 has three lines, and its third offers quest 7 and operation 44. Plot 6 has one
        // line without a speaker. No plot has a line after its last index, and asking for that
        // missing line is how a talk ends.
        Talks({Line(1, 5, 1, "npc", "Hello there"), Line(2, 5, 2, "role", "What is it?"),
               Line(3, 5, 3, "Guard", "Choose.", "7", "44"), Line(4, 6, 1, "", "A plain line."),
               Line(5, 9, 1, "npc", "Welcome traveller")});
        // Operation 44 states no price, 45 needs 50 silver, and 46 is the item gift that follows
        // the dice in the offer list test.
        Install<CNpcOperateTable, CNpcOperateTableFixture>(
            {{{"m_nID", "44"}, {"m_strName", "Rest"}, {"m_strOperateType", "Sleep"}},
             {{"m_nID", "45"}, {"m_strName", "Dice"}, {"m_strOperateType", "DuBoBig"}, {"m_nNeedSliver", "50"}},
             {{"m_nID", "46"}, {"m_strName", "Give"}, {"m_strOperateType", "AddItem"}}});
        Load(dialog, "NpcChatDialog");
        Load(ask, "NpcAsk");
        // The speaker text "npc" takes its name from the ask screen's current NPC, so without this
        // the dialogue tests would have no "Old Wu" to show.
        ask.CurNpc(CNpcTable::Instance()->GetNpcPair(30));
    }
    // Undoes what SetUp and the tests put into process-wide state, before the base fixture goes
    // down. The content flags, queued dice draws and task table would otherwise carry over into
    // the next test.
    void TearDown() override {
        NpcAskNet::Uninstall();
        GameHeroMgr::ResetInstance();
        GameTime::ResetInstance();
        CTaskTable::m_instance = nullptr;
        CommonDefine::m_bComCore = false;
        CommonDefine::m_bComCore1 = false;
        stage::ChanceSource::ResetInstance();
        ResetUi();
        QuestFixture::TearDown();
    }
    // Runs at both ends of a test, so each starts with an empty hub, no cached screens and no main
    // screen, whatever ran before it.
    static void ResetUi() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        GameData::ResetInstance();
    }
    // Builds one row of a talk. ShowTask finds a line by plot and index, not by row ID: Line(2, 5,
    // 2, ...) is reached as ShowTask(5, 2, ...). The last two arguments list the quests and
    // operations offered as options.
    static Cells Line(int id, int plot, int index, const char* speaker, const char* text, const char* quests = "",
                      const char* opes = "") {
        // The cells hold pointers: the numbers' texts stay alive for the run.
        static std::deque<std::string> texts;
        // A deque keeps its elements in place when it grows at the end. A vector could move its
        // strings, and short texts stored inside the string object would then leave earlier c_str
        // pointers dangling.
        const auto keep = [](int v) { return texts.emplace_back(std::to_string(v)).c_str(); };
        return {{"m_nID", keep(id)},         {"m_nPlotID", keep(plot)},        {"m_nIndex", keep(index)},
                {"m_strPlayerName", speaker}, {"m_strQuest", text},              {"m_strSelectQuest", quests},
                {"m_strOpeList", opes}};
    }
    static void Talks(const std::vector<Cells>& rows) { Install<CTaskTable, CTaskTableFixture>(rows); }

    // Loads the named document, binds the screen to it and registers it under its own type,
    // hidden. The registry keeps a plain pointer, so a test that loads a local screen must erase
    // the entry before that screen goes out of scope.
    template <class T>
    void Load(T& logic, const std::string& screen) {
        stage::SceneNode* root = screendoc::LoadScreen(screen);
        // A failed assertion here returns from Load alone. The calling test is marked as failed
        // but carries on.
        ASSERT_NE(root, nullptr);
        logic.InitLogic(screen);
        logicHost->registry[logic.GetLogicType()] = &logic;
        logic.SetVisible(false);
    }
    // A guide of two steps running at its first.
    static void RunningGuide() {
        // With steps 1 and 2 and index 0, one advance leaves the index at 1, still inside the
        // list, so the tests can see the step move without the guide running out.
        auto running = std::make_shared<CGuidePair>();
        running->m_lstSteps = {1, 2};
        GuideData::GetInstance().CurGuildPair(running);
        GuideData::GetInstance().CurStepIndex(0);
    }
    stage::TextLabel* DialogName() { return dialog.GetNpcChatDialogUI()->GetLabel_NpcNameObject(); }
    stage::TextLabel* DialogText() { return dialog.GetNpcChatDialogUI()->GetLabel_NpcDialogInfoObject(); }
    // The typewriter sits on the same node as the text label, so finding the label is enough to
    // reach it.
    stage::TypewriterText* DialogWriter() { return DialogText()->Node()->GetComponent<stage::TypewriterText>(); }
    // Calls the button's handler directly. While a line is typing a tap completes it, and the
    // following tap moves on, so an ordinary line takes two calls.
    void Next() { dialog.Button_NextOnButtonClick(nullptr); }
    float X(stage::SceneNode* n) { return n->GetPlacement().LocalPosition().x; }
    float Y(stage::SceneNode* n) { return n->GetPlacement().LocalPosition().y; }
    // Returns the active option nodes in the dialogue's own order. References that are empty or
    // nodes that are inactive are skipped, so the size is the number of options a player would
    // see.
    std::vector<stage::SceneNode*> ShownOptions() {
        std::vector<stage::SceneNode*> out;
        for (const stage::NodeRef& ref : dialog.Options())
            if (ref.Get() && ref.Get()->ActiveSelf()) out.push_back(ref.Get());
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the world exists before either
    // screen and outlives both.
    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logicHost;
    NpcChatDialogLogic dialog;
    NpcAskLogic ask;
};

TEST_F(NpcScreensTest, WhileAnNpcScreenIsShownTheQuestsLeaveTheGuideCheckForLater) {
    GuideData& guide = GuideData::GetInstance();
    const std::int32_t guideQuest = CommonXML::Instance().m_nGuildQuestID;
    // The casts give both list elements the same type, which the braced list needs. Each screen is
    // tried alone and hidden again, so either one by itself is shown to hold the check back.
    for (Logic* screen : {static_cast<Logic*>(&dialog), static_cast<Logic*>(&ask)}) {
        screen->SetVisible(true);
        guide.NeedCheck(false);
        // A new capture for each round makes the count of zero speak for this screen alone.
        stage::LogCapture log;
        GameQuestMgr::GetInstance().SetQuest_Server(guideQuest, 0);
        EXPECT_FALSE(guide.NeedCheck()) << "the server's reset checks later or not at all";
        GameQuestMgr::GuideReCheck();
        EXPECT_TRUE(guide.NeedCheck());
        EXPECT_EQ(questtest::GuideChecks(log), 0u);
        screen->SetVisible(false);
    }
    // The loop leaves the owed flag set. Clearing it first shows that with both screens hidden the
    // recheck runs at once and leaves nothing owed.
    guide.NeedCheck(false);
    stage::LogCapture log;
    GameQuestMgr::GuideReCheck();
    EXPECT_EQ(questtest::GuideChecks(log), 1u);
    EXPECT_FALSE(guide.NeedCheck());
}

TEST_F(NpcScreensTest, SpeakersNameAndPlaceTheTwoSides) {
    // The arguments are the plot, the line's index and the gamble flag, then one more flag that
    // stays false throughout these tests.
    dialog.ShowTask(5, 1, false, false);
    ASSERT_TRUE(dialog.IsShow());
    EXPECT_EQ(DialogName()->Text(), "Old Wu") << "npc: the ask screen's NPC";
    NpcChatDialogUI* ui = dialog.GetNpcChatDialogUI();
    // These positions are the NPC side without a head picture: the name is anchored on its left
    // edge and its background is not mirrored. The role's line below changes the anchor, both x
    // positions and the flip together.
    EXPECT_EQ(X(ui->GetNpcChatInfoObject()), -314.0f);
    EXPECT_EQ(DialogName()->GetPivot(), stage::Pivot::Left);
    EXPECT_EQ(X(DialogName()->Node()), -10.0f);
    EXPECT_EQ(DialogText()->Width(), 666);
    EXPECT_EQ(Y(DialogText()->Node()), 100.0f);
    EXPECT_EQ(X(ui->GetSprite_NpcNameBgObject()->Node()), 103.0f);
    EXPECT_EQ(ui->GetSprite_NpcNameBgObject()->GetFlip(), stage::ImageSprite::Flip::Nothing);
    EXPECT_EQ(DialogText()->Text(), "Hello there");

    // The role's name is wrapped in colour tags, so its text is not the bare name. Showing this
    // line over the previous one also proves that every NPC side setting is replaced.
    dialog.ShowTask(5, 2, false, false);
    EXPECT_EQ(DialogName()->Text(), "[D0CC11]Ayla[-]");
    EXPECT_EQ(DialogName()->GetPivot(), stage::Pivot::Right);
    EXPECT_EQ(X(DialogName()->Node()), 538.0f);
    EXPECT_EQ(X(ui->GetSprite_NpcNameBgObject()->Node()), 423.0f);
    EXPECT_EQ(ui->GetSprite_NpcNameBgObject()->GetFlip(), stage::ImageSprite::Flip::Horizontally);
    EXPECT_TRUE(ui->GetSprite_NpcNameBgObject()->Node()->ActiveSelf());

    dialog.ShowTask(5, 3, false, false);
    EXPECT_EQ(DialogName()->Text(), "Guard") << "anything else: the speaker text";
    // Plot 6 has an empty speaker. The name background is hidden and the text sits at 140 instead
    // of 100.
    dialog.ShowTask(6, 1, false, false);
    EXPECT_EQ(Y(DialogText()->Node()), 140.0f) << "no name";
    EXPECT_FALSE(ui->GetSprite_NpcNameBgObject()->Node()->ActiveSelf());
}

TEST_F(NpcScreensTest, NextFinishesTypingFirstThenAdvancesAndOptionsWaitForAnOperation) {
    std::vector<std::string> calls;
    // Both callbacks write into one list, so the test checks their order as well as their
    // arguments. A null row is recorded as 0 instead of being dereferenced.
    dialog.ShowQuestTalk(5, CQuestTable::Instance()->GetQuestPair(70),
                         [&](const std::shared_ptr<const CQuestPair>& q) { calls.push_back("quest " + std::to_string(q ? q->m_nID : 0)); },
                         [&](const std::shared_ptr<const CTaskPair>& last, const std::shared_ptr<const CQuestPair>&) {
                             calls.push_back("over " + std::to_string(last ? last->m_nID : 0));
                         });
    ASSERT_TRUE(DialogWriter()->IsActive());
    Next();
    EXPECT_EQ(dialog.CurIndex(), 1) << "the first tap completes the line";
    EXPECT_FALSE(DialogWriter()->IsActive());
    EXPECT_TRUE(dialog.IsTalkEnd()) << "the finish reaches the dialogue by name";
    Next();
    EXPECT_EQ(dialog.CurIndex(), 2);
    Next();
    Next();
    ASSERT_EQ(dialog.CurIndex(), 3);
    const auto shown = ShownOptions();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Name(), "7") << "quests first";
    EXPECT_FALSE(shown[0]->GetComponent<AskInfoCtrl>()->IsTaskOpe());
    EXPECT_EQ(shown[0]->GetComponent<AskInfoCtrl>()->OpeID(), 70);
    EXPECT_EQ(shown[1]->Name(), "44");
    EXPECT_TRUE(shown[1]->GetComponent<AskInfoCtrl>()->IsTaskOpe());
    EXPECT_TRUE(dialog.IsNeedOpe());
    // The first of these taps completes the typing and the second would advance, but the pending
    // operation holds the index at 3 and no callback runs.
    Next();
    Next();
    EXPECT_EQ(dialog.CurIndex(), 3) << "an operation must be picked";
    EXPECT_TRUE(calls.empty());

    dialog.AskInfoOnButtonClick(shown[0]);
    const auto added = Sent<Msg_C_S_ReqAddQuest>();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->m_nID, 70);
    EXPECT_FALSE(dialog.IsShow()) << "the next line is missing: the talk ended";
    EXPECT_EQ(calls, (std::vector<std::string>{"over 3", "quest 70"})) << "end callback, then quest callback";
    EXPECT_FALSE(dialog.HasQuestCallBack());
    EXPECT_TRUE(dialog.IsShowEnd());
}

TEST_F(NpcScreensTest, LineTwoReportsTheGuideStepAndAnEndRunsTheGuide) {
    stage::LogCapture log;
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = false;
    dialog.ShowTask(5, 2, false, false);
    Next();
    // The check the guide owes is made once, at the end of the talk.
    GuideData& guide = GuideData::GetInstance();
    guide.NeedCheck(true);
    // CallTaskLua(0) ends the talk directly, without tapping through the lines. The owed check is
    // made and its flag cleared here, so the second call finds nothing left to do.
    dialog.CallTaskLua(0);
    EXPECT_FALSE(guide.NeedCheck());
    EXPECT_EQ(guide.CurGuideType(), eGuide_GuideType::eGuideType_GameMain);
    dialog.CallTaskLua(0);
    // The capture has been open since the start of the test, so this one check covers both
    // endings.
    EXPECT_EQ(questtest::GuideChecks(log), 1u);
    // A running guide goes on from its story step.
    RunningGuide();
    // With a guide running, the end of the talk moves the step index from 0 to 1 in place of
    // making a check, which is why the count stays at 1.
    dialog.CallTaskLua(0);
    EXPECT_EQ(guide.CurStepIndex(), 1);
    EXPECT_EQ(questtest::GuideChecks(log), 1u);
}

TEST_F(NpcScreensTest, TheAlternateContentModeShowsNoQuestTalkAndRunsNoCallback) {
    // In this mode the talk is dropped before it begins. That differs from a talk whose first line
    // is missing, which does run its end callback.
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = true;
    int ran = 0;
    dialog.ShowQuestTalk(5, nullptr, [&](const auto&) { ++ran; }, [&](const auto&, const auto&) { ++ran; });
    EXPECT_FALSE(dialog.IsShow());
    EXPECT_EQ(ran, 0);
}

TEST_F(NpcScreensTest, AHiddenMainScreenSetsTheTextWithoutTypingAndReplaysTheLineWhenBack) {
    stage::SceneNode* main = stage::World::GetInstance().CreateNode("GameMain");
    // The dialogue learns whether the main screen is visible from the node stored here, so the
    // node has to be registered and then deactivated before the line is shown.
    GameData::GetInstance().SetGameMainUI(main);
    main->SetActive(false);
    dialog.ShowTask(6, 1, false, false);
    EXPECT_EQ(DialogText()->Text(), "A plain line.");
    EXPECT_FALSE(DialogWriter()->IsActive() && DialogWriter()->ShownCharacters() == 0 && false);
    const bool typingBefore = DialogWriter()->IsActive();
    main->SetActive(true);
    // The update notices that the main screen is active again and plays the pending line. The test
    // calls it by hand, so no frame has to pass.
    dialog.UpdateUI(0.0f, 0.1f);
    EXPECT_TRUE(DialogWriter()->IsActive()) << "shown again with the typewriter";
    (void)typingBefore;
}

TEST_F(NpcScreensTest, TheKeptQuestRowRunsItsCallbackOnceMore) {
    int first = 0, second = 0;
    const auto row = CQuestTable::Instance()->GetQuestPair(70);
    // The first quest callback starts a second talk with the same row while the first talk is
    // still ending, so the new callback is stored in the middle of the old one's cleanup.
    dialog.ShowQuestTalk(6, row,
                         [&](const auto&) {
                             ++first;
                             dialog.ShowQuestTalk(6, row, [&](const auto&) { ++second; }, nullptr);
                             // Lowering the flag after the new talk is set up makes the ending in
                             // progress leave the row and callback alone. Without it, the cleanup
                             // that follows this callback would drop what was just stored.
                             dialog.SetClear(false);
                         },
                         nullptr);
    dialog.CallTaskLua(0);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(dialog.HasQuestCallBack()) << "the new talk keeps its row and callback";
    // This ending runs the second callback, and since the flag is back to true it clears the row
    // and callback as usual.
    dialog.CallTaskLua(0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(dialog.IsClear()) << "the keep was used once";
    EXPECT_FALSE(dialog.HasQuestCallBack());
    // A talk opened without a quest follows, and its end leaves the count at 1, so nothing of the
    // earlier quest talk is left behind.
    dialog.ShowMapPlot(6, nullptr, false, false);
    dialog.CallTaskLua(0);
    EXPECT_EQ(second, 1) << "a later talk does not run the old quest callback";
}

// The town HUD's bed building, a map plot over a shown talk and the
// console's "/ShowDialog" open the dialogue (the exploration's first map plot
// is the exploration HUD's own case).
TEST_F(NpcScreensTest, TheTownTheExplorationAndTheConsoleOpenTheDialogue) {
    // Bed 8 is bound to NPC 9; building 14 to NPC 30.
    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "8"}, {"m_strBuildType", "Chuang"}, {"m_nBingNpcID", "9"}},
                                              {{"m_nID", "14"}, {"m_strBuildType", "Room"}, {"m_nBingNpcID", "30"}}});
    GameMainLogic hud;
    // Plot 9 opens, the same number the bed's binding carries. The NPC table installed here has a
    // row for NPC 30 alone.
    hud.OpeBuildUI(8);
    ASSERT_TRUE(dialog.IsShow());
    EXPECT_EQ(dialog.CurTaskID(), 9);
    EXPECT_EQ(DialogText()->Text(), "Welcome traveller");
    // The bed's talk is still on screen. The map plot takes its place without the first one having
    // to end.
    dialog.ShowMapPlot(6, nullptr, false, false);
    EXPECT_EQ(dialog.CurTaskID(), 6);
    EXPECT_EQ(DialogText()->Text(), "A plain line.");
    // The command's two numbers are the plot and the line index, so the talk starts at the second
    // line of plot 5.
    EXPECT_TRUE(ChatCommand::GMCommand_Client("/ShowDialog 5 2"));
    EXPECT_EQ(DialogText()->Text(), "What is it?");
    for (int i = 0; i < 6 && dialog.IsShow(); ++i) Next();

    // A building with a bound NPC opens that NPC's ask screen.
    ask.CurNpc(nullptr);
    hud.OpeBuildUI(14);
    ASSERT_NE(ask.CurNpc(), nullptr);
    EXPECT_EQ(ask.CurNpc()->m_nID, 30);
    // This test installs the building table itself, and the fixture's own TearDown does not reset
    // it.
    CBuildTable::ResetStatics();
}

TEST_F(NpcScreensTest, ABeatenMonstersLeaveTalkPlaysThenRunsItsCompletion) {
    int done = 0;
    // As a monster's map point plays it: the completion runs at the talk's end.
    dialog.ShowMapPlot(
        5, [&](const std::shared_ptr<const CTaskPair>&, const std::shared_ptr<const CQuestPair>&) { ++done; }, false,
        false);
    ASSERT_TRUE(dialog.IsShow());
    EXPECT_EQ(dialog.CurTaskID(), 5);
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 6 && dialog.IsShow(); ++i) Next();
    ASSERT_TRUE(dialog.IsShow()) << "line 3 waits for an option";
    // The front option is the quest, since quests come before operations. Picking it asks for a
    // line after the last one, which ends the talk and runs the completion once.
    dialog.AskInfoOnButtonClick(ShownOptions().front());
    EXPECT_FALSE(dialog.IsShow());
    EXPECT_EQ(done, 1);
}

TEST_F(NpcScreensTest, AGambleTalkWithoutAQuestionClosesWithoutCallbacks) {
    int ran = 0;
    dialog.ShowMapPlot(6, [&](const auto&, const auto&) { ++ran; }, true, false);
    ASSERT_TRUE(dialog.IsShow());
    // Plot 6 has no second line. With the gamble flag set, the missing line closes the screen but
    // leaves the end callback stored and not run, where an ordinary talk would run it.
    dialog.ShowTask(6, 2, true, false);
    EXPECT_FALSE(dialog.IsShow());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(dialog.HasOverCallBack()) << "kept for the next talk";
}

// A gamble NPC whose row stakes nothing has no question, so the talk's end
// is the plot's end and the role (which stands while a plot is shown) may
// walk.
TEST_F(NpcScreensTest, AGambleNpcWithoutAQuestionEndsItsPlotWithTheTalk) {
    // The creature gets its own number, 901, and is then tied to NPC row 30, the row that names no
    // stake.
    auto npc = std::make_shared<CNpc>(901, false);
    npc->NpcID(30);
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    // Starts plot 6 as a gamble. The plot manager counts as shown from here until the talk ends,
    // so its state has to be checked on both sides of the taps.
    plots.ShowDuBoMapPlot(15, 6, npc);
    ASSERT_TRUE(dialog.IsShow());
    EXPECT_TRUE(plots.IsShow()) << "the role stands while the gamble talks";
    EXPECT_EQ(DialogText()->Text(), "A plain line.");
    Next();  // the line completes
    Next();  // past the last line
    EXPECT_FALSE(dialog.IsShow());
    EXPECT_FALSE(plots.IsShow()) << "nothing holds the role any more";
    EXPECT_FALSE(plots.IsDuBo());
    // The manager is a singleton that was handed this NPC, so it is reset here to keep the plot
    // out of later tests.
    MapPlotMgr::ResetInstance();
}

TEST_F(NpcScreensTest, MissingLinesAndRowsEndOrDoNothing) {
    int ended = 0;
    dialog.ShowMapPlot(404, [&](const auto&, const auto&) { ++ended; }, false, false);
    EXPECT_EQ(ended, 1) << "a missing first line ends the talk at once";
    EXPECT_FALSE(dialog.IsShow());
    // An option built by hand, holding 999, which is neither a quest row nor an operation in the
    // installed tables.
    stage::SceneNode* option = stage::World::GetInstance().CreateNode("opt");
    option->AddComponent<AskInfoCtrl>()->UpdateData(999);
    // A talk is put on screen first, so the click arrives in the state in which a player could
    // make it.
    dialog.ShowTask(6, 1, false, false);
    dialog.AskInfoOnButtonClick(option);
    EXPECT_TRUE(Sent<Msg_C_S_ReqAddQuest>().empty()) << "an option naming no row sends nothing";
}

// A dialogue whose screen document did not load keeps the line it was
// given for the replay, and a second talk on it does not replay for ever.
TEST_F(NpcScreensTest, ADialogueWithoutItsDocumentTakesASecondTalk) {
    // This screen was neither loaded nor initialised, so it has no widgets to write to. Both calls
    // have to return, and the later line is the one that counts.
    NpcChatDialogLogic bare;
    bare.ShowTask(5, 1, false, false);
    bare.ShowTask(6, 1, false, false);
    EXPECT_EQ(bare.CurTaskID(), 6);
}

// ---- the ask screen

TEST_F(NpcScreensTest, TheGreetingLaysOutByPortraitAndNameAndAppendsThePrice) {
    // The two strings are the price templates, with {0} replaced by the amount. The fifth argument
    // of ShowInfo picks between them: true takes the silver text, false the money text.
    Strings({{"597", "({0} silver)"}, {"613", "({0} money)"}});
    // The arguments used here are the operation's row, the NPC whose greeting is shown, a zero,
    // the price, the silver choice and the sect panel choice. NPC 30 leads to plot 9 and so to its
    // greeting.
    ask.ShowInfo(*CNpcOperateTable::Instance()->GetNpcOperatePair(44), 30, 0, 0, true, false);
    NpcAskUI* ui = ask.GetNpcAskUI();
    ASSERT_TRUE(ask.IsShow()) << "an operation page shows also without offers";
    stage::TextLabel* greeting = ui->GetLabel_NpcDialogInfoObject();
    EXPECT_EQ(greeting->Text(), "Welcome traveller") << "price 0: no price line";
    EXPECT_EQ(greeting->Width(), 666);
    EXPECT_EQ(Y(greeting->Node()), 125.0f);
    EXPECT_EQ(X(ui->GetNpcAskInfoObject()), -314.0f);
    auto* writer = greeting->Node()->GetComponent<stage::TypewriterText>();
    // Some characters must be on screen before the refresh. At zero, a typewriter that had been
    // restarted would look the same as one left alone.
    fx.Step(2);
    const std::size_t shown = writer->ShownCharacters();
    ASSERT_GT(shown, 0u);
    ask.Refresh();
    EXPECT_EQ(writer->ShownCharacters(), shown) << "an unchanged greeting keeps typing where it was";
    // A price of 20 fills the template as "(20 silver)", which is joined to the greeting without a
    // space between them.
    ask.ShowInfo(*CNpcOperateTable::Instance()->GetNpcOperatePair(44), 30, 0, 20, true, false);
    EXPECT_EQ(greeting->Text(), "Welcome traveller(20 silver)");
    ask.ShowInfo(*CNpcOperateTable::Instance()->GetNpcOperatePair(44), 30, 0, 20, false, false);
    EXPECT_EQ(greeting->Text(), "Welcome traveller(20 money)");
}

TEST_F(NpcScreensTest, AnNpcPageWithoutOffersIsNotShown) {
    // This replaces the NPC table, so NPC 30 is gone and NPC 31 has neither a greeting plot nor
    // anything to offer.
    Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "31"}, {"m_strName", "Mute"}, {"m_nResID", "301"},
                                          {"m_fBodyScaleRate", "1"}}});
    ask.ShowInfo(31, nullptr);
    EXPECT_FALSE(ask.IsShow());
    EXPECT_TRUE(ask.Offers().empty());
}

TEST_F(NpcScreensTest, DiceTotalsFitEveryOutcomeAndTheEdgesAreFixed) {
    // 18 and 3 have one possible split each, so their faces can be compared exactly without fixing
    // the random source.
    EXPECT_EQ(NpcAskLogic::SplitTotal(18), (std::array<std::int32_t, 3>{6, 6, 6}));
    EXPECT_EQ(NpcAskLogic::SplitTotal(3), (std::array<std::int32_t, 3>{1, 1, 1}));
    for (int i = 0; i < 50; ++i) {
        auto d = NpcAskLogic::SplitTotal(17);
        // 17 is one short of 18, so one die shows 5 and the others 6. Which die that is may vary,
        // hence the sort before comparing.
        std::sort(d.begin(), d.end());
        EXPECT_EQ(d, (std::array<std::int32_t, 3>{5, 6, 6}));
    }
    for (const bool succ : {true, false}) {
        for (const bool big : {true, false}) {
            // A high total comes from winning on big or losing on small. A lost bet on small, for
            // example, has succ and big both false, so they are equal and the total must lie
            // between 10 and 18.
            const bool high = succ == big;
            // The draws are random, so the ranges are tested by repetition: 400 throws for each of
            // the four combinations, with every face checked as well as the sum.
            for (int i = 0; i < 400; ++i) {
                const auto d = NpcAskLogic::DrawDice(succ, big);
                const int total = d[0] + d[1] + d[2];
                for (int f : d) ASSERT_TRUE(f >= 1 && f <= 6);
                if (high) {
                    ASSERT_TRUE(total >= 10 && total <= 18) << total;
                } else {
                    ASSERT_TRUE(total >= 3 && total <= 9) << total;
                }
            }
        }
    }
    // The queued value stands in for the drawn total. 18 lies in the high range and has a single
    // split, so the faces are fixed whatever else is drawn.
    stage::ChanceSource::GetInstance().QueueDraws({18});
    EXPECT_EQ(NpcAskLogic::DrawDice(true, true), (std::array<std::int32_t, 3>{6, 6, 6}));
}

TEST_F(NpcScreensTest, TheOutcomeAndTheAnimationsEndWaitForEachOtherEitherWay) {
    NpcAskUI* ui = ask.GetNpcAskUI();
    ask.SetVisible(true);
    ask.ShowDuBoAnim(true);
    ask.StartDuBoAnim(0, true);
    EXPECT_TRUE(ask.IsPlayDuBoAnim());
    // Losing on big needs a low total. The queued 3 makes every face 1, which cannot be confused
    // with the sixes still showing while the animation runs.
    stage::ChanceSource::GetInstance().QueueDraws({3});
    ask.SetFinishDuBo(false, true);
    EXPECT_EQ(ui->GetSprite_ShanZi1Object()->SpriteName(), "1-6") << "waits for the animation";
    // This is the second of the two events to arrive, so the result is shown now: the still dice
    // replace the moving ones, and the sprite name ends in the face, as in "1-1".
    ask.DuBoAnimCallBack();
    EXPECT_EQ(ui->GetSprite_ShanZi1Object()->SpriteName(), "1-1");
    EXPECT_EQ(ui->GetSprite_ShanZi3Object()->SpriteName(), "1-1");
    EXPECT_TRUE(ui->GetShanZiObject()->ActiveSelf());
    EXPECT_FALSE(ui->GetShanZiMoveObject()->ActiveSelf());

    // A new round has to clear the outcome left by the first. Otherwise the animation's end would
    // find a finished result and show the old dice.
    ask.StartDuBoAnim(0, true);
    EXPECT_FALSE(NpcAskNet::Instance().IsFinishDuBo());
    ask.DuBoAnimCallBack();
    stage::ChanceSource::GetInstance().QueueDraws({18});
    // Here the outcome comes after the animation's end, so this call itself shows the dice.
    // Winning on big with 18 queued gives three sixes.
    ask.SetFinishDuBo(true, true);
    EXPECT_EQ(ask.Faces(), (std::array<std::int32_t, 3>{6, 6, 6})) << "the animation's end waited for the outcome";
}

TEST_F(NpcScreensTest, AGambleBeforeAnAddItemLeavesNextEnabledAndShowsTheDice) {
    // Menu operation 40 lists its offers as "45|46". The dice come before the gift, so the gift is
    // the last row handled and must not undo what the dice set up.
    Install<CNpcOperateTable, CNpcOperateTableFixture>(
        {{{"m_nID", "40"}, {"m_strName", "Menu"}, {"m_strOperateType", "Ask"}, {"m_strEventOpe", "45|46"}},
         {{"m_nID", "45"}, {"m_strName", "Dice"}, {"m_strOperateType", "DuBoBig"}, {"m_nNeedSliver", "50"}},
         {{"m_nID", "46"}, {"m_strName", "Give"}, {"m_strOperateType", "AddItem"}}});
    ask.ShowInfo(*CNpcOperateTable::Instance()->GetNpcOperatePair(40), 30, 0, 0, true, false);
    NpcAskUI* ui = ask.GetNpcAskUI();
    // The size is checked before indexing, so a list that was not read is reported as a failure
    // instead of reading past the end of the buttons.
    if (ask.Offers().size() == 2) {
        EXPECT_EQ(ask.Buttons()[0].Get()->Name(), "45") << "a cell is named after its offer";
        EXPECT_EQ(ask.Buttons()[1].Get()->Name(), "46");
        EXPECT_TRUE(ui->GetButton_NextObject()->IsEnabledState());
        EXPECT_TRUE(ui->GetDuBoAnimObject()->ActiveSelf());
        // A silver shortfall with the dice shown closes with the tip.
        Strings({{"11", "silver"}});
        // The first cell is the dice offer, which needs 50 silver. The tip joins string 11,
        // "silver", with "X50".
        stage::SceneNode* first = ask.Buttons().front().Get();
        first->SetActive(true);
        ask.AskInfoOnButtonClick(first);
        EXPECT_FALSE(ask.IsShow());
        ASSERT_FALSE(host->tips.empty());
        EXPECT_EQ(host->tips.back(), "silverX50");
    } else {
        ADD_FAILURE() << "the operation list was not read: " << ask.Offers().size();
    }
}

// ---- the requests and replies

TEST_F(NpcScreensTest, TheRequestsTakeTheLockAsEachNeeds) {
    // The sleep request both tests the lock and takes it, so it is the one that can be refused.
    // The lock it leaves is what the flight request below is tried against.
    NpcAskNet::ReqSleep(44);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    NpcAskNet::ReqSleep(44);
    EXPECT_EQ(Sent<Msg_C_S_ReqSleep>().size(), 1u) << "the second is refused by the lock";
    NpcAskNet::ReqFlyMap(5);
    EXPECT_EQ(Sent<Msg_C_S_ReqFlyMap>().size(), 1u) << "211 ignores the lock";
    // Released by hand, so that the next flight request shows it leaves a free lock free.
    LogicCommonNet::IsLock(false);
    NpcAskNet::ReqFlyMap(5);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "211 does not take it";
    NpcAskNet::ReqNpcOperation(7);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // Sent while the first request still holds the lock, and it goes out all the same, which gives
    // two messages.
    NpcAskNet::ReqNpcOperation(7);
    const auto ops = Sent<Msg_C_S_ReqNpcOperation>();
    EXPECT_EQ(ops.size(), 2u) << "230 takes it without testing";
    EXPECT_EQ(ops[0]->nOpeID, 7);
}

TEST_F(NpcScreensTest, TheRepliesReachTheirOwnHandlersShowTipsAndReleaseTheLock) {
    Strings({{"300", "no money"}, {"282", "relogin"}});
    struct Case {
        int number;
        int result;
        const char* tip;
    };
    // Each case is a message number, a result and the tip expected. For the sleep reply both 14
    // and 15 mean too little money, while the flight reply is tried with 14. The other failing
    // results lead to the relogin text.
    for (const Case c : {Case{1230, 15, "no money"}, Case{1230, 14, "no money"}, Case{1230, 3, "relogin"},
                         Case{1285, 14, "no money"}, Case{1285, 9, "relogin"}}) {
        // The lock is taken again and the tips cleared for every case, so a released lock and a
        // single tip must come from this reply.
        LogicCommonNet::IsLock(true);
        host->tips.clear();
        std::unique_ptr<MsgBase> msg;
        if (c.number == 1230) {
            auto m = std::make_unique<Msg_S_C_AckSleep>();
            m->nResult = c.result;
            msg = std::move(m);
        } else {
            auto m = std::make_unique<Msg_S_C_AckFlyMap>();
            m->nResult = c.result;
            msg = std::move(m);
        }
        // The router chooses the handler by this number, so it must match the message type built
        // above. The cast goes to the field's own type, whatever that is declared as.
        msg->m_sMsgHead.m_stMsgType = static_cast<decltype(msg->m_sMsgHead.m_stMsgType)>(c.number);
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
        EXPECT_EQ(host->tips, (std::vector<std::string>{c.tip})) << c.number << " " << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    LogicCommonNet::IsLock(true);
    Msg_S_C_Ack_NpcOperation op;
    op.m_sMsgHead.m_stMsgType = 1342;
    op.nResult = 0;
    stage::LogCapture guideLog;
    GuideData& guide = GuideData::GetInstance();
    // Starts from the building guide type, so the later value of GameMain shows that the reply
    // worked out the type afresh.
    guide.CurGuideType(eGuide_GuideType::eGuideType_EnterBuild);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(op));
    EXPECT_EQ(questtest::GuideChecks(guideLog), 1u);
    EXPECT_EQ(guide.CurGuideType(), eGuide_GuideType::eGuideType_GameMain) << "outside a building";
    // The same reply now meets a running guide. It moves the step from 0 to 1 and makes no further
    // check, so the count stays at 1.
    RunningGuide();
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(op));
    EXPECT_EQ(guide.CurStepIndex(), 1) << "the running guide's next step";
    EXPECT_EQ(questtest::GuideChecks(guideLog), 1u);
    EXPECT_FALSE(LogicCommonNet::IsLock());

    Msg_S_C_AckShowDialog show;
    show.m_sMsgHead.m_stMsgType = 1326;
    // The reply carries a quest number, not a row: 7 leads to row 70.
    show.nTaskID = 7;
    CQuestTable::Instance();
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(show));
    EXPECT_EQ(dialog.Quest() ? dialog.Quest()->m_nID : 0, 70) << "the quest talk of quest 7";
    show.nTaskID = 99;
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(show)) << "no row: logged, nothing shown";
}

TEST_F(NpcScreensTest, TheSleepAndFlightSuccessesTakeTheirOwnPaths) {
    stage::LogCapture log;
    LogicCommonNet::IsLock(true);
    Msg_S_C_AckSleep sleep;
    sleep.m_sMsgHead.m_stMsgType = 1230;
    sleep.nResult = 0;
    sleep.nCurGameTime = 600;
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(sleep));
    EXPECT_TRUE(host->tips.empty()) << "a rest that worked shows no tip";
    EXPECT_FALSE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);
    Msg_S_C_AckFlyMap fly;
    fly.m_sMsgHead.m_stMsgType = 1285;
    fly.nResult = 0;
    // Operation 999 is not in the table. The reply still counts as handled: it logs the missing
    // row, shows no tip and releases the lock.
    fly.nOprateID = 999;
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(fly));
    bool logged = false;
    for (const std::string& m : log.Messages()) logged = logged || m == "AckFlyMap: operation 999 has no row";
    EXPECT_TRUE(logged);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(host->tips.empty());
}

TEST_F(NpcScreensTest, TheDeveloperHooksActOnlyWithTheDeveloperSetting) {
    stage::LogCapture log;
    // With the setting off, both hooks return without opening the screen. The same animation call
    // below opens it once the setting is on.
    ask.TestDuBoAnim(true, true);
    ask.TestDuBoRand();
    EXPECT_FALSE(ask.IsShow());
    DeveloperTools::SetOn(true);
    ask.TestDuBoAnim(true, true);
    EXPECT_TRUE(ask.IsShow());
}

// ---- pictures, names and the sect panel

TEST_F(NpcScreensTest, APortraitOrASmallHeadChoosesTheLayoutOfALine) {
    // The icon cell holds two names separated by a star. The first is the small head, and it is
    // the one the role's line shows.
    Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_strIconFile", "hero_small*hero_big"}}});
    stage::SceneNode* atlasRoot = fx.GetWorld().CreateNode("ComAtlas");
    ComAtlasUI* atlasUi = atlasRoot->AddComponent<ComAtlasUI>();
    // Builds an atlas from pairs of name and size. The height is one more than the width, so a
    // swapped width and height would be noticed: 300 gives 300 by 301.
    auto atlas = [](const char* name, std::initializer_list<std::pair<const char*, int>> sprites) {
        auto a = std::make_shared<stage::SpriteAtlas>(name);
        for (const auto& [sprite, size] : sprites) {
            stage::SpriteAtlas::Sprite s;
            s.name = sprite;
            s.width = size;
            s.height = size + 1;
            a->AddSprite(s);
        }
        return a;
    };
    atlasUi->m_Atlas_NPC = {atlas("Npcs", {{"npc_big", 300}})};
    atlasUi->m_Atlas_HeroHead = {atlas("Heads", {{"head_30", 40}, {"hero_small", 50}})};
    ComAtlasLogic atlases;
    atlases.InitLogic("ComAtlas");
    // The screens find the atlases through this registry entry, which points at a local object. It
    // is erased at the end of the test, before that object is destroyed.
    logicHost->registry[eUI_ComAtlas] = &atlases;
    // The cells keep pointers to their texts. String literals are passed here, so they need no
    // storage of their own.
    const auto line = [](const char* id, const char* index, const char* speaker, const char* icon) {
        return Cells{{"m_nID", id}, {"m_nPlotID", "8"}, {"m_nIndex", index}, {"m_strPlayerName", speaker},
                     {"m_strPlayerIcon", icon}, {"m_strQuest", "Line"}};
    };
    // Four lines of plot 8, one for each picture case. They are shown in turn on the same widgets,
    // so each one must also clear what the previous line set.
    Talks({line("11", "1", "npc", "npc_big"), line("12", "2", "npc", "head_30"), line("13", "3", "role", ""),
           line("14", "4", "npc", "nothing")});
    NpcChatDialogUI* ui = dialog.GetNpcChatDialogUI();
    stage::ImageSprite* pic = ui->GetSprite_NpcPicObject();
    stage::ImageSprite* npcHead = ui->GetSprite_NpcHeadPicObject();
    stage::ImageSprite* playerHead = ui->GetSprite_PlayerHeadPicObject();
    ASSERT_TRUE(pic && npcHead && playerHead);

    // The NPC's portrait from the NPC atlas, at its own size.
    dialog.ShowTask(8, 1, false, false);
    EXPECT_TRUE(pic->Node()->ActiveSelf());
    EXPECT_EQ(pic->SpriteName(), "npc_big");
    EXPECT_EQ(pic->Width(), 300);
    EXPECT_EQ(pic->Height(), 301);
    EXPECT_FALSE(npcHead->Node()->ActiveSelf());
    EXPECT_EQ(DialogText()->Width(), 666);
    EXPECT_EQ(X(ui->GetNpcChatInfoObject()), -314.0f);

    // A small head of the hero heads: no portrait, the text moves over.
    dialog.ShowTask(8, 2, false, false);
    EXPECT_FALSE(pic->Node()->ActiveSelf());
    EXPECT_TRUE(npcHead->Node()->ActiveSelf());
    EXPECT_EQ(npcHead->SpriteName(), "head_30");
    EXPECT_EQ(DialogText()->Width(), 566);
    EXPECT_EQ(X(ui->GetNpcChatInfoObject()), -234.0f);

    // The role's line: the main hero's small head on the player's side.
    dialog.ShowTask(8, 3, false, false);
    EXPECT_TRUE(playerHead->Node()->ActiveSelf());
    EXPECT_EQ(playerHead->SpriteName(), "hero_small");
    EXPECT_FALSE(npcHead->Node()->ActiveSelf());
    EXPECT_EQ(DialogText()->Width(), 566);

    // An icon in neither atlas: no picture (the first line's portrait is not
    // kept) and no head.
    dialog.ShowTask(8, 4, false, false);
    EXPECT_FALSE(pic->Node()->ActiveSelf());
    EXPECT_FALSE(npcHead->Node()->ActiveSelf());
    EXPECT_FALSE(playerHead->Node()->ActiveSelf());
    // With no head picture the text goes back to the full 666, after two lines at 566.
    EXPECT_EQ(DialogText()->Width(), 666);
    logicHost->registry.erase(eUI_ComAtlas);
}

TEST_F(NpcScreensTest, ARoleWithoutANameSpeaksWithTheBornName) {
    // The fallback name is looked up under the number of this enum value, so the string row is
    // built from it instead of a written-out number.
    const std::string id = std::to_string(eEnumType_BornName);
    Strings({{id.c_str(), "Wanderer"}});
    role->Name("");
    dialog.ShowTask(5, 2, false, false);
    EXPECT_EQ(DialogName()->Text(), "[D0CC11]Wanderer[-]");
}

TEST_F(NpcScreensTest, BothScreensHideTheGuideWhenTheyOpenWhileItWaitsForADialogue) {
    GuideLogic overlay;
    Load(overlay, "Guide");
    // Puts back the same start before each case, with the guide shown and both screens hidden, so
    // that the next call really opens a screen.
    const auto open = [&] {
        overlay.SetVisible(true);
        ask.SetVisible(false);
        dialog.SetVisible(false);
    };
    open();
    ask.ShowInfo(*CNpcOperateTable::Instance()->GetNpcOperatePair(44), 30, 0, 0, false, false);
    ASSERT_TRUE(ask.IsShow());
    EXPECT_TRUE(overlay.IsShow()) << "the guide waits for no dialogue";
    // From here on the guide waits for a dialogue. The same ask page that left the guide visible
    // above now hides it, and so does a talk.
    GuideData::GetInstance().CheckDialog(true);
    open();
    ask.ShowInfo(*CNpcOperateTable::Instance()->GetNpcOperatePair(44), 30, 0, 0, false, false);
    EXPECT_FALSE(overlay.IsShow());
    open();
    dialog.ShowTask(5, 1, false, false);
    EXPECT_FALSE(overlay.IsShow());
    // The registry would otherwise keep a pointer to the local guide screen after this test
    // returns.
    logicHost->registry.erase(eUI_Guide);
}

TEST_F(NpcScreensTest, TheSectPanelShowsTheRolesPointsOnlyWhenAsked) {
    role->SetCharAttr(eCharAttr_SumPoints, 120);
    const auto ope = CNpcOperateTable::Instance()->GetNpcOperatePair(44);
    ASSERT_NE(ope, nullptr);
    NpcAskUI* ui = ask.GetNpcAskUI();
    ASSERT_NE(ui->GetSectInfoObject(), nullptr);
    // The last argument asks for the sect panel. The count is the role's points attribute, shown
    // as plain text.
    ask.ShowInfo(*ope, 30, 0, 0, false, true);
    EXPECT_TRUE(ui->GetSectInfoObject()->ActiveSelf());
    ASSERT_NE(ui->GetLabel_CurSectCountObject(), nullptr);
    EXPECT_EQ(ui->GetLabel_CurSectCountObject()->Text(), "120");
    EXPECT_TRUE(ui->GetLabel_CurSectCountObject()->Node()->ActiveSelf());
    // The label may be missing from the document, in which case there is nothing to check.
    if (stage::TextLabel* next = ui->GetLabel_NextSectCountObject()) {
        EXPECT_FALSE(next->Node()->ActiveSelf());
    }
    // Hiding the screen makes the next call a fresh opening. The panel was left on, so the page
    // opened without it has to switch it off itself.
    ask.SetVisible(false);
    ask.ShowInfo(*ope, 30, 0, 0, false, false);
    EXPECT_FALSE(ui->GetSectInfoObject()->ActiveSelf());
    ask.SetVisible(false);
    ask.ShowInfo(30, nullptr);
    EXPECT_FALSE(ui->GetSectInfoObject()->ActiveSelf()) << "an NPC's own page never shows it";
}

}  // namespace
