#include "Tervalo/PlayerData/GameCredentials.h"

#include "Stage/prefs/AppFolders.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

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

}  // namespace

stage::CredentialVault* GameCredentials::Usable() {
    VaultSlot& slot = Slot();
    if (!slot.vault) {
        const std::filesystem::path folder = stage::AppFolders::PersistentDataPath();
        stage::AppFolders::Ensure(folder);
        slot.vault = stage::CredentialVault::OpenFile(folder / "credentials.vault", folder / "credentials.key");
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
    if (vault->Get(name) != secret) vault->Put(name, secret);
}

std::optional<std::string> GameCredentials::Find(std::string_view kind, std::string_view account) {
    if (account.empty()) return std::nullopt;
    stage::CredentialVault* vault = Usable();
    return vault != nullptr ? vault->Get(EntryName(kind, account)) : std::nullopt;
}

void GameCredentials::Install(std::unique_ptr<stage::CredentialVault> vault) {
    Slot() = VaultSlot{std::move(vault), false};
}
