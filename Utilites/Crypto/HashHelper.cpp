/*
 * Turns bytes in memory or a file's content into MD5 text through OpenSSL's EVP interface. Both
 * paths take a prepared context from NewMd5, feed it with EVP_DigestUpdate and end in FinishHex,
 * which finalises the context and so ends its use. NewMd5 has to come first: it checks that the
 * library could be opened, and Ssl, used by the later steps and the deleters, relies on that
 * check.
 */
#include "Utilites/Crypto/HashHelper.h"

#include "Stage/runtime/HexText.h"
#include "Utilites/Logging/DebugCustom.h"

#include "Stage/core/CryptoLibrary.h"

#include <array>
#include <fstream>
#include <memory>

namespace {

// The library made every digest object there is (it is opened before any).
const stage::CryptoLibrary& Ssl() { return *stage::CryptoLibrary::Get(); }

struct MdDeleter {
    void operator()(EVP_MD* md) const { Ssl().EVP_MD_free(md); }
};
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { Ssl().EVP_MD_CTX_free(ctx); }
};

// An MD5 context ready for updates, or null when the library cannot be
// opened or its provider has no MD5.
std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> NewMd5() {
    const stage::CryptoLibrary* ssl = stage::CryptoLibrary::Get();
    if (ssl == nullptr) return nullptr;
    std::unique_ptr<EVP_MD, MdDeleter> md(ssl->EVP_MD_fetch(nullptr, "MD5", nullptr));
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(ssl->EVP_MD_CTX_new());
    // The fetched algorithm object is freed when this function returns; the context stays usable
    // because OpenSSL takes its own reference to it here.
    if (!md || !ctx || ssl->EVP_DigestInit_ex2(ctx.get(), md.get(), nullptr) != 1) {
        return nullptr;
    }
    return ctx;
}

std::string FinishHex(EVP_MD_CTX* ctx) {
    // The buffer fits OpenSSL's largest digest; n comes back as 16 for MD5, which makes 32 digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int n = 0;
    if (Ssl().EVP_DigestFinal_ex(ctx, digest.data(), &n) != 1) {
        return {};
    }
    return stage::ToHex(std::span<const std::uint8_t>(digest.data(), n));
}

}  // namespace

std::string HashHelper::GetMD5(std::span<const std::uint8_t> byData) {
    auto ctx = NewMd5();
    if (!ctx) {
        DebugCustom::LogError("SaveData Error");
        return {};
    }
    if (Ssl().EVP_DigestUpdate(ctx.get(), byData.data(), byData.size()) != 1) {
        DebugCustom::LogError("SaveData Error");
        return {};
    }
    return FinishHex(ctx.get());
}

std::string HashHelper::GetMD5(std::string_view byData) {
    return GetMD5(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(byData.data()),
                                                byData.size()));
}

std::string HashHelper::ComputeMD5(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        return {};
    }
    auto ctx = NewMd5();
    if (!ctx) {
        DebugCustom::LogError("SaveData Error");
        return {};
    }
    std::array<char, 64 * 1024> buffer{};
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        // The last read usually comes up short and sets the fail state, yet its bytes still count,
        // so the update goes by gcount. A file of 70000 bytes gives 65536 and then 4464.
        if (got > 0 && Ssl().EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) {
            DebugCustom::LogError("ComputeMD5: digest failed for " + fileName);
            return {};
        }
    }
    // Reaching the end of the file sets the fail bit too, so only the bad bit tells a read error
    // from a normal end.
    if (in.bad()) {
        DebugCustom::LogError("ComputeMD5: read error in " + fileName);
        return {};
    }
    return FinishHex(ctx.get());
}
