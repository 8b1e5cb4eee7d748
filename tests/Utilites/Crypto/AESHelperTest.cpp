/*
 * Holds AESHelper and FileBodyDecipher to OpenSSL: cipher text made here must equal what the
 * openssl tool makes, and a message must be accepted or refused as the OpenSSL library judges it.
 * The fixture puts known keys and an IV into CipherSettings, which is static state shared by the
 * whole process, and restores the defaults afterwards. Two helpers pass Base64 text to the
 * command-line tool through temporary files, and a third calls the library to build messages with
 * chosen padding. The remaining cases cover key length, key changes, damaged input, the XOR
 * scramble and the settings themselves.
 */
#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Crypto/FileBodyDecipher.h"
#include "Stage/runtime/Base64.h"

#include "tests/Utilites/ExternalTool.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

using externaltool::Hex;
using stage::LogCapture;
using stage::LogLevel;
using externaltool::ReadFile;
using externaltool::RunCommand;
using externaltool::TempPath;
using externaltool::WriteFile;

// Both key texts are 32 bytes, the full AES-256 key size, so KeyBytes has nothing to pad or cut.
// They differ, so a mixed-up fileKey flag shows up as different cipher text.
constexpr std::string_view kGeneral = "TestGeneralKey0123456789abcdefXY";
constexpr std::string_view kFile = "TestFileKey_9876543210ZYXWVUTSRQ";
// 16 bytes, one AES block, as CBC needs. Because it is fixed, equal text under an equal key gives
// equal cipher text, which the comparisons with openssl rest on.
constexpr std::string_view kIV = "0123456789abcdef";

class AESHelperTest : public ::testing::Test {
protected:
    // gtest does not run the test body after a fatal failure in SetUp, so no comparison is made
    // under keys that were refused.
    void SetUp() override {
        ASSERT_TRUE(CipherSettings::SetGeneralKey(kGeneral));
        ASSERT_TRUE(CipherSettings::SetFileKey(kFile));
        ASSERT_TRUE(CipherSettings::SetIV(kIV));
    }
    // The settings are static and would carry over into later tests of the same process. The kept
    // transforms go too, so the next test does not start with ones built from these keys.
    void TearDown() override {
        CipherSettings::ResetToDefaults();
        AESHelper::ResetTransforms();
    }

    // openssl's Base64 cipher text of plain under the key text.
    static std::string OpensslEncrypt(std::string_view plain, std::string_view keyText) {
        const auto in = TempPath("aes-plain");
        const auto out = TempPath("aes-cipher");
        WriteFile(in, plain);
        // openssl takes -K as the hex digits of the raw key, so the key text is first brought to
        // 32 bytes, which makes 64 digits.
        const auto key = AESHelper::KeyBytes(keyText);
        // -a -A gives Base64 on one line with no newline at its end, so the file can be compared
        // with AESEncrypt's string as it is.
        const std::string cmd = "openssl enc -aes-256-cbc -nosalt -a -A -K " +
                                Hex(std::string_view(reinterpret_cast<const char*>(key.data()), key.size())) +
                                " -iv " + Hex(kIV) + " -in " + in.string() + " -out " + out.string();
        // EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns one. A failed run is recorded and the read still follows.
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
        // A non-zero exit is an answer here and not a test failure: the caller gets nullopt and
        // compares it with what it expected.
        if (RunCommand(cmd).status != 0) {
            return std::nullopt;
        }
        return ReadFile(out);
    }
};

// A round trip alone would miss an error made the same way in both directions. So the cipher text
// must equal openssl's, openssl must read ours, and AESDecrypt must give the text back.
TEST_F(AESHelperTest, AgreesWithOpensslBothWays) {
    const std::string texts[] = {
        "",
        "fifteen bytes!!",                // one block less one: one byte of padding
        "sixteen bytes!!!",               // a whole block: a whole padding block
        "seventeen bytes!!",
        "\xE4\xB8\xAD\xE6\x96\x87 text",  // UTF-8 passes as its bytes
    };
    // The table is about the block boundary at 16 bytes. An edited text would quietly move off
    // that boundary if its length were not checked.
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
            // Padding adds 1 to 16 bytes, so 15 bytes become 16, while 16 and 17 become 32. Base64
            // turns three bytes into four characters, rounded up: 16 bytes give 18 / 3 * 4 = 24
            // characters, and 32 give 34 / 3 * 4 = 44.
            const std::size_t cipherBytes = (text.size() / 16 + 1) * 16;
            EXPECT_EQ(ours.size(), (cipherBytes + 2) / 3 * 4) << text;
        }
    }
}

TEST_F(AESHelperTest, EmptyTextIsOnePaddingBlock) {
    const std::string b64 = AESHelper::AESEncrypt("", true);
    EXPECT_EQ(b64.size(), 24u);
    // 16 bytes are five groups of three with one byte over, and a last group of one byte ends in
    // two padding signs.
    EXPECT_EQ(b64.substr(22), "==");
    // An empty text comes back as a value and not as nullopt, so a caller can tell it from a
    // refusal.
    EXPECT_EQ(AESHelper::AESDecrypt(b64, true), "");
}

TEST_F(AESHelperTest, ShortKeyTextIsZeroPaddedAndLongOneCut) {
    const auto shortKey = AESHelper::KeyBytes("shortkey");
    ASSERT_EQ(shortKey.size(), 32u);
    // Eight key bytes are 16 hex digits; 48 zeros bring them to 64, which is 32 bytes.
    EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(shortKey.data()), 32)),
              "73686f72746b6579" + std::string(48, '0'));
    // 36 bytes, of which the last four are dropped. Key texts that agree in their first 32 bytes
    // are therefore the same key.
    const auto longKey = AESHelper::KeyBytes(std::string(kGeneral) + "tail");
    EXPECT_EQ(longKey, AESHelper::KeyBytes(kGeneral));

    // Replaces the fixture's file key until TearDown. The openssl helper pads the same text
    // through KeyBytes, so both sides work under the same padded key.
    ASSERT_TRUE(CipherSettings::SetFileKey("shortkey"));
    for (const std::string text : {"", "fifteen bytes!!", "sixteen bytes!!!", "seventeen bytes!!"}) {
        const std::string ours = AESHelper::AESEncrypt(text, true);
        EXPECT_EQ(ours, OpensslEncrypt(text, "shortkey")) << text;
        EXPECT_EQ(AESHelper::AESDecrypt(OpensslEncrypt(text, "shortkey"), true), text) << text;
    }
}

TEST_F(AESHelperTest, BytesFormDeciphersOnlyTheGivenLength) {
    const std::string plain = "gzip bytes would go here";
    // 24 plain bytes and 8 of padding make a message of 32.
    const auto cipher = AESHelper::AESEncryptBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), true);
    ASSERT_EQ(cipher.size(), 32u);
    std::vector<std::uint8_t> buffer = cipher;
    buffer.resize(100, 0xEE);  // a reused, longer buffer
    // The count marks the end of the message, not buffer.size(). 100 is no multiple of 16, so a
    // call that took the whole buffer could not succeed.
    const auto out = AESHelper::AESDecrypToBytes(buffer, static_cast<int>(cipher.size()), true, "");
    ASSERT_TRUE(out);
    EXPECT_EQ(std::string(out->begin(), out->end()), plain);
    EXPECT_EQ(stage::ToBase64(cipher), OpensslEncrypt(plain, kFile));
}

TEST_F(AESHelperTest, DamagedOrWrongKeyDataFailsCleanly) {
    // 20 bytes are padded to 32, which makes 44 Base64 characters. The text is made before the
    // capture starts, so the log below belongs to the refusals.
    const std::string good = AESHelper::AESEncrypt("a secret of the pack", true);
    LogCapture log;
    // The other key: the padding check refuses it (fixed keys, so this is
    // deterministic).
    EXPECT_EQ(AESHelper::AESDecrypt(good, false), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypt("not base64!", true), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypt("QUJD", true), std::nullopt);  // 3 bytes: no whole block
    EXPECT_EQ(AESHelper::AESDecrypt("", true), std::nullopt);      // no padding block at all
    // Changing the first character of the last Base64 group alters byte 30 of the 32. That lies in
    // the last cipher block, so the last plain block is garbled and its padding no longer fits.
    std::string flipped = good;
    flipped[flipped.size() - 4] = flipped[flipped.size() - 4] == 'A' ? 'B' : 'A';
    EXPECT_EQ(AESHelper::AESDecrypt(flipped, true), std::nullopt);

    const std::vector<std::uint8_t> bytes(32, 7);
    // 33 runs past the 32 bytes given, -1 is no length, and 31 ends inside a block. These counts
    // are refused, not clamped to something usable.
    EXPECT_EQ(AESHelper::AESDecrypToBytes(bytes, 33, true, ""), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(bytes, -1, true, ""), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(bytes, 31, true, ""), std::nullopt);
    // The caller gets nullopt either way; the log is what tells text that could not be decoded
    // from a message that could not be deciphered.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AESDecrypt: the text is not Base64"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "wrong key or damaged data"));

    // The kept transforms still work after the failures.
    EXPECT_EQ(AESHelper::AESDecrypt(good, true), "a secret of the pack");
}

// OpenSSL's own AES-256-CBC under the file key: raw (no padding) to build a
// message with any last block, or padded to judge it.
std::optional<std::vector<std::uint8_t>> OpensslCbc(std::span<const std::uint8_t> in, bool encrypt, bool padding) {
    const auto key = AESHelper::KeyBytes(kFile);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // One block of room beyond the input, because enciphering with padding can add up to 16 bytes.
    std::vector<std::uint8_t> out(in.size() + 16);
    int n1 = 0;
    int n2 = 0;
    // The chain stops at the first call that fails. With padding off, the final call fails on a
    // partial block; with padding on, it also judges the tail when deciphering, and that verdict
    // is what the test below compares with.
    const bool ok = EVP_CipherInit_ex2(ctx, EVP_aes_256_cbc(), key.data(),
                                       reinterpret_cast<const unsigned char*>(kIV.data()), encrypt ? 1 : 0, nullptr) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx, padding ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) == 1;
    // Freed before the outcome is looked at, so both returns leave nothing behind.
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    // Cuts the buffer to the bytes written. A single block that is wholly padding leaves 0, so the
    // result is an empty vector and not nullopt.
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

// Messages are enciphered without padding, so the chosen tail stays as it is, and then deciphered
// by OpenSSL with padding on for the expected result. Our forms must return the same bytes or
// refuse the same messages.
TEST_F(AESHelperTest, EveryLastBlockIsJudgedAsOpensslJudgesIt) {
    // The last plain block's tail: good paddings of 1 and 16 bytes, a count
    // of 0 and of 17, and counts whose earlier bytes differ.
    struct Case {
        const char* what;
        // Overwrites the end of the last block, whose final byte is the padding count. {3, 2, 3,
        // 3} claims three bytes, 2, 3 and 3, and is refused because the first of them is not 3.
        std::vector<std::uint8_t> tail;
    };
    const Case cases[] = {
        {"one byte", {1}},
        {"two bytes", {2, 2}},
        {"a whole block", std::vector<std::uint8_t>(16, 16)},
        {"a count of 0", {0}},
        {"a count past the block", {17}},
        {"a differing byte", {3, 2, 3, 3}},
        {"a whole block off by its first", [] {
             std::vector<std::uint8_t> t(16, 16);
             t[0] = 15;
             return t;
         }()},
    };
    for (const Case& c : cases) {
        for (std::size_t blocks : {1u, 3u, 300u}) {  // 300: longer than the short-message path
            std::vector<std::uint8_t> plain(blocks * 16, 0x5A);
            // Neighbouring blocks start 16 * 7 = 112 apart, so a swapped or repeated neighbour
            // shows in the comparison.
            for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
            std::copy(c.tail.begin(), c.tail.end(), plain.end() - static_cast<std::ptrdiff_t>(c.tail.size()));
            const auto cipher = OpensslCbc(plain, true, false);
            ASSERT_TRUE(cipher) << c.what;
            const auto expected = OpensslCbc(*cipher, false, true);
            EXPECT_EQ(AESHelper::AESDecrypToBytes(*cipher, static_cast<int>(cipher->size()), true, ""), expected)
                << c.what << ", " << blocks << " blocks";
            FileBodyDecipher body;
            EXPECT_EQ(body.Open(*cipher), expected) << c.what << ", " << blocks << " blocks";
            // Five bytes longer than the message, so the returned size, not the buffer's, must say
            // where the plain text ends.
            std::vector<std::uint8_t> into(cipher->size() + 5, 0xEE);
            const auto size = AESHelper::AESDecrypToBytesInto(*cipher, into, true);
            // Brings size and buffer into the form of expected. The size itself is tested on the
            // next line, since a refusal and an empty plain text both leave the vector empty here.
            into.resize(size.value_or(0));
            EXPECT_EQ(size ? std::optional(into) : std::nullopt, expected) << c.what << ", " << blocks << " blocks";
            std::vector<std::uint8_t> inPlace = *cipher;  // a buffer deciphered over itself
            const auto inPlaceSize = AESHelper::AESDecrypToBytesInto(inPlace, inPlace, true);
            inPlace.resize(inPlaceSize.value_or(0));
            EXPECT_EQ(inPlaceSize ? std::optional(inPlace) : std::nullopt, expected)
                << c.what << ", " << blocks << " blocks, in place";
        }
    }
    // No whole block: refused by both, as by OpenSSL.
    const std::vector<std::uint8_t> partial(20, 9);
    EXPECT_EQ(OpensslCbc(partial, false, true), std::nullopt);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(partial, 20, true, ""), std::nullopt);
    EXPECT_EQ(FileBodyDecipher().Open(partial), std::nullopt);
    EXPECT_EQ(FileBodyDecipher().Open({}), std::nullopt);
    std::vector<std::uint8_t> small(15);
    EXPECT_EQ(AESHelper::AESDecrypToBytesInto(std::vector<std::uint8_t>(16, 1), small, true), std::nullopt)
        << "an output shorter than the message";
}

TEST_F(AESHelperTest, KeyChangeRebuildsTheKeptTransforms) {
    const std::string before = AESHelper::AESEncrypt("same text", false);
    // ResetTransforms is not called: the changed key alone must make the next call drop the
    // transform built for the old one. The general key now has the file key's text, so cipher text
    // made under one flag can be read under the other.
    ASSERT_TRUE(CipherSettings::SetGeneralKey(kFile));
    const std::string after = AESHelper::AESEncrypt("same text", false);
    EXPECT_NE(before, after);
    EXPECT_EQ(after, AESHelper::AESEncrypt("same text", true));
    EXPECT_EQ(AESHelper::AESDecrypt(after, true), "same text");
}

TEST_F(AESHelperTest, XorScrambleReadsBackAsUtf8) {
    // 'a' is 0x61, and 0x61 ^ 0x20 is 0x41, 'A'.
    EXPECT_EQ(AESHelper::Encrypt("abc", 0x20), "ABC");
    // The same mask twice cancels out as long as the text in between is valid UTF-8. Masking ASCII
    // with 0x15 leaves the top bit clear, so it is.
    EXPECT_EQ(AESHelper::Encrypt(AESHelper::Encrypt("round trip", 0x15), 0x15), "round trip");
    // 'a' ^ 0x80 is a lone continuation byte: it comes back as U+FFFD.
    EXPECT_EQ(AESHelper::Encrypt("a", 0x80), "\xEF\xBF\xBD");
}

// Does not use the fixture, so it resets the static settings itself, before its checks and after
// them.
TEST(CipherSettings, DefaultsConfigAndRefusals) {
    CipherSettings::ResetToDefaults();
    EXPECT_EQ(CipherSettings::GeneralKey(), CipherSettings::kDefaultGeneralKey);
    EXPECT_EQ(CipherSettings::FileKey(), CipherSettings::kDefaultFileKey);
    EXPECT_EQ(CipherSettings::IV(), CipherSettings::kDefaultIV);
    EXPECT_EQ(CipherSettings::kDefaultGeneralKey.size(), 32u);
    EXPECT_EQ(CipherSettings::kDefaultFileKey.size(), 32u);
    EXPECT_EQ(CipherSettings::kDefaultIV.size(), 16u);

    LogCapture log;
    // The general key is missing and the IV has 9 bytes. The call returns false for the IV, yet
    // the file key is taken over: a false result does not mean that nothing was changed.
    const std::map<std::string, std::string, std::less<>> config = {
        {"Cipher.FileKey", "ConfiguredFileKey"},
        {"Cipher.IV", "too short"},
    };
    EXPECT_FALSE(CipherSettings::SetFromConfig(config));
    EXPECT_EQ(CipherSettings::FileKey(), "ConfiguredFileKey");
    EXPECT_EQ(CipherSettings::GeneralKey(), CipherSettings::kDefaultGeneralKey);
    EXPECT_EQ(CipherSettings::IV(), CipherSettings::kDefaultIV);
    // An empty key text is refused, unlike a short one, which is padded.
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
