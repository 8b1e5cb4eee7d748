#pragma once
// File names and paths of the launcher, version and pack files, and the
// file-server and login-server settings. Bundle file names carry the bundle
// extension, because every rule that compares, records or addresses a
// bundle's file name means the name with it.

#include <string>

class GlobleConfig_IP {
public:
    // The extension of the engine stand-in's asset bundles.
    static inline const std::string s_strBundleExtension = ".bundle";

    static inline int s_iVersion = -1;
    static inline std::string s_ConfigPath = "config/";
    static inline std::string s_strlauncherPath = "config/launcher/";
    static inline std::string s_strLauncherInfo = "launcher.ini";
    static inline std::string s_strLocVersionInfo = "localversion.txt";
    static inline std::string s_strServerListInfo = "serverlist.ini";
    static inline std::string s_strDownFileList = "downloadfilelist.txt";
    static inline std::string s_strLauncherFile = "launcher" + s_strBundleExtension;
    static inline std::string s_strLocVersionFile = "localversion" + s_strBundleExtension;
    static inline std::string s_strVersionLogFile = "verlog" + s_strBundleExtension;
    static inline std::string s_strVersionFile = "version" + s_strBundleExtension;
    static inline std::string s_strServerListFile = "serverlist" + s_strBundleExtension;
    static inline std::string m_strPersistVersionInfo = "MainVersion.txt";
    static inline std::string m_strMainVerInfo = "mainversion" + s_strBundleExtension;
    static inline std::string m_strPathchFileList = "patchfilelist" + s_strBundleExtension;
    static inline std::string m_strVersionsFile = "versions" + s_strBundleExtension;
    static inline std::string s_ResInfoFile = "res" + s_strBundleExtension;
    static inline std::string s_CsvPackFile = "csv" + s_strBundleExtension;
    static inline std::string s_QuestPackFile = "quest" + s_strBundleExtension;
    static inline std::string s_IniPackFile = "ini" + s_strBundleExtension;
    static inline std::string s_XMLPackFile = "xml" + s_strBundleExtension;
    static inline std::string s_LuaPackFile = "luainfo" + s_strBundleExtension;
    static inline std::string s_uLuaPackFile = "ulua" + s_strBundleExtension;
    static inline std::string s_strSingleFileCfg = "filecfg.xml";
    static inline std::string s_strSingleFileCfgFile = "filecfg" + s_strBundleExtension;

    // Deployment settings, given at start-up; empty until then.
    static inline std::string s_LoginServer;
    static inline int s_LoginServerPort = -1;
    static inline std::string s_FileServer;
    static inline std::string s_FileServerIP;
    static inline std::string s_FileServerPort;
    static inline std::string m_strProjectName;
    // Built by InitGameCfg.
    static inline std::string s_FileServerBasePath;
    static inline bool m_bResServerUseURL = false;
    static inline bool m_bUseDownloadScene = false;
    // 11 Android, 8 iOS, 2 Windows.
    static inline int m_curPlatform = 2;
    static inline bool m_bUseFakeURL = false;
    static inline std::string m_strFakeMainVerURL = "config/mainversion" + s_strBundleExtension;

    // Kept for completeness; nothing reads them.
    static inline std::string s_ResInfoFilePrefx = "res";
    static inline std::string s_CsvPackFilePrefix = "csv";
    static inline std::string s_QuestPackFilePrefix = "quest";
    static inline std::string s_uLuaPackFilePrfix = "ulua";
    static inline std::string s_LocalConfigPath = "Config/";

    static void ResetToDefaults();
};
