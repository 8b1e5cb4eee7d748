/*
 * Static helpers that the scene code calls through the class name, without an object. The one-line
 * functions are complete here, and the others are declared only. TriangleArea, both forms of Left,
 * IsClockwise and the Int3 form of IsColinear all rest on TriangleArea2, so a change to its sign
 * convention changes their answers together. Functions that give both a yes or no and a value
 * return one and write the other through a reference parameter. The static inline members near the
 * end are single objects shared by the whole program.
 */
#pragma once
// The shared number and geometry routines of the scene layer. Ground-plane
// routines work on (x, z) with y as height; the 2D forms use (x, y). All
// arithmetic is single precision as the game computes it, with the runtime's
// float maths (stage::FloatMath). Only ConvexHull (hullCache, under its lock)
// and CalDirection (vDir) touch shared state.

#include "HaldenEngine/Scene/Int3.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Utilites/Containers/DictionaryView.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class MathEx {
public:
    using Vector2 = stage::Vector2;
    using Vector3 = stage::Vector3;
    using Rotation = stage::Rotation;

    static constexpr float EPSINON = 1e-5f;
    // Multiply degrees by this to get radians: 90 * 0.017453292f is about 1.5707963, a quarter
    // turn.
    static constexpr float kDeg2Rad = 0.017453292f;

    // Numbers.
    static float Abs(float a) { return a < 0 ? -a : a; }
    // The least 32-bit value must not be passed, since its positive counterpart, 2147483648, does
    // not fit the result.
    static std::int32_t Abs(std::int32_t a) { return a < 0 ? -a : a; }
    // A comparison with NaN is false, so b comes back: Min(NaN, 1) gives 1 but Min(1, NaN) gives
    // NaN. The float form of Max behaves the same way.
    static float Min(float a, float b) { return a < b ? a : b; }
    // Both arguments need the same type. One signed and one unsigned 32-bit argument match two
    // overloads equally well, and the call does not compile.
    static std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static std::uint32_t Min(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static std::uint32_t Max(std::uint32_t a, std::uint32_t b) { return a > b ? a : b; }
    // Keeps two 16-bit values 16 bits wide; without this form they would be promoted and use the
    // std::int32_t one. Min has no such form, so there they come back as std::int32_t.
    static std::uint16_t Max(std::uint16_t a, std::uint16_t b) { return a > b ? a : b; }
    // There is no zero result: 0 and -0.0f both give 1, so multiplying by the sign never wipes out
    // a value.
    static float Sign(float a) { return a < 0 ? -1.0f : 1.0f; }
    static std::int32_t Sign(std::int32_t a) { return a < 0 ? -1 : 1; }
    static float Clamp(float value, float min, float max);
    static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
    static float Clamp01(float a);
    // Whole numbers have just two values in the range 0 to 1, so one test is enough: -3 and 0 give
    // 0, while 1 and 7 give 1.
    static std::int32_t Clamp01(std::int32_t a) { return a >= 1 ? 1 : 0; }
    static float Lerp(float a, float b, float t);
    static std::int32_t RoundToInt(float v);
    // With both a float and a double form, an integer argument converts equally well to either, so
    // it must be cast before the call.
    static std::int32_t RoundToInt(double v);
    static std::int32_t Repeat(std::int32_t i, std::int32_t n);
    static std::int32_t Bit(std::int32_t a, std::int32_t b);
    static float Hermite(float start, float end, float value);
    static float MapTo(float startMin, float startMax, float value);
    // Needs a name of its own because MapTo already has a form with three floats, and parameter
    // names do not tell overloads apart.
    static float MapToRange(float targetMin, float targetMax, float value);
    static float MapTo(float startMin, float startMax, float targetMin, float targetMax, float value);
    static std::uint32_t ComputeVertexHash(std::int32_t x, std::int32_t y, std::int32_t z);
    static stage::Colour IntToColor(std::int32_t i, float alpha);
    static std::string FormatBytes(std::int64_t bytes);
    static std::string FormatBytesBinary(std::int64_t bytes);
    // Works on l in place, as do the two functions below, so the argument must be a std::int32_t
    // variable; a constant or a variable of another integer type does not bind.
    static void LimitNumber(std::int32_t& l, std::int32_t m, std::int32_t n);
    static void MinZeroNumber(std::int32_t& l);
    static void MinOneNumber(std::int32_t& l);

    // Distances and directions.
    static float FastDistance(float x, float y, float z, float x1, float y1, float z1);
    static float FastDistance(const Vector3& a, const Vector3& b);
    static float FastDistance(float x, float y, float x1, float y1);
    static float FastDistance(const Vector2& a, const Vector2& b);
    static float MagnitudeXZ(const Vector3& a, const Vector3& b);
    static float SqrMagnitudeXZ(const Vector3& a, const Vector3& b);
    static float Dot(const Vector3& a, const Vector3& b);
    // The pair numbered 2 comes before the pair numbered 1. All four are floats, so exchanged
    // pairs still compile.
    static Rotation CalDirection(float x2, float z2, float x1, float z1);
    static Vector2 GetPointInCircle(float centreX, float centreY, float radius, float degrees);
    static void InitAllQuat();
    // The angle is a whole number: 90.7f would arrive as 90, because the conversion drops the
    // fraction.
    static bool GetQuaternion(std::int32_t angle, Rotation& rotation);
    // The array reference fixes the length at compile time: a plain pointer or an array of another
    // size is rejected.
    static float GetGroundHeight(float x, float y, const float (&heights)[4]);

    // Points, lines and segments.
    static Vector3 NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    static float NearestPointFactor(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    static Vector3 NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    static Vector3 NearestPointStrictXZ(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    static float DistancePointSegment(std::int32_t x, std::int32_t z, std::int32_t px, std::int32_t pz,
                                      std::int32_t qx, std::int32_t qz);
    static float DistancePointSegment2(const Vector3& a, const Vector3& b, const Vector3& p);
    static float DistancePointSegment2(std::int32_t x, std::int32_t z, std::int32_t px, std::int32_t pz,
                                       std::int32_t qx, std::int32_t qz);
    static float DistancePointSegmentStrict(const Vector3& a, const Vector3& b, const Vector3& p);
    static bool Intersects(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2);
    // The two factors come back through f1 and f2 beside the bool; the overload below returns a
    // single factor and has no separate flag.
    static bool IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                   const Vector3& end2, float& f1, float& f2);
    static float IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                    const Vector3& end2);
    static Vector3 IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                     const Vector3& end2);
    static Vector3 IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                     const Vector3& end2, bool& intersects);
    static Vector2 IntersectionPoint(const Vector2& start1, const Vector2& end1, const Vector2& start2,
                                     const Vector2& end2, bool& intersects);
    // Takes directions where IntersectionPoint takes end points. Both are Vector3, so an end point
    // passed by mistake as dir1 or dir2 compiles without complaint.
    static Vector3 IntersectionPointOptimized(const Vector3& start1, const Vector3& dir1, const Vector3& start2,
                                              const Vector3& dir2, bool& intersects);
    static Vector3 SegmentIntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                            const Vector3& end2, bool& intersects);
    static bool IntersectsUnclamped(const Vector3& a, const Vector3& b, const Vector3& a2, const Vector3& b2);
    static bool IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);
    static bool IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                                          Vector2& point);
    static bool LineIntersectsBounds(const stage::Bounds& box, const Vector3& a, const Vector3& b);
    // Needs the main camera of the current world; false without one.
    static bool TestVisibleAgainstCamera(const stage::Bounds& box);

    // Triangles and polygons.
    static float TriangleArea2(const Vector3& a, const Vector3& b, const Vector3& c);
    // The 64-bit result leaves room for large coordinates: two sides of 100,000 have a product of
    // 10,000,000,000, which 32 bits cannot hold.
    static std::int64_t TriangleArea2(const Int3& a, const Int3& b, const Int3& c);
    // Passes the value of TriangleArea2 on unchanged, sign included and without halving, so a
    // negative result is normal.
    static float TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) { return TriangleArea2(a, b, c); }
    static std::int64_t TriangleArea(const Int3& a, const Int3& b, const Int3& c) { return TriangleArea2(a, b, c); }
    // Points on the line count as left, because zero passes the test. If TriangleArea2 gives -4,
    // Left and IsClockwise are both true; at 0 only Left is true; at 6 neither is.
    static bool Left(const Vector3& a, const Vector3& b, const Vector3& p) { return TriangleArea2(a, b, p) <= 0; }
    static bool Left(const Int3& a, const Int3& b, const Int3& p) { return TriangleArea2(a, b, p) <= 0; }
    static bool IsClockwise(const Vector3& a, const Vector3& b, const Vector3& c) { return TriangleArea2(a, b, c) < 0; }
    static bool IsClockwiseMargin(const Vector3& a, const Vector3& b, const Vector3& c);
    // The integer area can be compared with zero exactly, so no tolerance is applied; an area of 1
    // is already not collinear.
    static bool IsColinear(const Int3& a, const Int3& b, const Int3& c) { return TriangleArea2(a, b, c) == 0; }
    static bool IsColinear(const Vector3& a, const Vector3& b, const Vector3& c);
    static bool ContainsPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p);
    static bool ContainsPoint(const std::vector<Vector2>& polygon, const Vector2& p);
    static bool ContainsPoint(const std::vector<Vector3>& polygon, const Vector3& p);
    // Here the point comes first, while ClosestPointOnTriangle takes it last. The arguments are
    // all Vector3, so the compiler does not notice a wrong order.
    static bool IsPointInsideTriangle(const Vector3& point, const Vector3& t0, const Vector3& t1, const Vector3& t2,
                                      const Vector3& normal);
    static Vector3 ClosestPointOnTriangle(const Vector3& tr0, const Vector3& tr1, const Vector3& tr2,
                                          const Vector3& point);
    static Vector3 ClosestPointOnTriangle(const Vector3 (&triangle)[3], const Vector3& point);
    // Differs from TriangleArea in the case of its first letter alone, yet it is a separate
    // function that takes six floats, so the spelling decides which is called.
    static float triangleArea(float ax, float ay, float bx, float by, float cx, float cy);
    static bool isInTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
    // The result is returned by value, so the caller's vector is separate from hullCache and stays
    // valid after later calls.
    static std::vector<Vector3> ConvexHull(const std::vector<Vector3>& points);

    // Curves and paths.
    static Vector3 CubicBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
    static Vector3 CatmullRom(const Vector3& previous, const Vector3& start, const Vector3& end, const Vector3& next,
                              float t);
    static std::vector<Vector3> Subdivide(const std::vector<Vector3>& path, int n);

    // Sectors and debug lines (recorded by stage::ImmediateDraw).
    static bool InFanSector(const Vector3& sourcePos, const Vector3& sourceForward, float distance, float angle,
                            const Vector3* target, bool bBack);
    static bool IsInAngleFront(const Vector3& origin, const Rotation& rotation, const Vector3& target, float distance,
                               float angle);
    static void DrawAreaEx(const Vector3& origin, const Rotation& rotation, float distance, float angle,
                           const stage::Colour& colour);
    static void DrawArea(const Vector3& origin, const Rotation& rotation, float distance, float angle);
    static void DrawRect(const Vector3& origin, const Rotation& rotation, float halfWidth, float halfHeight,
                         float distance);

    struct InSide {
        // The float form takes the tested position last, while the Vector3 form takes p first.
        static bool InRect(float left, float top, float right, float bottom, float x, float y);
        static bool InRect(const Vector3& p, const Vector3& c0, const Vector3& c1, const Vector3& c2, const Vector3& c3);
        static bool InCircle(float x, float y, float radius, float tx, float ty);
    };

    struct Random {
        static float Range(float min, float max);
        static float Seed(float fPs, float fEps, float fCMin, float fCMax);
    };

    // Public and writable, so any code may change it. Copy the value if it must survive a later
    // CalDirection call.
    static inline Vector3 vDir{0.0f, 0.0f, 0.0f};
    // The keys are whole numbers, the same type GetQuaternion takes for its angle, so a fractional
    // angle cannot have an entry of its own.
    static inline DictionaryView<std::int32_t, Rotation> ms_AllAngleQuaternion;
    static void ResetStatics();

private:
    static float Area2(const Vector3& a, const Vector3& b, const Vector3& c);
    // Any new use must hold hullLock for as long as it reads the vector or keeps a reference into
    // it, since growth can move the elements.
    static inline std::vector<Vector3> hullCache;
    // One thread cannot lock a std::mutex twice, so code that already holds this lock must not
    // call ConvexHull.
    static inline std::mutex hullLock;
};
