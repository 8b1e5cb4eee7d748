/*
 * Checks how a player's auto-scene records are stored, read back and tied to the scene in play.
 * The records sit in one static collection reached through AllAutoSceneData, so a block object is
 * only the way in and out: Body turns the collection into bytes, ReadBody fills it from bytes, and
 * the results are held against stored samples. FillSaved supplies the fullest record for this. The
 * last test leaves the bytes aside and follows one record between the collection, the scene's
 * saved info and the present item points.
 */
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/Records/SAutoSceneDataInfo.h"

#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

namespace {

using AutoSceneDataInfoTest = WorldBlocksTest;

SceneItemPoint Point(stage::Vector3 centre, std::int32_t tile, eMapPoint_MatchType type, std::int32_t id,
                     std::int32_t count) {
    SceneItemPoint point;
    point.m_vTileCenter = centre;
    point.m_iTileIndex = tile;
    point.m_type = type;
    point.m_iID = id;
    point.m_nCnt = count;
    // Non-zero on purpose: the 0 found after a round trip can then only mean that the id was not
    // stored.
    point.m_uOnlyID = 123456789;
    point.m_iRotate = 33;
    return point;
}

// The values of auto_saved in world_blocks.py: a saved map 9 and an unsaved one.
void FillSaved(AutoSceneDataInfo::Records& records) {
    // Both m_savedMapInfo and m_DicSceneItemPoint are dereferenced below without being assigned
    // first, so a new AutoSceneData has to bring them along.
    auto saved = std::make_shared<AutoSceneData>();
    saved->m_bHaveSaved = true;
    saved->m_nMapID = 9;
    SavedMapInfo& info = *saved->m_savedMapInfo;
    info.m_strAutoSceneCfgName = "cave_a";
    info.m_map.emplace(3, 4);
    // Numbers the cells 1 to 12 in storage order. The last index of each row runs fastest, so cell
    // (2, 3) is at 2 * 4 + 3 = 11 and holds 12, which the round trip checks.
    for (std::int32_t i = 0; i < 12; ++i) info.m_map->Data()[static_cast<std::size_t>(i)] = i + 1;
    info.m_brushNoiseMap.emplace(1, 2);
    // These fractions, like the others here, are exact in binary, so they can be compared with ==
    // and byte for byte.
    info.m_brushNoiseMap->At(0, 0) = 0.5f;
    info.m_brushNoiseMap->At(0, 1) = -1.25f;
    info.m_iBaseBrushBlock = std::vector<std::int32_t>{3, 4};
    auto border = std::make_shared<MeshGenerator::MapGameObjeInfo>();
    border->m_fScale = 1.5f;
    border->m_iIndex = 0;
    border->m_iResID = 301;
    border->m_vPos = {1.0f, 2.0f, 3.0f};
    border->m_Rot = {0.0f, 0.5f, 0.0f, 0.75f};
    border->m_GameObjType = MeshGenerator::BorderObjType_Ground;
    info.m_lstBorderObjects.push_back(border);
    saved->m_DicSceneItemPoint->Set(17, Point({4.0f, 0.0f, -2.5f}, 17, eMapPoint_MatchType::eMatchType_Monster, 2001, 1));
    info.Recover2DData->SavedRooms.emplace_back(1, 2, 3, 4);
    info.Recover2DData->RandomHallRate = {0.25f, 0.75f};
    records.Set(9, saved);
    // The number 12 exists only as the key; the record itself keeps its defaults. That is why it
    // cannot come back as 12 after a read.
    records.Set(12, std::make_shared<AutoSceneData>());
}

TEST_F(AutoSceneDataInfoTest, WritesEveryRecordAndReadsItBack) {
    AutoSceneDataInfo block(nullptr);
    EXPECT_EQ(block.m_strBlockType, "autoscene");
    EXPECT_EQ(block.GetBlockType(), 17);
    EXPECT_EQ(block.m_uVersion, 7u);
    FillSaved(AutoSceneDataInfo::AllAutoSceneData());
    const std::vector<std::uint8_t> body = Body(block);
    EXPECT_EQ(body, WorldSample("auto_saved"));
    // Name, then the 3 x 4 cells right after the dimensions.
    const std::size_t cells = 4 + 1 + 4 + 6 + 8;
    // The skipped bytes are the record count (4), the saved flag (1), the name's length (4), the
    // six letters of the name and two 4-byte dimensions, 23 in all. The first cell holds 1, stored
    // low byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(body.begin() + cells, body.begin() + cells + 4),
              (std::vector<std::uint8_t>{1, 0, 0, 0}));

    // The collection outlives the write, so it has to be emptied here; otherwise the checks below
    // could be met by the records FillSaved put in.
    AutoSceneDataInfo::ClearAllAutoMapData();
    // A fixed seed keeps whatever the block draws while reading the same on every run. The
    // rotation is therefore checked as a range below, not against the 33 that was set.
    stage::ChanceSource random(7);
    block.SetChanceSource(&random);
    ASSERT_TRUE(ReadBody(block, body, 7));
    const AutoSceneDataInfo::Records& all = AutoSceneDataInfo::AllAutoSceneData();
    ASSERT_EQ(all.Count(), 2);
    const AutoSceneData& nine = **all.Find(9);
    EXPECT_TRUE(nine.m_bHaveSaved);
    EXPECT_EQ(nine.m_savedMapInfo->m_map->GetLength(0), 3);
    EXPECT_EQ(nine.m_savedMapInfo->m_map->At(2, 3), 12);
    EXPECT_EQ(nine.m_savedMapInfo->m_lstBorderObjects.at(0)->m_Rot.w, 0.75f);
    const SceneItemPoint& point = *nine.m_DicSceneItemPoint->Find(17);
    EXPECT_EQ(point.m_uOnlyID, 0u) << "the only id is not stored";
    EXPECT_GE(point.m_iRotate, 0);
    EXPECT_LT(point.m_iRotate, 180);
    EXPECT_EQ(nine.m_savedMapInfo->Recover2DData->SavedRooms.at(0), Generator2D::Room(1, 2, 3, 4));
    EXPECT_FALSE((*all.Find(-1))->m_bHaveSaved) << "an unsaved record reads as map -1";
    EXPECT_EQ(Body(block), body) << "the unsaved map 12 comes back under -1 with the same bytes";
}

TEST_F(AutoSceneDataInfoTest, ABorderObjectIs44BytesAndAnItemPoint36) {
    AutoSceneDataInfo block(nullptr);
    auto record = std::make_shared<AutoSceneData>();
    record->m_bHaveSaved = true;
    record->m_nMapID = 4;
    AutoSceneDataInfo::AllAutoSceneData().Set(4, record);
    // The collection shares ownership of the record, so later changes through the local pointer
    // show up in the next Body call without another Set.
    const std::size_t bare = Body(block).size();
    EXPECT_EQ(Body(block), WorldSample("auto_bare")) << "no grids: dimensions 0 and counts 0";
    record->m_savedMapInfo->m_lstBorderObjects.push_back(std::make_shared<MeshGenerator::MapGameObjeInfo>());
    // 44 is the sum of scale, index, resource id and type at 4 bytes each (16), the position (12)
    // and the rotation (16).
    EXPECT_EQ(Body(block).size(), bare + 44);
    record->m_DicSceneItemPoint->Set(1, SceneItemPoint{});
    // Measured as growth of the whole body, so anything written along with a point counts towards
    // the 36.
    EXPECT_EQ(Body(block).size(), bare + 44 + 36);
}

TEST_F(AutoSceneDataInfoTest, RepeatedKeysKeepTheFirst) {
    AutoSceneDataInfo block(nullptr);
    stage::LogCapture capture;
    // Both records of this sample are unsaved, so both read as map -1. The second one collides, is
    // logged and dropped, and the read still succeeds.
    ASSERT_TRUE(ReadBody(block, WorldSample("auto_two_unsaved"), 7));
    EXPECT_EQ(AutoSceneDataInfo::AllAutoSceneData().Count(), 1);
    std::vector<std::string> errors;
    for (const stage::LogEntry& entry : capture.Entries()) {
        if (entry.level == stage::LogLevel::Error) errors.push_back(entry.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"-1 same key"}));

    ASSERT_TRUE(ReadBody(block, WorldSample("auto_point_twice"), 7));
    const AutoSceneData& two = **AutoSceneDataInfo::AllAutoSceneData().Find(2);
    ASSERT_EQ(two.m_DicSceneItemPoint->Count(), 1);
    EXPECT_EQ(two.m_DicSceneItemPoint->Find(3)->m_iID, 11) << "the first point of an id stays";
}

TEST_F(AutoSceneDataInfoTest, AnotherVersionOrDamageLeavesTheRecords) {
    AutoSceneDataInfo block(nullptr);
    FillSaved(AutoSceneDataInfo::AllAutoSceneData());
    StreamWrapper r(WorldSample("auto_bare"));
    // A version the block does not know is declined, not failed: the call returns true,
    // m_bBodyUnread is set and the stream stays at offset 0, so a caller has to look at the flag
    // to learn that nothing was read.
    block.m_uVersion = 6;
    EXPECT_TRUE(block.ReadBlockData(r));
    EXPECT_TRUE(block.m_bBodyUnread);
    EXPECT_EQ(r.GetOffset(), 0);
    EXPECT_EQ(AutoSceneDataInfo::AllAutoSceneData().Count(), 2);

    // A grid larger than the file is refused before anything is made, also
    // one whose byte count would pass 64 bits.
    AutoSceneDataInfo damaged(nullptr);
    for (const std::uint8_t top : {std::uint8_t{0x00}, std::uint8_t{0x7F}}) {
        std::vector<std::uint8_t> huge = WorldSample("auto_bare");
        // With an empty name the dimensions start at byte 4 + 1 + 4 = 9. Low byte first, each
        // becomes 0x00FFFFFF or 0x7FFFFFFF depending on the top byte. Two of the larger, times 4
        // bytes a cell, come to about 1.8e19, beyond a signed 64-bit number.
        huge[9] = huge[10] = huge[11] = huge[13] = huge[14] = huge[15] = 0xFF;
        huge[12] = huge[16] = top;
        EXPECT_FALSE(ReadBody(damaged, huge, 7));
        EXPECT_TRUE(damaged.m_bBodyUnread);
        // Reset so that the second pass has to set the flag itself.
        damaged.m_bBodyUnread = false;
    }
    std::vector<std::uint8_t> cut = WorldSample("auto_saved");
    cut.resize(cut.size() - 10);
    EXPECT_FALSE(ReadBody(damaged, cut, 7));
}

TEST_F(AutoSceneDataInfoTest, CurrentRecordThroughTheSceneAndThePresentPoints) {
    SavedMapInfo& scene = SceneManager::GetInstance().GenMap().m_savedMapInfo;
    scene.m_strAutoSceneCfgName = "left over";
    std::shared_ptr<SceneItemPointMap>& present = AutoSceneDataInfo::SceneItemPoints();

    AutoSceneDataInfo block(nullptr);
    EXPECT_FALSE(block.HasPoint(1));
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(5));
    const std::shared_ptr<AutoSceneData> five = AutoSceneDataInfo::GetAndUpdateCurSceneData(5);
    // HasSavedSceneData turns true as soon as a record exists, even one that was never saved;
    // IsSaved below looks at the saved state of the current record and is still false.
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(5));
    EXPECT_EQ(scene.m_strAutoSceneCfgName, "") << "a record without saved info leaves the scene a fresh one";
    EXPECT_EQ(present, five->m_DicSceneItemPoint);
    EXPECT_EQ(AutoSceneDataInfo::GetAndUpdateCurSceneData(5), five);
    block.SetCurAutoSceneData(five);
    EXPECT_FALSE(block.IsSaved());

    ASSERT_TRUE(present);
    present->Set(8, SceneItemPoint{});
    EXPECT_TRUE(block.HasPoint(8)) << "one map shared with the hub";
    scene.m_strAutoSceneCfgName = "rebuilt";
    // Puts an equal map at a new address. Without this the record would already hold the same
    // pointer, and the check after SavedMapInfo would pass even if nothing had been stored.
    present = std::make_shared<SceneItemPointMap>(*present);
    block.SavedMapInfo(5);
    EXPECT_TRUE(block.IsSaved());
    ASSERT_TRUE(five->m_savedMapInfo);
    EXPECT_EQ(five->m_savedMapInfo->m_strAutoSceneCfgName, "rebuilt") << "a copy of the scene's";
    EXPECT_EQ(five->m_DicSceneItemPoint, present) << "the present points are stored into it";
    // Changing the scene after saving shows that the record holds its own copy. It also gives the
    // next GetAndUpdateCurSceneData something to overwrite.
    scene.m_strAutoSceneCfgName = "later";
    EXPECT_EQ(five->m_savedMapInfo->m_strAutoSceneCfgName, "rebuilt");
    // A record once made takes its saved info back to the scene.
    EXPECT_EQ(AutoSceneDataInfo::GetAndUpdateCurSceneData(5), five);
    EXPECT_EQ(scene.m_strAutoSceneCfgName, "rebuilt");

    SAutoSceneDataInfo out;
    out.InitLocalData(&block);
    ASSERT_EQ(out.dicSceneItemPoint.Count(), 1);
    EXPECT_TRUE(out.dicSceneItemPoint.ContainsKey(8));

    for (std::int32_t map : {3, 9}) AutoSceneDataInfo::CreateNewSceneData(map);
    // Drops the records of the other maps, here 3 and 9, and keeps the one for the map passed in.
    AutoSceneDataInfo::RefreshSceneDataOnTime(5);
    EXPECT_EQ(AutoSceneDataInfo::AllAutoSceneData().Count(), 1);
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(5));
    block.Clear();
    EXPECT_FALSE(block.IsSaved());
    EXPECT_TRUE(AutoSceneDataInfo::AllAutoSceneData().Empty());
}

}  // namespace
