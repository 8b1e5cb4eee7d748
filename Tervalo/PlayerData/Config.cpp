#include "Tervalo/PlayerData/Config.h"

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/runtime/TextReader.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Utilites/Logging/DebugCustom.h"

#include <memory>

namespace {

std::unique_ptr<Config>& Instance() {
    static std::unique_ptr<Config> instance;
    return instance;
}

// The vault entry of the remembered password: one per device, not per account.
constexpr std::string_view kVaultKind = "";

}  // namespace

Config& Config::GetInstance() {
    if (!Instance()) Instance() = std::make_unique<Config>();
    return *Instance();
}

void Config::ResetInstance() { Instance().reset(); }

void Config::InstallLoginSettingsLoader() {
    GameXMLMgr::Instance().SetLoginSettingsLoader([] { GetInstance().Load(); });
}

std::filesystem::path Config::FilePath() { return stage::AppFolders::PersistentDataPath() / kFileName; }

void Config::Load() {
    LoadLoginConfig(FilePath(), stage::TextEncoding::Default);
    RestorePassword();
}

std::optional<std::pair<std::string, std::string>> Config::SplitSetting(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Cut at the first "=" only: a value keeps any further "=".
    return std::pair{std::string(stage::TrimView(line.substr(0, eq))),
                     std::string(stage::TrimView(line.substr(eq + 1)))};
}

void Config::LoadLoginConfig(const std::filesystem::path& strPath, stage::TextEncoding encoding) {
    std::error_code ec;
    if (!std::filesystem::exists(strPath, ec)) return;
    std::string error;
    std::optional<stage::TextReader> reader = stage::TextReader::OpenFile(strPath, encoding, error);
    if (!reader) {
        DebugCustom::LogError("Config: " + error);
        return;
    }
    std::string_view line;
    while (reader->ReadLine(line)) {
        if (line.empty() || IsComment(line)) continue;
        if (auto setting = SplitSetting(line)) {
            if (setting->first == kPasswordKey) GameCredentials::Store(kVaultKind, kPasswordKey, setting->second);
            SetValue(setting->first, setting->second);
        }
    }
}

void Config::ParseIni(stage::TextReader fRead, stage::TextEncoding encoding) {
    m_configInfo.Clear();
    int comments = 0;
    std::string_view line;
    while (fRead.ReadLine(line)) {
        std::optional<std::pair<std::string, std::string>> setting;
        if (!line.empty() && !IsComment(line)) setting = SplitSetting(line);
        if (!setting) {
            m_configInfo.Set("//" + std::to_string(comments++), std::string(line));
        } else if (!m_configInfo.TryAdd(setting->first, setting->second)) {
            DebugCustom::LogError("Config: the key " + setting->first +
                                  " is given twice in the defaults; the first value is kept");
        }
    }
    if (m_configInfo.Empty()) return;
    LoadLoginConfig(FilePath(), encoding);
    RestorePassword();
}

void Config::RestorePassword() {
    if (auto password = GameCredentials::Find(kVaultKind, kPasswordKey)) SetValue(kPasswordKey, *password);
}

void Config::SetValue(const std::string& key, const std::string& value) { m_configInfo.Set(key, value); }

std::optional<std::string> Config::GetValue(const std::string& key) const {
    const std::string* value = m_configInfo.Find(key);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

bool Config::SaveConfig() {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& [key, value] : m_configInfo) {
        if (key == kPasswordKey) {
            GameCredentials::Store(kVaultKind, kPasswordKey, value);
            continue;
        }
        text += IsComment(key) ? value : key + "=" + value;
        text += '\n';
    }
    return stage::AtomicFile::Write(FilePath(), text);
}
