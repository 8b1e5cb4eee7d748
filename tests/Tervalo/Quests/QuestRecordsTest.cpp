// The client's quest, task-slot and task-monster records: progress, the
// server hand-over and their stored forms, checked against python3 struct.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/PlayerData/CTaskInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/Records/S_MapPointNpcShowInfo.h"
#include "Tervalo/Records/S_QuestInfo.h"
#include "Tervalo/Records/S_TaskInfo.h"
#include "Tervalo/Records/S_TaskMonster.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/StoredFormSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

using storedform::Hex;
using storedform::PythonPack;
using storedform::Stored;

// Each test fills a record by hand and sends it down one of three paths: out to a byte stream and
// back, over from a server record with SetServerData, or into a server record with InitLocalData.
// Stored bytes are compared as hex with what Python packs for the same values, so a field written
// and read wrongly in the same way still fails. ServerQuest puts its progress under requirement
// 31, which the held quests don't use, so replaced progress can be told from leftovers.
S_QuestInfo ServerQuest(int32_t id) {
    S_QuestInfo quest;
    quest.nQuestID = id;
    quest.lStartTime = 1700000000;
    quest.dicQuestReq.Set(31, 2);
    return quest;
}

}  // namespace

// The last argument of SetRequire picks between adding and replacing: 3 and 3 with false give 6,
// then 1 with true gives 1. A requirement that was never set reads as 0.
TEST(QuestRecordsTest, RequirementsAddUpUnlessSet) {
    CQuestInfo quest;
    quest.SetRequire(4, 3, false);
    quest.SetRequire(4, 3, false);
    EXPECT_EQ(quest.GetProcess(4), 6);
    quest.SetRequire(4, 1, true);
    EXPECT_EQ(quest.GetProcess(4), 1);
    EXPECT_EQ(quest.GetProcess(99), 0);
    quest.bTrack = true;
    // Reset empties the progress and sets the id to -1 but leaves bTrack alone, so a reused record
    // carries its old flag on.
    quest.Reset();
    EXPECT_EQ(quest.nQuestID, -1);
    EXPECT_TRUE(quest.bTrack);
    EXPECT_EQ(quest.GetProcess(4), 0);
}

TEST(QuestRecordsTest, StoredQuestKeepsIdStartAndTrackButNoProgress) {
    CQuestInfo quest;
    quest.nQuestID = 1207;
    quest.m_lStartTime = 1700000123;
    quest.bTrack = true;
    quest.SetRequire(5, 9, true);
    const auto bytes = Stored([&](StreamWrapper& lf) { quest.Write(lf); });
    // Little-endian without padding: 4 bytes of id, 8 of start time and 1 of track flag, 13 in
    // all. The progress of 9 on requirement 5 has no place in them.
    EXPECT_EQ(Hex(bytes), PythonPack("<iq?", "1207, 1700000123, True"));

    CQuestInfo back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.nQuestID, 1207);
    EXPECT_EQ(back.m_lStartTime, 1700000123);
    EXPECT_TRUE(back.bTrack);
    EXPECT_TRUE(back.m_dicReq.Empty());
}

TEST(QuestRecordsTest, ServerDataKeepsTrackForTheSameQuestOnly) {
    struct Case {
        int32_t heldId;
        bool logs;
        bool trackAfter;
    };
    // Holding 1207 itself keeps the flag silently. Holding 88, a different quest, logs an error
    // and drops it. Ids 0 and -1 count as no quest held, so they neither log nor lose the flag.
    for (const Case c : {Case{1207, false, true}, Case{88, true, false}, Case{0, false, true}, Case{-1, false, true}}) {
        CQuestInfo quest;
        quest.nQuestID = c.heldId;
        quest.bTrack = true;
        quest.SetRequire(7, 1, true);
        const S_QuestInfo server = ServerQuest(1207);
        LogCapture capture;
        quest.SetServerData(&server, false);
        EXPECT_EQ(capture.Count(LogLevel::Error) > 0, c.logs) << c.heldId;
        EXPECT_EQ(quest.bTrack, c.trackAfter) << c.heldId;
        EXPECT_EQ(quest.nQuestID, 1207);
        EXPECT_EQ(quest.m_lStartTime, 1700000000);
        // The server's progress replaces the held map instead of merging with it: requirement 7 is
        // gone and 31 has arrived.
        EXPECT_EQ(quest.GetProcess(7), 0);
        EXPECT_EQ(quest.GetProcess(31), 2);
    }
    CQuestInfo fresh;
    const S_QuestInfo server = ServerQuest(5);
    // Passing true turns tracking on for a new record, while the false above did not by itself
    // turn it off.
    fresh.SetServerData(&server, true);
    EXPECT_TRUE(fresh.bTrack);
}

TEST(QuestRecordsTest, TaskSlotStoresOnlyItsType) {
    CTaskInfo slot;
    slot.nTaskType = eTask_Round;
    slot.nTaskID = 5001;
    const auto bytes = Stored([&](StreamWrapper& lf) { slot.Write(lf); });
    // eTask_Round goes out as a four-byte 2. The task id 5001 is not written, which is why the
    // record read back shows 0.
    EXPECT_EQ(Hex(bytes), PythonPack("<i", "2"));
    CTaskInfo back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.nTaskType, eTask_Round);
    EXPECT_EQ(back.nTaskID, 0);
}

TEST(QuestRecordsTest, TaskMonsterRoundTripsWithA64BitDifficulty) {
    CTaskMonster monster;
    // This id needs more than 32 bits, so a cut to int anywhere on the way would show.
    monster.m_lOnlyID = 0x123456789AB;
    monster.m_fPosX = 12.5f;
    monster.m_fPosY = -3.25f;
    monster.SetMonsterDiff(4);
    monster.m_nStationID = 77;
    const auto bytes = Stored([&](StreamWrapper& lf) { monster.WriteData(lf); });
    // 8 for the id, 4 and 4 for the position, 8 for the difficulty and 4 for the station.
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(Hex(bytes), PythonPack("<qffqi", "0x123456789AB, 12.5, -3.25, 4, 77"));
    CTaskMonster back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.m_lOnlyID, monster.m_lOnlyID);
    EXPECT_EQ(back.m_fPosX, 12.5f);
    EXPECT_EQ(back.m_fPosY, -3.25f);
    EXPECT_EQ(back.GetMonsterDiff(), 4);
    EXPECT_EQ(back.m_nStationID, 77);
}

TEST(QuestRecordsTest, ShortStreamsAreRefusedAndLogged) {
    // Seven bytes hold a quest's four-byte id but not the start time after it. The id must still
    // be 0 after the refusal, not the 0x01010101 those bytes would give. A monster's eight-byte id
    // doesn't fit at all.
    const std::vector<uint8_t> shortBytes(7, 1);
    LogCapture capture;
    CQuestInfo quest;
    StreamWrapper a(shortBytes);
    EXPECT_FALSE(quest.Read(a));
    EXPECT_EQ(quest.nQuestID, 0);
    CTaskMonster monster;
    StreamWrapper b(shortBytes);
    EXPECT_FALSE(monster.ReadData(b));
    EXPECT_EQ(monster.m_lOnlyID, 0);
    CTaskInfo slot;
    // One byte short of the four-byte type.
    StreamWrapper c(std::vector<uint8_t>(3, 0));
    EXPECT_FALSE(slot.Read(c));
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

TEST(QuestRecordsTest, ServerRecordsTakeTheClientRecords) {
    CQuestInfo quest;
    quest.nQuestID = 300;
    quest.m_lStartTime = 42;
    quest.SetRequire(9, 1, true);
    S_QuestInfo server;
    server.InitLocalData(&quest);
    EXPECT_EQ(server.nQuestID, 300);
    EXPECT_EQ(server.lStartTime, 42);
    EXPECT_EQ(*server.dicQuestReq.Find(9), 1);
    // A null client record leaves the server record as it was, so the id stays 300.
    server.InitLocalData(nullptr);
    EXPECT_EQ(server.nQuestID, 300);

    // The NPC display record can be filled from the client's quest or the server's, and either way
    // the quest's progress map becomes dicNpcShow.
    S_MapPointNpcShowInfo show;
    show.InitLocalData(&quest);
    EXPECT_EQ(show.nQuestID, 300);
    EXPECT_EQ(*show.dicNpcShow.Find(9), 1);
    S_MapPointNpcShowInfo fromServer;
    fromServer.InitData(&server);
    EXPECT_EQ(fromServer.nQuestID, 300);
    EXPECT_EQ(fromServer.dicNpcShow.Count(), 1);

    CTaskInfo slot;
    slot.nTaskType = eTask_Main;
    slot.nTaskID = 8;
    S_TaskInfo task;
    task.InitLocalData(&slot);
    EXPECT_EQ(task.nTaskType, 1);
    EXPECT_EQ(task.nTaskID, 8);

    CTaskMonster monster;
    monster.m_lOnlyID = 5;
    monster.SetMonsterDiff(3);
    monster.m_nStationID = 2;
    S_TaskMonster spawned;
    spawned.InitLocalData(&monster);
    EXPECT_EQ(spawned.lOnlyID, 5);
    EXPECT_EQ(spawned.nMonsterDiff, 3);
    // The station travels from monster to server record and back into a new monster.
    CTaskMonster again;
    again.SetServerData(&spawned);
    EXPECT_EQ(again.m_nStationID, 2);
}
