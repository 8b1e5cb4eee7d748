// The engine's kept powers answer what the power itself answers, bit for bit,
// however the operands share the memo's places: a kept power must never stand
// for another pair of operands.

#include "Fight/CFormulaMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::uint32_t PowBits(float v) { return std::bit_cast<std::uint32_t>(v); }

TEST(PowMemo, AnswersThePowerOfEveryPairAgainAndAgain) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::pair<float, float>> pairs{{0.0f, 0.5f}, {-0.0f, 0.5f}, {-0.0f, -1.0f}, {0.0f, -1.0f},
                                               {-8.0f, 0.5f}, {nan, 1.0f},  {2.0f, nan},    {1.0f, nan}};
    // Many more pairs than places, differing in one operand only.
    for (int i = 0; i < 200; ++i) {
        const float d = static_cast<float>(i) * 3.25f;
        pairs.emplace_back(d, 0.85f);
        pairs.emplace_back(d, 0.9f);
        pairs.emplace_back(0.85f, d);
    }
    formulamath::PowMemo memo;
    for (int round = 0; round < 3; ++round) {
        for (const auto& [x, e] : pairs) {
            ASSERT_EQ(PowBits(memo.Pow(x, e)), PowBits(formulamath::Pow(x, e))) << x << " ^ " << e << " round " << round;
            ASSERT_EQ(PowBits(memo.Curve(x, e, 500.0f)), PowBits(formulamath::Curve(x, e, 500.0f))) << x << " ^ " << e;
        }
        // The same pair twice in a row is answered from its place.
        for (const auto& [x, e] : pairs) {
            memo.Pow(x, e);
            ASSERT_EQ(PowBits(memo.Pow(x, e)), PowBits(formulamath::Pow(x, e))) << x << " ^ " << e;
        }
    }
}

}  // namespace
