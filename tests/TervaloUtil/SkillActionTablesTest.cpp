// The skill action table (curves, hit-point feedback records, their compose
// and lookups) and the skill star table (material lists, star indexes and
// maxima, the lookups by star).

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillLvUpTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Load;
using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// Loads skill action rows and skill star rows from named cells and checks the records, lists and
// maxima built from them. LoadInfo and LoadStars each pair a table with its fixture, and LoadRows
// carries the text into a loaded table. The action tests follow a cell into records, through the
// lookups, and back into text; the star tests follow rows into indexes by skill and by quality.
// The star table also has a static material cap that one test lowers, so each test holds this
// guard, which restores defaults on entry and exit.
struct CleanSkillTables : CleanTables {
    CleanSkillTables() { Reset(); }
    ~CleanSkillTables() { Reset(); }
    static void Reset() {
        CSkillInfoTable::ResetStatics();
        CSkillLvUpTable::ResetStatics();
        CSkillLvUpTable::ResetToDefaults();
    }
};

template <class Table, class Fixture>
std::shared_ptr<Table> LoadRows(const std::vector<Cells>& rows) {
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    return Load<Table>(f.Text());
}

std::shared_ptr<CSkillInfoTable> LoadInfo(const std::vector<Cells>& rows) {
    return LoadRows<CSkillInfoTable, CSkillInfoTableFixture>(rows);
}

std::shared_ptr<CSkillLvUpTable> LoadStars(const std::vector<Cells>& rows) {
    return LoadRows<CSkillLvUpTable, CSkillLvUpTableFixture>(rows);
}

// Turns the points into pairs because std::pair brings the comparison that the vector checks rely
// on.
std::vector<std::pair<float, float>> Points(const std::vector<CurvePoint>& points) {
    std::vector<std::pair<float, float>> out;
    for (const CurvePoint& p : points) out.emplace_back(p.m_fTime, p.m_fValue);
    return out;
}

// ---- skill actions ----------------------------------------------------------

TEST(SkillInfoTable, CurvesStopAtAnEmptyPiece) {
    CleanSkillTables clean;
    const auto t = LoadInfo({
        {{"m_nID", "1"}, {"m_strBodyScaleChange", "0/1|0.5/2||1/3"}, {"m_strEffectFlySpeedCurvePoint", "0/1|1/2:0/3"}},
        {{"m_nID", "2"}, {"m_strBodyScaleChange", "0/1|x|2/3/4"}, {"m_strEffectFlySpeedCurvePoint", "0/1|:0/3"}},
        {{"m_nID", "3"}},
    });
    const CSkillInfoPair& one = *t->GetSkillInfoPair(1);
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(one.m_BodyScaleEffect.m_CurvePoints.has_value());
    // The empty third piece ends the curve, so the well-formed 1/3 behind it is not read.
    EXPECT_EQ(Points(*one.m_BodyScaleEffect.m_CurvePoints), (std::vector<std::pair<float, float>>{{0, 1}, {0.5f, 2}}));
    // A colon separates curves, a bar the points of one curve, and a slash time from value. So
    // 0/1|1/2:0/3 is a curve of two points followed by a curve of one.
    ASSERT_EQ(one.m_listEffectCurvePoint.size(), 2u);
    EXPECT_EQ(Points(*one.m_listEffectCurvePoint[0].m_CurvePoints), (std::vector<std::pair<float, float>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(Points(*one.m_listEffectCurvePoint[1].m_CurvePoints), (std::vector<std::pair<float, float>>{{0, 3}}));

    const CSkillInfoPair& two = *t->GetSkillInfoPair(2);
    EXPECT_EQ(Points(*two.m_BodyScaleEffect.m_CurvePoints), (std::vector<std::pair<float, float>>{{0, 1}}))
        << "pieces of another shape are skipped";
    // Stricter than the body-scale cell, which keeps the points before an empty piece: here the
    // first curve is lost although 0/1 came before the gap.
    EXPECT_TRUE(two.m_listEffectCurvePoint.empty()) << "an empty point ends the whole cell";
    EXPECT_FALSE(t->GetSkillInfoPair(3)->m_BodyScaleEffect.m_CurvePoints.has_value()) << "absent for an empty cell";
    EXPECT_TRUE(t->GetSkillInfoPair(3)->lstHitTime.empty());
}

TEST(SkillInfoTable, FeedbackCellsBecomeRecordsAndComposeBack) {
    CleanSkillTables clean;
    // Six parts split by colons: clip, cast effect, event name, parameters, move speed and time.
    // Parameters are split by bars, their fields by slashes and the three forces by stars. The
    // numbers are already in the form the composer writes, such as 0.25*0*1.5, so the text can be
    // compared unchanged after a round trip.
    const std::string full = "clip:5:ev:hit/3/act/1*2*3/0.5/2|miss/-1/back/0.25*0*1.5/-2/0:0.3:1.5";
    const auto t = LoadInfo({
        {{"m_nID", "1"}, {"m_strHitPointFeedback0", "clip:5:ev:"}, {"m_strHitPointFeedback1", "a:1:b"},
         {"m_strHitPointFeedback2", full}, {"m_strHitPointFeedback3", "d:4:e:"}, {"m_strHitPointFeedback4", "f:6:g:"}},
    });
    const CSkillInfoPair& row = *t->GetSkillInfoPair(1);
    // Column 0 ends in a colon and so has four parts, the last one empty, which is enough for a
    // record. Column 1 has three and gives none, so the record of column 2 becomes record 1.
    ASSERT_EQ(row.m_listHitPointReAction.size(), 2u) << "three parts add nothing; columns 57 and 58 are not parsed";
    const HitPointFeedback& plain = row.m_listHitPointReAction[0];
    EXPECT_EQ(plain.m_strClipName, "clip");
    EXPECT_EQ(plain.m_iCastEffectID, 5);
    EXPECT_EQ(plain.m_strPlayEffectEventName, "ev");
    ASSERT_TRUE(plain.m_ListFeedbackParam.has_value());
    // The list is present but empty, whereas a default-constructed HitPointFeedback has no list at
    // all.
    EXPECT_TRUE(plain.m_ListFeedbackParam->empty());
    EXPECT_FLOAT_EQ(plain.m_fMoveSpeed, 0.2f);
    EXPECT_FLOAT_EQ(plain.m_fTimeEffectCastToMove, 1.0f);

    const HitPointFeedback& rich = row.m_listHitPointReAction[1];
    EXPECT_FLOAT_EQ(rich.m_fMoveSpeed, 0.3f);
    EXPECT_FLOAT_EQ(rich.m_fTimeEffectCastToMove, 1.5f);
    ASSERT_EQ(rich.m_ListFeedbackParam->size(), 2u);
    const HitPointFeedbackParam& hit = (*rich.m_ListFeedbackParam)[0];
    EXPECT_EQ(hit.m_strEventName, "hit");
    EXPECT_EQ(hit.m_iFeedbackHitEffectID, 3);
    EXPECT_EQ(hit.m_strFeedbackActionName, "act");
    EXPECT_EQ(std::vector<float>({hit.m_fForcePush, hit.m_fForceUp, hit.m_fCriticalForce}),
              (std::vector<float>{1, 2, 3}));
    EXPECT_FLOAT_EQ(hit.m_fTranslate, 0.5f);
    EXPECT_EQ(hit.m_iCastType, 2);

    // The argument is a record number, not a column: record 1 was read from column 2.
    EXPECT_EQ(row.ComposeHitPointData(1), full);
    // The defaults for speed and time are written out, so the text is longer than the cell it came
    // from. The two colons in a row enclose the empty parameter list.
    EXPECT_EQ(row.ComposeHitPointData(0), "clip:5:ev::0.2:1");
    EXPECT_EQ(row.ComposeHitPointData(2), "");
    // Rewrites the five columns from the records, numbered without gaps. The full text moves from
    // column 2 to column 1, and the texts of columns 3 and 4, which gave no records, are replaced
    // by empty ones. The row is a reference into the table, so it shows the change.
    t->ComposeAllHitPointData();
    EXPECT_EQ(row.m_strHitPointFeedback0, "clip:5:ev::0.2:1");
    EXPECT_EQ(row.m_strHitPointFeedback1, full);
    EXPECT_EQ(row.m_strHitPointFeedback2, "");
    EXPECT_EQ(row.m_strHitPointFeedback3, "") << "empty past the last record";
    EXPECT_EQ(row.m_strHitPointFeedback4, "");
    // Compares addresses: GetMap hands out the table's own map, not a copy.
    EXPECT_EQ(&t->GetMap(), &t->m_dic);

    const auto shifted = LoadInfo({{{"m_nID", "2"}, {"m_strHitPointFeedback0", "a:1:b"},
                                    {"m_strHitPointFeedback1", "clip:5:ev:"}}});
    const auto& records = shifted->GetSkillInfoPair(2)->m_listHitPointReAction;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_strClipName, "clip") << "the next column's record is record 0";
}

TEST(SkillInfoTable, AParameterKeepsItsDefaultsWhereItsCellIsShort) {
    CleanSkillTables clean;
    LogCapture log;
    // Two numbers do not read here, the cast effect x and the move speed y. Both fields keep their
    // defaults, and the record itself is still added.
    const auto t = LoadInfo({{{"m_nID", "1"}, {"m_strHitPointFeedback0", "c:x:ev:hit||only/2/act/1*2:y"}}});
    const HitPointFeedback& record = t->GetSkillInfoPair(1)->m_listHitPointReAction.at(0);
    EXPECT_EQ(record.m_iCastEffectID, -1) << "a cast effect that does not read keeps its default";
    EXPECT_FLOAT_EQ(record.m_fMoveSpeed, 0.2f);
    ASSERT_EQ(record.m_ListFeedbackParam->size(), 2u) << "the empty piece is skipped";
    const HitPointFeedbackParam& bare = (*record.m_ListFeedbackParam)[0];
    EXPECT_EQ(bare.m_strEventName, "hit");
    EXPECT_EQ(bare.m_iCastType, -1);
    const HitPointFeedbackParam& shortForce = (*record.m_ListFeedbackParam)[1];
    EXPECT_EQ(shortForce.m_iFeedbackHitEffectID, 2);
    // The force part counts as a whole: 1*2 lacks a third piece, so not even its first number is
    // taken.
    EXPECT_EQ(shortForce.m_fForcePush, 0.0f) << "a force part of two pieces is not used";
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // The message names key and column. Column 54 is m_strHitPointFeedback0, the first of the five
    // feedback columns.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "csv/SkillInfo: key 1, column 54"));
}

TEST(SkillInfoTable, FeedbackLookupsWrapTheComboCounter) {
    CleanSkillTables clean;
    const auto t = LoadInfo({{{"m_nID", "1"}, {"m_strHitPointFeedback0", "a:7:first:hit/1|push/2"},
                              {"m_strHitPointFeedback1", "b:8:second:"}}});
    const CSkillInfoPair& row = *t->GetSkillInfoPair(1);
    struct Case {
        std::int32_t index;
        const char* name;
        bool found;
        std::int32_t written;
    };
    // With two records, index 2 equals the count and wraps to 0, and the wrapped value is written
    // back. Index 3 and the negative ones do not wrap; they find nothing and stay as they were.
    // Index 1 with the name first also fails, because the name is compared with the record at that
    // index and not searched for in the others.
    for (const Case& c : {Case{0, "first", true, 0}, Case{1, "second", true, 1}, Case{2, "first", true, 0},
                          Case{1, "first", false, 1}, Case{3, "first", false, 3}, Case{-1, "second", false, -1},
                          Case{-2, "first", false, -2}}) {
        std::int32_t index = c.index;
        const HitPointFeedback* record = row.FXStartFeedBackRecord(c.name, index);
        EXPECT_EQ(record != nullptr, c.found) << c.index << c.name;
        EXPECT_EQ(index, c.written) << c.index;

        // The first lookup may have changed the index, so it is set again before the second one.
        index = c.index;
        // A value that no record holds, which shows that a miss leaves the output alone. A hit
        // writes 7 or 8, the cast effect of the record found.
        std::int32_t castEffect = -5;
        EXPECT_EQ(row.HasActionNameRecord(c.name, castEffect, index), c.found) << c.index << c.name;
        EXPECT_EQ(castEffect, c.found ? (std::string(c.name) == "first" ? 7 : 8) : -5);
    }
    // Searches the parameters inside one record by event name; push/2 sits in record 0 and carries
    // hit effect 2.
    EXPECT_EQ(row.HasHitPointFeedbackRecord("push", 2)->m_iFeedbackHitEffectID, 2) << "2 wraps to record 0";
    EXPECT_EQ(row.HasHitPointFeedbackRecord("push", 1), nullptr);
    EXPECT_EQ(row.HasHitPointFeedbackRecord("push", 3), nullptr);
    EXPECT_EQ(row.HasHitPointFeedbackRecord("push", -1), nullptr);

    const auto none = LoadInfo({{{"m_nID", "2"}}});
    std::int32_t zero = 0;
    // With no records the index 0 equals the count, and wrapping it gives 0 again, so the lookup
    // must still notice that there is no record 0.
    EXPECT_EQ(none->GetSkillInfoPair(2)->FXStartFeedBackRecord("", zero), nullptr);
}

TEST(SkillInfoTable, EnumerationNamesAreLookedUpAtLoad) {
    CleanSkillTables clean;
    const auto t = LoadInfo({{{"m_nID", "1"}, {"m_strcostType", "NuQi|怒气"}, {"m_strattackType", "ZhaDan"},
                              {"m_strmiagcType", "ShanXing"}, {"m_strcameraEffectType", "SuoFang"},
                              {"m_ulevel", "-1"}}});
    const CSkillInfoPair& row = *t->GetSkillInfoPair(1);
    // The name is the text before the bar; a cell without a bar, like the ones below, is taken
    // whole.
    EXPECT_EQ(row.m_eCostType, eSkillInfo_costType::ecostType_NuQi);
    EXPECT_EQ(row.m_eAttackType, eSkillInfo_attackType::eattackType_ZhaDan);
    EXPECT_EQ(row.m_eMiagcType, eSkillInfo_miagcType::emiagcType_ShanXing);
    EXPECT_EQ(row.m_eCameraEffectType, eSkillInfo_cameraEffectType::ecameraEffectType_SuoFang);
    // Converting -1 to 32 unsigned bits wraps around to 4294967296 - 1.
    EXPECT_EQ(row.m_ulevel, 4294967295u) << "an unsigned field keeps the int cell's bits";
}

// ---- skill stars ------------------------------------------------------------

TEST(SkillLvUpTable, MaterialsExpandAndReturnsAddUp) {
    CleanSkillTables clean;
    const auto t = LoadStars({{{"m_nID", "1"}, {"m_strNeedMat", "1001*2|1002*1|1003*0|1004*-2|9"},
                               {"m_strReturnItem", "1001*2|1001*3"}}});
    const CSkillLvUpPair& row = *t->GetSkillLvUpPair(1);
    // Each material is repeated by its count: 1001 twice and 1002 once. Counts of 0 and -2 add
    // nothing, nor does the piece 9, which has no count.
    EXPECT_EQ(row.m_lstNeedMat, (std::vector<std::int32_t>{1001, 1001, 1002}));
    EXPECT_EQ(row.m_dicReturnItem.Count(), 1);
    // Return items are summed by id instead of repeated: 2 + 3 gives 5 under one key.
    EXPECT_EQ(*row.m_dicReturnItem.Find(1001), 5);
}

TEST(SkillLvUpTable, AMaterialCountAboveTheCapAddsTheCapsNumber) {
    CleanSkillTables clean;
    LogCapture log;
    const auto t = LoadStars({{{"m_nID", "7"}, {"m_strNeedMat", "1001*2000000000|1002*1"}}});
    const auto& need = t->GetSkillLvUpPair(7)->m_lstNeedMat;
    // The cap applies to a piece, not to the whole list: 10000 entries of 1001 are followed by the
    // one 1002.
    EXPECT_EQ(need.size(), 10001u);
    EXPECT_EQ(need.back(), 1002);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"1001*2000000000\" asks for 2000000000"));

    // The cap is static and is read while loading, so it has to be set before the table is loaded.
    // With 3, a piece asking for 5 adds three entries.
    CSkillLvUpTable::SetMaxNeedMatPerPiece(3);
    const auto small = LoadStars({{{"m_nID", "8"}, {"m_strNeedMat", "1001*5"}}});
    EXPECT_EQ(small->GetSkillLvUpPair(8)->m_lstNeedMat.size(), 3u);
    CSkillLvUpTable::ResetToDefaults();
    EXPECT_EQ(CSkillLvUpTable::MaxNeedMatPerPiece(), 10000);
}

TEST(SkillLvUpTable, StarRowsOfASkillAndOfItsQuality) {
    CleanSkillTables clean;
    const auto t = LoadStars({
        {{"m_nID", "1"}, {"m_nQuality", "3"}, {"m_nStarLevel", "5"}, {"m_nSkillID", "7"}},
        {{"m_nID", "2"}, {"m_nQuality", "3"}, {"m_nStarLevel", "6"}, {"m_nSkillID", "0"}},
        {{"m_nID", "3"}, {"m_nQuality", "3"}, {"m_nStarLevel", "2"}, {"m_nSkillID", "0"}},
        {{"m_nID", "4"}, {"m_nQuality", "2"}, {"m_nStarLevel", "0"}, {"m_nSkillID", "0"}},
        {{"m_nID", "5"}, {"m_nQuality", "3"}, {"m_nStarLevel", "6"}, {"m_nSkillID", "-1"}},
    });
    EXPECT_EQ(t->GetMaxStarBySkillID(7), 5);
    EXPECT_EQ(t->GetMaxStarByQuality(3), 6) << "rows of one skill count towards their quality too";
    EXPECT_EQ(t->GetMaxStarByQuality(2), 0) << "no star row of that quality";
    EXPECT_EQ(t->GetMaxStarBySkillID(8), 0);
    // Row 4 sets this minimum although its star level is 0, which leaves the maximum for quality 2
    // at 0.
    EXPECT_EQ(t->m_nMinQuality, 2);
    // A row of the skill itself is looked for first, by skill and star. The quality plays no part
    // then, so 1, 3 and 9 all lead to row 1.
    for (std::int32_t q : {1, 3, 9}) EXPECT_EQ(t->GetSkillLvUpByStar(7, q, 5)->m_nID, 1) << q;
    // Skill 7 has no row for star 6, so quality 3 decides. Row 5 has the same quality and star as
    // row 2 but does not take its place.
    EXPECT_EQ(t->GetSkillLvUpByStar(7, 3, 6)->m_nID, 2) << "falls back to the quality's rows";
    EXPECT_EQ(t->GetSkillLvUpByStar(0, 3, 2)->m_nID, 3);
    // Quality 4 has no rows, so the fallback ends in null.
    EXPECT_EQ(t->GetSkillLvUpByStar(7, 4, 6), nullptr);
    EXPECT_EQ(t->GetSkillLvUpByStar(0, 3, 5), nullptr) << "the skill's row is no quality row";

    // ClearData empties the row lists but not the maxima. Afterwards a maximum of 5 does not mean
    // that a row for star 5 can be found.
    t->ClearData();
    EXPECT_TRUE(t->m_dicSkillLvUp.Empty() && t->m_dicSkillID.Empty()) << "the row lists go with the rows";
    EXPECT_EQ(t->GetSkillLvUpByStar(7, 3, 5), nullptr);
    EXPECT_EQ(t->GetMaxStarBySkillID(7), 5) << "the maxima keep their values";
    EXPECT_EQ(t->GetMaxStarByQuality(3), 6);
    EXPECT_EQ(t->m_nMinQuality, 2);
}

TEST(SkillLvUpTable, FlatBonusesByFightAttribute) {
    CleanSkillTables clean;
    const auto t = LoadStars({{{"m_nID", "1"}, {"m_nHP", "10"}, {"m_nAttack", "14"}, {"m_nDef", "15"},
                               {"m_nDodge", "16"}, {"m_nHit", "17"}, {"m_nCrit", "18"}, {"m_nCritDef", "19"},
                               {"m_nDamDeep", "20"}, {"m_nWard", "21"}, {"m_nSpeed", "22"}}});
    const CSkillLvUpPair& row = *t->GetSkillLvUpPair(1);
    // The cells hold different values, so two swapped attributes would show up. The attribute
    // numbers have gaps: ward is 10 and speed is 14, while 2, 11 and numbers outside the range
    // answer 0.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {1, 10}, {3, 14}, {4, 15}, {5, 16}, {6, 17}, {7, 18}, {8, 19}, {9, 20}, {10, 21}, {14, 22},
        {0, 0},  {2, 0},  {11, 0}, {15, 0}, {-1, 0}};
    for (const auto& [index, value] : cases) EXPECT_EQ(row.GetLvUpValue(index), value) << index;
}

}  // namespace
