#pragma once
// Secrets (passwords, tokens) kept so that none is ever stored in the clear:
// a vault file enciphered with AES-256-GCM under a key that lives in a
// separate owner-only (0600) key file, made on first use. Each write uses a
// fresh nonce and replaces the vault whole (AtomicFile).
//
// A vault file that fails authentication (damaged, or another key) is never
// overwritten behind the player's back: the vault reports the failure, reads
// nothing and refuses writes until Reset() is called on purpose. An
// in-memory form serves tests.
//
// Vault file: "TVLT" 0x01, 12-byte nonce, ciphertext, 16-byte tag; the five
// header bytes are authenticated too. Plain text: u32 count, then per entry
// u32 name length, name, u32 secret length, secret (little-endian).

#include "Stage/device/SecureBytes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class CredentialVault {
public:
    static std::unique_ptr<CredentialVault> OpenFile(std::filesystem::path vaultFile, std::filesystem::path keyFile);
    static std::unique_ptr<CredentialVault> InMemory();
    ~CredentialVault();

    // False when the vault could not be read or its key not made.
    bool Ok() const { return ok_; }
    const std::string& Problem() const { return problem_; }

    bool Put(std::string_view name, std::string_view secret);
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    bool Remove(std::string_view name);
    std::vector<std::string> Names() const;
    // Forgets every secret and starts a new, empty vault (a new key too when
    // the old key file is unusable).
    bool Reset();

    // The ciphertext form of a set of secrets, for tests of the format.
    static std::optional<std::vector<std::uint8_t>> Seal(const SecureBytes& key,
                                                         const std::map<std::string, std::string>& entries);
    static std::optional<std::map<std::string, std::string>> Open(const SecureBytes& key,
                                                                   const std::vector<std::uint8_t>& file);

    // The cipher underneath: AES-256-GCM of `plain` with 12-byte nonce and
    // associated data; the result is the ciphertext followed by the 16-byte
    // tag. Open gives nothing when the tag does not match.
    static std::optional<std::vector<std::uint8_t>> AesGcmSeal(const SecureBytes& key, const std::uint8_t* nonce,
                                                               const std::vector<std::uint8_t>& aad,
                                                               const std::vector<std::uint8_t>& plain);
    static std::optional<std::vector<std::uint8_t>> AesGcmOpen(const SecureBytes& key, const std::uint8_t* nonce,
                                                               const std::vector<std::uint8_t>& aad,
                                                               const std::uint8_t* sealed, std::size_t size);

private:
    CredentialVault() = default;
    bool LoadKey(bool mayCreate);
    bool Save();

    std::filesystem::path vaultFile_;
    std::filesystem::path keyFile_;
    bool inMemory_ = false;
    bool ok_ = true;
    std::string problem_;
    SecureBytes key_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace stage
