#pragma once
// The login screen's settings on the device, LoginConfig.ini in the
// persistent data folder: the remembered account, the last server, the
// agreement and the last login type. Lines are "key=value" (both trimmed);
// lines beginning with "//" are comments. Written as UTF-8 with a byte-order
// mark and LF line ends.
//
// The remembered password (AccountPassWord) lives in the map for the run and
// between runs only in the game's credential vault: no AccountPassWord line
// is ever written, and a legacy line's value moves into the vault, which
// also keeps a copy of the remembered account (AccountName).
//
// A file that cannot be read, holds no setting or holds bytes no settings
// text has (a torn write, another program's data) is damaged: logged, moved
// aside as LoginConfig_damaged.ini (then LoginConfig_damaged1.ini, ...) and
// only its clean settings are taken.

#include "Stage/runtime/OrderedMap.h"
#include "Stage/runtime/TextEncoding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Config {
public:
    static constexpr const char* kFileName = "LoginConfig.ini";
    static constexpr const char* kPasswordKey = "AccountPassWord";

    static Config& GetInstance();
    // Tests: forgets the single instance.
    static void ResetInstance();
    // Makes GameXMLMgr.InitAllXml load the settings after the start-up files.
    static void InstallLoginSettingsLoader();

    static std::filesystem::path FilePath();
    // The vault's copy of the remembered account, and an account's
    // remembered password there.
    static std::optional<std::string> VaultAccount();
    static std::optional<std::string> VaultPassword(const std::string& account);

    void Load();
    void LoadLoginConfig(const std::filesystem::path& strPath, stage::TextEncoding encoding);
    // Loads the defaults text from an open reader (which it consumes), then
    // the user's file over it.
    void ParseIni(stage::TextReader fRead, stage::TextEncoding encoding);

    void SetValue(const std::string& key, const std::string& value);
    std::optional<std::string> GetValue(const std::string& key) const;
    // False (logged) when the file could not be written; the old one stays.
    bool SaveConfig();

    const stage::OrderedMap<std::string, std::string>& Entries() const noexcept { return m_configInfo; }
    // A damaged file was met (and set aside) by a load of this run.
    bool Damaged() const noexcept { return m_bDamaged; }
    // Sets the file aside as damaged (logged) when it is there and no load
    // did already: one whose settings lost what the vault still holds.
    void SetAsideDamaged(const std::string& why);

private:
    static bool IsComment(std::string_view line) noexcept { return line.starts_with("//"); }
    // The trimmed key and value of a setting line; nothing without "=".
    static std::optional<std::pair<std::string, std::string>> SplitSetting(std::string_view line);
    void RestorePassword();
    void KeepAside(const std::filesystem::path& strPath, const std::string& why);

    stage::OrderedMap<std::string, std::string> m_configInfo;
    bool m_bDamaged = false;
};
