// Terrain arrays: the bilinear height sample and the block round trips of
// heights, alpha maps and detail layers.

#include "RenderTestSupport.h"

#include "Stage/render/TerrainField.h"

#include <gtest/gtest.h>

using namespace stage;

TEST(Terrain, TheHeightSampleIsBilinearOnATwoByTwoMap) {
    rendertest::RenderRig rig;
    SceneNode* n = rig.W().CreateNode("Terrain");
    n->GetPlacement().SetWorldPosition({100, 5, 200});
    auto* t = n->AddComponent<TerrainField>();
    t->SetSize({10, 50, 20});
    ASSERT_TRUE(t->SetHeightmapResolution(2));
    // Row 0 (z = 0): 0, 0.2; row 1 (z = size.z): 0.4, 1.
    ASSERT_TRUE(t->SetHeights(0, 0, 2, 2, std::vector<float>{0.0f, 0.2f, 0.4f, 1.0f}));
    struct Case {
        float x, z, height;
    } cases[] = {{100, 200, 0}, {110, 200, 10}, {100, 220, 20}, {110, 220, 50},
                 {105, 210, 20},  // (0 + 0.2 + 0.4 + 1) / 4 x 50
                 {102.5f, 200, 2.5f}, {90, 180, 0} /* clamped to the corner */};
    for (const auto& c : cases) EXPECT_NEAR(t->SampleHeight({c.x, 999, c.z}), c.height, 1e-4f) << c.x << "," << c.z;
    EXPECT_FLOAT_EQ(t->GetHeight(1, 1), 50.0f);
    EXPECT_EQ(TerrainField::Active(rig.W()), t);
    // Heights outside 0..1 are clamped; a block that leaves the map is refused.
    EXPECT_TRUE(t->SetHeights(1, 0, 1, 1, std::vector<float>{3.0f}));
    EXPECT_EQ(t->GetHeights(0, 0, 2, 1), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FALSE(t->SetHeights(1, 1, 2, 1, std::vector<float>{0.0f, 0.0f}));
}

TEST(Terrain, AlphaMapAndDetailBlocksRoundTrip) {
    TerrainField t;
    ASSERT_TRUE(t.SetAlphamapSize(4, 3, 2));
    EXPECT_EQ(t.GetAlphamaps(0, 0, 1, 1), (std::vector<float>{1.0f, 0.0f}));  // layer 0 everywhere at first
    const std::vector<float> block = {0.1f, 0.9f, 0.2f, 0.8f, 0.3f, 0.7f, 0.4f, 0.6f};  // 2 x 2 cells x 2 layers
    ASSERT_TRUE(t.SetAlphamaps(2, 1, 2, 2, block));
    EXPECT_EQ(t.GetAlphamaps(2, 1, 2, 2), block);
    EXPECT_EQ(t.GetAlphamaps(3, 2, 1, 1), (std::vector<float>{0.4f, 0.6f}));
    EXPECT_FALSE(t.SetAlphamaps(3, 1, 2, 2, block));
    EXPECT_FALSE(t.SetAlphamaps(0, 0, 2, 2, std::vector<float>(3)));

    ASSERT_TRUE(t.SetDetailSize(8, 3));
    const std::vector<int> counts = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(t.SetDetailLayer(5, 6, 3, 2, 2, counts));
    EXPECT_EQ(t.GetDetailLayer(5, 6, 3, 2, 2), counts);
    EXPECT_EQ(t.GetDetailLayer(5, 6, 3, 2, 1), std::vector<int>(6, 0));  // other layers untouched
    EXPECT_TRUE(t.GetDetailLayer(0, 0, 1, 1, 3).empty());
    EXPECT_FALSE(t.SetAlphamapSize(5000, 5000, 32));  // more than the cap
}
