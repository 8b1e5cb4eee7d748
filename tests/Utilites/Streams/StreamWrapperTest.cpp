#include "Utilites/Streams/StreamWrapper.h"

#include "Stage/core/LogSink.h"
#include "Utilites/Streams/FileByteStream.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/TestPaths.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

using stage::LogCapture;
using stage::LogLevel;
using stage::NullableString;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("tervalo_sw_" + std::to_string(::getpid()) + "_" + name);
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The values written by tests/fixtures/stream_values.py, in its order.
const std::uint8_t kBytes[] = {0x00, 0x7F, 0xFF};
const bool kBools[] = {true, false};
const std::uint16_t kUShorts[] = {0, 0x1234, 0xFFFF};
const std::int32_t kInts[] = {0, -1, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), 0x01020304};
const std::uint32_t kUInts[] = {0, 0x80000000u, 0xFFFFFFFFu};
const std::int64_t kLongs[] = {0, -1, std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max(), 0x0102030405060708};
const float kFloats[] = {0.0f,
                         -0.0f,
                         0.1f,
                         1.5f,
                         -3.25f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity()};
const double kDoubles[] = {0.1, -2.5, 1e300};
const char* const kStrings[] = {"", "abc", "\xE4\xB8\xAD\xE6\x96\x87", "\xF0\x9F\x98\x80",
                                "\xC3\xA9\xE2\x9C\x93 x"};

void WriteAll(StreamWrapper& sw) {
    for (auto v : kBytes) sw.WriteByte(v);
    for (auto v : kBools) sw.WriteBool(v);
    for (auto v : kUShorts) sw.WriteUShort(v);
    for (auto v : kInts) sw.WriteInt(v);
    for (auto v : kUInts) sw.WriteUInt(v);
    for (auto v : kLongs) sw.WriteLong(v);
    for (auto v : kFloats) sw.WriteFloat(v);
    for (auto v : kDoubles) sw.WriteDouble(v);
    sw.WriteColor(Colour{0.25f, 0.5f, 0.75f, 1.0f});
    sw.WriteVector2(glm::vec2(1.0f, -2.0f));
    sw.WriteVector3(glm::vec3(1.5f, 2.5f, -3.5f));
    sw.WriteVector4(glm::vec4(1.0f, 2.0f, 3.0f, 4.0f));
    sw.WriteVector4(glm::quat(0.70710677f, 0.0f, 0.0f, 0.70710677f));  // w, x, y, z
    sw.WriteFloat4(-1.0f, 0.5f, 100.0f, 1e-3f);
    for (const char* s : kStrings) EXPECT_TRUE(sw.WriteString(s));
}

void ExpectSameFloat(float got, float want) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want)) << want;
}

void ReadAllAndCheck(StreamWrapper& sw) {
    for (auto v : kBytes) {
        std::uint8_t got = 0;
        EXPECT_EQ(sw.ReadByte(got), 1);
        EXPECT_EQ(got, v);
    }
    EXPECT_TRUE(sw.ReadBool());
    bool b = true;
    EXPECT_EQ(sw.ReadBool(b), 1);
    EXPECT_FALSE(b);
    for (auto v : kUShorts) {
        std::uint16_t got = 0;
        EXPECT_EQ(sw.ReadUShort(got), 2);
        EXPECT_EQ(got, v);
    }
    for (std::size_t i = 0; i < std::size(kInts); ++i) {
        std::int32_t got = 7;
        if (i % 2 == 0) {
            EXPECT_EQ(sw.ReadInt(got), 4);
        } else {
            got = sw.ReadInt();
        }
        EXPECT_EQ(got, kInts[i]);
    }
    for (auto v : kUInts) {
        std::uint32_t got = 0;
        EXPECT_EQ(sw.ReadUInt(got), 4);
        EXPECT_EQ(got, v);
    }
    for (std::size_t i = 0; i < std::size(kLongs); ++i) {
        std::int64_t got = 7;
        if (i % 2 == 0) {
            EXPECT_EQ(sw.ReadLong(got), 8);
        } else {
            got = sw.ReadLong();
        }
        EXPECT_EQ(got, kLongs[i]);
    }
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        float got = 7;
        if (i % 2 == 0) {
            EXPECT_EQ(sw.ReadFloat(got), 4);
        } else {
            got = sw.ReadFloat();
        }
        ExpectSameFloat(got, kFloats[i]);
    }
    // Doubles are written only; the system never reads one back.
    sw.Offset(static_cast<int>(sizeof kDoubles));

    Colour c;
    sw.ReadColor(c);
    ExpectSameFloat(c.r, 0.25f);
    ExpectSameFloat(c.a, 1.0f);
    glm::vec2 v2(0.0f);
    EXPECT_EQ(sw.ReadVector2(v2), 4);
    EXPECT_EQ(v2, glm::vec2(1.0f, -2.0f));
    glm::vec3 v3(0.0f);
    EXPECT_EQ(sw.ReadVector3(v3), 4);
    EXPECT_EQ(v3, glm::vec3(1.5f, 2.5f, -3.5f));
    glm::vec4 v4(0.0f);
    sw.ReadVector4(v4);
    EXPECT_EQ(v4, glm::vec4(1.0f, 2.0f, 3.0f, 4.0f));
    glm::quat q(1.0f, 1.0f, 1.0f, 1.0f);
    sw.ReadVector4(q);
    ExpectSameFloat(q.x, 0.0f);
    ExpectSameFloat(q.z, 0.70710677f);
    ExpectSameFloat(q.w, 0.70710677f);
    float x = 0, y = 0, z = 0, w = 0;
    EXPECT_EQ(sw.ReadFloat4(x, y, z, w), 4);
    ExpectSameFloat(x, -1.0f);
    ExpectSameFloat(w, 1e-3f);

    for (const char* s : kStrings) {
        NullableString got("sentinel");
        EXPECT_TRUE(sw.ReadString(got));
        if (*s == '\0') {
            EXPECT_TRUE(got.IsNull()) << "an empty text reads back as null";
        } else {
            EXPECT_EQ(got, s);
        }
    }
    EXPECT_EQ(sw.GetOffset(), sw.Length());
    EXPECT_FALSE(sw.Failed());
}

class StreamWrapperFixture : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = TempPath("values.bin");
        const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" +
                                TERVALO_FIXTURES_DIR + "/stream_values.py\" \"" +
                                path_.string() + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        expected_ = ReadFile(path_);
        ASSERT_FALSE(expected_.empty());
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::filesystem::path path_;
    Bytes expected_;
};

TEST_F(StreamWrapperFixture, WritesTheBytesOfAnIndependentEncoder) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper sw(memory);
    WriteAll(sw);
    EXPECT_FALSE(sw.Failed());
    EXPECT_EQ(memory->ToArray(), expected_);
}

TEST_F(StreamWrapperFixture, ReadsTheIndependentEncodingFromArrayAndFile) {
    {
        StreamWrapper sw(std::as_const(expected_));
        ReadAllAndCheck(sw);
    }
    {
        StreamWrapper sw(std::make_shared<FileByteStream>(path_, FileByteStream::Mode::Read));
        EXPECT_EQ(sw.Length(), static_cast<std::int64_t>(expected_.size()));
        ReadAllAndCheck(sw);
        sw.Close();
        EXPECT_FALSE(sw.GetStream()->IsOpen());
    }
}

TEST(StreamWrapper, FileStreamWritesThenReadsBackAfterSeeking) {
    const auto path = TempPath("rw.bin");
    {
        auto file = std::make_shared<FileByteStream>(path, FileByteStream::Mode::Create);
        ASSERT_TRUE(file->IsOpen());
        StreamWrapper sw(file);
        sw.WriteInt(11);
        sw.WriteString("\xE4\xB8\xAD");
        ASSERT_TRUE(file->Seek(0));
        EXPECT_EQ(sw.ReadInt(), 11);
        sw.WriteInt(-2);  // overwrites the string's count in place
        EXPECT_EQ(sw.Length(), 11);
        ASSERT_TRUE(file->Seek(4));
        EXPECT_EQ(sw.ReadInt(), -2);
    }
    EXPECT_EQ(ReadFile(path), (Bytes{11, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xE4, 0xB8, 0xAD}));
    {
        LogCapture capture;
        StreamWrapper sw(std::make_shared<FileByteStream>(path, FileByteStream::Mode::Read));
        sw.WriteInt(1);
        EXPECT_TRUE(sw.Failed());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "opened for reading"));
    }
    std::filesystem::remove(path);
    LogCapture capture;
    FileByteStream missing(path, FileByteStream::Mode::Read);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot open"));
}

TEST(StreamWrapper, StringsAreCountedUtf8WithEmptyAndNullAlike) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper sw(memory);
    EXPECT_TRUE(sw.WriteString(""));
    EXPECT_TRUE(sw.WriteString(NullableString::Null()));
    EXPECT_TRUE(sw.WriteString("abc"));
    EXPECT_EQ(memory->ToArray(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x03, 0, 0, 0, 0x61, 0x62, 0x63}));

    // A negative count is a null text too; ill-formed bytes decode to U+FFFD.
    const Bytes in = {0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0, 0, 0, 0x61, 0xE4, 0xB8};
    StreamWrapper rd(in);
    NullableString s("x");
    EXPECT_TRUE(rd.ReadString(s));
    EXPECT_TRUE(s.IsNull());
    EXPECT_TRUE(rd.ReadString(s));
    EXPECT_EQ(s, "a\xEF\xBF\xBD");
}

TEST(StreamWrapper, StringCountBeyondTheRemainingBytesIsRefused) {
    // Claims 2 GiB: refused before anything is allocated.
    const Bytes in = {0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x62};
    LogCapture capture;
    StreamWrapper sw(in);
    NullableString s("x");
    EXPECT_FALSE(sw.ReadString(s));
    EXPECT_TRUE(s.IsNull());
    EXPECT_TRUE(sw.Failed());
    EXPECT_EQ(sw.GetOffset(), 4) << "the position stays just after the count";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "passes the 2 bytes that remain"));

    // One byte short of the count is refused as well; the exact count is not.
    const Bytes shortByOne = {0x03, 0, 0, 0, 0x61, 0x62};
    StreamWrapper a(shortByOne);
    EXPECT_FALSE(a.ReadString(s));
    const Bytes exact = {0x02, 0, 0, 0, 0x61, 0x62};
    StreamWrapper b(exact);
    EXPECT_TRUE(b.ReadString(s));
    EXPECT_EQ(s, "ab");
}

TEST(StreamWrapper, ShortReadsCountTheBytesAndZeroFill) {
    const Bytes in = {0x01, 0x02, 0x03};
    {
        StreamWrapper sw(in);
        std::int32_t v = -7;
        EXPECT_EQ(sw.ReadInt(v), 3);
        EXPECT_EQ(v, 0x030201);
        EXPECT_TRUE(sw.Failed());
        EXPECT_EQ(sw.ReadInt(v), 0);
        EXPECT_EQ(v, 0);
        std::uint8_t b = 9;
        EXPECT_EQ(sw.ReadByte(b), 0);
        EXPECT_EQ(b, 0);
    }
    {
        StreamWrapper sw(in);
        std::int64_t l = 0;
        EXPECT_EQ(sw.ReadLong(l), 3);
        EXPECT_EQ(l, 0x030201);
        glm::vec2 v(5.0f);
        StreamWrapper sw2(in);
        EXPECT_EQ(sw2.ReadVector2(v), 0) << "the count of the last component";
    }
    {
        // Any non-zero byte is true.
        const Bytes flags = {0x00, 0x02, 0xFF};
        StreamWrapper sw(flags);
        EXPECT_FALSE(sw.ReadBool());
        EXPECT_TRUE(sw.ReadBool());
        EXPECT_TRUE(sw.ReadBool());
        EXPECT_FALSE(sw.ReadBool()) << "past the end a zero byte";
    }
}

TEST(StreamWrapper, WithoutAStreamReadersGiveTheirDefaults) {
    StreamWrapper sw;
    std::uint8_t b = 1;
    bool flag = true;
    std::uint16_t us = 1;
    std::int32_t i = 1;
    std::uint32_t u = 1;
    std::int64_t l = 1;
    float f = 1, x = 0, y = 0, z = 0, w = 0;
    glm::vec2 v2(0.0f);
    glm::vec3 v3(0.0f);
    EXPECT_EQ(sw.ReadByte(b), 255);
    EXPECT_EQ(sw.ReadBool(flag), -1);
    EXPECT_FALSE(sw.ReadBool());
    EXPECT_EQ(sw.ReadUShort(us), -1);
    EXPECT_EQ(sw.ReadInt(i), -1);
    EXPECT_EQ(sw.ReadInt(), -1);
    EXPECT_EQ(sw.ReadUInt(u), -1);
    EXPECT_EQ(sw.ReadLong(l), -1);
    EXPECT_EQ(sw.ReadLong(), -1);
    EXPECT_EQ(sw.ReadFloat(f), -1);
    EXPECT_EQ(sw.ReadFloat(), -1.0f);
    EXPECT_EQ(sw.ReadVector2(v2), -1);
    EXPECT_EQ(sw.ReadVector3(v3), -1);
    EXPECT_EQ(sw.ReadFloat4(x, y, z, w), -1);
    NullableString s("x");
    EXPECT_FALSE(sw.ReadString(s));
    EXPECT_TRUE(s.IsNull());
    EXPECT_FALSE(sw.WriteString("abc"));
    Bytes arr(4);
    EXPECT_EQ(sw.Read(arr), -1);
    EXPECT_TRUE(sw.GetBytes(0, 1).empty());
    sw.WriteInt(1);
    sw.Offset(1);
    sw.Close();
    EXPECT_EQ(sw.Length(), 0);
    EXPECT_EQ(sw.GetOffset(), 0);
    EXPECT_EQ(b, 1);  // out values untouched
    EXPECT_EQ(i, 1);
}

TEST(StreamWrapper, OffsetMovesOnlyInsideTheStream) {
    const Bytes in(10);
    StreamWrapper sw(in);
    sw.Offset(4);
    EXPECT_EQ(sw.GetOffset(), 4);
    sw.Offset(6);  // exactly the remaining length: would reach the end
    EXPECT_EQ(sw.GetOffset(), 4);
    sw.Offset(5);
    EXPECT_EQ(sw.GetOffset(), 9);
    sw.Offset(-9);
    EXPECT_EQ(sw.GetOffset(), 0);
    sw.Offset(-1);
    EXPECT_EQ(sw.GetOffset(), 0);
    EXPECT_EQ(sw.Length(), 10);
}

TEST(StreamWrapper, ArrayStreamCanNeitherGrowNorBeWrittenWhenReadOnly) {
    Bytes arr = {1, 2, 3, 4, 5, 6};
    LogCapture capture;
    StreamWrapper sw(arr);
    sw.WriteInt(0x0A0B0C0D);
    EXPECT_FALSE(sw.Failed());
    sw.WriteInt(-1);  // 2 bytes left: the whole write is refused
    EXPECT_TRUE(sw.Failed());
    EXPECT_FALSE(sw.WriteString(""));
    EXPECT_EQ(arr, (Bytes{0x0D, 0x0C, 0x0B, 0x0A, 5, 6}));
    EXPECT_EQ(sw.Length(), 6);
    EXPECT_EQ(sw.GetOffset(), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the array holds 6 bytes"));

    const Bytes ro = {1, 2};
    StreamWrapper rd(ro);
    rd.WriteByte(9);
    EXPECT_TRUE(rd.Failed());
    EXPECT_EQ(ro, (Bytes{1, 2}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "read-only"));

    // An owned array is fixed at its size as well.
    StreamWrapper owned(Bytes(2));
    owned.WriteUShort(0xBEEF);
    owned.WriteByte(1);
    EXPECT_TRUE(owned.Failed());
    EXPECT_EQ(owned.GetBytes(0, 2), (Bytes{0xEF, 0xBE}));
}

TEST(StreamWrapper, ArraysAndGetBytes) {
    const Bytes in = {10, 11, 12, 13, 14, 15};
    StreamWrapper sw(in);
    Bytes out(4, 0xEE);
    EXPECT_EQ(sw.Read(out, 2), 2);
    EXPECT_EQ(out, (Bytes{10, 11, 0xEE, 0xEE}));
    EXPECT_EQ(sw.Read(out), 4) << "0 reads the whole array";
    EXPECT_EQ(out, (Bytes{12, 13, 14, 15}));
    EXPECT_EQ(sw.Read(out), 0);
    {
        LogCapture capture;
        EXPECT_EQ(sw.Read(out, 5), -1) << "more than the array holds";
        EXPECT_EQ(sw.Read(out, -1), -1);
    }

    struct Case {
        std::int64_t offset, length;
        Bytes want;
        std::int32_t positionAfter;
    };
    const Case cases[] = {
        {1, 3, {11, 12, 13}, 4}, {0, 6, {10, 11, 12, 13, 14, 15}, 6},
        {5, 1, {15}, 6},         {5, 2, {}, -1},  // passes the end
        {2, 0, {}, -1},          {-1, 2, {}, -1},
        {6, 1, {}, -1},          {1, std::numeric_limits<std::int64_t>::max(), {}, -1},
    };
    for (const Case& c : cases) {
        StreamWrapper g(in);
        g.Offset(3);
        EXPECT_EQ(g.GetBytes(c.offset, c.length), c.want) << c.offset << "+" << c.length;
        EXPECT_EQ(g.GetOffset(), c.positionAfter < 0 ? 3 : c.positionAfter);
    }

    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper wr(memory);
    wr.Write(in);
    wr.Write(in, 2);
    wr.Write(in, 0);
    {
        LogCapture capture;
        wr.Write(in, 7);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    EXPECT_EQ(memory->ToArray(), (Bytes{10, 11, 12, 13, 14, 15, 10, 11}));
}

TEST(StreamWrapper, IllFormedTextIsWrittenAsTheRuntimeWouldEncodeIt) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper sw(memory);
    EXPECT_TRUE(sw.WriteString(std::string("a\xFF")));
    EXPECT_EQ(memory->ToArray(), (Bytes{4, 0, 0, 0, 0x61, 0xEF, 0xBF, 0xBD}));
}

}  // namespace
