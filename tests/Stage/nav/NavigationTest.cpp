// Baking, paths, nearest points and instances of the navigation service,
// and the check of tile bytes from outside.

#include "NavTestSupport.h"

#include "Stage/core/LogSink.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/NavTileCheck.h"

#include <recastnavigation/DetourNavMesh.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

using namespace stage;
using navtest::Bake;

namespace {

// Distance in the ground plane from the segment to the rectangle.
float SegmentToRect(const Vector3& a, const Vector3& b, float x0, float z0, float x1, float z1) {
    // The distance is sampled at 201 points, so it can come out slightly too large, by at most
    // half the spacing: for a segment 20 long the points are 0.1 apart and the error is at most
    // 0.05.
    float best = 1e9f;
    for (int i = 0; i <= 200; ++i) {
        const Vector3 p = a + (b - a) * (static_cast<float>(i) / 200.0f);
        // Zero between the edges, otherwise the gap to the nearer one: x = 7 against 8 to 12 gives
        // max(1, 0, -5) = 1.
        const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
        const float dz = std::max({z0 - p.z, 0.0f, p.z - z1});
        best = std::min(best, std::sqrt(dx * dx + dz * dz));
    }
    return best;
}

// The service is the fixture's own, not the shared one, so each test starts with exactly one
// instance, the plane with its box. If the bake fails, the fatal check in SetUp keeps the test
// body from running.
struct NavService : ::testing::Test {
    NavigationService nav;
    std::shared_ptr<NavData> plane = Bake(navtest::PlaneWithBox());
    void SetUp() override {
        ASSERT_NE(plane, nullptr);
        nav.Add(plane);
    }
};

}  // namespace

TEST_F(NavService, PathAroundTheBoxIsCompleteAndKeepsTheAgentRadius) {
    const NavPath p = nav.FindPath({1, 0, 1}, {19, 0, 19});
    ASSERT_EQ(p.status, NavPathStatus::Complete);
    // The straight line runs through the box at 8 to 12, so two corners would mean a path across
    // it. The check also guards front() and back() against an empty list.
    ASSERT_GE(p.corners.size(), 3u);  // it must bend round the box
    EXPECT_LT(vec::Distance(p.corners.front(), {1, 0, 1}), 0.05f);
    EXPECT_LT(vec::Distance(p.corners.back(), {19, 0, 19}), 0.05f);
    for (std::size_t i = 1; i < p.corners.size(); ++i)
        EXPECT_GE(SegmentToRect(p.corners[i - 1], p.corners[i], 8, 8, 12, 12), 0.3f) << "segment " << i;
}

TEST(NavPaths, TargetOnAnIslandGivesAPartialPathToTheNearestReachablePoint) {
    WalkableGeometry g = navtest::PlaneWithBox();
    // The island is part of the same bake but lies 4 beyond the plane's edge at x = 20, so no
    // polygons join the two.
    navtest::AddQuad(g, 24, 0, 30, 6);
    auto data = Bake(g);
    ASSERT_NE(data, nullptr);
    NavigationService nav;
    nav.Add(data);
    const NavPath p = nav.FindPath({1, 0, 1}, {27, 0, 3});
    ASSERT_EQ(p.status, NavPathStatus::Partial);
    // The main plane's walkable edge nearest the island is eroded by the radius.
    EXPECT_NEAR(p.corners.back().x, 19.6f, 0.25f);
    // The end lies straight across from the target, which is at z = 3.
    EXPECT_NEAR(p.corners.back().z, 3.0f, 0.25f);
}

TEST_F(NavService, NearestPointLiesOnThePlaneOnlyWithinTheDistance) {
    // The point hangs 3 above the plane: a distance of 5 reaches it and 2 does not. A negative
    // distance finds nothing.
    const auto on = nav.NearestPoint({5, 3, 5}, 5.0f);
    ASSERT_TRUE(on.has_value());
    EXPECT_NEAR(on->y, 0.0f, 0.05f);
    EXPECT_NEAR(on->x, 5.0f, 0.05f);
    EXPECT_FALSE(nav.NearestPoint({5, 3, 5}, 2.0f).has_value());
    EXPECT_FALSE(nav.NearestPoint({5, 3, 5}, -1.0f).has_value());
}

TEST_F(NavService, InstancesAnswerTogetherAndRemoveOnce) {
    // Lies far from the fixture's plane, so each query below can be answered by one of the two
    // meshes alone.
    WalkableGeometry far;
    navtest::AddQuad(far, 100, 100, 110, 110);
    auto farData = Bake(far);
    const auto a = nav.Add(farData);
    ASSERT_TRUE(a.Valid());
    EXPECT_FALSE(nav.Add(nullptr).Valid());
    EXPECT_EQ(nav.InstanceCount(), 2u);
    EXPECT_TRUE(nav.NearestPoint({105, 0, 105}, 1.0f).has_value());
    EXPECT_EQ(nav.FindPath({101, 0, 101}, {109, 0, 109}).status, NavPathStatus::Complete);
    EXPECT_EQ(nav.FindPath({1, 0, 1}, {19, 0, 19}).status, NavPathStatus::Complete);
    nav.Remove(a);
    // A second removal and an empty handle must change nothing: the count goes from 2 to 1 and
    // stays there.
    nav.Remove(a);
    nav.Remove({});
    EXPECT_EQ(nav.InstanceCount(), 1u);
    EXPECT_FALSE(nav.Contains(a));
    EXPECT_FALSE(nav.NearestPoint({105, 0, 105}, 1.0f).has_value());
    // Without the far mesh there is no ground near either end, which gives Invalid, not Partial.
    EXPECT_EQ(nav.FindPath({101, 0, 101}, {109, 0, 109}).status, NavPathStatus::Invalid);
}

TEST_F(NavService, BakedBytesReadBackToTheSamePaths) {
    const auto bytes = plane->ToBytes();
    auto again = NavData::FromBytes(bytes);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ToBytes().size(), bytes.size());
    NavigationService other;
    other.Add(again);
    // The first pair is written with its type because the bare braces after it have none of their
    // own to deduce the list from. All three lines would cross the box, so the paths compared have
    // bends.
    for (const auto& [from, to] : {std::pair<Vector3, Vector3>{{1, 0, 1}, {19, 0, 19}},
                                   {{2, 0, 18}, {18, 0, 3}},
                                   {{10, 0, 1}, {10, 0, 19}}}) {
        const NavPath a = nav.FindPath(from, to), b = other.FindPath(from, to);
        EXPECT_EQ(a.status, b.status);
        // Compared exactly, without a tolerance: the same tile bytes have to give the same
        // corners.
        EXPECT_EQ(a.corners, b.corners);
    }
}

TEST(NavTileBytes, BrokenTilesAreRefusedWithoutACrash) {
    WalkableGeometry g;
    navtest::AddQuad(g, 0, 0, 10, 10);
    const auto good = Bake(g)->ToBytes();
    // The baked data begins with a 4-byte length, which is cut off here to get the bare tile. The
    // check that follows makes sure the broken copies below start from a good one.
    const std::vector<std::uint8_t> tile(good.begin() + 4, good.end());
    ASSERT_TRUE(NavTileCheck::IsValid(tile));
    // Works on a copy, so the shared tile stays whole for the next case. The header is copied out
    // and back because the bytes of a vector are not a header object to be changed in place.
    auto withHeader = [&](auto change) {
        auto t = tile;
        dtMeshHeader h{};
        if (t.size() < sizeof h) return t;
        std::memcpy(&h, t.data(), sizeof h);
        change(h);
        std::memcpy(t.data(), &h, sizeof h);
        return t;
    };
    // Puts the length back, low byte first: a tile of 300 bytes (0x12C) gets 2C 01 00 00. The
    // length counts the tile without these four bytes.
    auto withLength = [](std::vector<std::uint8_t> t) {
        std::vector<std::uint8_t> out;
        const auto n = static_cast<std::uint32_t>(t.size());
        for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(n >> s));
        out.insert(out.end(), t.begin(), t.end());
        return out;
    };
    // A polygon whose detail mesh has no triangles made Detour's nearest-point
    // search follow a null edge.
    auto noDetailTriangles = tile;
    {
        dtMeshHeader h{};
        std::memcpy(&h, tile.data(), sizeof h);
        // Finds the first detail mesh by passing the header, vertices (three floats, 12 bytes
        // each), polygons and links. Sections start at multiples of 4, so sizes are rounded up:
        // (10 + 3) & ~3 = 12. Polygon and link sizes are such multiples already.
        const std::size_t at = ((sizeof h + 3) & ~std::size_t{3}) + ((12u * h.vertCount + 3) & ~std::size_t{3}) +
                               sizeof(dtPoly) * h.polyCount + sizeof(dtLink) * h.maxLinkCount;
        noDetailTriangles[at + offsetof(dtPolyDetail, triCount)] = 0;
    }
    EXPECT_EQ(NavTileCheck::Problem(noDetailTriangles), "a polygon without detail triangles");
    // Nor may its detail triangles all lie inside: the same search walks the
    // boundary edges only.
    auto noBoundaryEdge = tile;
    {
        dtMeshHeader h{};
        std::memcpy(&h, tile.data(), sizeof h);
        std::size_t at = (sizeof h + 3) & ~std::size_t{3};
        // These sections stand before the detail triangles, in the tile's own order, so the sum of
        // their rounded sizes leads to the first triangle.
        const std::size_t sections[] = {std::size_t{12} * h.vertCount, sizeof(dtPoly) * h.polyCount,
                                        sizeof(dtLink) * h.maxLinkCount, sizeof(dtPolyDetail) * h.detailMeshCount,
                                        std::size_t{12} * h.detailVertCount};
        for (std::size_t size : sections)
            at += (size + 3) & ~std::size_t{3};
        // A detail triangle takes four bytes, three vertex indices and then its edge flags.
        // Clearing the fourth leaves the shape alone and unmarks its edges.
        for (int t = 0; t < h.detailTriCount; ++t) noBoundaryEdge[at + 4 * t + 3] = 0;
    }
    EXPECT_EQ(NavTileCheck::Problem(noBoundaryEdge), "a polygon whose detail triangles mark no boundary edge");
    // A vertex that is not a number, or too far out for its squared
    // distances, gave path costs that made Detour's search loop for ever.
    auto withVertexX = [&](float x) {
        auto t = tile;
        // The first vertex follows the header directly, and its x comes first.
        std::memcpy(t.data() + ((sizeof(dtMeshHeader) + 3) & ~std::size_t{3}), &x, sizeof x);
        return t;
    };
    // 3.0e19 is finite, but its square, 9e38, is above the largest float of about 3.4e38.
    for (float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3.0e19f})
        EXPECT_EQ(NavTileCheck::Problem(withVertexX(x)), "a vertex position is not a finite number in range") << x;
    // An ordinary number written in the same place is accepted, so the refusals above are due to
    // the values and not to the writing.
    EXPECT_TRUE(NavTileCheck::IsValid(withVertexX(9.5f)));
    const std::vector<std::uint8_t> cutShort(tile.begin(), tile.end() - 8);
    // The header cases cover wrong identification, counts that are negative, zero or more than the
    // bytes can hold, and limits of the number types. 0x7fffffff nodes, for one, take more bytes
    // than a 32-bit size can express.
    const std::vector<std::vector<std::uint8_t>> bad = {
        noDetailTriangles,
        noBoundaryEdge,
        withHeader([](dtMeshHeader& h) { h.magic = 0x12345678; }),
        withHeader([](dtMeshHeader& h) { h.version = DT_NAVMESH_VERSION + 1; }),
        cutShort,
        std::vector<std::uint8_t>(tile.begin(), tile.begin() + 10),
        withHeader([](dtMeshHeader& h) { h.polyCount += 1000; }),
        withHeader([](dtMeshHeader& h) { h.detailTriCount = -1; }),
        withHeader([](dtMeshHeader& h) { h.vertCount = 0; }),
        withHeader([](dtMeshHeader& h) { h.maxLinkCount = 0; }),
        withHeader([](dtMeshHeader& h) { h.bvNodeCount = 0x7fffffff; }),
        withHeader([](dtMeshHeader& h) { h.bmin[0] = std::numeric_limits<float>::infinity(); }),
        withHeader([](dtMeshHeader& h) { h.x = std::numeric_limits<int>::min(); }),
    };
    LogCapture quiet;
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(NavTileCheck::IsValid(bad[i])) << "case " << i;
        // The length prefix is right for each broken tile, so the loader has to refuse the tile
        // itself and not its framing.
        EXPECT_EQ(NavData::FromBytes(withLength(bad[i])), nullptr) << "case " << i;
    }
    // A sliver of a tile would make every query walk billions of tile places.
    const auto sliver = withHeader([](dtMeshHeader& h) { h.bmax[0] = h.bmin[0] + 1e-6f; });
    EXPECT_EQ(NavData::FromBytes(withLength(sliver)), nullptr);
    // A length prefix reaching past the end, and no tile at all.
    auto overlong = withLength(tile);
    // The prefix still states the full length while one byte fewer follows.
    overlong.resize(overlong.size() - 1);
    EXPECT_EQ(NavData::FromBytes(overlong), nullptr);
    EXPECT_EQ(NavData::FromBytes({}), nullptr);
}

TEST(NavBake, NothingWalkableOrBadIndicesGiveNoData) {
    LogCapture quiet;
    EXPECT_EQ(NavData::Bake({}, {}), nullptr);
    // There are three vertices, so index 7 points past the end and must be refused before it is
    // used.
    EXPECT_EQ(NavData::Bake({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 7}), nullptr);
    // A wall alone has no floor.
    WalkableGeometry wall;
    // All three points have z = 0, so the triangle stands upright.
    wall.AddTriangle({0, 0, 0}, {0, 5, 0}, {5, 0, 0});
    EXPECT_EQ(Bake(wall), nullptr);
}
