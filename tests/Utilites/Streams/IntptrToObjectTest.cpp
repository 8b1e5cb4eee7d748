#include "Utilites/Streams/IntptrToObject.h"

#include "Stage/core/LogSink.h"
#include "Utilites/Streams/CDefineItem.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>

using stage::LogCapture;
using stage::LogLevel;
using Bytes = std::vector<std::uint8_t>;

namespace {

TEST(IntptrToObject, ValuesAreLittleEndianInTheirWidths) {
    Bytes buf(23, 0xAA);
    NativeCursor w(buf);
    IntptrToObject::SetByte(w, 0x81);
    IntptrToObject::SetShort(w, -2);
    IntptrToObject::SetUInt(w, 0x01020304u);
    IntptrToObject::SetInt(w, std::numeric_limits<std::int32_t>::min());
    IntptrToObject::SetFloat(w, -1.5f);
    IntptrToObject::SetInt64(w, 0x0102030405060708);
    EXPECT_EQ(w.Position(), 23u);
    EXPECT_FALSE(w.Failed());
    EXPECT_EQ(buf, (Bytes{0x81, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x80, 0x00,
                          0x00, 0xC0, 0xBF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));

    NativeCursor r(std::as_const(buf));
    EXPECT_EQ(IntptrToObject::GetByte(r), 0x81);
    EXPECT_EQ(IntptrToObject::GetShort(r), -2);
    EXPECT_EQ(IntptrToObject::GetUInt(r), 0x01020304u);
    EXPECT_EQ(IntptrToObject::GetInt(r), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(IntptrToObject::GetFloat(r), -1.5f);
    EXPECT_EQ(IntptrToObject::GetInt64(r), 0x0102030405060708);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_FALSE(r.Failed());
}

TEST(IntptrToObject, FixedWidthTextFields) {
    struct Case {
        std::string text;
        int width;
        Bytes field;
        std::string readBack;
    };
    const Case cases[] = {
        {"abc", 8, {0x61, 0x62, 0x63, 0, 0, 0, 0, 0}, "abc"},
        {"abc", 2, {0x61, 0x62}, "ab"},
        {"abc", 3, {0x61, 0x62, 0x63}, "abc"},  // fills the field: no terminator
        {"", 4, {0, 0, 0, 0}, ""},
        {std::string("ab\0\0", 4), 4, {0x61, 0x62, 0, 0}, "ab"},
        {std::string("\0", 1), 2, {0, 0}, ""},
        // Only trailing NULs go, on writing and on reading.
        {std::string("a\0b\0", 4), 4, {0x61, 0, 0x62, 0}, std::string("a\0b", 3)},
        // A three-byte character cut after two bytes reads back as one U+FFFD.
        {"a\xE4\xB8\xAD", 3, {0x61, 0xE4, 0xB8}, "a\xEF\xBF\xBD"},
        {"a\xE4\xB8\xAD", 5, {0x61, 0xE4, 0xB8, 0xAD, 0}, "a\xE4\xB8\xAD"},
    };
    for (const Case& c : cases) {
        Bytes buf(static_cast<std::size_t>(c.width) + 1, 0xEE);
        NativeCursor w(buf);
        IntptrToObject::SetString(w, c.width, c.text);
        EXPECT_EQ(w.Position(), static_cast<std::size_t>(c.width));
        EXPECT_EQ(Bytes(buf.begin(), buf.end() - 1), c.field) << c.text << "/" << c.width;
        EXPECT_EQ(buf.back(), 0xEE) << "nothing past the field";
        NativeCursor r(std::as_const(buf));
        EXPECT_EQ(IntptrToObject::GetString(r, c.width), c.readBack) << c.text << "/" << c.width;
        EXPECT_EQ(r.Position(), static_cast<std::size_t>(c.width));
    }
}

TEST(IntptrToObject, ZeroLengthsDoNotMove) {
    Bytes buf = {1, 2, 3, 4};
    NativeCursor c(buf);
    IntptrToObject::GetByte(c);
    for (int n : {0, -1}) {
        EXPECT_EQ(IntptrToObject::GetString(c, n), "");
        EXPECT_TRUE(IntptrToObject::GetBytes(c, n).empty());
        IntptrToObject::SetString(c, n, "abc");
        EXPECT_EQ(c.Position(), 1u);
    }
    EXPECT_EQ(buf, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(IntptrToObject::GetBytes(c, 2), (Bytes{2, 3}));
    EXPECT_EQ(c.Position(), 3u);
    EXPECT_FALSE(c.Failed());
}

TEST(IntptrToObject, AccessPastTheEndIsRefusedAndSticks) {
    Bytes buf = {1, 2, 3, 4, 5, 6};
    LogCapture capture;
    NativeCursor c(buf);
    EXPECT_EQ(IntptrToObject::GetUInt(c), 0x04030201u);
    EXPECT_EQ(IntptrToObject::GetInt(c), 0) << "2 bytes left";
    EXPECT_EQ(c.Position(), 4u);
    EXPECT_TRUE(c.Failed());
    EXPECT_EQ(IntptrToObject::GetInt64(c), 0);
    EXPECT_EQ(IntptrToObject::GetString(c, 3), "");
    EXPECT_TRUE(IntptrToObject::GetBytes(c, 3).empty());
    IntptrToObject::SetInt(c, -1);
    IntptrToObject::SetString(c, 3, "xyz");
    EXPECT_EQ(c.Position(), 4u);
    EXPECT_EQ(buf, (Bytes{1, 2, 3, 4, 5, 6}));
    // Reads that fit still work after a refusal; the flag stays until cleared.
    EXPECT_EQ(IntptrToObject::GetShort(c), 0x0605);
    EXPECT_TRUE(c.Failed());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << "one damaged body, one line";
    c.ClearFailed();
    EXPECT_FALSE(c.Failed());

    // A huge field width from a damaged body is refused before any allocation.
    NativeCursor d(buf);
    EXPECT_EQ(IntptrToObject::GetString(d, std::numeric_limits<int>::max()), "");
    EXPECT_TRUE(d.Failed());

    NativeCursor none;
    EXPECT_EQ(IntptrToObject::GetByte(none), 0);
    IntptrToObject::SetByte(none, 1);
    EXPECT_TRUE(none.Failed());
}

TEST(IntptrToObject, ReadOnlyBuffersRefuseWrites) {
    const Bytes buf = {1, 2, 3, 4};
    NativeCursor c(buf);
    LogCapture capture;
    IntptrToObject::SetShort(c, 7);
    IntptrToObject::SetString(c, 2, "a");
    EXPECT_TRUE(c.Failed());
    EXPECT_EQ(c.Position(), 0u);
    EXPECT_EQ(buf, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(IntptrToObject::GetShort(c), 0x0201);
}

TEST(IntptrToObject, OffsetsGiveAMovedCopy) {
    Bytes buf(10);
    NativeCursor base(buf);
    base.Advance(2);
    const NativeCursor moved = IntptrToObject::IntPtrOffset(base, 5);
    EXPECT_EQ(moved.Position(), 7u);
    EXPECT_EQ(base.Position(), 2u);
    EXPECT_EQ(CDefineItem::IntPtrOffset(base, -2).Position(), 0u);
    EXPECT_EQ(CDefineItem::IntPtrOffset(base, 8).Position(), 10u) << "the end itself is a position";

    LogCapture capture;
    for (int off : {9, -3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const NativeCursor out = CDefineItem::IntPtrOffset(base, off);
        EXPECT_TRUE(out.Failed()) << off;
        EXPECT_EQ(out.Position(), 2u) << off;
    }
    EXPECT_FALSE(base.Failed());
}

}  // namespace
