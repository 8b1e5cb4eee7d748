// The load chain's necessary resources: every row of the necessary-resource
// table is loaded and handed to its taker by name, the game UI last.

#include <string>
#include <utility>

#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameLaunchHost.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr const char* kGameUIName = "ui_game_main";

}  // namespace

void GameLaunch::SetHost(std::shared_ptr<GameLaunchHost> host) { HostSlot<GameLaunchHost>::Set(std::move(host)); }

GameLaunchHost& GameLaunch::Host(const char* at) { return HostSlot<GameLaunchHost>::Get(at); }

void GameLaunch::LoadOthers() {
    GameLaunchHost& host = Host();
    host.ReadAllScenesData();
    LoadNecessaryResources();
    if (host.HasPreloadTable()) host.ParseData();
}

void GameLaunch::LoadPurchaseItems() {
    GameLaunchHost& host = Host();
    if (!host.HasPurchaseObject()) return;
    const std::optional<std::vector<std::string>> products = host.DiamondProducts();
    if (!products) return;
    for (const std::string& id : *products) host.AddProduct(id);
}

void GameLaunch::LoadNecessaryResources() {
    LoadPurchaseItems();
    const std::optional<std::vector<std::string>> rows = Host().NecessaryResNames();
    if (!rows) {
        DebugCustom::LogError("failed to load necessary table");
        m_iNecessaryCount = m_iNecessaryTotalCount = 1;
        RequestGameUI();
        return;
    }
    m_iNecessaryCount = m_iNecessaryTotalCount = static_cast<int>(rows->size());
    bool uiRow = false;
    for (const std::string& name : *rows) {
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, false);
        if (!info) {
            DebugCustom::LogError("必备资源不存在，名字：" + name);
            CountNecessary();
        } else if (info->strUrl.find(kGameUIName) != std::string::npos) {
            uiRow = true;  // the game UI loads last
        } else {
            LoadNecessaryResource(info);
        }
    }
    // Only the game UI left: no completion will ask for it.
    if (uiRow && m_iNecessaryCount == 1 && UILoadStep < 0) RequestGameUI();
}

void GameLaunch::LoadNecessaryResource(const std::shared_ptr<ResInfo>& info) {
    if (info->bOnlyDownload) {
        info->bOnlyDownload = false;
        info->nCacheflags = 2;
    } else if (GlobleConfig::IsLoadResourceFromHttp() && Launcher::Instance().m_nPatchVer == 1) {
        info->strUrl = LauncherCfg::Instance().m_LauncherINI.strResURL + info->strUrl;
        info->bNeedAppendURL = false;
    }
    Host().LoadNecessary(info);
}

void GameLaunch::RequestGameUI() {
    UILoadStep = 0;
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(kGameUIName, false);
    if (!info) {
        // Mended: without the game UI the chain would wait for ever.
        DebugCustom::LogError(std::string("必备资源不存在，名字：") + kGameUIName);
        UILoadStep = 2;
        return;
    }
    info->m_bAsyncLoadAsset = true;
    LoadNecessaryResource(info);
}

void GameLaunch::OnFirstResLoadCallBack(const std::shared_ptr<Resource>& res) {
    const std::shared_ptr<ResInfo>& info = res->GetResInfo();
    const std::string name = info ? info->strName : std::string();
    if (res->IsFailed()) DebugCustom::LogError("failed to load necessary resource " + name);
    const NecessaryResRow row = NecessaryResDispatch::Find(name);
    GameLaunchHost& host = Host();
    switch (row.action) {
        case eNecessaryAction::GameUI:
            resource = res;
            UILoadStep = 1;
            return;
        case eNecessaryAction::MarkerEffect:
            *row.showId = info ? info->nResID : 0;
            break;
        case eNecessaryAction::EditorUI:
            OnEditorUILoaded(res);
            return;
        case eNecessaryAction::MainScene:
            OnFirstResLoaded(res);
            if (GameData::GetInstance().GetGameMainLightIsActive()) host.OnNecessaryResource(row.action, res);
            return;
        case eNecessaryAction::Unknown:
            OnFirstResLoaded(res);
            DebugCustom::LogError("not found res in necessary file " + name);
            return;
        case eNecessaryAction::SelectLightMap:
        case eNecessaryAction::LoginLightMap:
        case eNecessaryAction::WineHouseLightMap:
            KeepLightMapSet(row.action, res);
            break;
        case eNecessaryAction::Plain: break;
        case eNecessaryAction::Materials:
            ShaderManager::GetInstance().OnMaterialsLoaded(res);
            host.OnNecessaryResource(row.action, res);
            break;
        default: host.OnNecessaryResource(row.action, res); break;
    }
    OnFirstResLoaded(res);
}

void GameLaunch::KeepLightMapSet(eNecessaryAction action, const std::shared_ptr<Resource>& res) {
    // A bundle without textures builds nothing and is only counted.
    GameData::LightMapSet set = GameData::MakeLightMapSet(res);
    if (set.empty()) return;
    GameData& data = GameData::GetInstance();
    if (action == eNecessaryAction::SelectLightMap) {
        data.SetSelectLightMapSetting(std::move(set));
    } else if (action == eNecessaryAction::LoginLightMap) {
        data.SetLoginLightMapSetting(std::move(set));
    } else {
        data.SetWineHouseLightMapSetting(set);
    }
}

void GameLaunch::OnEditorUILoaded(const std::shared_ptr<Resource>& res) {
    GameData& data = GameData::GetInstance();
    if (data.GetGameEditorUI() == nullptr && !res->IsFailed()) data.SetGameEditorUI(res->Instantiate());
    stage::SceneNode* editor = data.GetGameEditorUI();
    if (editor) editor->SetActive(true);
    OnFirstResLoaded(res);
    if (editor) editor->SetActive(false);
}

void GameLaunch::OnFirstResLoaded(const std::shared_ptr<Resource>& res) {
    const std::shared_ptr<ResInfo>& info = res ? res->GetResInfo() : nullptr;
    DebugCustom::Log("Load Game Necessary Data " + (info ? info->strName : std::string()));
    CountNecessary();
}

void GameLaunch::CountNecessary() {
    --m_iNecessaryCount;
    if (m_iNecessaryCount <= 0) {
        OnFinishedLoadNecessaryRes();
        return;
    }
    Host().CalcLoadPercent(m_iNecessaryTotalCount - m_iNecessaryCount, m_iNecessaryTotalCount);
    if (m_iNecessaryCount == 1 && UILoadStep < 0) RequestGameUI();
}

void GameLaunch::OnFinishedLoadNecessaryRes() {
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        Launcher::Instance().OnFinished();
        return;
    }
    RunGame();
}
