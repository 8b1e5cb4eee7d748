// The state machine's loading display: the stage texts and the bar of the
// start screen, and the download warning panel.

#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameMain.h"

namespace {

constexpr const char* kDownLoadWarmName = "GameDownLoadWarm";

}  // namespace

// The stage supplies both the text and the bar's percentage. A stage without info leaves the
// display as it was, though the start time may already be stamped.
void GameMain::SetLoadInfo(eResLoadStage stage) {
    // Zero means not started, so later calls keep the first time.
    if (fLastTime == 0.0f) fLastTime = stage::FrameClock::GetInstance().Time();
    const StageInfo* info = LauncherLog::Instance().GetStageInfo(stage);
    if (info == nullptr) return;
    m_sceneProcessInfo->strCurInfo = info->m_Info;
    GameLaunch& launch = GameLaunch::Instance();
    launch.DrawResLoadeInfo(info->m_fPercent);
    launch.SetLoadInfoVisable(true);
}

// Here only the text is looked up; the percentage is the caller's, and the display is not made
// visible. An unknown type changes nothing.
void GameMain::SetLoadInfo(eLauncherLogType type, float fPercent) {
    const auto& texts = LauncherLog::Instance().m_mapLauncherLog;
    const auto it = texts.find(type);
    if (it == texts.end()) return;
    m_sceneProcessInfo->strCurInfo = it->second;
    GameLaunch::Instance().DrawLauncherInfo(fPercent);
}

void GameMain::SetGameDownLoadWarm(bool bVisible) {
    stage::SceneNode* node = stage::World::GetInstance().Find(kDownLoadWarmName);
    // The panel is hidden by its alpha, so its node stays as it is; without the node or the panel
    // the call does nothing.
    stage::ClipPanel* panel = node ? node->GetComponent<stage::ClipPanel>() : nullptr;
    if (panel) panel->SetAlpha(bVisible ? 1.0f : 0.0f);
}
