/*
 * Exercises the fog-of-war block by itself: its bytes against prepared samples, the bodies it
 * declines or refuses, the merge of server data into held records, and the answers it computes
 * from them. Records are built by hand or read from bytes into m_MapData, then checked through the
 * block's own lookups and by writing the block out again. The last test also needs a world map
 * table, which it loads into the process-wide CsvManager before asking for top map and difficulty.
 */
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/SWarOfFogDataInfo.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

namespace {

class WarOfFogDataInfoTest : public WorldBlocksTest {
protected:
    // The last test leaves table rows in process-wide state. Both resets run after each test here,
    // so maps 10, 20 and 30 cannot change the answers of a later one.
    void TearDown() override {
        CWorldMapCfgTable::ResetStatics();
        CsvManager::ResetInstance();
        WorldBlocksTest::TearDown();
    }
};

std::shared_ptr<CMapInfo> Record(std::uint16_t map, bool firstTask, std::vector<std::uint8_t> picture,
                                 std::int64_t key) {
    auto info = std::make_shared<CMapInfo>();
    info->MapID(map);
    info->IsDoneFirstTask(firstTask);
    // An empty picture leaves m_byte without a value instead of holding an empty vector; the round
    // trip below expects exactly that state back for map 6.
    if (!picture.empty()) info->m_byte = std::move(picture);
    info->m_lMapKey = key;
    return info;
}

TEST_F(WarOfFogDataInfoTest, WritesVersionTwoAndReadsBothVersions) {
    WarOfFogDataInfo block(nullptr);
    EXPECT_EQ(block.m_strBlockType, "waroffog");
    EXPECT_EQ(block.GetBlockType(), 13);
    EXPECT_EQ(block.m_uVersion, 2u);
    EXPECT_EQ(Body(block), WorldSample("fog_empty"));

    // The eight bytes of the key all differ, so a key cut short or written in another byte order
    // cannot match the sample.
    auto first = Record(5, true, {1, 2, 3}, 0x0102030405060708);
    first->m_dicMask.Set(7, true);
    block.m_MapData.Set(5, first);
    block.m_MapData.Set(6, Record(6, false, {}, 0));
    EXPECT_EQ(Body(block), WorldSample("fog_v2"));

    WarOfFogDataInfo back(nullptr);
    std::int32_t consumed = 0;
    ASSERT_TRUE(ReadBody(back, WorldSample("fog_v2"), 2, &consumed));
    // The reader must stop exactly at the end of its body, since in a file the next block's bytes
    // follow directly.
    EXPECT_EQ(consumed, static_cast<std::int32_t>(WorldSample("fog_v2").size()));
    ASSERT_EQ(back.m_MapData.Count(), 2);
    EXPECT_EQ(back.GetMapInfoPair(5)->m_lMapKey, 0x0102030405060708);
    EXPECT_FALSE(back.GetMapInfoPair(6)->m_byte.has_value()) << "no picture reads back as none";
    // Writing the read block again compares the fields that have no check of their own here, such
    // as the mask.
    EXPECT_EQ(Body(back), WorldSample("fog_v2"));

    // A version-1 body has no key; it is written again as version 2.
    WarOfFogDataInfo old(nullptr);
    ASSERT_TRUE(ReadBody(old, WorldSample("fog_v1"), 1));
    const CMapInfo* five = old.GetMapInfoPair(5);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(five->IsDoneFirstTask());
    EXPECT_EQ(*five->m_byte, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(five->IsMask(7));
    EXPECT_EQ(five->m_lMapKey, 0);
    EXPECT_FALSE(five->UnLock()) << "read records wait for the server";
    EXPECT_EQ(Body(old), WorldSample("fog_v1_as_v2"));
}

TEST_F(WarOfFogDataInfoTest, DeclinesItsBodyForTheServersDataOrAnotherVersion) {
    // Each round gives one reason to decline: first the server-data flag with the matching version
    // 2, then the flag off with version 3. Declining returns true and leaves the stream at 0, so
    // it differs from a failed read, which returns false.
    for (const bool serverData : {true, false}) {
        LoginNet::m_bUseServerData = serverData;
        WarOfFogDataInfo block(nullptr);
        StreamWrapper r(WorldSample("fog_v2"));
        block.m_uVersion = serverData ? 2 : 3;
        EXPECT_TRUE(block.ReadBlockData(r));
        EXPECT_TRUE(block.m_bBodyUnread);
        EXPECT_EQ(r.GetOffset(), 0);
        EXPECT_TRUE(block.m_MapData.Empty());
    }
}

TEST_F(WarOfFogDataInfoTest, CountsAndDuplicatesAndDamage) {
    WarOfFogDataInfo block(nullptr);
    std::int32_t consumed = 0;
    // Four 0xFF bytes are the count -1. The read succeeds with no records, and the two 9s stay in
    // the stream.
    ASSERT_TRUE(ReadBody(block, {0xFF, 0xFF, 0xFF, 0xFF, 9, 9}, 2, &consumed));
    EXPECT_EQ(consumed, 4) << "a negative count reads nothing more";
    EXPECT_TRUE(block.m_MapData.Empty());

    ASSERT_TRUE(ReadBody(block, WorldSample("fog_duplicate"), 2));
    ASSERT_EQ(block.m_MapData.Count(), 1);
    EXPECT_EQ(block.GetMapInfoPair(5)->m_lMapKey, 1) << "the first record of a map stays";

    // A huge count is refused before anything is made; a record cut short
    // keeps those before it.
    WarOfFogDataInfo damaged(nullptr);
    stage::LogCapture capture;
    // Little-endian FF FF FF 7F is 2147483647, the largest 32-bit count, with no record bytes
    // behind it.
    EXPECT_FALSE(ReadBody(damaged, {0xFF, 0xFF, 0xFF, 0x7F}, 2));
    std::vector<std::uint8_t> cut = WorldSample("fog_v2");
    // Three bytes less end the body inside the second record, so map 5 is kept and map 6 is lost.
    cut.resize(cut.size() - 3);
    EXPECT_FALSE(ReadBody(damaged, cut, 2));
    EXPECT_EQ(damaged.m_MapData.Count(), 1);
    EXPECT_TRUE(damaged.m_bBodyUnread);
    EXPECT_FALSE(capture.Entries().empty());
}

TEST_F(WarOfFogDataInfoTest, ServerDataKeepsTheClientsPartsAndAddsNewMaps) {
    WarOfFogDataInfo block(nullptr);
    // Map 5 is known to both sides, map 7 only to the server and map 8 only to the client.
    // Picture, mask, first-task flag and key belong to the client; lock state, counts and done set
    // come from the server.
    auto held = Record(5, true, {9, 9}, 44);
    held->m_dicMask.Set(3, true);
    held->m_dicDone.Set(100, true);
    block.m_MapData.Set(5, held);
    block.m_MapData.Set(8, Record(8, false, {}, 0));

    SWarOfFogDataInfo info;
    S_MapInfo five;
    five.ustMapID = 5;
    five.bUnLock = true;
    five.nDoneCount = 2;
    five.nMaxCount = 4;
    five.dicDone.Set(1, true);
    S_MapInfo seven = five;
    seven.ustMapID = 7;
    info.dicMapData.Set(5, five);
    info.dicMapData.Set(7, seven);
    block.SetServerData(info);

    // The same pointer means the held record is updated in place, not replaced, so pointers taken
    // before the merge still see the new values.
    EXPECT_EQ(block.GetMapInfoPair(5), held.get());
    EXPECT_TRUE(held->UnLock());
    EXPECT_EQ(held->MaxCount(), 4);
    EXPECT_EQ(*held->m_byte, (std::vector<std::uint8_t>{9, 9}));
    EXPECT_TRUE(held->IsMask(3));
    EXPECT_TRUE(held->IsDoneFirstTask());
    EXPECT_EQ(held->m_lMapKey, 44);
    EXPECT_FALSE(held->m_dicDone.ContainsKey(100)) << "the done set is the server's";
    ASSERT_NE(block.GetMapInfoPair(7), nullptr);
    EXPECT_EQ(block.GetMapInfoPair(7)->MapID(), 7);
    EXPECT_NE(block.GetMapInfoPair(8), nullptr) << "maps the server did not send stay";

    SWarOfFogDataInfo out;
    // The way back takes all three maps, 5, 7 and 8, with the client's key.
    out.InitLocalData(&block);
    ASSERT_EQ(out.dicMapData.Count(), 3);
    EXPECT_EQ(out.dicMapData.Find(5)->lMapKey, 44);
}

TEST_F(WarOfFogDataInfoTest, UnlockingAndCounting) {
    WarOfFogDataInfo block(nullptr);
    // With no records the difficulty level is 1, not 0; that is also the answer further down when
    // no map qualifies.
    EXPECT_EQ(block.UnLockCount(), 0);
    EXPECT_EQ(block.GetDoneCount(), 0);
    EXPECT_EQ(block.GetMaxDiffLevel(), 1);
    EXPECT_EQ(block.GetTopMapID(), 0);
    EXPECT_FALSE(block.IsUnLock(3));

    // The block files the record under the full 65539 while the record itself holds 3. The second
    // call must therefore look up the uncut number, or it would add another record.
    block.UnLock(65536 + 3);
    CMapInfo* made = block.GetMapInfoPair(65536 + 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->MapID(), 3) << "the record's id is cut to 16 bits";
    block.UnLock(65536 + 3);
    EXPECT_EQ(block.m_MapData.Count(), 1);
    EXPECT_EQ(block.UnLockCount(), 1);
    EXPECT_EQ(block.GetDoneCount(), 1) << "0 of 0 counts as done";
    made->MaxCount(2);
    EXPECT_EQ(block.GetDoneCount(), 0);
}

TEST_F(WarOfFogDataInfoTest, TopMapAndDifficultyReadTheWorldMapRows) {
    CWorldMapCfgTableFixture rows;
    // A fight-back code other than 0 (town) and -1 (building map) marks an
    // exploration map.
    rows.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}, {"m_nRandMonsterMaxLevel", "40"}});
    rows.Row({{"m_nMapId", "20"}, {"m_nFightBack", "2"}, {"m_nRandMonsterMaxLevel", "9"}});
    rows.Row({{"m_nMapId", "30"}, {"m_nFightBack", "2"}, {"m_bResetMapPoint", "True"}, {"m_nRandMonsterMaxLevel", "12"}});
    CsvManager::GetInstance().AddCSVCreate(CWorldMapCfgTable::kNumber, CWorldMapCfgTable::CreateTable, "");
    const std::string text = rows.Text();
    ASSERT_TRUE(CsvManager::GetInstance().GetOrCreateGetCsv(CWorldMapCfgTable::kNumber)
                    ->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           stage::TextEncoding::Utf8, CWorldMapCfgTable::kCsvName));
    ASSERT_TRUE(CWorldMapCfgTable::Instance());
    // A misread "True" would otherwise show up only as a wrong top map below.
    ASSERT_TRUE(CWorldMapCfgTable::Instance()->GetWorldMapCfgPair(30)->IsResetMapPoint());

    WarOfFogDataInfo block(nullptr);
    for (std::int32_t map : {10, 20, 30, 40}) block.UnLock(map);
    EXPECT_EQ(block.GetTopMapID(), 20) << "10 is a town, 30 resets its points, 40 has no row";

    struct Case {
        std::int32_t done20, max20;
        std::int32_t level;
    };
    // 50 percent counts, 49.9 does not; the 12 of map 30 needs its own half.
    for (const Case& c : std::vector<Case>{{1, 2, 9}, {499, 1000, 1}, {0, 0, 1}}) {
        block.GetMapInfoPair(20)->SetDoneCount(c.done20);
        block.GetMapInfoPair(20)->MaxCount(c.max20);
        EXPECT_EQ(block.GetMaxDiffLevel(), c.level) << c.done20 << "/" << c.max20;
    }
    // Map 20 is left at 0 of 0 by the last case, so the 12 comes from map 30 alone: resetting its
    // points bars it from being top map but not from setting the difficulty. Map 40, complete but
    // without a row, adds nothing.
    block.GetMapInfoPair(30)->MaxCount(1);
    block.GetMapInfoPair(30)->SetDoneCount(1);
    block.GetMapInfoPair(40)->MaxCount(1);
    block.GetMapInfoPair(40)->SetDoneCount(1);
    EXPECT_EQ(block.GetMaxDiffLevel(), 12);
}

}  // namespace
