/*
 * Gathers the number, text and geometry helpers of the scene code. Most of the geometry works on
 * the ground plane, x and z, and rests on a few shared steps: Area2 for sides, IntersectionFactor
 * for crossings, Unit with a clamped projection for nearest points. Several distances are squared,
 * so check which kind a caller expects. The shared state is the last direction, the table of
 * turns, which InitAllQuat must fill before GetQuaternion can find anything, and the hull buffer,
 * which alone is guarded by a lock.
 */
#include "HaldenEngine/Scene/MathEx.h"

#include "Stage/physics/TriangleHierarchy.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/ImmediateDraw.h"
#include "Stage/runtime/FloatMath.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

#include <cmath>
#include <cstdlib>
#include "Utilites/Core/ResetRegistry.h"

using stage::FloatMath::Sqrt;

namespace {

using Vector2 = stage::Vector2;
using Vector3 = stage::Vector3;

float Length(const Vector3& v) { return Sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float DotOf(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A vector of length 1e-5 or less becomes zero instead of being divided by almost nothing, so a
// projection onto such a line falls on its start.
Vector3 Unit(const Vector3& v) {
    const float m = Length(v);
    return m > 1e-5f ? v / m : Vector3(0.0f);
}
float Cross2(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
// The engine's float equality: within a tiny fraction of the larger magnitude.
bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1754944e-38f * 8.0f);
}
// Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay as they are.
float SmoothStep01(float t) {
    t = MathEx::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
// The yaw is applied before the rotation, so it turns about the rotation's own up axis, not the
// world's.
Vector3 TurnY(const MathEx::Rotation& rotation, float degrees, float distance) {
    return (rotation * stage::Rotation::AngleAxis(degrees, stage::vec::Up)) * stage::vec::Forward * distance;
}
void Line(const Vector3& a, const Vector3& b, const stage::Colour& colour, float duration = 0.0f) {
    stage::ImmediateDraw::GetInstance().DrawLine(a, b, colour, duration);
}

}  // namespace

float MathEx::Clamp(float value, float min, float max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

std::int32_t MathEx::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

float MathEx::Clamp01(float a) {
    // NaN fails both tests and is returned as NaN.
    if (a > 1.0f) return 1.0f;
    if (a <= 0.0f) return 0.0f;
    return a;
}

// The clamped t means the result never runs past either end.
float MathEx::Lerp(float a, float b, float t) { return (b - a) * Clamp01(t) + a; }

std::int32_t MathEx::RoundToInt(float v) { return stage::FloatToInt32(v + 0.5f); }
std::int32_t MathEx::RoundToInt(double v) { return stage::FloatToInt32(v + 0.5); }

std::int32_t MathEx::Repeat(std::int32_t i, std::int32_t n) {
    // A value already below n, negative ones included, is returned unchanged; 7 with n = 3 gives
    // 1.
    if (n <= 0) return i;  // subtracting a non-positive n would never end
    while (i >= n) i -= n;
    return i;
}

// The unsigned shift brings in zeros for negative numbers, and the mask keeps the shift within 0
// to 31, so bit 32 reads bit 0.
std::int32_t MathEx::Bit(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(a) >> (static_cast<std::uint32_t>(b) & 31u)) & 1u);
}

// Expects value within 0 to 1, because only the curve's result is clamped: a value of 2 gives 4 *
// -1 = -4 and so returns start.
float MathEx::Hermite(float start, float end, float value) { return Lerp(start, end, value * value * (3.0f - 2.0f * value)); }

// The two bounds must differ. They may be reversed: 12 between 20 and 10 gives -8 / -10 = 0.8.
float MathEx::MapTo(float startMin, float startMax, float value) {
    return Clamp01((value - startMin) / (startMax - startMin));
}

// Nothing is clamped here, so a value outside 0 to 1 lands outside the target range; the
// five-argument MapTo clamps first.
float MathEx::MapToRange(float targetMin, float targetMax, float value) {
    return (targetMax - targetMin) * value + targetMin;
}

float MathEx::MapTo(float startMin, float startMax, float targetMin, float targetMax, float value) {
    return MapToRange(targetMin, targetMax, MapTo(startMin, startMax, value));
}

// Unsigned products wrap in a defined way, and the mask keeps 30 bits, so the hash also fits a
// non-negative int32.
std::uint32_t MathEx::ComputeVertexHash(std::int32_t x, std::int32_t y, std::int32_t z) {
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 229028675u + static_cast<std::uint32_t>(y) * 404109377u +
                            static_cast<std::uint32_t>(z) * 186299167u;
    return h & 0x3FFFFFFFu;
}

// Two bits choose each channel from 0.25, 0.5, 0.75 and 1, so no channel is ever black. Only the
// low six bits count: 64 colours, and i and i + 64 look the same.
stage::Colour MathEx::IntToColor(std::int32_t i, float alpha) {
    const float r = static_cast<float>(Bit(i, 1) + 2 * Bit(i, 3) + 1) * 0.25f;
    const float g = static_cast<float>(Bit(i, 2) + 2 * Bit(i, 4) + 1) * 0.25f;
    const float b = static_cast<float>(Bit(i, 0) + 2 * Bit(i, 5) + 1) * 0.25f;
    return {r, g, b, alpha};
}

namespace {
std::string Scaled(std::int64_t bytes, float divisor, const char* unit) {
    return stage::FormatNumber(static_cast<float>(bytes) / divisor, "0.0") + unit;
}
std::int64_t Magnitude(std::int64_t v) { return v < 0 ? -v : v; }
}  // namespace

// The unit is chosen by magnitude but the signed value is divided, so a negative size, such as a
// difference, gets the same unit as its positive twin.
std::string MathEx::FormatBytes(std::int64_t bytes) {
    const std::int64_t m = Magnitude(bytes);
    if (m <= 999) return std::to_string(bytes) + " bytes";
    if (m <= 999999) return Scaled(bytes, 1000.0f, " kb");
    if (m <= 999999999) return Scaled(bytes, 1000000.0f, " mb");
    return Scaled(bytes, 1000000000.0f, " gb");
}

std::string MathEx::FormatBytesBinary(std::int64_t bytes) {
    const std::int64_t m = Magnitude(bytes);
    if (m <= 1023) return std::to_string(bytes) + " bytes";
    if (m <= 999999999) return Scaled(bytes, 1048576.0f, " mb");
    return Scaled(bytes, 1073741824.0f, " gb");
}

// The threshold is n and the replacement is m: with m = 10 and n = 5, a 3 becomes 10 while a 7
// stays 7.
void MathEx::LimitNumber(std::int32_t& l, std::int32_t m, std::int32_t n) {
    if (l < n) l = m;
}
void MathEx::MinZeroNumber(std::int32_t& l) {
    if (l < 0) l = 0;
}
void MathEx::MinOneNumber(std::int32_t& l) {
    if (l < 1) l = 1;
}

// This is the squared distance, which saves the root: points 3 and 4 apart on two axes give 25, so
// compare it with a squared radius.
float MathEx::FastDistance(float x, float y, float z, float x1, float y1, float z1) {
    const float dx = x - x1, dy = y - y1, dz = z - z1;
    return dx * dx + dy * dy + dz * dz;
}
float MathEx::FastDistance(const Vector3& a, const Vector3& b) { return FastDistance(a.x, a.y, a.z, b.x, b.y, b.z); }
float MathEx::FastDistance(float x, float y, float x1, float y1) {
    const float dx = x - x1, dy = y - y1;
    return dx * dx + dy * dy;
}
float MathEx::FastDistance(const Vector2& a, const Vector2& b) { return FastDistance(a.x, a.y, b.x, b.y); }

float MathEx::SqrMagnitudeXZ(const Vector3& a, const Vector3& b) { return FastDistance(a.x, a.z, b.x, b.z); }
float MathEx::MagnitudeXZ(const Vector3& a, const Vector3& b) { return Sqrt(SqrMagnitudeXZ(a, b)); }
float MathEx::Dot(const Vector3& a, const Vector3& b) { return a.z * b.z + (a.x * b.x + a.y * b.y); }

// The target comes first: the turn looks from (x1, z1) towards (x2, z2). The direction is left in
// the shared vDir on each call, without a lock.
MathEx::Rotation MathEx::CalDirection(float x2, float z2, float x1, float z1) {
    vDir = Vector3(x2 - x1, 0.0f, z2 - z1);
    // Equal points give no direction to look along, so they get no turn.
    if (vDir.x == 0.0f && vDir.z == 0.0f) return Rotation::Identity();
    return Rotation::LookRotation(vDir, stage::vec::Up);
}

// Sine goes to x and cosine to y, so 0 degrees lies on the +y side and 90 on the +x side, which
// matches a yaw measured from forward.
MathEx::Vector2 MathEx::GetPointInCircle(float centreX, float centreY, float radius, float degrees) {
    const float theta = degrees * kDeg2Rad;
    return {centreX + radius * stage::FloatMath::Sin(theta), centreY + radius * stage::FloatMath::Cos(theta)};
}

void MathEx::InitAllQuat() {
    // A filled table is left alone, so repeated calls cost nothing; after ResetStatics the next
    // call fills it again.
    if (ms_AllAngleQuaternion.Count() != 0) return;
    for (std::int32_t angle = -361; angle <= 360; ++angle) {
        ms_AllAngleQuaternion.Set(angle, Rotation::AngleAxis(static_cast<float>(angle), stage::vec::Up));
    }
}

// False for an angle outside -361 to 360, and for every angle while the table is empty.
bool MathEx::GetQuaternion(std::int32_t angle, Rotation& rotation) { return ms_AllAngleQuaternion.TryGetValue(angle, rotation); }

// The cell is split along the diagonal from h[0] to h[3], with h[2] at the +x corner and h[1] at
// the +y corner. Heights {0, 0, 4, 0} at fractions 0.75 and 0.25 give 0.75 * 4 - 0.25 * 4 = 2.
// Both formulas agree on the diagonal, so there is no step between the triangles.
float MathEx::GetGroundHeight(float x, float y, const float (&h)[4]) {
    const float fx = x - std::trunc(x);
    const float fy = y - std::trunc(y);
    if (fx > fy) return h[0] + fx * (h[2] - h[0]) + fy * (h[3] - h[2]);
    return h[0] + fx * (h[3] - h[1]) + fy * (h[1] - h[0]);
}

// The line has no ends here, so the result may lie before lineStart or past lineEnd.
MathEx::Vector3 MathEx::NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 d = Unit(lineEnd - lineStart);
    return lineStart + d * DotOf(point - lineStart, d);
}

// Gives 0 at lineStart, 1 at lineEnd and values beyond for points past them. The ends must differ,
// since the projection is divided by the length.
float MathEx::NearestPointFactor(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 line = lineEnd - lineStart;
    const float length = Length(line);
    const Vector3 d = Unit(line);
    return DotOf(point - lineStart, d) / length;
}

// Clamping the projection to 0 and the length keeps the result on the segment; a segment with no
// length gives lineStart.
MathEx::Vector3 MathEx::NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 line = lineEnd - lineStart;
    const Vector3 d = Unit(line);
    return lineStart + d * Clamp(DotOf(point - lineStart, d), 0.0f, Length(line));
}

// Both ends are moved to the point's height first, so height has no effect on the choice and the
// result carries the point's y.
MathEx::Vector3 MathEx::NearestPointStrictXZ(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 a(lineStart.x, point.y, lineStart.z);
    const Vector3 b(lineEnd.x, point.y, lineEnd.z);
    return NearestPointStrict(a, b, point);
}

// Squared distance to the segment. For (5, 3) and the segment (0, 0) to (10, 0), t = 50 / 100 =
// 0.5 and the result is 9.
float MathEx::DistancePointSegment(std::int32_t x, std::int32_t z, std::int32_t px, std::int32_t pz, std::int32_t qx,
                                   std::int32_t qz) {
    const float dx = static_cast<float>(qx - px), dz = static_cast<float>(qz - pz);
    const float d = dx * dx + dz * dz;
    float t = dx * static_cast<float>(x - px) + dz * static_cast<float>(z - pz);
    // When both ends coincide d is 0 and so is t, which leaves the distance to that single point.
    if (d > 0) t /= d;
    t = Clamp01(t);
    const float ex = static_cast<float>(px) + t * dx - static_cast<float>(x);
    const float ez = static_cast<float>(pz) + t * dz - static_cast<float>(z);
    return ex * ex + ez * ez;
}

// Plain, not squared, distance on the ground plane to the endless line through a and b: with a at
// (0, 0), b at (10, 0) and p at (20, 3) it is 30 / 10 = 3, although p lies past b.
float MathEx::DistancePointSegment2(const Vector3& a, const Vector3& b, const Vector3& p) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float lengthXZ = Sqrt(dx * dx + dz * dz);
    // Ends that share x and z would divide by zero below; they give the full three-axis distance
    // to a.
    if (dx == 0.0f && dz == 0.0f) return Length(p - a);
    return Abs(dx * (p.z - a.z) - dz * (p.x - a.x)) / lengthXZ;
}

float MathEx::DistancePointSegment2(std::int32_t x, std::int32_t z, std::int32_t px, std::int32_t pz, std::int32_t qx,
                                    std::int32_t qz) {
    const auto f = [](std::int32_t v) { return static_cast<float>(v); };
    return DistancePointSegment2(Vector3(f(px), 0, f(pz)), Vector3(f(qx), 0, f(qz)), Vector3(f(x), 0, f(z)));
}

// Squared, in all three axes, and with the ends respected: the point (20, 3) beside a segment from
// (0, 0) to (10, 0) at the same height gives 100 + 9 = 109.
float MathEx::DistancePointSegmentStrict(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 d = NearestPointStrict(a, b, p) - p;
    return DotOf(d, d);
}

// Finds how far along each endless line the crossing lies, as a fraction of start to end, using x
// and z only. For (0, 0) to (4, 0) and (1, -1) to (1, 1), den is 8, f1 is 2 / 8 = 0.25 and f2 is 4
// / 8 = 0.5.
bool MathEx::IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2,
                                float& f1, float& f2) {
    const Vector3 d1 = end1 - start1, d2 = end2 - start2;
    const float den = d1.x * d2.z - d1.z * d2.x;
    // Zero means parallel lines, overlapping ones included, or a line without length.
    if (den == 0.0f) {
        f1 = 0.0f;
        f2 = 0.0f;
        return false;
    }
    f1 = ((start1.z - start2.z) * d2.x - (start1.x - start2.x) * d2.z) / den;
    f2 = ((start1.z - start2.z) * d1.x - (start1.x - start2.x) * d1.z) / den;
    return true;
}

// A crossing exactly one length before start1 also gives -1; use the overload returning bool to
// tell it from parallel lines.
float MathEx::IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2) {
    float f1 = 0, f2 = 0;
    return IntersectionFactor(start1, end1, start2, end2, f1, f2) ? f1 : -1.0f;
}

bool MathEx::Intersects(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2) {
    float f1 = 0, f2 = 0;
    if (!IntersectionFactor(start1, end1, start2, end2, f1, f2)) return false;
    // Inclusive limits make segments that only touch at an end count as crossing.
    return f1 >= 0 && f1 <= 1 && f2 >= 0 && f2 <= 1;
}

// The lines are endless, and the height is taken from the first one alone. Parallel lines give
// start1, so test the flag before using the point.
MathEx::Vector3 MathEx::IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                          const Vector3& end2, bool& intersects) {
    float f1 = 0, f2 = 0;
    intersects = IntersectionFactor(start1, end1, start2, end2, f1, f2);
    return intersects ? start1 + (end1 - start1) * f1 : start1;
}

MathEx::Vector3 MathEx::IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                          const Vector3& end2) {
    bool intersects = false;
    return IntersectionPoint(start1, end1, start2, end2, intersects);
}

MathEx::Vector2 MathEx::IntersectionPoint(const Vector2& start1, const Vector2& end1, const Vector2& start2,
                                          const Vector2& end2, bool& intersects) {
    const Vector3 p = IntersectionPoint(Vector3(start1.x, 0, start1.y), Vector3(end1.x, 0, end1.y),
                                        Vector3(start2.x, 0, start2.y), Vector3(end2.x, 0, end2.y), intersects);
    return {p.x, p.z};
}

// Takes directions instead of end points. They need not have unit length, because u counts in
// multiples of dir1.
MathEx::Vector3 MathEx::IntersectionPointOptimized(const Vector3& start1, const Vector3& dir1, const Vector3& start2,
                                                   const Vector3& dir2, bool& intersects) {
    const float den = dir2.z * dir1.x - dir2.x * dir1.z;
    if (den == 0.0f) {
        intersects = false;
        return start1;
    }
    intersects = true;
    const float u = (dir2.x * (start1.z - start2.z) - dir2.z * (start1.x - start2.x)) / den;
    return start1 + dir1 * u;
}

// Unlike IntersectionPoint, the crossing must lie within both segments; otherwise start1 is
// returned with a false flag.
MathEx::Vector3 MathEx::SegmentIntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                                 const Vector3& end2, bool& intersects) {
    float f1 = 0, f2 = 0;
    intersects = IntersectionFactor(start1, end1, start2, end2, f1, f2) && f2 >= 0 && f2 <= 1 && f1 >= 0 && f1 <= 1;
    return intersects ? start1 + (end1 - start1) * f1 : start1;
}

// Only the sides of a2 and b2 are compared, so a to b acts as an endless line.
bool MathEx::IntersectsUnclamped(const Vector3& a, const Vector3& b, const Vector3& a2, const Vector3& b2) {
    return Left(a, b, a2) != Left(a, b, b2);
}

// Opposite signs of s1 and s2 put c and d on different sides of ab; s3 and s4 do the same for a
// and b against cd. For a (0, 0), b (4, 0), c (1, -1), d (1, 1) they are -4, 4, 2 and -6, and the
// point is 2 / 8 of the way along, at (1, 0). A zero product is refused, so touching ends and
// parallel segments do not count.
bool MathEx::IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                                       Vector2& point) {
    point = a;
    const float s1 = Cross2(a - c, b - c);
    const float s2 = Cross2(a - d, b - d);
    if (s1 * s2 >= 0) return false;
    const float s3 = Cross2(c - a, d - a);
    // The fourth area follows from the other three, which saves a cross product.
    const float s4 = s3 + s1 - s2;
    if (s3 * s4 >= 0) return false;
    point = a + (b - a) * (s3 / (s2 - s1));
    return true;
}

bool MathEx::IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    Vector2 point;
    return IntersectionByLineSegment(a, b, c, d, point);
}

// A separating-axis test on the segment's midpoint m and half vector h, both relative to the box.
// Touching counts as a hit, since only a strictly larger distance separates.
bool MathEx::LineIntersectsBounds(const stage::Bounds& box, const Vector3& a, const Vector3& b) {
    const Vector3 e = box.extents;
    const Vector3 m = ((a - box.center) + (b - box.center)) / 2.0f;
    const Vector3 h = (a - box.center) - m;
    const Vector3 ah(Abs(h.x), Abs(h.y), Abs(h.z));
    if (Abs(m.x) > e.x + ah.x || Abs(m.y) > e.y + ah.y || Abs(m.z) > e.z + ah.z) return false;
    // The box axes alone miss a segment that slants past an edge. With extents of 1 and a segment
    // from (3, 0, 0) to (0, 3, 0), they find no gap, but the last of these tests compares 4.5 with
    // 3 and rejects it.
    if (Abs(m.y * h.z - m.z * h.y) > e.y * ah.z + e.z * ah.y) return false;
    if (Abs(m.x * h.z - m.z * h.x) > e.x * ah.z + e.z * ah.x) return false;
    if (Abs(m.x * h.y - m.y * h.x) > e.x * ah.y + e.y * ah.x) return false;
    return true;
}

bool MathEx::TestVisibleAgainstCamera(const stage::Bounds& box) {
    const stage::CameraView* camera = stage::CameraView::Main(stage::World::GetInstance());
    // Without a main camera nothing counts as visible.
    return camera != nullptr && camera->GetFrustum().Intersects(box);
}

// Twice the signed area on the ground plane. It is positive when c lies to the left of a to b,
// with x drawn to the right and z upwards: (0, 0), (1, 0), (0, 1) gives 1.
float MathEx::Area2(const Vector3& a, const Vector3& b, const Vector3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

float MathEx::TriangleArea2(const Vector3& a, const Vector3& b, const Vector3& c) { return Area2(a, b, c); }

std::int64_t MathEx::TriangleArea2(const Int3& a, const Int3& b, const Int3& c) {
    // Widening before each subtraction keeps the differences from overflowing 32 bits.
    return (std::int64_t{b.x} - a.x) * (std::int64_t{c.z} - a.z) - (std::int64_t{b.z} - a.z) * (std::int64_t{c.x} - a.x);
}

bool MathEx::IsClockwiseMargin(const Vector3& a, const Vector3& b, const Vector3& c) {
    // The limit is the smallest positive float, so an area of zero passes and points on a line
    // count as clockwise.
    return Area2(a, b, c) <= 1.401298e-45f;
}

// Against zero the relative tolerance is of no help, so only an area below about 9.4e-38 passes:
// in effect, exact collinearity.
bool MathEx::IsColinear(const Vector3& a, const Vector3& b, const Vector3& c) { return Approximately(Area2(a, b, c), 0.0f); }

// The corners must run clockwise in the sense of IsClockwiseMargin, or inner points are refused.
// Points on an edge are inside.
bool MathEx::ContainsPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p) {
    return IsClockwiseMargin(a, b, p) && IsClockwiseMargin(b, c, p) && IsClockwiseMargin(c, a, p);
}

namespace {
// The even-odd crossing test over (x, second coordinate).
template <class P, class Second>
bool CrossingTest(const std::vector<P>& polygon, const P& p, Second second) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float yi = second(polygon[i]), yj = second(polygon[j]), py = second(p);
        // Half-open ranges count a corner shared by two edges once. An edge with equal ends in
        // this coordinate never passes, so the division below cannot be by zero.
        const bool between = (yi <= py && py < yj) || (yj <= py && py < yi);
        if (between && p.x < (polygon[j].x - polygon[i].x) * (py - yi) / (yj - yi) + polygon[i].x) inside = !inside;
    }
    return inside;
}
}  // namespace

bool MathEx::ContainsPoint(const std::vector<Vector2>& polygon, const Vector2& p) {
    return !polygon.empty() && CrossingTest(polygon, p, [](const Vector2& v) { return v.y; });
}

bool MathEx::ContainsPoint(const std::vector<Vector3>& polygon, const Vector3& p) {
    return !polygon.empty() && CrossingTest(polygon, p, [](const Vector3& v) { return v.z; });
}

// The normal must point the way the order t0, t1, t2 winds. The distance from the plane is not
// tested: a point above the triangle passes if it projects inside along the normal.
bool MathEx::IsPointInsideTriangle(const Vector3& point, const Vector3& t0, const Vector3& t1, const Vector3& t2,
                                   const Vector3& normal) {
    if (stage::vec::Cross(t1 - t0, t2 - t0) == stage::vec::Zero) return false;
    const Vector3 a = t0 - point, b = t1 - point, c = t2 - point;
    return DotOf(stage::vec::Cross(a, b), normal) >= 0 && DotOf(stage::vec::Cross(b, c), normal) >= 0 &&
           DotOf(stage::vec::Cross(c, a), normal) >= 0;
}

MathEx::Vector3 MathEx::ClosestPointOnTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p) {
    return stage::TriangleHierarchy::ClosestOnTriangle(p, a, b, c);
}

MathEx::Vector3 MathEx::ClosestPointOnTriangle(const Vector3 (&triangle)[3], const Vector3& point) {
    return ClosestPointOnTriangle(triangle[0], triangle[1], triangle[2], point);
}

float MathEx::triangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
    return Abs((ay * cx + ax * by + bx * cy - ay * bx - by * cx - ax * cy) * 0.5f);
}

// Inside, the three partial areas add up to the whole; outside, they exceed it. For (0, 0), (4,
// 0), (0, 4) with area 8, the point (1, 1) gives 2 + 2 + 4 = 8, while (4, 4) gives 24. The
// tolerance is an area, not a distance, and winding does not matter.
bool MathEx::isInTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const float abc = triangleArea(a.x, a.z, b.x, b.z, c.x, c.z);
    const float abp = triangleArea(a.x, a.z, b.x, b.z, p.x, p.z);
    const float apc = triangleArea(a.x, a.z, p.x, p.z, c.x, c.z);
    const float pbc = triangleArea(p.x, p.z, b.x, b.z, c.x, c.z);
    return Abs(abc - (abp + apc + pbc)) <= 0.01f;
}

// Gift wrapping on x and z: it starts at the smallest x, which is surely on the hull, and walks
// clockwise until it returns there. The lock is held until the shared buffer has been copied into
// the result.
std::vector<MathEx::Vector3> MathEx::ConvexHull(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    std::lock_guard<std::mutex> lock(hullLock);
    hullCache.clear();
    std::size_t start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[start].x) start = i;
    }
    std::size_t current = start;
    do {
        hullCache.push_back(points[current]);
        std::size_t next = 0;
        for (std::size_t j = 0; j < points.size(); ++j) {
            // Candidate 0 may be the current point itself, so it is replaced at once; after that,
            // any point to the left of the present edge takes over.
            if (next == current || Area2(points[current], points[next], points[j]) > 0) next = j;
        }
        current = next;
        // Stops a walk that does not come back to its start; the points gathered so far are still
        // returned.
        if (hullCache.size() > 10000) {
            DebugCustom::LogWarning("Infinite Loop in Convex Hull Calculation");
            break;
        }
    } while (current != start);
    return hullCache;
}

// The weights always add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
MathEx::Vector3 MathEx::CubicBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// Runs through start at t = 0 and end at t = 1, with the outer points only shaping the curve: at
// 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625. Here t is not clamped.
MathEx::Vector3 MathEx::CatmullRom(const Vector3& previous, const Vector3& start, const Vector3& end, const Vector3& next,
                                   float t) {
    const float t2 = t * t, t3 = t2 * t;
    return previous * (t2 - t3 * 0.5f - t * 0.5f) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
           end * (t * 0.5f + 2.0f * t2 - 1.5f * t3) + next * (t3 * 0.5f - t2 * 0.5f);
}

std::vector<MathEx::Vector3> MathEx::Subdivide(const std::vector<Vector3>& path, int n) {
    if (n <= 0 || path.size() < 2) return path;
    // Each segment is cut into 2 to the power n pieces, so three points with n = 2 give 4 * 2 + 1
    // = 9. The cap keeps the shift and the size within bounds.
    const int k = 1 << Min(n, 20);
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(k) * (path.size() - 1) + 1);
    for (std::size_t s = 0; s + 1 < path.size(); ++s) {
        for (int i = 0; i < k; ++i) {
            // Points gather near the ends of each segment: four pieces start at 0, 0.15625, 0.5
            // and 0.84375.
            const float t = SmoothStep01(static_cast<float>(i) / static_cast<float>(k));
            out.push_back(path[s] + (path[s + 1] - path[s]) * t);
        }
    }
    // The loop leaves out the end of each segment, because the next one starts there; only the
    // last point has to be added.
    out.push_back(path.back());
    return out;
}

bool MathEx::InFanSector(const Vector3& sourcePos, const Vector3& sourceForward, float /*distance*/, float angle,
                         const Vector3* target, bool bBack) {
    // Only the angle decides the result; the distance parameter is not used.
    if (target == nullptr) return false;
    Vector3 centre = sourceForward;
    // The sector's axis turns by half the angle, so the given forward becomes one edge of the
    // sector instead of its middle.
    if (bBack) centre = stage::Rotation::AngleAxis(angle * 0.5f, stage::vec::Up) * centre;
    Vector3 toTarget = *target - sourcePos;
    const auto within = [&toTarget](const Vector3& dir, float halfAngle) {
        const float dot = DotOf(Unit(dir), Unit(toTarget));
        // Rounding can push the dot product just past 1, where the arc cosine has no value. The
        // test for a positive dot limits this check to half angles below 90 degrees.
        return dot > 0 && stage::FloatMath::Acos(Clamp(dot, -1.0f, 1.0f)) / kDeg2Rad <= halfAngle;
    };
    if (angle <= 180.0f) return within(centre, angle * 0.5f);
    // Wider sectors are tested by what they leave out: an angle of 270 accepts all but the 45
    // degrees to either side of the opposite direction.
    return !within(-centre, 180.0f - angle * 0.5f);
}

// The area is a flat triangle, not a round sector, so straight ahead it reaches only distance *
// cos(angle / 2): about 7.07 for 10 and 90 degrees with a level rotation. Each call also draws the
// triangle.
bool MathEx::IsInAngleFront(const Vector3& origin, const Rotation& rotation, const Vector3& target, float distance,
                            float angle) {
    const Vector3 left = origin + TurnY(rotation, -angle * 0.5f, distance);
    const Vector3 right = origin + TurnY(rotation, angle * 0.5f, distance);
    Line(origin, left, stage::Colour::Red(), 2.0f);
    Line(origin, right, stage::Colour::Green(), 2.0f);
    Line(left, right, stage::Colour::Blue(), 2.0f);
    return isInTriangle(target, origin, left, right);
}

void MathEx::DrawAreaEx(const Vector3& origin, const Rotation& rotation, float distance, float angle,
                        const stage::Colour& colour) {
    Line(origin, origin + TurnY(rotation, 0.0f, distance), colour);
    // Steps of a tenth of a degree to each side: an angle of 90 draws about 900 lines per call.
    for (float s = 0.0f; s < angle * 0.5f; s += 0.1f) {
        Line(origin, origin + TurnY(rotation, s, distance), colour);
        Line(origin, origin + TurnY(rotation, -s, distance), colour);
    }
}

void MathEx::DrawArea(const Vector3& origin, const Rotation& rotation, float distance, float angle) {
    // Here angle is the half angle, so the same number opens twice as wide as in DrawAreaEx.
    const Vector3 left = origin + TurnY(rotation, -angle, distance);
    const Vector3 right = origin + TurnY(rotation, angle, distance);
    Line(origin, origin + TurnY(rotation, 0.0f, distance), stage::Colour::Red());
    Line(origin, left, stage::Colour::Red());
    Line(origin, right, stage::Colour::Red());
    Line(left, right, stage::Colour::Red());
}

// The rectangle lies in the plane of forward and right, with its centre distance ahead; halfHeight
// is measured along forward, not up.
void MathEx::DrawRect(const Vector3& origin, const Rotation& rotation, float halfWidth, float halfHeight,
                      float distance) {
    const Vector3 forward = rotation * stage::vec::Forward, right = rotation * stage::vec::Right;
    const Vector3 centre = origin + forward * distance;
    const Vector3 c0 = centre - right * halfWidth - forward * halfHeight, c1 = centre + right * halfWidth - forward * halfHeight;
    const Vector3 c2 = centre + right * halfWidth + forward * halfHeight, c3 = centre - right * halfWidth + forward * halfHeight;
    Line(c0, c1, stage::Colour::Red());
    Line(c1, c2, stage::Colour::Red());
    Line(c2, c3, stage::Colour::Red());
    Line(c3, c0, stage::Colour::Red());
    // The fill is a line every 0.01 units, so a halfHeight of 1 already draws about 200.
    for (float s = 0.0f; s < 2.0f * halfHeight; s += 0.01f) {
        Line(c0 + forward * s, c1 + forward * s, stage::Colour::Red());
    }
}

// Borders count as inside; top must be the smaller y.
bool MathEx::InSide::InRect(float left, float top, float right, float bottom, float x, float y) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

// The corners must follow each other round the shape, since it is split along c0 to c2. The
// tolerance of isInTriangle applies to both halves.
bool MathEx::InSide::InRect(const Vector3& p, const Vector3& c0, const Vector3& c1, const Vector3& c2, const Vector3& c3) {
    return isInTriangle(p, c0, c1, c2) || isInTriangle(p, c2, c3, c0);
}

bool MathEx::InSide::InCircle(float x, float y, float radius, float tx, float ty) {
    return (x - tx) * (x - tx) + (y - ty) * (y - ty) <= radius * radius;
}

float MathEx::Random::Range(float /*min*/, float /*max*/) { return 0.0f; }

float MathEx::Random::Seed(float fPs, float fEps, float fCMin, float fCMax) {
    // The halving narrows the interval but never changes the test on fPs, so
    // it stops after a fixed number of steps instead of running for ever.
    for (int step = 0; step < 32 && Abs(0.5f - fPs) > fEps; ++step) {
        const float mid = (fCMin + fCMax) / 2.0f;
        // The same side is kept at every step, so the result closes in on fCMax for fPs below 0.5
        // and on fCMin otherwise. Within fEps of 0.5 no step runs and the plain midpoint is
        // returned.
        if (fPs < 0.5f) {
            fCMin = mid;
        } else {
            fCMax = mid;
        }
    }
    return (fCMin + fCMax) / 2.0f;
}

void MathEx::ResetStatics() {
    vDir = Vector3(0.0f);
    // From here GetQuaternion fails until InitAllQuat runs again.
    ms_AllAngleQuaternion.Clear();
    std::lock_guard<std::mutex> lock(hullLock);
    hullCache.clear();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kMathExStandingReset = ResetRegistry::Standing(&MathEx::ResetStatics);
