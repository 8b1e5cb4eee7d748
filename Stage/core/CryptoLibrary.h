#pragma once
// libcrypto, opened the first time something is sealed, deciphered, hashed or
// drawn from the system's random source. Linked, it is the largest library a
// program maps before main (a few milliseconds of relocation for each
// process: the fight simulator, every test, a headless run), though most
// processes never call it. The functions are those of the headers the project
// is built with, taken by name from the system's library of the same ABI.

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstddef>
#include <memory>

namespace stage {

struct CryptoLibrary {
    decltype(&::RAND_bytes) RAND_bytes;
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free;
    decltype(&::EVP_CIPHER_CTX_ctrl) EVP_CIPHER_CTX_ctrl;
    decltype(&::EVP_CIPHER_CTX_set_padding) EVP_CIPHER_CTX_set_padding;
    decltype(&::EVP_CipherInit_ex2) EVP_CipherInit_ex2;
    decltype(&::EVP_CipherUpdate) EVP_CipherUpdate;
    decltype(&::EVP_CipherFinal_ex) EVP_CipherFinal_ex;
    decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate;
    decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex;
    decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex;
    decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate;
    decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex;
    decltype(&::EVP_aes_256_cbc) EVP_aes_256_cbc;
    decltype(&::EVP_aes_256_ecb) EVP_aes_256_ecb;
    decltype(&::EVP_aes_256_gcm) EVP_aes_256_gcm;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::EVP_Digest) EVP_Digest;
    decltype(&::EVP_MD_fetch) EVP_MD_fetch;
    decltype(&::EVP_MD_free) EVP_MD_free;
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free;
    decltype(&::EVP_DigestInit_ex2) EVP_DigestInit_ex2;
    decltype(&::EVP_DigestUpdate) EVP_DigestUpdate;
    decltype(&::EVP_DigestFinal_ex) EVP_DigestFinal_ex;

    // The library, opened once; null when it cannot be opened or lacks a
    // function (logged once as an error): every caller then fails as it does
    // when a call of the library fails.
    static const CryptoLibrary* Get();
};

// An owned cipher context, freed through the library that made it.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const noexcept;
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// A new cipher context; null when the library cannot be opened or has no
// memory left.
CipherContext NewCipherContext();

// Fills `out` from the library's cryptographic random generator; false
// when the library cannot be opened, `size` exceeds what one call takes, or
// the generator fails.
bool RandomBytes(void* out, std::size_t size) noexcept;

// Zeroes memory that held a secret, in a way the compiler does not drop
// (what OPENSSL_cleanse does, without opening the library for it).
void SecureZero(void* data, std::size_t size) noexcept;

}  // namespace stage
