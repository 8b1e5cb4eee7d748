#pragma once
// AES-256-CBC with PKCS#7 padding under one of two keys (the general key and
// the file key of CipherSettings) and one fixed IV. Every call enciphers or
// deciphers one whole message from the IV on; nothing chains between calls.
// The four transforms are made on first use and kept, because the packs are
// deciphered entry by entry; they are main-thread state.
//
// Deciphering refuses text that is not Base64 and data whose padding is wrong
// (wrong key, damaged data) with a logged error and no result, so a caller
// cannot mistake a failure for an empty text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AESHelper {
public:
    // bCanChange chooses the key: false the general key, true the file key.

    // The cipher bytes of the text's UTF-8 form as padded Base64.
    static std::string AESEncrypt(std::string_view text, bool bCanChange);

    // The deciphered bytes of the Base64 text read as UTF-8 text.
    static std::optional<std::string> AESDecrypt(std::string_view text, bool bCanChange);

    // Deciphers the first iLength bytes of encryptedData; info is not used.
    static std::optional<std::vector<std::uint8_t>> AESDecrypToBytes(
        std::span<const std::uint8_t> encryptedData, int iLength, bool bCanChange,
        std::string_view info);

    // As AESDecrypToBytes(encryptedData, its size, bCanChange, ""), written
    // into `plain` (at least as long; apart from it, or the very same bytes)
    // instead of a new vector: the plain length, or nothing with the same log
    // line.
    static std::optional<std::size_t> AESDecrypToBytesInto(std::span<const std::uint8_t> encryptedData,
                                                           std::span<std::uint8_t> plain, bool bCanChange);
    // The raw cipher bytes of any bytes; the counterpart of AESDecrypToBytes
    // for whoever builds packs.
    static std::vector<std::uint8_t> AESEncryptBytes(std::span<const std::uint8_t> data,
                                                     bool bCanChange);

    // Each byte of the text's UTF-8 form XORed with key, read back as UTF-8
    // (bytes that no longer form UTF-8 become U+FFFD, so it cannot always be
    // undone). A scramble, not a cipher.
    static std::string Encrypt(std::string_view strData, std::uint8_t key);

    // The 32 key bytes made from a key text: its UTF-8 bytes, zero-padded or
    // cut at 32.
    static std::vector<std::uint8_t> KeyBytes(std::string_view keyText);

    // Drops the kept transforms; used by tests.
    static void ResetTransforms();
};
