#include "Utilites/Crypto/CipherRun.h"

#include "Stage/core/CryptoLibrary.h"

#include <climits>
#include <cstring>

namespace {

constexpr std::size_t kBlock = 16;

}  // namespace

std::optional<std::vector<std::uint8_t>> RunCipher(evp_cipher_ctx_st* ctx, std::span<const std::uint8_t> in) {
    if (ctx == nullptr || in.size() > static_cast<std::size_t>(INT32_MAX) - 2 * kBlock) {
        return std::nullopt;
    }
    const stage::CryptoLibrary& ssl = *stage::CryptoLibrary::Get();  // it made the context
    std::vector<std::uint8_t> out(in.size() + kBlock);
    int n1 = 0;
    int n2 = 0;
    static const unsigned char kEmpty = 0;
    if (ssl.EVP_CipherUpdate(ctx, out.data(), &n1, in.empty() ? &kEmpty : in.data(), static_cast<int>(in.size())) != 1 ||
        ssl.EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
    return out;
}

std::optional<std::size_t> RunCbcDecipherInto(evp_cipher_ctx_st* ctx, const std::uint8_t* iv,
                                              std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    // The padded decipher needs at least one whole block, and only whole ones.
    if (ctx == nullptr || in.empty() || in.size() % kBlock != 0 || out.size() < in.size() ||
        in.size() > static_cast<std::size_t>(INT32_MAX) - 2 * kBlock) {
        return std::nullopt;
    }
    const stage::CryptoLibrary& ssl = *stage::CryptoLibrary::Get();  // it made the context
    int n = 0;
    if (ssl.EVP_CipherUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size())) != 1 ||
        static_cast<std::size_t>(n) != in.size()) {
        return std::nullopt;
    }
    // Single blocks: each XORed with the cipher block before it, the first
    // with the IV; eight bytes at a time.
    const std::uint8_t* previous = iv;
    for (std::size_t b = 0; iv != nullptr && b < in.size(); b += kBlock) {
        for (std::size_t half = 0; half < kBlock; half += 8) {
            std::uint64_t plain = 0;
            std::uint64_t chain = 0;
            std::memcpy(&plain, out.data() + b + half, 8);
            std::memcpy(&chain, previous + half, 8);
            plain ^= chain;
            std::memcpy(out.data() + b + half, &plain, 8);
        }
        previous = in.data() + b;
    }
    // PKCS#7: the last byte counts the padding bytes (1 to a block), each of
    // which holds that count.
    const std::size_t size = in.size();
    const std::uint8_t pad = out[size - 1];
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (std::size_t i = size - pad; i < size; ++i) {
        if (out[i] != pad) return std::nullopt;
    }
    return size - pad;
}
