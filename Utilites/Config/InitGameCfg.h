#pragma once
// Builds the file-server base path from GlobleConfig_IP.

#include <memory>
#include <string>

class InitGameCfg {
public:
    // The start configuration the data registration makes.
    static inline std::unique_ptr<InitGameCfg> s_Instance;

    // Computes the base path at once.
    InitGameCfg();

    // Address (the name when m_bResServerUseURL is set, else the numeric
    // address), "/", project, "/", and the platform folder ("Android/",
    // "IOS/", "Windows/"; none for other platforms). Stored in
    // GlobleConfig_IP::s_FileServerBasePath and returned.
    static std::string UpdateFileServerBasePath();

    // The same path followed by "V", the main version and "/".
    static void AddFileServerBasePathVersion(int iMainVersion);
};
