// The ray and overlap queries and the engine rules they keep: inclusive
// length, no hit from inside, front faces only, masks, triggers, disabled
// and inactive colliders, invalid rays; all-hits order and buffers; the
// mesh hierarchy against a loop over every triangle.

#include "PhysicsTestSupport.h"

#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/HeightfieldCollider.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/physics/SphereCollider.h"
#include "Stage/render/TerrainField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace stage;
using phystest::Rig;

namespace {

// The default mask has all 32 layer bits set.
RayQuery Down(const Vector3& from, float length, std::uint32_t mask = 0xFFFFFFFFu) {
    RayQuery q;
    q.origin = from;
    q.direction = vec::Down;
    q.maxDistance = length;
    q.layerMask = mask;
    return q;
}

// The direction is passed on as given, not normalized, so that tests can also send zero, NaN or
// infinite ones.
RayQuery Along(const Vector3& from, const Vector3& dir, float length = 100.0f) {
    RayQuery q;
    q.origin = from;
    q.direction = dir;
    q.maxDistance = length;
    return q;
}

// Give the four corners clockwise as seen from the side that is to be hit. Both triangles share
// the diagonal from corner 0 to corner 2. With twoSided the same triangles are added again with
// reversed winding, which makes the back a front face as well.
MeshCollider* Quad(Rig& rig, const std::string& name, const std::vector<Vector3>& corners, bool twoSided = false) {
    auto g = std::make_shared<GeometryBuffer>(name);
    g->SetVertices(corners);
    std::vector<int> tris{0, 1, 2, 0, 2, 3};
    if (twoSided) tris.insert(tris.end(), {0, 2, 1, 0, 3, 2});
    g->SetTriangles(tris);
    auto* m = rig.W().CreateNode(name)->AddComponent<MeshCollider>();
    m->SetMesh(g);
    return m;
}

}  // namespace

// The rays start at y = 400 above a ground whose top is y = 0, so 399.9 ends 0.1 short and 400
// just reaches it. That pins the length as inclusive. 0x40000000 is 1 << 30, the bit of the
// ground's layer.
TEST(PhysicsRays, TheGroundProbeCases) {
    Rig rig;
    PhysicsBuilders::GroundBox(rig.W(), 0.0f, 1000.0f);
    struct Case {
        const char* what;
        float length;
        std::uint32_t mask;
        bool hit;
    } cases[] = {
        {"layer 30 in the mask", 1500.0f, 0x40000000u, true},
        {"layer 30 not in the mask", 1500.0f, 1u, false},
        {"just short", 399.9f, 0xFFFFFFFFu, false},
        {"exactly the distance", 400.0f, 0xFFFFFFFFu, true},
    };
    for (const Case& c : cases) {
        const auto hit = rig.Cw().Raycast(Down({12.3f, 400.0f, -45.6f}, c.length, c.mask));
        ASSERT_EQ(hit.has_value(), c.hit) << c.what;
        // A miss holds no RayHit, so the checks below must not read it.
        if (!hit) continue;
        EXPECT_EQ(hit->point.y, 0.0f) << c.what;
        EXPECT_EQ(hit->distance, 400.0f);
        EXPECT_EQ(hit->layer, 30);
        EXPECT_EQ(hit->node->Name(), "Ground");
        EXPECT_EQ(hit->normal, vec::Up);
    }
}

// Each ray that starts inside a shape must pass out of it unreported. The first one leaves
// "Inside" and goes on to the near face of "Beyond" at z = 10 - 1 = 9, so a shape around the
// origin doesn't end the search either.
TEST(PhysicsRays, NoHitFromInsideBoxSphereOrCapsule) {
    Rig rig;
    rig.Box("Inside", {0, 0, 0}, {2, 2, 2});
    rig.Box("Beyond", {0, 0, 10}, {2, 2, 2});
    auto hit = rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), "Beyond");
    EXPECT_FLOAT_EQ(hit->distance, 9.0f);

    Rig round;
    auto* s = round.W().CreateNode("Ball")->AddComponent<SphereCollider>();
    s->SetRadius(1.0f);
    // The capsule keeps its default size, and the distances below depend on it: top at y = 1, side
    // 0.5 from the axis. The start at y = 0.9 is therefore inside the upper cap.
    auto* c = round.W().CreateNode("Pill")->AddComponent<CapsuleCollider>();
    c->Node()->GetPlacement().SetWorldPosition({5, 0, 0});
    EXPECT_FALSE(round.Cw().Raycast(Along({0, 0.5f, 0}, vec::Up)));
    EXPECT_FALSE(round.Cw().Raycast(Along({5, 0.9f, 0}, vec::Down)));
    // From outside both are hit on their surfaces.
    hit = round.Cw().Raycast(Along({0, 5, 0}, vec::Down));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.0f);
    hit = round.Cw().Raycast(Along({5, 5, 0}, vec::Down));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.0f);  // the top cap at y = 1
    // At y = 0.2 the ray meets the straight side, not a cap, so the normal has no upward part. The
    // side is at x = 5.5, and 8 - 5.5 = 2.5.
    hit = round.Cw().Raycast(Along({8, 0.2f, 0}, vec::Left));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 2.5f);
    EXPECT_NEAR(vec::Distance(hit->normal, vec::Right), 0.0f, 1e-6f);
}

// The zone's near face is at z = 4 and the wall's at z = 9. The query's default setting reports
// the trigger first; ignoring triggers lets the same ray go on to the wall.
TEST(PhysicsRays, TriggersAreHitUnlessIgnored) {
    Rig rig;
    rig.Box("Wall", {0, 0, 10}, {2, 2, 2});
    PhysicsBuilders::TriggerVolume(rig.W(), "Zone", {0, 0, 5}, {2, 2, 2});
    auto q = Along({0, 0, 0}, vec::Forward);
    EXPECT_EQ(rig.Cw().Raycast(q)->node->Name(), "Zone");
    q.triggers = TriggerOption::Ignore;
    EXPECT_EQ(rig.Cw().Raycast(q)->node->Name(), "Wall");
}

TEST(PhysicsRays, InvalidRaysHitNothing) {
    Rig rig;
    rig.Box("Box", {0, 0, 5}, {2, 2, 2});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The box lies straight ahead, so a bad direction that was quietly replaced by forward would
    // show up as a hit.
    for (const Vector3& dir : {Vector3(0.0f), Vector3(nan, 0, 1), Vector3(0, 0, inf)}) {
        EXPECT_FALSE(rig.Cw().Raycast(Along({0, 0, 0}, dir)));
        EXPECT_TRUE(rig.Cw().RaycastAll(Along({0, 0, 0}, dir)).empty());
    }
    // Negative and NaN lengths are refused, while positive infinity is a valid, unlimited length.
    for (float length : {-1.0f, nan, -inf}) EXPECT_FALSE(rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward, length)));
    EXPECT_TRUE(rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward, inf)));
}

TEST(PhysicsRays, SurfacesAreHitOnTheirFrontFacesOnly) {
    Rig rig;
    // Clockwise seen from above: faces up.
    Quad(rig, "Floor", {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    auto hit = rig.Cw().Raycast(Along({0.3f, 5, 0.2f}, vec::Down));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 5.0f);
    EXPECT_EQ(hit->normal, vec::Up);
    EXPECT_GE(hit->triangleIndex, 0);
    // From below, the floor's winding runs the other way round, so the ray meets a back face and
    // passes through.
    EXPECT_FALSE(rig.Cw().Raycast(Along({0.3f, -5, 0.2f}, vec::Up)));

    Rig walls;
    // With both windings present, the wall is hit from either side.
    Quad(walls, "Wall", {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, true);
    EXPECT_TRUE(walls.Cw().Raycast(Along({0, 0, -5}, vec::Forward)));
    EXPECT_TRUE(walls.Cw().Raycast(Along({0, 0, 5}, vec::Back)));
}

// One box is turned off through its component, the other through its node, and both must vanish
// from single, all-hits and overlap queries. Both stand in front of "Far", so a stale entry would
// be returned instead of it.
TEST(PhysicsRays, DisabledAndInactiveCollidersAreNeverHit) {
    Rig rig;
    auto* off = rig.Box("Off", {0, 0, 5}, {2, 2, 2});
    auto* hidden = rig.Box("Hidden", {0, 0, 10}, {2, 2, 2});
    rig.Box("Far", {0, 0, 20}, {2, 2, 2});
    off->SetEnabled(false);
    hidden->Node()->SetActive(false);
    EXPECT_EQ(rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward))->node->Name(), "Far");
    EXPECT_EQ(rig.Cw().RaycastAll(Along({0, 0, 0}, vec::Forward)).size(), 1u);
    EXPECT_TRUE(rig.Cw().OverlapSphere({0, 0, 5}, 1.0f).empty());
    off->SetEnabled(true);
    // Turning the collider on again must show at once, with no step run in between.
    EXPECT_EQ(rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward))->node->Name(), "Off");
}

// No physics step runs between the move and the query, so queries must read the current placement.
// The near face is at 50 - 1 = 49; a z scale of 3 makes the half depth 3, which gives 50 - 3 = 47.
TEST(PhysicsRays, AMoveThroughThePlacementShowsAtOnce) {
    Rig rig;
    auto* box = rig.Box("Box", {0, 0, 5}, {2, 2, 2});
    box->Node()->GetPlacement().SetWorldPosition({0, 0, 50});
    EXPECT_FLOAT_EQ(rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward))->distance, 49.0f);
    // Turned and scaled with its node.
    box->Node()->GetPlacement().SetLocalScale({1, 1, 3});
    EXPECT_FLOAT_EQ(rig.Cw().Raycast(Along({0, 0, 0}, vec::Forward))->distance, 47.0f);
}

TEST(PhysicsRays, AllHitsComeNearestFirstOnePerColliderTiesInCreationOrder) {
    Rig rig;
    // Created out of distance order, so sorting by creation alone would put C first.
    rig.Box("C", {0, 0, 30}, {2, 2, 2});
    rig.Box("A", {0, 0, 10}, {2, 2, 2});
    rig.Box("B", {0, 0, 20}, {2, 2, 2});
    rig.Box("A2", {0, 0.5f, 10}, {2, 1, 2});  // same entry distance as A, created later
    // A mesh crossed twice (a floor and a ceiling facing the ray) gives one hit.
    auto* m = Quad(rig, "Folded", {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    auto g = std::make_shared<GeometryBuffer>("two floors");
    // Replaces the first quad with two level floors, at y = 0 and y = -2, both facing up over z =
    // 40 to 42.
    g->SetVertices({{-1, 0, 40}, {-1, 0, 42}, {1, 0, 42}, {1, 0, 40}, {-1, -2, 40}, {-1, -2, 42}, {1, -2, 42},
                    {1, -2, 40}});
    g->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    m->SetMesh(g);
    std::vector<std::string> names;
    // At y = 0.7 the ray crosses both A (y from -1 to 1) and A2 (y from 0 to 1), whose near faces
    // are both at z = 9. It runs above the level floors and never meets them.
    for (const RayHit& h : rig.Cw().RaycastAll(Along({0, 0.7f, 0}, vec::Forward))) names.push_back(h.node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A2", "B", "C"}));
    // The floors lie 5 and 7 below the start; the collider's one hit must be the nearer.
    const auto down = rig.Cw().RaycastAll(Along({0, 5, 41}, vec::Down));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_FLOAT_EQ(down[0].distance, 5.0f);

    RayHit buffer[2];
    // Four boxes lie on the ray but the buffer holds two. The count returned is what was written,
    // and the nearest two are kept.
    ASSERT_EQ(rig.Cw().RaycastNonAlloc(Along({0, 0.7f, 0}, vec::Forward), buffer, 2), 2u);
    EXPECT_EQ(buffer[0].node->Name(), "A");
    EXPECT_EQ(buffer[1].node->Name(), "A2");
}

// Compares the hierarchy's answer with the plain loop over the triangles on random hills, then
// with the query made through the world.
TEST(PhysicsRays, TheMeshHierarchyGivesWhatEveryTriangleGives) {
    Rig rig;
    std::mt19937 rng(62);
    std::uniform_real_distribution<float> h(-2.0f, 2.0f);
    // 64 cells a side need 65 corners a side, stored row by row along x.
    std::vector<float> heights(65 * 65);
    for (float& v : heights) v = h(rng);
    auto mesh = PhysicsBuilders::GridMesh(64, 1.0f, [&](int x, int z) { return heights[z * 65 + x]; });
    auto* m = rig.W().CreateNode("Hills")->AddComponent<MeshCollider>();
    m->SetMesh(mesh);
    const TriangleHierarchy& bvh = m->Hierarchy();
    // The start range reaches past the grid on each side, so that rays which miss are compared
    // too.
    std::uniform_real_distribution<float> pos(-8.0f, 72.0f), dir(-1.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vector3 o(pos(rng), 6.0f, pos(rng));
        // The y part lies between -1 and -2 before normalizing, so each ray heads down from y = 6,
        // above the highest possible hill at 2.
        const Vector3 d = vec::Normalized(Vector3(dir(rng), -1.0f - std::abs(dir(rng)), dir(rng)));
        TriangleHierarchy::Hit a, b;
        const bool ha = bvh.Raycast(o, d, 100.0f, a);
        ASSERT_EQ(ha, bvh.RaycastBruteForce(o, d, 100.0f, b)) << i;
        if (!ha) continue;
        ++hits;
        // Compared exactly, without a tolerance, so the hierarchy must also settle ties, as on an
        // edge shared by two triangles, the way the loop does.
        EXPECT_EQ(a.triangle, b.triangle) << i;
        EXPECT_EQ(a.t, b.t) << i;
        // The node keeps its initial placement, so the same ray serves for the mesh and for the
        // world.
        const auto world = rig.Cw().Raycast(Along(o, d));
        ASSERT_TRUE(world);
        EXPECT_EQ(world->triangleIndex, a.triangle);
    }
    // Guards against a run in which most rays miss and the comparison proves little.
    EXPECT_GT(hits, 500);
    // A changed mesh is seen at the next query.
    mesh->SetVertices(std::vector<Vector3>(mesh->VertexCount(), Vector3(0.0f, 9.0f, 0.0f)));
    // The vertices now all sit at one point, so no triangle has any area left. The mesh was
    // changed in place without a new SetMesh, so the collider must notice that by itself.
    EXPECT_FALSE(rig.Cw().Raycast(Down({30, 6, 30}, 100.0f)));
}

// The node sits at -128 so that the 256-wide field is centred on the origin. 257 samples over 256
// units put one sample at each unit.
TEST(PhysicsRays, AHeightFieldIsProbedFromAbove) {
    Rig rig;
    SceneNode* n = rig.W().CreateNode("Terrain");
    n->GetPlacement().SetWorldPosition({-128, 0, -128});
    auto* field = n->AddComponent<TerrainField>();
    field->SetSize({256, 50, 256});
    field->SetHeightmapResolution(257);
    std::vector<float> heights(257 * 257);
    for (int z = 0; z < 257; ++z) {
        for (int x = 0; x < 257; ++x) heights[z * 257 + x] = static_cast<float>(x) / 256.0f;  // a ramp along x
    }
    field->SetHeights(0, 0, 257, 257, heights);
    n->AddComponent<HeightfieldCollider>();
    // 37.5 is 165.5 from the field's edge, halfway between two samples, so the ray's surface and
    // SampleHeight must agree between samples as well.
    for (float x : {-100.0f, 0.0f, 37.5f}) {
        const auto hit = rig.Cw().Raycast(Down({x, 400, 12}, 1500));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, field->SampleHeight({x, 0, 12}), 1e-3f);
    }
    // Starts beneath the ramp, so only the underside lies ahead, and that is not hit.
    EXPECT_FALSE(rig.Cw().Raycast(Along({0, -10, 0}, vec::Up)));
    // A slanted ray crossing many cells finds the ramp where it meets it.
    const auto slant = rig.Cw().Raycast(Along({-128, 40, 0}, vec::Normalized({1, -0.1f, 0}), 500));
    ASSERT_TRUE(slant);
    // Checked against the field's height at the hit's own x and z: a ray that stopped in the wrong
    // cell would end off the surface.
    EXPECT_NEAR(slant->point.y, field->SampleHeight(slant->point), 1e-3f);
}

// Results follow creation, not closeness: the zone surrounds the probe's centre but comes last.
// "Touching" meets the probe at the single point x = 1, so contact is inclusive.
TEST(PhysicsOverlap, SpheresFindTouchingShapesInCreationOrderWithMaskAndTriggers) {
    Rig rig;
    rig.Box("Touching", {2, 0, 0}, {2, 2, 2}, 8);     // face at x = 1
    rig.Box("Apart", {2.01f, 3, 0}, {2, 2, 2});       // corner beyond the radius
    auto* s = rig.W().CreateNode("Ball")->AddComponent<SphereCollider>();
    // The radius is left at its default, which must reach from x = -1.5 to x = -1 for the ball to
    // be listed.
    s->Node()->GetPlacement().SetWorldPosition({-1.5f, 0, 0});
    PhysicsBuilders::TriggerVolume(rig.W(), "Zone", {0, 0, 0}, {1, 1, 1});
    const auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->Node()->Name());
        return out;
    };
    EXPECT_EQ(names(rig.Cw().OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"Touching", "Ball", "Zone"}));
    // Only "Touching" was put on layer 8.
    EXPECT_EQ(names(rig.Cw().OverlapSphere({0, 0, 0}, 1.0f, 1u << 8)), (std::vector<std::string>{"Touching"}));
    EXPECT_EQ(names(rig.Cw().OverlapSphere({0, 0, 0}, 1.0f, 0xFFFFFFFFu, TriggerOption::Ignore)),
              (std::vector<std::string>{"Touching", "Ball"}));
}
