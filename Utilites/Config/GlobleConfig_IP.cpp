#include "Utilites/Config/GlobleConfig_IP.h"

void GlobleConfig_IP::ResetToDefaults() {
    const std::string& ext = s_strBundleExtension;
    s_iVersion = -1;
    s_ConfigPath = "config/";
    s_strlauncherPath = "config/launcher/";
    s_strLauncherInfo = "launcher.ini";
    s_strLocVersionInfo = "localversion.txt";
    s_strServerListInfo = "serverlist.ini";
    s_strDownFileList = "downloadfilelist.txt";
    s_strLauncherFile = "launcher" + ext;
    s_strLocVersionFile = "localversion" + ext;
    s_strVersionLogFile = "verlog" + ext;
    s_strVersionFile = "version" + ext;
    s_strServerListFile = "serverlist" + ext;
    m_strPersistVersionInfo = "MainVersion.txt";
    m_strMainVerInfo = "mainversion" + ext;
    m_strPathchFileList = "patchfilelist" + ext;
    m_strVersionsFile = "versions" + ext;
    s_ResInfoFile = "res" + ext;
    s_CsvPackFile = "csv" + ext;
    s_QuestPackFile = "quest" + ext;
    s_IniPackFile = "ini" + ext;
    s_XMLPackFile = "xml" + ext;
    s_LuaPackFile = "luainfo" + ext;
    s_uLuaPackFile = "ulua" + ext;
    s_strSingleFileCfg = "filecfg.xml";
    s_strSingleFileCfgFile = "filecfg" + ext;
    s_LoginServer.clear();
    s_LoginServerPort = -1;
    s_FileServer.clear();
    s_FileServerIP.clear();
    s_FileServerPort.clear();
    m_strProjectName.clear();
    s_FileServerBasePath.clear();
    m_bResServerUseURL = false;
    m_bUseDownloadScene = false;
    m_curPlatform = 2;
    m_bUseFakeURL = false;
    m_strFakeMainVerURL = "config/mainversion" + ext;
    s_ResInfoFilePrefx = "res";
    s_CsvPackFilePrefix = "csv";
    s_QuestPackFilePrefix = "quest";
    s_uLuaPackFilePrfix = "ulua";
    s_LocalConfigPath = "Config/";
}
