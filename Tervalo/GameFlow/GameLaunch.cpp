#include "Tervalo/GameFlow/GameLaunch.h"

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Tervalo/GameFlow/GameData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

void GameLaunch::ResetStatics() {
    UILoadStep = -1;
    ResetInstance();
}

void GameLaunch::OnStartLauncher() {
    LogicCommon::Instance().Info("StartLauncher");
    if (!GlobleConfig::IsLoadRawResource() && !LogicCommon::m_bVerifyResource) {
        GlobleConfig::SetLoadResourceFromLocalBundle(true);
    }
    GlobleConfig::m_bLauncher = true;
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        Launcher::Instance().OnLaunch();
        return;
    }
    // Reading the main version and the catalogue from the package (or raw)
    // is the chain's own start, which this client does not have yet.
    DebugCustom::LogError("StartLauncher: the start-up chain without the file server is not available");
}

void GameLaunch::OnIniResLoaded_Sixth(const std::shared_ptr<Resource>&) {
    if (!CSVListResource::ResParsed) return;
    GlobleConfig::m_bInitCsvOk = true;
}

void GameLaunch::OnFirstRes_UILoaded1() {
    if (stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI()) ui->SetActive(true);
    OnUIInstantiateComplete();
}

void GameLaunch::OnUIInstantiateComplete() {
    if (m_CallbackSkin) m_CallbackSkin();
    UILoadStep = 2;
}

void GameLaunch::OnFirstRes_UILoaded2() { UILoadStep = 3; }

void GameLaunch::CalcLoadPercent(eResLoadStage next, eResLoadStage earlier, int index, int count) {
    const LauncherLog& log = LauncherLog::Instance();
    const StageInfo* to = log.GetStageInfo(next);
    const StageInfo* from = log.GetStageInfo(earlier);
    if (to == nullptr || from == nullptr || count == 0) return;
    const float step = static_cast<float>(index) / static_cast<float>(count);
    DrawResLoadeInfo(from->m_fPercent + step * (to->m_fPercent - from->m_fPercent));
}

void GameLaunch::DrawResLoadeInfo(float fPercent) {
    if (!m_GameLogoInfo) m_GameLogoInfo = stage::NodeRef(stage::World::GetInstance().Find(kLogoSliderName));
    stage::SceneNode* logo = m_GameLogoInfo.Get();
    if (logo == nullptr) return;
    logo->SetActive(true);
    if (auto* bar = logo->GetComponent<stage::ProgressBar>()) bar->SetValue(fPercent);
}
