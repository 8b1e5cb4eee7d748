/*
 * Keeps account secrets in a vault of two files, opened the first time a secret is stored or
 * looked up. Store and Find both go through Usable, which opens the vault, replaces one that
 * cannot be opened, and from then on hands out the same object from a process-wide slot. Null from
 * it means that there is no vault to use: Store then drops the secret and Find answers nothing, so
 * callers see no error of their own.
 */
#include "Tervalo/PlayerData/GameCredentials.h"

#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Utilites/Logging/DebugCustom.h"

#include <system_error>

namespace {

// A null vault means that none was opened yet; one that is not Ok stays here as the mark that
// opening was tried and failed.
struct VaultSlot {
    std::unique_ptr<stage::CredentialVault> vault;
    bool reported = false;
};

VaultSlot& Slot() {
    static VaultSlot slot;
    return slot;
}

std::string EntryName(std::string_view kind, std::string_view account) {
    return std::string(kind) + std::string(account);
}

constexpr const char* kVaultName = "credentials";

std::filesystem::path VaultFile(const std::filesystem::path& folder, std::string_view stem) {
    return folder / (std::string(stem) + ".vault");
}
std::filesystem::path KeyFile(const std::filesystem::path& folder, std::string_view stem) {
    return folder / (std::string(stem) + ".key");
}

// A vault its key cannot open (or with no key, or a key that is none) would
// hold no secret of this run past its end: every password made after it
// would be lost at the next start. So the unusable pair is kept aside under
// the first free "credentials_damaged[N]" (both names free, the pair keeps
// one number) and a new pair is started. Nothing when neither file is there
// to keep (an unwritable folder), or a file cannot be moved.
std::unique_ptr<stage::CredentialVault> KeepAsideAndStartAnew(const std::filesystem::path& folder,
                                                              const std::string& problem) {
    std::error_code ec;
    const std::filesystem::path vault = VaultFile(folder, kVaultName);
    const std::filesystem::path key = KeyFile(folder, kVaultName);
    const bool hasVault = std::filesystem::is_regular_file(vault, ec);
    const bool hasKey = std::filesystem::is_regular_file(key, ec);
    if (!hasVault && !hasKey) return nullptr;
    std::string stem = std::string(kVaultName) + "_damaged";
    const auto taken = [&folder, &ec](const std::string& name) {
        return std::filesystem::exists(VaultFile(folder, name), ec) ||
               std::filesystem::exists(KeyFile(folder, name), ec);
    };
    // With credentials_damaged.key and credentials_damaged1.vault present, the first two names are
    // taken and the pair goes to credentials_damaged2.
    for (int n = 1; taken(stem); ++n) stem = std::string(kVaultName) + "_damaged" + std::to_string(n);
    stage::FileOps& ops = stage::FileOps::Real();
    // Only files that were found are moved; a failed move returns before OpenFile could work on a
    // file still under its old name.
    if ((hasVault && !stage::AtomicFile::Move(vault, VaultFile(folder, stem), ops)) ||
        (hasKey && !stage::AtomicFile::Move(key, KeyFile(folder, stem), ops))) {
        return nullptr;
    }
    std::unique_ptr<stage::CredentialVault> fresh = stage::CredentialVault::OpenFile(vault, key);
    if (!fresh->Ok()) return nullptr;
    std::string kept = hasVault ? VaultFile(folder, stem).filename().string() : std::string();
    if (hasKey) kept += (kept.empty() ? "" : " and ") + KeyFile(folder, stem).filename().string();
    DebugCustom::LogError("GameCredentials: the credential vault is not usable (" + problem + "); it is kept as " +
                          kept + " and a new vault is started: the passwords and tokens stored before are gone");
    return fresh;
}

}  // namespace

stage::CredentialVault* GameCredentials::Usable() {
    VaultSlot& slot = Slot();
    if (!slot.vault) {
        const std::filesystem::path folder = stage::AppFolders::PersistentDataPath();
        stage::AppFolders::Ensure(folder);
        slot.vault = stage::CredentialVault::OpenFile(VaultFile(folder, kVaultName), KeyFile(folder, kVaultName));
        if (!slot.vault->Ok()) {
            // When no new pair can be made, the failed vault stays in the slot: its problem text
            // serves the log below, and later calls do not open the files again.
            if (std::unique_ptr<stage::CredentialVault> fresh = KeepAsideAndStartAnew(folder, slot.vault->Problem())) {
                slot.vault = std::move(fresh);
            }
        }
    }
    if (slot.vault && slot.vault->Ok()) return slot.vault.get();
    if (!slot.reported) {
        slot.reported = true;
        DebugCustom::LogError("GameCredentials: the credential vault is not usable (" +
                              (slot.vault ? slot.vault->Problem() : std::string("not made")) +
                              "); passwords and tokens are kept for this run only");
    }
    return nullptr;
}

void GameCredentials::Store(std::string_view kind, std::string_view account, std::string_view secret) {
    if (account.empty()) return;
    stage::CredentialVault* vault = Usable();
    if (vault == nullptr) return;
    const std::string name = EntryName(kind, account);
    if (secret.empty()) {
        if (vault->Has(name)) vault->Remove(name);
        return;
    }
    // An empty optional differs from any secret, so a missing entry is written, while an unchanged
    // secret causes no write.
    if (vault->Get(name) != secret) vault->Put(name, secret);
}

std::optional<std::string> GameCredentials::Find(std::string_view kind, std::string_view account) {
    if (account.empty()) return std::nullopt;
    stage::CredentialVault* vault = Usable();
    return vault != nullptr ? vault->Get(EntryName(kind, account)) : std::nullopt;
}

void GameCredentials::Install(std::unique_ptr<stage::CredentialVault> vault) {
    // The whole slot is replaced, so the error can be logged once more, and pointers that Usable
    // gave out before are dead.
    Slot() = VaultSlot{std::move(vault), false};
}
