// The local version text (the app package's "localversion" and its local
// copy). The text is made valid UTF-8 first, as the bundle's text asset is
// handed over. Whatever it sets must survive the local copy: written and
// read back, the copy gives the same version and shown version.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherLocalVersion.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/runtime/Utf8.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = fuzz::TempPath("localversion");
        stage::AppFolders::SetPersistentDataPath(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::filesystem::path& folder = Folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    LauncherCfg::ResetInstance();
    LauncherLocalVersion::ReadVersionFile(stage::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
    const Version_Config read = LauncherCfg::Instance().m_VersionCfg;
    LauncherLocalVersion::WriteVersionFile();

    LauncherCfg::ResetInstance();
    if (!LauncherLocalVersion::ReadVersionFile()) std::abort();
    const Version_Config& back = LauncherCfg::Instance().m_VersionCfg;
    if (back.nCVersion != read.nCVersion || back.strCShowVersion != read.strCShowVersion) std::abort();

    LauncherCfg::ResetInstance();
    std::filesystem::remove_all(folder, ec);
    return 0;
}
