// Grass and texture painting around placed objects: shared grass cells,
// re-placing an object, the patch weights and their clipping, and the
// restore of the terrain's backups.

#include "MapGenerator/TerrainDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/TerrainField.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

// Drives the terrain detail singleton through box colliders and reads the outcome back from the
// terrain field and from the singleton's own records. Every test names its object by an integer
// key, and a second call under the same key replaces what the first one left. The terrain starts
// with grass on layer 0 alone and with full weight on texture layer 0, so whatever shows up on
// other layers was planted or painted by the test. The fixture drops the singleton and the chance
// source after each test, so keys, counts and draws start over.
constexpr int kRes = 100;  // one grass and one weight cell per world unit

class TerrainDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::SceneNode* node = fx.GetWorld().CreateNode("Terrain");
        terrain = node->AddComponent<stage::TerrainField>();
        terrain->SetSize({100.0f, 10.0f, 100.0f});
        terrain->SetDetailSize(kRes, 2);
        terrain->SetAlphamapSize(kRes, kRes, 3);
        const std::vector<int> lawn(kRes * kRes, 3);
        terrain->SetDetailLayer(0, 0, kRes, kRes, 0, lawn);
    }
    void TearDown() override {
        TerrainDetail::ResetInstance();
        stage::ChanceSource::ResetInstance();
    }

    // The footprint reaches half a side from the centre each way: Box(15, 15, 10) covers 10..20 on
    // both axes. The world holds the node, the caller only borrows the collider.
    stage::BoxCollider* Box(float cx, float cz, float side) {
        stage::SceneNode* node = fx.GetWorld().CreateNode("Building");
        node->GetPlacement().SetWorldPosition({cx, 0.0f, cz});
        auto* box = node->AddComponent<stage::BoxCollider>();
        box->SetSize({side, 2.0f, side});
        return box;
    }
    static void MoveTo(stage::BoxCollider* box, float cx, float cz) {
        box->Node()->GetPlacement().SetWorldPosition({cx, 0.0f, cz});
    }
    int Grass(int x, int z, int layer = 1) const { return terrain->GetDetailLayer(x, z, 1, 1, layer)[0]; }
    std::vector<int> Layer(int layer) const { return terrain->GetDetailLayer(0, 0, kRes, kRes, layer); }
    std::vector<float> Weights() const { return terrain->GetAlphamaps(0, 0, kRes, kRes); }

    stage::WorldFixture fx;
    stage::TerrainField* terrain = nullptr;
    // The reference is bound while the fixture is constructed, before SetUp makes the terrain, so
    // fetching the instance must not need a terrain.
    TerrainDetail& detail = TerrainDetail::GetInstance();  // a fresh one: TearDown drops it
};

TEST_F(TerrainDetailTest, ASharedGrassCellKeepsItsGrassUntilBothObjectsHaveMoved) {
    stage::BoxCollider* a = Box(15.0f, 15.0f, 10.0f);  // footprint 10..20
    stage::BoxCollider* b = Box(29.0f, 15.0f, 10.0f);  // footprint 24..34
    // With a ring 2 wide, the first box reaches 20 + 2 = 22 and the second 24 - 2 = 22, so column
    // 22 belongs to both.
    detail.PlantGrass(*a, 1, 2, 1);                    // ring 8..22
    detail.PlantGrass(*b, 2, 2, 1);                    // ring 22..36
    EXPECT_EQ(Grass(22, 15), 1);
    // Records are keyed by z * kRes + x, here 1522. The count is the number of objects holding the
    // cell, while the grass amount stays 1.
    EXPECT_EQ(detail.PlantInfos.at(15 * kRes + 22).iPlantedCount, 2);
    EXPECT_EQ(Grass(8, 8), 1);
    EXPECT_EQ(Grass(15, 15), 0);  // under the object
    EXPECT_EQ(Grass(10, 15), 1);  // the footprint's edge is ring

    // Moving the box changes no grass by itself. The next call under key 1 gives up the old ring:
    // cell 1522 drops from two holders to one and keeps its grass, (8, 8) loses its only holder.
    MoveTo(a, 70.0f, 70.0f);
    detail.PlantGrass(*a, 1, 2, 1);
    EXPECT_EQ(Grass(22, 15), 1);
    EXPECT_EQ(Grass(8, 8), 0);
    MoveTo(b, 70.0f, 30.0f);
    detail.PlantGrass(*b, 2, 2, 1);
    EXPECT_EQ(Grass(22, 15), 0);
    // The record is erased with its last holder, not kept at a count of zero.
    EXPECT_EQ(detail.PlantInfos.count(15 * kRes + 22), 0u);
}

TEST_F(TerrainDetailTest, PlantingTheSameObjectTwiceAtOnePlaceEqualsPlantingOnce) {
    stage::BoxCollider* a = Box(50.0f, 50.0f, 6.0f);
    detail.PlantGrass(*a, 9, 3, 1);
    const std::vector<int> once = Layer(1);
    const std::size_t cells = detail.BuildPlanted.at(9).size();
    detail.PlantGrass(*a, 9, 3, 1);
    EXPECT_EQ(Layer(1), once);
    EXPECT_EQ(detail.BuildPlanted.at(9).size(), cells);
    // The footprint is 47..53, so (47, 47) is its corner and counts as ring. A count of 2 here
    // would mean the second call had not released the first.
    EXPECT_EQ(detail.PlantInfos.at(47 * kRes + 47).iPlantedCount, 1);
    // Near the edge the ring is clipped to the map.
    MoveTo(a, 1.0f, 98.0f);
    detail.PlantGrass(*a, 9, 3, 1);
    // The footprint is now -2..4 by 95..101. x = 6 lies in the ring, x = 0 lies under the object,
    // and (44, 44) was a corner of the old ring.
    EXPECT_EQ(Grass(6, 99), 1);
    EXPECT_EQ(Grass(0, 99), 0);
    EXPECT_EQ(Grass(44, 44), 0);
}

TEST_F(TerrainDetailTest, PatchWeightsFollowTheBrushAndPaintingTwiceEqualsPaintingOnce) {
    // A 1 x 1 footprint on a 1-unit grid: one patch, at (30, 30), radius 3.
    stage::BoxCollider* a = Box(30.5f, 30.5f, 1.0f);
    stage::ChanceSource::GetInstance().Seed(11);
    detail.PaintTerrain(*a, 4, 3.0f, 0.0f, 1.0f);
    ASSERT_EQ(detail.TerrainBrushes.at(4).size(), 1u);
    const TerrainDetail::PaintRecord& rec = detail.TerrainBrushes.at(4)[0];
    // The patch starts at 30 - 3 = 27 and spans 2 * 3 = 6 cells, which makes 33 the first cell
    // outside it.
    EXPECT_EQ(rec.mapX, 27);
    EXPECT_EQ(rec.mapY, 27);
    EXPECT_EQ(rec.width, 6);
    EXPECT_EQ(rec.height, 6);
    // The replay must draw once per cell with z outside and x inside, even where the weight ends
    // at zero, or later cells get the wrong number.
    stage::ChanceSource replay(11);
    for (int z = 27; z < 33; ++z) {
        for (int x = 27; x < 33; ++x) {
            const float u = replay.Range(3.0f, 10.0f);
            const float d = std::sqrt(static_cast<float>((x - 30) * (x - 30) + (z - 30) * (z - 30)));
            // At distance 2 the falloff is 1/3, and a draw of at least 3 already gives full
            // weight. At the corner (27, 27) the distance is about 4.24, so the falloff stops at
            // zero.
            const float w = std::clamp(u * std::max(0.0f, 1.0f - d / 3.0f), 0.0f, 1.0f);
            const std::vector<float> cell = terrain->GetAlphamaps(x, z, 1, 1);
            EXPECT_NEAR(cell[2], w, 1.0f / 255.0f) << x << "," << z;
            EXPECT_NEAR(cell[0], 1.0f - w, 1.0f / 255.0f) << x << "," << z;
            EXPECT_EQ(cell[1], 0.0f);
        }
    }
    EXPECT_EQ(terrain->GetAlphamaps(33, 30, 1, 1)[0], 1.0f);  // outside the patch

    const std::vector<float> once = Weights();
    // Without the same seed the second paint would draw other numbers, and equal weights could not
    // show that a repaint replaces the patch.
    stage::ChanceSource::GetInstance().Seed(11);
    detail.PaintTerrain(*a, 4, 3.0f, 0.0f, 1.0f);
    EXPECT_EQ(Weights(), once);
    EXPECT_EQ(detail.TerrainBrushes.at(4).size(), 1u);
}

TEST_F(TerrainDetailTest, APatchNearTheEdgeIsClippedAndRecoverRestoresTheBackups) {
    stage::BoxCollider* a = Box(2.0f, 2.0f, 4.0f);
    detail.PlantGrass(*a, 1, 2, 0);
    detail.PaintTerrain(*a, 1, 4.0f, 2.0f, 2.0f);  // grid from (-2, -2)
    ASSERT_FALSE(detail.TerrainBrushes.at(1).empty());
    for (const TerrainDetail::PaintRecord& rec : detail.TerrainBrushes.at(1)) {
        EXPECT_GE(rec.mapX, 0);
        EXPECT_GE(rec.mapY, 0);
        EXPECT_LE(rec.mapX + rec.width, kRes);
        EXPECT_EQ(rec.Alphas.size(), static_cast<std::size_t>(rec.width * rec.height * 3));
    }
    // Centres stand 2 apart and the radius is 4, so patches overlap. At its own centre the falloff
    // is 1 and the weight clamps to 1, which pushes the other layers to zero.
    EXPECT_EQ(terrain->GetAlphamaps(4, 4, 1, 1), (std::vector<float>{0.0f, 0.0f, 1.0f}));  // the last patch's centre
    EXPECT_EQ(Grass(2, 2, 0), 0);

    detail.Recover();
    EXPECT_EQ(Layer(0), std::vector<int>(kRes * kRes, 3));
    const std::vector<float> weights = Weights();
    // Three weights are stored per cell, so a step of 3 visits layer 0 of each cell.
    for (std::size_t i = 0; i < weights.size(); i += 3) ASSERT_EQ(weights[i], 1.0f) << i;
    EXPECT_EQ(detail.BackUpRec.size(), 2u);
}

}  // namespace
