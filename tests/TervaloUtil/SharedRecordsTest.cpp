// The small records the tables, messages and settings share: their start
// values, and the task-pool objective's parse.

#include "TervaloUtil/Records/CSkillProInfo.h"
#include "TervaloUtil/Records/CTaskPairData.h"
#include "TervaloUtil/Records/FullExplore.h"
#include "TervaloUtil/Records/HitPointFeedback.h"
#include "TervaloUtil/Records/RewardItem.h"
#include "TervaloUtil/Records/SAdsBuffData.h"
#include "TervaloUtil/Records/SReward.h"
#include "TervaloUtil/TableCore/TableCellRef.h"

#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

// Builds the records with no arguments and reads their fields, then feeds cell strings to
// CTaskPairData::Init and compares what it wrote. The two halves meet in one idea: a field keeps
// its earlier value unless a parse replaces it, so the start values are what a reader sees when a
// cell gives nothing.
TEST(SharedRecords, StartValues) {
    const RewardItem item;
    EXPECT_EQ(item.m_nItemID, 65535);
    EXPECT_EQ(item.m_nItemCountMin + item.m_nItemCountMax + item.m_nRwardRate, 0);

    const HitPointFeedback feedback;
    EXPECT_EQ(feedback.m_iCastEffectID, -1);
    EXPECT_FLOAT_EQ(feedback.m_fTimeEffectCastToMove, 1.0f);
    EXPECT_FLOAT_EQ(feedback.m_fMoveSpeed, 0.2f);
    EXPECT_TRUE(feedback.m_strClipName.empty());
    EXPECT_FALSE(feedback.m_ListFeedbackParam.has_value());
    EXPECT_EQ(HitPointFeedbackParam{}.m_iCastType, -1);

    const SAdsBuffData ads;
    EXPECT_EQ(ads.nAdsBuff_MutExpRate + ads.nAdsBuff_MutLiLianExpRate + ads.nAdsBuff_HoldTime +
                  ads.nAdsBuff_MaxHoldTime + ads.nAdsBuff_CDTime,
              0);
    EXPECT_TRUE(ads.strAdsBuff_Icon.empty() && ads.strAdsBuff_Name.empty() && ads.strAdsBuff_Desc.empty());

    const SReward reward;
    EXPECT_EQ(reward.nItemID + reward.nItemCnt + reward.nQuality, 0);
    const FullExplore explore;
    EXPECT_EQ(explore.nItemID + explore.nCnt, 0);
    const CSkillProInfo pro;
    EXPECT_EQ(pro.m_nProIndex + pro.m_nProValue, 0);
}

TEST(SharedRecords, TaskPairDataTakesTheRangeOnlyFromExactlyTwoPieces) {
    stage::LogCapture log;
    const TableCellRef at("TaskPool", 1, 2, "");
    struct Case {
        const char* ids;
        const char* range;
        std::vector<int32_t> lst;
        int32_t nMin, nMax;
    };
    // The id list and the range are judged apart. In the second case the range has three pieces,
    // so 7 and 8 stay, yet the empty id cell still empties lst.
    const Case cases[] = {
        {"1|2|3", "4|9", {1, 2, 3}, 4, 9},
        {"", "4|9|12", {}, 7, 8},
        {"5", "4", {5}, 7, 8},
        {"5|x|6", "", {5, 6}, 7, 8},
    };
    for (const Case& c : cases) {
        CTaskPairData data;
        // Presets that tell a written field from an untouched one: 7 and 8 afterwards mean Init
        // left the range alone, while a surviving 99 would mean the old ids were not cleared.
        data.lst = {99};
        data.nMin = 7;
        data.nMax = 8;
        data.Init(c.ids, c.range, at);
        EXPECT_EQ(data.nMin, c.nMin) << c.range;
        EXPECT_EQ(data.nMax, c.nMax) << c.range;
        EXPECT_EQ(data.lst, c.lst) << c.ids;
    }
    // One capture spans the whole loop; the piece x of the last case is skipped between 5 and 6.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "x"));
}

}  // namespace
