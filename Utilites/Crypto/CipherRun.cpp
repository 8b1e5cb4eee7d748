#include "Utilites/Crypto/CipherRun.h"

#include <openssl/evp.h>

#include <climits>

std::optional<std::vector<std::uint8_t>> RunCipher(evp_cipher_ctx_st* ctx, std::span<const std::uint8_t> in) {
    constexpr std::size_t kBlock = 16;
    if (ctx == nullptr || in.size() > static_cast<std::size_t>(INT32_MAX) - 2 * kBlock) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(in.size() + kBlock);
    int n1 = 0;
    int n2 = 0;
    static const unsigned char kEmpty = 0;
    if (EVP_CipherUpdate(ctx, out.data(), &n1, in.empty() ? &kEmpty : in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
    return out;
}
