// The key=value texts of the launcher-INI mode that come from the file
// server, made valid UTF-8 as their bundles hand them over: the first byte
// picks the launcher INI, the server version text or the version log. Every
// address the INI takes must be one the launcher accepts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherINI.h"
#include "HaldenEngine/Launcher/LauncherVerLog.h"
#include "HaldenEngine/Launcher/LauncherVersion.h"
#include "Stage/runtime/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const std::uint8_t kind = in.Byte() % 3;
    const std::string text = stage::ToValidUtf8(in.RestText());

    LauncherCfg::ResetInstance();
    switch (kind) {
        case 0: {
            LauncherINI::ReadLauncherINI(text);
            const Launcher_Config& cfg = LauncherCfg::Instance().m_LauncherINI;
            for (const std::string* address :
                 {&cfg.strPlatURL, &cfg.strServerListURL, &cfg.strVersionListURL, &cfg.strResinfourl,
                  &cfg.strVerLogURL, &cfg.strResURL, &cfg.strBrowserURL, &cfg.strDownURL, &cfg.strRechargeURL,
                  &cfg.strNewUserCardURL, &cfg.strRegisterURL, &cfg.strDefWallowURL, &cfg.strAgreementURL}) {
                if (!address->empty() && !LauncherINI::IsAcceptedAddress(*address)) std::abort();
            }
            break;
        }
        case 1:
            LauncherVersion::ReadVersionFile(text);
            break;
        default:
            LauncherVerLog::ReadVerLog(text);
            break;
    }
    LauncherCfg::ResetInstance();
    return 0;
}
