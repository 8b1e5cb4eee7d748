/*
 * Drives the start-up from the launcher's first call to the running game's login. OnStartLauncher
 * picks where the file chain begins, the UI methods raise UILoadStep to 2 and then 3, and RunGame
 * marks the chain's end. ContinueRunGame then opens the login once both that mark and the server's
 * reply are there, whichever comes last. InstallAnswers and FillControlHooks must have run before
 * the reports they connect can reach the chain. The load bar, pictures and network warning find
 * their scene nodes by name and do nothing while these are missing.
 */
#include "Tervalo/GameFlow/GameLaunch.h"

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/Widget.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

// UILoadStep is static and would outlive the instance, so it is put back separately.
void GameLaunch::ResetStatics() {
    UILoadStep = -1;
    ResetInstance();
}

void GameLaunch::OnStartLauncher() {
    LogicCommon::Instance().Info("StartLauncher");
    DebugCustom::Log("GameLaunch: StartLauncher");
    if (!GlobleConfig::IsLoadRawResource() && !LogicCommon::m_bVerifyResource) {
        GlobleConfig::SetLoadResourceFromLocalBundle(true);
    }
    // Stays true through the whole chain; ContinueRunGame clears it just before the login opens.
    GlobleConfig::m_bLauncher = true;
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        Launcher::Instance().OnLaunch();
        // Without this return the package chain below would start beside the launcher's own run.
        return;
    }
    if (GlobleConfig::IsLoadRawResource()) {
        // Raw mode skips the main-version record and enters at the next step. The null resource is
        // accepted there because StopsOnFailure counts only a resource that reports failure.
        OnPatchFinished_Fourth(nullptr);
    } else {
        StartLoadData_MainVersion();
    }
}

void GameLaunch::RunGame() {
    bRunToGameRun = true;
    ContinueRunGame();
}

void GameLaunch::FillControlHooks() {
    // The instance is looked up when the reply arrives, not when the hook is set, so the hook
    // holds no pointer that ResetStatics could leave stale.
    ControlMsgHooks::Game().comCoreCallback = [] {
        LogicCommon::Instance().ComCoreCallback();
        Instance().ContinueRunGame();
    };
}

void GameLaunch::ContinueRunGame() {
    // Called from both sides, so the early call just returns: if RunGame comes first, the login
    // flag is still false and the later reply gets through, and the other way round.
    if (!bRunToGameRun || !LogicCommon::m_bRecvedLoginInfo || m_bGameRun) return;
    // Set before the hand-over, so a call that comes back here while the login opens returns at
    // the check above.
    m_bGameRun = true;
    GlobleConfig::m_bLauncher = false;
    // The machine of the running game (registered by the module
    // registration); a chain run on its own has none to hand over to.
    if (auto* main = dynamic_cast<GameMain*>(SingletonManager::GetInstance().GetSingleton(GameMain::kRegistryName))) {
        main->OpenGameLogicUI();
    }
    DebugCustom::Log("Succeeded Load Game Necessary Data");
}

void GameLaunch::OnFirstRes_UILoaded1() {
    GameData& data = GameData::GetInstance();
    // A root that already exists is used as it is; a second one is not instantiated over it.
    if (GlobleConfig::IsLoadUI() && data.GetGameMainUI() == nullptr && resource) {
        data.SetGameMainUI(resource->Instantiate());
        resource->UnloadParesedResource();
    }
    stage::SceneNode* ui = data.GetGameMainUI();
    if (ui) ui->SetActive(true);
    const stage::CameraView* camera = data.GetGameMainUICamera();
    if (ui && camera) {
        // The root becomes a sibling of its camera's node. KeepLocal leaves the local values
        // alone, and the next two lines then set position and scale relative to the new parent, so
        // they must come after it.
        ui->SetParent(camera->Node()->Parent(), stage::Reparent::KeepLocal);
        ui->GetPlacement().SetLocalPosition(stage::Vector3(0.0f, 0.0f, 0.0f));
        ui->GetPlacement().SetLocalScale(stage::Vector3(1.0f, 1.0f, 1.0f));
    }
    // The main UI container reports back once its screens are loaded and
    // active; a root without one has nothing to wait for.
    if (!ui || ui->GetComponent<UIGameMainUI>() == nullptr) OnUIInstantiateComplete();
}

void GameLaunch::InstantiateGameMainUI() {
    GameData& data = GameData::GetInstance();
    if (data.GetGameMainUI() != nullptr) {
        DebugCustom::LogWarning("GameLaunch: the game UI root exists; it is kept");
        return;
    }
    // A missing bundle and a bundle that yields no node both end as null and share the error
    // below. Past that check, resource is known to be set.
    stage::SceneNode* ui = resource ? resource->Instantiate() : nullptr;
    if (ui == nullptr) {
        DebugCustom::LogError("GameLaunch: no game UI bundle to instantiate");
        return;
    }
    data.SetGameMainUI(ui);
    resource->UnloadParesedResource();
}

void GameLaunch::WarnNetConnectState() {
    // Looked up again on later calls as long as the node has not been found.
    if (!m_NetConnectState) m_NetConnectState = stage::NodeRef(stage::World::GetInstance().Find(kNetConnectName));
    stage::SceneNode* warning = m_NetConnectState.Get();
    const float now = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    // The empty optional marks the first call; a plain 0 could not be told from a real time of 0.
    // The clock starts even if the warning node is missing.
    if (!fLastCheckNetStateTime) {
        fLastCheckNetStateTime = now;
        if (warning != nullptr) warning->SetActive(false);
        return;
    }
    // With a first call at 100 s, a call at 109 s still returns because the limit itself is
    // excluded, and one at 109.5 s goes on to the line below.
    if (warning == nullptr || now - *fLastCheckNetStateTime <= kNetConnectWarnDelay) return;
    warning->SetActive(!LogicCommon::m_bRecvedLoginInfo);
}

void GameLaunch::OnUIInstantiateComplete() {
    // Once: a second report would take the finished chain back a stage.
    if (UILoadStep >= 2) return;
    // The hub of the running game (registered by the module registration);
    // a UI loaded on its own has none to build.
    if (auto* hub = dynamic_cast<GameLogicManager*>(SingletonManager::GetInstance().GetSingleton(SingletonName::s_LogicMgr))) {
        hub->InitAllLogicsData();
    }
    Skin::InitCreated();
    // Needs the UI root, so it runs after the UI is in. Its failures are logged and return here,
    // so a missing HUD does not hold back stage 2.
    LoadGameHUD();
    // Raised last, so that whoever sees stage 2 can rely on the screens' data being initialised.
    UILoadStep = 2;
}

void GameLaunch::InstallAnswers() {
    UIGameMainUI::LoadedReport() = [] { Instance().OnUIInstantiateComplete(); };
    LogicCommonRows::Hub().checkMsg = [] { Instance().OnStartLauncher(); };
}

// With a null resource but a count above zero the report is still made, so the outstanding entry
// does not stay open.
void GameLaunch::OnFirstRes_UILoaded2() {
    // Without a game UI record the count was never raised for it.
    if (resource || m_iNecessaryCount > 0) OnFirstResLoaded(resource);
    UILoadStep = 3;
}

void GameLaunch::CalcLoadPercent(eResLoadStage next, eResLoadStage earlier, int index, int count) {
    const LauncherLog& log = LauncherLog::Instance();
    const StageInfo* to = log.GetStageInfo(next);
    const StageInfo* from = log.GetStageInfo(earlier);
    // Either stage may lack an entry, and a count of 0 would divide by zero; the bar then keeps
    // its last value.
    if (to == nullptr || from == nullptr || count == 0) return;
    // The casts keep the fraction: 1 of 4 gives 0.25, where integer division would give 0.
    const float step = static_cast<float>(index) / static_cast<float>(count);
    // From 20 to 40 percent with a step of 0.25 this draws 20 + 0.25 * 20 = 25.
    DrawResLoadeInfo(from->m_fPercent + step * (to->m_fPercent - from->m_fPercent));
}

void GameLaunch::DrawResLoadeInfo(float fPercent) {
    if (!m_GameLogoInfo) m_GameLogoInfo = stage::NodeRef(stage::World::GetInstance().Find(kLogoSliderName));
    stage::SceneNode* logo = m_GameLogoInfo.Get();
    if (logo == nullptr) return;
    logo->SetActive(true);
    if (auto* bar = logo->GetComponent<stage::ProgressBar>()) bar->SetValue(fPercent);
}

void GameLaunch::SetLoadInfoVisable(bool bShow) { ShowPicture(m_GameLoadInfo, kLoadLogoName, bShow); }

void GameLaunch::SetLauncherInfoVisable(bool bShow) { ShowPicture(m_GameLauncherInfo, kLauncherPictureName, bShow); }

// The caller's reference is filled on the first successful find, so each picture keeps its own
// cached node.
void GameLaunch::ShowPicture(stage::NodeRef& picture, const char* name, bool bShow) {
    if (!picture) picture = stage::NodeRef(stage::World::GetInstance().Find(name));
    stage::SceneNode* node = picture.Get();
    if (node == nullptr) return;
    node->SetActive(bShow);
    // Alpha is restored only when showing, which undoes a fade that may have left the picture
    // transparent.
    if (!bShow) return;
    if (auto* widget = node->GetComponent<stage::Widget>()) widget->SetAlpha(1.0f);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kGameLaunchStandingReset = ResetRegistry::Standing(&GameLaunch::ResetStatics);
