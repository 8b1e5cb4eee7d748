// The geometry helpers: number rules, the runtime's float maths against
// python3, ground heights, paths, polygons, segments and the convex hull.

#include "HaldenEngine/Scene/MathEx.h"

#include "Stage/core/LogSink.h"
#include "Stage/render/ImmediateDraw.h"
#include "Stage/runtime/FloatMath.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

using stage::Vector2;
using stage::Vector3;

// Checks the geometry helpers against hand-worked values and, where the last bit matters, against
// a Python process. This helper hands each case to the script as one argument and reads back hex
// words, one a line and in case order, which callers compare with the bits of their own floats. A
// case may give more than one word, so callers check the count before they index. Tests that touch
// MathEx's statics or the shared debug drawing reset them, since both outlive a test.
std::vector<std::uint32_t> PythonFloat32(const std::vector<std::string>& cases) {
    std::string command = externaltool::Python() + " " + externaltool::Fixture("float32_math.py");
    for (const auto& c : cases) command += " " + c;
    const auto r = externaltool::RunCommand(command);
    // A fatal assertion is not possible in a function that returns a value, so a failed run is
    // only recorded here; the caller's check of the size is what stops the test.
    EXPECT_EQ(r.status, 0);
    std::vector<std::uint32_t> out;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) out.push_back(static_cast<std::uint32_t>(std::stoul(line, nullptr, 16)));
    return out;
}

TEST(MathEx, NumberRules) {
    // The results fit adding a half and cutting toward zero: -1.7 becomes -1.2 and then -1, where
    // rounding to the nearest would give -2.
    EXPECT_EQ(MathEx::RoundToInt(-1.7f), -1);
    EXPECT_EQ(MathEx::RoundToInt(2.5f), 3);
    EXPECT_EQ(MathEx::RoundToInt(-1.7), -1);
    // Written as a difference because 2147483648 does not fit a 32-bit int literal.
    EXPECT_EQ(MathEx::RoundToInt(3e9f), -2147483647 - 1) << "the runtime's cast of a far value";
    EXPECT_EQ(MathEx::Sign(0.0f), 1.0f);
    EXPECT_EQ(MathEx::Sign(-0.5f), -1.0f);
    EXPECT_EQ(MathEx::Sign(0), 1);
    EXPECT_EQ(MathEx::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(MathEx::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(MathEx::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(MathEx::Clamp01(1), 1);
    EXPECT_EQ(MathEx::Clamp01(0), 0);
    EXPECT_EQ(MathEx::Repeat(-3, 5), -3) << "a negative input is unchanged";
    EXPECT_EQ(MathEx::Repeat(12, 5), 2);
    EXPECT_EQ(MathEx::Bit(2, 33), 1) << "bit 33 is bit 1";
    EXPECT_EQ(MathEx::Bit(2, 32), 0);
    EXPECT_EQ(MathEx::Bit(-1, 31), 1);
    EXPECT_EQ(MathEx::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "t is clamped";
    // 1 is a quarter of the way from 0 to 4, and a quarter of the way from 10 to 20 is 12.5.
    EXPECT_EQ(MathEx::MapTo(0.0f, 4.0f, 10.0f, 20.0f, 1.0f), 12.5f);
    std::int32_t l = 3;
    // The bounds are crossed on purpose: 3 is under the lower bound 9, so it becomes 9 and is not
    // cut back to the upper bound 5.
    MathEx::LimitNumber(l, 9, 5);
    EXPECT_EQ(l, 9);
    // The assignment yields l itself, so the call receives the variable holding -4 and raises it
    // in place.
    MathEx::MinOneNumber(l = -4);
    EXPECT_EQ(l, 1);
    const stage::Colour c = MathEx::IntToColor(0b101011, 0.5f);
    EXPECT_EQ(c, (stage::Colour{1.0f, 0.25f, 1.0f, 0.5f}));
}

TEST(MathEx, FormatBytesUsesTheRuntimeFormat) {
    // The decimal form steps by 1000 and the binary form by 1024, the latter with no kb step:
    // 2500000 / 1048576 is 2.38, shown as 2.4 mb, and 1500 bytes are already 0.0 mb. The unit
    // follows the magnitude, so -1500 is in kb as well.
    const struct {
        std::int64_t bytes;
        const char* text;
        const char* binary;
    } cases[] = {
        {0, "0 bytes", "0 bytes"},
        {999, "999 bytes", "999 bytes"},
        {1500, "1.5 kb", "0.0 mb"},
        {-1500, "-1.5 kb", "0.0 mb"},  // a value that rounds to zero loses its sign
        {2500000, "2.5 mb", "2.4 mb"},
        {3000000000, "3.0 gb", "2.8 gb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathEx::FormatBytes(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(MathEx::FormatBytesBinary(c.bytes), c.binary) << c.bytes;
    }
}

TEST(MathEx, ComputeVertexHashMatchesPython) {
    const std::int32_t points[][3] = {{0, 0, 0}, {1, 2, 3}, {-1, -2, -3}, {100000, -7, 123456}, {2147483647, -2147483647 - 1, 5}};
    // Python integers do not wrap, so the first mask imitates 32-bit overflow, also for negative
    // sums, and the second keeps the low 30 bits. For (1, 2, 3) the sum is 1596144930, and
    // dropping bit 30 leaves 522403106.
    std::string command = externaltool::Python() + " -c \"import sys\nfor a in sys.argv[1:]:\n"
                          " x,y,z=map(int,a.split(','))\n"
                          " print(((x*229028675 + y*404109377 + z*186299167) & 0xFFFFFFFF) & 0x3FFFFFFF)\"";
    for (const auto& p : points) {
        command += " " + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    }
    const auto r = externaltool::RunCommand(command);
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    for (const auto& p : points) {
        std::uint32_t expected = 0;
        lines >> expected;
        EXPECT_EQ(MathEx::ComputeVertexHash(p[0], p[1], p[2]), expected) << p[0] << "," << p[1] << "," << p[2];
    }
}

TEST(MathEx, FloatMathAndTheCircleMatchPythonNarrowedToFloat32) {
    using namespace stage::FloatMath;
    // The eleven single-value cases come first, in the order of the array ours below, so one index
    // serves both. Each circle case gives an x and a y, which makes 15 words from 13 cases and
    // puts the circles at 11 to 14.
    const std::vector<std::string> cases = {"sin:1",    "cos:0.7",   "tan:1.2",   "asin:0.3",  "acos:-0.4",
                                            "atan:3",   "atan2:1,-2", "sqrt:2",   "exp:1.5",   "pow:2,0.5",
                                            "log:10",   "circle:0,0,1,90", "circle:3.5,-2,7.25,33"};
    const auto bits = PythonFloat32(cases);
    ASSERT_EQ(bits.size(), 15u);
    const float ours[] = {Sin(1.0f),  Cos(0.7f),      Tan(1.2f),  Asin(0.3f),     Acos(-0.4f),
                          Atan(3.0f), Atan2(1, -2.0f), Sqrt(2.0f), Exp(1.5f),      Pow(2.0f, 0.5f),
                          Log(10.0f)};
    for (std::size_t i = 0; i < std::size(ours); ++i) {
        // Comparing bits is stricter than comparing floats: it also tells 0 from -0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ours[i]), bits[i]) << cases[i];
    }
    // The angle is in degrees and runs from +y toward +x, so 90 lands on (1, 0). The y is only
    // near zero because a quarter turn in radians is not exact in floating point.
    const Vector2 right = MathEx::GetPointInCircle(0, 0, 1, 90);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(right.x), bits[11]);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(right.y), bits[12]);
    EXPECT_FLOAT_EQ(right.x, 1.0f);
    EXPECT_NEAR(right.y, 0.0f, 1e-6f);
    const Vector2 other = MathEx::GetPointInCircle(3.5f, -2, 7.25f, 33);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(other.x), bits[13]);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(other.y), bits[14]);
}

TEST(MathEx, GroundHeightSplitsTheCellAlongItsDiagonal) {
    // Only the fractions of the coordinates place the point in its cell: (5.25, 3.75) counts as
    // (0.25, 0.75) and gives 1 + 1.5 + 0.75 = 3.25, while (0.75, 0.25) falls in the other triangle
    // and gives 1 + 2.25 + 1 = 4.25.
    const float h[4] = {1.0f, 2.0f, 4.0f, 8.0f};  // (0,0), (0,1), (1,0), (1,1)
    // Above the diagonal (fx <= fy): h0, h1 and h3.
    EXPECT_FLOAT_EQ(MathEx::GetGroundHeight(5.25f, 3.75f, h), 1.0f + 0.25f * (8 - 2) + 0.75f * (2 - 1));
    // Below it (fx > fy): h0, h2 and h3.
    EXPECT_FLOAT_EQ(MathEx::GetGroundHeight(0.75f, 0.25f, h), 1.0f + 0.75f * (4 - 1) + 0.25f * (8 - 4));
}

TEST(MathEx, SubdivideEasesThePointsBySmoothstep) {
    // Two subdivisions cut the segment into 4 pieces, hence 5 points. At t = 0.25 smoothstep gives
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, so x is 0.625 there and not 1.
    const auto points = MathEx::Subdivide({Vector3(0, 0, 0), Vector3(4, 0, 8)}, 2);
    ASSERT_EQ(points.size(), 5u);
    const float eased[] = {0.0f, 0.15625f, 0.5f, 0.84375f, 1.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(points[i].x, 4 * eased[i]) << i;
        EXPECT_FLOAT_EQ(points[i].z, 8 * eased[i]) << i;
    }
    // A lone point has no segment to cut and still comes back.
    EXPECT_EQ(MathEx::Subdivide({Vector3(1, 2, 3)}, 0).size(), 1u);
}

TEST(MathEx, TrianglesAndPolygons) {
    const Vector3 a(0, 0, 0), b(0, 0, 4), c(4, 0, 0);  // clockwise seen from above
    EXPECT_TRUE(MathEx::ContainsPoint(a, b, c, Vector3(1, 0, 1)));
    EXPECT_TRUE(MathEx::ContainsPoint(a, b, c, Vector3(0, 0, 2))) << "edges count";
    EXPECT_FALSE(MathEx::ContainsPoint(a, c, b, Vector3(1, 0, 1))) << "counter-clockwise holds nothing";
    EXPECT_TRUE(MathEx::isInTriangle(Vector3(1, 0, 1), a, b, c));
    EXPECT_FALSE(MathEx::isInTriangle(Vector3(3, 0, 3), a, b, c));
    // The far edge is the line x + z = 4, and (2, 0, 2) is the foot of the perpendicular from (5,
    // 0, 5).
    EXPECT_EQ(MathEx::ClosestPointOnTriangle(a, b, c, Vector3(5, 0, 5)), Vector3(2, 0, 2)) << "on the far edge";
    EXPECT_EQ(MathEx::ClosestPointOnTriangle(a, b, c, Vector3(-1, 3, -1)), a) << "a corner";
    const std::vector<Vector2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(MathEx::ContainsPoint(square, Vector2(1, 1)));
    EXPECT_FALSE(MathEx::ContainsPoint(square, Vector2(3, 1)));
    EXPECT_FALSE(MathEx::ContainsPoint(std::vector<Vector2>{}, Vector2(0, 0)));
    // The product of the two sides is 4e18, which fits 64 bits but would overflow if the factors
    // were multiplied as 32-bit integers.
    const Int3 big1{0, 0, 0}, big2{2000000000, 0, 0}, big3{0, 0, 2000000000};
    EXPECT_EQ(MathEx::TriangleArea2(big1, big2, big3), 4000000000000000000LL) << "64-bit products";
    // The third argument is the radius: (1, 1) has squared distance 2 from the centre, under 2 * 2
    // = 4 but over 1 * 1 in the next call.
    EXPECT_TRUE(MathEx::InSide::InCircle(0, 0, 2, 1, 1));
    EXPECT_FALSE(MathEx::InSide::InCircle(0, 0, 1, 1, 1));
}

TEST(MathEx, SegmentsCrossOnlyProperly) {
    EXPECT_TRUE(MathEx::IntersectionByLineSegment(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2), Vector2(2, 0)));
    EXPECT_FALSE(MathEx::IntersectionByLineSegment(Vector2(0, 0), Vector2(2, 2), Vector2(2, 2), Vector2(3, 0)))
        << "touching at an end";
    EXPECT_FALSE(MathEx::IntersectionByLineSegment(Vector2(0, 0), Vector2(2, 0), Vector2(1, 0), Vector2(1, 1)))
        << "touching on the segment";
    Vector2 at;
    // Stops the test on failure, as the point is only worth reading after a reported crossing.
    ASSERT_TRUE(MathEx::IntersectionByLineSegment(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2), Vector2(2, 0), at));
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_TRUE(MathEx::Intersects(Vector3(0, 0, 0), Vector3(2, 0, 2), Vector3(0, 0, 2), Vector3(2, 0, 0)));
    EXPECT_FALSE(MathEx::Intersects(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, 1), Vector3(2, 0, 1)));
    // The result is the squared distance: (0, 2) lies 2 above the segment from (-1, 0) to (1, 0),
    // which gives 4. Compare it with a squared range.
    EXPECT_FLOAT_EQ(MathEx::DistancePointSegment(0, 2, -1, 0, 1, 0), 4.0f);
    EXPECT_FLOAT_EQ(MathEx::DistancePointSegment(5, 0, 5, 0, 5, 0), 0.0f) << "a point segment";
}

TEST(MathEx, ConvexHull) {
    EXPECT_TRUE(MathEx::ConvexHull({}).empty());
    const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {1, 0, 1}};
    const auto hull = MathEx::ConvexHull(points);
    EXPECT_EQ(hull.size(), 4u);
    // The order of the hull and its starting corner are left open; only the count and the absence
    // of the inner point are fixed.
    for (const auto& p : hull) EXPECT_FALSE(p.x == 1 && p.z == 1) << "the inner point is no corner";
    // Nearly colinear far points whose rounded turn tests contradict each
    // other: the walk circles between the two and never returns to the start.
    // (Found by a search over float32 arithmetic done with python3 struct.)
    const Vector3 start(-0x1.aed608p-11f, 0, -0x1.4d815ep-11f);
    // Hex literals pin the exact bits. The contradiction between the turn tests hangs on rounding,
    // so a shortened decimal could shift a coordinate and let the walk close normally.
    const Vector3 far1(0x1.5bf2a6p+6f, 0, 0x1.7ebe0ap+6f);
    const Vector3 far2(0x1.cbd43cp+5f, 0, 0x1.f9cff2p+5f);
    stage::LogCapture log;
    const auto stuck = MathEx::ConvexHull({start, far1, far2});
    // The walk is cut off by a step limit and returns what it has gathered, so this result is a
    // long run of repeated points and not a hull; the warning is the sign of it.
    EXPECT_EQ(stuck.size(), 10001u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "Infinite Loop in Convex Hull Calculation"));
}

TEST(MathEx, DirectionsAndAngles) {
    MathEx::ResetStatics();
    // With both points equal there is no direction to turn to, so the rotation is the identity and
    // vDir is zero.
    const auto still = MathEx::CalDirection(3, 4, 3, 4);
    EXPECT_EQ(still, stage::Rotation::Identity());
    EXPECT_EQ(MathEx::vDir, Vector3(0, 0, 0));
    // The direction runs from the second pair of arguments to the first, and vDir keeps its full
    // length of 5.
    const auto east = MathEx::CalDirection(5, 0, 0, 0);
    EXPECT_EQ(MathEx::vDir, Vector3(5, 0, 0));
    const Vector3 forward = east * stage::vec::Forward;
    EXPECT_NEAR(forward.x, 1.0f, 1e-6f);
    stage::Rotation q;
    EXPECT_FALSE(MathEx::GetQuaternion(90, q)) << "before InitAllQuat";
    MathEx::InitAllQuat();
    // The keys are whole degrees from -361 to 360: 361 negative ones, zero and 360 positive ones
    // make 722. That is why -361 is found below and 361 is not.
    EXPECT_EQ(MathEx::ms_AllAngleQuaternion.Count(), 722);
    EXPECT_TRUE(MathEx::GetQuaternion(-361, q));
    EXPECT_FALSE(MathEx::GetQuaternion(361, q));
    MathEx::ResetStatics();
}

TEST(MathEx, SectorsDrawRecordedDebugLines) {
    // Pending lines pile up in a shared instance, so the count of 6 holds only if the test starts
    // from an empty one.
    stage::ImmediateDraw::ResetInstance();
    const stage::Rotation facing;  // along +z
    EXPECT_TRUE(MathEx::IsInAngleFront(Vector3(0, 0, 0), facing, Vector3(0, 0, 1), 2, 90));
    EXPECT_FALSE(MathEx::IsInAngleFront(Vector3(0, 0, 0), facing, Vector3(0, 0, -1), 2, 90));
    const auto& lines = stage::ImmediateDraw::GetInstance().PendingLines();
    // Both calls draw, also the one whose point lies behind and is refused.
    ASSERT_EQ(lines.size(), 6u) << "two sides and the far edge, per call";
    EXPECT_EQ(lines[0].colour, stage::Colour::Red());
    EXPECT_EQ(lines[2].colour, stage::Colour::Blue());
    const Vector3 ahead(0, 0, 5);
    // The point is 5 away and still counts with a 1 passed before the angle, so that 1 is no limit
    // on distance here. Turning the facing round or passing a null point gives false.
    EXPECT_TRUE(MathEx::InFanSector(Vector3(0, 0, 0), stage::vec::Forward, 1, 90, &ahead, false));
    EXPECT_FALSE(MathEx::InFanSector(Vector3(0, 0, 0), stage::vec::Back, 1, 90, &ahead, false));
    EXPECT_FALSE(MathEx::InFanSector(Vector3(0, 0, 0), stage::vec::Forward, 1, 90, nullptr, false));
    stage::ImmediateDraw::ResetInstance();
}

TEST(MathEx, RandomGroup) {
    EXPECT_EQ(MathEx::Random::Range(3, 9), 0.0f);
    EXPECT_EQ(MathEx::Random::Seed(0.5f, 0.01f, 2, 4), 3.0f);
    // The halving never changes its own test; it ends after 32 steps on the
    // narrowed interval's midpoint.
    EXPECT_NEAR(MathEx::Random::Seed(0.1f, 0.01f, 0, 1), 1.0f, 1e-6f);
    // A value above one half narrows toward the lower end and a value below it toward the upper
    // end, so 0.9 ends near 0 and 0.1 near 1. The tolerance covers the sliver that 32 halvings
    // leave.
    EXPECT_NEAR(MathEx::Random::Seed(0.9f, 0.01f, 0, 1), 0.0f, 1e-6f);
}

}  // namespace
