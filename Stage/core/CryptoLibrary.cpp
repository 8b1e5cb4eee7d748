/*
 * Fills one table of libcrypto functions on first use and offers small helpers for cipher
 * contexts, random bytes and wiping memory. Get hands out the table or null, and NewCipherContext
 * and RandomBytes turn that null into their own failure result. SecureZero works without the
 * library.
 */
#include "Stage/core/CryptoLibrary.h"

#include <string.h>

#include <climits>

#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/runtime/LateLibrary.h"

namespace stage {

namespace {

// libcrypto's name for the OpenSSL 3 ABI the headers are.
constexpr const char* kCryptoSoname = "libcrypto.so.3";

const CryptoLibrary* Open() {
    LateLibrary so(kCryptoSoname);
    static CryptoLibrary lib;
// The macro takes the field and the symbol's text from one word, so the two cannot drift apart.
#define STAGE_TAKE(fn) so.Take(lib.fn, #fn)
    STAGE_TAKE(RAND_bytes);
    STAGE_TAKE(EVP_CIPHER_CTX_new);
    STAGE_TAKE(EVP_CIPHER_CTX_free);
    STAGE_TAKE(EVP_CIPHER_CTX_ctrl);
    STAGE_TAKE(EVP_CIPHER_CTX_set_padding);
    STAGE_TAKE(EVP_CipherInit_ex2);
    STAGE_TAKE(EVP_CipherUpdate);
    STAGE_TAKE(EVP_CipherFinal_ex);
    STAGE_TAKE(EVP_EncryptInit_ex);
    STAGE_TAKE(EVP_EncryptUpdate);
    STAGE_TAKE(EVP_EncryptFinal_ex);
    STAGE_TAKE(EVP_DecryptInit_ex);
    STAGE_TAKE(EVP_DecryptUpdate);
    STAGE_TAKE(EVP_DecryptFinal_ex);
    STAGE_TAKE(EVP_aes_256_cbc);
    STAGE_TAKE(EVP_aes_256_ecb);
    STAGE_TAKE(EVP_aes_256_gcm);
    STAGE_TAKE(EVP_sha256);
    STAGE_TAKE(EVP_Digest);
    STAGE_TAKE(EVP_MD_fetch);
    STAGE_TAKE(EVP_MD_free);
    STAGE_TAKE(EVP_MD_CTX_new);
    STAGE_TAKE(EVP_MD_CTX_free);
    STAGE_TAKE(EVP_DigestInit_ex2);
    STAGE_TAKE(EVP_DigestUpdate);
    STAGE_TAKE(EVP_DigestFinal_ex);
#undef STAGE_TAKE
    // One check after all the takes covers the whole table, so callers need to test only the table
    // pointer and not each function.
    if (!so.Complete()) {
        LogSink::Write(LogLevel::Error, "crypto: libcrypto could not be opened: " + so.Error());
        return nullptr;
    }
    return &lib;
}

}  // namespace

const CryptoLibrary* CryptoLibrary::Get() {
    // Initialisation of a local static runs once even when threads race here. A null result is
    // kept as well, so a failed opening is not tried again.
    static const CryptoLibrary* const lib = Open();
    return lib;
}

void CipherContextFree::operator()(EVP_CIPHER_CTX* ctx) const noexcept {
    // A context exists only where the library was opened.
    if (ctx != nullptr) CryptoLibrary::Get()->EVP_CIPHER_CTX_free(ctx);
}

CipherContext NewCipherContext() {
    const CryptoLibrary* ssl = CryptoLibrary::Get();
    return CipherContext(ssl ? ssl->EVP_CIPHER_CTX_new() : nullptr);
}

bool RandomBytes(void* out, std::size_t size) noexcept {
    if (size == 0) return true;
    const CryptoLibrary* ssl = CryptoLibrary::Get();
    // The size test must come before the narrowing to int. RAND_bytes reports success only as 1.
    return ssl != nullptr && size <= static_cast<std::size_t>(INT_MAX) &&
           ssl->RAND_bytes(static_cast<unsigned char*>(out), static_cast<int>(size)) == 1;
}

void SecureZero(void* data, std::size_t size) noexcept {
    if (size != 0) explicit_bzero(data, size);
}

}  // namespace stage
