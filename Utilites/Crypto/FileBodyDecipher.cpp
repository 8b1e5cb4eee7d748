/*
 * Opens pack bodies with a context, key and IV of its own, so Open reads neither CipherSettings
 * nor AESHelper's shared contexts. Later changes to the settings do not reach an existing object.
 */
#include "Utilites/Crypto/FileBodyDecipher.h"

#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/CipherRun.h"
#include "Utilites/Crypto/CipherSettings.h"

#include "Stage/core/CryptoLibrary.h"

struct FileBodyDecipher::Transform {
    stage::CipherContext ctx = stage::NewCipherContext();
    std::vector<std::uint8_t> key = AESHelper::KeyBytes(CipherSettings::FileKey());
    std::vector<std::uint8_t> iv{CipherSettings::IV().begin(), CipherSettings::IV().end()};
};

FileBodyDecipher::FileBodyDecipher() : m_transform(std::make_unique<Transform>()) {}

FileBodyDecipher::~FileBodyDecipher() = default;

std::optional<std::vector<std::uint8_t>> FileBodyDecipher::Open(std::span<const std::uint8_t> data) {
    EVP_CIPHER_CTX* ctx = m_transform->ctx.get();
    if (ctx == nullptr) return std::nullopt;
    const stage::CryptoLibrary& ssl = *stage::CryptoLibrary::Get();  // it made the context
    // Set up again for each body, because the previous one leaves the chain at its last cipher
    // block, or midway after a failure.
    if (ssl.EVP_CipherInit_ex2(ctx, ssl.EVP_aes_256_cbc(), m_transform->key.data(), m_transform->iv.data(), 0, nullptr) != 1) {
        return std::nullopt;
    }
    return RunCipher(ctx, data);
}
