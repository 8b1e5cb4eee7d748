// A map's exploration state: the percentage and its full-exploration seam,
// done points and masks, the server hand-over and the stored form inside the
// fog-of-war block, against python3 struct.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Records/S_MapInfo.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/StoredFormSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Records what the map reports through its three hooks, so a test can check which calls were made,
// with which values and in which order.
class CMapInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMapInfo::ExploreWatch& watch = CMapInfo::Watch();
        watch.refreshExplore = [this](float v) { refreshed.push_back(v); };
        watch.checkFullExplore = [this](uint16_t map) { fullChecks.push_back(map); };
        watch.processMapPoint = [this](int32_t point) { hidden.push_back(point); };
    }
    // The watch is shared by all maps, and the hooks capture this fixture. Left in place, they
    // would call into a destroyed object when a later test changes a map.
    void TearDown() override { CMapInfo::Watch() = CMapInfo::ExploreWatch{}; }

    std::vector<float> refreshed;
    std::vector<uint16_t> fullChecks;
    std::vector<int32_t> hidden;
};

std::vector<uint8_t> Stored(CMapInfo& map) {
    return storedform::Stored([&](StreamWrapper& lf) { map.WriteBlockData(lf); });
}

using storedform::PythonPack;

}  // namespace

TEST_F(CMapInfoTest, ExploreIsAPercentageInSinglePrecision) {
    CMapInfo map;
    EXPECT_EQ(map.GetExplore(), 0.0f);
    map.MaxCount(4);
    // The id has to be set before SetExplore, because the full-exploration hook is handed the
    // map's id.
    map.MapID(31);
    const struct {
        int32_t done;
        float explore;
        bool fullCheck;
    } cases[] = {{3, 75.0f, false}, {4, 100.0f, true}, {5, 125.0f, true}};
    for (const auto& c : cases) {
        // Emptied for each case, so a check reported by an earlier one cannot count for this one.
        fullChecks.clear();
        map.SetExplore(c.done);
        EXPECT_EQ(map.GetExplore(), c.explore) << c.done;
        EXPECT_EQ(refreshed.back(), c.explore);
        EXPECT_EQ(fullChecks == std::vector<uint16_t>{31}, c.fullCheck) << c.done;
    }
}

// The shown percentage truncates toward zero; from server counts far past
// the maximum (or a negative maximum) it holds at the int32 limits, logged,
// and the full-exploration check still sees a full map.
TEST_F(CMapInfoTest, TheShownPercentageTruncatesAndHoldsServerCountsInsideInt32) {
    CMapInfo map;
    map.MapID(31);
    const struct {
        int32_t max, done, percent;
        bool full;
    } cases[] = {{3, 2, 66, false}, {3, 3, 100, true}, {1, INT32_MAX, INT32_MAX, true}, {-1, INT32_MAX, INT32_MIN, false},
                 {INT32_MIN, 5, 0, false}};
    stage::LogCapture log;
    for (const auto& c : cases) {
        fullChecks.clear();
        map.MaxCount(c.max);
        map.SetExplore(c.done);
        EXPECT_EQ(map.GetExplorePercent(), c.percent) << c.max << " " << c.done;
        EXPECT_EQ(!fullChecks.empty(), c.full) << c.max << " " << c.done;
    }
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "map 31 exploration percentage: "));
}

TEST_F(CMapInfoTest, DonePointsCountOnceAndAlwaysHideTheMarker) {
    CMapInfo map;
    EXPECT_FALSE(map.IsDone(3));
    EXPECT_TRUE(map.IsFristEnterTheMap());
    map.Done(7, true);
    map.Done(7, true);
    EXPECT_EQ(map.DoneCount(), 1);
    // Neither repeating a point nor passing false changes the count, but each call reports the
    // point to the hook, hence three entries in hidden.
    map.Done(7, false);
    EXPECT_EQ(map.DoneCount(), 1);
    EXPECT_EQ(hidden, (std::vector<int32_t>{7, 7, 7}));
    EXPECT_FALSE(map.IsDone(8));
    // Only point 7 was ever done, yet two entries are held. The size of m_dicDone is therefore not
    // the number of done points; DoneCount is.
    EXPECT_EQ(map.m_dicDone.Count(), 2);
}

TEST_F(CMapInfoTest, MasksAndPositions) {
    CMapInfo map;
    EXPECT_TRUE(map.AddMask(5));
    // A mask that is already there is refused and not counted again, so the result tells whether
    // anything was new.
    EXPECT_FALSE(map.AddMask(5));
    EXPECT_EQ(map.GetMaskCount(), 1);
    EXPECT_TRUE(map.IsMask(5));
    EXPECT_FALSE(map.IsMask(6));
    // Coordinates run from 1 to 255 with both ends included; 0 and 256 are just outside.
    EXPECT_FALSE(CMapInfo::CheckPosVaild(0, 5));
    EXPECT_FALSE(CMapInfo::CheckPosVaild(5, 256));
    EXPECT_TRUE(CMapInfo::CheckPosVaild(1, 255));
}

TEST_F(CMapInfoTest, ServerDataKeepsTheClientsOwnFields) {
    CMapInfo map;
    map.IsDoneFirstTask(true);
    map.AddMask(9);
    map.m_byte = std::vector<uint8_t>{1, 2};
    map.m_lMapKey = 77;
    // Done before the server data comes in, and gone afterwards: the server's done points replace
    // the local ones and are not merged with them.
    map.m_dicDone.Set(1, true);
    S_MapInfo server;
    server.ustMapID = 4;
    server.bUnLock = true;
    server.nDoneCount = 1;
    server.nMaxCount = 8;
    server.dicDone.Set(6, true);
    map.SetServerData(&server);
    EXPECT_EQ(map.MapID(), 4);
    EXPECT_TRUE(map.UnLock());
    EXPECT_EQ(map.MaxCount(), 8);
    EXPECT_TRUE(map.IsDoneFirstTask());
    EXPECT_EQ(map.GetMaskCount(), 1);
    EXPECT_EQ(map.m_byte->size(), 2u);
    EXPECT_EQ(map.m_lMapKey, 77);
    EXPECT_EQ(map.m_dicDone.Count(), 1);
    EXPECT_NE(map.m_dicDone.Find(6), nullptr);

    S_MapInfo back;
    back.InitLocalData(&map);
    EXPECT_EQ(back.nMaxCount, 8);
    EXPECT_EQ(back.lMapKey, 77);
    EXPECT_EQ(back.dicDone.Count(), 1);
}

TEST_F(CMapInfoTest, StoredFormMatchesPythonAndVersionOneHasNoKey) {
    CMapInfo map;
    // 513 is 0x0201, two different bytes, so a swapped byte order would show. The key further down
    // needs more than 32 bits for a similar reason.
    map.MapID(513);
    map.IsDoneFirstTask(true);
    map.m_byte = std::vector<uint8_t>{0xAB, 0xCD, 0xEF};
    map.AddMask(12);
    map.AddMask(-3);
    map.m_lMapKey = 0x0102030405;
    const auto bytes = Stored(map);
    // The layout has no padding: id (2), first-task flag (1), picture length (4) and its 3 bytes,
    // mask count (4), two masks of 5 bytes each and the key (8), 32 bytes in all. The masks keep
    // the order in which they were added.
    EXPECT_EQ(externaltool::Hex(std::string(bytes.begin(), bytes.end())),
              PythonPack("<H?i3si i?i? q", "513, True, 3, bytes([0xAB, 0xCD, 0xEF]), 2, 12, True, -3, True, 0x0102030405"));

    CMapInfo two;
    StreamWrapper in2(bytes);
    ASSERT_TRUE(two.ReadBlockData(in2));
    EXPECT_EQ(two.MapID(), 513);
    EXPECT_EQ(two.m_byte->size(), 3u);
    EXPECT_EQ(two.GetMaskCount(), 2);
    EXPECT_EQ(two.m_lMapKey, 0x0102030405);

    CMapInfo one;
    // The version is set on the map by hand, as the body does not carry it. Version 1 stops before
    // the 8 key bytes, so the key stays 0 although the bytes are there.
    one.m_uVersion = 1;
    StreamWrapper in1(bytes);
    ASSERT_TRUE(one.ReadBlockData(in1));
    EXPECT_EQ(one.m_lMapKey, 0);
    EXPECT_TRUE(one.IsDoneFirstTask());
}

TEST_F(CMapInfoTest, DamagedStreamsAreRefusedAndKeepWhatWasRead) {
    CMapInfo map;
    map.MapID(3);
    map.AddMask(1);
    map.AddMask(2);
    auto bytes = Stored(map);
    // Removes the 8 key bytes and 3 of the 5 bytes of the second mask, which leaves its number
    // incomplete.
    bytes.resize(bytes.size() - 8 - 3);  // into the second mask
    stage::LogCapture capture;
    CMapInfo back;
    StreamWrapper in(bytes);
    EXPECT_FALSE(back.ReadBlockData(in));
    EXPECT_EQ(back.MapID(), 3);
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);

    // A picture claiming more bytes than remain is refused before allocating.
    const std::vector<uint8_t> huge = {3, 0, 1, 0xff, 0xff, 0xff, 0x7f};
    CMapInfo big;
    StreamWrapper hugeIn(huge);
    EXPECT_FALSE(big.ReadBlockData(hugeIn));
    EXPECT_FALSE(big.m_byte);
}
