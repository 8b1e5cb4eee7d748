#include "app/tervalo/ClientStartup.h"

#include <filesystem>

#include "HaldenEngine/Config/CsvListResourceManager.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/SingleFileCfgResourceManager.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Config/XMLResourceManager.h"
#include "HaldenEngine/Download/DownLoadHelper.h"
#include "HaldenEngine/Download/DownLoadHelperManager.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/MainVersionResourceManager.h"
#include "HaldenEngine/Launcher/PathFileListResourceManager.h"
#include "HaldenEngine/Launcher/VersionResourceManager.h"
#include "HaldenEngine/Resource/AnimationResourceManager.h"
#include "HaldenEngine/Resource/AnimatorControllerHelperResourceManager.h"
#include "HaldenEngine/Resource/AssetDependenceResourceManager.h"
#include "HaldenEngine/Resource/AttachCompenontResourceManager.h"
#include "HaldenEngine/Resource/BoneResourceManager.h"
#include "HaldenEngine/Resource/CutSceneResourceManager.h"
#include "HaldenEngine/Resource/EffectResourceManager.h"
#include "HaldenEngine/Resource/LightMapResourceManager.h"
#include "HaldenEngine/Resource/MaterialResourceManager.h"
#include "HaldenEngine/Resource/MeshCookResourceManager.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Resource/NavMeshDataResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Resource/SceneAnimationResourceManager.h"
#include "HaldenEngine/Resource/SceneCfgResourceManager.h"
#include "HaldenEngine/Resource/SkinnedCompenontResourceManager.h"
#include "HaldenEngine/Resource/SoundResourceManager.h"
#include "HaldenEngine/Resource/StateMachineResourceManager.h"
#include "HaldenEngine/Resource/TerrainResourceManager.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/TextureResourceManager.h"
#include "HaldenEngine/Resource/UIResourceManager.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/net/CurlHttpClient.h"
#include "Stage/net/HttpClient.h"
#include "Stage/net/LocalFileServer.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/scene/World.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Config/SettingsFile.h"
#include "Utilites/Core/SingletonManager.h"
#include "app/tervalo/ClientGameFlow.h"

namespace {

bool IsAddress(const std::string& text) {
    return stage::HttpClient::IsHttpUrl(text);
}

// One manager per resource type, in the order the game registers them.
void RegisterResourceManagers() {
    const auto reg = [](ResType type, std::shared_ptr<ResourceManager> manager) {
        ResourceManagerFactory::RegManager(type, std::move(manager));
    };
    reg(eRT_ResInfos, std::make_shared<ResInfosResourceManager>());
    reg(eRT_CsvList, std::make_shared<CsvListResourceManager>());
    reg(eRT_Dependence, std::make_shared<AssetDependenceResourceManager>());
    reg(eRT_XMLRes, std::make_shared<XMLResourceManager>());
    reg(eRT_Model, std::make_shared<ModelResourceManager>());
    reg(eRT_Material, std::make_shared<MaterialResourceManager>());
    reg(eRT_Tex, std::make_shared<TextureResourceManager>());
    reg(eRT_Effect, std::make_shared<EffectResourceManager>());
    reg(eRT_AnimationClip, std::make_shared<AnimationResourceManager>());
    reg(eRT_SceneAnim, std::make_shared<SceneAnimationResourceManager>());
    reg(eRT_MainVersionInfo, std::make_shared<MainVersionResourceManager>());
    reg(eRT_PatchVersionFileList, std::make_shared<PathFileListResourceManager>());
    reg(eRT_VersionInfo, std::make_shared<VersionResourceManager>());
    reg(eRT_SceneCfg, std::make_shared<SceneCfgResourceManager>());
    reg(eRT_Terrain, std::make_shared<TerrainResourceManager>());
    reg(eRT_LightMap, std::make_shared<LightMapResourceManager>());
    reg(eRT_Bone, std::make_shared<BoneResourceManager>());
    reg(eRT_SkinnedCompenont, std::make_shared<SkinnedCompenontResourceManager>());
    reg(eRT_AttachCompenont, std::make_shared<AttachCompenontResourceManager>());
    reg(eRT_UI, std::make_shared<UIResourceManager>());
    reg(eRT_Sound, std::make_shared<SoundResourceManager>());
    reg(eRT_AnimatorControlHelper, std::make_shared<AnimatorControllerHelperResourceManager>());
    reg(eRT_MeshCookData, std::make_shared<MeshCookResourceManager>());
    reg(eRT_StateMachineRes, std::make_shared<StateMachineResourceManager>());
    reg(eRT_CutScene, std::make_shared<CutSceneResourceManager>());
    reg(eRT_SingleFileCfg, std::make_shared<SingleFileCfgResourceManager>());
    reg(eRT_NavMeshData, std::make_shared<NavMeshDataResourceManager>());
}

}  // namespace

ClientStartup::ClientStartup(const ClientOptions& options) : options_(options) {}

ClientStartup::~ClientStartup() { Detach(); }

bool ClientStartup::Prepare() {
    if (!options_.settingsFile.empty()) {
        const auto values = SettingsFile::Read(options_.settingsFile);
        if (!values || !CipherSettings::SetFromConfig(*values)) {
            DebugCustom::LogError("tervalo: the ciphers' keys of " + options_.settingsFile + " cannot be used");
            return false;
        }
    }
    if (!options_.launcher) return true;

    const std::filesystem::path content(options_.contentDir);
    const std::string server = options_.fileServer.empty() ? (content / "fileserver").string() : options_.fileServer;
    const std::filesystem::path package = options_.packageDir.empty() ? content : std::filesystem::path(options_.packageDir);

    if (IsAddress(server)) {
        std::string address = server;
        while (!address.empty() && address.back() == '/') address.pop_back();
        GlobleConfig_IP::s_FileServer = address;
        GlobleConfig_IP::s_FileServerIP = options_.fileServerIP.empty() ? address : options_.fileServerIP;
        GlobleConfig_IP::m_bResServerUseURL = true;
    } else {
        localServer_ = std::make_unique<stage::LocalFileServer>(server);
        if (!localServer_->Start()) return false;
        GlobleConfig_IP::s_FileServer = localServer_->HostName();
        GlobleConfig_IP::s_FileServerIP = localServer_->Address();
        GlobleConfig_IP::m_bResServerUseURL = true;
    }
    GlobleConfig_IP::s_FileServerPort = "80";
    GlobleConfig_IP::m_strProjectName = "Tervalo";
    GlobleConfig_IP::m_curPlatform = 2;
    DownLoadHelper::nMaxTry = 5;
    GlobleConfig::SetPlatformLoadPath("file://");

    stage::HttpClientOptions http;
    http.cacheFolder = stage::AppFolders::TemporaryCachePath() / "DownloadCache";
    http.packageFolder = package;
    stage::HttpClient::SetInstance(std::make_shared<stage::CurlHttpClient>(http));

    helper_ = DownLoadHelperManager::GetShared();
    ResourceManager::SetDownloadSlot(helper_);
    SingletonManager::GetInstance().AddSingleton("DownLoadHelperManager", helper_.get());
    RegisterResourceManagers();
    ResourceHolderKinds::Register();
    XMLManager::GetInstance().SetXmlMgr(&GameXMLMgr::Instance());

    flow_ = std::make_shared<ClientGameFlow>(options_.offline);
    Launcher::SetGameFlow(flow_);
    DebugCustom::Log("tervalo: file server " + GlobleConfig_IP::s_FileServer + " (" + GlobleConfig_IP::s_FileServerIP +
                     "), package " + package.string());
    return true;
}

void ClientStartup::Attach(stage::FrameLoop& loop) {
    attached_ = true;
    stage::World::GetInstance().Attach(loop);
    stage::AssetLoader::GetInstance().Attach(loop);
    if (options_.launcher) stage::HttpClient::Attach(loop);
    if (localServer_) {
        loop_ = &loop;
        serverWatch_ = loop.AddHandler(stage::FramePhase::EndOfFrame, [this] { StopFileServerWhenDone(); }, 0,
                                       "local file server");
    }
}

void ClientStartup::StopFileServerWhenDone() {
    if (!localServer_->Running()) return;
    // The launcher is the served folder's one reader.
    const Launcher::Outcome outcome = Launcher::Instance().GetOutcome();
    if (outcome == Launcher::Outcome::Running || outcome == Launcher::Outcome::DownloadWarning) return;
    localServer_->Stop();
}

void ClientStartup::StartLauncher() {
    if (!options_.launcher || started_) return;
    started_ = true;
    DebugCustom::Log("StartLauncher");
    GlobleConfig::m_bLauncher = true;
    Launcher::Instance().OnLaunch();
}

bool ClientStartup::Done() const {
    return !options_.launcher || Launcher::Instance().GetOutcome() != Launcher::Outcome::Running;
}

bool ClientStartup::Report() const {
    if (!options_.launcher) return true;
    switch (Launcher::Instance().GetOutcome()) {
        case Launcher::Outcome::Finished: return true;
        case Launcher::Outcome::Running: DebugCustom::Log("tervalo: the launcher is still running"); return true;
        case Launcher::Outcome::NoNetwork:
            DebugCustom::LogError("tervalo: the launcher stopped: an unfinished patch needs the network");
            break;
        case Launcher::Outcome::DownloadWarning:
            DebugCustom::LogError("tervalo: the launcher stopped at the download warning: " +
                                  Launcher::Instance().m_PatchInfo.m_strDesc);
            break;
        case Launcher::Outcome::Stopped: DebugCustom::LogError("tervalo: the launcher stopped"); break;
    }
    return false;
}

void ClientStartup::Detach() {
    if (attached_) {
        attached_ = false;
        if (loop_) loop_->RemoveHandler(serverWatch_);
        loop_ = nullptr;
        if (options_.launcher) stage::HttpClient::Detach();
        stage::AssetLoader::GetInstance().Detach();
        stage::World::GetInstance().Detach();
    }
    if (localServer_) localServer_->Stop();
}
