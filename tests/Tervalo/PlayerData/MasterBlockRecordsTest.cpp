// The small records the master block owns: reading, drunkenness, buildings,
// the treasure location and the NPC visits.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CBookDataInfo.h"
#include "Tervalo/PlayerData/CBookExpInfo.h"
#include "Tervalo/PlayerData/CEnterBuildInfo.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/PlayerData/CNpcVisitItem.h"
#include "Tervalo/PlayerData/CTreasureBox.h"
#include "Tervalo/PlayerData/CZuiJiuDataInfo.h"
#include "Tervalo/Records/S_BookExpInfo.h"
#include "Tervalo/Records/S_NpcVisitData.h"
#include "tests/Tervalo/StoredFormSupport.h"

namespace {

using storedform::Hex;
using storedform::PythonPack;
using storedform::Stored;

// Fills in the quality list alone, so type and time keep the values a new record starts with. A
// test that cares about them sets them afterwards.
CNpcVisitData Visit(std::vector<int32_t> qualities) {
    CNpcVisitData visit;
    visit.m_lstVisitQuality = std::move(qualities);
    return visit;
}

// Runs the record's own WriteData into a byte buffer and gives the result as hex, so it can be
// compared as text with what PythonPack makes of the same values. That checks field order and
// width together.
template <class R>
std::string StoredHex(const R& record) {
    return Hex(Stored([&record](StreamWrapper& s) { record.WriteData(s); }));
}

}  // namespace

// A new record and a cleared one are different states here: the book's item id goes from 1 to 0,
// and the two levels likewise.
TEST(MasterBlockRecordsTest, InitialAndClearedStates) {
    CBookDataInfo book;
    EXPECT_EQ(book.GetItemID(), 1);
    EXPECT_EQ(book.GetItemExp(), 0);
    book.Clear();
    EXPECT_EQ(book.GetItemID(), 0);

    CBookExpInfo reading;
    CZuiJiuDataInfo drink;
    EXPECT_EQ(reading.GetLevel(), 1);
    EXPECT_EQ(drink.GetLevel(), 1);
    drink.SetBuffID(4);
    reading.Clear();
    drink.Clear();
    EXPECT_EQ(reading.GetLevel(), 0);
    EXPECT_EQ(drink.GetLevel(), 0);
    EXPECT_EQ(drink.GetBuffID(), 0);
    // Init is the way back from Clear: level 0 becomes 1 again without building a new object.
    drink.Init();
    EXPECT_EQ(drink.GetLevel(), 1);
}

TEST(MasterBlockRecordsTest, VisitQualityQueries) {
    // The total leaves out the negative entry: 3 + 2 = 5, where a plain sum would give 4. The
    // count skips it too, giving 2 for three entries.
    const CNpcVisitData visit = Visit({3, -1, 2});
    EXPECT_EQ(visit.GetTotalQuality(), 5);
    EXPECT_EQ(visit.GetQualityCount(), 2);
    // Index 3 is one past the end and reads as 0, while index 1 hands out the raw -1. A result of
    // 0 therefore does not prove that the slot exists.
    EXPECT_EQ(visit.GetQualityByIndex(3), 0);
    EXPECT_EQ(visit.GetQualityByIndex(-1), 0);
    EXPECT_EQ(visit.GetQualityByIndex(1), -1);
    EXPECT_TRUE(visit.IsHaveQuality(3));
    EXPECT_FALSE(visit.IsHaveQuality(4));

    // The result maps a quality to how often it is needed: 3 appears twice, 2 once, and the 0 gets
    // no key, which leaves two entries.
    const auto need = Visit({3, 3, 0, 2}).GetNeedQuality();
    ASSERT_EQ(need.Count(), 2);
    EXPECT_EQ(need.Get(3), 2);
    EXPECT_EQ(need.Get(2), 1);
    EXPECT_TRUE(Visit({}).GetNeedQuality().Empty());
    EXPECT_EQ(Visit({}).GetTotalQuality(), 0);
    EXPECT_FALSE(Visit({0, -2}).IsHaveQuality(-5)) << "no quality above 0";
}

TEST(MasterBlockRecordsTest, StreamFormsMatchStruct) {
    CBookExpInfo reading;
    // The arguments are level, experience, type, but the type is stored first, so (4, 250, 3) goes
    // out as 3, 4, 250.
    reading.SetData(4, 250, 3);
    CBookDataInfo book;
    book.SetData(801, -7);
    CZuiJiuDataInfo drink;
    drink.SetExp(12);
    drink.SetZuiJiuValue(60);
    drink.SetBuffID(9001);
    CTreasureBox box;
    box.m_nItemID = 3301;
    box.m_nPosX = -12;
    box.m_nPosY = 48;
    box.m_nStationID = 7;
    box.m_nTreasureID = 2;
    CNpcVisitItem item;
    item.m_nVisitItemID = 66;
    item.m_bItemActive = true;
    CNpcVisitData visit = Visit({3, 0, 5});
    visit.m_nVisitType = 2;
    visit.m_nVisitTime = 1700000000123;

    EXPECT_EQ(StoredHex(reading), PythonPack("<qqq", "3, 4, 250"));
    EXPECT_EQ(StoredHex(book), PythonPack("<qq", "801, -7"));
    // The level was never set, so the leading 1 is the value a new record starts with.
    EXPECT_EQ(StoredHex(drink), PythonPack("<qqqq", "1, 12, 60, 9001"));
    EXPECT_EQ(StoredHex(box), PythonPack("<iiiii", "3301, -12, 48, 7, 2"));
    EXPECT_EQ(StoredHex(item), PythonPack("<i?", "66, True"));
    // Type, time, number of qualities, then the qualities. The "<" format has no padding, so the
    // int64 follows the first int32 directly and the record takes 4 + 8 + 4 + 3 * 4 = 28 bytes.
    EXPECT_EQ(StoredHex(visit), PythonPack("<iqiiii", "2, 1700000000123, 3, 3, 0, 5"));
}

TEST(MasterBlockRecordsTest, StreamFormsReadBackAndRefuseACutStream) {
    CNpcVisitData visit = Visit({3, 0, 5});
    visit.m_nVisitTime = 77;
    const auto bytes = Stored([&visit](StreamWrapper& s) { visit.WriteData(s); });
    // Starts with more entries than the stream holds, so leftovers would show if reading appended
    // to the list or overwrote only its front.
    CNpcVisitData read = Visit({9, 9, 9, 9});
    StreamWrapper in(bytes);
    ASSERT_TRUE(read.ReadData(in));
    EXPECT_EQ(read.m_lstVisitQuality, (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(read.m_nVisitTime, 77);

    // Takes 2 of the 28 bytes away: the count of 3 and two qualities are still whole and only the
    // last one is short. The list must nevertheless stay {1}, so a partly read list may not
    // replace the old one.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 2);
    CNpcVisitData kept = Visit({1});
    StreamWrapper short_in(cut);
    stage::LogCapture log;
    EXPECT_FALSE(kept.ReadData(short_in));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "CNpcVisitData.ReadData: the stream ends"));
    EXPECT_EQ(kept.m_lstVisitQuality, (std::vector<int32_t>{1}));

    CZuiJiuDataInfo drink;
    drink.SetBuffID(5);
    const auto drinkBytes = Stored([&drink](StreamWrapper& s) { drink.WriteData(s); });
    CZuiJiuDataInfo back;
    StreamWrapper drinkIn(drinkBytes);
    ASSERT_TRUE(back.ReadData(drinkIn));
    EXPECT_EQ(back.GetBuffID(), 5);
    EXPECT_EQ(back.GetLevel(), 1);
}

TEST(MasterBlockRecordsTest, ServerDataWithoutARecordChangesNothing) {
    CBookExpInfo reading;
    reading.SetData(4, 5, 6);
    reading.SetServerData(nullptr);
    EXPECT_EQ(reading.GetLevel(), 4);
    CNpcVisitData visit = Visit({2});
    visit.SetServerData(nullptr);
    EXPECT_EQ(visit.m_lstVisitQuality, (std::vector<int32_t>{2}));
    CEnterBuildInfo building;
    building.AddUnique(5);
    building.InitData(nullptr);
    EXPECT_EQ(building.lstEnterData, (std::vector<int32_t>{5}));

    // Only type and level are filled in. The experience of 5 set earlier has to become 0, which
    // shows that a server record replaces all three values and does not merge into them.
    S_BookExpInfo server;
    server.nType = 2;
    server.nLevel = 8;
    reading.SetServerData(&server);
    EXPECT_EQ(reading.GetType(), 2);
    EXPECT_EQ(reading.GetLevel(), 8);
    EXPECT_EQ(reading.GetExp(), 0);
}
