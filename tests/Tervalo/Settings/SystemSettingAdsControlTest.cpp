// The advert records' defaults and the three control texts of the server
// that tune them, read directly and through the control message's hand-over
// by index.

#include <gtest/gtest.h>

#include <string>

#include "tests/Tervalo/Settings/SystemSettingAdsTestSupport.h"

namespace {

// Checks how the server's three control texts change the advert settings, starting from the
// defaults that the first test pins down. The table tests build a fresh SystemSettingLogic per
// case, feed it one text and compare the fields, so a field the text did not reach shows up as its
// default. Some effects land in singletons such as UIUpdate and LogicCommon, which are therefore
// put back before each parse. The last test goes through ParseControlText, which chooses the
// parser by index.
class AdsControlTest : public adstest::AdsFixture {};

TEST_F(AdsControlTest, RecordsStartWithTheirDefaults) {
    SystemSettingLogic logic;
    const auto& info = *logic.AdsInfoData;
    EXPECT_TRUE(info.UseAdsStragies);
    EXPECT_EQ(info.TotalRewardCount, 50);
    EXPECT_EQ(info.TotalRewardSilver, 5);
    EXPECT_FALSE(info.AutoFailChanger);
    EXPECT_EQ(info.TotalByteDanceAdsCounts, 49);
    EXPECT_EQ(info.TimeInterval, 60.0f);
    EXPECT_EQ(info.ChangeTypeCountLimit, 5);
    EXPECT_EQ(info.LastPlayedAdsType, ADSType_UNKNOWN);
    EXPECT_EQ(logic.m_pAdsInfoDataEx->nVipSkipAdsMoney, 1000);
    EXPECT_EQ(logic.m_pAdsInfoDataEx->nAdsCDTime, 0);
    const auto& cfg = *logic.AdsStrategyConfigV2;
    EXPECT_EQ(cfg.CoolingTimeMin, 10);
    EXPECT_EQ(cfg.CoolingTimeMax, 30);
    EXPECT_EQ(cfg.MainRedPointLoginDaysRequire, 5);
    EXPECT_EQ(cfg.Server_MainRedPoint_SendPercent, 20);
    EXPECT_EQ(cfg.MannualReqAdsInterval, 10);
    EXPECT_TRUE(logic.AutoLoad());
    EXPECT_EQ(logic.AdsPlayerInfo->MainRedPointTimeInterval, 1);
    EXPECT_EQ(logic.AdsPlayerInfo->MainLastPlayTime, stage::DateTime());
    const auto& state = *logic.CurAdsStrategyData;
    EXPECT_TRUE(state.Enable);
    // Null, not empty: the advert button's update later stores an empty string here when the
    // button is ready, and the two states are told apart.
    EXPECT_TRUE(state.Infos.IsNull());
    // The largest finite float. No clock value gets past it, so the cool-down cannot count as over
    // until a real play time has been stored.
    EXPECT_EQ(state.LastPlayAdsTime, 3.4028235e38f);
    // -1 stands for no cool-down drawn yet; a drawn one comes from the range 10 to 30 above.
    EXPECT_EQ(state.CoolingTime, -1);
    EXPECT_EQ(logic.m_eFuncAdsType, FAT_Normal);
}

// 1201: what each text leaves in the settings, whether it asks for a refresh
// and which error it logs.
TEST_F(AdsControlTest, Control1201SetsRotationRewardAndCap) {
    // Becomes the silver amount when the third piece has no "*": "30" gives 30 rewards of 7, while
    // "20*8" brings its own 8.
    CommonXML::Instance().m_nSystemView = 7;
    // The text is rotation|fail-over|count*silver|limit*window, then type*cap pairs. Fewer than
    // four pieces change nothing, so "0|1|40*9" leaves even the rotation flag alone.
    struct Case {
        const char* text;
        bool rotation, failOver;
        // The count and silver are read from the third piece, the limit from the fourth. In
        // "1|1|30|4*y|1*20" the limit is already 4 when "y" stops the parse, so 4 stays while the
        // window keeps its 60.
        int count, silver, limit;
        float window;
        // Pairs of type 1 set the cap and the last one wins: "2*10|1*20|1*30" ends at 30. A piece
        // that is not exactly a pair is passed over, so "1*20|1|1*3*4" stays at 20.
        int cap;
        // A refresh is asked for when the text was read to its end. A bad number, a fourth piece
        // without "*" or too few pieces leave the flag down, even if some fields have already
        // changed.
        bool refresh;
        // Null means that no error may be logged; a text that is merely too short is such a case.
        const char* error;
    };
    // The starting values: rotation on, fail-over off, 50 of 5, 5 in 60 s, cap 49.
    const Case cases[] = {
        {"1|1|50*5|5*60|1*49", true, true, 50, 5, 5, 60.0f, 49, true, nullptr},
        {"0|1|20*8|3*90", false, true, 20, 8, 3, 90.0f, 49, true, nullptr},
        {"1|0|30|5*60", true, false, 30, 7, 5, 60.0f, 49, true, nullptr},
        {"1|0|30|7", true, false, 30, 7, 5, 60.0f, 49, false, "ads cfg err! 7"},
        {"1|0|30|5*60|2*10|1*20|1*30", true, false, 30, 7, 5, 60.0f, 30, true, nullptr},
        {"1|0|30|5*60|1*20|1|1*3*4", true, false, 30, 7, 5, 60.0f, 20, true, nullptr},
        {"0|1|40*9", true, false, 50, 5, 5, 60.0f, 49, false, nullptr},
        {"", true, false, 50, 5, 5, 60.0f, 49, false, nullptr},
        // A piece that is no number stops the text there.
        {"0|x|30|5*60", false, false, 50, 5, 5, 60.0f, 49, false, "ads control 1201: not a number: \"x\""},
        {"1|1|30|4*y|1*20", true, true, 30, 7, 4, 60.0f, 49, false, "ads control 1201: not a number: \"y\""},
        {"1|1|30|4*50|z*20", true, true, 30, 7, 4, 50.0f, 49, false, "ads control 1201: not a number: \"z\""},
    };
    for (const Case& c : cases) {
        SystemSettingLogic logic;
        // The flag lives in a singleton and would stay up from the case before, so it is lowered
        // before each parse.
        UIUpdate::Instance().NeedUpdateUI(false);
        stage::LogCapture log;
        logic.ParseVersionByServerContorl(c.text);
        const auto& info = *logic.AdsInfoData;
        EXPECT_EQ(info.UseAdsStragies, c.rotation) << c.text;
        EXPECT_EQ(info.AutoFailChanger, c.failOver) << c.text;
        EXPECT_EQ(info.TotalRewardCount, c.count) << c.text;
        EXPECT_EQ(info.TotalRewardSilver, c.silver) << c.text;
        EXPECT_EQ(info.ChangeTypeCountLimit, c.limit) << c.text;
        EXPECT_EQ(info.TimeInterval, c.window) << c.text;
        EXPECT_EQ(info.TotalByteDanceAdsCounts, c.cap) << c.text;
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), c.refresh) << c.text;
        if (c.error != nullptr) {
            // Exactly one error, since parsing stops at the first bad piece and the ones after it
            // are not reported.
            EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << c.text;
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.error)) << c.text;
        } else {
            EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u) << c.text;
        }
    }
}

TEST_F(AdsControlTest, Control1203SetsSkipAndCoolDown) {
    // The text is skip|money|cool-down. Three pieces are needed before anything is written, so
    // "1|500" leaves even the skip flag off, and a fourth piece is ignored. In "1|m|30" the flag
    // is stored before "m" stops the parse, and the 30 is not reached.
    struct Case {
        const char* text;
        bool skip;
        int money, cd;
    };
    const Case cases[] = {
        {"1|500|30", true, 500, 30},
        {"0|200|5|9", false, 200, 5},
        {"1|500", false, 1000, 0},
        {"", false, 1000, 0},
        {"1|m|30", true, 1000, 0},
    };
    for (const Case& c : cases) {
        SystemSettingLogic logic;
        logic.ParseVersionByServerContorlEx(c.text);
        EXPECT_EQ(logic.m_pAdsInfoDataEx->bOpenVipSkipAds, c.skip) << c.text;
        EXPECT_EQ(logic.m_pAdsInfoDataEx->nVipSkipAdsMoney, c.money) << c.text;
        EXPECT_EQ(logic.m_pAdsInfoDataEx->nAdsCDTime, c.cd) << c.text;
    }
}

// "0*1*2*...": field i carries 100 + i, so the value shows the index it came
// from; a flag field becomes true.
std::string Fields(int count) {
    std::string text;
    // The separator goes before every field but the first, so Fields(3) is "100*101*102" and the
    // text has exactly the asked number of fields.
    for (int i = 0; i < count; ++i) text += (i ? "*" : "") + std::to_string(100 + i);
    return text;
}

TEST_F(AdsControlTest, Control1204AppliesItsFieldGroupsByCount) {
    // The booleans say which groups a text is long enough for: 9 fields for the base, 10 for the
    // login days, 15 for the server values and 19 for the rest. A group is applied whole or not at
    // all: with 12 fields, indexes 10 and 11 are present but the server values stay at their
    // defaults.
    struct Case {
        std::string text;
        bool base, loginDays, server, all;
    };
    const Case cases[] = {
        {Fields(8), false, false, false, false},  {Fields(9), true, false, false, false},
        {Fields(10), true, true, false, false},   {Fields(12), true, true, false, false},
        {Fields(15), true, true, true, false},    {Fields(18), true, true, true, false},
        {Fields(19), true, true, true, true},     {Fields(21), true, true, true, true},
    };
    // An untouched config supplies the expected value of each group that was not reached, so the
    // table does not repeat the defaults.
    const SystemSettingLogic::AdsStrategyConfig d;
    for (const Case& c : cases) {
        SystemSettingLogic logic;
        // The parser also writes the buff's cool-down into this singleton, and a 108 left by an
        // earlier case would spoil the 0 expected of a short text.
        LogicCommon::ResetInstance();
        logic.ParseAdsStrategyConfig(c.text);
        const auto& cfg = *logic.AdsStrategyConfigV2;
        EXPECT_EQ(cfg.AutoLoadAds, c.base ? true : d.AutoLoadAds) << c.text;
        EXPECT_EQ(cfg.CoolingTimeMin, c.base ? 101 : d.CoolingTimeMin) << c.text;
        EXPECT_EQ(cfg.CoolingTimeMax, c.base ? 102 : d.CoolingTimeMax) << c.text;
        EXPECT_EQ(cfg.MainRedPointTimeMax, c.base ? 104 : d.MainRedPointTimeMax) << c.text;
        EXPECT_EQ(cfg.MainRedPointCntCompare, c.base ? 105 : d.MainRedPointCntCompare) << c.text;
        EXPECT_EQ(cfg.MainAverageCntCompare, c.base ? 106 : d.MainAverageCntCompare) << c.text;
        EXPECT_EQ(cfg.RedPointBLevelCompare, c.base ? 107 : d.RedPointBLevelCompare) << c.text;
        EXPECT_EQ(cfg.ExploreMapRedpointCDTime, c.base ? 108 : d.ExploreMapRedpointCDTime) << c.text;
        // Field 8 has two destinations, the exploration map's red point time above and the buff's
        // cool-down here.
        EXPECT_EQ(LogicCommon::Instance().AdsBuffData().nAdsBuff_CDTime, c.base ? 108 : 0) << c.text;
        EXPECT_EQ(cfg.MainRedPointLoginDaysRequire, c.loginDays ? 109 : d.MainRedPointLoginDaysRequire) << c.text;
        EXPECT_EQ(cfg.Server_MainRedPoint_ReqECPMTimeInterval,
                  c.server ? 110 : d.Server_MainRedPoint_ReqECPMTimeInterval)
            << c.text;
        // Index 14 is the last of the server group, which is why that group needs 15 fields;
        // likewise index 18 below needs 19.
        EXPECT_EQ(cfg.Server_MainRedPoint_SendPercent, c.server ? 114 : d.Server_MainRedPoint_SendPercent) << c.text;
        EXPECT_EQ(cfg.ReLoadWhenFail, c.all ? true : d.ReLoadWhenFail) << c.text;
        EXPECT_EQ(cfg.ReLoadIntervalWhenFail, c.all ? 116 : d.ReLoadIntervalWhenFail) << c.text;
        EXPECT_EQ(cfg.UsePlatformCache, c.all ? true : d.UsePlatformCache) << c.text;
        EXPECT_EQ(cfg.MannualReqAdsInterval, c.all ? 118 : d.MannualReqAdsInterval) << c.text;
    }
}

TEST_F(AdsControlTest, Control1204FlagsAndABadFieldStopThere) {
    SystemSettingLogic logic;
    // 19 fields, so every group is applied; indexes 0, 15 and 17 are the flags, here sent as 0.
    logic.ParseAdsStrategyConfig("0*1*2*3*4*5*6*7*8*9*10*11*12*13*14*0*16*0*18");
    EXPECT_FALSE(logic.AdsStrategyConfigV2->AutoLoadAds);
    EXPECT_FALSE(logic.AdsStrategyConfigV2->ReLoadWhenFail);
    // AutoLoad was true with the default config, so this shows that it follows the flag just
    // parsed.
    EXPECT_FALSE(logic.AutoLoad());

    SystemSettingLogic bad;
    stage::LogCapture log;
    // 15 fields, enough for the server group, with the bad one at index 11. Indexes 0 to 10 are
    // stored in order; from 11 on the defaults stay, so the good 14 at the end does not reach the
    // send percentage, which remains 20.
    bad.ParseAdsStrategyConfig("1*11*22*3*4*5*6*7*8*9*10*x*12*13*14");
    EXPECT_EQ(bad.AdsStrategyConfigV2->CoolingTimeMax, 22);
    EXPECT_EQ(bad.AdsStrategyConfigV2->MainRedPointLoginDaysRequire, 9);
    EXPECT_EQ(bad.AdsStrategyConfigV2->Server_MainRedPoint_ReqECPMTimeInterval, 10);
    EXPECT_EQ(bad.AdsStrategyConfigV2->Server_MainRedPoint_ECPMCompare, 2);
    EXPECT_EQ(bad.AdsStrategyConfigV2->Server_MainRedPoint_SendPercent, 20);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "ads control 1204: not a number: \"x\""));
}

// The control message hands its texts over by index; other indexes are not
// the advert half's.
TEST_F(AdsControlTest, ControlTextsArriveByIndex) {
    // One object takes all the texts, so the values read at the end also show that no later text
    // undid an earlier one.
    SystemSettingLogic logic;
    EXPECT_TRUE(logic.ParseControlText(1201, "1|1|50*5|5*60|1*12"));
    EXPECT_TRUE(logic.ParseControlText(1203, "1|500|30"));
    EXPECT_TRUE(logic.ParseControlText(1204, Fields(10)));
    // False reports that the index is not handled here, whatever the text looks like.
    EXPECT_FALSE(logic.ParseControlText(1202, "1|1|1|1"));
    EXPECT_FALSE(logic.ParseControlText(1120, "1*2*3*4*5*i*n*d"));
    EXPECT_EQ(logic.AdsInfoData->TotalByteDanceAdsCounts, 12);
    EXPECT_EQ(logic.m_pAdsInfoDataEx->nAdsCDTime, 30);
    EXPECT_EQ(logic.AdsStrategyConfigV2->MainRedPointLoginDaysRequire, 109);
}

}  // namespace
