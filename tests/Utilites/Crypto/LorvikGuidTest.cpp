/*
 * Pins down the text form, byte form, codes and random creation of LorvikGuid, a 128-bit value
 * kept as a high and a low 64-bit half. Parsing is looser than printing, and its exact error texts
 * are part of what is checked. The random source is static, so the test that replaces it also has
 * to put it back.
 */
#include "Utilites/Crypto/LorvikGuid.h"

#include "Stage/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

// "(parsed)" equals none of the expected messages, so a text that parses by mistake fails the
// comparison.
std::string ParseError(std::string_view text) {
    try {
        LorvikGuid::Parse(text);
    } catch (const stage::FormatError& e) {
        return e.what();
    }
    return "(parsed)";
}

TEST(LorvikGuid, TextFormRoundTripsAndParsesLoosely) {
    const LorvikGuid g(0x0123456789abcdefull, 0x00000000000000ffull);
    EXPECT_EQ(g.ToString(), "0123456789abcdef-00000000000000ff");
    EXPECT_EQ(LorvikGuid::Parse(g.ToString()), g);
    // Hyphens may be missing or stand elsewhere, and digits may be of either case. ToString writes
    // one form: 16 lower-case digits, a hyphen and 16 more.
    EXPECT_EQ(LorvikGuid::Parse("0123456789ABCDEF00000000000000FF"), g);
    EXPECT_EQ(LorvikGuid::Parse("-01-23456789aBcDeF0000-0000-0000-00ff-"), g);
    EXPECT_EQ(LorvikGuid::Parse("0123456789abcdef00000000000000ffzz trailing"), g);  // after 32 digits
    EXPECT_EQ(LorvikGuid("0123456789abcdef-00000000000000ff"), g);
    EXPECT_NE(LorvikGuid::Parse("0123456789abcdef-00000000000000fe"), g);
}

TEST(LorvikGuid, ErrorTexts) {
    // The length is checked first: under 32 characters gives the plain message. Hyphens count
    // there but are skipped as digits, so 16 + 1 + 15 passes that check, then runs out after 31
    // digits and is called too short.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {std::string(31, 'a'), "Invalid Guid format"},
        {"", "Invalid Guid format"},
        {std::string(16, 'a') + "-" + std::string(15, 'b'), "Invalid Guid format. String too short"},
        {std::string(31, 'a') + "g", "Invalid Guid format : g is not a hexadecimal character"},
        {"0123456789abcdef 0123456789abcdef", "Invalid Guid format :   is not a hexadecimal character"},
        // 31 characters counted in UTF-16 units: the astral character is two.
        {std::string(29, 'a') + "\xF0\x9F\x98\x80", "Invalid Guid format"},
        {std::string(30, 'a') + "\xF0\x9F\x98\x80",
         "Invalid Guid format : \xEF\xBF\xBD is not a hexadecimal character"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseError(c.text), c.error) << c.text;
        EXPECT_EQ(LorvikGuid::TryParse(c.text), std::nullopt) << c.text;
    }
}

TEST(LorvikGuid, ByteFormIsTwoLittleEndianHalves) {
    const std::array<std::uint8_t, 16> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const LorvikGuid g{std::span<const std::uint8_t>(bytes)};
    // The first byte is the lowest of its half, so 1 to 8 become 0x0807060504030201.
    EXPECT_EQ(g.High(), 0x0807060504030201ull);
    EXPECT_EQ(g.Low(), 0x100f0e0d0c0b0a09ull);
    EXPECT_EQ(g.ToByteArray(), bytes);
    const std::array<std::uint8_t, 15> shortBytes{};
    EXPECT_THROW(LorvikGuid{std::span<const std::uint8_t>(shortBytes)}, stage::IndexOutOfRangeError);
}

TEST(LorvikGuid, CodesAreTheLowHalfOfTheHighWord) {
    // The high word holds 1 in its upper half and 2 in its lower. The codes are 2, so neither the
    // 1 nor the 99 counts. GetHashCode reads the same 32 bits as signed, hence -1 for 0xFFFFFFFF.
    const LorvikGuid g((1ull << 32) | 2ull, 99);
    EXPECT_EQ(g.GetUidCode(), 2u);
    EXPECT_EQ(g.GetHashCode(), 2);
    EXPECT_EQ(LorvikGuid(0xFFFFFFFFull, 0).GetHashCode(), -1);
    EXPECT_TRUE(g.Equals(&g));
    EXPECT_FALSE(g.Equals(nullptr));
}

TEST(LorvikGuid, RandomGenerateUsesTheInjectedSource) {
    LorvikGuid::SetRandomSource([](std::span<std::uint8_t> out) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = static_cast<std::uint8_t>(0xA0 + i);
        }
    });
    const LorvikGuid g = LorvikGuid::RandomGenerate();
    // The source fills in A0 to AF in order. The halves are read lowest byte first, so the text
    // runs from a7 down to a0, then from af down to a8.
    EXPECT_EQ(g.ToString(), "a7a6a5a4a3a2a1a0-afaeadacabaaa9a8");
    // Without this the fixed source would stay in place for later callers, and the set below would
    // hold one value, not 64.
    LorvikGuid::SetRandomSource({});
    std::unordered_set<LorvikGuid> seen;
    for (int i = 0; i < 64; ++i) {
        seen.insert(LorvikGuid::RandomGenerate());
    }
    EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
