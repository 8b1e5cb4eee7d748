// The other, fog-of-war and auto-scene blocks inside a data-block file: a
// damaged block ends the read with an error, and the blocks before it keep
// what they read while those after it keep what they held.

#include "Stage/core/LogSink.h"

#include <algorithm>
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/DataBlockFile.h"
#include "Utilites/Data/eDBFileType.h"
#include "Utilites/Data/eDBType.h"
#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

namespace {

// The constructor creates its blocks through the registry, so the factories must be registered
// first. The casts in Other() and Fog() rely on those factories returning exactly these types for
// the two block numbers.
struct WorldFile : DataBlockFile {
    explicit WorldFile(DataBlockFactoryManager* r) : DataBlockFile("save", eDBT_None, eDB_MaxData, r) {
        // The damage test depends on this order: one block is read before the fog block and one
        // after it.
        CreateDataBlock(eDB_Other, 0, 0);
        CreateDataBlock(eDB_FogOfWar, 0, 0);
        CreateDataBlock(eDB_AutoScene, 0, 0);
    }
    bool CheckType(int iType) override { return iType == eDBT_None; }
    OtherDataInfo& Other() const { return *static_cast<OtherDataInfo*>(GetDataBlock(eDB_Other)); }
    WarOfFogDataInfo& Fog() const { return *static_cast<WarOfFogDataInfo*>(GetDataBlock(eDB_FogOfWar)); }
};

class WorldBlocksFileTest : public WorldBlocksTest {
protected:
    void SetUp() override {
        WorldBlocksTest::SetUp();
        registry.RegEntityFactory("other", eDB_Other, [this](int, int) { return std::make_unique<OtherDataInfo>(&registry); });
        registry.RegEntityFactory("waroffog", eDB_FogOfWar,
                                  [this](int, int) { return std::make_unique<WarOfFogDataInfo>(&registry); });
        registry.RegEntityFactory("autoscene", eDB_AutoScene,
                                  [this](int, int) { return std::make_unique<AutoSceneDataInfo>(&registry); });
    }

    // Makes the bytes of a file with one entry in each block: guide 4, map 6 and scene 8.
    std::vector<std::uint8_t> Written() {
        WorldFile file(&registry);
        file.Other().m_dicGuide.Set(4, 2);
        file.Fog().UnLock(6);
        auto saved = std::make_shared<AutoSceneData>();
        saved->m_bHaveSaved = true;
        saved->m_nMapID = 8;
        AutoSceneDataInfo::AllAutoSceneData().Set(8, saved);
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper w(memory);
        EXPECT_TRUE(file.WriteFile(w));
        // The scene records are static and would outlive the file. Clearing them here means that a
        // scene 8 found later can only have come from the bytes.
        AutoSceneDataInfo::ClearAllAutoMapData();
        return memory->ToArray();
    }

    // The files and blocks get a pointer to this registry. As a fixture member it outlives the
    // files the tests create as locals.
    DataBlockFactoryManager registry;
};

TEST_F(WorldBlocksFileTest, TheThreeBlocksRoundTripThroughTheFile) {
    const std::vector<std::uint8_t> bytes = Written();
    WorldFile file(&registry);
    StreamWrapper r(bytes);
    ASSERT_TRUE(file.Initialize(r).Ok());
    EXPECT_EQ(*file.Other().m_dicGuide.Find(4), 2);
    EXPECT_NE(file.Fog().GetMapInfoPair(6), nullptr);
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(8));
}

TEST_F(WorldBlocksFileTest, ADamagedFogBlockEndsTheReadKeepingTheOthers) {
    std::vector<std::uint8_t> bytes = Written();
    // The fog block's record count follows its name and version.
    const std::string name = "waroffog";
    const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) - bytes.begin();
    // The count starts after the 8 letters of the name and the 4 bytes of the version, so at name
    // start + 12. The bytes put there read as 2147483647, which the block refuses before making
    // any record.
    const std::size_t count = static_cast<std::size_t>(at) + name.size() + 4;
    bytes[count] = bytes[count + 1] = bytes[count + 2] = 0xFF;
    bytes[count + 3] = 0x7F;
    // Must come after Written(), which clears the scene records. Scene 99 stands for what the last
    // block held before the read: if that block were reached, scene 8 would appear.
    AutoSceneDataInfo::CreateNewSceneData(99);

    WorldFile file(&registry);
    StreamWrapper r(bytes);
    stage::LogCapture capture;
    const ReadResult read = file.Initialize(r);
    EXPECT_FALSE(read.Ok()) << "a damaged body is a refused read, not a declined one";
    EXPECT_EQ(read.Reason(), ReadRefusal::BadValue);
    EXPECT_EQ(*file.Other().m_dicGuide.Find(4), 2) << "read before the damage";
    EXPECT_TRUE(file.Fog().m_MapData.Empty());
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(99)) << "never reached";
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(8));
    std::size_t errors = 0;
    // The comparison adds 1 for an error entry and 0 for others.
    for (const stage::LogEntry& entry : capture.Entries()) errors += entry.level == stage::LogLevel::Error;
    EXPECT_EQ(errors, 2u) << "the block's own error and the file's, naming the block";
}

}  // namespace
