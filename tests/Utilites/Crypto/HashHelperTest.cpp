/*
 * Checks the MD5 functions against RFC 1321's values and the md5sum tool, and the zlib functions
 * against Python's zlib. The outside tools work on temporary files, so an error made alike in both
 * directions of our own code still shows. Failures come back as values, an empty string for a
 * digest and nullopt for compression, and a log capture checks the messages for overlong input and
 * refused capacities.
 */
#include "Utilites/Crypto/CMD5DLL.h"
#include "Utilites/Crypto/HashHelper.h"

#include "tests/Utilites/ExternalTool.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using externaltool::RunCommand;
using externaltool::TempPath;
using externaltool::WriteFile;

struct Md5Case {
    std::string text;
    std::string digest;
};

// RFC 1321, appendix A.5.
const Md5Case kRfcCases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

// md5sum prints the digest before the file name. 16 digest bytes are 32 hex digits, so the first
// 32 characters are what is wanted.
std::string Md5sum(const std::string& path) {
    const auto r = RunCommand("md5sum " + path);
    EXPECT_EQ(r.status, 0);
    return r.out.substr(0, 32);
}

TEST(HashHelper, DigestsAreRfc1321InLowerCaseHex) {
    for (const Md5Case& c : kRfcCases) {
        EXPECT_EQ(HashHelper::GetMD5(c.text), c.digest) << c.text;
        // CMD5DLL::GetMD5 appends to the string it is given, so a caller that reuses one must
        // clear it first.
        std::string appended = "prefix:";
        CMD5DLL::GetMD5(std::span(reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()),
                        appended);
        EXPECT_EQ(appended, "prefix:" + c.digest);
    }
    // A null text gives an empty string, not the digest of an empty text in the table's first row.
    EXPECT_EQ(HashHelper::GetMD5(nullptr), "");
}

TEST(HashHelper, FileAndTextDigestsAgreeWithMd5sum) {
    std::string big;
    for (int i = 0; i < 200000; ++i) {
        // 131 is odd, so the low byte takes 256 different values before it repeats. Zero bytes are
        // among them, and a digest that stopped at the first would not match.
        big += static_cast<char>((i * 131) & 0xFF);  // crosses the read chunk size
    }
    for (const std::string& content : {std::string(), std::string("save body\n"), big}) {
        const auto path = TempPath("md5");
        WriteFile(path, content);
        const std::string expected = Md5sum(path.string());
        EXPECT_EQ(HashHelper::ComputeMD5(path.string()), expected);
        EXPECT_EQ(HashHelper::GetMD5(content), expected);
    }
    EXPECT_EQ(HashHelper::ComputeMD5(TempPath("missing").string()), "");
    LogCapture log;
    // A folder exists but has no content to digest; it gives the same empty string as a missing
    // file.
    EXPECT_EQ(HashHelper::ComputeMD5(std::filesystem::temp_directory_path().string()), "");
}

TEST(CMD5DLL, LongInputIsLoggedAndDigestedAllTheSame) {
    const std::vector<std::uint8_t> data(65536, 'x');
    std::string digest;
    LogCapture log;
    // The length is reported as an error in the log, but the input is neither refused nor cut: the
    // digest equals HashHelper's for the same bytes.
    CMD5DLL::GetMD5(data, digest);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "srcbyte.Length is too big"));
    EXPECT_EQ(digest, HashHelper::GetMD5(std::span<const std::uint8_t>(data)));
}

class Compression : public ::testing::Test {
protected:
    // Hands the input to the script in one file and reads its answer from another. A failed run is
    // recorded, and the output is still read.
    static std::vector<std::uint8_t> Python(const std::string& cmd, const std::vector<std::uint8_t>& in) {
        const auto inPath = TempPath("zin");
        const auto outPath = TempPath("zout");
        WriteFile(inPath, in);
        const std::string line = externaltool::Python() + " " + externaltool::Fixture("zlib_tool.py") + " " +
                                 cmd + " " + inPath.string() + " " + outPath.string();
        EXPECT_EQ(RunCommand(line).status, 0) << line;
        return externaltool::ReadBytes(outPath);
    }
    // 4 MiB, the largest capacity that Compress and UnCompress accept.
    static constexpr int kCap = 4194304;
};

TEST_F(Compression, RoundTripsWithPythonZlib) {
    std::vector<std::uint8_t> data;
    const std::string text = R"({"1MD":"404","2NP":"0"} the same words again and again )";
    for (int i = 0; i < 500; ++i) {
        data.insert(data.end(), text.begin(), text.end());
        // The counter wraps from 255 to 0 and breaks up the pure repetition, while the data still
        // packs well.
        data.push_back(static_cast<std::uint8_t>(i));
    }
    const auto ours = CMD5DLL::Compress(data, kCap);
    ASSERT_TRUE(ours);
    EXPECT_LT(ours->size(), data.size());
    // Plain data is compared, not packed bytes, because two zlib builds may pack the same input
    // differently.
    EXPECT_EQ(Python("decompress", *ours), data);

    const auto theirs = Python("compress", data);
    EXPECT_EQ(CMD5DLL::UnCompress(theirs, kCap), data);
}

TEST_F(Compression, OutputAboveFourMebibytesIsRefused) {
    const auto dir = TempPath("zeros");
    const auto exact = dir.string() + "-exact";
    const auto over = dir.string() + "-over";
    // One file unpacks to exactly the limit and the other to one byte more. The first must pass
    // whole; the second gives nullopt and not its first 4194304 bytes.
    ASSERT_EQ(RunCommand(externaltool::Python() + " " + externaltool::Fixture("zlib_tool.py") + " zeros 4194304 " + exact).status, 0);
    ASSERT_EQ(RunCommand(externaltool::Python() + " " + externaltool::Fixture("zlib_tool.py") + " zeros 4194305 " + over).status, 0);
    LogCapture log;
    const auto whole = CMD5DLL::UnCompress(externaltool::ReadBytes(exact), kCap);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 4194304u);
    EXPECT_EQ(CMD5DLL::UnCompress(externaltool::ReadBytes(over), kCap), std::nullopt);
    // A capacity beyond the limit is refused before anything is allocated.
    EXPECT_EQ(CMD5DLL::UnCompress(externaltool::ReadBytes(over), kCap + 1), std::nullopt);
    EXPECT_EQ(CMD5DLL::Compress(std::vector<std::uint8_t>(10), kCap + 1), std::nullopt);
    EXPECT_EQ(CMD5DLL::Compress(std::vector<std::uint8_t>(10), 0), std::nullopt);
    EXPECT_EQ(CMD5DLL::Compress(std::vector<std::uint8_t>(10), -5), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "capacity"));
}

TEST_F(Compression, FailuresAndEmptyResultsGiveNothing) {
    LogCapture log;
    // 0x78 0x9C is a valid zlib header, so the failure lies in the data. The byte 1 opens a stored
    // block with length 0x0302, and 0x0504 is not the complement that must follow it.
    const std::vector<std::uint8_t> garbage = {0x78, 0x9C, 1, 2, 3, 4, 5};
    EXPECT_EQ(CMD5DLL::UnCompress(garbage, kCap), std::nullopt);
    EXPECT_EQ(CMD5DLL::UnCompress({}, kCap), std::nullopt);
    const auto packed = CMD5DLL::Compress(std::vector<std::uint8_t>(1000, 'a'), kCap);
    ASSERT_TRUE(packed);
    // Cut short, or a destination too small for the result.
    EXPECT_EQ(CMD5DLL::UnCompress(std::span(*packed).first(packed->size() - 3), kCap), std::nullopt);
    // The result has 1000 bytes. With room for 999 nothing is returned, not the part that fits.
    EXPECT_EQ(CMD5DLL::UnCompress(*packed, 999), std::nullopt);
    // Compressing nothing gives a stream that holds nothing.
    const auto empty = CMD5DLL::Compress({}, kCap);
    ASSERT_TRUE(empty);
    // Nothing unpacked also reads as nullopt, so a caller cannot tell an empty stream from a
    // damaged one by the result.
    EXPECT_EQ(CMD5DLL::UnCompress(*empty, kCap), std::nullopt);
}

}  // namespace
