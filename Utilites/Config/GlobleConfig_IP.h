#pragma once
// File names and paths of the launcher, version and pack files, and the
// file-server and login-server settings. Bundle file names carry the bundle
// extension, because every rule that compares, records or addresses a
// bundle's file name means the name with it.
//
// The settings and their defaults are the fields of GlobleConfig_IPValues
// (what each one means is said there); the static names below are
// references bound to the one holder's fields.

#include <string>

#include "Utilites/Config/GlobleConfig_IPValues.h"

class GlobleConfig_IP {
    // Declared before the names bound to its fields.
    static inline GlobleConfig_IPValues s_values;

public:
    // The extension of the engine stand-in's asset bundles.
    static inline const std::string s_strBundleExtension{GlobleConfig_IPValues::kBundleExtension};

    // The settings as they stand now.
    static const GlobleConfig_IPValues& Values() { return s_values; }

    // File names and paths.
    static inline int& s_iVersion = s_values.s_iVersion;
    static inline std::string& s_ConfigPath = s_values.s_ConfigPath;
    static inline std::string& s_strlauncherPath = s_values.s_strlauncherPath;
    static inline std::string& s_strLauncherInfo = s_values.s_strLauncherInfo;
    static inline std::string& s_strLocVersionInfo = s_values.s_strLocVersionInfo;
    static inline std::string& s_strServerListInfo = s_values.s_strServerListInfo;
    static inline std::string& s_strDownFileList = s_values.s_strDownFileList;
    static inline std::string& s_strLauncherFile = s_values.s_strLauncherFile;
    static inline std::string& s_strLocVersionFile = s_values.s_strLocVersionFile;
    static inline std::string& s_strVersionLogFile = s_values.s_strVersionLogFile;
    static inline std::string& s_strVersionFile = s_values.s_strVersionFile;
    static inline std::string& s_strServerListFile = s_values.s_strServerListFile;
    static inline std::string& m_strPersistVersionInfo = s_values.m_strPersistVersionInfo;
    static inline std::string& m_strMainVerInfo = s_values.m_strMainVerInfo;
    static inline std::string& m_strPathchFileList = s_values.m_strPathchFileList;
    static inline std::string& m_strVersionsFile = s_values.m_strVersionsFile;
    static inline std::string& s_ResInfoFile = s_values.s_ResInfoFile;
    static inline std::string& s_CsvPackFile = s_values.s_CsvPackFile;
    static inline std::string& s_QuestPackFile = s_values.s_QuestPackFile;
    static inline std::string& s_IniPackFile = s_values.s_IniPackFile;
    static inline std::string& s_XMLPackFile = s_values.s_XMLPackFile;
    static inline std::string& s_LuaPackFile = s_values.s_LuaPackFile;
    static inline std::string& s_uLuaPackFile = s_values.s_uLuaPackFile;
    static inline std::string& s_strSingleFileCfg = s_values.s_strSingleFileCfg;
    static inline std::string& s_strSingleFileCfgFile = s_values.s_strSingleFileCfgFile;

    // Deployment settings.
    static inline std::string& s_LoginServer = s_values.s_LoginServer;
    static inline int& s_LoginServerPort = s_values.s_LoginServerPort;
    static inline std::string& s_FileServer = s_values.s_FileServer;
    static inline std::string& s_FileServerIP = s_values.s_FileServerIP;
    static inline std::string& s_FileServerPort = s_values.s_FileServerPort;
    static inline std::string& m_strProjectName = s_values.m_strProjectName;
    static inline std::string& s_FileServerBasePath = s_values.s_FileServerBasePath;
    static inline bool& m_bResServerUseURL = s_values.m_bResServerUseURL;
    static inline bool& m_bUseDownloadScene = s_values.m_bUseDownloadScene;
    static inline int& m_curPlatform = s_values.m_curPlatform;
    static inline bool& m_bUseFakeURL = s_values.m_bUseFakeURL;
    static inline std::string& m_strFakeMainVerURL = s_values.m_strFakeMainVerURL;

    // Nothing reads these.
    static inline std::string& s_ResInfoFilePrefx = s_values.s_ResInfoFilePrefx;
    static inline std::string& s_CsvPackFilePrefix = s_values.s_CsvPackFilePrefix;
    static inline std::string& s_QuestPackFilePrefix = s_values.s_QuestPackFilePrefix;
    static inline std::string& s_uLuaPackFilePrfix = s_values.s_uLuaPackFilePrfix;
    static inline std::string& s_LocalConfigPath = s_values.s_LocalConfigPath;

    // Tests only: every setting back to its default (a fresh holder).
    static void ResetToDefaults();
};
