#include "Utilites/Text/Helper.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Containers/Arrays.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/GzipInflate.h"
#include "tests/TestPaths.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;
using Bytes = std::vector<uint8_t>;

constexpr std::string_view kFirst32 = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefgh";

TEST(HelperTest, PrintGameLogPrefixesTheText) {
    LogCapture capture;
    Helper::PrintGameLog("start");
    Helper::PrintMemoryLog("nothing");
    Helper::PrintMemoryInfo("nothing");
    ASSERT_EQ(capture.Messages(), std::vector<std::string>{"GameLog start"});
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
}

TEST(HelperTest, FlagWords) {
    struct Case {
        uint32_t word, flag;
        bool has;
    };
    for (const Case& c : {Case{6, 2, true}, Case{6, 3, false}, Case{6, 0, true}, Case{0, 0, true},
                          Case{0xFFFFFFFFu, 0x80000001u, true}, Case{0, 1, false}}) {
        EXPECT_EQ(Helper::_HAS_FLAG(c.word, c.flag), c.has) << c.word << " " << c.flag;
    }
    uint32_t w = 0;
    Helper::_SET_FLAG(w, 0x5);
    Helper::_SET_FLAG(w, 0x4);
    EXPECT_EQ(w, 0x5u);
    Helper::_CLS_FLAG(w, 0x6);
    EXPECT_EQ(w, 0x1u);
}

// Hands out the given draws in turn, then zero draws.
Helper::RandomByteSource Draws(std::vector<std::array<uint8_t, 8>> draws) {
    auto next = std::make_shared<std::size_t>(0);
    return [draws = std::move(draws), next](std::span<uint8_t> out) {
        std::array<uint8_t, 8> d{};
        if (*next < draws.size()) d = draws[(*next)++];
        std::copy(d.begin(), d.end(), out.begin());
        return true;
    };
}

TEST(HelperTest, RandomStringFollowsTheDrawAlgorithm) {
    // Bytes 5..7 are cleared whatever they hold, so each draw gives 40 bits.
    auto src = Draws({{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB, 0xCC},
                      // v = 0x21: index 1 twice, then the draw runs out of bits.
                      {0x21, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF},
                      {0x00, 0, 0, 0, 0, 0x01, 0, 0},  // 0 after clearing: drawn again
                      {0x1E, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(Helper::GetRandomString(11, src), "hhhhhhhhBBg");
    EXPECT_EQ(Helper::GetRandomString(3, Draws({{0x20 | 2, 0x0C, 0, 0, 0, 0, 0, 0}})), "CBD");
}

TEST(HelperTest, RandomStringLengthsAndAlphabet) {
    EXPECT_EQ(Helper::GetRandomString(0), "");
    EXPECT_EQ(Helper::GetRandomString(-5), "");
    for (int len : {1, 8, 13, 100}) {
        std::string s = Helper::GetRandomString(len);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(len));
        EXPECT_EQ(s.find_first_not_of(kFirst32), std::string::npos) << s;
    }
}

TEST(HelperTest, BrokenRandomSourceEndsWithAnError) {
    LogCapture capture;
    EXPECT_EQ(Helper::GetRandomString(5, Draws({})), "");  // only zero bits: would never end
    EXPECT_EQ(Helper::GetRandomString(5, [](std::span<uint8_t>) { return false; }), "");
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

struct Record {
    std::vector<int> values;
    std::unique_ptr<Record> inner;
    Record() = default;
    Record(const Record& o) : values(o.values), inner(Helper::DeepClone(o.inner)) {}
};

TEST(HelperTest, DeepCloneSharesNothing) {
    auto original = std::make_shared<Record>();
    original->values = {1, 2};
    original->inner = std::make_unique<Record>();
    original->inner->values = {3};
    std::shared_ptr<Record> copy = Helper::DeepClone(original);
    ASSERT_NE(copy, original);
    ASSERT_NE(copy->inner.get(), original->inner.get());
    copy->inner->values.push_back(4);
    EXPECT_EQ(original->inner->values, std::vector<int>{3});
    EXPECT_EQ(Helper::DeepClone(std::shared_ptr<Record>()), nullptr);
}

TEST(HelperTest, ArraysOfDefaultInstances) {
    auto v = Arrays::InitializeWithDefaultInstances<Record>(3);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[2].values.empty());
    LogCapture capture;
    EXPECT_TRUE(Arrays::InitializeWithDefaultInstances<int>(-1).empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

class DecompressTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tervalo_gzip_" + std::to_string(::getpid()));
        std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_FIXTURES_DIR + "/gzip_samples.py " +
                          dir_.string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
    void TearDown() override { Helper::ResetToDefaults(); }

    static Bytes Load(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    static inline std::filesystem::path dir_;
};

TEST_F(DecompressTest, UnpacksWhatPythonPacked) {
    Bytes payload = Load("payload.bin");
    ASSERT_FALSE(payload.empty());
    auto single = Helper::DecompressData(Load("single.gz"));
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(*single, payload);
    auto multi = Helper::DecompressData(Load("multi.gz"));
    ASSERT_TRUE(multi.has_value());
    EXPECT_EQ(*multi, payload);
    auto zeros = Helper::DecompressData(Load("zeros.gz"));
    ASSERT_TRUE(zeros.has_value());
    EXPECT_EQ(zeros->size(), std::size_t{4} << 20);
}

TEST_F(DecompressTest, DamagedInputIsRefused) {
    Bytes good = Load("single.gz");
    ASSERT_GT(good.size(), 30u);
    Bytes badCrc = good;
    badCrc[badCrc.size() - 6] ^= 0x01;  // inside the CRC-32 of the trailer
    Bytes badBody = good;
    badBody[12] ^= 0xFF;
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes headerOnly(good.begin(), good.begin() + 10);
    Bytes trailing = good;
    trailing.push_back('x');
    Bytes notGzip = {'h', 'e', 'l', 'l', 'o'};
    struct Case {
        const char* name;
        const Bytes& data;
    };
    for (const Case& c : {Case{"crc", badCrc}, Case{"body", badBody}, Case{"truncated", truncated},
                          Case{"header only", headerOnly}, Case{"trailing", trailing}, Case{"not gzip", notGzip}}) {
        LogCapture capture;
        EXPECT_FALSE(Helper::DecompressData(c.data).has_value()) << c.name;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << c.name;
    }
    EXPECT_EQ(Helper::DecompressData(Bytes{}), Bytes{});
}

TEST_F(DecompressTest, OutputLimit) {
    Bytes zeros = Load("zeros.gz");
    const std::size_t full = std::size_t{4} << 20;
    EXPECT_TRUE(Helper::DecompressData(zeros, full).has_value());
    LogCapture capture;
    EXPECT_FALSE(Helper::DecompressData(zeros, full - 1).has_value());
    Helper::SetDecompressLimit(1 << 20);
    EXPECT_FALSE(Helper::DecompressData(zeros).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "more than 1048576 bytes"));
    Helper::ResetToDefaults();
    EXPECT_EQ(Helper::GetDecompressLimit(), Helper::kDefaultDecompressLimit);
}

// The whole-buffer inflate gives the streaming inflate's bytes, and where it
// declines, DecompressData gives the streaming verdict and its log line.
TEST_F(DecompressTest, WholeBufferInflateMatchesTheStreamingOne) {
    const Bytes single = Load("single.gz");
    Bytes lyingLength = single;
    lyingLength[lyingLength.size() - 1] ^= 0x01;  // the trailer's length
    Bytes shortLength = single;
    shortLength[shortLength.size() - 4] ^= 0x01;
    Bytes headerChecksum = single;
    headerChecksum[3] |= 0x02;  // a header checksum that is not there
    Bytes badCrc = single;
    badCrc[badCrc.size() - 6] ^= 0x01;
    Bytes reservedFlag = single;
    reservedFlag[3] |= 0x20;
    struct Case {
        const char* name;
        Bytes data;
        bool whole;  // the whole-buffer inflate takes it
    };
    const Case cases[] = {
        {"single", single, true},
        {"zeros", Load("zeros.gz"), true},
        {"multi", Load("multi.gz"), false},
        {"lying length", lyingLength, false},
        {"short length", shortLength, false},
        {"header checksum", headerChecksum, false},
        {"crc", badCrc, false},
        {"reserved flag", reservedFlag, false},
    };
    const std::size_t cap = Helper::kDefaultDecompressLimit;
    for (const Case& c : cases) {
        LogCapture wholeLog;
        const auto whole = GzipInflate::Whole(c.data, cap);
        EXPECT_EQ(wholeLog.Count(), 0u) << c.name;
        EXPECT_EQ(whole.has_value(), c.whole) << c.name;
        std::vector<std::string> streamedLines;
        std::optional<Bytes> streamed;
        {
            LogCapture log;
            streamed = GzipInflate::Streaming(c.data, cap);
            streamedLines = log.Messages();
        }
        if (whole) {
            EXPECT_EQ(whole, streamed) << c.name;
        }
        LogCapture log;
        EXPECT_EQ(Helper::DecompressData(c.data), streamed) << c.name;
        EXPECT_EQ(log.Messages(), streamedLines) << c.name;
    }
}

// A stream whose code table zlib refuses to decode ("invalid literal/length
// code", python3's zlib too) while libdeflate decodes it: the whole-buffer
// inflate takes it because its CRC-32 and length check, so the unpacked bytes
// are the ones the sender checksummed.
TEST_F(DecompressTest, AStreamOnlyLibdeflateDecodesIsTakenWhenItsChecksumHolds) {
    std::ifstream in(std::string(TERVALO_FIXTURES_DIR) + "/gzip_unbuilt_code.gz", std::ios::binary);
    const Bytes data(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(data.size(), 18u);
    const auto whole = GzipInflate::Whole(data, Helper::kDefaultDecompressLimit);
    ASSERT_TRUE(whole.has_value());
    LogCapture log;
    EXPECT_FALSE(GzipInflate::Streaming(data, Helper::kDefaultDecompressLimit).has_value());
    const std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0L, whole->data(), static_cast<uInt>(whole->size())));
    const std::size_t n = data.size();
    const std::uint32_t trailerCrc = static_cast<std::uint32_t>(data[n - 8]) | data[n - 7] << 8 | data[n - 6] << 16 |
                                     static_cast<std::uint32_t>(data[n - 5]) << 24;
    EXPECT_EQ(crc, trailerCrc);
    EXPECT_EQ(Helper::DecompressData(data), whole);
}

}  // namespace
