// The equipment, equipment quality, intensify and quality tables: the base
// value in single precision, the forging draw, the recipe maps and the
// tables' maxima.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CEquipQualityTableFixture.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CIntensifyTableFixture.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::Load;
using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// The statics of the four tables are dropped before and after each test, on top of what
// CleanTables does. The base is built first and destroyed last, so both resets run while its
// set-up is in force.
struct CleanEquip : tabletest::CleanTables {
    CleanEquip() { Reset(); }
    ~CleanEquip() { Reset(); }
    static void Reset() {
        CEquipTable::ResetStatics();
        CEquipQualityTable::ResetStatics();
        CIntensifyTable::ResetStatics();
        CQualityTable::ResetStatics();
    }
};

// The rows go into the instance that CsvManager holds, which is where the equipment rows find
// their quality and intensify scales. The tables must be registered first, because the result of
// GetOrCreateGetCsv is used without a check.
template <class Fixture>
void Register(std::uint32_t number, std::string_view csvName, const std::vector<Cells>& rows) {
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    const std::string text = f.Text();
    CsvManager::GetInstance().GetOrCreateGetCsv(number)->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8,
                                                               csvName);
}

std::shared_ptr<CEquipTable> LoadEquip(const std::vector<Cells>& rows) {
    CEquipTableFixture f;
    for (const Cells& r : rows) f.Row(r);
    return Load<CEquipTable>(f.Text());
}

// A fresh deck of 100 whose first card is r: position 0 swaps with r, the
// rest with themselves.
void QueueFirstCard(int r) {
    auto& chance = stage::ChanceSource::GetInstance();
    // One shuffle takes a hundred draws, this one and the ninety-nine of the loop, so a full set
    // has to be queued for each forging draw.
    chance.QueueDraws({r});
    for (int i = 1; i < 100; ++i) chance.QueueDraws({i});
}

TEST(EquipTables, BaseValueIsScaledInSinglePrecisionAndRaised) {
    CleanEquip clean;
    AllTableDefines::RegisteAllTables();
    Register<CEquipQualityTableFixture>(CEquipQualityTable::kNumber, CEquipQualityTable::kCsvName,
                                        {{{"m_nQuality", "2"}, {"m_fQiHuaScale", "1.1"}},
                                         {{"m_nQuality", "3"}, {"m_fQiHuaScale", "1"}}});
    Register<CIntensifyTableFixture>(CIntensifyTable::kNumber, CIntensifyTable::kCsvName,
                                     {{{"m_nLevel", "4"}, {"m_fAttack", "0.8"}, {"m_fDef", "1.5"}, {"m_fHp", "2"}}});
    // The properties are type and value: 3 is attack, 4 defence and 7 crit. Defence is listed
    // twice so that one entry can be tried with an intensify row and the other without.
    const auto t = LoadEquip({{{"m_nID", "1"}, {"m_strBasePro", "3*15|4*10|4*10|7*10"}}});
    const auto& row = *t->GetEquipPair(1);
    struct Case {
        std::int32_t index, quality, level, value;
        const char* what;
    };
    // The value is base times quality scale times intensify scale, rounded up, with a missing row
    // or a scale below 1.0 counting as 1.0. The third case guards the float arithmetic: 1.1 as a
    // float is slightly above 1.1, so in double the product stays just over 11 and rounds up to
    // 12, while in single precision it becomes exactly 11.
    const Case cases[] = {
        {0, 2, 4, 17, "15 at 1.1, attack scale 0.8 taken as 1.0: 16.5 up to 17"},
        {1, 3, 4, 15, "10 at 1.0 and defence scale 1.5"},
        {2, 2, 9, 11, "10 at 1.1 without an intensify row: 11 in single precision (12 in double)"},
        {3, 9, 4, 10, "no quality row: 1.0; crit has no intensify scale"},
        {4, 2, 4, 0, "no base property at the index"},
    };
    for (const Case& c : cases) EXPECT_EQ(row.GetBaseValue(c.index, c.quality, c.level), c.value) << c.what;
    // Property 1 reads the m_fHp column, hence 2. Property 2 has no column of its own in the row
    // and falls back to 1.0.
    EXPECT_EQ(CIntensifyTable::GetScaleOf(4, 1), 2.0f);
    EXPECT_EQ(CIntensifyTable::Instance()->GetIntensifyPair(4)->GetIntensifyScale(2), 1.0f);
}

TEST(EquipTables, ForgingDrawGuaranteesTheSpecialMaterialsQuality) {
    CleanEquip clean;
    // The weights belong to qualities 1, 2, 3 in order, so in the first row the cards 0 to 49 draw
    // quality 1 or 2 and the cards from 50 on draw quality 3.
    const auto t = LoadEquip({{{"m_nID", "1"}, {"m_strQualityRate", "20|30|50"}},
                              {{"m_nID", "2"}, {"m_strQualityRate", "0|100"}},
                              {{"m_nID", "3"}, {"m_strQualityRate", "-5|20|30|50"}}});
    const auto& row = *t->GetEquipPair(1);
    // The cards stand on both sides of the limits at 20 and 50 and at the two ends of the deck.
    for (int r : {0, 19, 20, 49, 50, 99}) {
        QueueFirstCard(r);
        EXPECT_EQ(row.RandQuality(0), 0) << r;
        QueueFirstCard(r);
        // With material 1 a draw of quality 1 or 2 is lifted to 3, and a draw that is already 3
        // gives 0. With material 3 the result is 5 for every card, and without a material it is 0.
        EXPECT_EQ(row.RandQuality(1), r < 50 ? 3 : 0) << r;
        QueueFirstCard(r);
        EXPECT_EQ(row.RandQuality(3), 5) << r;
        QueueFirstCard(r);
        EXPECT_EQ(t->GetEquipPair(2)->RandQuality(1), 3) << "weights 0, 100 draw quality 2; " << r;
    }
    // Dropping the negative weight moves the others up one place, so 20 becomes the weight of
    // quality 1.
    EXPECT_EQ(t->GetEquipPair(3)->m_lstQualityRate, (std::vector<std::int32_t>{20, 30, 50})) << "the negative dropped";
}

TEST(EquipTables, RecipeMapsAndPropertyLookups) {
    CleanEquip clean;
    const auto t = LoadEquip({{{"m_nID", "1"},
                               {"m_strNeedItem", "7*2|7*3"},
                               {"m_strNeedMaterial", "5*1|6*2|8*1"},
                               {"m_strAddAttackRange", "3|9"},
                               {"m_strAddHPRange", "3|9|12"},
                               {"m_strBasePro", "3*15|9"}},
                              {{"m_nID", "2"}, {"m_strNeedMaterial", "5*1"}}});
    const auto& row = *t->GetEquipPair(1);
    // The same item listed twice is added up under one key: 2 and 3 make 5.
    EXPECT_EQ(std::vector(row.m_dicNeedItem.begin(), row.m_dicNeedItem.end()),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 5}}));
    // The -1 shows whether a call writes its outputs at all. An index other than 0 leaves them
    // alone, so a caller has to set them beforehand.
    std::int32_t id = -1, count = -1;
    row.GetNeedItem(1, id, count);
    EXPECT_EQ(std::make_pair(id, count), std::make_pair(-1, -1)) << "only index 0";
    row.GetNeedItem(0, id, count);
    EXPECT_EQ(std::make_pair(id, count), std::make_pair(7, 5));

    // Besides material 5 the first row needs 6 and 8, and the answer is 8. The second row needs
    // nothing else, which gives 0.
    EXPECT_EQ(row.GetOtherMatID(5, 1), 8);
    EXPECT_EQ(t->GetEquipPair(2)->GetOtherMatID(5, 1), 0);
    // Both rows use material 5 and the first one wins. A material that no row uses gives 0.
    EXPECT_EQ(t->GetEquipByMat(5), 1);
    EXPECT_EQ(t->GetEquipByMat(6), 1);
    EXPECT_EQ(t->GetEquipByMat(99), 0);

    std::int32_t lo = -1, hi = -1;
    row.GetProRange(3, lo, hi);
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(3, 9));
    // A range must have exactly two pieces. 3|9|12 counts as empty and writes 0 and 0, unlike the
    // properties 2 and 14 below, which write nothing.
    row.GetProRange(1, lo, hi);
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(0, 0)) << "a range of three pieces";
    lo = hi = -1;
    row.GetProRange(2, lo, hi);
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(-1, -1));
    row.GetProRange(14, lo, hi);
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(-1, -1));

    // The 9 without a value is dropped from 3*15|9, leaving index 0 alone. Past the end GetBasePro
    // writes zeros, whereas GetBaseProByIndex returns null and must be checked.
    EXPECT_EQ(row.GetBaseProCount(), 1);
    std::int32_t type = -1, value = -1;
    row.GetBasePro(1, type, value);
    EXPECT_EQ(std::make_pair(type, value), std::make_pair(0, 0));
    EXPECT_EQ(row.GetBaseProByIndex(1), nullptr);
    EXPECT_EQ(row.GetBaseProByIndex(0)->m_nProValue, 15);
}

TEST(EquipTables, QualityMaximaAndPillLimits) {
    CleanEquip clean;
    CEquipQualityTableFixture eq;
    // The highest quality stands in the middle, so neither the first nor the last row can pass for
    // the maximum.
    eq.Row({{"m_nQuality", "0"}}).Row({{"m_nQuality", "5"}}).Row({{"m_nQuality", "3"}});
    auto equipQuality = Load<CEquipQualityTable>(eq.Text());
    CQualityTableFixture q;
    q.Row({{"m_nQuality", "4"}, {"m_nMaxCount", "9"}});
    auto quality = Load<CQualityTable>(q.Text());
    EXPECT_EQ(equipQuality->m_nMaxEquipQuality, 5);
    EXPECT_EQ(quality->m_nMaxQuality, 4);
    EXPECT_EQ(quality->GetMaxCount(4), 9);
    EXPECT_EQ(quality->GetMaxCount(2), 0);
    // The two tables differ on clearing: the equipment maximum outlives its rows, while the other
    // goes back to 1, the value both have when newly created.
    equipQuality->ClearData();
    quality->ClearData();
    EXPECT_EQ(equipQuality->m_nMaxEquipQuality, 5) << "kept";
    EXPECT_EQ(quality->m_nMaxQuality, 1) << "reset";
    EXPECT_EQ(std::static_pointer_cast<CQualityTable>(CQualityTable::CreateTable())->m_nMaxQuality, 1);
    EXPECT_EQ(std::static_pointer_cast<CEquipQualityTable>(CEquipQualityTable::CreateTable())->m_nMaxEquipQuality, 1);
}

}  // namespace
