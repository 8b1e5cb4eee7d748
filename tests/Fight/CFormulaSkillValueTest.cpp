// The skill value formulas against the edge cases worked by hand and the
// golden table of tests/fixtures/fight_float32.py, an independent float32
// model of the same formulas, bit for bit.

#include "Fight/CFormula.h"
#include "Fight/CCharaFightStatus.h"

#include "tests/Fight/Float32Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

using float32model::Bits;
using float32model::FromBits;

TEST(CFormulaSkillValue, HandWorkedCases) {
    EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 1, 5, 3, 0, 0), 100.0f);
    EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 2, 5, 3, 0, 0), 110.0f);
    EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 2, 5, 1, 0, 0), 1650.0f);
    EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 2, 5, 3, 20, 0.5f), 185.0f);
    EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 2, 5, 3, 0, 0.5f), 165.0f);
    // Attributes outside the growth table grow linearly at scale 1.
    for (const int pro : {0, 20, -1, 99}) {
        EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 3, 5, pro, 0, 0), 120.0f) << pro;
    }
    // No level guard: linear rows give a value below level 1, curved rows
    // meet a negative base.
    EXPECT_EQ(CFormula::Formular_SkillProAdd(100, 0, 5, 2, 0, 0), 90.0f);
    EXPECT_TRUE(std::isnan(CFormula::Formular_SkillProAdd(100, 0, 5, 3, 0, 0)));

    EXPECT_EQ(CFormula::Formular_SkillDamage(10, 1, 3, 2), 5.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamage(0, 5, 3, 2), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamage(10, 0, 3, 2), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamageNew(10, 1, 4), 10.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamageNew(-1, 4, 4), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillAttack(10, 0, 4), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamage(10, 3, 2.5f, 0), std::numeric_limits<float>::infinity());
}

// Each golden row: kind, inputs, the result's bits and whether a double
// exponent would have given other bits.
TEST(CFormulaSkillValue, MatchesTheFloat32ModelBitForBit) {
    std::istringstream lines(float32model::Output());
    std::string line;
    int rows = 0, pinned = 0, failures = 0;
    while (std::getline(lines, line) && failures < 20) {
        std::istringstream in(line);
        std::string kind, want, pin;
        in >> kind;
        float got = 0;
        if (kind == "PROADD") {
            std::int32_t base = 0, lv = 0, pro = 0, star = 0;
            std::string mod, scale;
            in >> base >> lv >> mod >> pro >> star >> scale >> want >> pin;
            got = CFormula::Formular_SkillProAdd(base, lv, FromBits(mod), pro, star, FromBits(scale));
        } else if (kind == "DAMAGE") {
            std::int32_t base = 0, lv = 0;
            std::string mod, com;
            in >> base >> lv >> mod >> com >> want >> pin;
            got = CFormula::Formular_SkillDamage(base, lv, FromBits(mod), FromBits(com));
        } else if (kind == "DAMNEW" || kind == "ATTACK") {
            std::int32_t base = 0, lv = 0;
            std::string mod;
            in >> base >> lv >> mod >> want >> pin;
            got = kind == "DAMNEW" ? CFormula::Formular_SkillDamageNew(base, lv, FromBits(mod))
                                   : CFormula::Formular_SkillAttack(base, lv, FromBits(mod));
        } else {
            continue;  // the other tables belong to other tests
        }
        ++rows;
        pinned += pin == "1";
        if (Bits(got) != want) ++failures;
        EXPECT_EQ(Bits(got), want) << line;
    }
    EXPECT_GE(rows, 300);
    EXPECT_GE(pinned, 20);  // rows that a double exponent would fail
}

// The integer sums of the status damage, wrapping in 32 bits, against the
// model's STATEDAM rows: count, then count, maximum, value, type per record;
// the asked type is 28.
TEST(CFormulaSkillValue, StatusDamageSumsMatchTheModel) {
    int rows = 0;
    for (const std::string& line : float32model::Rows("STATEDAM")) {
        std::istringstream in(line);
        int records = 0;
        in >> records;
        CCharaFightStatus set;
        for (int i = 0; i < records; ++i) {
            std::int32_t count = 0, maxCount = 0, value = 0, type = 0;
            in >> count >> maxCount >> value >> type;
            set.ApplyStatus(i + 1, 1, 1, false, 1, nullptr, 0, 1.0f, false, 100, count, value, type, 0, true, 0);
            set.GetStateDataByID(i + 1)->nMaxCount = maxCount;
        }
        std::int32_t want = 0;
        in >> want;
        EXPECT_EQ(set.GetStateAddDamByType(28), want) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 3);
}

}  // namespace
