#pragma once
// Every setting of GlobleConfig_IP with its default, written once: a fresh
// GlobleConfig_IPValues is the defaults, and GlobleConfig_IP::ResetToDefaults
// assigns one. GlobleConfig_IP's static names are forwards to these fields.

#include <string>
#include <string_view>

struct GlobleConfig_IPValues {
    // The extension of the engine stand-in's asset bundles.
    static constexpr std::string_view kBundleExtension = ".bundle";
    // A bundle's file name: the stem and the extension.
    static std::string Bundle(std::string_view stem) { return std::string(stem) + std::string(kBundleExtension); }

    int s_iVersion = -1;
    std::string s_ConfigPath = "config/";
    std::string s_strlauncherPath = "config/launcher/";
    std::string s_strLauncherInfo = "launcher.ini";
    std::string s_strLocVersionInfo = "localversion.txt";
    std::string s_strServerListInfo = "serverlist.ini";
    std::string s_strDownFileList = "downloadfilelist.txt";
    std::string s_strLauncherFile = Bundle("launcher");
    std::string s_strLocVersionFile = Bundle("localversion");
    std::string s_strVersionLogFile = Bundle("verlog");
    std::string s_strVersionFile = Bundle("version");
    std::string s_strServerListFile = Bundle("serverlist");
    std::string m_strPersistVersionInfo = "MainVersion.txt";
    std::string m_strMainVerInfo = Bundle("mainversion");
    std::string m_strPathchFileList = Bundle("patchfilelist");
    std::string m_strVersionsFile = Bundle("versions");
    std::string s_ResInfoFile = Bundle("res");
    std::string s_CsvPackFile = Bundle("csv");
    std::string s_QuestPackFile = Bundle("quest");
    std::string s_IniPackFile = Bundle("ini");
    std::string s_XMLPackFile = Bundle("xml");
    std::string s_LuaPackFile = Bundle("luainfo");
    std::string s_uLuaPackFile = Bundle("ulua");
    std::string s_strSingleFileCfg = "filecfg.xml";
    std::string s_strSingleFileCfgFile = Bundle("filecfg");

    // Deployment settings, given at start-up; empty until then.
    std::string s_LoginServer;
    int s_LoginServerPort = -1;
    std::string s_FileServer;
    std::string s_FileServerIP;
    std::string s_FileServerPort;
    std::string m_strProjectName;
    // Built by InitGameCfg.
    std::string s_FileServerBasePath;
    bool m_bResServerUseURL = false;
    bool m_bUseDownloadScene = false;
    // 11 Android, 8 iOS, 2 Windows.
    int m_curPlatform = 2;
    bool m_bUseFakeURL = false;
    std::string m_strFakeMainVerURL = Bundle("config/mainversion");

    // Kept for completeness; nothing reads them.
    std::string s_ResInfoFilePrefx = "res";
    std::string s_CsvPackFilePrefix = "csv";
    std::string s_QuestPackFilePrefix = "quest";
    std::string s_uLuaPackFilePrfix = "ulua";
    std::string s_LocalConfigPath = "Config/";

    bool operator==(const GlobleConfig_IPValues&) const = default;
};
