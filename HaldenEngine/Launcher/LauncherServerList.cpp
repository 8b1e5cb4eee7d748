/*
 * Passes the text of the server list bundle straight to the local copy, without looking into it.
 */
#include "HaldenEngine/Launcher/LauncherServerList.h"

#include <optional>
#include <string>

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/LauncherIniText.h"
#include "Utilites/Config/GlobleConfig_IP.h"

LauncherServerList::LauncherServerList(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void LauncherServerList::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
    // A bundle without a text asset writes nothing, so a copy from an earlier run stays as it was.
    if (const std::optional<std::string> text = LauncherIniText::BundleText(*this)) ReadServerList(*text);
}

bool LauncherServerList::ReadServerList(std::string_view text) {
    return LauncherIniText::WriteLocalFile(GlobleConfig_IP::s_strServerListInfo, text);
}
