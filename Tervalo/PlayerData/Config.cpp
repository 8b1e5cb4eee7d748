/*
 * Keeps the login settings in an ordered map, loaded from defaults and the user's file and written
 * back by SaveConfig. Later sources override earlier ones: defaults, then the file, then the
 * vault's password. The password travels between map and vault and is left out of the saved text.
 * Files that cannot be read properly are renamed instead of deleted.
 */
#include "Tervalo/PlayerData/Config.h"

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/runtime/TextReader.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Utilites/Logging/DebugCustom.h"

#include <memory>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A function-local static exists from its first use, whatever the start-up order; holding a
// pointer lets ResetInstance destroy the object and a later GetInstance build a new one.
std::unique_ptr<Config>& Instance() {
    static std::unique_ptr<Config> instance;
    return instance;
}

// The vault entries of the remembered password and account: one per
// device, not per account.
constexpr std::string_view kVaultKind = "";
constexpr const char* kAccountKey = "AccountName";

// Bytes a settings text never holds: control characters and the
// replacement character that undecodable bytes became.
bool IsDamagedLine(std::string_view line) {
    for (const char c : line) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass the
        // "below 0x20" test; the cast keeps 0xC3 at 195. Tab is the one control character allowed.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F) return true;
    }
    return line.find("\xEF\xBF\xBD") != std::string_view::npos;
}

}  // namespace

Config& Config::GetInstance() {
    if (!Instance()) {
        Instance() = std::make_unique<Config>();
        // Registered at each creation, so a reset also covers an instance made after an earlier
        // reset. References obtained before a reset dangle afterwards.
        ResetRegistry::Register(&Config::ResetInstance);
    }
    return *Instance();
}

void Config::ResetInstance() { Instance().reset(); }

void Config::InstallLoginSettingsLoader() {
    // The instance is looked up when the loader runs, not captured now, so the loader still works
    // after a reset.
    GameXMLMgr::Instance().SetLoginSettingsLoader([] { GetInstance().Load(); });
}

std::filesystem::path Config::FilePath() { return stage::AppFolders::PersistentDataPath() / kFileName; }

std::optional<std::string> Config::VaultAccount() { return GameCredentials::Find(kVaultKind, kAccountKey); }

std::optional<std::string> Config::VaultPassword(const std::string& account) {
    return GameCredentials::Find(GameCredentials::kPasswordKind, account);
}

void Config::Load() {
    LoadLoginConfig(FilePath(), stage::TextEncoding::Default);
    // Comes after the file, so a password line just moved into the vault is the one read back.
    // Settings the file does not mention keep their value in the map.
    RestorePassword();
}

std::optional<std::pair<std::string, std::string>> Config::SplitSetting(std::string_view line) {
    // "url=a=b" gives the key "url" and the value "a=b"; "=x" gives an empty key.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Cut at the first "=" only: a value keeps any further "=".
    return std::pair{std::string(stage::TrimView(line.substr(0, eq))),
                     std::string(stage::TrimView(line.substr(eq + 1)))};
}

void Config::LoadLoginConfig(const std::filesystem::path& strPath, stage::TextEncoding encoding) {
    std::error_code ec;
    // A missing file is normal, not damage: the map simply stays as it is.
    if (!std::filesystem::exists(strPath, ec)) return;
    std::string error;
    std::optional<stage::TextReader> reader = stage::TextReader::OpenFile(strPath, encoding, error);
    if (!reader) {
        KeepAside(strPath, error);
        return;
    }
    bool damaged = false;
    bool anySetting = false;
    std::string_view line;
    while (reader->ReadLine(line)) {
        if (IsDamagedLine(line)) {
            damaged = true;
            // Only the bad line is dropped; reading continues so that the clean settings around it
            // survive.
            continue;
        }
        if (line.empty() || IsComment(line)) continue;
        if (auto setting = SplitSetting(line)) {
            anySetting = true;
            if (setting->first == kPasswordKey) GameCredentials::Store(kVaultKind, kPasswordKey, setting->second);
            SetValue(setting->first, setting->second);
        }
    }
    // Decided after the last line, so the file is set aside once at most, however many lines are
    // bad. A file of nothing but comments or blank lines counts as damaged too.
    if (damaged) {
        KeepAside(strPath, "it holds bytes no settings text has");
    } else if (!anySetting) {
        KeepAside(strPath, "it holds no setting");
    }
}

void Config::SetAsideDamaged(const std::string& why) {
    std::error_code ec;
    if (m_bDamaged || !std::filesystem::exists(FilePath(), ec)) return;
    KeepAside(FilePath(), why);
}

void Config::KeepAside(const std::filesystem::path& strPath, const std::string& why) {
    // Set before the move is tried, so Damaged() reports true even when the file could not be set
    // aside, and SetAsideDamaged then does nothing.
    m_bDamaged = true;
    const std::filesystem::path folder = strPath.parent_path();
    const std::string stem = strPath.stem().string() + "_damaged";
    const std::string ext = strPath.extension().string();
    std::filesystem::path target = folder / (stem + ext);
    std::error_code ec;
    // Looks for an unused name so that an earlier kept copy is not overwritten. If the check
    // itself fails, exists returns false and the loop ends.
    for (int n = 1; std::filesystem::exists(target, ec); ++n) target = folder / (stem + std::to_string(n) + ext);
    // A folder bearing the file's name is logged and left where it is.
    if (!std::filesystem::is_regular_file(strPath, ec) ||
        !stage::AtomicFile::Move(strPath, target, stage::FileOps::Real())) {
        DebugCustom::LogError("Config: " + strPath.string() + " is damaged (" + why + ") and cannot be set aside");
        return;
    }
    DebugCustom::LogError("Config: " + strPath.string() + " is damaged (" + why + "); it is kept as " +
                          target.string());
}

void Config::ParseIni(stage::TextReader fRead, stage::TextEncoding encoding) {
    m_configInfo.Clear();
    int comments = 0;
    std::string_view line;
    while (fRead.ReadLine(line)) {
        std::optional<std::pair<std::string, std::string>> setting;
        if (!line.empty() && !IsComment(line)) setting = SplitSetting(line);
        if (!setting) {
            // Lines that are no setting get numbered keys, so they keep their place among the
            // settings. A comment, "A=1" and a blank line become "//0", "A" and "//1"; SaveConfig
            // recognises such keys by the slashes and writes just the value.
            m_configInfo.Set("//" + std::to_string(comments++), std::string(line));
        } else if (!m_configInfo.TryAdd(setting->first, setting->second)) {
            DebugCustom::LogError("Config: the key " + setting->first +
                                  " is given twice in the defaults; the first value is kept");
        }
    }
    // Defaults without a single line end the load here, before the user's file or the vault is
    // consulted.
    if (m_configInfo.Empty()) return;
    LoadLoginConfig(FilePath(), encoding);
    RestorePassword();
}

void Config::RestorePassword() {
    // When the vault has no password, the value in the map, if there is one, stays.
    if (auto password = GameCredentials::Find(kVaultKind, kPasswordKey)) SetValue(kPasswordKey, *password);
}

void Config::SetValue(const std::string& key, const std::string& value) { m_configInfo.Set(key, value); }

std::optional<std::string> Config::GetValue(const std::string& key) const {
    const std::string* value = m_configInfo.Find(key);
    // Hands out a copy, so the result outlives later changes to the map; an empty value is still
    // distinct from a missing key.
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

bool Config::SaveConfig() {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& [key, value] : m_configInfo) {
        // The continue keeps the password out of the text. The account name below is copied to the
        // vault as well but still gets its line.
        if (key == kPasswordKey) {
            GameCredentials::Store(kVaultKind, kPasswordKey, value);
            continue;
        }
        if (key == kAccountKey) GameCredentials::Store(kVaultKind, kAccountKey, value);
        text += IsComment(key) ? value : key + "=" + value;
        text += '\n';
    }
    // The account name is the player's own: owner-only, as the vault is.
    return stage::AtomicFile::Write(FilePath(), text, 0600);
}
