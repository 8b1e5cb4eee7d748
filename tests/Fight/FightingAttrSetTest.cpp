/*
 * Pins down the arithmetic and bookkeeping of the two fight attribute sets, CFightingLV1 and
 * CFightingLV2. Each attribute is a record of six integer layers plus a cached final sum, and many
 * tests check when that cache is refreshed and when it is left stale. Tests fill records directly
 * or through UpdateSingleData, then read them back through GetData, the float getters or the
 * operators. Others cover what copies and streams carry, the name tables, and the union that
 * passes single values. The name tables are static, so the fixture resets them around each test.
 */
#include "Fight/CFightingLV1.h"
#include "Fight/CFightingLV2.h"
#include "HaldenEngine/DataWeight.h"

#include "Stage/core/LogSink.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <sstream>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using SStoreIntData = DataWeight::SStoreIntData;

DataWeight::SingleUnion Int(std::int32_t v) { return DataWeight::SingleUnion::FromInt(v); }

// The layers come in the record's own order. The tests below show the base first, the status layer
// third, the skill layer fourth and the auras last; the cached sum is separate and zero unless
// given.
SStoreIntData Layers(std::array<std::int32_t, 6> l, std::int32_t final = 0) {
    return SStoreIntData{l[0], l[1], l[2], l[3], l[4], l[5], final};
}

// Reset on both sides, so a test that loads the name tables neither finds old ones nor leaves its
// own behind.
class FightingAttrSetTest : public ::testing::Test {
protected:
    void SetUp() override { CFightingLV2::ResetStatics(); }
    void TearDown() override { CFightingLV2::ResetStatics(); }
};

TEST_F(FightingAttrSetTest, UpdateSingleDataAddsSetsOrReplacesTheRecord) {
    CFightingLV2 set("", -1, nullptr);
    set.Record(eFightingLV2_Attack) = Layers({5, 1, 2, 3, 4, 5}, 77);
    // The last argument chooses between adding and replacing: with false 5 + 10 gives 15, with
    // true the base becomes -4. The cached 77 is not touched either way.
    set.UpdateSingleData(eFightingLV2_Attack, Int(10), DataWeight::DataFlag_Base, false);
    EXPECT_EQ(set.Record(eFightingLV2_Attack), Layers({15, 1, 2, 3, 4, 5}, 77));
    set.UpdateSingleData(eFightingLV2_Attack, Int(-4), DataWeight::DataFlag_Base, true);
    EXPECT_EQ(set.Record(eFightingLV2_Attack), Layers({-4, 1, 2, 3, 4, 5}, 77));

    // The Max flag names no single layer. It replaces the whole record even when asked to add: the
    // base becomes 9, and the other layers and the cache go to zero.
    set.UpdateSingleData(eFightingLV2_Attack, Int(9), DataWeight::DataFlag_Max, false);
    EXPECT_EQ(set.Record(eFightingLV2_Attack), Layers({9, 0, 0, 0, 0, 0}, 0));
    EXPECT_EQ(set.GetData(eFightingLV2_Attack, DataWeight::DataFlag_Max), 9);
    EXPECT_EQ(set.Record(eFightingLV2_Attack).final, 0);  // reading the sum leaves the cache
    set.Updatefinal();
    EXPECT_EQ(set.Record(eFightingLV2_Attack).final, 9);

    // Out of range: nothing changes, reads give 0.
    set.UpdateSingleData(0, Int(1), 0, true);
    // The Max enumerator lies one past the last attribute, so it is as much out of range as 0.
    set.UpdateSingleData(eFightingLV2_Max, Int(1), 0, true);
    EXPECT_EQ(set.GetData(eFightingLV2_Max, 0), 0);
    EXPECT_EQ(set.GetData(-1, 6), 0);
}

TEST_F(FightingAttrSetTest, EveryBaseAttributeTakesTheSkillLayerAlone) {
    CFightingLV1 set(strDBType::Name(eDB_FightLV1), eDB_FightLV1, nullptr);
    for (int attr = eFightingLV1_WuXin; attr < eFightingLV1_Max; ++attr) {
        set.UpdateSingleData(attr, Int(attr), DataWeight::DataFlag_Base, true);
        // The base differs for each attribute, so a write to the wrong record would show. The
        // skill layer adds up to 100 + 1, and for attribute 2 the full sum is 103.
        set.UpdateSingleData(attr, Int(100), DataWeight::DataFlag_skill, false);
        set.UpdateSingleData(attr, Int(1), DataWeight::DataFlag_skill, false);
        EXPECT_EQ(set.Record(attr), Layers({attr, 0, 0, 101, 0, 0})) << attr;
        EXPECT_EQ(set.GetData(attr, DataWeight::DataFlag_skill), 101);
        EXPECT_EQ(set.GetData(attr, DataWeight::DataFlag_Max), attr + 101);
    }
    EXPECT_EQ(set.GetData(eFightingLV1_Max, 6), 0);
}

TEST_F(FightingAttrSetTest, ClearsEmptyLayersAndKeepTheCachedFinal) {
    CFightingLV2 set("", -1, nullptr);
    set.Record(eFightingLV2_Hit) = Layers({1, 2, 3, 4, 5, 6});
    set.Updatefinal();
    set.Clear_status_extra();
    // The cached 21 is 1 + 2 + 3 + 4 + 5 + 6. Clearing the 3 leaves it alone, so the cache is out
    // of date until Updatefinal runs.
    EXPECT_EQ(set.Record(eFightingLV2_Hit), Layers({1, 2, 0, 4, 5, 6}, 21));
    set.Clear(DataWeight::DataFlag_auras);
    set.Clear(DataWeight::DataFlag_Max);  // not a layer: nothing
    set.Clear(-1);
    EXPECT_EQ(set.Record(eFightingLV2_Hit), Layers({1, 2, 0, 4, 5, 0}, 21));
    set.Clear();
    // After a full clear the live sum is already 0 while the cache still says 21; code that reads
    // the cached field must call Updatefinal first.
    EXPECT_EQ(set.GetData(eFightingLV2_Hit, 6), 0);
    EXPECT_EQ(set.Record(eFightingLV2_Hit).final, 21);
    set.Updatefinal();
    EXPECT_EQ(set.Record(eFightingLV2_Hit).final, 0);
}

TEST_F(FightingAttrSetTest, GetFloatDataExFollowsTheAttributeUnits) {
    CFightingLV2 set("", -1, nullptr);
    // The layers sum to 1000, and the percentage record sums to 250 thousandths, so the result is
    // 1000 * 1.25 = 1250.
    set.Record(eFightingLV2_HPMax) = Layers({600, 400, 0, 0, 0, 0});
    set.Record(eFightingLV2_HPMaxPer) = Layers({200, 0, 0, 50, 0, 0});
    set.Record(eFightingLV2_DefPer) = Layers({70, 0, 0, 0, 0, 5});
    set.Record(eFightingLV2_Speed) = Layers({30, 0, 0, 0, 0, 3});
    set.Record(eFightingLV2_MP) = Layers({8, 1, 0, 0, 0, 0});

    LogCapture log;
    EXPECT_FLOAT_EQ(set.GetFloatDataEx(eFightingLV2_HPMax), 1250.0f);
    EXPECT_EQ(set.Record(eFightingLV2_HPMax).final, 1000);  // both records refreshed
    EXPECT_EQ(set.Record(eFightingLV2_HPMaxPer).final, 250);
    EXPECT_EQ(set.GetFloatDataEx(eFightingLV2_DefPer), 75.0f / 1000.0f);
    EXPECT_FLOAT_EQ(set.GetFloatDataEx(eFightingLV2_DefPer), 0.075f);
    // Speed comes back as its plain sum, 30 + 3, while DefPer above is divided by 1000.
    EXPECT_EQ(set.GetFloatDataEx(eFightingLV2_Speed), 33.0f);
    EXPECT_EQ(set.GetFloatDataEx(eFightingLV2_MPMax), 0.0f);
    // The zero for MPMax is a real value and not an error, so nothing has been logged up to here.
    EXPECT_EQ(log.Count(), 0u);

    // GetFloatDataEx does not serve MP: it logs an error and returns -1, although the plain getter
    // reads the same record as 8 + 1 = 9.
    EXPECT_EQ(set.GetFloatDataEx(eFightingLV2_MP), -1.0f);
    EXPECT_EQ(set.GetFloatData(eFightingLV2_MP), 9.0f);
    EXPECT_EQ(set.GetFloatData(eFightingLV2_Max), -1.0f);
    EXPECT_EQ(set.GetFloatDataEx(99), -1.0f);
    // One message per failed read, in call order. A value with no enumerator is logged as its bare
    // number.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"严重错误!找不到当前类型 attrType=eFightingLV2_MP",
                                                         "严重错误!找不到当前类型 attrType=eFightingLV2_Max",
                                                         "严重错误!找不到当前类型 attrType=99"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "attrType=99"));
}

TEST_F(FightingAttrSetTest, ScalingTruncatesThroughSinglePrecisionAndSaturates) {
    struct Case {
        std::array<std::int32_t, 6> layers;
        float factor;
        std::array<std::int32_t, 6> scaled;
        std::int32_t final;
    };
    // Each layer goes to float, is multiplied, and is cut towards zero: 3 * 0.5 gives 1 and -3 *
    // 0.5 gives -1. 16777217 is 2^24 + 1, which a float cannot hold, so it drops by one even at
    // factor 1. Products out of range stop at the integer limits, and the final is the sum of the
    // scaled layers: the largest plus the smallest integer is -1.
    const Case cases[] = {
        {{3, -3, 0, 0, 0, 1}, 0.5f, {1, -1, 0, 0, 0, 0}, 0},
        {{16777217, 0, 0, 0, 0, 0}, 1.0f, {16777216, 0, 0, 0, 0, 0}, 16777216},
        {{INT32_MAX, INT32_MIN, 0, 0, 0, 0}, 2.0f, {INT32_MAX, INT32_MIN, 0, 0, 0, 0}, -1},
        {{INT32_MAX, 0, 0, 0, 0, 0}, 1.0f, {INT32_MAX, 0, 0, 0, 0, 0}, INT32_MAX},  // 2^31 in float
        {{7, 0, 0, 0, 0, 0}, -1.0f, {-7, 0, 0, 0, 0, 0}, -7},
    };
    for (const Case& c : cases) {
        CFightingLV2 set(strDBType::Name(eDB_FightLV2), eDB_FightLV2, nullptr);
        // The cached 12345 matches no sum, so a result that scaled or copied the cache would be
        // noticed.
        set.Record(eFightingLV2_Def) = Layers(c.layers, 12345);
        const CFightingLV2 scaled = set * c.factor;
        EXPECT_EQ(scaled.Record(eFightingLV2_Def), Layers(c.scaled, c.final)) << c.layers[0] << " x" << c.factor;
        EXPECT_EQ(set.Record(eFightingLV2_Def), Layers(c.layers, 12345));  // operand untouched
        // The operand has a type and a name, but the product has neither.
        EXPECT_EQ(scaled.GetBlockType(), -1);
        EXPECT_EQ(scaled.m_strBlockType, "");
    }
}

TEST_F(FightingAttrSetTest, SumsWrapAndIgnoreStaleFinals) {
    CFightingLV1 a(strDBType::Name(eDB_FightLV1), eDB_FightLV1, nullptr);
    CFightingLV1 b("", -1, nullptr);
    a.Record(eFightingLV1_BiLi) = Layers({INT32_MAX, 1, 0, 0, 0, 0}, 5);
    b.Record(eFightingLV1_BiLi) = Layers({1, 2, 3, 0, 0, 0}, 99);
    const CFightingLV1 sum = a + b;
    // Addition wraps where scaling saturates: the largest integer plus 1 becomes the smallest. The
    // final is summed afresh from the new layers, so the stale 5 and 99 play no part.
    EXPECT_EQ(sum.Record(eFightingLV1_BiLi), Layers({INT32_MIN, 3, 3, 0, 0, 0}, INT32_MIN + 6));
    EXPECT_EQ(sum.GetBlockType(), -1);

    const SStoreIntData s = Layers({1, 2, 3, 4, 5, 6}, -8) + Layers({10, 20, 30, 40, 50, 60}, 3);
    // 231 is the sum of the six new layers; adding the two cached finals would give -5.
    EXPECT_EQ(s, Layers({11, 22, 33, 44, 55, 66}, 231));
}

TEST_F(FightingAttrSetTest, CopiesAreAnonymousAndHeroSetsAreBareHeaders) {
    DataBlockFactoryManager registry;
    CFightingLV1 lv1(strDBType::Name(eDB_FightLV1), eDB_FightLV1, &registry);
    CFightingLV2 lv2(strDBType::Name(eDB_FightLV2), eDB_FightLV2, &registry);
    lv2.Record(eFightingLV2_HP) = Layers({5, 0, 0, 0, 0, 0}, 5);

    // The copy takes over the records, cached finals included, but not the block's type, name or
    // creator.
    const CFightingLV2 copy(lv2);
    EXPECT_EQ(copy.GetBlockType(), -1);
    EXPECT_EQ(copy.m_strBlockType, "");
    EXPECT_EQ(copy.m_pCreate, nullptr);
    EXPECT_EQ(copy.m_uVersion, 1u);
    EXPECT_EQ(copy.Record(eFightingLV2_HP), lv2.Record(eFightingLV2_HP));
    EXPECT_EQ(CFightingLV1(lv1).GetBlockType(), -1);

    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    EXPECT_TRUE(lv1.WriteBlockHeader(w));
    EXPECT_TRUE(lv1.WriteBlockData(w));
    EXPECT_TRUE(lv2.WriteBlockHeader(w));
    EXPECT_TRUE(lv2.WriteBlockData(w));
    // A header is the name's length as four little-endian bytes, the name, and the version in four
    // more: 16 bytes in all.
    const std::vector<std::uint8_t> header1{8, 0, 0, 0, 'f', 'i', 'g', 'h', 't', 'l', 'v', '1', 1, 0, 0, 0};
    std::vector<std::uint8_t> expected = header1;
    expected.insert(expected.end(), header1.begin(), header1.end());
    // The last four bytes are the version, so the fifth from the end is the digit that ends the
    // second name. The expected stream has 32 bytes, which means WriteBlockData adds nothing even
    // though lv2 holds an HP record.
    expected[expected.size() - 5] = '2';
    EXPECT_EQ(memory->ToArray(), expected);
    EXPECT_EQ(lv1.GetBlockType(), 14);
    EXPECT_EQ(lv2.GetBlockType(), 15);
}

TEST_F(FightingAttrSetTest, NameTablesAreEmptyUntilLoadedThenExact) {
    // Before LoadString runs, even a valid name gives 0 and a valid attribute has no known type.
    EXPECT_EQ(CFightingLV2::GetType("Attack"), 0);
    EXPECT_EQ(CFightingLV2::GetDataType(eFightingLV2_Attack), CsvEx::TypeUnknown);

    CFightingLV2::LoadString();
    struct Case {
        const char* name;
        int type;
    };
    // English names and Chinese captions lead to the same number. The match is exact, so a
    // lower-case letter or a trailing space gives 0.
    const Case cases[] = {
        {"Attack", 3},       {"攻击", 3},         {"attack", 0},          {"", 0},   {"HPMax", 1},
        {"生命上限", 1},     {"UniqueSkillPer", 34}, {"绝技百分比", 34},  {"伤害反弹%", 30}, {"Attack ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CFightingLV2::GetType(c.name), c.type) << c.name;
    for (int attr = 1; attr < eFightingLV2_Max; ++attr) {
        EXPECT_EQ(CFightingLV2::GetDataType(attr), CsvEx::TypeInt) << attr;
    }
    EXPECT_EQ(CFightingLV2::GetDataType(0), CsvEx::TypeUnknown);
    EXPECT_EQ(CFightingLV2::GetDataType(35), CsvEx::TypeUnknown);

    // Starting values that no lookup here returns, so an untouched output can be told from a
    // written one. An empty name leaves both as they are, while an unknown name overwrites them
    // with 0 and TypeUnknown.
    int fightType = 77;
    CsvEx::eTypes type = CsvEx::TypeBool;
    CFightingLV2::GetType("", fightType, type);
    EXPECT_EQ(fightType, 77);
    EXPECT_EQ(type, CsvEx::TypeBool);
    CFightingLV2::GetType("防御", fightType, type);
    EXPECT_EQ(fightType, eFightingLV2_Def);
    EXPECT_EQ(type, CsvEx::TypeInt);
    CFightingLV2::GetType("nope", fightType, type);
    EXPECT_EQ(fightType, 0);
    EXPECT_EQ(type, CsvEx::TypeUnknown);
}

TEST_F(FightingAttrSetTest, SingleUnionViewsMatchPythonStruct) {
    // The stored bits are 0xFEDCBA9876543211, so each narrower view reads a different low part:
    // the byte is 0x11 = 17 and the short is 0x3211 = 12817. Python unpacks the same little-endian
    // bytes as an independent check.
    DataWeight::SingleUnion u = DataWeight::SingleUnion::FromLong(-0x0123456789ABCDEFLL);
    const std::string script =
        "import struct; b = struct.pack('<q', -0x0123456789ABCDEF); "
        "print(struct.unpack_from('<b', b)[0], struct.unpack_from('<h', b)[0], "
        "struct.unpack_from('<i', b)[0], repr(struct.unpack_from('<f', b)[0]))";
    const auto r = externaltool::RunCommand(externaltool::Python() + " -c \"" + script + "\"");
    // Without the script's output there is nothing to compare, so the test stops here.
    ASSERT_EQ(r.status, 0);
    char fText[64];
    std::snprintf(fText, sizeof fText, "%.17g", static_cast<double>(u._fVal()));
    std::istringstream py(r.out);
    // Read as int, because extracting into an 8-bit type would take a single character instead of
    // a number.
    int sb = 0, sh = 0;
    long long i = 0;
    double f = 0;
    py >> sb >> sh >> i >> f;
    EXPECT_EQ(u._sbVal(), sb);
    EXPECT_EQ(u._shVal(), sh);
    EXPECT_EQ(u._iVal(), i);
    // Widening a float to double is exact and Python's repr reads back to the same double, so
    // strict equality holds.
    EXPECT_EQ(static_cast<double>(u._fVal()), f) << fText;

    u.Set_iVal(-2);
    // Only the low 32 bits are replaced; the upper half keeps 0xFEDCBA98 from the first value.
    EXPECT_EQ(u._lVal(), (-0x0123456789ABCDEFLL & ~0xFFFFFFFFLL) | 0xFFFFFFFELL);
    u.Set_fVal(1.5f);
    EXPECT_EQ(u._iVal(), 0x3FC00000);
    // Unlike the narrow setters, Clear wipes the upper half as well.
    u.Clear();
    EXPECT_EQ(u._lVal(), 0);
}

}  // namespace
