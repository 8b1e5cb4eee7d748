// Meshes: normals, bounds, combining, checks of the setters, and the world
// bounds of renderers through their transforms.

#include "RenderTestSupport.h"

#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/testkit/RenderBuilders.h"

#include <gtest/gtest.h>

#include <functional>

using namespace stage;

namespace {
// The tolerance is absolute, 1e-6 on each axis. It suits coordinates of small size: near 10
// neighbouring floats are already about 9.5e-7 apart, so a larger value would have to match almost
// exactly.
void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-6f);
    EXPECT_NEAR(got.y, want.y, 1e-6f);
    EXPECT_NEAR(got.z, want.z, 1e-6f);
}
}  // namespace

TEST(Geometry, AnUpwardQuadGetsUpwardNormals) {
    // The argument is the side length: a side of 2 in the xz plane, centred on the origin, gives
    // extents of 1, 0 and 1.
    auto quad = RenderBuilders::QuadMesh(2.0f);
    ASSERT_EQ(quad->Normals().size(), 4u);
    for (const auto& n : quad->Normals()) ExpectNear(n, {0, 1, 0});
    ExpectNear(quad->GetBounds().center, {0, 0, 0});
    ExpectNear(quad->GetBounds().extents, {1, 0, 1});
}

TEST(Geometry, NormalsWeighFacesByArea) {
    // A vertex shared by a large upward face and a small sideways one leans
    // towards the large one: (0, 4, 0) + (1, 0, 0), normalised.
    GeometryBuffer mesh;
    // The cross product of two edges is twice the face's area long, so summing the products before
    // normalising does the weighing. The edges (0, 0, 2) and (2, 0, 0) give (0, 4, 0); (0, 1, 0)
    // and (0, 0, 1) give (1, 0, 0).
    mesh.SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    mesh.SetTriangles({0, 1, 2, 0, 3, 4});
    mesh.RecalculateNormals();
    ExpectNear(mesh.Normals()[0], vec::Normalized({1, 4, 0}));
    // Vertices 3 and 1 each belong to one face, so they keep that face's direction whatever its
    // area.
    ExpectNear(mesh.Normals()[3], {1, 0, 0});
    ExpectNear(mesh.Normals()[1], {0, 1, 0});
}

TEST(Geometry, CombiningKeepsSubMeshesApartWithMovedIndices) {
    auto a = std::make_shared<GeometryBuffer>("a");
    a->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    a->SetTriangles({0, 2, 1});
    auto b = std::make_shared<GeometryBuffer>("b");
    b->SetVertices({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}, {6, 6, -3}});
    b->SetUv(0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    b->SetTriangles({0, 1, 2}, 0);
    b->SetTriangles({1, 3, 2}, 1);
    // Each usable part becomes one submesh. The part naming submesh 7, which b lacks, and the one
    // with a null mesh are skipped without failing the whole call.
    auto c = GeometryBuffer::Combine({{a, 0}, {b, 0}, {b, 1}, {b, 7}, {nullptr, 0}}, "combined");
    EXPECT_EQ(c->SubMeshCount(), 3);
    EXPECT_EQ(c->VertexCount(), 11u);  // every part brings all of its mesh's vertices
    EXPECT_EQ(c->Triangles(0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(c->Triangles(1), (std::vector<int>{3, 4, 5}));
    // The vertices before the third part number 3 + 4 = 7, so {1, 3, 2} becomes {8, 10, 9}. The
    // second part starts at 3 in the same way.
    EXPECT_EQ(c->Triangles(2), (std::vector<int>{8, 10, 9}));
    EXPECT_EQ(c->Vertices()[6], (Vector3{6, 6, -3}));  // untransformed
    ASSERT_EQ(c->Uv(0).size(), 11u);
    // If any part has the channel, the others are filled with zeros, so the channel stays as long
    // as the vertex list.
    EXPECT_EQ(c->Uv(0)[0], (Vector2{0, 0}));  // a had none
    EXPECT_EQ(c->Uv(0)[10], (Vector2{1, 1}));
    EXPECT_EQ(c->GetBounds().Min(), (Vector3{0, 0, -3}));
    EXPECT_EQ(c->GetBounds().Max(), (Vector3{6, 6, 5}));
}

TEST(Geometry, SettersRefuseWhatDoesNotFit) {
    GeometryBuffer mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0 to 2. The two calls below fail for other
    // reasons: a count that is no multiple of three, and a negative index.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, -1}));
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_FALSE(mesh.SetVertices({{0, 0, 0}}));  // the triangle needs three
    // A channel must have one entry per vertex, and one normal does not cover three vertices.
    EXPECT_FALSE(mesh.SetNormals({{0, 1, 0}}));
    EXPECT_FALSE(mesh.SetUv(5, {}));
    EXPECT_TRUE(mesh.SetColours({Colour::Red(), Colour::Red(), Colour::Red()}));
    // Growing is allowed, as the triangle's indices stay valid. The three reds are kept and a
    // white one is added for the fourth vertex.
    EXPECT_TRUE(mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(mesh.Colours().back(), Colour::White());  // channels follow the count
}

TEST(Geometry, WorldBoundsFollowTheTransformAndTheRootBone) {
    rendertest::RenderRig rig;
    SurfaceRenderer* box = RenderBuilders::Box(rig.W(), "box", {10, 0, 0}, {2, 2, 2});
    box->Node()->GetPlacement().SetLocalEulerAngles({0, 45, 0});
    // The size of 2 lives in the mesh, so this scale multiplies it: half sizes of 1, 1, 1 become
    // 2, 1, 1. Turned by 45 degrees about y, x and z each reach (2 + 1) * 0.7071, about 2.121.
    box->Node()->GetPlacement().SetLocalScale({2, 1, 1});
    const Bounds b = box->WorldBounds();
    ExpectNear(b.center, {10, 0, 0});
    const float e = (2.0f + 1.0f) * std::sqrt(0.5f);  // x and z of the turned, stretched box
    EXPECT_NEAR(b.extents.x, e, 1e-5f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-6f);
    EXPECT_NEAR(b.extents.z, e, 1e-5f);

    SceneNode* model = rig.W().CreateNode("model");
    SceneNode* hips = rig.W().CreateNode("hips", model);
    hips->GetPlacement().SetLocalPosition({0, 1, 0});
    auto* skin = model->AddComponent<SkinnedRenderer>();
    // Bounds takes a centre and a full size, so the extents are half of these numbers. Without a
    // root bone the model's own node carries them into the world.
    skin->SetLocalBounds(Bounds({0, 0, 0}, {1, 2, 1}));
    ExpectNear(skin->WorldBounds().center, {0, 0, 0});
    skin->SetRootBone(hips);
    ExpectNear(skin->WorldBounds().center, {0, 1, 0});

    // Kept between uses, the bounds still follow each thing they come from.
    const struct {
        const char* change;
        std::function<void()> make;
        // The expected values add up from case to case, so the order of the rows matters. The bone
        // ends at (0, 2, 5) while under the model at z 5; detached with its local position kept,
        // it stands at (0, 2, 0).
        Vector3 centre;
        Vector3 extents;
    } cases[] = {
        {"the model moves", [&] { model->GetPlacement().SetLocalPosition({0, 0, 5}); }, {0, 1, 5}, {0.5f, 1, 0.5f}},
        {"the bone moves", [&] { hips->GetPlacement().SetLocalPosition({0, 2, 0}); }, {0, 2, 5}, {0.5f, 1, 0.5f}},
        {"new local bounds", [&] { skin->SetLocalBounds(Bounds({0, 0, 0}, {4, 2, 1})); }, {0, 2, 5}, {2, 1, 0.5f}},
        {"the bone takes a new parent", [&] { hips->SetParent(nullptr, false); }, {0, 2, 0}, {2, 1, 0.5f}},
        {"another root bone", [&] { skin->SetRootBone(model); }, {0, 0, 5}, {2, 1, 0.5f}},
    };
    // Reading the bounds before each change makes sure a kept value exists, so one that is not
    // renewed would show up in the checks after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        (void)skin->WorldBounds();
        c.make();
        ExpectNear(skin->WorldBounds().center, c.centre);
        ExpectNear(skin->WorldBounds().extents, c.extents);
    }
    (void)box->WorldBounds();
    // New bounds on the mesh must reach a renderer whose node has not moved. The y size of 4 is
    // halved to 2, and the y scale of 1 leaves it so.
    box->Geometry()->SetBounds(Bounds({0, 0, 0}, {2, 4, 2}));
    EXPECT_NEAR(box->WorldBounds().extents.y, 2.0f, 1e-6f);
}
