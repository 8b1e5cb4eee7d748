/*
 * Fills two lookup tables once, in the constructor, and answers from them by key. Callers share
 * the one object that Instance makes on its first call. A missing key is an ordinary answer (null
 * or empty text) and is not logged.
 */
#include "HaldenEngine/Launcher/LauncherLog.h"

LauncherLog& LauncherLog::Instance() {
    static LauncherLog log;
    return log;
}

LauncherLog::LauncherLog() {
    m_mapLauncherLog = {
        {eLLog_LocalCfg, "正在读取本地配置"}, {eLLog_ServerCfg, "正在读取服务器配置"},
        {eLLog_Version, "正在读取版本配置"},  {eLLog_Download, "正在下载:"},
        {eLLog_Finished, "更新完成"},         {eLLog_Faild, "更新失败了,请检查网络"},
    };
    // The fractions are stored as given, neither summed nor put in order: Csv has 0.2, and Ini,
    // added after it, 0.15.
    const auto add = [this](eResLoadStage stage, const char* text, float percent) {
        StageInfo info;
        info.m_Info = text;
        info.m_fPercent = percent;
        m_ResLoadStage[stage] = info;
    };
    add(eResLoadStage_ResInfo, "加载资源配置信息", 0.05f);
    add(eResLoadStage_Csv, "加载XML信息", 0.2f);
    add(eResLoadStage_Ini, "加载Ini信息", 0.15f);
    add(eResLoadStage_XML, "加载表格信息", 0.1f);
    add(eResLoadStage_Quest, "加载任务信息", 0.2f);
    add(eResLoadStage_Cfg, "加载脚本信息", 0.3f);
    add(eResLoadStage_UI, "加载UI信息", 0.9f);
    add(eResLoadStage_Other, "加载其他信息", 0.3f);
    add(eResLoadStage_Start_Other, "加载其他信息完成", 0.3f);
    add(eResLoadStage_Other_Objects, "加载其他信息完成", 0.7f);
    add(eResLoadStage_Succeed, "加载完成", 1.0f);
}

// The pointer leads into the map itself, so it holds only while the entry stays in the public
// m_ResLoadStage.
const StageInfo* LauncherLog::GetStageInfo(eResLoadStage stage) const {
    const auto it = m_ResLoadStage.find(stage);
    return it == m_ResLoadStage.end() ? nullptr : &it->second;
}

std::string LauncherLog::GetLog(eLauncherLogType type) const {
    const auto it = m_mapLauncherLog.find(type);
    return it == m_mapLauncherLog.end() ? std::string() : it->second;
}
