// The client's map-monster and hunt-map records: replacement by only id,
// the server hand-over and their stored forms against python3 struct.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CHuntMapInfo.h"
#include "Tervalo/PlayerData/CMapMonsterInfo.h"
#include "Tervalo/Records/S_HuntMapInfo.h"
#include "Tervalo/Records/S_MapMonsterInfo.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/StoredFormSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

using storedform::Hex;
using storedform::PythonPack;
using storedform::Stored;

CTaskMonster Monster(int64_t id, int32_t diff) {
    CTaskMonster m;
    m.m_lOnlyID = id;
    // 1.5 and 2.0 have exact float forms, so the packed bytes match without rounding. Monsters
    // made here differ just in id and difficulty.
    m.m_fPosX = 1.5f;
    m.m_fPosY = 2.0f;
    m.SetMonsterDiff(diff);
    m.m_nStationID = 9;
    return m;
}

}  // namespace

TEST(MapStateRecordsTest, ASecondMonsterWithTheSameIdReplacesTheFirst) {
    CMapMonsterInfo map;
    const CTaskMonster first = Monster(40, 1);
    const CTaskMonster second = Monster(40, 2);
    map.AddMonster(&first);
    map.AddMonster(&second);
    // A null pointer is ignored. The count stays 1 because monsters are keyed by only id, and the
    // difficulty of 2 shows that the later one won.
    map.AddMonster(nullptr);
    ASSERT_EQ(map.dicMonster.Count(), 1);
    EXPECT_EQ(map.GetTaskMonster(40)->GetMonsterDiff(), 2);
    map.RemoveTaskMonster(40);
    EXPECT_FALSE(map.IsTaskMonster(40));
}

TEST(MapStateRecordsTest, MapMonstersStoredFormMatchesPythonAndRoundTrips) {
    CMapMonsterInfo map;
    map.nMapID = 12;
    const CTaskMonster a = Monster(40, 1);
    const CTaskMonster b = Monster(41, 3);
    map.AddMonster(&a);
    map.AddMonster(&b);
    const auto bytes = Stored([&](StreamWrapper& lf) { map.WriteData(lf); });
    // Little-endian without padding: a 32-bit map number and count, then 28 bytes for each
    // monster, made of an 8-byte id, two 4-byte floats, an 8-byte difficulty and a 4-byte station.
    // The difficulty takes 64 bits although Monster passes it as 32.
    EXPECT_EQ(Hex(bytes), PythonPack("<ii qffqi qffqi", "12, 2, 40, 1.5, 2.0, 1, 9, 41, 1.5, 2.0, 3, 9"));
    CMapMonsterInfo back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.nMapID, 12);
    ASSERT_EQ(back.GetTaskMonsterList().size(), 2u);
    EXPECT_EQ(back.GetTaskMonsterList()[1].GetMonsterDiff(), 3);
}

TEST(MapStateRecordsTest, DamagedMonsterStreamsAreRefusedBeforeReading) {
    CMapMonsterInfo map;
    map.nMapID = 6;
    const CTaskMonster a = Monster(40, 1);
    const CTaskMonster b = Monster(41, 3);
    map.AddMonster(&a);
    map.AddMonster(&b);
    auto bytes = Stored([&](StreamWrapper& lf) { map.WriteData(lf); });
    // The full form is 8 + 2 * 28 = 64 bytes, of which 59 remain. After the 8 header bytes there
    // are 51 left, enough for the first monster but not for the 56 that two need, so neither is
    // taken.
    bytes.resize(bytes.size() - 5);
    {
        // Two monsters no longer fit: the map number read stays, no monster enters.
        LogCapture capture;
        CMapMonsterInfo back;
        StreamWrapper in(bytes);
        EXPECT_FALSE(back.ReadData(in));
        EXPECT_EQ(back.nMapID, 6);
        EXPECT_TRUE(back.dicMonster.Empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    // A count far beyond the bytes is refused before anything is read.
    std::vector<uint8_t> huge = {1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f};
    // The first capture ended with its block, so the single error counted here belongs to this
    // read alone.
    LogCapture capture;
    CMapMonsterInfo back;
    StreamWrapper in(huge);
    EXPECT_FALSE(back.ReadData(in));
    EXPECT_TRUE(back.dicMonster.Empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(MapStateRecordsTest, ServerMonstersAreAddedWithoutEmptying) {
    S_MapMonsterInfo server;
    server.nMapID = 3;
    S_TaskMonster spawn;
    spawn.lOnlyID = 41;
    spawn.nMonsterDiff = 5;
    server.dicMonster.Set(41, spawn);
    CMapMonsterInfo map;
    const CTaskMonster held = Monster(40, 1);
    // Monster 40 is held beforehand and is not in the server record. It stays and 41 joins it, so
    // a caller that wants just the server's monsters has to empty the map first.
    map.AddMonster(&held);
    map.SetServerData(&server);
    EXPECT_EQ(map.nMapID, 3);
    EXPECT_EQ(map.dicMonster.Count(), 2);
    EXPECT_EQ(map.GetTaskMonster(41)->GetMonsterDiff(), 5);
}

TEST(MapStateRecordsTest, HuntInitKeepsTheCaughtFlag) {
    CHuntMapInfo hunt;
    hunt.SetData(7, 100, 3.0f, 4.0f, true);
    // Init puts trap, time and position back to 0 and leaves the flag; Clear, further down, is
    // what lowers it.
    hunt.Init();
    EXPECT_TRUE(hunt.IsBeHunt());
    EXPECT_EQ(hunt.GetTrapID(), 0);
    EXPECT_EQ(hunt.GetTime(), 0);
    EXPECT_EQ(hunt.GetVecPos().x, 0.0f);
    EXPECT_EQ(hunt.GetVecPos().y, 0.0f);
    // 4294967303 comes back as 7, so the time keeps its low 32 bits even though the stored form
    // gives it 8 bytes.
    hunt.SetTime((int64_t{1} << 32) + 7);
    EXPECT_EQ(hunt.GetTime(), 7);
    hunt.Clear();
    EXPECT_FALSE(hunt.IsBeHunt());
}

TEST(MapStateRecordsTest, HuntStoredFormRoundTrips) {
    CHuntMapInfo hunt;
    hunt.SetData(12, 1700000000, -2.5f, 8.25f, true);
    const auto bytes = Stored([&](StreamWrapper& lf) { hunt.WriteData(lf); });
    // 25 bytes: two 8-byte integers, two floats and one byte for the flag, again without padding.
    EXPECT_EQ(Hex(bytes), PythonPack("<qqff?", "12, 1700000000, -2.5, 8.25, True"));
    CHuntMapInfo back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.GetTrapID(), 12);
    EXPECT_EQ(back.GetTime(), 1700000000);
    EXPECT_EQ(back.GetVecPos().y, 8.25f);
    EXPECT_TRUE(back.IsBeHunt());

    S_HuntMapInfo server;
    server.nTrapID = 4;
    server.bIsBeHunt = true;
    CHuntMapInfo fromServer;
    fromServer.SetServerData(&server);
    EXPECT_EQ(fromServer.GetTrapID(), 4);
    EXPECT_TRUE(fromServer.IsBeHunt());
}
