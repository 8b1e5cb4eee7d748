/*
 * Turns attribute records into hex and compares them with samples from an external script, so the
 * byte layout is pinned by something other than the class under test. The filled sample is read
 * back and written again, and hand-built hex checks repeated keys and oversized counts. The
 * remaining tests work on the record in memory: reading, setting, clearing, refusing numbers
 * outside the range and spreading the server's array over attribute numbers.
 */
#include "Fight/CCharAttr.h"

#include "Stage/core/LogSink.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The stream is held by a shared_ptr here as well as by the wrapper, so the bytes can still be
// fetched once Write3 is done. Hex text makes a mismatch readable in the test output.
std::string Section(const CCharAttr& attr) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    attr.Write3(w);
    return stage::ToHex(memory->ToArray());
}

// Within each record the numbers differ, so two swapped fields change the bytes, and the negative
// values exercise the sign. Key 501 is inserted twice to get a list of two entries.
CCharAttr Filled() {
    CCharAttr attr;
    attr.SetCharAttr(21, 5);
    attr.SetCharAttr(1, -7);
    attr.m_strTempMoney = 3;
    attr.m_strTempSilver = -4;
    attr.m_sMoneyChange = {1, 2, 3, 4, 5, 6, 7, 8};
    attr.m_lstMoneyWaitSyn.push_back({9, 10, 11, 12, 13, 14, 15, 16});
    attr.m_fTempTime = 1.5f;
    attr.InsertItemChange(501, CCharAttr::ItemChange{1, 2, 3, 4, 5});
    attr.InsertItemChange(501, CCharAttr::ItemChange{6, 7, 8, 9, 10});
    attr.InsertItemChange(77, std::nullopt);
    attr.m_dicItemChange.Set(502, CCharAttr::ItemChange{11, 12, 13, 14, 15});
    return attr;
}

using externaltool::FromHex;

TEST(CCharAttrTest, SectionMatchesStructAndRoundTrips) {
    const auto samples = externaltool::FixtureSamples("player_blocks.py");
    EXPECT_EQ(Section(CCharAttr{}), samples.at("attr_empty"));
    // 200 hex digits are 100 bytes, the size of a section whose lists are all empty.
    EXPECT_EQ(Section(CCharAttr{}).size(), 200u);
    EXPECT_EQ(Section(Filled()), samples.at("attr_filled"));

    const std::vector<std::uint8_t> bytes = FromHex(samples.at("attr_filled"));
    StreamWrapper r(bytes);
    CCharAttr back;
    ASSERT_TRUE(back.Read3(r));
    // The read must end exactly on the last byte, or whatever follows the section in a longer
    // stream would be read from the wrong place.
    EXPECT_EQ(r.GetOffset(), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(Section(back), samples.at("attr_filled"));
    EXPECT_EQ(back.GetCharAttr(1), -7);
    EXPECT_EQ(back.ItemWaitSyn().Get(501).size(), 2u);
}

TEST(CCharAttrTest, AnAttributeReadTwiceTakesTheLastValue) {
    // count 2: attribute 21 = 5, then 21 = 9; the rest of an empty section.
    std::string hex = "02000000" "15000000" "0500000000000000" "15000000" "0900000000000000";
    // Dropping eight hex digits removes the four-byte attribute count of the empty sample, which
    // the count of 2 above replaces.
    hex += externaltool::FixtureSamples("player_blocks.py").at("attr_empty").substr(8);
    const std::vector<std::uint8_t> bytes = FromHex(hex);
    StreamWrapper r(bytes);
    CCharAttr attr;
    // The value set beforehand must give way to the stream's, and the count of 1 below shows that
    // neither it nor the repeat leaves a second entry.
    attr.SetCharAttr(21, 1);
    ASSERT_TRUE(attr.Read3(r));
    EXPECT_EQ(attr.GetCharAttr(21), 9);
    EXPECT_EQ(attr.Attributes().Count(), 1);
}

TEST(CCharAttrTest, CountsPastTheRemainingBytesAreRefusedBeforeAllocating) {
    // A huge attribute count, then a huge money-change count after an empty
    // attribute list.
    for (const std::string& hex : {std::string("ffffff7f"), std::string("00000000") + std::string(16 * 2, '0') +
                                                                std::string(64 * 2, '0') + "ffffff7f"}) {
        // Read as little-endian, ffffff7f is 2147483647, the largest positive 32-bit count, so a
        // check against the remaining bytes has to come before any reservation.
        const std::vector<std::uint8_t> bytes = FromHex(hex);
        StreamWrapper r(bytes);
        stage::LogCapture capture;
        CCharAttr attr;
        EXPECT_FALSE(attr.Read3(r)) << hex;
        EXPECT_TRUE(attr.MoneyWaitSyn().empty());
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
}

TEST(CCharAttrTest, GetSetAndClear) {
    CCharAttr attr;
    EXPECT_EQ(attr.GetCharAttr(21), 0);
    EXPECT_TRUE(attr.SetCharAttr(21, 5));
    EXPECT_EQ(attr.GetCharAttr(21), 5);
    attr.SetTempMoney(12);
    attr.InsertItemChange(3, CCharAttr::ItemChange{});
    attr.Clear();
    EXPECT_EQ(attr.GetCharAttr(21), 0);
    EXPECT_EQ(attr.GetTempMoney(), 0);
    // Comparing whole sections also covers the item change, which has no getter check of its own
    // here.
    EXPECT_EQ(Section(attr), Section(CCharAttr{}));
}

TEST(CCharAttrTest, NumbersOutsideTheEnumerationAreRefusedAndLogged) {
    const struct {
        int number;
        const char* shown;
    } cases[] = {{38, "eCharAttr_Max"}, {0, "eCharAttr_None"}, {-3, "-3"}, {1000, "1000"}};
    // The log capture is made anew for each case, so the expected single entry belongs to that
    // case alone. 0 and 38 are refused although they have names; numbers without a name are logged
    // as digits.
    for (const auto& c : cases) {
        stage::LogCapture capture;
        CCharAttr attr;
        EXPECT_FALSE(attr.SetCharAttr(c.number, 1)) << c.number;
        EXPECT_EQ(attr.Attributes().Count(), 0);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].message,
                  std::string("SetCharAttr Failed! don't find the enumCharAttr Index =") + c.shown);
    }
}

TEST(CCharAttrTest, ServerArrayMapsToItsAttributes) {
    std::array<std::int64_t, 22> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = 100 + static_cast<std::int64_t>(k);
    // Without this the element would hold 104; a value outside the 100 to 121 run makes its move
    // to attribute 14 unmistakable.
    values[4] = 1201;
    CCharAttr attr;
    attr.SetCharAttr(4, 55);
    attr.SetServerData(values);
    // From element 5 on, the pairs follow number = element + 16, for example 5 to 21 and 21 to 37.
    // Element 4 breaks the run by going to 14, which leaves attribute 4 with its earlier 55.
    const std::array<std::pair<int, int>, 7> spots{{{1, 1}, {2, 2}, {3, 3}, {5, 21}, {12, 28}, {13, 29}, {21, 37}}};
    for (const auto& [element, number] : spots) EXPECT_EQ(attr.GetCharAttr(number), values[element]) << element;
    EXPECT_EQ(attr.GetCharAttr(14), 1201);
    EXPECT_EQ(attr.GetCharAttr(4), 55);
    EXPECT_EQ(attr.Attributes().Count(), 22);  // 21 set, hit points kept
}

}  // namespace
