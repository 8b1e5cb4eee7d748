/*
 * Checks the small maths types at their edges: vectors, approximate equality, colours, bounds,
 * rectangles, rays, curves and noise. The tests are independent and share no state. They pin down
 * conventions that callers build on, such as which edges count as inside, what zero-length, NaN or
 * infinite input gives, and how values round, mostly with numbers that can be worked out by hand.
 */
#include "Stage/math/Approximately.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Colour.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/math/Noise.h"
#include "Stage/math/Ray.h"
#include "Stage/math/Rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Vectors, LeftHandedCrossAndSafeNormalise) {
    EXPECT_EQ(stage::vec::Cross(stage::vec::Right, stage::vec::Up), stage::vec::Forward);
    // Dividing by a zero length would give NaN, so the zero vector has to come back as zero. The
    // angle to a zero vector is likewise defined as 0.
    EXPECT_EQ(stage::vec::Normalized(stage::Vector3(0.0f)), stage::vec::Zero);
    EXPECT_NEAR(stage::vec::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_EQ(stage::vec::Angle({0, 0, 0}, {0, 0, 1}), 0.0f);
    // The target is 10 away and the step at most 3, so the result stops at 3.
    EXPECT_EQ(stage::vec::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), stage::Vector3(0, 0, 3));
}

TEST(Approximately, RelativeToleranceWithASubnormalFloor) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    // The pairs lie on both sides of each limit, and the limit itself is not equal: 7 subnormal
    // steps pass, 8 do not. Two equal infinities are unequal too, as their difference is NaN and
    // no less-than holds for it.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, std::nextafter(1.0f, 2.0f), true},   // one step: 1.19e-7 < 1e-6
        {1.0f, 1.000002f, false},                   // 2e-6 is not below 1e-6 x 1.000002
        {1000.0f, 1000.0009f, true},                // relative: 1e-3 x ...
        {1000.0f, 1000.002f, false},
        {0.0f, 7.0f * tiny, true},                  // the floor: 8 subnormal steps
        {0.0f, 8.0f * tiny, false},
        {0.0f, 1e-30f, false},
        {-2.0f, -2.0000005f, true},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), false},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage::Approximately(c.a, c.b), c.equal) << c.a << " ~ " << c.b;
        EXPECT_EQ(stage::Approximately(c.b, c.a), c.equal) << "symmetric: " << c.b << " ~ " << c.a;
    }
    // Vectors: squared distance below 1e-10, so a gap of 1e-5 is equal and 2e-5 is not.
    EXPECT_TRUE(stage::vec::Approximately({1, 2, 3}, {1, 2, 3.000009f}));
    EXPECT_FALSE(stage::vec::Approximately({0, 0, 0}, {0, 0, 2e-5f}));
    // Two small gaps add up in the square: 2.5e-11 + 2.5e-11 = 5e-11, still below 1e-10.
    EXPECT_TRUE(stage::vec::Approximately({0, 0, 0}, {5e-6f, 5e-6f, 0}));
}

TEST(Colour, HexTextBothWays) {
    stage::Colour c;
    ASSERT_TRUE(stage::Colour::TryParseHex("ff8000", c));
    EXPECT_EQ(c.ToHex(), "FF8000");
    // The leading # is optional, and a fourth pair of digits is the alpha: 0x80 = 128.
    ASSERT_TRUE(stage::Colour::TryParseHex("#00FF0080", c));
    EXPECT_EQ(c.ToColour32(), (stage::Colour32{0, 255, 0, 128}));
    const stage::Colour before = c;
    // Wrong lengths, a non-hex digit and a lone # are refused, and the output keeps its former
    // value.
    for (const char* bad : {"", "fff", "gg0000", "ff00001", "#"}) {
        EXPECT_FALSE(stage::Colour::TryParseHex(bad, c)) << bad;
        EXPECT_EQ(c, before);
    }
    // Out-of-range parts are clamped and NaN becomes 0. The alpha 0.5 x 255 = 127.5 rounds up to
    // 128.
    EXPECT_EQ((stage::Colour{2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f}.ToColour32()),
              (stage::Colour32{255, 0, 0, 128}));
}

TEST(Bounds, EncapsulateContainsIntersects) {
    // The arguments are centre and size, so this box reaches from -1 to 1 on each axis.
    stage::Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(stage::Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), stage::Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), stage::Vector3(3, 1, 1));
    // This box spans 3 to 5 in x and touches the grown one at 3, which counts. The next begins at
    // 4.5 and leaves a gap.
    EXPECT_TRUE(b.Intersects(stage::Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(stage::Bounds({5, 0, 0}, {1, 1, 1})));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), stage::Vector3(3, 0, 0));
}

TEST(Rect, HalfOpenEdgesSoTiledRectsNeverShareAPoint) {
    const stage::Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    EXPECT_TRUE(left.Contains({0, 0}));
    EXPECT_FALSE(left.Contains({10, 5}));
    EXPECT_TRUE(right.Contains({10, 5}));
    EXPECT_FALSE(left.Overlaps(right));
    // A negative size runs backwards from the corner: 10 + (-10) = 0 is the smaller edge.
    EXPECT_EQ((stage::Rect{10, 10, -10, -10}).xMin(), 0.0f);
}

TEST(Ray, DirectionIsNormalised) {
    const stage::Ray r({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(r.Direction(), stage::Vector3(0, 0, 1));
    // The parameter is a distance: 2 along the unit direction gives z = 2, not 2 x 5 = 10.
    EXPECT_EQ(r.GetPoint(2), stage::Vector3(1, 0, 2));
}

TEST(KeyedCurve, HermiteSegmentsAndClampedEnds) {
    const auto lin = stage::KeyedCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 2.0f);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(lin.Evaluate(5), 4.0f);
    const auto ease = stage::KeyedCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // At t = 0.25 this is 3 x 0.0625 - 2 x 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
    EXPECT_EQ(stage::KeyedCurve().Evaluate(1), 0.0f);
    // The keys come out of time order, and the third takes the place of the first, so two remain.
    stage::KeyedCurve c;
    c.AddKey({1, 5});
    c.AddKey({0, 1});
    c.AddKey({1, 7});  // same time replaces
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 7.0f);
}

TEST(Noise, DeterministicSmoothAndSafeForHugeInputs) {
    EXPECT_EQ(stage::Noise::Perlin(1.5f, 2.25f), stage::Noise::Perlin(1.5f, 2.25f));
    EXPECT_FLOAT_EQ(stage::Noise::Perlin(3.0f, 4.0f), 0.5f);  // lattice points are 0 before mapping
    EXPECT_NEAR(stage::Noise::Perlin(0.5f, 0.5f), stage::Noise::Perlin(0.501f, 0.5f), 0.01f);
    // 3e30 is far beyond any integer type, and converting such a float to an integer is undefined
    // in C++. The result still has to lie in the range 0 to 1.
    const float huge = stage::Noise::Perlin(3e30f, -3e30f);
    EXPECT_TRUE(huge >= 0.0f && huge <= 1.0f);
    EXPECT_EQ(stage::Noise::Perlin3(std::numeric_limits<float>::infinity(), 0, 0), 0.0f);
}

}  // namespace
