// The lucky-draw records against the forms python3's struct writes: the
// device id's 64-byte field (cut after a whole character, no terminator
// when filled), the numbers, the extended form's flag byte, and reading the
// JSON slots of the extended form.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tervalo/Records/CLuckyDraw.h"
#include "Tervalo/Records/CLuckyDrawEX.h"
#include "Utilites/Streams/NativeCursor.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// The static map is filled on the first call, so the fixture script runs once however many tests
// ask. The returned reference stays valid for the rest of the run, which lets callers keep
// references to single samples.
const std::map<std::string, std::string>& DrawSamples() {
    static const std::map<std::string, std::string> samples = externaltool::FixtureSamples("lucky_draw.py");
    return samples;
}

template <class R>
std::string WrittenForm(const R& record, std::size_t size) {
    // The buffer starts as 0xAB and not zero, so padding that Write fails to clear shows up as a
    // difference from the sample.
    std::vector<std::uint8_t> bytes(size, 0xAB);
    NativeCursor cursor(bytes.data(), bytes.size());
    EXPECT_TRUE(record.Write(cursor));
    // Write must move the cursor over the whole form, including the unused tail of the id field,
    // or a record written after it would start too early.
    EXPECT_EQ(cursor.Position(), size);
    return externaltool::Hex(std::string(bytes.begin(), bytes.end()));
}

template <class R>
R ReadForm(const std::string& hex) {
    const std::vector<std::uint8_t> bytes = externaltool::FromHex(hex);
    NativeCursor cursor(bytes.data(), bytes.size());
    R record;
    EXPECT_TRUE(record.Init(cursor));
    // Checks that Init consumes exactly the bytes of the form, even when the id ends well before
    // its 64-byte field does.
    EXPECT_EQ(cursor.Position(), bytes.size());
    return record;
}

CLuckyDraw MakeDraw(const std::string& id, std::int32_t index, std::int32_t money, std::int32_t item) {
    CLuckyDraw d;
    d.m_szDeviceID = id;
    d.m_nIndexID = index;
    d.m_nMoney = money;
    d.m_nItemID = item;
    return d;
}

TEST(LuckyDraw, TheFormIsPythonsStructAndReadsBackWithTheIdCutAtAWholeCharacter) {
    struct Case {
        const char* sample;
        CLuckyDraw draw;
        std::string readId;
    };
    // 62 letters and two characters of three bytes each make 68 bytes. Only two bytes of the first
    // character would fit into the 64, so the cut falls back to byte 62 and neither character
    // survives.
    const std::string cjk = std::string(62, 'x') + "\xE4\xB8\xAD\xE6\x96\x87";
    const Case cases[] = {
        {"plain", MakeDraw("dev-01", 3, 500, 70012), "dev-01"},  // trailing zeros dropped
        {"exact", MakeDraw(std::string(64, 'E'), 1, 2, 3), std::string(64, 'E')},
        {"long", MakeDraw(std::string(70, 'L'), -1, 0, 2147483647), std::string(64, 'L')},
        {"cjk", MakeDraw(cjk, 4, 5, 6), std::string(62, 'x')},  // never half a character
    };
    // Four samples are used by the cases here; the fifth is "ext", the extended form.
    ASSERT_EQ(DrawSamples().size(), 5u);
    for (const Case& c : cases) {
        const std::string& hex = DrawSamples().at(c.sample);
        // The form is 64 bytes of id and three 4-byte numbers, 76 bytes, at two hex digits per
        // byte.
        EXPECT_EQ(hex.size(), 2u * 76);
        EXPECT_EQ(WrittenForm(c.draw, 76), hex) << c.sample;
        const CLuckyDraw back = ReadForm<CLuckyDraw>(hex);
        // Compared with `readId`, because the id that comes back may be shorter than the one
        // written: 70 letters return as 64.
        EXPECT_EQ(back.m_szDeviceID, c.readId) << c.sample;
        EXPECT_EQ(back.m_nIndexID, c.draw.m_nIndexID);
        EXPECT_EQ(back.m_nMoney, c.draw.m_nMoney);
        EXPECT_EQ(back.m_nItemID, c.draw.m_nItemID);
    }
}

TEST(LuckyDraw, TheExtendedFormAddsItsCountsAndAFlagByte) {
    const std::string& hex = DrawSamples().at("ext");
    // The 76 bytes of the plain form, two 4-byte counts and one flag byte make 85.
    ASSERT_EQ(hex.size(), 2u * 85);
    const CLuckyDrawEX ex = ReadForm<CLuckyDrawEX>(hex);
    EXPECT_EQ(ex.m_szDeviceID, "ext-7");
    EXPECT_EQ(ex.m_nIndexID, 7);
    EXPECT_EQ(ex.m_nMoney, 80);
    EXPECT_EQ(ex.m_nItemID, 90);
    EXPECT_EQ(ex.m_nCount, 12);
    EXPECT_EQ(ex.m_nSucc, 11);
    EXPECT_TRUE(ex.m_bComplete);  // the byte is 2
    // Written back, a true flag is the byte 1.
    std::string expected = hex;
    // The flag is the last byte, so only the last two hex digits change. Reading accepts the 2 as
    // true, but the bool does not remember it, so the form is not byte for byte the one that was
    // read.
    expected.replace(expected.size() - 2, 2, "01");
    EXPECT_EQ(WrittenForm(ex, 85), expected);

    // A form cut short is refused.
    const std::vector<std::uint8_t> shortForm = externaltool::FromHex(hex.substr(0, 2 * 80));
    NativeCursor cursor(shortForm.data(), shortForm.size());
    CLuckyDrawEX cut;
    EXPECT_FALSE(cut.Init(cursor));
}

TEST(LuckyDraw, TheExtendedJsonReaderTakesItsOwnSlotsWithANumericFlag) {
    CLuckyDrawEX ex;
    ex.strJ1 = "ignored";
    ex.strJ5 = "4";
    ex.strJ6 = "3";
    // Any number other than 0 sets the flag, so "-2" does; the word "True" is no number and counts
    // as false, like a null text. The same record is reused, so the "0" after "-2" also shows that
    // an earlier true is reset.
    for (const auto& [flag, expected] : std::vector<std::pair<stage::NullableString, bool>>{
             {"1", true}, {"-2", true}, {"0", false}, {"True", false}, {stage::NullableString(), false}}) {
        ex.strJ7 = flag;
        ex.InitJson();
        EXPECT_EQ(ex.m_bComplete, expected) << flag.Value();
    }
    EXPECT_EQ(ex.m_nCount, 4);
    EXPECT_EQ(ex.m_nSucc, 3);
    // strJ1 was filled with "ignored", yet the id is still empty: the extended InitJson does not
    // convert the base slots. The plain draw below does take its id and index from strJ1 and
    // strJ2.
    EXPECT_EQ(ex.m_szDeviceID, "");

    CLuckyDraw base;
    base.strJ1 = "dev";
    base.strJ2 = "5";
    base.InitJson();
    EXPECT_EQ(base.m_szDeviceID, "dev");
    EXPECT_EQ(base.m_nIndexID, 5);
}

}  // namespace
