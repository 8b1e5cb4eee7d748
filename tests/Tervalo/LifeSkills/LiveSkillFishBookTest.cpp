// The life-skill screen's fishing and reading pages on the shipped screen
// document: the fishing clips played by a real animator whose clip ends
// reach the page through the animation callbacks, the bite deck, the
// balance bar, the end button and the fish-result reply; the reading
// page's start, time bar, stop and closing; over the main role made as the
// login makes it and the real request queue.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/anim/ClipData.h"
#include "Stage/anim/ControllerDescription.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqFishResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillGet.h"
#include "Tervalo/Messages/Msg_S_C_AckFishResult.h"
#include "Tervalo/Messages/Msg_S_C_AckLiveSkillGet.h"
#include "Tervalo/PlayerData/CBookDataInfo.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/LifeSkills/LifeSkillScreenSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using itemcelltest::Install;

// These ids appear again as text in the item rows SetUp installs, so a changed number has to
// change in both places. kRod is also set as the configured rod id in CommonXML, while kBook's row
// gives the name that the read-out tip prints.
constexpr std::int32_t kRod = 701, kFish = 702, kBook = 703;

// The fishing object's states, one per clip; no transitions: the page
// plays each clip by name.
const char* kFishController = R"(<?xml version="1.0" encoding="utf-8"?>
<AnimatorControls>
  <AnimatorParms/>
  <AnimClips>
    <AnimParam ClipName="Idle" ClipTime="1"/>
  </AnimClips>
  <States>
    <State StateName="Idle" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="Idle"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="StartFish" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="StartFish"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="FishWaiting1" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="FishWaiting1"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="FishWaiting2" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="FishWaiting2"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="FishBalance" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="FishBalance"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="FishSucc" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="FishSucc"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="FishFail" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="FishFail"/></AnimClipNames></StateInfo><StateTransitions/></State>
    <State StateName="FishFailByEat" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="FishFailByEat"/></AnimClipNames></StateInfo><StateTransitions/></State>
  </States>
</AnimatorControls>)";

// Every state clip lasts one second (the balance three) and raises
// "FishAnimCallBack" at its end.
const char* kFishClips = R"({"format": "stage.clips/1", "clips": [
  {"name": "Idle", "length": 1, "loop": true, "events": []},
  {"name": "StartFish", "length": 1, "events": [{"time": 1, "function": "FishAnimCallBack", "parameter": ""}]},
  {"name": "FishWaiting1", "length": 1, "events": [{"time": 1, "function": "FishAnimCallBack", "parameter": ""}]},
  {"name": "FishWaiting2", "length": 1, "events": [{"time": 1, "function": "FishAnimCallBack", "parameter": ""}]},
  {"name": "FishBalance", "length": 3, "events": [{"time": 3, "function": "FishAnimCallBack", "parameter": ""}]},
  {"name": "FishSucc", "length": 1, "events": [{"time": 1, "function": "FishAnimCallBack", "parameter": ""}]},
  {"name": "FishFail", "length": 1, "events": [{"time": 1, "function": "FishAnimCallBack", "parameter": ""}]},
  {"name": "FishFailByEat", "length": 1, "events": [{"time": 1, "function": "FishAnimCallBack", "parameter": ""}]}]})";

// Binds one page, one message box and one animator into a working screen. A clip end travels from
// the animator's "FishAnimCallBack" event through the HeroAnim on the same node to the page, which
// then picks the next state and clip. Tests therefore move fishing forward with animator->Advance
// and move the bars with page.UpdateUI; neither clock drives the other.
class LiveSkillFishBookTest : public lifeskilltest::ScreenFixture {
protected:
    // The base SetUp comes first because host and world are inherited from it. Tables and settings
    // are in place before the screens are initialised and opened. A fatal assertion here also
    // keeps the test body from running, so no test works on a half-built page.
    void SetUp() override {
        ScreenFixture::SetUp();
        CommonXML& xml = CommonXML::Instance();
        xml.m_nFishID = kRod;
        // The catch count at which the rod has to be changed: a reply with 5 gives the "change
        // rod" tip, one with 4 gives none.
        xml.m_nFishCount = 5;
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "701"}, {"m_strName", "rod"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_rod"}},
            {{"m_nID", "702"}, {"m_strName", "carp"}, {"m_strIconFile", "icon_carp"}},
            {{"m_nID", "703"}, {"m_strName", "Zither Book"}, {"m_strIconFile", "icon_book"}},
        });
        // Each id has a text of its own, so a test can tell by the text alone which string the
        // page asked for. The {0} in 441 is filled with the book's name, which gives "Zither Book
        // is read out".
        Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "57"}, {"m_strInfo", "warning"}}, {{"m_nID", "409"}, {"m_strInfo", "change rod"}},
             {{"m_nID", "410"}, {"m_strInfo", "bait eaten"}}, {{"m_nID", "411"}, {"m_strInfo", "no fish"}},
             {{"m_nID", "414"}, {"m_strInfo", "fish"}}, {{"m_nID", "415"}, {"m_strInfo", "fish again"}},
             {{"m_nID", "441"}, {"m_strInfo", "{0} is read out"}}, {{"m_nID", "443"}, {"m_strInfo", "stop reading?"}},
             {{"m_nID", "615"}, {"m_strInfo", "no rod"}}, {{"m_nID", "763"}, {"m_strInfo", "a bite"}}});
        for (const char* name : {"LiveSkill", "MessageBox"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        box.InitLogic("MessageBox");
        host->registry[eUI_MessageBox] = &box;
        // Starts hidden, so that a box found shown later can only have been opened by the page.
        box.SetVisible(false);
        page.InitLogic("LiveSkill");
        host->registry[eUI_LiveSkill] = &page;
        stage::SceneNode* fishAnim = page.GetLiveSkillUI()->GetFishAnimObject();
        ASSERT_NE(fishAnim, nullptr);
        // The animator is added to the page's own fishing node, because a clip event has to reach
        // the HeroAnim that sits there. Without that component the clips would play but the page
        // would never hear of their ends, and each attempt would stay in its first state; the
        // assertion below guards this.
        animator = fishAnim->AddComponent<stage::StateAnimator>();
        animator->SetController(stage::ControllerDescription::Parse(kFishController));
        animator->SetClipData(stage::ClipData::FromText(kFishClips));
        ASSERT_NE(fishAnim->GetComponent<HeroAnim>(), nullptr) << "the page relays the clip ends";
    }
    // The chance source, string table and settings are shared by the whole process, so whatever is
    // left in them would steer the next test. The page is hidden while the tables and the base
    // fixture's objects still exist, and the base TearDown runs last for the same reason.
    void TearDown() override {
        page.SetVisible(false);
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        CStringTable::ResetStatics();
        CommonXML::ResetInstance();
        ScreenFixture::TearDown();
    }
    LiveSkillUI& Ui() { return *page.GetLiveSkillUI(); }
    // Both settings are written before the page opens, so each opening works with its own limit
    // and rate. The 9 is the fishing id, which comes back as nFishID in the result request.
    void OpenFishing(std::int32_t nWaitLimit, std::int32_t nRate) {
        CommonXML::Instance().m_nFishWaitCount = nWaitLimit;
        CommonXML::Instance().m_nFishXiaChenRate = nRate;
        page.ShowLiveSkill(eLiveSkill_Fish, 9, nullptr, true);
    }
    // Takes the first clip of layer 0 and gives an empty string when nothing plays, so callers can
    // compare without a check of their own.
    std::string Clip() const {
        const std::vector<std::string> names = animator->GetCurrentClipNames(0);
        return names.empty() ? std::string() : names.front();
    }
    // The clip playing, then each clip after one more clip end, until the
    // page plays nothing new or `limit` clips have played.
    std::vector<std::string> PlayClips(std::size_t limit, float step = 1.0f) {
        // The clip already playing counts towards the limit, so a limit of 5 makes four advances.
        // The default step of one second ends one clip per advance, except FishBalance, which
        // needs three.
        std::vector<std::string> out{Clip()};
        while (out.size() < limit) {
            animator->Advance(step);
            out.push_back(Clip());
        }
        return out;
    }
    // Both names count as the same step, since the choice between them is drawn by chance.
    static bool Waiting(const std::string& clip) { return clip == "FishWaiting1" || clip == "FishWaiting2"; }

    // The registry holds plain addresses of box and page. As fixture members they are destroyed
    // only after TearDown has finished, so those addresses stay valid throughout the base
    // clean-up.
    MessageBoxLogic box;
    LiveSkillLogic page;
    // Borrowed, not owned: the component belongs to the page's fishing node. It is set in SetUp
    // and must not be deleted here.
    stage::StateAnimator* animator = nullptr;
};

// With limit 3 and rate 0 the clips are StartFish, three waits and FishBalance, five in all. With
// rate 100 they are StartFish, one wait and FishBalance, so even a certain bite comes after one
// wait.
TEST_F(LiveSkillFishBookTest, AnAttemptWaitsUpToTheLimitOrBitesAtOnceAtFullChance) {
    // Limit 3 and no chance: three waits, then the bite; full chance: one wait.
    struct Case {
        std::int32_t rate;
        std::size_t waits;
    };
    for (const Case c : {Case{0, 3}, Case{100, 1}}) {
        OpenFishing(3, c.rate);
        EXPECT_EQ(page.CurFishState(), eFishState_NoStart);
        EXPECT_FALSE(Active(Ui().GetFishAnimObject()));
        EXPECT_TRUE(Active(Ui().GetButton_StartFishObject()));
        EXPECT_FALSE(Active(Ui().GetButton_EndFishObject()));
        // Reads and drops the tips gathered so far, so the later comparison sees only those of
        // this attempt.
        Tips();
        // The state has to be set first, because PlayFishAnim chooses the clip from the current
        // state.
        page.SetCurFishState(eFishState_Start);
        page.PlayFishAnim();
        EXPECT_TRUE(Active(Ui().GetFishAnimObject()));
        EXPECT_TRUE(animator->Enabled());
        // The two extra clips are StartFish before the waits and FishBalance after them.
        const std::vector<std::string> clips = PlayClips(c.waits + 2);
        ASSERT_EQ(clips.size(), c.waits + 2) << c.rate;
        EXPECT_EQ(clips.front(), "StartFish");
        for (std::size_t i = 1; i <= c.waits; ++i) EXPECT_TRUE(Waiting(clips[i])) << c.rate << " " << clips[i];
        EXPECT_EQ(clips.back(), "FishBalance") << c.rate;
        EXPECT_EQ(page.CurFishState(), eFishState_Balance);
        EXPECT_EQ(page.WaitingCount(), static_cast<std::int32_t>(c.waits));
        EXPECT_EQ(Tips(), std::vector<std::string>{"a bite"});
        EXPECT_FALSE(Active(Ui().GetButton_StartFishObject()));
        EXPECT_TRUE(Active(Ui().GetButton_EndFishObject()));
        // Closing sets the wait count back to zero; otherwise the second case would begin with the
        // three waits of the first.
        page.CloseLiveSkill();
        EXPECT_EQ(page.WaitingCount(), 0);
        EXPECT_EQ(page.CurFishState(), eFishState_NoStart);
    }
}

TEST_F(LiveSkillFishBookTest, TheWaitingClipIsChosenByAnEvenDraw) {
    OpenFishing(3, 0);
    // Queued after the page is open, so that opening cannot use up any of them. A draw of 1 gives
    // FishWaiting2 and 0 gives FishWaiting1. Rate 0 rules out an early bite and the limit allows
    // three waits, so each of the three draws decides one clip.
    stage::ChanceSource::GetInstance().QueueDraws({1, 0, 1});
    page.SetCurFishState(eFishState_Start);
    page.PlayFishAnim();
    EXPECT_EQ(PlayClips(4), (std::vector<std::string>{"StartFish", "FishWaiting2", "FishWaiting1", "FishWaiting2"}));
}

// Bites are dealt from a deck of 100 rather than rolled afresh each time. At rate 37 exactly 37 of
// any pass's 100 calls bite, and the second pass shows that the deck is refilled with the same
// share. Independent rolls would only come near that number.
TEST_F(LiveSkillFishBookTest, EachPassOfTheDeckHoldsAsManyBitesAsTheRate) {
    for (const std::int32_t rate : {0, 1, 37, 99, 100}) {
        // The limit of 1000 lies well above the 200 calls made per rate, so no bite is forced by
        // waiting too long and the deck alone decides.
        OpenFishing(1000, rate);
        for (int pass = 0; pass < 2; ++pass) {
            int bites = 0;
            for (int i = 0; i < 100; ++i) {
                // Called directly, without clips. Each call must set the state anew, also after a
                // bite, or the Balance state of one call would be counted again on the next.
                page.StartWaiting();
                if (page.CurFishState() == eFishState_Balance) ++bites;
            }
            EXPECT_EQ(bites, rate) << "rate " << rate << " pass " << pass;
        }
    }
}

// The number of frames for which the bar shows depends on float rounding as the time adds up, so
// the expected count comes from a separate Python model instead of a constant. Each row gives a
// frame time, a total and the number of shown frames.
TEST_F(LiveSkillFishBookTest, TheBalanceBarShowsStrictlyBetweenEmptyAndFullOverTwoSeconds) {
    // Frames of float32 time as the independent model counts them.
    const std::string command = externaltool::Python() + " " + externaltool::Fixture("item_float32.py") + " timer";
    std::istringstream lines(externaltool::RunCommand(command).out);
    std::string delta;
    float total = 0.0f;
    int shown = 0, up = 0, cases = 0;
    stage::ValueSlider* bar = Ui().GetSlider_BalanceFishObject();
    ASSERT_NE(bar, nullptr);
    OpenFishing(3, 0);
    while (lines >> delta >> total >> shown >> up) {
        // Only rows for the two-second total fit this bar. An exact comparison is sound because
        // 2.0 has an exact float value.
        if (total != 2.0f) continue;
        page.SetCurFishState(eFishState_Balance);
        page.PlayFishAnim();
        EXPECT_FALSE(Active(bar)) << "hidden until the first frame";
        int frames = 0;
        // The cap ends the test even if the bar never hides. The break comes before the increment,
        // so the hidden frame is not counted: if the fourth frame is the first hidden one, frames
        // stays at 3.
        for (; frames < 1000; ++frames) {
            page.UpdateUI(0.0f, std::stof(delta));
            if (!Active(bar)) break;
            EXPECT_GT(bar->Value(), 0.0f);
            EXPECT_LT(bar->Value(), 1.0f);
        }
        EXPECT_EQ(frames, shown) << delta;
        // The bar only shows time. The attempt is decided by the end of the balance clip, and the
        // animator is not advanced in this loop.
        EXPECT_EQ(page.CurFishState(), eFishState_Balance) << "the full bar changes no state";
        ++cases;
    }
    // Guards against an empty or changed script output, with which the loop would check nothing
    // and still pass.
    EXPECT_GE(cases, 4);
    // Hiding the screen stops the timer.
    page.SetCurFishState(eFishState_Balance);
    // Starts the balance again and lets half a second pass, so that there is a running timer with
    // a non-zero time for the hiding to reset.
    page.PlayFishAnim();
    page.UpdateUI(0.0f, 0.5f);
    page.SetVisible(false);
    EXPECT_FALSE(page.IsStartFishBalance());
    EXPECT_EQ(page.FishBalanceTime(), 0.0f);
}

TEST_F(LiveSkillFishBookTest, ABalanceClipEndingUnansweredLosesTheBaitAndTheFirstEndChangesTheStartText) {
    OpenFishing(3, 100);
    // With a rod in the bag the rod check at the end of the attempt stays silent. Without it a "no
    // rod" tip would break the check for no tips further down.
    world.Hold(kRod, 1);
    EXPECT_EQ(Ui().GetLabel_StartFishObject()->Text(), "fish");
    page.SetCurFishState(eFishState_Balance);
    page.PlayFishAnim();
    Tips();
    // Exactly the length of the balance clip, so its end event fires with no press of the end
    // button before it. The page then changes to the eaten-bait state, plays that clip and stops
    // the balance timer.
    animator->Advance(3.0f);
    EXPECT_EQ(page.CurFishState(), eFishState_FailByEat);
    EXPECT_EQ(Clip(), "FishFailByEat");
    EXPECT_EQ(Tips(), std::vector<std::string>{"bait eaten"});
    EXPECT_FALSE(page.IsStartFishBalance());
    EXPECT_FALSE(Active(Ui().GetSlider_BalanceFishObject()));
    // The end button here reports a loss and keeps the state.
    ClearSent();
    // Pressed while the eaten-bait clip still plays. The request goes out, but the state must
    // stay, since the running clip still has to bring the attempt back to idle.
    page.Button_EndFishOnButtonClick(nullptr);
    auto sent = Sent<Msg_C_S_ReqFishResult>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->bFail);
    EXPECT_EQ(sent[0]->nFishID, 9);
    EXPECT_EQ(page.CurFishState(), eFishState_FailByEat);
    EXPECT_FALSE(Active(Ui().GetButton_EndFishObject()));
    // The result clip ends the attempt: idle, animator off, rod held.
    animator->Advance(1.0f);
    EXPECT_EQ(page.CurFishState(), eFishState_NoStart);
    // The end of the first attempt clears this flag, which switches the start button to "fish
    // again". Closing the page sets it again, so the next opening reads "fish".
    EXPECT_FALSE(page.IsFirstFish());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Ui().GetLabel_StartFishObject()->Text(), "fish again");
    EXPECT_TRUE(Active(Ui().GetButton_StartFishObject()));
    page.CloseLiveSkill();
    OpenFishing(3, 100);
    EXPECT_EQ(Ui().GetLabel_StartFishObject()->Text(), "fish");
}

TEST_F(LiveSkillFishBookTest, TheEndButtonReportsEveryStateAsAFailure) {
    struct Case {
        std::int32_t state, after;
        bool noFishTip;
    };
    // Two states survive the end button: the idle one, where no attempt runs, and the eaten-bait
    // one, whose result is already playing. The others turn into Fail, and only Balance adds the
    // "no fish" tip, because there a fish was on the line.
    const Case cases[] = {
        {eFishState_Start, eFishState_Fail, false},       {eFishState_NoStart, eFishState_NoStart, false},
        {eFishState_Waiting, eFishState_Fail, false},     {eFishState_Balance, eFishState_Fail, true},
        {eFishState_Succ, eFishState_Fail, false},        {eFishState_Fail, eFishState_Fail, false},
        {eFishState_FailByEat, eFishState_FailByEat, false},
    };
    OpenFishing(3, 0);
    for (const Case& c : cases) {
        ClearSent();
        Tips();
        // Each round sets its own starting state, so one opening serves the whole table and no
        // case depends on the one before.
        page.SetCurFishState(c.state);
        page.EndFishing();
        EXPECT_EQ(page.CurFishState(), c.after) << c.state;
        EXPECT_EQ(Tips(), c.noFishTip ? std::vector<std::string>{"no fish"} : std::vector<std::string>{}) << c.state;
        const auto sent = Sent<Msg_C_S_ReqFishResult>();
        ASSERT_EQ(sent.size(), 1u) << c.state;
        EXPECT_TRUE(sent[0]->bFail) << c.state;
    }
    // Only the server-wait state would report a success.
    ClearSent();
    // The same call with the opposite flag: here bFail is false.
    page.SetCurFishState(eFishState_WaitServer);
    page.EndFishing();
    ASSERT_EQ(Sent<Msg_C_S_ReqFishResult>().size(), 1u);
    EXPECT_FALSE(Sent<Msg_C_S_ReqFishResult>()[0]->bFail);
}

TEST_F(LiveSkillFishBookTest, AFishResultWhileIdlePlaysTheCatchThenChecksTheRod) {
    // No rod, the count at the rod's, and neither.
    struct Case {
        std::int32_t rods, count;
        std::vector<std::string> tips;
    };
    // The order matters, because a rod once held stays in the bag: the case without a rod has to
    // come first. The count is compared with the configured 5, so a count of 5 asks for a change
    // and a count of 4 passes without a tip.
    const Case cases[] = {{0, 1, {"no rod"}}, {1, 5, {"change rod"}}, {1, 4, {}}};
    LiveSkillNet& net = LiveSkillNet::Instance();
    for (const Case& c : cases) {
        OpenFishing(3, 0);
        // Adds a rod only when the bag has none, so the third case uses the one from the second.
        if (c.rods > 0 && world.role->GetBag()->GetItemCount(kRod) == 0) world.Hold(kRod, c.rods);
        Msg_S_C_AckFishResult reply;
        reply.nResult = 0;
        reply.bFail = false;
        reply.nFishCount = c.count;
        net.ProcessMsg(reply);
        EXPECT_EQ(page.CurFishState(), eFishState_Succ);
        EXPECT_EQ(Clip(), "FishSucc");
        EXPECT_FALSE(Active(Ui().GetButton_EndFishObject()));
        // Drops whatever the reply itself showed. The rod check runs when the catch clip ends, and
        // only its tips are to be compared.
        Tips();
        animator->Advance(1.0f);
        EXPECT_EQ(page.CurFishState(), eFishState_NoStart);
        EXPECT_EQ(Tips(), c.tips) << c.rods << " " << c.count;
    }
    // A lost fish shows its tip with its clip.
    Msg_S_C_AckFishResult lost;
    lost.nResult = 0;
    lost.bFail = true;
    lost.nFishCount = 1;
    Tips();
    net.ProcessMsg(lost);
    EXPECT_EQ(Clip(), "FishFail");
    EXPECT_EQ(Tips(), std::vector<std::string>{"no fish"});
    // Plays the fail clip to its end, so that this attempt is finished before the next part
    // changes the rod.
    animator->Advance(1.0f);

    // A rod id from 32768 is found in the bag as the unsigned 16-bit id it is.
    CommonXML::Instance().m_nFishID = 40000;
    // Read as a signed 16-bit number, 40000 would become 40000 - 65536 = -25536. The bag search
    // would then miss the rod and the "no rod" tip would appear at the clip's end. The count of 1
    // stays below 5, so no other tip can come in between.
    world.Hold(40000, 1);
    OpenFishing(3, 0);
    Msg_S_C_AckFishResult caught;
    caught.nResult = 0;
    caught.bFail = false;
    caught.nFishCount = 1;
    net.ProcessMsg(caught);
    Tips();
    animator->Advance(1.0f);
    EXPECT_EQ(page.CurFishState(), eFishState_NoStart);
    EXPECT_EQ(Tips(), std::vector<std::string>{});
}

TEST_F(LiveSkillFishBookTest, AFishGainedShowsItsIconFromADropTheBagAndAMapFight) {
    OpenFishing(3, 0);
    stage::ImageSprite* icon = Ui().GetSprite_FishBgObject();
    ASSERT_NE(icon, nullptr);
    // A missing item is accepted and leaves the icon as it was.
    page.AddDropFish(nullptr);
    EXPECT_EQ(icon->SpriteName(), "");
    // The main role's bag add shows a fish's drop only while the screen is
    // shown.
    EXPECT_TRUE(page.IsShow());
    LiveSkillLogic::AddDropFishOf(kFish);
    EXPECT_EQ(icon->SpriteName(), "icon_carp");
    page.SetVisible(false);
    EXPECT_FALSE(page.IsShow());
    // A map fight's drop.
    icon->SetSpriteName("");
    // The page is hidden at this point, so the call itself sets the icon without regard to
    // visibility. The name was cleared just before, or the carp left from the earlier call would
    // satisfy the check.
    LiveSkillLogic::AddDropFishOf(kFish);
    EXPECT_EQ(icon->SpriteName(), "icon_carp");
    // No item row has the id 999, so the last icon stays.
    LiveSkillLogic::AddDropFishOf(999);
    EXPECT_EQ(icon->SpriteName(), "icon_carp");
}

TEST_F(LiveSkillFishBookTest, BookKindsMapToTheirReadingSkills) {
    // Skill 12 is both the answer for kind 3 and the fallback: 0, 6 and -1 lie outside the kinds 1
    // to 5 and get it too.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 12}, {1, 10}, {2, 11}, {3, 12}, {4, 13},
                                                            {5, 14}, {6, 12}, {-1, 12}};
    for (const auto& [kind, type] : cases) EXPECT_EQ(LiveSkillLogic::GetBookType(kind), type) << kind;
}

TEST_F(LiveSkillFishBookTest, ABookReadOutClosesAndOneBelowStartsItsReading) {
    // A reference to the stored record, not a copy. SetItemExp further down changes the same
    // progress that the page reads at the next start. The value 1000 is the first that counts as
    // read out; 999 is the last that can still be read.
    CBookDataInfo& progress = world.Master().AddBookDataInfo(kBook, 1000);
    page.ShowLiveSkill(eLiveSkill_Book, kBook, nullptr, true);
    EXPECT_TRUE(page.IsShow());
    EXPECT_EQ(page.CurLiveSkillType(), eLiveSkill_Book);
    EXPECT_TRUE(Active(Ui().GetBookInfoObject()));
    EXPECT_FALSE(Active(Ui().GetFishInfoObject()));
    EXPECT_TRUE(Active(Ui().GetButton_StartBookObject()));
    EXPECT_FALSE(Active(Ui().GetButton_StopBookObject()));
    EXPECT_FALSE(Active(Ui().GetSlider_BookTimeObject()));
    ClearSent();
    Tips();
    page.Button_StartBookOnButtonClick(nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Zither Book is read out"});
    // Closing puts the type back to Fish, so for a book page this value marks that it was closed.
    EXPECT_EQ(page.CurLiveSkillType(), eLiveSkill_Fish) << "closed";
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillGet>().empty());

    progress.SetItemExp(999);
    // The read-out book closed the page, so it has to be opened again before a second start.
    page.ShowLiveSkill(eLiveSkill_Book, kBook, nullptr, true);
    page.Button_StartBookOnButtonClick(nullptr);
    const auto sent = Sent<Msg_C_S_ReqLiveSkillGet>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nLiveType, eLiveSkill_Book);
    EXPECT_EQ(sent[0]->nLiveSkillID, kBook);
    EXPECT_TRUE(sent[0]->bStart);
    EXPECT_TRUE(sent[0]->bHaveDrop);
    EXPECT_FALSE(Active(Ui().GetButton_StartBookObject()));
    EXPECT_TRUE(Active(Ui().GetButton_StopBookObject()));
    // Nothing without a book.
    ClearSent();
    page.ShowLiveSkill(eLiveSkill_Book, 0, nullptr, true);
    // Neither id 0 nor 4444 has a progress record, so StartBook returns without a request. The
    // single check at the end covers both calls.
    page.StartBook();
    page.ShowLiveSkill(eLiveSkill_Book, 4444, nullptr, true);
    page.StartBook();
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillGet>().empty());
}

// Reading begins with the server's reply, not with the button. A reply with an interval sets the
// reading flags of the role and the page and gives the bar its length; one with interval 0 reports
// a result and leaves only a refresh to do.
TEST_F(LiveSkillFishBookTest, TheStartReplyRunsTheTimeBarAndStoppingSendsNothing) {
    world.Master().AddBookDataInfo(kBook, 10);
    page.ShowLiveSkill(eLiveSkill_Book, kBook, nullptr, true);
    page.StartBook();
    LiveSkillNet& net = LiveSkillNet::Instance();
    Msg_S_C_AckLiveSkillGet reply;
    reply.nResult = 0;
    reply.nLiveType = eLiveSkill_Book;
    reply.nLiveSkillID = kBook;
    reply.nIntervalTime = 4;
    net.ProcessMsg(reply);
    EXPECT_TRUE(world.role->IsStartBook());
    EXPECT_TRUE(page.IsStartBook());
    EXPECT_EQ(page.BookTotalTime(), 4.0f);
    stage::ValueSlider* bar = Ui().GetSlider_BookTimeObject();
    page.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(Active(bar));
    // One second of the four-second interval: 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    // Brings the time to five seconds, past the interval of four, to show that the value is held
    // at 1 rather than rising to 1.25.
    for (int i = 0; i < 4; ++i) page.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(Active(bar)) << "a full bar is left to the next start";
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    // The result without an interval only asks for a refresh.
    UIUpdate::Instance().NeedUpdateUI(false);
    reply.nIntervalTime = 0;
    net.ProcessMsg(reply);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    // Stopping: no request, the book forgotten, the bar hidden at once.
    ClearSent();
    page.Button_StopBookOnButtonClick(nullptr);
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillGet>().empty());
    EXPECT_FALSE(world.role->IsStartBook());
    EXPECT_FALSE(page.IsStartBook());
    EXPECT_FALSE(Active(bar));
    EXPECT_TRUE(Active(Ui().GetButton_StartBookObject()));
    // One more frame after the stop, because a timer left running would bring the bar back here.
    page.UpdateUI(0.0f, 1.0f);
    EXPECT_FALSE(Active(bar));
}

TEST_F(LiveSkillFishBookTest, ClosingWhileReadingAsksAndYesStopsAndCloses) {
    world.Master().AddBookDataInfo(kBook, 10);
    page.ShowLiveSkill(eLiveSkill_Book, kBook, nullptr, true);
    // Hands the start to the page directly, without a request or the net object; this alone marks
    // the role as reading.
    page.AckLiveSkillStart(eLiveSkill_Book, kBook, 5);
    ASSERT_TRUE(world.role->IsStartBook());
    page.Button_CloseOnButtonClick(nullptr);
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(page.CurLiveSkillType(), eLiveSkill_Book) << "asks first";
    // Confirming runs the action the page left with the box: it ends the reading for role and page
    // alike and then closes the page.
    box.Button_ConfirmOnButtonClick(nullptr);
    EXPECT_FALSE(world.role->IsStartBook());
    EXPECT_FALSE(page.IsStartBook());
    EXPECT_EQ(page.CurLiveSkillType(), eLiveSkill_Fish);
    // Another kind's start reply is not the page's.
    page.AckLiveSkillStart(eLiveSkill_Collect, kBook, 5);
    // The book id was the same, so the kind alone made the page ignore the start.
    EXPECT_FALSE(world.role->IsStartBook());
}

// Runs the fishing and reading paths on a root node with no child widgets, where the lookups for
// buttons, labels, bars and the fishing object find nothing. States and requests must still work,
// so each new step that touches a widget needs its own null check.
TEST_F(LiveSkillFishBookTest, ABareRootSkipsEveryWidgetStep) {
    page.SetVisible(false);
    stage::SceneNode* bare = fx.GetWorld().CreateNode("BareLiveSkill");
    bare->SetTag("UI/LiveSkill");
    LiveSkillLogic other;
    other.InitLogic("BareLiveSkill");
    // Calls that look the page up through the registry must reach the bare one for the length of
    // this test.
    host->registry[eUI_LiveSkill] = &other;
    other.ShowLiveSkill(eLiveSkill_Fish, 9, nullptr, true);
    other.SetCurFishState(eFishState_Start);
    other.PlayFishAnim();
    // Called by hand, since without a fishing object there is no animator to raise the clip's end.
    other.PlayFishAnimCallBack();
    other.EndFishing();
    other.SetServerFishResult(true);
    other.UpdateUI(0.0f, 0.5f);
    // The pointer from get() is valid only while the temporary pair lives, that is until this
    // statement ends.
    other.AddDropFish(CItemTable::Instance()->GetItemPair(kFish).get());
    EXPECT_EQ(other.CurFishState(), eFishState_Succ) << "no clip plays, so none ends";
    world.Master().AddBookDataInfo(kBook, 10);
    other.ShowLiveSkill(eLiveSkill_Book, kBook, nullptr, true);
    other.StartBook();
    other.AckLiveSkillStart(eLiveSkill_Book, kBook, 3);
    other.UpdateUI(0.0f, 0.5f);
    other.StopBook();
    EXPECT_FALSE(world.role->IsStartBook());
    // The bare page is a local object and is destroyed when the test returns. Putting the
    // fixture's page back keeps the registry from holding a dangling address during TearDown.
    host->registry[eUI_LiveSkill] = &page;
}

}  // namespace
