#pragma once
// The builders of configuration-file descriptors that the launcher's steps
// and the start-up chain use. Launcher derives from this class, so they are
// called as Launcher::GetConfigResEx and the like.
//
// The builders read a few answers of the version and patch files, installed
// through SetFileServices (Launcher::InstallFileServices installs the
// client's own); until then no file is listed as downloaded, there is no
// replacement path, no resource address and table pack version 0.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "HaldenEngine/Resource/ResInfo.h"

class LauncherConfigRes {
public:
    struct FileServices {
        // DownLoadFileList.HasFile: the file's copy comes from the file server.
        std::function<bool(const std::string& name)> hasDownloadedFile;
        // MainVersionResource.GetCfgFakeURL: the replacement path of a name.
        std::function<std::string(const std::string& name)> cfgFakeUrl;
        // The launcher INI's resource address (strResURL).
        std::function<std::string()> launcherResUrl;
        // The version record's table pack version (m_iCsvVersion).
        std::function<std::int32_t()> csvVersion;
    };

    // Installs the answers of the version and patch files (tests install
    // their own); an empty member keeps the default answer.
    static void SetFileServices(FileServices services);
    static void ResetToDefaults();

    // The reserved number of a configuration type (negative, e.g. -5 for
    // eRT_CsvList); -1 for every other type.
    static std::int32_t GetConfigResIDByType(std::int32_t type);
    // "?p=" and a random number of seven digits (1000000 to 7999999).
    static std::string GetRandCacheNumber();

    // A descriptor for a configuration file at `address`: the catalogue's
    // own entry when it knows the name (unchanged: no query is added to it);
    // else a new one under the type's reserved number, from the file server
    // (cache flag 2) when the downloaded-file list names it, else from the
    // app package.
    static std::shared_ptr<ResInfo> GetConfigResEx(const std::string& name, std::int32_t type,
                                                   const std::string& address, std::int32_t version,
                                                   bool bRandCacheNumber);
    // A descriptor on the launcher INI's resource address (launcher-INI mode).
    static std::shared_ptr<ResInfo> GetConfigRes(const std::string& name, std::int32_t type);
    // A descriptor of a packaged configuration file, "config/" + name.
    static std::shared_ptr<ResInfo> GetConfigRes_Local(const std::string& name, std::int32_t type);
    // A descriptor for a pack file named by a version log; none for an empty
    // path, for the catalogue file and for a name that is not a pack file.
    static std::shared_ptr<ResInfo> GetOtherFileResInfo(const std::string& path);
    // The pack files' resource types by name, ignoring case; -1 otherwise.
    static std::int32_t GetFileType(std::string_view name);
};
