/*
 * Checks the layered value records, in which six layers and a stored total make up a number, a
 * float or a flag, along with the two-sided Element and the 64-bit SingleUnion. Totals are plain
 * stored fields: they go stale when a layer is set and change only through an update, a get,
 * arithmetic or Init. Init takes all the fields from a native cursor, whereas Write and Read carry
 * the layers alone. The last test holds the written bytes against the output of a Python script.
 */
#include "HaldenEngine/DataWeight.h"

#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/NativeCursor.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using DW = DataWeight;

// The records are plain values: copying, scaling and adding them touches no heap.
static_assert(std::is_trivially_copyable_v<DW::SStoreIntData>);
static_assert(std::is_trivially_copyable_v<DW::SSignedStoreData>);
static_assert(std::is_trivially_copyable_v<DW::SStoreFloatData>);
static_assert(std::is_trivially_copyable_v<DW::SBoolStoreData>);
static_assert(std::is_trivially_copyable_v<DW::Element>);
static_assert(std::is_trivially_copyable_v<DW::SingleUnion>);
// Seven four-byte fields, six layers and the total, make 28 bytes with no padding.
static_assert(sizeof(DW::SStoreIntData) == 28 && sizeof(DW::SStoreFloatData) == 28);
// Seven one-byte flags make 7, and twelve 32-bit integers make 48, the same twelve that Element's
// Init reads below.
static_assert(sizeof(DW::SBoolStoreData) == 7 && sizeof(DW::Element) == 48);

// The total is stored as given and not summed from the layers, so a test can pass a deliberately
// wrong one or state the exact total it expects.
DW::SSignedStoreData Ints(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                          std::int32_t f, std::int32_t total = 0) {
    return DW::SSignedStoreData{a, b, c, d, e, f, total};
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string s;
    // Two hex digits and the terminating zero.
    char buf[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        s += buf;
    }
    return s;
}

// Returns the bytes a record writes. The stream is shared with the wrapper, so its content can be
// read back here after the write.
template <class Record>
std::vector<std::uint8_t> Written(const Record& r) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper sw(memory);
    r.Write(sw);
    EXPECT_FALSE(sw.Failed());
    return memory->ToArray();
}

// Copies the object's memory as it lies, in the machine's own byte order, as input for a
// NativeCursor.
std::vector<std::uint8_t> Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    return {b, b + n};
}

TEST(DataWeightTest, TotalsWrapStayNegativeAndUpdateOnlyWhenAsked) {
    DW::SStoreIntData r{10, -30, 0, 0, 0, 0, 0};
    EXPECT_EQ(r.final, 0);  // never updated implicitly
    // The getter also stores its sum: 10 - 30 gives -20, which is still in final after the layer
    // changes below.
    EXPECT_EQ(r.GetFinalVal(), -20);
    // This is the second layer, so 5 replaces -30 and the updated total is 10 + 5 = 15.
    r.item_extra = 5;
    EXPECT_EQ(r.final, -20);  // stale until asked
    r.UpdateFinal();
    EXPECT_EQ(r.final, 15);

    auto wrap = Ints(INT32_MAX, 1, 0, 0, 0, 0);
    EXPECT_EQ(wrap.GetFinalVal(), INT32_MIN);

    DW::SStoreFloatData f{0.1f, 0.2f, 0.3f, 0.0f, 0.0f, 0.0f, 9.0f};
    EXPECT_EQ(f.fFinal, 9.0f);
    // Float addition rounds at each step, so the expected value adds the layers in field order to
    // allow an exact comparison.
    const float expected = ((0.1f + 0.2f) + 0.3f);
    EXPECT_EQ(f.GetFinalVal(), expected);

    DW::SBoolStoreData b{};
    EXPECT_FALSE(b.GetFinalVal());
    // A flag total is true as soon as one layer is true.
    b.other_extra = true;
    EXPECT_FALSE(b.bfinal);
    EXPECT_TRUE(b.GetFinalVal());
}

TEST(DataWeightTest, ElementTotalsAreHeldAtZeroButGetStoresTheRawSum) {
    DW::Element e{};
    e.item_stAtt = 10;
    e.status_stAtt = -30;
    e.auras_stDef = 4;
    e.exec_stDef = 3;
    // The sum is 10 - 30 = -20. UpdateFinal_Att stores it held at zero, while GetFinal_Att returns
    // zero but leaves the raw -20 in the field.
    e.UpdateFinal_Att();
    EXPECT_EQ(e.final_Att, 0);
    EXPECT_EQ(e.GetFinal_Att(), 0);
    EXPECT_EQ(e.final_Att, -20);
    EXPECT_EQ(e.GetFinal_Def(), 7);
    e.UpdateFinal_Def();
    EXPECT_EQ(e.final_Def, 7);

    e.ClearAtt();
    EXPECT_EQ(e.item_stAtt, 0);
    EXPECT_EQ(e.status_stAtt, 0);
    EXPECT_EQ(e.final_Att, 0);
    EXPECT_EQ(e.auras_stDef, 4);  // the defence side is left alone
    e.ClearDef();
    EXPECT_EQ(e, DW::Element{});
}

// Each layer is multiplied as a float and cut toward zero: 7 * -1.5 = -10.5 becomes -10. Results
// beyond the 32-bit range stop at its ends and NaN becomes 0, since converting such floats
// directly is undefined in C++.
TEST(DataWeightTest, ScalingTruncatesEachLayerTowardZeroAndSaturates) {
    struct Case {
        std::int32_t layer;
        float factor;
        std::int32_t scaled;
    };
    const Case cases[] = {
        {3, 0.5f, 1},
        {-3, 0.5f, -1},
        {16777217, 1.0f, 16777216},  // the layer goes through single precision first
        {INT32_MAX, 2.0f, INT32_MAX},
        {INT32_MIN, 2.0f, INT32_MIN},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
        {7, -1.5f, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        const auto r = Ints(c.layer, 0, 0, 0, 0, 0) * c.factor;
        EXPECT_EQ(r.nbase, c.scaled);
        EXPECT_EQ(r.final, c.scaled);
        // The same case again on SStoreIntData, whose scaling must agree with that of the signed
        // record.
        const DW::SStoreIntData held{c.layer, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ((held * c.factor).nbase, c.scaled);
    }

    // The total is the sum of the truncated layers, not the scaled total.
    const auto a = Ints(3, 3, 0, 0, 0, 0, 6);
    // Each 3 becomes 1.5 and is cut to 1, so the total is 2, where scaling the old total of 6
    // would give 3.
    const auto r = a * 0.5f;
    EXPECT_EQ(r, Ints(1, 1, 0, 0, 0, 0, 2));
    EXPECT_EQ(a.final, 6);  // the operand is unchanged

    DW::Element e{};
    e.item_stAtt = 3;
    e.other_stAtt = 3;
    e.exec_stDef = -5;
    const DW::Element se = e * 0.5f;
    EXPECT_EQ(se.item_stAtt, 1);
    EXPECT_EQ(se.other_stAtt, 1);
    EXPECT_EQ(se.final_Att, 2);
    EXPECT_EQ(se.exec_stDef, -2);
    // -5 * 0.5 = -2.5 is cut to -2. Scaling stores the plain sum, so this total may be negative,
    // unlike one set by UpdateFinal_Def.
    EXPECT_EQ(se.final_Def, -2);  // unclamped

    DW::SStoreFloatData f{1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.25f, 0.0f};
    const auto sf = f * 3.0f;
    EXPECT_EQ(sf.fItem_Extra, 1.5f);
    // The scaled layers are 3, 1.5 and 0.75, and nothing is cut off for floats.
    EXPECT_EQ(sf.fFinal, 5.25f);
}

TEST(DataWeightTest, AdditionIgnoresTheOperandsTotals) {
    // The totals 99 and -99 play no part. The last layer wraps from INT32_MAX to INT32_MIN, and
    // adding the other layers, 2 + 3 + 4 + 5 + 6 = 20 (0x14), gives 0x80000014.
    const auto sum = Ints(1, 2, 3, 4, 5, INT32_MAX, 99) + Ints(1, 1, 1, 1, 1, 1, -99);
    EXPECT_EQ(sum, Ints(2, 3, 4, 5, 6, INT32_MIN, static_cast<std::int32_t>(0x80000014u)));

    // Only the total is true here; the sum is worked out from the layers, so it comes out false.
    const DW::SBoolStoreData falseLayers{false, false, false, false, false, false, true};
    const auto none = falseLayers + falseLayers;
    EXPECT_FALSE(none.bfinal);
    DW::SBoolStoreData oneLayer{};
    oneLayer.skill_extra = true;
    const auto some = falseLayers + oneLayer;
    EXPECT_TRUE(some.skill_extra);
    EXPECT_TRUE(some.bfinal);

    const DW::SStoreFloatData fa{0.1f, 0, 0, 0, 0, 0.5f, 7.0f};
    const DW::SStoreFloatData fb{0.2f, 0, 0, 0, 0, 0.25f, 7.0f};
    const auto fs = fa + fb;
    EXPECT_EQ(fs.fBase, 0.1f + 0.2f);
    EXPECT_EQ(fs.fFinal, (0.1f + 0.2f) + 0.75f);

    // The 64-bit sum wraps as well: one step past INT64_MAX is INT64_MIN, and the second gives
    // INT64_MIN + 1.
    const auto u = DW::SingleUnion::FromLong(INT64_MAX) + DW::SingleUnion::FromLong(2);
    EXPECT_EQ(u._lVal(), INT64_MIN + 1);
}

TEST(DataWeightTest, InitTakesTheStoredTotalAndReadRestoresOnlyTheLayers) {
    // The layers add up to 21, so a total of 1000 can only have been taken from the input.
    const std::int32_t ints[] = {1, 2, 3, 4, 5, 6, 1000};
    const auto bytes = Raw(ints, sizeof ints);
    NativeCursor cursor(bytes);
    DW::SUnsignedStoreData u;
    u.Init(cursor);
    EXPECT_EQ(u, Ints(1, 2, 3, 4, 5, 6, 1000));
    EXPECT_EQ(cursor.Position(), sizeof ints);

    DW::SStoreIntData held;
    NativeCursor again(bytes);
    held.Init(again);
    EXPECT_EQ(held.final, 1000);

    // A cursor that ends early refuses the rest: they read as 0.
    NativeCursor shortCursor(bytes.data(), 8);
    // Eight bytes hold just the first two integers.
    DW::SSignedStoreData part;
    part.Init(shortCursor);
    EXPECT_EQ(part, Ints(1, 2, 0, 0, 0, 0, 0));
    EXPECT_TRUE(shortCursor.Failed());

    // Any nonzero byte reads as true, as the 2 shows.
    const std::uint8_t flags[] = {0, 2, 0, 0, 0, 0, 1};
    NativeCursor fc(flags, sizeof flags);
    DW::SBoolStoreData b;
    b.Init(fc);
    EXPECT_TRUE(b.item_extra);
    EXPECT_FALSE(b.bbase);
    EXPECT_TRUE(b.bfinal);

    const float floats[] = {1.5f, 0, 0, 0, 0, 0, -4.0f};
    const auto fbytes = Raw(floats, sizeof floats);
    NativeCursor flc(fbytes);
    DW::SStoreFloatData f;
    f.Init(flc);
    EXPECT_EQ(f.fBase, 1.5f);
    EXPECT_EQ(f.fFinal, -4.0f);

    std::int32_t twelve[12];
    // The values run from -3 to 8, each equal to its index less 3, so a field read from the wrong
    // place shows: auras_stDef at index 9 gets 6 and final_Def at index 11 gets 8.
    for (int i = 0; i < 12; ++i) twelve[i] = i - 3;
    const auto ebytes = Raw(twelve, sizeof twelve);
    NativeCursor ec(ebytes);
    DW::Element e;
    e.Init(ec);
    EXPECT_EQ(e.item_stAtt, -3);
    EXPECT_EQ(e.auras_stDef, 6);
    EXPECT_EQ(e.final_Def, 8);

    // Round trips: six layers back, the reader's total left as it was.
    const auto written = Written(Ints(10, -30, 0, 7, 8, 9, 12345));
    // Six layers of four bytes; the total 12345 is not written.
    EXPECT_EQ(written.size(), 24u);
    StreamWrapper in(written);
    // The 77 marks the reader's own total, which Read must not touch or recompute.
    DW::SSignedStoreData back{0, 0, 0, 0, 0, 0, 77};
    back.Read(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(back, Ints(10, -30, 0, 7, 8, 9, 77));

    const DW::SStoreFloatData fsrc{1, 2, 3, 4, 5, 6, 21};
    const auto fw = Written(fsrc);
    StreamWrapper fin(fw);
    DW::SStoreFloatData fback{};
    fback.Read(fin);
    EXPECT_EQ(fback.fAuras_Extra, 6.0f);
    EXPECT_EQ(fback.fFinal, 0.0f);

    // The last flag is the total; it is left out of the stream, so bback keeps its own false.
    const DW::SBoolStoreData bsrc{true, false, true, false, false, true, true};
    const auto bw = Written(bsrc);
    StreamWrapper bin(bw);
    DW::SBoolStoreData bback{};
    bback.Read(bin);
    EXPECT_TRUE(bback.status_extra);
    EXPECT_FALSE(bback.bfinal);

    // Element and the float record's named writers carry nothing.
    EXPECT_TRUE(Written(e).empty());
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper sw(memory);
    e.WriteElement(sw);
    fsrc.WriteStoreFloatData(sw);
    EXPECT_TRUE(memory->ToArray().empty());
}

TEST(DataWeightTest, StreamBytesMatchPythonStruct) {
    // Both paths are quoted because the command goes through a shell, which would split them at
    // spaces.
    const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                            "/dataweight_bytes.py\"";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
    // The output is read to its end first, since closing the pipe earlier could make the script
    // fail while writing. A nonzero exit status fails the test before any line is compared.
    ASSERT_EQ(::pclose(pipe), 0) << cmd;
    std::istringstream lines(out);
    std::string ints, floats, flags, longs;
    // The script prints one line of hex per record, in this order.
    std::getline(lines, ints);
    std::getline(lines, floats);
    std::getline(lines, flags);
    std::getline(lines, longs);

    // The layers include both ends of the 32-bit range, and the final argument is the total, which
    // does not reach the stream.
    EXPECT_EQ(Hex(Written(Ints(10, -30, 0, 7, INT32_MIN, INT32_MAX, 5))), ints);
    EXPECT_EQ(Hex(Written(DW::SStoreFloatData{1.5f, -0.25f, 0.0f, 3.0f, 0.125f, 16777216.0f, 1.0f})), floats);
    EXPECT_EQ(Hex(Written(DW::SBoolStoreData{true, false, false, true, false, true, false})), flags);
    // The value does not fit in 32 bits, so a narrower write or read would change it.
    const auto u = DW::SingleUnion::FromLong(-5000000000);
    EXPECT_EQ(Hex(Written(u)), longs);
    const auto uw = Written(u);
    StreamWrapper in(uw);
    DW::SingleUnion back;
    back.Read(in);
    EXPECT_EQ(back._lVal(), -5000000000);
}

}  // namespace
