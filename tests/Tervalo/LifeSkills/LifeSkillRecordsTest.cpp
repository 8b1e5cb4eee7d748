// The life-skill and hunting records as the master block uses them, and the
// saved timed status of the main role.

#include <gtest/gtest.h>

#include "Tervalo/LifeSkills/CCollectDataInfo.h"
#include "Tervalo/LifeSkills/CFishDataInfo.h"
#include "Tervalo/LifeSkills/CGrowDataInfo.h"
#include "Tervalo/LifeSkills/CTrapDataInfo.h"
#include "Tervalo/MainRole/CMainRoleStatusInfo.h"
#include "Tervalo/Records/S_GrowDataInfo.h"
#include "Tervalo/Records/S_StatusInfo.h"
#include "Tervalo/Records/S_TrapDataInfo.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/StoredFormSupport.h"

TEST(LifeSkillRecordsTest, InitIsLevelOneAndClearLevelZero) {
    CCollectDataInfo collect;
    CFishDataInfo fish;
    CGrowDataInfo grow;
    CTrapDataInfo hunt;
    EXPECT_EQ(collect.GetLevel(), 1);
    EXPECT_EQ(fish.GetLevel(), 1);
    EXPECT_EQ(grow.GetLevel(), 1);
    EXPECT_EQ(hunt.GetLevel(), 1);
    fish.SetCount(4);
    grow.AddGrowMapInfo(2, 11, 1, 0, 3, 9, {0.0f, 0.0f}, 1);
    hunt.AddTrapInfo(160001, 5, 0, {0.0f, 0.0f}, 1);
    collect.Clear();
    fish.Clear();
    grow.Clear();
    hunt.Clear();
    EXPECT_EQ(collect.GetLevel(), 0);
    EXPECT_EQ(fish.GetLevel(), 0);
    EXPECT_EQ(fish.GetCount(), 0);
    EXPECT_EQ(grow.GetLevel(), 0);
    EXPECT_EQ(grow.GetGrowMapInfo(2), nullptr);
    EXPECT_EQ(hunt.GetLevel(), 0);
    EXPECT_EQ(hunt.GetTrapInfo(160001), nullptr);
}

TEST(LifeSkillRecordsTest, HuntingKeepsOneTrapPerId) {
    CTrapDataInfo hunt;
    hunt.AddTrapInfo(160001, 5, 100, {1.0f, 2.0f}, 3);
    CTrapInfo& again = hunt.AddTrapInfo(160001, 6, 200, {4.0f, 5.0f}, 7);
    EXPECT_EQ(hunt.GetAllTrapInfo().Count(), 1);
    EXPECT_EQ(again.GetItemID(), 6);
    EXPECT_EQ(hunt.GetTrapInfo(160001)->GetTime(), 200);
    EXPECT_FALSE(hunt.RemoveTrapInfo(160001));
    EXPECT_FALSE(hunt.RemoveTrapInfo(160001));
    EXPECT_EQ(hunt.GetTrapInfo(160001), nullptr);

    CHuntMapInfo& listed = hunt.AddHuntInfo(9, 10, {1.0f, 1.0f}, false, true);
    EXPECT_EQ(&hunt.AddHuntInfo(9, 99, {2.0f, 2.0f}, true, false), &listed);
    EXPECT_FALSE(hunt.GetHuntMapInfo(9)->IsBeHunt()) << "no set without bNeedSet";
    hunt.AddHuntInfo(9, 99, {2.0f, 2.0f}, true, true);
    EXPECT_TRUE(hunt.GetHuntMapInfo(9)->IsBeHunt());

    CHuntMapInfo none;
    hunt.SetHuntMapInfo(none);
    EXPECT_EQ(hunt.GetHuntMapInfo(0), nullptr) << "a trap id of 0 is not stored";
    CHuntMapInfo replaced;
    replaced.SetData(9, 5, 0.0f, 0.0f, false);
    hunt.SetHuntMapInfo(replaced);
    EXPECT_FALSE(hunt.GetHuntMapInfo(9)->IsBeHunt());
}

TEST(LifeSkillRecordsTest, HuntingRecordConvertsBothWays) {
    CTrapDataInfo hunt;
    hunt.SetData(4, 40);
    hunt.AddTrapInfo(160001, 5, 100, {1.5f, 2.5f}, 3);
    hunt.AddHuntInfo(9, 10, {1.0f, 1.0f}, true, true);

    S_TrapDataInfo record;
    record.InitLocalData(&hunt);
    CTrapDataInfo second;
    second.SetData(2, 1);
    second.AddTrapInfo(160002, 8, 5, {0.0f, 0.0f}, 1);
    record.InitLocalData(&second);
    EXPECT_EQ(record.nLevel, 2);
    ASSERT_EQ(record.dicTrapInfo.Count(), 1) << "only the second content";
    EXPECT_TRUE(record.dicTrapInfo.ContainsKey(160002));
    EXPECT_TRUE(record.dicHuntMapInfo.Empty());

    record.InitLocalData(&hunt);
    CTrapDataInfo back;
    back.SetServerData(&record);
    EXPECT_EQ(back.GetLevel(), 4);
    EXPECT_EQ(back.GetTrapInfo(160001)->GetVecPos().y, 2.5f);
    EXPECT_EQ(back.GetTrapInfo(160001)->GetStationID(), 3);
    EXPECT_TRUE(back.GetHuntMapInfo(9)->IsBeHunt());

    CTrapDataInfo copy;
    copy.InitData(&back);
    EXPECT_EQ(copy.GetExp(), 40);
    EXPECT_EQ(copy.GetTrapInfo(160001)->GetItemID(), 5);
}

TEST(LifeSkillRecordsTest, PlotsKeepTheServersEventAsSent) {
    CServerTime::ResetInstance();
    S_GrowDataInfo record;
    record.nLevel = 3;
    S_GrowMapInfo plot;
    plot.nGrowMapID = 4;
    plot.nGrowID = 12;
    plot.nEventID = 953;
    plot.lTime = 1700000095;
    record.dicGrowMapInfo.Set(4, plot);
    CGrowDataInfo grow;
    grow.SetServerData(&record);
    ASSERT_NE(grow.GetGrowMapInfo(4), nullptr);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetPackedEvent(), 953);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetEventID(), 3);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetLeftTime(), 95);
    grow.GetGrowMapInfo(4)->SetEventID(2);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetPackedEvent(), 2) << "no clock, no remaining time";

    S_GrowDataInfo out;
    out.InitLocalData(&grow);
    EXPECT_EQ(out.nLevel, 3);
    EXPECT_EQ(out.dicGrowMapInfo.Get(4).nGrowID, 12);
    EXPECT_EQ(grow.RemoveGrowMapInfo(4), 0);
    EXPECT_EQ(grow.GetGrowMapInfo(4), nullptr);
}

TEST(LifeSkillRecordsTest, WithTheClockKnownTheEventCarriesTheSecondsLeft) {
    CServerTime::ResetInstance();
    ASSERT_TRUE(CServerTime::Instance().SetServerTime("Sun Feb 29 23:58:30 2032"));
    const int64_t now = CServerTime::Instance().GetNowTime(false);
    CGrowDataInfo grow;
    CGrowMapInfo& plot = grow.AddGrowMapInfo(1, 12, 3, now + 95, 3, 50, {0.0f, 0.0f}, 2);
    EXPECT_EQ(plot.GetPackedEvent(), 953);
    EXPECT_EQ(plot.GetEventID(), 3);
    EXPECT_EQ(plot.GetLeftTime(), 95);
    plot.SetTime(now + 200);
    EXPECT_EQ(plot.GetPackedEvent(), 2003) << "the same event, the new snapshot";
    plot.SetTime(now - 1);
    EXPECT_EQ(plot.GetPackedEvent(), 3) << "a passed end time carries nothing";
    EXPECT_EQ(&grow.AddGrowMapInfo(1, 13, 4, now, 1, 0, {0.0f, 0.0f}, 2), &plot) << "one plot per map id";
    CServerTime::ResetInstance();
}

TEST(LifeSkillRecordsTest, SavedStatusRoundTripsThroughTheServerRecord) {
    CMainRoleStatusInfo status;
    status.SetStatusID(2101);
    status.SetActualTime(3600);
    status.SetTime(1700000000);
    S_StatusInfo record;
    record.InitLocalData(&status);
    EXPECT_EQ(record.nStatusID, 2101);
    EXPECT_EQ(record.lRealStartTime, 1700000000);
    CMainRoleStatusInfo back;
    back.SetServerData(&record);
    EXPECT_EQ(back.GetStatusID(), 2101);
    EXPECT_EQ(back.GetActualTime(), 3600);
    EXPECT_EQ(back.GetTime(), 1700000000);

    const auto bytes = storedform::Stored([&back](StreamWrapper& s) { back.WriteData(s); });
    EXPECT_EQ(storedform::Hex(bytes), storedform::PythonPack("<qqq", "2101, 3600, 1700000000"));
    CMainRoleStatusInfo read;
    StreamWrapper in(bytes);
    ASSERT_TRUE(read.ReadData(in));
    EXPECT_EQ(read.GetTime(), 1700000000);
    back.Clear();
    EXPECT_EQ(back.GetStatusID(), 0);
}
