#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Stage/runtime/Base64.h"

#include "tests/Utilites/ExternalTool.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

using externaltool::Hex;
using stage::LogCapture;
using stage::LogLevel;
using externaltool::ReadFile;
using externaltool::RunCommand;
using externaltool::TempPath;
using externaltool::WriteFile;

constexpr std::string_view kGeneral = "TestGeneralKey0123456789abcdefXY";
constexpr std::string_view kFile = "TestFileKey_9876543210ZYXWVUTSRQ";
constexpr std::string_view kIV = "0123456789abcdef";

class AESHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CipherSettings::SetGeneralKey(kGeneral));
        ASSERT_TRUE(CipherSettings::SetFileKey(kFile));
        ASSERT_TRUE(CipherSettings::SetIV(kIV));
    }
    void TearDown() override {
        CipherSettings::ResetToDefaults();
        AESHelper::ResetTransforms();
    }

    // openssl's Base64 cipher text of plain under the key text.
    static std::string OpensslEncrypt(std::string_view plain, std::string_view keyText) {
        const auto in = TempPath("aes-plain");
        const auto out = TempPath("aes-cipher");
        WriteFile(in, plain);
        const auto key = AESHelper::KeyBytes(keyText);
        const std::string cmd = "openssl enc -aes-256-cbc -nosalt -a -A -K " +
                                Hex(std::string_view(reinterpret_cast<const char*>(key.data()), key.size())) +
                                " -iv " + Hex(kIV) + " -in " + in.string() + " -out " + out.string();
        EXPECT_EQ(RunCommand(cmd).status, 0) << cmd;
        return ReadFile(out);
    }

    // openssl's deciphering of Base64 cipher text; nothing when it refuses.
    static std::optional<std::string> OpensslDecrypt(std::string_view base64, std::string_view keyText) {
        const auto in = TempPath("aes-b64");
        const auto out = TempPath("aes-out");
        WriteFile(in, base64);
        const auto key = AESHelper::KeyBytes(keyText);
        const std::string cmd = "openssl enc -d -aes-256-cbc -nosalt -a -A -K " +
                                Hex(std::string_view(reinterpret_cast<const char*>(key.data()), key.size())) +
                                " -iv " + Hex(kIV) + " -in " + in.string() + " -out " + out.string() +
                                " 2>/dev/null";
        if (RunCommand(cmd).status != 0) {
            return std::nullopt;
        }
        return ReadFile(out);
    }
};

TEST_F(AESHelperTest, AgreesWithOpensslBothWays) {
    const std::string texts[] = {
        "",
        "fifteen bytes!!",                // one block less one: one byte of padding
        "sixteen bytes!!!",               // a whole block: a whole padding block
        "seventeen bytes!!",
        "\xE4\xB8\xAD\xE6\x96\x87 text",  // UTF-8 passes as its bytes
    };
    ASSERT_EQ(texts[1].size(), 15u);
    ASSERT_EQ(texts[2].size(), 16u);
    ASSERT_EQ(texts[3].size(), 17u);
    for (bool fileKey : {false, true}) {
        const std::string_view keyText = fileKey ? kFile : kGeneral;
        for (const std::string& text : texts) {
            const std::string ours = AESHelper::AESEncrypt(text, fileKey);
            EXPECT_EQ(ours, OpensslEncrypt(text, keyText)) << text;
            EXPECT_EQ(OpensslDecrypt(ours, keyText), text) << text;
            EXPECT_EQ(AESHelper::AESDecrypt(ours, fileKey), text) << text;
            const std::size_t cipherBytes = (text.size() / 16 + 1) * 16;
            EXPECT_EQ(ours.size(), (cipherBytes + 2) / 3 * 4) << text;
        }
    }
}

TEST_F(AESHelperTest, EmptyTextIsOnePaddingBlock) {
    const std::string b64 = AESHelper::AESEncrypt("", true);
    EXPECT_EQ(b64.size(), 24u);
    EXPECT_EQ(b64.substr(22), "==");
    EXPECT_EQ(AESHelper::AESDecrypt(b64, true), "");
}

TEST_F(AESHelperTest, ShortKeyTextIsZeroPaddedAndLongOneCut) {
    const auto shortKey = AESHelper::KeyBytes("shortkey");
    ASSERT_EQ(shortKey.size(), 32u);
    EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(shortKey.data()), 32)),
              "73686f72746b6579" + std::string(48, '0'));
    const auto longKey = AESHelper::KeyBytes(std::string(kGeneral) + "tail");
    EXPECT_EQ(longKey, AESHelper::KeyBytes(kGeneral));

    ASSERT_TRUE(CipherSettings::SetFileKey("shortkey"));
    for (const std::string text : {"", "fifteen bytes!!", "sixteen bytes!!!", "seventeen bytes!!"}) {
        const std::string ours = AESHelper::AESEncrypt(text, true);
        EXPECT_EQ(ours, OpensslEncrypt(text, "shortkey")) << text;
        EXPECT_EQ(AESHelper::AESDecrypt(OpensslEncrypt(text, "shortkey"), true), text) << text;
    }
}

TEST_F(AESHelperTest, BytesFormDeciphersOnlyTheGivenLength) {
    const std::string plain = "gzip bytes would go here";
    const auto cipher = AESHelper::AESEncryptBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), true);
    ASSERT_EQ(cipher.size(), 32u);
    std::vector<std::uint8_t> buffer = cipher;
    buffer.resize(100, 0xEE);  // a reused, longer buffer
    const auto out = AESHelper::AESDecrypToBytes(buffer, static_cast<int>(cipher.size()), true, "");
    ASSERT_TRUE(out);
    EXPECT_EQ(std::string(out->begin(), out->end()), plain);
    EXPECT_EQ(stage::ToBase64(cipher), OpensslEncrypt(plain, kFile));
}

TEST_F(AESHelperTest, DamagedOrWrongKeyDataFailsCleanly) {
    const std::string good = AESHelper::AESEncrypt("a secret of the pack", true);
    LogCapture log;
    // The other key: the padding check refuses it (fixed keys, so this is
    // deterministic).
    EXPECT_EQ(AESHelper::AESDecrypt(good, false), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypt("not base64!", true), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypt("QUJD", true), std::nullopt);  // 3 bytes: no whole block
    EXPECT_EQ(AESHelper::AESDecrypt("", true), std::nullopt);      // no padding block at all
    std::string flipped = good;
    flipped[flipped.size() - 4] = flipped[flipped.size() - 4] == 'A' ? 'B' : 'A';
    EXPECT_EQ(AESHelper::AESDecrypt(flipped, true), std::nullopt);

    const std::vector<std::uint8_t> bytes(32, 7);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(bytes, 33, true, ""), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(bytes, -1, true, ""), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(bytes, 31, true, ""), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AESDecrypt: the text is not Base64"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "wrong key or damaged data"));

    // The kept transforms still work after the failures.
    EXPECT_EQ(AESHelper::AESDecrypt(good, true), "a secret of the pack");
}

TEST_F(AESHelperTest, KeyChangeRebuildsTheKeptTransforms) {
    const std::string before = AESHelper::AESEncrypt("same text", false);
    ASSERT_TRUE(CipherSettings::SetGeneralKey(kFile));
    const std::string after = AESHelper::AESEncrypt("same text", false);
    EXPECT_NE(before, after);
    EXPECT_EQ(after, AESHelper::AESEncrypt("same text", true));
    EXPECT_EQ(AESHelper::AESDecrypt(after, true), "same text");
}

TEST_F(AESHelperTest, XorScrambleReadsBackAsUtf8) {
    EXPECT_EQ(AESHelper::Encrypt("abc", 0x20), "ABC");
    EXPECT_EQ(AESHelper::Encrypt(AESHelper::Encrypt("round trip", 0x15), 0x15), "round trip");
    // 'a' ^ 0x80 is a lone continuation byte: it comes back as U+FFFD.
    EXPECT_EQ(AESHelper::Encrypt("a", 0x80), "\xEF\xBF\xBD");
}

TEST(CipherSettings, DefaultsConfigAndRefusals) {
    CipherSettings::ResetToDefaults();
    EXPECT_EQ(CipherSettings::GeneralKey(), CipherSettings::kDefaultGeneralKey);
    EXPECT_EQ(CipherSettings::FileKey(), CipherSettings::kDefaultFileKey);
    EXPECT_EQ(CipherSettings::IV(), CipherSettings::kDefaultIV);
    EXPECT_EQ(CipherSettings::kDefaultGeneralKey.size(), 32u);
    EXPECT_EQ(CipherSettings::kDefaultFileKey.size(), 32u);
    EXPECT_EQ(CipherSettings::kDefaultIV.size(), 16u);

    LogCapture log;
    const std::map<std::string, std::string, std::less<>> config = {
        {"Cipher.FileKey", "ConfiguredFileKey"},
        {"Cipher.IV", "too short"},
    };
    EXPECT_FALSE(CipherSettings::SetFromConfig(config));
    EXPECT_EQ(CipherSettings::FileKey(), "ConfiguredFileKey");
    EXPECT_EQ(CipherSettings::GeneralKey(), CipherSettings::kDefaultGeneralKey);
    EXPECT_EQ(CipherSettings::IV(), CipherSettings::kDefaultIV);
    EXPECT_FALSE(CipherSettings::SetGeneralKey(""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IV must be 16 bytes"));
    for (const std::string& line : log.Messages()) {
        EXPECT_EQ(line.find("ConfiguredFileKey"), std::string::npos);  // secrets stay out of the log
    }

    EXPECT_TRUE(CipherSettings::SetFromConfig({{"Cipher.IV", "fedcba9876543210"}}));
    EXPECT_EQ(CipherSettings::IV(), "fedcba9876543210");
    CipherSettings::ResetToDefaults();
    EXPECT_EQ(CipherSettings::FileKey(), CipherSettings::kDefaultFileKey);
}

}  // namespace
