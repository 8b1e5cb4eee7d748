// The life-skill and hunting records as the master block uses them, their
// stream forms, and the saved timed status of the main role.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CCollectDataInfo.h"
#include "Tervalo/PlayerData/CCollectMat.h"
#include "Tervalo/PlayerData/CFishDataInfo.h"
#include "Tervalo/PlayerData/CGrowDataInfo.h"
#include "Tervalo/PlayerData/CTrapDataInfo.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/Records/S_GrowDataInfo.h"
#include "Tervalo/Records/S_StatusInfo.h"
#include "Tervalo/Records/S_TrapDataInfo.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/StoredFormSupport.h"

// A newly made record starts at level 1, while Clear goes down to 0, so clearing is not the same
// as making a new one. The records are given content first so that there is something for Clear to
// drop.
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
    // Adding under an id already present overwrites that entry and returns it: the item goes from
    // 5 to 6 and the time from 100 to 200, while the count stays 1.
    CTrapInfo& again = hunt.AddTrapInfo(160001, 6, 200, {4.0f, 5.0f}, 7);
    EXPECT_EQ(hunt.GetAllTrapInfo().Count(), 1);
    EXPECT_EQ(again.GetItemID(), 6);
    EXPECT_EQ(hunt.GetTrapInfo(160001)->GetTime(), 200);
    // The result is false whether or not the trap was there, so it can't tell a caller that
    // something was removed; only the lookup afterwards shows it.
    EXPECT_FALSE(hunt.RemoveTrapInfo(160001));
    EXPECT_FALSE(hunt.RemoveTrapInfo(160001));
    EXPECT_EQ(hunt.GetTrapInfo(160001), nullptr);

    CHuntMapInfo& listed = hunt.AddHuntInfo(9, 10, {1.0f, 1.0f}, false, true);
    // With the last argument false, a known id just hands back the stored entry and the other
    // arguments are ignored, so the hunted flag stays false. The same call with true writes the
    // flag.
    EXPECT_EQ(&hunt.AddHuntInfo(9, 99, {2.0f, 2.0f}, true, false), &listed);
    EXPECT_FALSE(hunt.GetHuntMapInfo(9)->IsBeHunt()) << "no set without bNeedSet";
    hunt.AddHuntInfo(9, 99, {2.0f, 2.0f}, true, true);
    EXPECT_TRUE(hunt.GetHuntMapInfo(9)->IsBeHunt());

    CHuntMapInfo none;
    hunt.SetHuntMapInfo(none);
    EXPECT_EQ(hunt.GetHuntMapInfo(0), nullptr) << "a trap id of 0 is not stored";
    CHuntMapInfo replaced;
    replaced.SetData(9, 5, 0.0f, 0.0f, false);
    // Storing a whole entry replaces the one under the same trap id, here turning the hunted flag
    // from true back to false.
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
    // The same record is filled a second time on purpose. InitLocalData has to empty both maps
    // first, or trap 160001 and the hunt-map entry 9 of the first fill would still be in it.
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
    // Copies one client record straight into another without the server record between. The item
    // id survives here, whereas the stream form checked further down drops it.
    copy.InitData(&back);
    EXPECT_EQ(copy.GetExp(), 40);
    EXPECT_EQ(copy.GetTrapInfo(160001)->GetItemID(), 5);
}

TEST(LifeSkillRecordsTest, PlotsKeepTheServersEventAsSent) {
    // With the clock reset there is no current time to count from, so any seconds seen below must
    // have come from the server's value.
    CServerTime::ResetInstance();
    S_GrowDataInfo record;
    record.nLevel = 3;
    S_GrowMapInfo plot;
    plot.nGrowMapID = 4;
    plot.nGrowID = 12;
    // The last decimal digit is the event and the digits before it the seconds left: 953 is event
    // 3 with 95 seconds to go.
    plot.nEventID = 953;
    plot.lTime = 1700000095;
    record.dicGrowMapInfo.Set(4, plot);
    CGrowDataInfo grow;
    grow.SetServerData(&record);
    ASSERT_NE(grow.GetGrowMapInfo(4), nullptr);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetPackedEvent(), 953);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetEventID(), 3);
    EXPECT_EQ(grow.GetGrowMapInfo(4)->GetLeftTime(), 95);
    // Setting an event packs it anew instead of swapping the last digit. Without a clock the
    // seconds count as 0, so 0 * 10 + 2 gives 2 and the earlier 95 is lost.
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
    // Here the client packs the value itself from the end time and the clock: 95 * 10 + 3 is 953.
    // The exact number relies on the clock standing still between reading now and adding the plot.
    CGrowMapInfo& plot = grow.AddGrowMapInfo(1, 12, 3, now + 95, 3, 50, {0.0f, 0.0f}, 2);
    EXPECT_EQ(plot.GetPackedEvent(), 953);
    EXPECT_EQ(plot.GetEventID(), 3);
    EXPECT_EQ(plot.GetLeftTime(), 95);
    // A new end time packs the current event again, 200 * 10 + 3 being 2003.
    plot.SetTime(now + 200);
    EXPECT_EQ(plot.GetPackedEvent(), 2003) << "the same event, the new snapshot";
    // One second past the end would be -1; it is held at 0, so the event digit stays readable as
    // 3.
    plot.SetTime(now - 1);
    EXPECT_EQ(plot.GetPackedEvent(), 3) << "a passed end time carries nothing";
    // The existing plot is filled again and the same object returned, so a reference taken earlier
    // still points to the plot in the map.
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
    // The saved time travels in the field lRealStartTime, and SetServerData reads it back from
    // there.
    EXPECT_EQ(record.lRealStartTime, 1700000000);
    CMainRoleStatusInfo back;
    back.SetServerData(&record);
    EXPECT_EQ(back.GetStatusID(), 2101);
    EXPECT_EQ(back.GetActualTime(), 3600);
    EXPECT_EQ(back.GetTime(), 1700000000);

    const auto bytes = storedform::Stored([&back](StreamWrapper& s) { back.WriteData(s); });
    // The layout is checked against python's struct: "<" means little-endian without padding and
    // each q takes 8 bytes, so the status is 24 bytes, in the order id, actual time, time.
    EXPECT_EQ(storedform::Hex(bytes), storedform::PythonPack("<qqq", "2101, 3600, 1700000000"));
    CMainRoleStatusInfo read;
    StreamWrapper in(bytes);
    ASSERT_TRUE(read.ReadData(in));
    EXPECT_EQ(read.GetTime(), 1700000000);
    back.Clear();
    EXPECT_EQ(back.GetStatusID(), 0);
}

namespace {

// A growing record of three plots (the clock known, so the second plot's
// event carries its seconds left) and a hunting record with two placed
// traps and one hunt-map trap.
struct StreamRecords {
    CCollectDataInfo collect;
    CFishDataInfo fish;
    CCollectMat mat;
    CGrowDataInfo grow;
    CTrapDataInfo hunt;

    StreamRecords() {
        CServerTime::ResetInstance();
        // The clock is known only while the plots are added, since that is when an event is packed
        // with its seconds left.
        EXPECT_TRUE(CServerTime::Instance().SetServerTime("Sun Feb 29 23:58:30 2032"));
        const int64_t now = CServerTime::Instance().GetNowTime(false);
        collect.SetData(7, 300);
        fish.SetData(3, 20, 5);
        mat.SetData(901, 4, 1700000000, {1.5f, -2.25f});
        grow.SetData(4, 40);
        // The map ids go in as 5, 2, 7, out of numeric order, so the expected bytes also show that
        // plots are written in the order they were added. This one ended long before the clock's
        // now and packs to a plain 1.
        grow.AddGrowMapInfo(5, 11, 2, 1000, 1, 9, {1.0f, 2.0f}, 3);
        grow.AddGrowMapInfo(2, 12, 3, now + 95, 3, 50, {0.5f, 0.25f}, 7);
        // The plot with no event, no end time, a negative health and a station of 0 covers the low
        // end of the fields.
        grow.AddGrowMapInfo(7, 13, 6, 0, 0, -4, {-1.0f, 8.0f}, 0);
        // The packed value is a snapshot, so the second plot keeps its 953 after the clock is
        // gone.
        CServerTime::ResetInstance();
        hunt.SetData(6, 66);
        // These ids lie away from 160001, the first id the trap counter gives, so a reader that
        // hands out fresh ids can be told from one that restores the old ones.
        hunt.AddTrapInfo(160011, 5, 100, {1.5f, 2.5f}, 3);
        hunt.AddTrapInfo(160012, 6, 200, {4.0f, 5.0f}, 4);
        hunt.AddHuntInfo(9, 10, {1.0f, 1.0f}, true, true);
    }
};

}  // namespace

TEST(LifeSkillRecordsTest, StreamFormsAreTheLittleEndianFieldsInOrder) {
    const StreamRecords r;
    // Checked on its own because 953 stands as a literal in the expected growing bytes; a change
    // in packing then shows here first.
    const int64_t packed = r.grow.GetAllGrowMapInfo().Get(2).GetPackedEvent();
    EXPECT_EQ(packed, 953);
    // One row per record: the bytes its writer made, and the python format and values that must
    // give the same bytes. The size checks below pick growing and hunting by index 3 and 4, so the
    // order of the rows matters.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* format;
        std::string values;
    };
    // Adjacent format strings join into one, so the leading "<" holds for the whole form. Growing
    // is level, experience and plot count, then one group per plot. Hunting has the same head, a
    // group per placed trap, a second count, and a group per hunt-map trap.
    const Case cases[] = {
        {"collect", storedform::Stored([&](StreamWrapper& s) { r.collect.WriteData(s); }), "<qq", "7, 300"},
        {"fish", storedform::Stored([&](StreamWrapper& s) { r.fish.WriteData(s); }), "<qqq", "3, 20, 5"},
        {"gathered point", storedform::Stored([&](StreamWrapper& s) { r.mat.WriteData(s); }), "<qqqff",
         "901, 4, 1700000000, 1.5, -2.25"},
        {"growing, plots in the map's order", storedform::Stored([&](StreamWrapper& s) { r.grow.WriteData(s); }),
         "<qqi" "iqqqqqffi" "iqqqqqffi" "iqqqqqffi",
         "4, 40, 3, 5, 11, 2, 1000, 1, 9, 1.0, 2.0, 3, 2, 12, 3, " +
             std::to_string(r.grow.GetAllGrowMapInfo().Get(2).GetTime()) +
             ", 953, 50, 0.5, 0.25, 7, 7, 13, 6, 0, 0, -4, -1.0, 8.0, 0"},
        {"hunting, no unique ids or items", storedform::Stored([&](StreamWrapper& s) { r.hunt.WriteData(s); }),
         "<qqi" "qffi" "qffi" "i" "qqff?", "6, 66, 2, 100, 1.5, 2.5, 3, 200, 4.0, 5.0, 4, 1, 9, 10, 1.0, 1.0, True"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storedform::Hex(c.bytes), storedform::PythonPack(c.format, c.values)) << c.name;
    }
    // The head takes 8 + 8 + 4 = 20 bytes and a plot 4 + 5 * 8 + 2 * 4 + 4 = 56, so three plots
    // come to 188.
    EXPECT_EQ(cases[3].bytes.size(), 20u + 3u * 56u);
    // After the 20-byte head come two traps of 8 + 8 + 4 = 20 bytes, a 4-byte count and one
    // hunt-map trap of 8 + 8 + 8 + 1 = 25, which is 89.
    EXPECT_EQ(cases[4].bytes.size(), 89u);
    // An empty record still writes its head, with a count of 0.
    EXPECT_EQ(storedform::Stored([](StreamWrapper& s) { CGrowDataInfo{}.WriteData(s); }).size(), 20u);
}

TEST(LifeSkillRecordsTest, StreamFormsReadBackWhatTheyWrote) {
    // The trap counter is a static shared by all tests, and the ids expected below hold only when
    // it starts from 0.
    GlobleConfig::ResetToDefaults();
    const StreamRecords r;
    const auto read = [](auto& record, const std::vector<uint8_t>& bytes) {
        StreamWrapper in(bytes);
        return record.ReadData(in);
    };

    CFishDataInfo fish;
    ASSERT_TRUE(read(fish, storedform::Stored([&](StreamWrapper& s) { r.fish.WriteData(s); })));
    EXPECT_EQ(fish.GetCount(), 5);
    EXPECT_EQ(fish.GetExp(), 20);
    CCollectMat mat;
    ASSERT_TRUE(read(mat, storedform::Stored([&](StreamWrapper& s) { r.mat.WriteData(s); })));
    EXPECT_EQ(mat.GetCollectTime(), 1700000000);
    EXPECT_EQ(mat.GetPos().y, -2.25f);

    // Plots come back under their map ids with the packed event as stored;
    // a plot the record already held stays.
    CGrowDataInfo grow;
    // Map id 1 is not among the stored 5, 2 and 7, so the read must end with four plots: it adds
    // to the map and does not empty it first.
    grow.AddGrowMapInfo(1, 99, 1, 0, 0, 0, {0.0f, 0.0f}, 0);
    ASSERT_TRUE(read(grow, storedform::Stored([&](StreamWrapper& s) { r.grow.WriteData(s); })));
    EXPECT_EQ(grow.GetLevel(), 4);
    ASSERT_EQ(grow.GetAllGrowMapInfo().Count(), 4);
    EXPECT_EQ(grow.GetGrowMapInfo(1)->GetGrowID(), 99);
    for (const auto& [key, plot] : r.grow.GetAllGrowMapInfo()) {
        const CGrowMapInfo* back = grow.GetGrowMapInfo(key);
        ASSERT_NE(back, nullptr) << key;
        EXPECT_EQ(back->GetGrowMapID(), key);
        EXPECT_EQ(back->GetPackedEvent(), plot.GetPackedEvent()) << key;
        EXPECT_EQ(back->GetTime(), plot.GetTime()) << key;
        EXPECT_EQ(back->GetHealth(), plot.GetHealth()) << key;
        EXPECT_EQ(back->GetStationID(), plot.GetStationID()) << key;
    }

    // Placed traps come back under fresh ids of the shared trap counter,
    // without unique id and item inside; the hunt-map trap under its own id.
    CTrapDataInfo hunt;
    ASSERT_TRUE(read(hunt, storedform::Stored([&](StreamWrapper& s) { r.hunt.WriteData(s); })));
    EXPECT_EQ(hunt.GetLevel(), 6);
    EXPECT_EQ(hunt.GetExp(), 66);
    ASSERT_EQ(hunt.GetAllTrapInfo().Count(), 2);
    // The counter gives 1 and 2, hence 160001 and 160002, and not the 160011 and 160012 the traps
    // were written under.
    const CTrapInfo* first = hunt.GetTrapInfo(160001);
    const CTrapInfo* second = hunt.GetTrapInfo(160002);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->GetTime(), 100);
    EXPECT_EQ(second->GetVecPos().x, 4.0f);
    EXPECT_EQ(second->GetStationID(), 4);
    // The id inside the entry stays 0, so after a read only the map key identifies a placed trap.
    EXPECT_EQ(first->GetTrapOnlyID(), 0);
    EXPECT_EQ(first->GetItemID(), 0);
    ASSERT_NE(hunt.GetHuntMapInfo(9), nullptr);
    EXPECT_TRUE(hunt.GetHuntMapInfo(9)->IsBeHunt());

    // A second read passes over the ids the record holds.
    GlobleConfig::m_nTrapOnlyIDStart = 0;
    ASSERT_TRUE(read(hunt, storedform::Stored([&](StreamWrapper& s) { r.hunt.WriteData(s); })));
    EXPECT_EQ(hunt.GetAllTrapInfo().Count(), 4);
    EXPECT_NE(hunt.GetTrapInfo(160004), nullptr);
    GlobleConfig::ResetToDefaults();
}

TEST(LifeSkillRecordsTest, ACutOrDamagedStreamIsRefusedAndChangesNothing) {
    GlobleConfig::ResetToDefaults();
    const StreamRecords r;
    const std::vector<uint8_t> growBytes = storedform::Stored([&](StreamWrapper& s) { r.grow.WriteData(s); });
    const std::vector<uint8_t> huntBytes = storedform::Stored([&](StreamWrapper& s) { r.hunt.WriteData(s); });
    const std::vector<uint8_t> fishBytes = storedform::Stored([&](StreamWrapper& s) { r.fish.WriteData(s); });
    const std::vector<uint8_t> matBytes = storedform::Stored([&](StreamWrapper& s) { r.mat.WriteData(s); });

    // Reads the first n bytes into a record that already holds data; true
    // when the read is refused, logged, and the record writes as before.
    const auto refused = [](auto record, const std::vector<uint8_t>& bytes, std::size_t n) {
        const auto before = storedform::Stored([&](StreamWrapper& s) { record.WriteData(s); });
        stage::LogCapture log;
        StreamWrapper in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        const bool ok = record.ReadData(in);
        return !ok && log.Count() > 0 && storedform::Stored([&](StreamWrapper& s) { record.WriteData(s); }) == before;
    };
    CFishDataInfo fish;
    fish.SetData(2, 2, 2);
    CCollectMat mat;
    mat.SetData(1, 1, 1, {1.0f, 1.0f});
    // Every cut is tried, from an empty stream up to one byte short; the full length is left out
    // because it would be read successfully.
    for (std::size_t n = 0; n < fishBytes.size(); ++n) EXPECT_TRUE(refused(fish, fishBytes, n)) << "fish " << n;
    for (std::size_t n = 0; n < matBytes.size(); ++n) EXPECT_TRUE(refused(mat, matBytes, n)) << "point " << n;
    // A cut after whole plots must not leave those behind. At 20 + 2 * 56 = 132 bytes two complete
    // plots are present, and still neither may reach the record, so a reader has to take in
    // everything before it changes anything.
    for (std::size_t n = 0; n < growBytes.size(); ++n) EXPECT_TRUE(refused(r.grow, growBytes, n)) << "grow " << n;
    for (std::size_t n = 0; n < huntBytes.size(); ++n) EXPECT_TRUE(refused(r.hunt, huntBytes, n)) << "hunt " << n;
    // Many of the hunting cuts lie behind a complete trap, so ids may be drawn only once the whole
    // stream has been accepted.
    EXPECT_EQ(GlobleConfig::m_nTrapOnlyIDStart, 0) << "a refused read uses no trap id";

    // Counts the bytes cannot hold, or below 0, are refused before anything
    // is made.
    const auto withCount = [](std::vector<uint8_t> bytes, std::size_t at, int32_t count) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(count >> (8 * i));
        return bytes;
    };
    // The counts are a few more than the bytes hold, the largest positive value, and a negative
    // one. Four plots, for instance, would need 224 bytes where 168 follow the head.
    for (const int32_t count : {4, 0x7fffffff, -1}) {
        EXPECT_TRUE(refused(r.grow, withCount(growBytes, 16, count), growBytes.size())) << count;
        EXPECT_TRUE(refused(r.hunt, withCount(huntBytes, 16, count), huntBytes.size())) << count;
        // Offset 16 is the first count, behind two 8-byte fields. Offset 60 is the hunt-map count,
        // behind the 20-byte head and two traps of 20 bytes.
        EXPECT_TRUE(refused(r.hunt, withCount(huntBytes, 60, count), huntBytes.size())) << count;
    }
}

TEST(LifeSkillRecordsTest, ACopiedPlotPacksItsEventAnewAndTheStreamKeepsWideTimesAndFloats) {
    CServerTime::ResetInstance();
    ASSERT_TRUE(CServerTime::Instance().SetServerTime("Sun Feb 29 23:58:30 2032"));
    CServerTime& clock = CServerTime::Instance();
    const int64_t now = clock.GetNowTime(false);
    CGrowDataInfo source;
    // 95 seconds and event 4 pack to 954, the starting value the copy is compared with.
    source.AddGrowMapInfo(3, 12, 2, now + 95, 4, -7, {0.1f, -0.5f}, 6);
    ASSERT_EQ(source.GetGrowMapInfo(3)->GetPackedEvent(), 954);
    // 40 s later the copy takes the end time first, then packs the event
    // against it and the clock of now.
    clock.m_NowRealServerTime = clock.m_NowRealServerTime.AddSeconds(40);
    CGrowDataInfo copy;
    copy.InitData(&source);
    ASSERT_NE(copy.GetGrowMapInfo(3), nullptr);
    EXPECT_EQ(copy.GetGrowMapInfo(3)->GetTime(), now + 95);
    // 55 of the 95 seconds are left, so the copy holds 55 * 10 + 4 = 554. InitData thus differs
    // from SetServerData and ReadData, which keep the packed value they are given.
    EXPECT_EQ(copy.GetGrowMapInfo(3)->GetPackedEvent(), 554);
    EXPECT_EQ(copy.GetGrowMapInfo(3)->GetHealth(), -7);
    // Without the clock the plot below packs its event as a plain 2, as the expected bytes have
    // it; with the clock set the seconds up to that far end time would be packed in.
    CServerTime::ResetInstance();

    // An end time above 2^32, a negative health and the float 0.1 go out as
    // python's struct writes them and come back the same.
    CGrowDataInfo wide;
    wide.SetData(2, 0);
    // The end time is 4294967296 + 5 = 4294967301, which would come back as 5 if any step kept
    // only 32 bits.
    wide.AddGrowMapInfo(1, 12, 3, (int64_t{1} << 32) + 5, 2, -7, {0.1f, 2.5f}, 9);
    const auto bytes = storedform::Stored([&](StreamWrapper& s) { wide.WriteData(s); });
    EXPECT_EQ(storedform::Hex(bytes),
              storedform::PythonPack("<qqi" "iqqqqqffi", "2, 0, 1, 1, 12, 3, 4294967301, 2, -7, 0.1, 2.5, 9"));
    CGrowDataInfo back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.ReadData(in));
    ASSERT_NE(back.GetGrowMapInfo(1), nullptr);
    EXPECT_EQ(back.GetGrowMapInfo(1)->GetTime(), (int64_t{1} << 32) + 5);
    EXPECT_EQ(back.GetGrowMapInfo(1)->GetHealth(), -7);
    // An exact comparison is right here, because the stream carries the float's 32 bits unchanged
    // and both sides are floats.
    EXPECT_EQ(back.GetGrowMapInfo(1)->GetPos().x, 0.1f);
}
