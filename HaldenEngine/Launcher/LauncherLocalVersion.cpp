/*
 * Turns the key=value version text into the client fields of the shared LauncherCfg record and
 * writes that record back as the local copy. A bundle's text goes through the parser and then the
 * writer. The reader without arguments feeds the same parser from the local copy and writes
 * nothing.
 */
#include "HaldenEngine/Launcher/LauncherLocalVersion.h"

#include <string>

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherIniText.h"
#include "Stage/runtime/TextOps.h"
#include "Utilites/Config/GlobleConfig_IP.h"

LauncherLocalVersion::LauncherLocalVersion(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void LauncherLocalVersion::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
    if (const std::optional<std::string> text = LauncherIniText::BundleText(*this)) {
        ReadVersionFile(*text);
        // The copy is built from the record and not from the bundle's text, so it also carries the
        // nResVersion the record holds at this moment.
        WriteVersionFile();
    }
}

bool LauncherLocalVersion::ReadVersionFile() {
    const std::optional<std::string> text = LauncherIniText::ReadLocalFile(GlobleConfig_IP::s_strLocVersionInfo);
    if (!text) return false;
    return ReadVersionFile(*text);
}

bool LauncherLocalVersion::ReadVersionFile(std::string_view text) {
    Version_Config& cfg = LauncherCfg::Instance().m_VersionCfg;
    return LauncherIniText::ForEachPair(text, [&cfg](std::string_view key, std::string_view value) {
        if (stage::EqualsIgnoreCaseAscii(key, "version")) {
            std::int32_t version = 0;
            // Answering false ends the walk: a "showversion" line after a bad "version" is not
            // read, one before it is already stored.
            if (!LauncherIniText::ParseInt("local version", key, value, version)) return false;
            cfg.nCVersion = version;
            return true;
        }
        if (stage::EqualsIgnoreCaseAscii(key, "showversion")) cfg.strCShowVersion = std::string(value);
        return true;
    });
}

void LauncherLocalVersion::WriteVersionFile() {
    const Version_Config& cfg = LauncherCfg::Instance().m_VersionCfg;
    // With nCVersion 12, strCShowVersion "1.2" and nResVersion 30 the text is "version=12",
    // "showversion=1.2" and "resversion=30", one to a line.
    const std::string text = "version=" + std::to_string(cfg.nCVersion) + "\nshowversion=" + cfg.strCShowVersion +
                             "\nresversion=" + std::to_string(cfg.nResVersion) + "\n";
    LauncherIniText::WriteLocalFile(GlobleConfig_IP::s_strLocVersionInfo, text);
}
