#include "Utilites/Config/InitGameCfg.h"

#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/ResetRegistry.h"

InitGameCfg::InitGameCfg() { UpdateFileServerBasePath(); }

std::string InitGameCfg::UpdateFileServerBasePath() {
    const std::string& address =
        GlobleConfig_IP::m_bResServerUseURL ? GlobleConfig_IP::s_FileServer : GlobleConfig_IP::s_FileServerIP;
    std::string path = address + "/" + GlobleConfig_IP::m_strProjectName + "/";
    switch (GlobleConfig_IP::m_curPlatform) {
        case 11: path += "Android/"; break;
        case 8: path += "IOS/"; break;
        case 2: path += "Windows/"; break;
        default: break;
    }
    GlobleConfig_IP::s_FileServerBasePath = path;
    return path;
}

void InitGameCfg::AddFileServerBasePathVersion(int iMainVersion) {
    GlobleConfig_IP::s_FileServerBasePath = UpdateFileServerBasePath() + "V" + std::to_string(iMainVersion) + "/";
}

// The data registration sets the instance directly, so its reset stands from the start.
[[maybe_unused]] static const bool kInitGameCfgStandingReset = ResetRegistry::Standing([] { InitGameCfg::s_Instance.reset(); });
