#include "Utilites/Crypto/FileBodyDecipher.h"

#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/CipherRun.h"
#include "Utilites/Crypto/CipherSettings.h"

#include <openssl/evp.h>


namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

// A block decipher under the file key (RunCbcDecipher undoes the chain and
// the padding around it). The key and IV are read where the object is made;
// the context is set up on the first Open, on the thread that opens, and then
// kept.
struct FileBodyDecipher::Transform {
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx;
    std::vector<std::uint8_t> key = AESHelper::KeyBytes(CipherSettings::FileKey());
    std::vector<std::uint8_t> iv{CipherSettings::IV().begin(), CipherSettings::IV().end()};
    bool tried = false;

    EVP_CIPHER_CTX* Ready() {
        if (!tried) {
            tried = true;
            ctx.reset(EVP_CIPHER_CTX_new());
            if (ctx && (EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_ecb(), key.data(), nullptr, 0, nullptr) != 1 ||
                        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)) {
                ctx.reset();
            }
        }
        return ctx.get();
    }
};

FileBodyDecipher::FileBodyDecipher() : m_transform(std::make_unique<Transform>()) {}

FileBodyDecipher::~FileBodyDecipher() = default;

std::optional<std::vector<std::uint8_t>> FileBodyDecipher::Open(std::span<const std::uint8_t> data) {
    EVP_CIPHER_CTX* ctx = m_transform->Ready();
    if (ctx == nullptr) return std::nullopt;
    return RunCbcDecipher(ctx, m_transform->iv.data(), data);
}
