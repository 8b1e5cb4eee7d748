// The load chain's files without the file server: the main version, the
// catalogue, the table pack and the XML pack, from the package (or raw).

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherConfigRes.h"
#include "HaldenEngine/Launcher/MainVersionResource.h"
#include "HaldenEngine/Launcher/VersionResource.h"
#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The package's record of a configuration file; outside raw mode its URL
// is the file name, or the fake URL of a file other than the main version.
std::shared_ptr<ResInfo> LocalRecord(const std::string& name, ResType type) {
    std::shared_ptr<ResInfo> info = LauncherConfigRes::GetConfigRes_Local(name, type);
    // Raw mode keeps the URL the record came with; a null record is handed on for Load to drop.
    if (!info || GlobleConfig::IsLoadRawResource()) return info;
    // The main version is left out because its fake URL is a setting of its own, which
    // StartLoadData_MainVersion applies.
    const bool fake = GlobleConfig_IP::m_bUseFakeURL && name != GlobleConfig_IP::m_strMainVerInfo;
    info->strUrl = fake ? MainVersionResource::GetCfgFakeURL(name) : name;
    return info;
}

// A null record requests nothing, and next is then not called.
void Load(const std::shared_ptr<ResInfo>& info, const ResourceLoadedCallBack& next) {
    if (info) ResourceManagerFactory::LoadResource(info, next);
}

// These plain functions give the loader a callback without an object: the chain's instance is
// looked up when the load completes.
void ToFourth(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnPatchFinished_Fourth(res); }
void ToFifth(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnResInfoLoaded_Fifth(res); }
void ToSixth(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnIniResLoaded_Sixth(res); }
void ToLuaScript(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnTableListLoaded_LuaScript(res); }

}  // namespace

bool GameLaunch::StopsOnFailure(const std::shared_ptr<Resource>& res, const std::string& file) {
    // Going on would start the game without its data.
    if (!res || !res->IsFailed()) return false;
    // The caller returns on true without requesting the next file, which is what stops the chain.
    // A null resource gives false, as the raw start passes one.
    DebugCustom::LogError("GameLaunch: " + file + " did not load; the start-up stops");
    return true;
}

// Does not go through LocalRecord: without a fake URL the record keeps its own URL instead of
// taking the file name.
void GameLaunch::StartLoadData_MainVersion() {
    const std::shared_ptr<ResInfo> info = LauncherConfigRes::GetConfigRes_Local(GlobleConfig_IP::m_strMainVerInfo,
                                                                               eRT_MainVersionInfo);
    if (!info) return;
    if (!GlobleConfig::IsLoadRawResource() && GlobleConfig_IP::m_bUseFakeURL) {
        info->strUrl = GlobleConfig_IP::m_strFakeMainVerURL;
    }
    // Must be set before the request below, which reads the main version from the package.
    info->SetLoadFromLocal(true);
    Load(info, &ToFourth);
}

void GameLaunch::OnPatchFinished_Fourth(const std::shared_ptr<Resource>& res) {
    if (StopsOnFailure(res, GlobleConfig_IP::m_strMainVerInfo)) return;
    Load(LocalRecord(GlobleConfig_IP::s_ResInfoFile, eRT_ResInfos), &ToFifth);
    Launcher::GameFlow().SetLoadInfo(eResLoadStage_ResInfo);
}

void GameLaunch::OnResInfoLoaded_Fifth(const std::shared_ptr<Resource>& res) {
    if (StopsOnFailure(res, GlobleConfig_IP::s_ResInfoFile)) return;
    // Logged before the table pack is requested, so the versions are in the log even if that pack
    // fails.
    DebugCustom::Log("Table version = " + std::to_string(VersionResource::m_iCsvVersion) +
                     ",Res Version = " + std::to_string(VersionResource::m_iResVersion));
    Load(LocalRecord(GlobleConfig_IP::s_CsvPackFile, eRT_CsvList), &ToSixth);
}

// Entered first by the load's completion and then by the root script. Calls made before parsing
// ends change nothing, but nothing here remembers that the step was taken: each call after parsing
// requests the XML pack again, so the caller must make just one.
void GameLaunch::OnIniResLoaded_Sixth(const std::shared_ptr<Resource>& resloaded) {
    if (StopsOnFailure(resloaded, GlobleConfig_IP::s_CsvPackFile)) return;
    // Parsed a few tables a frame: the root script calls again once it is.
    if (!CSVListResource::ResParsed) return;
    // Raised before the next request, so code that runs during the XML load already sees the
    // tables as ready.
    GlobleConfig::m_bInitCsvOk = true;
    OnTableListLoaded_Seventh(resloaded);
}

// The resource is ignored because the step before has already checked it.
void GameLaunch::OnTableListLoaded_Seventh(const std::shared_ptr<Resource>&) {
    Load(LocalRecord(GlobleConfig_IP::s_XMLPackFile, eRT_XMLRes), &ToLuaScript);
}

void GameLaunch::OnTableListLoaded_LuaScript(const std::shared_ptr<Resource>& res) {
    if (StopsOnFailure(res, GlobleConfig_IP::s_XMLPackFile)) return;
    // The dependences are a file that GameXMLMgr hands out, so they can be read only once the XML
    // pack is in. They must precede LoadOthers, whose resources may depend on them.
    AssetDependenceResource::LoadResDepend(GameXMLMgr::Instance().GetFileEx("ResDepend.xml").Value());
    OnTableListLoaded_End(res);
}

void GameLaunch::OnTableListLoaded_End(const std::shared_ptr<Resource>&) {
    Launcher::GameFlow().SetLoadInfo(eResLoadStage_Other);
    LoadOthers();
    // Already true when the chain came through the table pack; set again for an entry by way of
    // the script pack's step.
    GlobleConfig::m_bInitCsvOk = true;
    // Says that LoadOthers has returned, not that each necessary resource has arrived: those are
    // counted separately as their loads complete.
    GlobleConfig::m_bInitResOk = true;
}

void GameLaunch::OnTableListLoaded_Ninth(const std::shared_ptr<Resource>&) {
    Load(LocalRecord(GlobleConfig_IP::s_LuaPackFile, eRT_ConfigRes),
         ResourceLoadedCallBack([](const std::shared_ptr<Resource>& res) {
             // Checked here so that the error names the script pack; the check inside the next
             // step would name the XML pack.
             if (StopsOnFailure(res, GlobleConfig_IP::s_LuaPackFile)) return;
             GameLaunch::Instance().OnTableListLoaded_LuaScript(res);
         }));
    Launcher::GameFlow().SetLoadInfo(eResLoadStage_Cfg);
}
