// The game's answer to where a play step's walk may end: on a scene with a
// grid of blocks and no navigation mesh, a point outside the grid and one on
// a blocked cell are refused, each named; a free cell is walkable.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "SceneScripts/Play/GamePlayHost.h"

namespace {

class GamePlayHostTest : public ::testing::Test {
protected:
    void SetUp() override { AStar::ResetStatics(); }
    void TearDown() override { AStar::ResetStatics(); }
};

TEST_F(GamePlayHostTest, AWalkEndsOnlyOnAFreeCellOfTheGrid) {
    // 4 x 4 cells of half a unit, cell (2, 1) blocked.
    TerrainBlockData blocks(0, 0, nullptr);
    blocks.m_nDW = 4;
    blocks.m_nDH = 4;
    blocks.m_bBlock.assign(16, 0);
    blocks.m_bBlock[2 + 1 * 4] = 1;
    AStar::Init(blocks);
    GamePlayHost host(GamePlayHost::States{});
    struct Case {
        float x, z;
        std::optional<std::string> says;
    };
    const Case cases[] = {
        {0.25f, 0.25f, std::nullopt},
        {1.75f, 1.75f, std::nullopt},
        {1.25f, 0.75f, "(1.25, 0.75) lies on a blocked cell (2, 1)"},
        {2.25f, 0.25f, "(2.25, 0.25) lies outside the scene's grid of 4 x 4 blocks"},
        {500.0f, 500.0f, "(500.00, 500.00) lies outside the scene's grid of 4 x 4 blocks"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> off = host.OffGround(c.x, c.z);
        ASSERT_EQ(off.has_value(), c.says.has_value()) << c.x << ", " << c.z << ": " << off.value_or("walkable");
        if (c.says) {
            EXPECT_EQ(*off, *c.says);
        }
    }
}

}  // namespace
