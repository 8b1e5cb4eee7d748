// The terrain blocks of a separate file object: the packed block grid, the
// heights in hundredths, their interpolation and damaged grid sizes.

#include "HaldenEngine/Scene/MathEx.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "HaldenEngine/Scene/TerrainHeightData.h"
#include "HaldenEngine/Scene/TerrainTypeData.h"
#include "SceneTestSupport.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using scenetest::Fixture;
using scenetest::Read;
using scenetest::Written;

// A file object of the scene type holding only the two terrain blocks.
class TerrainFile : public DataBlockFile {
public:
    // The sizes count cells. The height block keeps one point more than that each way, so 2 by 1
    // gives 3 by 2 points, and 0 by 0 still leaves the single point (0, 0).
    TerrainFile(int heightsW, int heightsH, int cellsW, int cellsH)
        : DataBlockFile("terrain", SceneCfg::kFileType, SceneCfg::kBlockLimit, &DataBlockFactoryManager::GetInstance()) {
        CreateDataBlock(eDB_Heights, heightsW, heightsH);
        CreateDataBlock(eDB_Block, cellsW, cellsH);
    }
    bool CheckType(int iType) override { return iType == SceneCfg::kFileType; }
    // The block is looked up and cast on each call, and the result is dereferenced unchecked, so
    // both accessors rely on the constructor having created the two blocks.
    TerrainHeightData& Heights() const { return *dynamic_cast<TerrainHeightData*>(GetDataBlock(eDB_Heights)); }
    TerrainBlockData& Cells() const { return *dynamic_cast<TerrainBlockData*>(GetDataBlock(eDB_Block)); }
};

class TerrainBlocks : public ::testing::Test {
protected:
    scenetest::SceneBlocks blocks;
};

TEST_F(TerrainBlocks, TheFileMatchesPythonBothWays) {
    TerrainFile file(2, 1, 1, 1);
    ASSERT_EQ(file.Heights().m_nW, 3);
    ASSERT_EQ(file.Heights().m_nH, 2);
    const float heights[] = {0.0f, 1.234f, 2.5f, 700.0f, 0.01f, 0.07f};
    // Points run along x first: index 3 is (0, 1), which is why the held value 700 comes back in
    // m_fHeights[3].
    for (int i = 0; i < 6; ++i) file.Heights().SetTerrainHeight(i % 3, i / 3, heights[i]);
    file.Heights().SetTerrainHeight(3, 0, 9.0f);  // outside: ignored
    file.Cells().SetTerrainBlock(0, 0, true);
    file.Cells().SetTerrainBlock(1, 1, true);  // cell 3 of the 2 x 2 grid
    file.Cells().SetTerrainBlock(2, 0, true);  // outside: ignored
    EXPECT_EQ(Written(file), Fixture("terrain.bin")) << "1.234 stores 123, 700 is held at 65535, cells 0 and 3 write 18";

    // The second object starts with the smallest grids, so the sizes and values checked below can
    // only have come from the file.
    TerrainFile back(0, 0, 0, 0);
    ASSERT_TRUE(Read(back, Fixture("terrain.bin")));
    EXPECT_FLOAT_EQ(back.Heights().m_fHeights[1], 1.23f);
    EXPECT_FLOAT_EQ(back.Heights().m_fHeights[3], 655.35f);
    EXPECT_EQ(back.Cells().m_nDW, 2);
    EXPECT_EQ(back.Cells().m_nDH, 2);
    EXPECT_TRUE(back.Cells().GetTerrainBlock(0, 0));
    EXPECT_FALSE(back.Cells().GetTerrainBlock(1, 0));
    EXPECT_FALSE(back.Cells().GetTerrainBlock(0, 1));
    EXPECT_TRUE(back.Cells().GetTerrainBlock(1, 1));
    // One step past each of the four edges. Writing outside is ignored, but reading outside
    // answers blocked, so a caller needs no range check of its own.
    for (const auto& [x, z] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_TRUE(back.Cells().GetTerrainBlock(x, z)) << x << "," << z << " outside reads as blocked";
    }
}

TEST_F(TerrainBlocks, HeightsAreHeldToTheirSixteenBits) {
    TerrainFile file(0, 0, 0, 0);
    // In hundredths this is -300. Cut down to sixteen unsigned bits it would wrap to 65236 and
    // read back as 652.36, so it has to be held at 0 before it is written.
    file.Heights().SetTerrainHeight(0, 0, -3.0f);
    TerrainFile back(0, 0, 0, 0);
    ASSERT_TRUE(Read(back, Written(file)));
    EXPECT_EQ(back.Heights().m_fHeights[0], 0.0f);
}

TEST_F(TerrainBlocks, InterpolationWithinTheGridAndOnItsLastRow) {
    TerrainFile file(0, 0, 0, 0);
    ASSERT_TRUE(Read(file, Fixture("terrain.bin")));
    const TerrainHeightData& h = file.Heights();
    // Cell (0, 0): h0 = 0, h1 (0, 1) = 655.35, h2 (1, 0) = 1.23, h3 (1, 1) = 0.01.
    const float corners[4] = {0.0f, 655.35f, 1.23f, 0.01f};
    EXPECT_FLOAT_EQ(h.InterpolTerrainHeight(0.75f, 0.25f), MathEx::GetGroundHeight(0.75f, 0.25f, corners));
    stage::LogCapture log;
    // The grid has two rows of points, 0 and 1. A z of 1.5 falls in row 1 and would need row 2 for
    // its upper corners, so the answer is 0 with a warning.
    EXPECT_EQ(h.InterpolTerrainHeight(0.5f, 1.5f), 0.0f) << "the last row of grid points";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "InterpolTerrainHeight not find point"));
    EXPECT_EQ(h.InterpolTerrainHeight(-0.5f, -1.5f), 0.0f);
    // Neither NaN nor 3e9 can be converted to a 32-bit int with a defined result, so such
    // coordinates need to be turned away before they become an index.
    EXPECT_EQ(h.InterpolTerrainHeight(std::nanf(""), 0.5f), 0.0f);
    EXPECT_EQ(h.InterpolTerrainHeight(0.5f, 3e9f), 0.0f);
}

TEST_F(TerrainBlocks, DamagedGridSizesAreRefusedBeforeAllocating) {
    // Besides the negative sizes, two cases aim at 32-bit products: 100000 * 100000 would wrap to
    // 1410065408, which still looks like a valid positive count, and 0x7FFFFFFF * 2 would wrap to
    // -2.
    const struct {
        std::int32_t w, h;
    } sizes[] = {{-1, 4}, {4, -1}, {100000, 100000}, {0x7FFFFFFF, 2}};
    for (const auto& size : sizes) {
        for (int number : {eDB_Heights, eDB_Block}) {
            std::vector<std::uint8_t> body;
            StreamWrapper w(std::make_shared<MemoryByteStream>());
            w.WriteInt(size.w);
            w.WriteInt(size.h);
            w.WriteInt(0);
            const auto data = std::static_pointer_cast<MemoryByteStream>(w.GetStream())->Data();
            body.assign(data.begin(), data.end());
            // A fresh file for each case keeps one refused read from influencing the next.
            TerrainFile file(1, 1, 1, 1);
            StreamWrapper r(body);
            DataBlock* block = file.GetDataBlock(number);
            EXPECT_FALSE(block->ReadBlockData(r)) << size.w << "x" << size.h;
            EXPECT_TRUE(block->m_bBodyUnread);
        }
    }
}

TEST_F(TerrainBlocks, TerrainTypesReadTheGridBytes) {
    TerrainTypeData types(2, 1, &DataBlockFactoryManager::GetInstance());
    // Index 1 is cell (1, 0). Unlike the heights, the sizes here are the grid itself with no extra
    // point, so x = 2 is already outside.
    types.m_bBlock[1] = eTT_Stone;
    EXPECT_EQ(types.GetTerrainType(1, 0), eTT_Stone);
    EXPECT_EQ(types.GetTerrainType(0, 0), 0);
    EXPECT_EQ(types.GetTerrainType(2, 0), eTT_None);
    EXPECT_EQ(types.GetTerrainType(0, 1), eTT_None);
}

}  // namespace
