// The collect screen on its shipped document: the timed NPC operation from
// the NPC screens' seam to its result request, the start replies of the
// gathering kinds through the real reply handler, the buttons, the texts,
// the login reply's close, and the target cell; over the main role made as
// the login makes it and the real request queue.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/LifeSkills/CollectInfoCtrl.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillGet.h"
#include "Tervalo/Messages/Msg_S_C_AckLiveSkillGet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CNpcOperatePair.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/LifeSkills/LifeSkillScreenSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using itemcelltest::Install;

// Runs the collect window through its life: an opening sends a start request, the server's reply
// arms the progress, frames advance it, and a full bar asks for the result or leaves the window
// waiting. Tests open the window with OpenOperation, answer with StartReply and pass time with
// Frames, then read the widgets, the sent requests and the tips. The request lock ties these
// together: a start sets it and a reply must free it before the next start can go out.
class CollectScreenTest : public lifeskilltest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "404"}, {"m_strInfo", "fishing spot"}}, {{"m_nID", "416"}, {"m_strInfo", "plot"}},
             {{"m_nID", "434"}, {"m_strInfo", "hunt"}},         {{"m_nID", "548"}, {"m_strInfo", "search here"}},
             {{"m_nID", "549"}, {"m_strInfo", "searching"}},    {{"m_nID", "551"}, {"m_strInfo", "found nothing"}},
             {{"m_nID", "694"}, {"m_strInfo", "no network"}}});
        // The document has to be in the scene before InitLogic looks up its root by name.
        ASSERT_NE(screendoc::LoadScreen("Collect"), nullptr);
        screen = std::make_unique<CollectLogic>();
        screen->InitLogic("Collect");
        // Replies reach the window through this registry entry, not through the fixture's pointer;
        // the bare-root test swaps it for that reason.
        host->registry[eUI_Collect] = screen.get();
        // Starts hidden, so that a later IsShow is owed to the step under test.
        screen->SetVisible(false);
        // Id 41 is also the id StartReply sends back. The 3 seconds only let the NPC ask open the
        // window; the running time comes from the reply.
        row.m_nID = 41;
        row.m_nNeedTime = 3;
        row.m_strUseDes = "carving the stone";
        row.m_strSliderDes = "carving...";
    }
    void TearDown() override {
        screen->SetVisible(false);
        // Released while the base fixture's scene, which holds its widgets, still stands.
        screen.reset();
        CStringTable::ResetStatics();
        // One test sets the reachability to offline; without this reset the setting would carry
        // over into later tests.
        stage::AppInfo::ResetInstance();
        ScreenFixture::TearDown();
    }
    CollectUI& Ui() { return *screen->GetCollectUI(); }
    bool BarShown() { return Active(Ui().GetCaiJiSliderInfoObject()); }
    // The bar holds the elapsed share of the total, from 0 to 1, not seconds.
    float Bar() { return Ui().GetSlider_CaiJiObject()->Value(); }
    // A start reply through the reply handler, which releases the lock.
    static void StartReply(std::int32_t nType, std::int32_t nInterval, std::int32_t nResult = 0) {
        // A result of 0 grants the start and any other value tested here refuses it. The interval
        // is passed on raw, since its unit depends on the kind: seconds for an NPC operation,
        // milliseconds for collecting.
        Msg_S_C_AckLiveSkillGet reply;
        reply.nResult = nResult;
        reply.nLiveType = nType;
        reply.nLiveSkillID = 41;
        reply.nIntervalTime = nInterval;
        LiveSkillNet::Instance().ProcessMsg(reply);
    }
    // Clears the sent list first, so that Sent afterwards holds just what this opening sent.
    void OpenOperation() {
        ClearSent();
        screen->ShowNpcOperate(&row);
    }
    // The frame step is the second argument of UpdateUI; the progress adds it up, so n frames of
    // dt pass n times dt seconds.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) screen->UpdateUI(0.0f, dt);
    }

    std::unique_ptr<CollectLogic> screen;
    // Tests change this row before opening; it must outlive the window's use of it, since the
    // window is handed its address.
    CNpcOperatePair row;
};

TEST_F(CollectScreenTest, AnNpcOperationStartsHidesItsExitsAndAsksForItsResultWhenFull) {
    OpenOperation();
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->CurShowType(), CollectLogic::eType_NpcOprate);
    // An NPC operation shows no item and hides both exits. From here until the reply the player
    // cannot leave by a button, which is why a refused or unsent start has to close the window
    // itself.
    EXPECT_FALSE(Active(Ui().GetCollectItemObject()));
    EXPECT_FALSE(Active(Ui().GetButton_CloseObject()));
    EXPECT_FALSE(Active(Ui().GetButton_EndObject()));
    EXPECT_TRUE(Active(Ui().GetButton_StartObject()));
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(Active(Ui().GetLabel_TipsObject()));
    EXPECT_EQ(Ui().GetLabel_DescObject()->Text(), "carving the stone");
    EXPECT_EQ(Ui().GetLabel_CaijiObject()->Text(), "carving...");
    auto sent = Sent<Msg_C_S_ReqLiveSkillGet>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nLiveType, eLiveSkill_NpcOperate);
    EXPECT_EQ(sent[0]->nLiveSkillID, 41);
    // Start and result share one message type; the bStart and bHaveDrop flags tell them apart,
    // here true and false, at the finish false and true.
    EXPECT_TRUE(sent[0]->bStart);
    EXPECT_FALSE(sent[0]->bHaveDrop);

    // Interval 2, taken as whole seconds.
    StartReply(eLiveSkill_NpcOperate, 2);
    EXPECT_TRUE(screen->IsStartCollect());
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(Active(Ui().GetButton_StartObject()));
    EXPECT_EQ(screen->TotalCollectTime(), 2.0f);
    // "Button_Close" does nothing while it runs.
    screen->Button_CloseOnButtonClick(nullptr);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->IsStartCollect());
    // Drops the start request, so that the empty check below proves nothing goes out before the
    // bar is full.
    ClearSent();
    Frames(3, 0.5f);
    // Three frames of 0.5 make 1.5 of 2 seconds, so 0.75.
    EXPECT_FLOAT_EQ(Bar(), 0.75f);
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillGet>().empty());
    // The fourth frame brings the sum to exactly 2.0, and reaching the total is enough; it need
    // not be passed.
    Frames(1, 0.5f);
    sent = Sent<Msg_C_S_ReqLiveSkillGet>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nLiveType, eLiveSkill_NpcOperate);
    EXPECT_EQ(sent[0]->nLiveSkillID, 41);
    EXPECT_FALSE(sent[0]->bStart);
    EXPECT_TRUE(sent[0]->bHaveDrop);
    EXPECT_FALSE(screen->IsShow());
    // Closing puts the show type back to its default, so the next opening does not inherit the NPC
    // operation.
    EXPECT_EQ(screen->CurShowType(), CollectLogic::eType_Collect);
    EXPECT_EQ(screen->TotalCollectTime(), 0.0f);
    EXPECT_FALSE(screen->IsStartReqCollect()) << "the reset after the finish clears the time-up flag";
}

TEST_F(CollectScreenTest, TheNpcAskOpensTheWindowOnlyWithTheItemsAndATime) {
    NpcAskLogic ask;
    // The items an operation removes are also its condition: two of item 1001 must be in the bag.
    row.m_dicRemoveItem.Set(1001, 2);
    row.m_strNeedWarning = "bring two stones";
    // Hold adds to what is there: after this call the bag has one piece, short of two, and the
    // second call below makes it enough.
    world.Hold(1001, 1);
    ClearSent();
    ask.TrySlider(row);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_EQ(Tips(), std::vector<std::string>{"bring two stones"});
    world.Hold(1001, 1);
    // With the items now complete, a time of 0 is the one thing left that keeps the window closed.
    row.m_nNeedTime = 0;
    ask.TrySlider(row);
    EXPECT_FALSE(screen->IsShow());
    row.m_nNeedTime = 3;
    ask.TrySlider(row);
    EXPECT_TRUE(screen->IsShow());
    // The sent list was cleared before the first try, so one request in total also shows that the
    // two failed tries sent nothing.
    ASSERT_EQ(Sent<Msg_C_S_ReqLiveSkillGet>().size(), 1u);
    EXPECT_EQ(screen->NpcOperatePair()->m_nID, 41);
}

TEST_F(CollectScreenTest, NpcOperationIntervalsAreWholeSecondsAndZeroNeverArrives) {
    struct Case {
        std::int32_t interval;
        bool reaches;
        float total;
    };
    // Zero and negative intervals must not arm the progress, as a total of 0 would leave nothing
    // to run against.
    for (const Case c : {Case{0, false, 0.0f}, Case{-3, false, 0.0f}, Case{1, true, 1.0f}, Case{7, true, 7.0f}}) {
        OpenOperation();
        StartReply(eLiveSkill_NpcOperate, c.interval);
        EXPECT_EQ(screen->IsStartCollect(), c.reaches) << c.interval;
        if (c.reaches) {
            EXPECT_EQ(screen->TotalCollectTime(), c.total) << c.interval;
        }
        // Brings the window back to its resting state, so that the next interval does not meet a
        // running or waiting one.
        screen->CloseCollect();
    }
    // One second exactly, as the float32 frames add up.
    OpenOperation();
    StartReply(eLiveSkill_NpcOperate, 1);
    ClearSent();
    // Nine steps of 0.1 stay below 1. Added up in float32, ten come to slightly more than 1, so
    // the tenth frame finishes; a sum that fell just short would need an eleventh.
    Frames(9, 0.1f);
    EXPECT_TRUE(screen->IsShow());
    Frames(1, 0.1f);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_EQ(Sent<Msg_C_S_ReqLiveSkillGet>().size(), 1u);
}

TEST_F(CollectScreenTest, TheProgressEndsAtTheFrameTheFloat32ModelCounts) {
    // The expected counts come from a separate Python model of the float32 sums, one line per case
    // with the frame step, the total and the frame count to match.
    const std::string command = externaltool::Python() + " " + externaltool::Fixture("item_float32.py") + " timer";
    std::istringstream lines(externaltool::RunCommand(command).out);
    std::string delta;
    float total = 0.0f;
    int shown = 0, up = 0, cases = 0;
    while (lines >> delta >> total >> shown >> up) {
        // Needed before the loop: a hidden window does not advance, and the frames would run up to
        // the cap.
        screen->SetVisible(true);
        screen->StartCollect(total);
        ASSERT_TRUE(screen->IsStartCollect()) << total;
        int frames = 0;
        // The cap turns a progress that never ends into a failed count instead of a hanging test.
        while (screen->IsStartCollect() && frames < 10000) {
            screen->UpdateUI(0.0f, std::stof(delta));
            ++frames;
        }
        EXPECT_EQ(frames, up) << delta << " over " << total;
        EXPECT_TRUE(screen->IsStartReqCollect());
        // StartCollect was called directly, without an NPC operation, so the end of the time sets
        // the flag but closes nothing.
        EXPECT_TRUE(screen->IsShow()) << "a collect window stays after its time";
        screen->CloseCollect();
        ++cases;
    }
    // If the script failed and printed nothing, the loop would not run and the test would pass
    // without checking anything; this catches it.
    EXPECT_GE(cases, 6);
}

TEST_F(CollectScreenTest, CollectRepliesInMillisecondsCloseBelowOneSecond) {
    // Only used to get a window on screen. The reply's own kind decides what happens, not the type
    // the window was opened with.
    OpenOperation();
    // 999 milliseconds are below one second and close the window, while 1000 is the smallest
    // interval tested here that runs.
    StartReply(eLiveSkill_Collect, 999);
    EXPECT_FALSE(screen->IsShow());
    OpenOperation();
    StartReply(eLiveSkill_Collect, 1000);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->IsStartCollect());
    EXPECT_EQ(screen->TotalCollectTime(), 1.0f);
    // Arrives while the first progress runs and replaces its total. The half second survives, so
    // milliseconds are not cut to whole seconds.
    StartReply(eLiveSkill_Collect, 2500);
    EXPECT_EQ(screen->TotalCollectTime(), 2.5f);
    // A search start closes; another kind does nothing.
    StartReply(eLiveSkill_UseItem, 5);
    EXPECT_TRUE(screen->IsShow());
    StartReply(eLiveSkill_Search, 5);
    EXPECT_FALSE(screen->IsShow());
    // An NPC-operation start without a row closes too.
    screen->ShowNpcOperate(nullptr);
    // Opening without a row has already closed the window; it is shown again so that the close
    // below can be credited to the reply.
    screen->SetVisible(true);
    StartReply(eLiveSkill_NpcOperate, 5);
    EXPECT_FALSE(screen->IsShow());
    // A kind out of range is refused before the screen.
    screen->SetVisible(true);
    // The window was shown just before, so that staying open means the reply never touched it.
    StartReply(42, 5);
    EXPECT_TRUE(screen->IsShow());
}

TEST_F(CollectScreenTest, EndStopsAndKeepsTheWindowAndAHiddenProgressWaits) {
    OpenOperation();
    StartReply(eLiveSkill_NpcOperate, 3);
    Frames(2, 0.5f);
    // The handler is called directly, since an NPC operation hides this button. One of three
    // seconds has passed, and stopping throws it away instead of pausing: the time is back at 0.
    screen->Button_EndOnButtonClick(nullptr);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_FALSE(screen->IsStartCollect());
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(Active(Ui().GetButton_StartObject()));
    EXPECT_EQ(screen->CollectTime(), 0.0f);
    // Not running now: the close button closes.
    screen->Button_CloseOnButtonClick(nullptr);
    EXPECT_FALSE(screen->IsShow());

    // A progress armed while hidden does not advance until shown.
    screen->StartCollect(2.0f);
    ASSERT_TRUE(screen->IsStartCollect());
    // Ten frames make 5 seconds, well over the 2 asked for, so a progress that ran while hidden
    // would have finished by now.
    Frames(10, 0.5f);
    EXPECT_EQ(screen->CollectTime(), 0.0f);
    screen->SetVisible(true);
    // The waiting frames are not made up for: after showing, the first frame counts just its own
    // 0.5.
    Frames(1, 0.5f);
    EXPECT_EQ(screen->CollectTime(), 0.5f);
}

TEST_F(CollectScreenTest, ARefusedOperationStartClosesTheWaitingWindow) {
    OpenOperation();
    // Result 5 is a refusal. The window has its exits hidden and no progress to end it, so closing
    // is the only way out for the player.
    StartReply(eLiveSkill_NpcOperate, 0, 5);
    EXPECT_FALSE(screen->IsShow());
    // A running window is not the refusal's.
    OpenOperation();
    StartReply(eLiveSkill_NpcOperate, 4);
    // The same refusal once the progress runs is ignored; it would otherwise cut off an operation
    // the server already granted.
    StartReply(eLiveSkill_NpcOperate, 0, 5);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->IsStartCollect());
}

TEST_F(CollectScreenTest, AStartTheLockDropsClosesTheWindowItsHiddenExitsWouldTrap) {
    // Another request waits for its reply: the start is not sent, no reply
    // will come, and the window that hid its close and end buttons closes.
    LogicCommonNet::IsLock(true);
    OpenOperation();
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillGet>().empty());
    EXPECT_FALSE(screen->IsShow());
    EXPECT_EQ(screen->CurShowType(), CollectLogic::eType_Collect);
    // Once the lock is free the same operation opens and starts again.
    LogicCommonNet::IsLock(false);
    // Also shows that the dropped attempt left nothing behind: one request goes out and its reply
    // starts the progress as usual.
    OpenOperation();
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(Sent<Msg_C_S_ReqLiveSkillGet>().size(), 1u);
    StartReply(eLiveSkill_NpcOperate, 2);
    EXPECT_TRUE(screen->IsStartCollect());
}

TEST_F(CollectScreenTest, TheLoginReplyClosesOnlyAWindowWhoseProgressRanOut) {
    // A search window stays after its time is up, with the flag set.
    screen->SetVisible(true);
    screen->StartCollect(1.0f);
    // Two frames of 0.5 use up the one second, which raises the flag that the login reply looks
    // at.
    Frames(2, 0.5f);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->IsStartReqCollect());
    LoginNet::GetInstance().CloseShowUI();
    EXPECT_FALSE(screen->IsShow());
    // A finished NPC operation leaves no flag behind for the next window.
    OpenOperation();
    StartReply(eLiveSkill_NpcOperate, 1);
    Frames(2, 0.5f);
    EXPECT_FALSE(screen->IsShow());
    OpenOperation();
    // This window is still waiting for its start reply. Had the finished operation left its flag
    // set, the login reply would wrongly close it.
    LoginNet::GetInstance().CloseShowUI();
    EXPECT_TRUE(screen->IsShow());
}

TEST_F(CollectScreenTest, TheShowTypesFillTheirTexts) {
    // The use-item variant: empty texts, no request; without an item it closes.
    screen->SetVisible(true);
    screen->ShowUseItem(nullptr);
    EXPECT_FALSE(screen->IsShow());
    // Old text is planted so that the empty text below proves the label was cleared, not merely
    // never filled.
    Ui().GetLabel_DescObject()->SetText("old");
    // The item table owns the pair; the test only borrows the pointer.
    const CItemPair* item = CItemTable::Instance()->GetItemPair(1001).get();
    ClearSent();
    screen->ShowUseItem(item);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->CurShowType(), CollectLogic::eType_UseItem);
    EXPECT_EQ(Ui().GetLabel_DescObject()->Text(), "");
    EXPECT_EQ(Ui().GetLabel_CaijiObject()->Text(), "");
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillGet>().empty());
    // Searching: rows 548 and 549; collecting leaves the texts.
    screen->SetCurShowType(CollectLogic::eType_Search);
    // Setting the type alone changes no label; Refresh fills them from the type.
    screen->Refresh(true);
    EXPECT_EQ(Ui().GetLabel_DescObject()->Text(), "search here");
    EXPECT_EQ(Ui().GetLabel_CaijiObject()->Text(), "searching");
    screen->SetCurShowType(CollectLogic::eType_Collect);
    screen->Refresh(true);
    EXPECT_EQ(Ui().GetLabel_DescObject()->Text(), "search here");
    // An operation row without texts, and no row at all.
    CNpcOperatePair bare;
    // An id is all this row has, so its empty texts must replace the search texts still on the
    // labels.
    bare.m_nID = 42;
    screen->ShowNpcOperate(&bare);
    EXPECT_EQ(Ui().GetLabel_DescObject()->Text(), "");
    EXPECT_EQ(Ui().GetLabel_CaijiObject()->Text(), "");
    screen->ShowNpcOperate(nullptr);
    EXPECT_FALSE(screen->IsShow());
}

TEST_F(CollectScreenTest, TheStartButtonOfflineShowsItsTip) {
    screen->SetVisible(true);
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::NotReachable);
    // The two checks come in order: first whether the device has a network, then whether the game
    // connection is up.
    screen->Button_StartOnButtonClick(nullptr);
    EXPECT_EQ(tips->tips, std::vector<std::string>{"no network"});
    // Reachable, but the game connection is down.
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
    screen->Button_StartOnButtonClick(nullptr);
    // The list is not cleared in between, so 2 means this second press added one tip of its own.
    EXPECT_EQ(tips->tips.size(), 2u);
}

TEST_F(CollectScreenTest, ResultRepliesCloseByKind) {
    struct Case {
        std::int32_t type;
        std::int32_t progress;
        bool needFight, showTips, treasure, closes, tip;
    };
    // A search result closes the window unless a fight follows. The tip appears only if nothing
    // else explains the outcome: progress 0, no tips of its own and no treasure. Progress 1 alone
    // is enough to keep it silent. An NPC operation closes without a tip, and a collect result
    // leaves the window open.
    const Case cases[] = {
        {eLiveSkill_NpcOperate, 0, false, false, false, true, false},
        {eLiveSkill_Search, 0, false, false, false, true, true},
        {eLiveSkill_Search, 1, false, false, false, true, false},
        {eLiveSkill_Search, 0, false, true, false, true, false},
        {eLiveSkill_Search, 0, false, false, true, true, false},
        {eLiveSkill_Search, 0, true, false, false, false, false},
        {eLiveSkill_Collect, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // An earlier case may have closed the window, and a closed one would make the next close
        // look right by itself.
        screen->SetVisible(true);
        tips->tips.clear();
        UIUpdate::Instance().NeedUpdateUI(false);
        screen->AckCollectGet(c.type, 1, 0, 0, 0, c.progress, 0, c.needFight, c.showTips, c.treasure);
        EXPECT_EQ(!screen->IsShow(), c.closes) << c.type;
        EXPECT_EQ(tips->tips.size(), c.tip ? 1u : 0u) << c.type;
        // The redraw is asked for in all cases, also where the window stays.
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    }
}

TEST_F(CollectScreenTest, ABareRootSkipsEveryWidgetStep) {
    screen->SetVisible(false);
    // This root has no child widgets, so each step that would touch a label, button or bar has to
    // skip it. The requests, the reply and the timer must still work without them.
    stage::SceneNode* bare = fx.GetWorld().CreateNode("Bare");
    bare->SetTag("UI/Collect");
    CollectLogic other;
    other.InitLogic("Bare");
    // Points the reply handler at the local window; without this the start reply below would go to
    // the fixture's own.
    host->registry[eUI_Collect] = &other;
    ClearSent();
    other.ShowNpcOperate(&row);
    EXPECT_EQ(Sent<Msg_C_S_ReqLiveSkillGet>().size(), 1u);
    StartReply(eLiveSkill_NpcOperate, 1);
    other.UpdateUI(0.0f, 0.5f);
    other.Refresh(true);
    other.Button_EndOnButtonClick(nullptr);
    other.CloseShowUI();
    other.CloseCollect();
    EXPECT_FALSE(other.IsStartCollect());
    // The local window dies at the end of this test, so the registry must not keep its address.
    host->registry[eUI_Collect] = screen.get();
}

// Builds target cells by hand in the collect fixture's scene, with that fixture's string rows as
// the spot titles.
class CollectInfoCtrlTest : public CollectScreenTest {
protected:
    // Makes a new cell per call, so a case never sees the state of the one before. The children
    // are added before the component, so they are there whenever it looks them up.
    CollectInfoCtrl* Cell() {
        stage::World& w = fx.GetWorld();
        stage::SceneNode* node = w.CreateNode("Target");
        w.CreateNode("Sprite_BtnBg", node)->AddComponent<stage::ImageSprite>();
        w.CreateNode("Label_Name", node)->AddComponent<stage::TextLabel>();
        w.CreateNode("Sprite_QuestBg", node)->AddComponent<stage::ImageSprite>();
        return node->AddComponent<CollectInfoCtrl>();
    }
    // Searches below the cell's own node, which keeps the equally named labels of other cells out
    // of it.
    static std::string Name(CollectInfoCtrl* c) {
        return c->Node()->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->Text();
    }
    static bool Quest(CollectInfoCtrl* c) { return c->Node()->FindChild("Sprite_QuestBg")->ActiveSelf(); }
};

TEST_F(CollectInfoCtrlTest, SpotsArePlainTitlesAndUidZeroHidesTheCell) {
    struct Case {
        std::uint64_t uId;
        bool fish, grow, hunt;
        const char* name;
    };
    // The same fish and grow flags come with id 5 and with id 0: the id decides whether the title
    // is shown at all.
    const Case cases[] = {{5, true, false, false, "fishing spot"}, {5, false, true, false, "plot"},
                          {5, false, false, true, "hunt"},        {0, true, false, false, ""},
                          {0, false, true, false, ""}};
    for (const Case& c : cases) {
        CollectInfoCtrl* cell = Cell();
        cell->InitData(c.uId, c.fish, c.grow, c.hunt, false, false);
        EXPECT_EQ(Name(cell), c.name);
        // A cell is active exactly when it has a name, so an empty title and a hidden cell are one
        // outcome.
        EXPECT_EQ(cell->Node()->ActiveSelf(), std::string(c.name) != "") << c.name;
        EXPECT_EQ(cell->GetUId(), c.uId);
        EXPECT_EQ(cell->IsFish(), c.fish);
        EXPECT_FALSE(cell->IsNpc());
        EXPECT_FALSE(Quest(cell));
    }
    // A creature target that is not in the world has no name.
    CollectInfoCtrl* gone = Cell();
    gone->InitData(123456, false, false, false, true, false);
    EXPECT_FALSE(gone->Node()->ActiveSelf());
    // An area search.
    CollectInfoCtrl* area = Cell();
    // The overload that takes a ready title needs no table or creature lookup; 9 is kept as the
    // id.
    area->InitData("East Hill", 9, true);
    EXPECT_EQ(Name(area), "East Hill");
    EXPECT_TRUE(area->IsAreaSearch());
    EXPECT_EQ(area->GetUId(), 9u);
    EXPECT_FALSE(Quest(area));
}

TEST_F(CollectInfoCtrlTest, ABuildingNpcShowsItsTableNameAndItsQuestMark) {
    Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "31"}, {"m_strName", "Smith Wu"}},
                                          {{"m_nID", "32"}, {"m_strName", "Elder Lin"}}});
    // The row ties quest 7 in state 1 to NPC 31 alone, so Smith Wu can get the mark and Elder Lin
    // cannot.
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "70"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"},
                                               {"m_nStateID", "1"}, {"m_nNPC", "31"}}});
    // Runs after the quest table is installed, because it sorts that table's rows.
    GameQuestMgr::GetInstance().InitQuestByType();
    OtherDataInfo& other = *world.role->GetCharInfo().m_otherinfo;
    // The player's state for quest 7 is 1, the same as m_nStateID in the row.
    other.m_Data_Quest[7] = 1;
    other.AddQuest(7, stage::OrderedMap<std::int32_t, std::int32_t>(), 0, false);
    CollectInfoCtrl* smith = Cell();
    // With the last flag set, the first argument is a row id of the NPC table, not the id of a
    // creature in the world.
    smith->InitData(31, false, false, false, false, true);
    EXPECT_EQ(Name(smith), "Smith Wu");
    EXPECT_TRUE(smith->IsBuildNpc());
    EXPECT_TRUE(smith->IsQuest());
    EXPECT_TRUE(Quest(smith));
    CollectInfoCtrl* elder = Cell();
    elder->InitData(32, false, false, false, false, true);
    EXPECT_EQ(Name(elder), "Elder Lin");
    EXPECT_FALSE(Quest(elder));
    CollectInfoCtrl* none = Cell();
    // No row 99 exists, so there is no name and the cell hides, as with a missing creature.
    none->InitData(99, false, false, false, false, true);
    EXPECT_FALSE(none->Node()->ActiveSelf());
    // These tables and the quest manager are set up in this test rather than in SetUp, so they are
    // also dropped here.
    CNpcTable::ResetStatics();
    CQuestTable::ResetStatics();
    GameQuestMgr::ResetInstance();
}

}  // namespace
