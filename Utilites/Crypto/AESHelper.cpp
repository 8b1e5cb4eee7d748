/*
 * Enciphers and deciphers whole messages with OpenSSL contexts that are kept between calls. The
 * public methods convert text and check lengths, then pass through Run or DecipherInto to Prepare,
 * which picks a kept context and rebuilds it when the settings' generation has moved on. RunCipher
 * and RunCbcDecipherInto then do the work on that context. The contexts are shared and carry no
 * lock, so a context from Prepare must be used up before the next call of Prepare for the same
 * slot. Failures travel up as an empty optional and are logged by the public methods.
 */
#include "Utilites/Crypto/AESHelper.h"

#include "Utilites/Logging/DebugCustom.h"

#include "Stage/runtime/Base64.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Crypto/CipherRun.h"
#include "Utilites/Crypto/CipherSettings.h"

#include "Stage/core/CryptoLibrary.h"

#include <memory>

namespace {

// AES-256 reads exactly 32 key bytes through a bare pointer, so KeyBytes must never return fewer.
constexpr std::size_t kKeyLength = 32;

// One kept transform: a context initialised with its key and, but for the
// block decryptors, re-started at the IV for every message.
struct Transform {
    stage::CipherContext ctx;
    // The CipherSettings generation the context was built from. The settings start at 1 and only
    // count up, so 0 matches none of them.
    std::uint64_t generation = 0;
};

// A short message (a name, a small table) deciphers through a decryptor of
// single blocks (ECB without padding) that is never restarted: the CBC chain
// and the padding are undone around it (RunCbcDecipherInto). A longer one
// goes through OpenSSL's chained decipher, restarted at the IV, whose chain
// costs nothing beside the blocks; its padding is judged the same way.
constexpr std::size_t kBlockDecipherMax = 4096;

enum class Mode { kEncrypt, kDecryptBlocks, kDecryptChain };

// One slot for each pair of mode and key, because a context holds one key, one direction and one
// cipher at a time. kSlots comes last and gives the array its size.
enum Slot {
    kEncryptor,
    kDecryptor,
    kEncryptorForFile,
    kDecryptorForFile,
    kChainDecryptor,
    kChainDecryptorForFile,
    kSlots
};

Transform g_transforms[kSlots];

// Returns the context for this mode and key, ready for one message, or null, which RunCipher and
// RunCbcDecipherInto turn into an empty result. The context still belongs to g_transforms, so the
// caller must not free it.
EVP_CIPHER_CTX* Prepare(bool bCanChange, Mode mode) {
    const int slot = mode == Mode::kEncrypt        ? (bCanChange ? kEncryptorForFile : kEncryptor)
                     : mode == Mode::kDecryptBlocks ? (bCanChange ? kDecryptorForFile : kDecryptor)
                                                    : (bCanChange ? kChainDecryptorForFile : kChainDecryptor);
    Transform& t = g_transforms[slot];
    // Without the library no transform can be made.
    const stage::CryptoLibrary* ssl = stage::CryptoLibrary::Get();
    if (ssl == nullptr) return nullptr;
    const std::uint64_t generation = CipherSettings::Generation();
    const auto* iv = reinterpret_cast<const unsigned char*>(CipherSettings::IV().data());
    const int enc = mode == Mode::kEncrypt ? 1 : 0;
    // One counter covers both keys and the IV, so a change of any of them rebuilds each slot at
    // its next use, even a slot that does not depend on the changed value.
    if (!t.ctx || t.generation != generation) {
        t.ctx = stage::NewCipherContext();
        t.generation = generation;
        if (!t.ctx) {
            return nullptr;
        }
        const std::vector<std::uint8_t> key =
            AESHelper::KeyBytes(bCanChange ? CipherSettings::FileKey() : CipherSettings::GeneralKey());
        const bool blocks = mode == Mode::kDecryptBlocks;
        // Padding is switched off for both decrypt modes because OpenSSL would otherwise hold back
        // the last block, and RunCbcDecipherInto demands as many bytes out as went in. The
        // encryptor keeps the default PKCS#7 padding.
        const bool ready =
            ssl->EVP_CipherInit_ex2(t.ctx.get(), blocks ? ssl->EVP_aes_256_ecb() : ssl->EVP_aes_256_cbc(), key.data(),
                               blocks ? nullptr : iv, enc, nullptr) == 1 &&
            (mode == Mode::kEncrypt || ssl->EVP_CIPHER_CTX_set_padding(t.ctx.get(), 0) == 1);
        // The generation is already stored, so a half-prepared context left here would be taken
        // for a good one by the next call. Dropping it makes that call build again.
        if (!ready) {
            t.ctx.reset();
            return nullptr;
        }
        return t.ctx.get();
    }
    // RunCbcDecipherInto feeds whole blocks only, so no leftover bytes wait in this context for
    // the next message.
    if (mode == Mode::kDecryptBlocks) return t.ctx.get();
    // Same key: only the IV and the padding state start again.
    if (ssl->EVP_CipherInit_ex2(t.ctx.get(), nullptr, nullptr, iv, enc, nullptr) != 1 ||
        (mode == Mode::kDecryptChain && ssl->EVP_CIPHER_CTX_set_padding(t.ctx.get(), 0) != 1)) {
        t.ctx.reset();
        return nullptr;
    }
    return t.ctx.get();
}

// A CBC decipher with its padding judged: the plain length in `out`.
std::optional<std::size_t> DecipherInto(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                                        bool bCanChange) {
    // The chain is undone from the cipher blocks, so a buffer that overlaps
    // its input goes through OpenSSL's own chain, which allows that.
    const auto* inBegin = in.data();
    const auto* outBegin = out.data();
    // Half-open ranges: input at 100 to 116 and output at 116 to 132 only touch, and do not
    // overlap. Deciphering in place does.
    const bool overlaps = outBegin < inBegin + in.size() && inBegin < outBegin + out.size();
    // 4096 bytes still go block by block; the next possible length, 4112, takes the chain. The
    // null IV tells RunCbcDecipherInto that the chain is already undone.
    if (in.size() > kBlockDecipherMax || overlaps) {
        return RunCbcDecipherInto(Prepare(bCanChange, Mode::kDecryptChain), nullptr, in, out);
    }
    const auto* iv = reinterpret_cast<const std::uint8_t*>(CipherSettings::IV().data());
    return RunCbcDecipherInto(Prepare(bCanChange, Mode::kDecryptBlocks), iv, in, out);
}

std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> in, bool bCanChange,
                                             bool encrypt) {
    if (!encrypt) {
        // Every cipher block is written out before the padding is cut, so the buffer starts at the
        // input's size. A message that is all padding gives an empty vector, which is a success
        // and not the same as nullopt.
        std::vector<std::uint8_t> out(in.size());
        const auto size = DecipherInto(in, out, bCanChange);
        if (!size) return std::nullopt;
        out.resize(*size);
        return out;
    }
    return RunCipher(Prepare(bCanChange, Mode::kEncrypt), in);
}

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

// "abcde" gives five bytes and 27 zeros; of a 40-byte text the last 8 are dropped, so texts that
// share their first 32 bytes make the same key. FileBodyDecipher builds its key here too, which
// keeps the two in step.
std::vector<std::uint8_t> AESHelper::KeyBytes(std::string_view keyText) {
    const std::string utf8 = stage::ToValidUtf8(keyText);
    std::vector<std::uint8_t> key(kKeyLength, 0);
    for (std::size_t i = 0; i < utf8.size() && i < kKeyLength; ++i) {
        key[i] = static_cast<std::uint8_t>(utf8[i]);
    }
    return key;
}

std::vector<std::uint8_t> AESHelper::AESEncryptBytes(std::span<const std::uint8_t> data,
                                                     bool bCanChange) {
    auto out = Run(data, bCanChange, true);
    // An empty result can only mean failure: even empty input is padded to one block of 16 bytes.
    if (!out) {
        DebugCustom::LogError("AESEncrypt: the cipher could not be run");
        return {};
    }
    return std::move(*out);
}

std::string AESHelper::AESEncrypt(std::string_view text, bool bCanChange) {
    const std::string utf8 = stage::ToValidUtf8(text);
    auto out = Run(Bytes(utf8), bCanChange, true);
    if (!out) {
        DebugCustom::LogError("AESEncrypt: the cipher could not be run");
        return {};
    }
    return stage::ToBase64(*out);
}

std::optional<std::string> AESHelper::AESDecrypt(std::string_view text, bool bCanChange) {
    const auto cipher = stage::FromBase64(text);
    if (!cipher) {
        DebugCustom::LogError("AESDecrypt: the text is not Base64");
        return std::nullopt;
    }
    // A short text (a name) deciphers on the stack.
    std::uint8_t small[256];
    std::vector<std::uint8_t> large;
    // `large` stays empty up to 256 bytes, and that emptiness selects the stack buffer below. A
    // 272-byte message goes to the heap.
    if (cipher->size() > sizeof small) large.resize(cipher->size());
    const std::span<std::uint8_t> out =
        large.empty() ? std::span<std::uint8_t>(small, cipher->size()) : std::span<std::uint8_t>(large);
    const auto size = DecipherInto(*cipher, out, bCanChange);
    if (!size) {
        DebugCustom::LogError("AESDecrypt: the data does not decipher (wrong key or damaged data)");
        return std::nullopt;
    }
    return stage::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(out.data()), *size));
}

std::optional<std::vector<std::uint8_t>> AESHelper::AESDecrypToBytes(
    std::span<const std::uint8_t> encryptedData, int iLength, bool bCanChange,
    std::string_view /*info*/) {
    // Bytes past iLength are ignored: 32 of 48 given bytes decipher as two blocks. A length of 0
    // passes this test but is refused below, since a padded message has at least one block.
    if (iLength < 0 || static_cast<std::size_t>(iLength) > encryptedData.size()) {
        DebugCustom::LogError("AESDecrypToBytes: length " + std::to_string(iLength) + " outside the " +
                 std::to_string(encryptedData.size()) + " bytes given");
        return std::nullopt;
    }
    auto plain = Run(encryptedData.first(static_cast<std::size_t>(iLength)), bCanChange, false);
    if (!plain) {
        DebugCustom::LogError("AESDecrypToBytes: the data does not decipher (wrong key or damaged data)");
        return std::nullopt;
    }
    return plain;
}

std::optional<std::size_t> AESHelper::AESDecrypToBytesInto(std::span<const std::uint8_t> encryptedData,
                                                           std::span<std::uint8_t> plain, bool bCanChange) {
    // The room is measured against the cipher length, not the plain one: a 3-byte text in a
    // 16-byte message still needs 16 bytes. `plain` is written before the padding is judged, so
    // after a refusal its old content may be gone.
    if (plain.size() < encryptedData.size()) {
        DebugCustom::LogError("AESDecrypToBytes: " + std::to_string(encryptedData.size()) +
                              " bytes do not fit the " + std::to_string(plain.size()) + " bytes given for them");
        return std::nullopt;
    }
    const auto size = DecipherInto(encryptedData, plain, bCanChange);
    if (!size) {
        DebugCustom::LogError("AESDecrypToBytes: the data does not decipher (wrong key or damaged data)");
        return std::nullopt;
    }
    return size;
}

// With key 0x20, 'A' (0x41) becomes 'a' (0x61), and the same call turns it back.
std::string AESHelper::Encrypt(std::string_view strData, std::uint8_t key) {
    std::string bytes = stage::ToValidUtf8(strData);
    for (char& c : bytes) {
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
    }
    return stage::ToValidUtf8(bytes);
}

void AESHelper::ResetTransforms() {
    for (Transform& t : g_transforms) {
        // A null context is enough to make Prepare build the slot anew, with the settings of that
        // moment.
        t.ctx.reset();
        t.generation = 0;
    }
}
