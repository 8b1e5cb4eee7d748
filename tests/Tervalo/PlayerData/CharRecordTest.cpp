// The character record beside the file: every part made when absent, the
// local file copied out and sent back, and the two small records of the
// transfer.

#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Records/SCharInfo.h"
#include "Tervalo/Records/SCharInfo_Second.h"
#include "Tervalo/Records/SCompressData_HeroShop.h"
#include "Tervalo/Records/SDataInfo.h"
#include "tests/Tervalo/PlayerData/CharInfoTestSupport.h"
#include "tests/Tervalo/Records/RecordTestSupport.h"

namespace {

TEST_F(CharInfoTest, TheLocalFileGoesOutAsARecordAndComesBackTheSame) {
    // Built from JsonRaw, the record starts with its parts null, and a null source must leave them
    // so. A default-built SCharInfo, as used for the server record, already has its parts.
    SCharInfo none{JsonRaw{}};
    none.InitLocalData(nullptr);
    EXPECT_FALSE(none.baseinfo || none.masterinfo);

    CharInfo info;
    info.m_baseinfo->m_strIDFA = "idfa-0001";
    info.m_masterinfo->SetEnterBuildID(31);
    SCharInfo record{JsonRaw{}};
    // From a real file the same call makes all seven parts, including those for blocks this test
    // never touched.
    record.InitLocalData(&info);
    EXPECT_TRUE(record.baseinfo && record.iteminfo && record.heroinfo && record.otherinfo && record.waroffoginfo &&
                record.autoSceneinfo && record.masterinfo);

    CharInfo back;
    // The record passes through its JSON text before it is poured back, so a field that is copied
    // but not written or not read would be lost here.
    back.SetServerCharData(recordtest::Read<SCharInfo>(recordtest::Write(record)));
    EXPECT_EQ(back.m_baseinfo->m_strIDFA, "idfa-0001");
    EXPECT_EQ(back.m_masterinfo->GetEnterBuildID(), 31);
}

// Keys missing from the text must still give made parts, so that code using the record can follow
// the pointers without a check.
TEST(CharRecordTest, AnEmptyTextGivesEveryPart) {
    const auto whole = recordtest::Read<SCharInfo>("{}");
    EXPECT_TRUE(whole.baseinfo && whole.iteminfo && whole.heroinfo && whole.otherinfo && whole.waroffoginfo &&
                whole.autoSceneinfo && whole.masterinfo);
    const auto second = recordtest::Read<SCharInfo_Second>("{}");
    EXPECT_TRUE(second.iteminfo && second.heroinfo && second.waroffoginfo && second.autoSceneinfo);
}

TEST(CharRecordTest, TheKeyValueRecordReadsWholeNumbersAndZeroOtherwise) {
    const auto read = recordtest::Read<SDataInfo>(R"({"1KY":"7","2VE":"-12"})");
    EXPECT_EQ(read.nkey, 7);
    EXPECT_EQ(read.nValue, -12);
    // An empty text and a word are both unreadable as numbers. Each gives 0 and neither fails the
    // read.
    const auto unreadable = recordtest::Read<SDataInfo>(R"({"1KY":"","2VE":"many"})");
    EXPECT_EQ(unreadable.nkey, 0);
    EXPECT_EQ(unreadable.nValue, 0);
}

TEST(CharRecordTest, TheHeroShopBlockReservesLessAndReadsAsTheOther) {
    SCompressData_HeroShop shop;
    // A vector may reserve more than it was asked for, so the capacity is held between two bounds
    // instead of being compared with one value.
    EXPECT_GE(shop.m_nDataInfo.capacity(), 20000u);
    EXPECT_LT(shop.m_nDataInfo.capacity(), 60000u);
    // The first four bytes are the little-endian count 3 of data bytes, the next four the value 9
    // for nDataLength, then the data. The 9 is kept as given, although only three bytes follow.
    const std::vector<std::uint8_t> body{3, 0, 0, 0, 9, 0, 0, 0, 'a', 'b', 'c'};
    NativeCursor cursor(body.data(), body.size());
    ASSERT_TRUE(shop.Init(cursor));
    EXPECT_EQ(shop.nDataLength, 9);
    EXPECT_EQ(shop.m_nDataInfo, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

}  // namespace
