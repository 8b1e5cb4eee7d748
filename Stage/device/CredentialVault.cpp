/*
 * Stores named secrets in one AES-256-GCM file under a 32-byte key kept in a second file. OpenFile
 * loads the key and then deciphers the vault into entries_, the map that Get, Has and Names read.
 * Put and Remove change the map and call Save, which seals all of it again and writes the file;
 * they undo the change when saving fails. A vault that could not be opened has ok_ false and
 * refuses reads and changes, so its file stays as it was until Reset starts an empty one.
 */
#include "Stage/device/CredentialVault.h"

#include "Stage/core/CryptoLibrary.h"
#include "Stage/prefs/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stage {

namespace {

// Starts the file and is also authenticated as associated data, so changing a byte here makes
// existing vaults unreadable.
constexpr std::uint8_t kHeader[5] = {'T', 'V', 'L', 'T', 1};
constexpr std::size_t kNonce = 12, kTag = 16, kKey = 32;
constexpr std::uint32_t kMaxEntries = 100000;

// A cipher context with the library that made it; no context when the
// library cannot be opened.
struct CipherCtx {
    const CryptoLibrary* ssl = CryptoLibrary::Get();
    CipherContext owned = NewCipherContext();
    EVP_CIPHER_CTX* ctx = owned.get();
};

// Low byte first on any machine: 258 becomes 02 01 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Bounds-checked reading of the plain text.
struct Cursor {
    const std::vector<std::uint8_t>& b;
    // Never exceeds b.size(), which keeps the subtractions below from wrapping.
    std::size_t pos = 0;
    bool U32(std::uint32_t& v) {
        if (b.size() - pos < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[pos + i]) << (8 * i);
        pos += 4;
        return true;
    }
    bool Text(std::string& s) {
        std::uint32_t n;
        // Comparing n with the bytes left, not pos + n with the size, cannot overflow however
        // large a length the file states.
        if (!U32(n) || b.size() - pos < n) return false;
        s.assign(reinterpret_cast<const char*>(b.data() + pos), n);
        pos += n;
        return true;
    }
};

}  // namespace

CredentialVault::~CredentialVault() {
    for (auto& [k, v] : entries_) SecureZero(v.data(), v.size());
}

std::unique_ptr<CredentialVault> CredentialVault::InMemory() {
    std::unique_ptr<CredentialVault> v(new CredentialVault());
    v->inMemory_ = true;
    return v;
}

// Returns an object even on failure, with ok_ false and the reason in problem_. A new vault gets
// its key file here, but its vault file only at the first Save.
std::unique_ptr<CredentialVault> CredentialVault::OpenFile(std::filesystem::path vaultFile,
                                                           std::filesystem::path keyFile) {
    std::unique_ptr<CredentialVault> v(new CredentialVault());
    v->vaultFile_ = std::move(vaultFile);
    v->keyFile_ = std::move(keyFile);
    std::error_code ec;
    const bool vaultExists = std::filesystem::exists(v->vaultFile_, ec);
    // A vault without its key cannot be read; making a new key would only
    // hide that. So a key is made only when there is no vault yet.
    if (!v->LoadKey(!vaultExists)) {
        v->ok_ = false;
        return v;
    }
    if (vaultExists) {
        auto bytes = AtomicFile::Read(v->vaultFile_);
        auto entries = bytes ? Open(v->key_, *bytes) : std::nullopt;
        if (!entries) {
            v->ok_ = false;
            v->problem_ = "the vault file cannot be read with its key";
            spdlog::error("Credential vault {}: {}; nothing is written over it", v->vaultFile_.string(), v->problem_);
            return v;
        }
        for (auto& [k, s] : *entries) v->entries_.emplace(k, std::move(s));
    }
    return v;
}

// Fills key_ from the key file or, if there is none and mayCreate is set, from a new random key. A
// key file of the wrong length is refused, not replaced. A key file found without a vault is used
// as it is.
bool CredentialVault::LoadKey(bool mayCreate) {
    std::error_code ec;
    if (std::filesystem::exists(keyFile_, ec)) {
        struct stat st {};
        // 077 selects the group and other bits: mode 0640 leaves 040 and leads to the chmod, 0600
        // leaves 0.
        if (::stat(keyFile_.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
            spdlog::warn("Credential vault: key file {} was readable by others; now owner-only", keyFile_.string());
            ::chmod(keyFile_.c_str(), 0600);
        }
        auto bytes = AtomicFile::Read(keyFile_, 4096);
        if (!bytes || bytes->size() != kKey) {
            problem_ = "the key file is not a key";
            spdlog::error("Credential vault: {} ({})", problem_, keyFile_.string());
            if (bytes) SecureZero(bytes->data(), bytes->size());
            return false;
        }
        key_ = SecureBytes(std::move(*bytes));
        return true;
    }
    if (!mayCreate) {
        problem_ = "the key file is missing";
        spdlog::error("Credential vault: {} ({})", problem_, keyFile_.string());
        return false;
    }
    SecureBytes key = SecureBytes::Random(kKey);
    if (key.empty()) {
        problem_ = "no random key could be made";
        return false;
    }
    if (!AtomicFile::Write(keyFile_, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()), 0600)) {
        problem_ = "the key file cannot be written";
        return false;
    }
    // Set only once the key is on disk; otherwise entries could be sealed with a key that is lost
    // at exit.
    key_ = std::move(key);
    return true;
}

// Returns the cipher text followed by the 16-byte tag. The nonce must be 12 bytes and must not
// repeat under one key, since GCM loses its protection then; Seal draws a random one for each
// call.
std::optional<std::vector<std::uint8_t>> CredentialVault::AesGcmSeal(const SecureBytes& key, const std::uint8_t* nonce,
                                                                     const std::vector<std::uint8_t>& aad,
                                                                     const std::vector<std::uint8_t>& plain) {
    // The cipher calls take lengths as int, so larger sizes would be cut by the casts below.
    if (key.size() != kKey || plain.size() > static_cast<std::size_t>(INT_MAX - 32) ||
        aad.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    CipherCtx c;
    int len = 0;
    std::vector<std::uint8_t> out(plain.size() + kTag);
    // The order matters: cipher, then nonce length, then key and nonce. Associated data goes in
    // through an update with a null output. c.ctx is tested first, so c.ssl is not used when there
    // is no context.
    bool ok = c.ctx && c.ssl->EVP_EncryptInit_ex(c.ctx, c.ssl->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              c.ssl->EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              c.ssl->EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
              (aad.empty() || c.ssl->EVP_EncryptUpdate(c.ctx, nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1);
    int total = 0;
    ok = ok && c.ssl->EVP_EncryptUpdate(c.ctx, out.data(), &len, plain.data(), static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && c.ssl->EVP_EncryptFinal_ex(c.ctx, out.data() + total, &len) == 1;
    total += len;
    ok = ok && static_cast<std::size_t>(total) == plain.size() &&
         c.ssl->EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTag, out.data() + total) == 1;
    if (!ok) {
        SecureZero(out.data(), out.size());
        spdlog::error("Credential vault: enciphering failed");
        return std::nullopt;
    }
    return out;
}

// size counts the tag, so the cipher text is the first size - 16 bytes. A wrong key, a wrong
// nonce, different associated data and an altered byte all end as nullopt.
std::optional<std::vector<std::uint8_t>> CredentialVault::AesGcmOpen(const SecureBytes& key, const std::uint8_t* nonce,
                                                                     const std::vector<std::uint8_t>& aad,
                                                                     const std::uint8_t* sealed, std::size_t size) {
    if (key.size() != kKey || size < kTag || size - kTag > static_cast<std::size_t>(INT_MAX - 32) ||
        aad.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const std::size_t bodyLen = size - kTag;
    std::vector<std::uint8_t> tag(sealed + bodyLen, sealed + size);
    CipherCtx c;
    int len = 0;
    // The spare bytes keep data() non-null for an empty body; a null output would mean associated
    // data.
    std::vector<std::uint8_t> plain(bodyLen + 16);
    bool ok = c.ctx && c.ssl->EVP_DecryptInit_ex(c.ctx, c.ssl->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              c.ssl->EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              c.ssl->EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
              (aad.empty() || c.ssl->EVP_DecryptUpdate(c.ctx, nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1) &&
              c.ssl->EVP_DecryptUpdate(c.ctx, plain.data(), &len, sealed, static_cast<int>(bodyLen)) == 1;
    int total = len;
    // Deciphered bytes are unverified until the final call accepts the tag, so a failure wipes
    // them and returns none.
    ok = ok && c.ssl->EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1 &&
         c.ssl->EVP_DecryptFinal_ex(c.ctx, plain.data() + total, &len) == 1;
    if (!ok) {
        SecureZero(plain.data(), plain.size());
        return std::nullopt;
    }
    total += len;
    plain.resize(static_cast<std::size_t>(total));
    return plain;
}

// Layout: 5-byte header, 12-byte nonce, cipher text, 16-byte tag. The plain text is a count, then
// a length and the bytes for each name and each value. One entry "a" with secret "bc" makes 4 + 4
// + 1 + 4 + 2 = 15 plain bytes and a file of 48.
std::optional<std::vector<std::uint8_t>> CredentialVault::Seal(const SecureBytes& key,
                                                               const std::map<std::string, std::string>& entries) {
    if (key.size() != kKey) return std::nullopt;
    std::vector<std::uint8_t> plain;
    PutU32(plain, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [k, v] : entries) {
        PutU32(plain, static_cast<std::uint32_t>(k.size()));
        plain.insert(plain.end(), k.begin(), k.end());
        PutU32(plain, static_cast<std::uint32_t>(v.size()));
        plain.insert(plain.end(), v.begin(), v.end());
    }
    std::vector<std::uint8_t> out(kHeader, kHeader + sizeof kHeader);
    out.resize(sizeof kHeader + kNonce);
    const std::vector<std::uint8_t> aad(kHeader, kHeader + sizeof kHeader);
    std::optional<std::vector<std::uint8_t>> sealed;
    if (SecureBytes::Fill(out.data() + sizeof kHeader, kNonce)) {
        sealed = AesGcmSeal(key, out.data() + sizeof kHeader, aad, plain);
    }
    SecureZero(plain.data(), plain.size());
    if (!sealed) return std::nullopt;
    out.insert(out.end(), sealed->begin(), sealed->end());
    return out;
}

std::optional<std::map<std::string, std::string>> CredentialVault::Open(const SecureBytes& key,
                                                                         const std::vector<std::uint8_t>& file) {
    if (key.size() != kKey || file.size() < sizeof kHeader + kNonce + kTag ||
        std::memcmp(file.data(), kHeader, sizeof kHeader) != 0) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> aad(kHeader, kHeader + sizeof kHeader);
    const std::uint8_t* nonce = file.data() + sizeof kHeader;
    // The 48-byte file of Seal's example passes 48 - 5 - 12 = 31 bytes here: 15 of cipher text and
    // 16 of tag.
    auto plain = AesGcmOpen(key, nonce, aad, nonce + kNonce, file.size() - sizeof kHeader - kNonce);
    if (!plain) return std::nullopt;
    std::map<std::string, std::string> entries;
    Cursor cur{*plain};
    std::uint32_t n = 0;
    bool good = cur.U32(n) && n <= kMaxEntries;
    for (std::uint32_t i = 0; good && i < n; ++i) {
        std::string k, v;
        good = cur.Text(k) && cur.Text(v);
        if (good) entries[std::move(k)] = std::move(v);
    }
    // Bytes left over after the last entry also make the file invalid.
    good = good && cur.pos == plain->size();
    SecureZero(plain->data(), plain->size());
    if (!good) return std::nullopt;
    return entries;
}

bool CredentialVault::Save() {
    if (inMemory_) return true;
    // Copied into the map type Seal takes; the copy's values are wiped whatever Seal returned.
    std::map<std::string, std::string> plain(entries_.begin(), entries_.end());
    auto sealed = Seal(key_, plain);
    for (auto& [k, v] : plain) SecureZero(v.data(), v.size());
    return sealed && AtomicFile::Write(vaultFile_, *sealed, 0600);
}

bool CredentialVault::Put(std::string_view name, std::string_view secret) {
    if (!ok_) {
        spdlog::error("Credential vault: {} not stored: {}", name, problem_);
        return false;
    }
    auto it = entries_.find(name);
    std::string old;
    // Kept apart from old because a stored secret may be an empty string.
    const bool had = it != entries_.end();
    if (had) old = it->second;
    entries_[std::string(name)] = std::string(secret);
    if (!Save()) {
        if (had) entries_[std::string(name)] = old; else entries_.erase(std::string(name));
        SecureZero(old.data(), old.size());
        return false;
    }
    SecureZero(old.data(), old.size());
    return true;
}

// nullopt means either no such name or a vault that failed to open.
std::optional<std::string> CredentialVault::Get(std::string_view name) const {
    if (!ok_) return std::nullopt;
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool CredentialVault::Has(std::string_view name) const { return ok_ && entries_.find(name) != entries_.end(); }

bool CredentialVault::Remove(std::string_view name) {
    if (!ok_) return false;
    auto it = entries_.find(name);
    // Removing an absent name succeeds and writes nothing.
    if (it == entries_.end()) return true;
    std::string old = std::move(it->second);
    entries_.erase(it);
    if (!Save()) {
        entries_[std::string(name)] = std::move(old);
        return false;
    }
    SecureZero(old.data(), old.size());
    return true;
}

std::vector<std::string> CredentialVault::Names() const {
    std::vector<std::string> out;
    if (!ok_) return out;
    for (const auto& [k, v] : entries_) out.push_back(k);
    return out;
}

// The way out of a failed open: drops all entries and writes an empty vault over the file. A
// 32-byte key is kept; otherwise the key file is deleted first, so that LoadKey takes its creating
// branch. If LoadKey fails, problem_ holds its reason and the vault file is untouched.
bool CredentialVault::Reset() {
    for (auto& [k, v] : entries_) SecureZero(v.data(), v.size());
    entries_.clear();
    problem_.clear();
    if (inMemory_) {
        ok_ = true;
        return true;
    }
    if (key_.size() != kKey) {
        std::error_code ec;
        std::filesystem::remove(keyFile_, ec);
        if (!LoadKey(true)) {
            ok_ = false;
            return false;
        }
    }
    ok_ = true;
    if (!Save()) {
        ok_ = false;
        problem_ = "the new vault cannot be written";
        return false;
    }
    return true;
}

}  // namespace stage
