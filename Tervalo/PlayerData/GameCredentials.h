#pragma once
// The game's credential vault: the account passwords and the server's
// verification tokens, kept out of the save file. One vault over
// "credentials.vault" and its key file "credentials.key" in the persistent
// data folder, opened on first use. Entries are named by kind and account:
// "password/<account>" and "token/<account>".
//
// A vault of the game's files that its key cannot open, or whose key is
// missing or no key, is kept aside with its key ("credentials_damaged.vault"
// and ".key", then "credentials_damaged1", ...) and a new pair is started,
// in one logged error: the secrets stored before are gone, those stored
// after it persist. A vault that still cannot be made (an unwritable
// folder) logs one error; the secrets then live only in the blocks' memory
// for the run.

#include "Stage/device/CredentialVault.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class GameCredentials {
public:
    static constexpr const char* kPasswordKind = "password/";
    static constexpr const char* kTokenKind = "token/";

    // Stores the secret; an empty one erases its entry. Nothing without a
    // usable vault or without an account name.
    static void Store(std::string_view kind, std::string_view account, std::string_view secret);
    static std::optional<std::string> Find(std::string_view kind, std::string_view account);

    // Tests: a vault of their own (CredentialVault::InMemory(), or a vault
    // over temporary files); null goes back to opening the game's files.
    static void Install(std::unique_ptr<stage::CredentialVault> vault);

private:
    static stage::CredentialVault* Usable();
};
