// The shared helper's skill values against hand-worked cases and, bit for
// bit, against the float32 model (tests/fixtures/skill_values_float32.py,
// run through fight_float32.py); the number mappings, the skill texts and
// the secret checks.

#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "Fight/CFormula.h"
#include "Fight/enumFightingLV2.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CSkillLvUpTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Fight/Float32Model.h"

namespace {

using namespace logiccommontest;
using float32model::Bits;
using float32model::FromBits;

// The one secret row below that has power, speed and copy lists together, so most cases with a
// secret use it.
constexpr std::int32_t kSecret = 7;

class LogicCommonSkillValuesTest : public LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The model's tables (skill_values_float32.py).
        Install<CCharModulusTable, CCharModulusTableFixture>(
            {{{"m_nID", "2"}, {"m_strType", "JiNengGongJi"}, {"m_fSkillDamageMod", "1.35"}}});
        // The lists hold one entry per level, split by bars. Power and speed are read at level -
        // 1, in hundredths: level 2 of secret 7 gives 12, or 0.12, and 60, or 0.6. The copy counts
        // are read at the current level itself, because level 0 means not yet activated: 1 copy to
        // activate, 3 to leave level 1. The 150 of m_nMaxSpeed is a lower bound of 1.5 on the
        // speed value.
        Install<CSkillSecretTable, CSkillSecretTableFixture>(
            {{{"m_nID", "7"}, {"m_strSkillType", "WaiGong"}, {"m_strAddWeiLi", "5|12|30"}, {"m_strDecSpeed", "20|60"},
              {"m_nMaxSpeed", "150"}, {"m_strNeedCount", "1|3|0"}},
             {{"m_nID", "8"}, {"m_strSkillType", "QingGong"}, {"m_strNeedCount", "2|4"}},
             {{"m_nID", "9"}, {"m_strSkillType", "NeiGong"}, {"m_strAddWeiLi", "0|-5"}}});
        // The row is found by quality 3 and star 2. Its skill id of 0 does not tie it to one
        // skill: skill 501 gets its bonus in the property test.
        Install<CSkillLvUpTable, CSkillLvUpTableFixture>({{{"m_nID", "1"}, {"m_nQuality", "3"}, {"m_nStarLevel", "2"},
                                                           {"m_nSkillID", "0"}, {"m_nAttack", "20"}, {"m_nHP", "7"},
                                                           {"m_fBaseValuePer", "0.25"}}});
        // Keys are levels and values are factors. A factor holds from its level up to the next
        // key, so levels 10 to 19 use 0.8.
        strengthen.Add(5, 0.5f);
        strengthen.Add(10, 0.8f);
        strengthen.Add(20, 1.2f);
    }
    // The table instances are static and would stay installed for the next test. The last two are
    // installed only by the derived text fixture, which relies on this TearDown to clear them.
    void TearDown() override {
        CCharModulusTable::m_instance = nullptr;
        CSkillSecretTable::m_instance = nullptr;
        CSkillLvUpTable::m_instance = nullptr;
        CSkillSpeAttrTable::m_instance = nullptr;
        CSkillTable::m_instance = nullptr;
        LogicCommonFixture::TearDown();
    }
    static CCharSkill Skill(std::int64_t id, std::int64_t level) {
        CCharSkill s;
        s.SetSkillID(id);
        s.SetSkillLv(level);
        return s;
    }

    LogicCommon::StrengthenTable strengthen;
};

// The percent is the base plus the step times (level - 1) / 10 in whole numbers: level 21 gives 20
// / 10 = 2 steps, so 0.5 + 2 x 0.1 = 0.7. The comparisons are exact, not near, so the order of the
// float operations matters.
TEST_F(LogicCommonSkillValuesTest, DamagePercentStepsEveryTenLevelsAndAddsAPositiveSecretPower) {
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, 0, 0), 0.5f);
    EXPECT_EQ(LogicCommon::GetSkillDamPer(21, 0.5f, 0.1f, 0, 0), 0.7f);
    // Level 0 and below step toward zero: (0 - 1) / 10 is 0, (-20 - 1) / 10 is -2.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(0, 0.5f, 0.1f, 0, 0), 0.5f);
    // The expected value is spelled out as float operations, since the exact comparison also
    // covers how they round.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(-20, 0.5f, 0.1f, 0, 0), 2.0f * -0.1f + 0.5f);
    // int.MinValue - 1 wraps to int.MaxValue, as the runtime's unchecked ints do.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(std::numeric_limits<std::int32_t>::min(), 0.0f, 1.0f, 0, 0),
              214748364.0f);
    // Secret 7 adds 12 hundredths at level 2; level 4 has no entry.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, kSecret, 2), 0.5f + 0.12f);
    // These cases take away one condition at a time: a level past the list, level 0, no secret id
    // and an id without a row. Each leaves the base of 0.5 as it is, with no error.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, kSecret, 4), 0.5f);
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, kSecret, 0), 0.5f);
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, 0, 2), 0.5f);
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, 99, 2), 0.5f);  // no row
    // Powers of 0 and below add nothing.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, 9, 1), 0.5f);
    // Level 2 of secret 9 holds -5. A negative power is ignored, not subtracted.
    EXPECT_EQ(LogicCommon::GetSkillDamPer(1, 0.5f, 0.1f, 9, 2), 0.5f);
}

// The fourth argument is added to the level before anything else, so it counts both in the attack
// formula and in the choice of the factor. The product is cut to an integer, not rounded.
TEST_F(LogicCommonSkillValuesTest, ExtraAttackTakesTheFactorOfTheLastEntryPassed) {
    const float base15 = CFormula::Formular_SkillAttack(10, 15, 1.0f);
    EXPECT_EQ(LogicCommon::GetExtraAtt(15, 10, 1.0f, 0, &strengthen), static_cast<std::int32_t>(base15 * 0.8f));
    const float base20 = CFormula::Formular_SkillAttack(10, 20, 1.0f);
    // Level 19 alone would take the factor 0.8 of entry 10. With the 1 added it reaches entry 20,
    // so both the formula's level and the factor change.
    EXPECT_EQ(LogicCommon::GetExtraAtt(19, 10, 1.0f, 1, &strengthen), static_cast<std::int32_t>(base20 * 1.2f));
    // Before the first entry, without a table and with a factor of 0 or
    // less: the attack's integer part.
    const float base4 = CFormula::Formular_SkillAttack(10, 4, 2.5f);
    EXPECT_EQ(LogicCommon::GetExtraAtt(4, 10, 2.5f, 0, &strengthen), static_cast<std::int32_t>(base4));
    EXPECT_EQ(LogicCommon::GetExtraAtt(15, 10, 1.0f, 0, nullptr), static_cast<std::int32_t>(base15));
    // At level 15 the last entry passed is 12 with -2. Such a factor leaves the attack unscaled;
    // it does not turn it negative or to zero.
    LogicCommon::StrengthenTable off;
    off.Add(1, 0.0f);
    off.Add(12, -2.0f);
    EXPECT_EQ(LogicCommon::GetExtraAtt(15, 10, 1.0f, 0, &off), static_cast<std::int32_t>(base15));
    // A product beyond int gives int.MinValue, as the runtime's cast does.
    LogicCommon::StrengthenTable huge;
    // In C++ a cast of so large a float to int is undefined, so the expectation is a fixed
    // constant here and not a static_cast as in the cases above.
    huge.Add(1, 3.0e38f);
    EXPECT_EQ(LogicCommon::GetExtraAtt(15, 10, 1.0f, 0, &huge), std::numeric_limits<std::int32_t>::min());
}

TEST_F(LogicCommonSkillValuesTest, ExtraDamageAndValues) {
    // Row 2 divides the skill damage; without it the extra damage itself.
    EXPECT_EQ(LogicCommon::GetExtraDam(1, 27, 2.0f, 0), static_cast<std::int32_t>(27.0f / 1.35f));
    // With no table at all the 27 comes back undivided, and neither the level, the modifier of 2
    // nor the added level changes it.
    CCharModulusTable::m_instance = nullptr;
    EXPECT_EQ(LogicCommon::GetExtraDam(30, 27, 2.0f, 1), 27);
    // The table exists again but has only row 1. Its modifier of 3 must not be used: 27 / 3 would
    // give 9, while the result stays 27.
    Install<CCharModulusTable, CCharModulusTableFixture>({{{"m_nID", "1"}, {"m_fSkillDamageMod", "3"}}});
    EXPECT_EQ(LogicCommon::GetExtraDam(30, 27, 2.0f, 1), 27);

    // The newer formula is left out at level 1 and for a modifier that is not above zero, and the
    // base damage of 40 comes back unchanged.
    EXPECT_EQ(LogicCommon::GetExtraDam_New(1, 40, 3.0f), 40);
    EXPECT_EQ(LogicCommon::GetExtraDam_New(5, 40, 0.0f), 40);
    EXPECT_EQ(LogicCommon::GetExtraDam_New(5, 40, -1.0f), 40);
    // NaN fails every ordered comparison, so a check written as "at or below zero" would let it
    // through to the formula. This case keeps the check in the form that catches it.
    EXPECT_EQ(LogicCommon::GetExtraDam_New(5, 40, std::nanf("")), 40);
    // The helper takes level before damage, the formula damage before level. Both are integers, so
    // the compiler would not notice a swap.
    EXPECT_EQ(LogicCommon::GetExtraDam_New(5, 40, 3.0f),
              static_cast<std::int32_t>(CFormula::Formular_SkillDamageNew(40, 5, 3.0f)));

    // The added level joins the level before the multiplication: (4 + 1) x 25 = 125.
    EXPECT_EQ(LogicCommon::GetExtraValue(4, 25, 1), 125);
    EXPECT_EQ(LogicCommon::GetExtraValue(4, 25, 0), 100);
    // 65536 x 65536 is 2 to the power of 32, whose low 32 bits are all zero.
    EXPECT_EQ(LogicCommon::GetExtraValue(65536, 65536, 0), 0);  // wraps in 32 bits
}

// The bonus is the formula's result for the skill's level and star row, with the trick and
// special-attribute values of the same property added on top. A null skill gives 0, while null
// tables just add nothing.
TEST_F(LogicCommonSkillValuesTest, PropertyBonusAddsTheStarRowTricksAndSpecialAttributes) {
    EXPECT_EQ(LogicCommon::GetExtraAddPro(nullptr, 3, 100, 0, nullptr, nullptr, 3, 1.0f, 2), 0);
    const CCharSkill skill = Skill(501, 3);
    // Gives the formula part alone, with the modifier fixed at 1 as in the calls below. The last
    // two arguments are what the star row supplies, or 0 and 0 when no row applies.
    const auto plain = [](std::int32_t value, std::int32_t lv, std::int32_t pro, std::int32_t star, float per) {
        return static_cast<std::int32_t>(CFormula::Formular_SkillProAdd(value, lv, 1.0f, pro, star, per));
    };
    // Quality 3, star 2: the attack row (20, 25 %); the others have none.
    EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, eFightingLV2_Attack, 100, 0, nullptr, nullptr, 3, 1.0f, 2),
              plain(100, 3, eFightingLV2_Attack, 20, 0.25f));
    EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, eFightingLV2_Attack, 100, 1, nullptr, nullptr, 3, 1.0f, 2),
              plain(100, 4, eFightingLV2_Attack, 20, 0.25f));
    // No star row matches any of these pairs: quality 0, star 0, and a quality of 4 that the table
    // lacks. The star part then drops out, but the rest of the formula still counts.
    for (const auto& [quality, star] : {std::pair{0, 2}, std::pair{3, 0}, std::pair{4, 2}}) {
        EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, eFightingLV2_Attack, 100, 0, nullptr, nullptr, quality, 1.0f,
                                              star),
                  plain(100, 3, eFightingLV2_Attack, 0, 0.0f))
            << quality << "/" << star;
    }
    LogicCommon::ProValueTable tricks, spe, empty;
    tricks.Add(eFightingLV2_Attack, 9);
    // An entry for another property, large enough to show at once if it were added to the attack.
    tricks.Add(eFightingLV2_HPMax, 1000);
    spe.Add(eFightingLV2_Attack, 4);
    const std::int32_t base = plain(100, 3, eFightingLV2_Attack, 0, 0.0f);
    // The 13 is 9 from the tricks and 4 from the special attributes. It is added after the
    // formula, so neither level nor modifier scales it.
    EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, eFightingLV2_Attack, 100, 0, &tricks, &spe, 0, 1.0f, 0), base + 13);
    EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, eFightingLV2_Attack, 100, 0, &empty, &empty, 0, 1.0f, 0), base);

    EXPECT_EQ(LogicCommon::GetTrickValueByType(eFightingLV2_HPMax, &tricks), 1000);
    EXPECT_EQ(LogicCommon::GetTrickValueByType(eFightingLV2_Def, &tricks), 0);
    EXPECT_EQ(LogicCommon::GetTrickValueByType(eFightingLV2_HPMax, nullptr), 0);
    LogicCommon::ProValueTable per;
    per.Add(2, 150);
    // The table holds thousandths, so 150 reads as 0.15. A missing entry and a missing table both
    // read as 0.
    EXPECT_EQ(LogicCommon::GetTrickPerValueByType(2, &per), 0.15f);
    EXPECT_EQ(LogicCommon::GetTrickPerValueByType(3, &per), 0.0f);
    EXPECT_EQ(LogicCommon::GetTrickPerValueByType(2, nullptr), 0.0f);
}

TEST_F(LogicCommonSkillValuesTest, HeroSpeedTakesTheSecretsDecreaseAndMinimum) {
    // A speed value of 0 or less returns the base at once. Even the secret's decrease and the 0.5
    // percent are then left out.
    for (const std::int32_t value : {0, -5}) {
        EXPECT_EQ(LogicCommon::GetHeroSpeed(2.0f, value, 0.5f, kSecret, 2), 2.0f);
    }
    // Only the power is worked in double; it is narrowed to float before the rest, and moving that
    // step would change the last bits. For a value of 100 the power is about 39.81, so the divisor
    // is 1 + 39.81 / 3039.81, about 1.0131.
    const auto divisor = [](float per, std::int32_t value) {
        const float a = static_cast<float>(std::pow(static_cast<double>(value), 0.8));
        return per + a / (a + 3000.0f) + 1.0f;
    };
    // Level 1 takes 0.2 off 2.0; level 2 takes 0.6, below the minimum 1.5.
    EXPECT_EQ(LogicCommon::GetHeroSpeed(2.0f, 100, 0.0f, kSecret, 1), (2.0f - 0.2f) / divisor(0.0f, 100));
    // The minimum applies before the division. 2.0 - 0.6 = 1.4 rises to 1.5, and 1.5 / 1.0131 is
    // about 1.48, so the final result may lie below 1.5.
    EXPECT_EQ(LogicCommon::GetHeroSpeed(2.0f, 100, 0.0f, kSecret, 2), 1.5f / divisor(0.0f, 100));
    // A base below the minimum without a decrease (level 3) also rises to it.
    EXPECT_EQ(LogicCommon::GetHeroSpeed(1.0f, 100, 0.0f, kSecret, 3), 1.5f / divisor(0.0f, 100));
    // No secret level, no row: the base stays; a negative percent counts as 0.
    EXPECT_EQ(LogicCommon::GetHeroSpeed(1.0f, 100, -0.5f, kSecret, 0), 1.0f / divisor(0.0f, 100));
    // Secret 99 has no row and so no minimum either: the base stays 1.0 although it is below 1.5.
    // The percent of 0.25 goes straight into the divisor.
    EXPECT_EQ(LogicCommon::GetHeroSpeed(1.0f, 100, 0.25f, 99, 1), 1.0f / divisor(0.25f, 100));
}

// The rows of one kind of the model: read takes the inputs from the row
// and gives the helper's result as the model writes it, which the row's
// next cell holds; a last cell of 1 marks a pinned row.
struct ModelRows {
    // Both counts run on over all Compare calls of one object, so the test can check the totals at
    // the end.
    int rows = 0;
    int pinned = 0;
    // Read has to take exactly the input cells, because the expected cell and the mark are read
    // from the same stream right after it. One cell too few or too many would compare the wrong
    // text. A row without a mark leaves pin empty and is not counted as pinned.
    template <class Read>
    void Compare(const std::string& kind, Read read) {
        for (const std::string& line : float32model::Rows(kind)) {
            std::istringstream in(line);
            const std::string got = read(in);
            std::string want, pin;
            in >> want >> pin;
            ++rows;
            pinned += pin == "1";
            // EXPECT and not ASSERT, so one run reports all rows that differ, each with its kind
            // and its inputs.
            EXPECT_EQ(got, want) << kind << " " << line;
        }
    }
};

// Every row of the model's skill values, bit for bit; the speed rows marked
// 1 are those where double arithmetic after the power would differ.
TEST_F(LogicCommonSkillValuesTest, MatchesTheFloat32ModelBitForBit) {
    ModelRows model;
    // Both kinds have the same columns, so one reader serves them and only the helper called
    // differs. Floats travel as bit patterns, which keeps decimal text from rounding them.
    for (const bool attack : {true, false}) {
        model.Compare(attack ? "EXTRAATT" : "EXTRADAM", [&](std::istringstream& in) {
            std::int32_t lv = 0, extra = 0, next = 0;
            std::string mod;
            in >> lv >> extra >> mod >> next;
            return std::to_string(attack ? LogicCommon::GetExtraAtt(lv, extra, FromBits(mod), next, &strengthen)
                                         : LogicCommon::GetExtraDam(lv, extra, FromBits(mod), next));
        });
    }
    model.Compare("EXTRADAMNEW", [](std::istringstream& in) {
        std::int32_t lv = 0, base = 0;
        std::string mod;
        in >> lv >> base >> mod;
        return std::to_string(LogicCommon::GetExtraDam_New(lv, base, FromBits(mod)));
    });
    model.Compare("DAMPER", [](std::istringstream& in) {
        std::int32_t lv = 0, secretLv = 0;
        std::string base, up;
        in >> lv >> base >> up >> secretLv;
        return Bits(LogicCommon::GetSkillDamPer(lv, FromBits(base), FromBits(up), kSecret, secretLv));
    });
    model.Compare("ADDPRO", [](std::istringstream& in) {
        std::int32_t lv = 0, next = 0, value = 0, pro = 0, quality = 0, star = 0, trick = 0, speValue = 0;
        std::string mod;
        in >> lv >> next >> value >> mod >> pro >> quality >> star >> trick >> speValue;
        LogicCommon::ProValueTable tricks, spe;
        tricks.Add(pro, trick);
        spe.Add(pro, speValue);
        // A decoy under the next property: if the special attributes were summed without looking
        // at the key, the result would be 1000 too high.
        spe.Add(pro + 1, 1000);
        const CCharSkill skill = Skill(501, lv);
        return std::to_string(
            LogicCommon::GetExtraAddPro(&skill, pro, value, next, &tricks, &spe, quality, FromBits(mod), star));
    });
    // Remembers the count before the speed rows, so their share can be told apart: 404 - 224 =
    // 180.
    const int beforeSpeed = model.rows;
    model.Compare("HEROSPEED", [](std::istringstream& in) {
        std::int32_t value = 0, secretLv = 0;
        std::string base, per;
        in >> base >> value >> per >> secretLv;
        return Bits(LogicCommon::GetHeroSpeed(FromBits(base), value, FromBits(per), kSecret, secretLv));
    });
    // Without fixed totals, a model run that gave few or no rows would pass with nothing compared.
    // The numbers must change together with the model's rows.
    EXPECT_EQ(beforeSpeed, 224);
    EXPECT_EQ(model.rows, 404);
    EXPECT_GT(model.pinned, 0);
}

// These mappings need no tables, hence a plain TEST without the fixture.
TEST(LogicCommonMappings, ConstantTables) {
    // 18 and 27 are the neighbours of the mapped range 19..26 and come back unchanged.
    EXPECT_EQ(LogicCommon::GetProIndexByPerIndex(18), 18);
    EXPECT_EQ(LogicCommon::GetProIndexByPerIndex(27), 27);
    const std::vector<std::pair<int, int>> perToFlat{{19, 5}, {20, 16}, {21, 4}, {22, 3},
                                                     {23, 6}, {24, 7},  {25, 14}, {26, 1}};
    for (const auto& [per, flat] : perToFlat) EXPECT_EQ(LogicCommon::GetProIndexByPerIndex(per), flat) << per;

    // The values 0 to 6 map to themselves; the first one above and a negative one fall back to 0.
    // The attribute types below do the same for 0 to 8.
    const std::vector<std::pair<int, int>> acts{{0, 0}, {1, 1}, {3, 3}, {6, 6}, {7, 0}, {-1, 0}};
    for (const auto& [in, out] : acts) EXPECT_EQ(LogicCommon::GetJueJiActType(in), out) << in;
    const std::vector<std::pair<int, int>> attrs{{0, 0}, {1, 1}, {8, 8}, {9, 0}, {-3, 0}};
    for (const auto& [in, out] : attrs) EXPECT_EQ(LogicCommon::GetSpeAttrType(in), out) << in;
    // Each entry is kind, tool type, live-skill type. The tool types are not in the order of the
    // kinds: 1 and 3 change places, as do 4 and 5. Kinds outside 1..5 give 0 for both.
    const std::vector<std::array<int, 3>> kinds{{0, 0, 0}, {1, 3, 7}, {2, 2, 6}, {3, 1, 9},
                                                {4, 5, 4}, {5, 4, 15}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto& [kind, tool, live] : kinds) {
        EXPECT_EQ(LogicCommon::GetSkillToolType(kind), tool) << kind;
        EXPECT_EQ(LogicCommon::GetLiveSkillType(kind), live) << kind;
    }
}

// Builds on the skill value fixture because the texts contain its numbers: the secret powers and
// the modulus row's 1.35.
class LogicCommonSkillTextsTest : public LogicCommonSkillValuesTest {
protected:
    void SetUp() override {
        LogicCommonSkillValuesTest::SetUp();
        // 891 is the damage text with target, percent and extra damage; 892 to 895 are the four
        // target words. 526 and 527 are the words for the actions 3 and 4 of the skill rows.
        Strings({{"891", "{0}:{1}%+{2}"}, {"892", "E1"}, {"893", "EA"}, {"894", "A1"}, {"895", "AA"},
                 {"908", "act {0}-{1}"}, {"961", "from {0}"}, {"962", "to {0}"}, {"526", "three"},
                 {"527", "four"}});
        // Bars separate the stages, a star the two values of one stage. The scale depends on the
        // type: DamAddHP shows both values in tenths, BeAttackedDam only the first (125*33 gives
        // 12.5/33), and AttrLv1 shows thousandths (1250 gives 1.25). Row 9 has no type, so its
        // text must not appear.
        Install<CSkillSpeAttrTable, CSkillSpeAttrTableFixture>({
            {{"m_nID", "1"},
             {"m_strType", "DamAddHP"},
             {"m_strSpeAttr", "500*30|250*45"},
             {"m_strDesc", "heal {0}/{1}"}},
            {{"m_nID", "4"}, {"m_strType", "BeAttackedDam"}, {"m_strSpeAttr", "125*33"}, {"m_strDesc", "hit {0}/{1}"}},
            {{"m_nID", "2"}, {"m_strType", "Dam"}, {"m_strSpeAttr", "75"}, {"m_strDesc", "dam {0}"}},
            {{"m_nID", "8"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "1250"}, {"m_strDesc", "lv1 {0}"}},
            {{"m_nID", "9"}, {"m_strSpeAttr", "10"}, {"m_strDesc", "never"}},
        });
        // Only the id, the target and the attribute differ between the rows. A difference in the
        // resulting text then comes from one of those two.
        const auto row = [](const char* id, const char* object, const char* spe) {
            return Cells{{"m_nID", id},
                         {"m_strType", "WaiGong"},
                         {"m_strSkilObjectType", object},
                         {"m_nSpeAttrID", spe},
                         {"m_fSkillPowerStartNum", "0.5"},
                         {"m_fSkillPowerUpNum", "0.1"},
                         {"m_nExtraDamage", "27"},
                         {"m_strAction", "3|4"},
                         {"m_nNextActID", "4"}};
        };
        // Rows 11 to 14 cover the four targets, each with another attribute type. Row 15 has no
        // target and a typeless attribute, 16 points to an attribute that does not exist, and 17
        // has none.
        Install<CSkillTable, CSkillTableFixture>({row("11", "DiFangDanTi", "1"), row("12", "DiFangQuanTi", "4"),
                                                  row("13", "WoFangDanTi", "2"), row("14", "WoFangQuanTi", "8"),
                                                  row("15", "", "9"), row("16", "DiFangDanTi", "77"),
                                                  row("17", "DiFangDanTi", "0")});
    }
    static const CSkillPair* SkillRow(std::int32_t id) { return CSkillTable::Instance()->GetSkillPair(id).get(); }
    // The damage text of a level-1 row of these modifiers: 0.5 x 100 and 27 / 1.35.
    static std::string Damage(const char* target) { return std::string(target) + ":50%+20"; }
};

TEST_F(LogicCommonSkillTextsTest, DamageTextWithTheSpecialAttributeByType) {
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(nullptr, 1, true, 0, 0), "");
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(11), 1, true, 0, 0), Damage("E1") + ",heal 50/3");
    // Level 11 is the second tier; a line break apart when not on one line.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(11), 11, false, 0, 0),
              "E1:60%+" + std::to_string(LogicCommon::GetExtraDam(11, 27, 0.0f, 0)) + "\nheal 25/4.5");
    // Level 0 reads the first tier; past the stages there is none.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(11), 0, true, 0, 0),
              "E1:50%+" + std::to_string(LogicCommon::GetExtraDam(0, 27, 0.0f, 0)) + ",heal 50/3");
    // Level 21 is two steps on, so the percent is 70, but the attribute has only two stages. Its
    // text goes, together with the comma before it.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(11), 21, true, 0, 0),
              "E1:70%+" + std::to_string(LogicCommon::GetExtraDam(21, 27, 0.0f, 0)));
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(12), 1, true, 0, 0), Damage("EA") + ",hit 12.5/33");
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(13), 1, true, 0, 0), Damage("A1") + ",dam 7.5");
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(14), 1, true, 0, 0), Damage("AA") + ",lv1 1.25");
    // No target kind, a type without a text, a missing or no attribute row.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(15), 1, true, 0, 0), Damage(""));
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(16), 1, true, 0, 0), Damage("E1"));
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(17), 1, true, 0, 0), Damage("E1"));
    // The secret's power shows in the percent, which is the runtime's float
    // text of 7 significant digits.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(17), 1, true, kSecret, 2), "E1:62%+20");
    // Level 1 of the secret adds 5 hundredths to the 50 percent; the extra damage of 20 is not
    // touched by it.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(17), 1, true, kSecret, 1), "E1:55%+20");
    // Without the damage text the attribute stands alone.
    Strings({});
    // The line break goes too, although one line was not asked for: a separator appears only
    // between two texts.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo(SkillRow(13), 1, false, 0, 0), "dam 7.5");
}

// The icon number serves as the id of a skill row, which gives the target and the attribute; power
// and extra damage come from the custom skill. So 1.5 shows as 150% and 270 / 1.35 as 200.
TEST_F(LogicCommonSkillTextsTest, CustomSkillTextTakesItsIconsRowAndItsOwnModifiers) {
    CCustomSkill custom;
    custom.nSkillIcon = 13;
    custom.fSkillPowerStartMod = 1.5f;
    custom.fSkillPowerUpMod = 0.25f;
    custom.nExtraDamage = 270;
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo_Custom(&custom, 1, true, 0, 0), "A1:150%+200,dam 7.5");
    // The second tier is past the attribute's one stage.
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo_Custom(&custom, 11, true, 0, 0),
              "A1:175%+" + std::to_string(LogicCommon::GetExtraDam(11, 270, 0.0f, 0)));
    // Without a row for the icon the whole text is empty, even though the custom skill has
    // modifiers of its own.
    custom.nSkillIcon = 99;
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo_Custom(&custom, 11, true, 0, 0), "");
    EXPECT_EQ(SkillLogicCommon::GetSkillSpeProInfo_Custom(nullptr, 11, true, 0, 0), "");
}

TEST_F(LogicCommonSkillTextsTest, ActionTextsOfAnOuterSkill) {
    // The number words are the string-table rows 523 + n.
    EXPECT_EQ(LogicCommon::GetSkillActString(SkillRow(11)), "act three-four");
    EXPECT_EQ(LogicCommon::GetSkillActStartString(SkillRow(11)), "from three");
    EXPECT_EQ(LogicCommon::GetSkillActEndString(SkillRow(11)), "to four");
    EXPECT_EQ(LogicCommon::GetSkillActString(nullptr), "");
    // A copy, so that the changed type does not reach the row in the table.
    CSkillPair other = *SkillRow(11);
    other.m_eSkillType = eSkill_Type::eType_XinFa;
    EXPECT_EQ(LogicCommon::GetSkillActString(&other), "");
    EXPECT_EQ(LogicCommon::GetSkillActStartString(&other), "");
    // A next action without a word: the chain and end texts are empty.
    CSkillPair noNext = *SkillRow(11);
    // Action 9 would need string 532, which is not loaded. The start text does not use the next
    // action and so stays.
    noNext.m_nNextActID = 9;
    EXPECT_EQ(LogicCommon::GetSkillActString(&noNext), "");
    EXPECT_EQ(LogicCommon::GetSkillActStartString(&noNext), "from three");
    EXPECT_EQ(LogicCommon::GetSkillActEndString(&noNext), "");
}

// A secret can be raised when the role holds at least the count listed for the current level and
// that count is above zero. A 0 in the list means there is no further level, not a free one.
TEST_F(LogicCommonSkillValuesTest, SecretsCanBeRaisedWithTheCopiesTheLevelNeeds) {
    // Secret 7 needs 1 to activate, 3 to leave level 1, nothing at level 2.
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(0, 0));
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(-7, 0));
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(99, 0));
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 0));
    // UpdateSecret sets the number held and does not add to it: the later call with 1 takes it
    // back down from 3.
    host->role->UpdateSecret(kSecret, 1);
    EXPECT_TRUE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 0));
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 1));
    host->role->UpdateSecret(kSecret, 3);
    EXPECT_TRUE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 1));
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 2));
    // A level past the end of the list counts as not raisable.
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 5));

    // Activated at level 2 it has nothing to reach; inactive it counts from 0.
    host->role->UpdateSecret(kSecret, 1);
    EXPECT_TRUE(SkillLogicCommon::IsHaveLvUpSecret());
    // The type numbers match the rows' skill types: 1 finds secret 7, 3 secret 8 and 2 secret 9.
    EXPECT_TRUE(SkillLogicCommon::IsHaveLvUpSecretByType(1));
    S_SecretActiveInfo active;
    active.nSecretID = kSecret;
    active.nLevel = 2;
    host->role->SetSecretActiveInfo(&active);
    EXPECT_TRUE(SkillLogicCommon::IsHaveLvUpSecret());  // inactive: still level 0
    active.bActive = true;
    // The info is handed over again after the flag changes. Now its level 2 counts, where the list
    // holds 0, so the one copy held no longer helps.
    host->role->SetSecretActiveInfo(&active);
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecret());
    // Secret 8 (movement) needs 4 at level 1.
    host->role->UpdateSecret(8, 4);
    S_SecretActiveInfo eight;
    eight.nSecretID = 8;
    eight.bActive = true;
    eight.nLevel = 1;
    host->role->SetSecretActiveInfo(&eight);
    EXPECT_TRUE(SkillLogicCommon::IsHaveLvUpSecret());
    EXPECT_TRUE(SkillLogicCommon::IsHaveLvUpSecretByType(3));
    // Secret 7 is still active at level 2, and secret 9 has no copy counts, so neither type has
    // anything to raise. The yes without a type comes from secret 8 alone.
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecretByType(1));
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecretByType(2));
    host->DropRole();
    EXPECT_FALSE(SkillLogicCommon::IsCanLvUpSecret(kSecret, 0)) << "without the role no copies are held";
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecret());

    // First a table without rows, then no table instance: both have to answer no.
    Install<CSkillSecretTable, CSkillSecretTableFixture>({});
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecret());
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecretByType(3));
    CSkillSecretTable::m_instance = nullptr;
    EXPECT_FALSE(SkillLogicCommon::IsHaveLvUpSecret());
}

}  // namespace
