/*
 * Reads the version log's text into the m_VersionLog record of the shared LauncherCfg, grouping
 * file names under the last index seen. The order of the lines therefore matters.
 */
#include "HaldenEngine/Launcher/LauncherVerLog.h"

#include <optional>
#include <string>

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherIniText.h"
#include "Stage/runtime/TextOps.h"

LauncherVerLog::LauncherVerLog(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void LauncherVerLog::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
    if (const std::optional<std::string> text = LauncherIniText::BundleText(*this)) ReadVerLog(*text);
}

bool LauncherVerLog::ReadVerLog(std::string_view text) {
    SVersionLog& log = LauncherCfg::Instance().m_VersionLog;
    // Lives outside the callback and is captured by reference, so the list an "index" line picks
    // is still there for the "filename" lines after it. It shares the list with the map, so adding
    // here changes the map's entry: index=3, filename=a, index=4, filename=b, index=3, filename=c
    // gives 3 the files a and c.
    std::shared_ptr<SVersionLog::FileList> current;
    return LauncherIniText::ForEachPair(text, [&](std::string_view key, std::string_view value) {
        std::int32_t number = 0;
        if (stage::EqualsIgnoreCaseAscii(key, "maxindex")) {
            if (!LauncherIniText::ParseInt("version log", key, value, number)) return false;
            log.nMaxIndex = number;
        } else if (stage::EqualsIgnoreCaseAscii(key, "index")) {
            if (!LauncherIniText::ParseInt("version log", key, value, number)) return false;
            if (!log.mapVerLog.TryGetValue(number, current) || !current) {
                current = std::make_shared<SVersionLog::FileList>();
                log.mapVerLog.Set(number, current);
            }
        } else if (stage::EqualsIgnoreCaseAscii(key, "filename")) {
            if (current) current->Add(std::string(value));
        }
        return true;
    });
}
