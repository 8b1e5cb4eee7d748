// The triangulation and the spanning tree: the cases the dungeon's graph
// rests on, and seeded random points checked against scipy's Delaunay and
// networkx's minimum spanning tree.

#include "MapGenTestSupport.h"

#include "MapGenerator/Delaunay2D.h"
#include "MapGenerator/Prim.h"
#include "Stage/core/ChanceSource.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

using mapgentest::Points;

namespace {

using XY = std::pair<float, float>;
using CornerSet = std::set<XY>;

XY At(const VertexPtr& v) { return {v->Position.x, v->Position.y}; }

// Reduces each triangle to the set of its corner positions, so two triangulations compare equal
// whatever the order of their triangles or of the corners within one.
std::set<CornerSet> Corners(const Delaunay2D& d) {
    std::set<CornerSet> out;
    for (const auto& t : d.Triangles) out.insert(CornerSet{At(t.A), At(t.B), At(t.C)});
    return out;
}

}  // namespace

TEST(Delaunay2DTest, FewerThanThreeVerticesGiveNothing) {
    for (const auto& pts : {Points({}), Points({{1, 1}}), Points({{1, 1}, {4, 2}})}) {
        const Delaunay2D d = Delaunay2D::Triangulate(pts);
        EXPECT_TRUE(d.Triangles.empty());
        EXPECT_TRUE(d.Edges.empty());
        // Vertices are shared pointers, so this asks for the very same objects in the same order,
        // not just equal positions.
        EXPECT_EQ(d.Vertices, pts);
    }
}

// The edges run A to B, B to C, C to A. They are compared with the corners of the triangle found,
// by vertex object.
TEST(Delaunay2DTest, OneTriangleGivesItsThreeEdgesInOrder) {
    const auto pts = Points({{0, 0}, {4, 0}, {2, 3}});
    const Delaunay2D d = Delaunay2D::Triangulate(pts);
    ASSERT_EQ(d.Triangles.size(), 1u);
    const auto& t = d.Triangles[0];
    EXPECT_EQ(t, Delaunay2D::Triangle(pts[0], pts[1], pts[2]));
    ASSERT_EQ(d.Edges.size(), 3u);
    EXPECT_EQ(d.Edges[0].U, t.A);
    EXPECT_EQ(d.Edges[0].V, t.B);
    EXPECT_EQ(d.Edges[1].U, t.B);
    EXPECT_EQ(d.Edges[1].V, t.C);
    EXPECT_EQ(d.Edges[2].U, t.C);
    EXPECT_EQ(d.Edges[2].V, t.A);
}

TEST(Delaunay2DTest, SuperVerticesSpanTwiceTheLargerExtent) {
    // x spans 1..7 (6), y spans 2..5 (3): delta 6.
    const auto super = Delaunay2D::SuperVertices(Points({{3, 2}, {1, 5}, {7, 4}}));
    // The smallest corner of the points is (1, 2), and the first super vertex lies one unit below
    // it on both axes. The others reach two deltas past the largest values: 5 + 2 * 6 = 17 in y
    // and 7 + 2 * 6 = 19 in x.
    EXPECT_EQ(super[0], stage::Vector3(0, 1, 0));
    EXPECT_EQ(super[1], stage::Vector3(0, 17, 0));
    EXPECT_EQ(super[2], stage::Vector3(19, 1, 0));
}

TEST(Delaunay2DTest, APointOnTheCircumcircleIsInside) {
    const auto pts = Points({{0, 0}, {2, 0}, {0, 2}, {2, 2}});
    const Delaunay2D::Triangle t(pts[0], pts[1], pts[2]);
    // The circle has its centre at (1, 1) and a squared radius of 2. The point (2, 2) is exactly
    // that far away and counts as inside; at x = 2.0001 the squared distance is about 2.0002,
    // which is outside.
    EXPECT_TRUE(t.CircumCircleContains({2, 2, 0}));
    EXPECT_FALSE(t.CircumCircleContains({2.0001f, 2, 0}));
    // So the fourth corner of the square replaces the first triangle.
    const Delaunay2D d = Delaunay2D::Triangulate(pts);
    // Without this triangle the square has to be split along the diagonal from (0, 0) to (2, 2).
    EXPECT_EQ(Corners(d).count(CornerSet{XY{0, 0}, XY{2, 0}, XY{0, 2}}), 0u);
    EXPECT_EQ(d.Triangles.size(), 2u);
}

TEST(Delaunay2DTest, EdgesSharedByTwoTrianglesAreListedOnce) {
    const Delaunay2D d = Delaunay2D::Triangulate(Points({{0, 0}, {2, 0}, {0, 2}, {2, 2}}));
    ASSERT_EQ(d.Triangles.size(), 2u);
    // Two triangles have six sides between them; the diagonal they share counts once, which leaves
    // five.
    EXPECT_EQ(d.Edges.size(), 5u);
    const Delaunay2D::Edge e = d.Edges[0];
    // An edge has no direction: swapping its ends gives an equal edge, here and in Prim.
    EXPECT_EQ(e, Delaunay2D::Edge(e.V, e.U));
    EXPECT_TRUE(Prim::Edge(e.U, e.V) == Prim::Edge(e.V, e.U));
    // Equality is by vertex object; AlmostEqual by coordinates.
    const auto twin = Points({{e.U->Position.x, e.U->Position.y}, {e.V->Position.x, e.V->Position.y}});
    // The twins are new vertex objects at the old coordinates, passed in swapped order, so
    // AlmostEqual has to ignore direction too.
    EXPECT_FALSE(e == Delaunay2D::Edge(twin[1], twin[0]));
    EXPECT_TRUE(Delaunay2D::Edge::AlmostEqual(e, Delaunay2D::Edge(twin[1], twin[0])));
}

TEST(Delaunay2DTest, AlmostEqualIsExactForOrdinaryCoordinates) {
    EXPECT_TRUE(Delaunay2D::AlmostEqual(3.5f, 3.5f));
    EXPECT_FALSE(Delaunay2D::AlmostEqual(3.5f, std::nextafter(3.5f, 4.0f)));
    // The tolerance is a multiple of the smallest denormal: it never reaches
    // a neighbouring value, not even among denormals, where it is zero.
    const float tiny = 4.0e-45f;
    EXPECT_FALSE(Delaunay2D::AlmostEqual(tiny, std::nextafter(tiny, 1.0f)));
    EXPECT_FALSE(Delaunay2D::AlmostEqual(1e30f, std::nextafter(1e30f, 0.0f)));
    // Vertex equality is looser than AlmostEqual: positions 0.000005 apart are equal, positions
    // 0.00002 apart are not.
    EXPECT_TRUE(Vertex(stage::Vector3(1, 1, 0)) == Vertex(stage::Vector3(1.000005f, 1, 0)));
    EXPECT_FALSE(Vertex(stage::Vector3(1, 1, 0)) == Vertex(stage::Vector3(1.00002f, 1, 0)));
}

// Points on one line span no real triangle, so no particular result is asked for, only that two
// runs over the same input agree.
TEST(Delaunay2DTest, CollinearInputIsStableAndDoesNotCrash) {
    const auto line = Points({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}});
    const Delaunay2D first = Delaunay2D::Triangulate(line);
    const Delaunay2D second = Delaunay2D::Triangulate(line);
    EXPECT_EQ(Corners(first), Corners(second));
    EXPECT_EQ(first.Edges.size(), second.Edges.size());
}

TEST(PrimTest, EqualDistancesGoToTheFirstEdgeInListOrder) {
    const auto v = Points({{0, 0}, {1, 0}, {0, 1}});
    const Prim::Edge ab(v[0], v[1]);
    const Prim::Edge ac(v[0], v[2]);
    const Prim::Edge bc(v[1], v[2]);
    // ab and ac are both 1 long and both leave the start, so list order alone decides which comes
    // first. bc, at about 1.41, is never needed.
    EXPECT_EQ(Prim::MinimumSpanningTree({ab, ac, bc}, v[0]), (std::vector<Prim::Edge>{ab, ac}));
    EXPECT_EQ(Prim::MinimumSpanningTree({ac, ab, bc}, v[0]), (std::vector<Prim::Edge>{ac, ab}));
    EXPECT_FLOAT_EQ(bc.Distance, std::sqrt(2.0f));
}

TEST(PrimTest, SetsCompareVerticesByPositionAndAnUnlinkedStartEndsTheTree) {
    const auto v = Points({{0, 0}, {1, 0}, {1, 0}, {3, 0}});
    // v[1] and v[2] stand at one position: reaching one reaches both.
    const Prim::Edge a(v[0], v[1]);
    const Prim::Edge b(v[2], v[3]);
    const Prim::Edge c(v[0], v[2]);
    // After a is taken, the position (1, 0) counts as reached, so v[2] does too. That puts both
    // ends of c inside the tree and makes b, 2 long, the only edge across.
    EXPECT_EQ(Prim::MinimumSpanningTree({a, b, c}, v[0]), (std::vector<Prim::Edge>{a, b}));
    // A start on no edge has no edge across: the tree is empty.
    const auto lone = std::make_shared<Vertex>(stage::Vector3{9, 9, 0});
    EXPECT_TRUE(Prim::MinimumSpanningTree({a, b, c}, lone).empty());
}

TEST(Delaunay2DTest, MatchesScipyAndNetworkxOnRandomPoints) {
    const std::string python = mapgentest::ReferencePython();
    ASSERT_FALSE(python.empty()) << "python3 with scipy and networkx is needed (python3-scipy, python3-networkx)";
    for (const std::uint32_t seed : {7u, 2024u, 99991u}) {
        stage::ChanceSource chance(seed);
        std::vector<VertexPtr> pts;
        for (int i = 0; i < 150; ++i) {
            pts.push_back(std::make_shared<Vertex>(
                stage::Vector3{chance.Range(0.0f, 100.0f), chance.Range(0.0f, 100.0f), 0.0f}));
        }
        const Delaunay2D d = Delaunay2D::Triangulate(pts);
        // Keyed by vertex object, so the numbers written to the file are positions in pts, the
        // order in which the script reads the points.
        std::map<const Vertex*, int> index;
        for (std::size_t i = 0; i < pts.size(); ++i) index[pts[i].get()] = static_cast<int>(i);
        std::vector<Prim::Edge> edges;
        for (const auto& e : d.Edges) edges.emplace_back(e.U, e.V);
        std::vector<Prim::Edge> tree = Prim::MinimumSpanningTree(edges, edges.front().U);
        // A spanning tree over n points has n - 1 edges, here 149; fewer would mean that the
        // triangulation left some point unconnected.
        EXPECT_EQ(tree.size(), pts.size() - 1);

        const auto path = mapgentest::TempFile("delaunay_" + std::to_string(seed) + ".txt");
        {
            // The inner scope closes the stream, so the whole file is on disk before the script
            // opens it.
            std::ofstream out(path);
            char line[128];
            out << "points " << pts.size() << "\n";
            for (const auto& p : pts) {
                // Nine significant digits are enough to restore a float exactly, so the script
                // works on the same coordinates as the code under test.
                std::snprintf(line, sizeof line, "%.9g %.9g\n", p->Position.x, p->Position.y);
                out << line;
            }
            out << "triangles " << d.Triangles.size() << "\n";
            for (const auto& t : d.Triangles) out << index[t.A.get()] << ' ' << index[t.B.get()] << ' ' << index[t.C.get()] << "\n";
            for (const std::vector<Prim::Edge>* list : {&edges, &tree}) {
                // Both lists share one row format, two point numbers and a distance; the header
                // word tells the script which list follows, and the count how long it is.
                out << (list == &edges ? "edges " : "tree ") << list->size() << "\n";
                for (const auto& e : *list) {
                    std::snprintf(line, sizeof line, "%d %d %.9g\n", index[e.U.get()], index[e.V.get()], e.Distance);
                    out << line;
                }
            }
        }
        int status = 0;
        const std::string report = mapgentest::Capture(
            "'" + python + "' '" + TERVALO_FIXTURES_DIR + "/dungeon_graph_check.py' '" + path.string() + "'", &status);
        std::filesystem::remove(path);
        EXPECT_EQ(status, 0) << report;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; the rest of the report may vary.
        EXPECT_EQ(report.rfind("ok missing=", 0), 0u) << report;
        // The small super triangle drops some hull triangles: reported, not failed.
        std::printf("seed %u: %zu triangles, %s", seed, d.Triangles.size(), report.c_str());
    }
}
