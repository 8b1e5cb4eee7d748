// Asking for an advert from the settings screen's buttons, what a watched
// advert sends and counts, the main advert button's cool-down and red
// point, the error report's cut, and the advert box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Messages/Msg_C_S_AdvertiseMoney.h"
#include "Tervalo/Messages/Msg_C_S_Adv_ErrLog.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsBox.h"
#include "Tervalo/Messages/Msg_S_C_Ack_OnServerShowRedPoint.h"
#include "Tervalo/Settings/AdsBoxNet.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "tests/Tervalo/Settings/SystemSettingAdsTestSupport.h"

namespace {

// Drives the settings screen's advert buttons and callbacks and checks the messages they queue,
// the role's counters, the tips shown and the state of the widgets. SetUp installs small string
// and item tables, loads the tips window and the screen, then starts the server clock. Tests press
// a button or call a callback and take the queued messages, which empties the queue for the next
// step. Role, quests, registry and clocks are shared state, so many cases make a new role, and a
// test that changes the registry may also have to reset the instance caches.
class AdsPlayTest : public adstest::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Short marker texts let a tip show which string id was chosen. 54 and 356 have
        // placeholders to fill, and 12 ends in a space because the item's name is put after it.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "12"}, {"m_strInfo", "missing "}},
            {{"m_nID", "54"}, {"m_strInfo", "no {0} x{1}"}},
            {{"m_nID", "352"}, {"m_strInfo", "T352"}},
            {{"m_nID", "353"}, {"m_strInfo", "T353"}},
            {{"m_nID", "355"}, {"m_strInfo", "T355"}},
            {{"m_nID", "356"}, {"m_strInfo", "wait {0}"}},
            {{"m_nID", "732"}, {"m_strInfo", "T732"}},
            {{"m_nID", "1041"}, {"m_strInfo", "T1041"}},
        });
        // 501 is the one item with a row here, so 777 in the box tests stands for an item whose
        // name cannot be found.
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "501"}, {"m_strName", "Box Key"}}});
        Load(tips, "MessageTips");
        logic = std::make_unique<SystemSettingLogic>();
        Load(*logic, "SystemSetting");
        StartServerClock();
        UIUpdate::Instance().NeedUpdateUI(false);
    }
    void TearDown() override {
        // The screen is destroyed before the base class tears down the shared state. Left to the
        // member's own destruction, it would outlive that state.
        logic.reset();
        AdsFixture::TearDown();
    }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    const SystemSettingUI& View() const { return *logic->View(); }
    // Sends the click through the message manager, the way a player's click arrives. The helper
    // does not look at the button's enabled state first.
    void Press(stage::PushButton* button) { UIMessageManager::GetInstance().OnClick(WidgetNodes::NodeOf(button)); }
    void PressAdvertise() { Press(View().GetButton_AdvertiseObject()); }
    bool AdvertiseEnabled() const { return View().GetButton_AdvertiseObject()->IsEnabledState(); }
    bool AdvBoxEnabled() const { return View().GetButton_AdvBoxObject()->IsEnabledState(); }
    bool RedPoint() const { return WidgetNodes::NodeOf(View().GetSprite_RedTipsObject())->ActiveSelf(); }

    MessageTipsLogic tips;
    std::unique_ptr<SystemSettingLogic> logic;
};

// ---- asking

TEST_F(AdsPlayTest, AskingNeedsTheServerClockAndTheMainRole) {
    // The two requirements are taken away one at a time: first the clock with the role present,
    // then the role with the clock running. With both in place the press sends 148.
    CServerTime::ResetInstance();
    PressAdvertise();
    EXPECT_TRUE(TakeNumbers().empty());
    StartServerClock();
    GamePlayerMgr::ResetInstance();
    PressAdvertise();
    EXPECT_TRUE(TakeNumbers().empty());
    MakeRole();
    PressAdvertise();
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{148}));
}

// The exploration HUD's advert buttons play through this screen with the
// purpose they name, which stays until the advert is rewarded.
TEST_F(AdsPlayTest, TheExplorationsAdvertsPlayThroughThisScreenWithTheirPurpose) {
    host->registry[eUI_SystemSetting] = logic.get();
    // StartAdvert is static and finds the screen by its registry entry. Lookups are cached, so the
    // caches are reset after each change of the registry.
    LogicInstanceCaches::ResetCaches();
    MainProbeLogic::StartAdvert(FAT_AdsReturnCity);
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{148}));
    EXPECT_EQ(logic->m_eFuncAdsType, FAT_AdsReturnCity);
    host->registry.erase(eUI_SystemSetting);
    LogicInstanceCaches::ResetCaches();
    // Put back to normal so that the last check can show that a failed start leaves the purpose
    // untouched.
    logic->m_eFuncAdsType = FAT_Normal;
    MainProbeLogic::StartAdvert(FAT_AdsBuff);
    EXPECT_TRUE(TakeNumbers().empty()) << "no settings screen, no advert";
    EXPECT_EQ(logic->m_eFuncAdsType, FAT_Normal);
}

TEST_F(AdsPlayTest, FreeAdvertDaysClaimTheDailyRewardInsteadOfAVideo) {
    // The reward replaces the video when the purpose is normal and either the free period is
    // running or quest 2939 is done; quest 17 does not count. If it was already taken, tip 732
    // appears and nothing is sent. With the buff purpose the video is requested even on free days.
    struct Case {
        bool freeDays;
        int doneQuest;
        int taken;
        eFuncAdsType purpose;
        std::vector<int> sent;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {true, 0, 0, FAT_Normal, {206}, {}},
        {false, 2939, 0, FAT_Normal, {206}, {}},
        {true, 0, 1, FAT_Normal, {}, {"T732"}},
        {false, 17, 0, FAT_Normal, {148}, {}},
        {true, 0, 0, FAT_AdsBuff, {148}, {}},
    };
    for (const Case& c : cases) {
        // A fresh role each time: its quests and counters are its data.
        GamePlayerMgr::ResetInstance();
        MakeRole();
        // Free days: the role's free-advert period ends a day from now.
        Role().SetAdsDaysEndTime(c.freeDays ? Now() + 86400 : 0);
        if (c.doneQuest != 0) GameQuestMgr::GetInstance().DoneQuest(c.doneQuest);
        SetCounter(eResetTaskID_FreeAds, c.taken);
        logic->m_eFuncAdsType = c.purpose;
        // Tips queue up across cases, so they are cleared before each press.
        tips.ClearlstTipsInfo();
        PressAdvertise();
        const auto sent = TakeQueued();
        const std::vector<int> numbers = Numbers(sent);
        EXPECT_EQ(numbers, c.sent) << c.freeDays << " " << c.doneQuest << " " << c.taken;
        EXPECT_EQ(Tips(), c.tips) << c.freeDays << " " << c.doneQuest << " " << c.taken;
        // The payload is read only when 206 was the one message sent, which also keeps the index
        // in bounds.
        if (numbers == std::vector<int>{206}) {
            EXPECT_EQ(Slots(*sent[0], "1QD"), "206|1QD=2939");
        }
    }
}

TEST_F(AdsPlayTest, TheMainAdvertWaitsForItsCoolDownOtherPurposesDoNot) {
    CommonDefine::m_strBundleID = "com.example.game";
    // The setting is in minutes while the stamps are in seconds: 600 seconds ago is 10 minutes, 20
    // of the 30 remain, and the tip reads 00:20:00.
    logic->m_pAdsInfoDataEx->nAdsCDTime = 30;
    Role().SetTime(SystemSettingLogic::eRT_LastAdsTime, Now() - 600, false);
    // The count of adverts viewed so far travels with the request and returns as 3PT=7 below.
    SetCounter(eResetTaskID_View_All, 7);
    PressAdvertise();
    EXPECT_TRUE(TakeNumbers().empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"wait 00:20:00"}));

    // The last advert's stamp has not changed, so the purpose alone lets this press through.
    logic->m_eFuncAdsType = FAT_AdsBuff;
    PressAdvertise();
    auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Slots(*sent[0], "1GE 2AE 3PT 8TE 9DA"),
              "148|1GE=com.example.game|2AE=acc|3PT=7|8TE=Buff|9DA=");
    EXPECT_EQ(logic->m_eFuncAdsType, FAT_AdsBuff) << "the purpose stays until the advert is rewarded";

    // A last advert stamped in the future counts from now.
    logic->m_eFuncAdsType = FAT_Normal;
    // Without the limit to now the wait would be 30 minutes plus 5000 seconds; counted from now it
    // is exactly 30 minutes.
    Role().SetTime(SystemSettingLogic::eRT_LastAdsTime, Now() + 5000, false);
    tips.ClearlstTipsInfo();
    PressAdvertise();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"wait 00:30:00"}));
    // The bundle id is static and would otherwise carry over into later tests.
    CommonDefine::m_strBundleID.clear();
}

TEST_F(AdsPlayTest, CodeNamesByPurpose) {
    EXPECT_STREQ(SystemSettingLogic::CodeName(FAT_Normal), "Main");
    EXPECT_STREQ(SystemSettingLogic::CodeName(FAT_AdsReturnCity), "HuiCheng");
    EXPECT_STREQ(SystemSettingLogic::CodeName(FAT_AdsReLiveAndReCity), "FuHuo");
    EXPECT_STREQ(SystemSettingLogic::CodeName(FAT_AdsBuff), "Buff");
    EXPECT_STREQ(SystemSettingLogic::CodeName(FAT_AdsTask), "RiChang");
    // A value with no name of its own falls back to the main button's.
    EXPECT_STREQ(SystemSettingLogic::CodeName(FAT_max), "Main");
}

// ---- after an advert

TEST_F(AdsPlayTest, AWatchedAdvertReportsCountsAndRewardsByPurpose) {
    // A watched advert first sends the report 145, then a message that depends on the purpose: 53
    // for a return to town, 87 for the buff, 67 for the normal reward. The normal reward stops at
    // the default limit of 50: with 49 views counted 67 still goes out, with 50 the report goes
    // alone.
    struct Case {
        eFuncAdsType purpose;
        ADSType network;
        int viewed;
        std::vector<int> sent;
        // The return to town (53) the exploration screen sends, with its
        // died, silver, stuck and advert flags.
        const char* returned;
    };
    const Case cases[] = {
        {FAT_AdsReLiveAndReCity, ADSType_RewardedVideo, 0, {145, 53}, "53|1DE=1|2UR=1|3SK=0|4AS=1"},
        {FAT_AdsReturnCity, ADSType_ByteDance, 0, {145, 53}, "53|1DE=0|2UR=0|3SK=0|4AS=1"},
        {FAT_AdsBuff, ADSType_TX, 0, {145, 87}, nullptr},
        {FAT_Normal, ADSType_ByteDance, 50, {145}, nullptr},
        {FAT_Normal, ADSType_ByteDance, 49, {145, 67}, nullptr},
    };
    MainProbeLogic probe;
    // The return to town is sent by the exploration screen, so one has to be registered for the
    // first two cases.
    host->registry[eUI_MainProbe] = &probe;
    for (const Case& c : cases) {
        GamePlayerMgr::ResetInstance();
        MakeRole();
        SetCounter(eResetTaskID_View, c.viewed);
        logic->m_eFuncAdsType = c.purpose;
        logic->CallBackView(true, c.network);
        const auto sent = TakeQueued();
        const std::vector<int> numbers = Numbers(sent);
        EXPECT_EQ(numbers, c.sent) << c.purpose;
        // The size check keeps a case that sent too little from reading past the end; the
        // comparison above has already reported it.
        if (c.returned != nullptr && numbers.size() == 2) {
            EXPECT_EQ(Slots(*sent[1], "1DE 2UR 3SK 4AS"), c.returned) << c.purpose;
        }
        // Handling the reward uses up the purpose, so the next press of the main button counts as
        // a normal advert again.
        EXPECT_EQ(logic->m_eFuncAdsType, FAT_Normal) << c.purpose;
        EXPECT_EQ(Counter(eResetTaskID_View_All), 1) << c.purpose;
        // This counter moves for the ByteDance network alone, while the one above counts adverts
        // of any network in the table.
        EXPECT_EQ(Counter(eResetTaskID_View_TouTiao), c.network == ADSType_ByteDance ? 1 : 0) << c.purpose;
        EXPECT_EQ(Counter(eResetTaskID_View), c.viewed) << "the server counts rewards";
        if (numbers.size() == 2 && numbers[1] == 67) {
            EXPECT_EQ(Slots(*sent[1], "1AE"), "67|1AE=0");
        }
    }
    host->registry.erase(eUI_MainProbe);
    LogicInstanceCaches::ResetCaches();
    logic->m_bNetAdv = 3;
    logic->CallBackView(true, ADSType_TX);
    auto sent = TakeQueued();
    // Not empty is enough here: the report comes first and is the message read below, whatever
    // reward follows it.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Slots(*sent[0], "1AE 2AE 3NV 5EA"), "145|1AE=acc|2AE=2|3NV=3|5EA=0");

    // A failed advert, or one without a main role, changes nothing.
    SetCounter(eResetTaskID_View_All, 0);
    logic->CallBackView(false, ADSType_TX);
    EXPECT_EQ(Counter(eResetTaskID_View_All), 0);
    // With the role gone even a successful advert sends nothing, not even the report.
    GamePlayerMgr::ResetInstance();
    logic->CallBackView(true, ADSType_TX);
    EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(AdsPlayTest, PlayEndStartsACoolDownAndCountsByteDance) {
    // OnPlayEnd is called on the info record, yet it also changes the cool-down and the player's
    // record, so the screen is registered for it to be found.
    host->registry[eUI_SystemSetting] = logic.get();
    auto& info = *logic->AdsInfoData;
    fx.StepSeconds(3.0);
    stage::LogCapture log;
    // A failed play still stamps the network and the time; the cool-down is what it leaves alone.
    info.OnPlayEnd(false, ADSType_TX);
    EXPECT_EQ(info.LastPlayedAdsType, ADSType_TX);
    EXPECT_EQ(info.LastPlayedAdsTime, SystemSettingLogic::GameClock());
    EXPECT_EQ(logic->CurAdsStrategyData->CoolingTime, -1) << "no cool-down after a failure";

    // Fixes the next random draw, so that the cool-down is exactly 17 instead of a number between
    // 10 and 29.
    stage::ChanceSource::GetInstance().QueueDraws({17});
    // Moves the clock on after the failed play, so the stamps checked below must come from this
    // second call.
    fx.StepSeconds(1.0);
    info.OnPlayEnd(true, ADSType_ByteDance);
    EXPECT_EQ(info.CurByteDancePlayedCount, 1);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Succeed Play Byte Count:1"));
    EXPECT_EQ(info.LastPlayedAdsType, ADSType_ByteDance);
    EXPECT_EQ(info.LastPlayedAdsTime, SystemSettingLogic::GameClock());
    EXPECT_EQ(logic->CurAdsStrategyData->CoolingTime, 17);
    EXPECT_EQ(logic->CurAdsStrategyData->LastPlayAdsTime, SystemSettingLogic::GameClock());
    EXPECT_NE(logic->AdsPlayerInfo->MainLastPlayTime, stage::DateTime());
}

// ---- the main advert button

TEST_F(AdsPlayTest, CoolDownDisablesBothButtonsUntilItHasPassed) {
    // The main town has an advert button of its own that follows the same state, so it is checked
    // beside the settings screen's.
    GameMainLogic town;
    Load(town, "GameMain");
    const auto townButton = [&town] { return town.GetUI()->GetButton_SysAdvertiseObject()->IsEnabledState(); };
    auto& data = *logic->CurAdsStrategyData;
    // The record starts out enabled, but its last play time is the largest float and its cool-down
    // -1, so the first pass disables the button and shows the waiting text.
    logic->UpdateAdsStateByStrategy();
    EXPECT_FALSE(data.Enable) << "no cool-down has started yet";
    EXPECT_EQ(data.Infos.Value(), "加载中...");
    EXPECT_FALSE(AdvertiseEnabled());
    EXPECT_FALSE(townButton()) << "the main town's advert button";

    stage::ChanceSource::GetInstance().QueueDraws({12});
    // Reset draws the new cool-down and stamps the clock. With 12 drawn, 11.0 seconds later the
    // button is still off, and at 12.5 it comes back.
    logic->Reset(false);
    EXPECT_EQ(data.CoolingTime, 12);
    EXPECT_FALSE(AdvertiseEnabled());
    fx.StepSeconds(11.0);
    logic->UpdateAdsStateByStrategy();
    EXPECT_FALSE(data.Enable);
    fx.StepSeconds(1.5);
    logic->UpdateAdsStateByStrategy();
    EXPECT_TRUE(data.Enable);
    EXPECT_EQ(data.Infos.Value(), "");
    // Ready is stored as an empty string and not as null, which was the value before the first
    // pass.
    EXPECT_FALSE(data.Infos.IsNull());
    EXPECT_TRUE(AdvertiseEnabled());
    EXPECT_TRUE(townButton());

    // The draws stay in [min, max); an empty range gives its minimum.
    for (int i = 0; i < 50; ++i) {
        // The queued draw has been used up, so these are random ones; fifty of them probe both
        // ends of the range.
        logic->Reset(false);
        EXPECT_GE(data.CoolingTime, 10);
        EXPECT_LT(data.CoolingTime, 30);
    }
    // The minimum of 40 is now above the maximum of 30, so the range is empty and the minimum is
    // used as it stands.
    logic->AdsStrategyConfigV2->CoolingTimeMin = 40;
    logic->Reset(false);
    EXPECT_EQ(data.CoolingTime, 40);
}

TEST_F(AdsPlayTest, TheServersRedPointEndsACoolDownAtTheNextPass) {
    auto& info = *logic->AdsPlayerInfo;
    // Five login days meet the default requirement, while an advert played just now keeps the
    // ordinary rule from raising the point. What raises it later is therefore the server's
    // message.
    info.TotalLoginDays = 5;
    info.MainLastPlayTime = stage::DateTime::Now();
    // The game clock is not stepped in this test, so these 25 seconds cannot run out by
    // themselves.
    stage::ChanceSource::GetInstance().QueueDraws({25});
    logic->Reset(false);
    logic->UpdateAdsStateByStrategy();
    EXPECT_FALSE(AdvertiseEnabled());
    EXPECT_FALSE(RedPoint());

    // The message leaves a request in the strategy data. The next pass acts on it: the cool-down
    // drops to 0, the button is enabled, the point goes up and the request is cleared.
    logic->ProcessMsg(*std::make_unique<Msg_S_C_Ack_OnServerShowRedPoint>());
    logic->UpdateAdsStateByStrategy();
    EXPECT_TRUE(logic->CurAdsStrategyData->Enable);
    EXPECT_EQ(logic->CurAdsStrategyData->CoolingTime, 0);
    EXPECT_TRUE(AdvertiseEnabled());
    EXPECT_TRUE(RedPoint());
    EXPECT_FALSE(logic->CurAdsStrategyData->ServerShowMainRedTipsPoint);
    // The request is gone by now, so this pass shows that a raised point stays up without it.
    logic->UpdateAdsStateByStrategy();
    EXPECT_TRUE(RedPoint()) << "only Reset lowers it";
    logic->Reset(true);
    EXPECT_FALSE(RedPoint());
}

TEST_F(AdsPlayTest, RedPointRulesWithTheDefaults) {
    // The first row meets every condition and each later row spoils one: 4 login days where 5 are
    // needed, a level of 5, an average of 5, 3 adverts today, and a last advert 0 minutes ago
    // where the default interval is 1.
    struct Case {
        int loginDays, bLevel, average, today, minutesAgo;
        bool expected;
    };
    const Case cases[] = {
        {5, 4, 4, 2, 2, true},  {4, 4, 4, 2, 2, false}, {5, 5, 4, 2, 2, false},
        {5, 4, 5, 2, 2, false}, {5, 4, 4, 3, 2, false}, {5, 4, 4, 2, 0, false},
    };
    for (const Case& c : cases) {
        auto& data = *logic->CurAdsStrategyData;
        // A raised point stays up from pass to pass, so without fresh data the rows that expect
        // false would inherit the first row's true.
        data = SystemSettingLogic::AdsStrategyData{};
        data.LastPlayAdsTime = -100.0f;  // long past: the button is ready
        data.CoolingTime = 0;
        auto& info = *logic->AdsPlayerInfo;
        info.TotalLoginDays = c.loginDays;
        info.BLevel = c.bLevel;
        info.MainAverageCntAllDays = c.average;
        info.MainTodayAdsCnt = c.today;
        // This stamp uses the wall clock, unlike the last play time above, which is measured on
        // the game clock.
        info.MainLastPlayTime = stage::DateTime::Now().AddMinutes(-c.minutesAgo);
        logic->UpdateAdsStateByStrategy();
        EXPECT_EQ(data.ShowMainRedTipsPoint, c.expected) << c.loginDays << c.bLevel << c.average << c.today;
    }
}

TEST_F(AdsPlayTest, ExplorationRedPointFollowsTheBuffsEnd) {
    MainProbeLogic probe;
    host->registry[eUI_MainProbe] = &probe;
    // An end time equal to now already counts as over; with 60 seconds left, below, it does not.
    Role().SetTime(MainProbeLogic::eRT_AdsBuffEndTime, Now(), false);
    logic->UpdateAdsStateByStrategy();
    EXPECT_TRUE(logic->CurAdsStrategyData->ShowProbRedPoint) << "the buff ended now";
    Role().SetTime(MainProbeLogic::eRT_AdsBuffEndTime, Now() + 60, false);
    logic->UpdateAdsStateByStrategy();
    EXPECT_FALSE(logic->CurAdsStrategyData->ShowProbRedPoint);
    // The buff still has those 60 seconds to run, so the point comes from the switch alone.
    Role().IsOpenAdsBuff(false);
    logic->UpdateAdsStateByStrategy();
    EXPECT_TRUE(logic->CurAdsStrategyData->ShowProbRedPoint) << "the buff switched off";
    Role().IsOpenAdsBuff(true);
    logic->UpdateAdsStateByStrategy();
    EXPECT_FALSE(logic->CurAdsStrategyData->ShowProbRedPoint);
    host->registry.erase(eUI_MainProbe);
    // The cached lookup would still return the old screen, so the caches are reset along with the
    // registry. The buff has ended again below, and the missing screen is what keeps the point
    // down.
    LogicInstanceCaches::ResetCaches();
    Role().SetTime(MainProbeLogic::eRT_AdsBuffEndTime, Now(), false);
    logic->UpdateAdsStateByStrategy();
    EXPECT_FALSE(logic->CurAdsStrategyData->ShowProbRedPoint) << "without the exploration screen";
}

// ---- reports

TEST_F(AdsPlayTest, ErrorReportCutsItsTextAt254Utf16UnitsWithoutSplittingAPair) {
    // The limit counts UTF-16 units, not bytes. After 253 letters the emoji would take units 254
    // and 255, so it is dropped whole and 253 remain; after 252 it fits exactly. In the last row a
    // three-byte character counts as one unit: 100+1+197 = 298, cut to 254.
    struct Case {
        std::string text;
        std::string units;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    const Case cases[] = {
        {std::string(300, 'e'), "254"},
        {std::string(254, 'e'), "254"},
        {std::string(253, 'e') + emoji + "tail", "253"},
        {std::string(252, 'e') + emoji + "tail", "254"},
        {std::string(100, 'e') + std::string(200, 'x').replace(0, 3, "\xE4\xB8\xAD"), "254"},
    };
    for (const Case& c : cases) {
        logic->SendAdsError(ADSType_ByteDance, 40, c.text);
        auto sent = TakeQueued();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Units(*sent[0], "6ER"), c.units) << c.text.size();
        const auto* err = dynamic_cast<const Msg_C_S_Adv_ErrLog*>(sent[0].get());
        ASSERT_NE(err, nullptr);
        // Compared byte by byte in UTF-8, so a cut through the middle of a character or a replaced
        // character would show as a difference.
        EXPECT_EQ(c.text.compare(0, err->szError.Value().size(), err->szError.Value()), 0) << "a prefix";
        EXPECT_EQ(Slots(*sent[0], "2AE 5EE 7RD"), "146|2AE=1|5EE=40|7RD=0");
    }
    // As with asking for an advert, no report is sent without the server clock.
    CServerTime::ResetInstance();
    logic->SendAdsError(ADSType_ByteDance, 40, "x");
    EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(AdsPlayTest, ViewTipsByKind) {
    logic->CallBackViewEx(1);
    logic->CallBackViewEx(2);
    // A kind without a text of its own adds no tip, so the list below has two entries for three
    // calls.
    logic->CallBackViewEx(3);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T352", "T353"}));
}

// ---- the advert box

TEST_F(AdsPlayTest, AdvertBoxSpendsItsItem) {
    auto& common = CommonXML::Instance();
    common.m_nAdsBoxMaxCount = 3;
    // The checks go in turn: the daily limit of 3, a configured item, then enough of it held. At
    // the limit the tip appears although the item is held. An item id of 0 ends without a tip, and
    // so does 777, which has no name to put into one. With 2 opened and the item held, 310 is
    // sent.
    struct Case {
        int opened, itemID, held;
        std::vector<int> sent;
        std::vector<std::string> tips;
        bool enabled;
    };
    const Case cases[] = {
        {3, 501, 1, {}, {"T1041"}, true},
        {0, 0, 1, {}, {}, true},
        {0, 501, 0, {}, {"no Box Key x1"}, true},
        {0, 777, 0, {}, {}, true},
        {2, 501, 1, {310}, {}, false},
    };
    for (const Case& c : cases) {
        // A sent request disables the button, so each case starts from an enabled one.
        logic->SetAdsBoxEnable(true);
        tips.ClearlstTipsInfo();
        GamePlayerMgr::ResetInstance();
        MakeRole();
        SetCounter(eResetTaskID_AdsBox, c.opened);
        common.m_nAdsBoxNeedItemID = c.itemID;
        // Comes after MakeRole, because the items belong to the role that was just replaced.
        Hold(c.itemID, c.held);
        Press(View().GetButton_AdvBoxObject());
        const auto sent = TakeQueued();
        const std::vector<int> numbers = Numbers(sent);
        EXPECT_EQ(numbers, c.sent) << c.opened << " " << c.itemID;
        EXPECT_EQ(Tips(), c.tips) << c.opened << " " << c.itemID;
        // After a request the button stays disabled until the reply or the cool-down display
        // enables it again; the refused presses leave it on.
        EXPECT_EQ(AdvBoxEnabled(), c.enabled) << c.opened << " " << c.itemID;
        if (!numbers.empty()) {
            EXPECT_EQ(Slots(*sent[0], "1ID"), "310|1ID=501");
        }
    }
}

TEST_F(AdsPlayTest, AdvertBoxReplyEnablesOrTellsWhyAndReleasesTheLock) {
    host->registry[eUI_SystemSetting] = logic.get();
    // Result 0 enables the button; the other codes leave it off and differ in the tip. Result 4
    // joins string 12 with the item's name, so item 777 gives no tip, and code 9 has no text at
    // all.
    struct Case {
        int result, itemID;
        bool enabled;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {0, 501, true, {}},           {2, 501, false, {"T1041"}}, {21, 501, false, {"T355"}},
        {4, 501, false, {"missing Box Key"}}, {4, 777, false, {}}, {9, 501, false, {}},
    };
    for (const Case& c : cases) {
        logic->SetAdsBoxEnable(false);
        tips.ClearlstTipsInfo();
        // Raised before each reply, so that the check at the end shows the lock is released
        // whatever the result, including codes without a tip.
        LogicCommonNet::IsLock(true);
        Msg_S_C_Ack_AdsBox reply;
        reply.m_nResult = c.result;
        reply.m_nItemID = c.itemID;
        EXPECT_TRUE(AdsBoxNet::AckAdsBox(&reply));
        EXPECT_EQ(AdvBoxEnabled(), c.enabled) << c.result;
        EXPECT_EQ(Tips(), c.tips) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
    }
    LogicCommonNet::IsLock(true);
    // A null reply is refused but still releases the lock; otherwise the screen would stay locked
    // after a reply that could not be read.
    EXPECT_FALSE(AdsBoxNet::AckAdsBox(nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());

    // Through the router once the advert box's reply is entered.
    AdsBoxNet::InstallReplies();
    // Disabled beforehand, so that the enabled state at the end can come only from the routed
    // reply. That reply keeps its default fields, which the handler takes as success.
    logic->SetAdsBoxEnable(false);
    auto routed = NetworkUtility::CreateMsg<Msg_S_C_Ack_AdsBox>(Msg_S_C_Ack_AdsBox::kMsgType);
    ASSERT_NE(routed, nullptr);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*routed));
    EXPECT_TRUE(AdvBoxEnabled());
}

TEST_F(AdsPlayTest, AdvertBoxCoolDownDisplay) {
    // With 40 seconds in total, a request 10 seconds ago leaves 30: the slider stands at 30/40 =
    // 0.75 and the text reads 30. At exactly 40 the wait is over, the slider hides and the button
    // is enabled.
    CommonXML::Instance().m_nAdsBoxCDTime = 40;
    stage::ValueSlider* slider = View().GetSlider_CDTimeObject();
    stage::SceneNode* sliderNode = WidgetNodes::NodeOf(slider);
    struct Case {
        // Seconds since the last request; -20 puts the stamp in the future. That would leave 60 of
        // 40 seconds, a fraction of 1.5, but the slider stops at 1 and the text at 40.
        std::int64_t ago;
        bool sliderShown;
        float fraction;
        const char* seconds;
        bool enabled;
    };
    const Case cases[] = {
        {10, true, 0.75f, "30", false},
        {40, false, 0.0f, "0", true},
        {100, false, 0.0f, "0", true},
        {-20, true, 1.5f, "40", false},
    };
    for (const Case& c : cases) {
        Role().SetTime(SystemSettingLogic::eRT_ReqAdsBoxTime, Now() - c.ago, false);
        logic->UpDateTime();
        EXPECT_EQ(sliderNode->ActiveSelf(), c.sliderShown) << c.ago;
        // A hidden slider's value does not matter, so it is compared only while the slider is
        // shown.
        if (c.sliderShown) {
            EXPECT_FLOAT_EQ(slider->Value(), std::min(c.fraction, 1.0f)) << c.ago;
        }
        EXPECT_EQ(View().GetValue_CDTimeObject()->Text(), c.seconds) << c.ago;
        EXPECT_EQ(AdvBoxEnabled(), c.enabled) << c.ago;
    }
}

}  // namespace
