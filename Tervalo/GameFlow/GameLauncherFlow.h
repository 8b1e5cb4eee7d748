#pragma once
// The game's side of the launcher's hand-overs, installed at start-up with
// Launcher::SetGameFlow: the network check asks the device's reachability,
// the loading display writes its text into the state machine's scene-load
// record and draws its bar through GameLaunch, the download warning is a
// panel of the start screen,
// the launcher picture and the start-up chain's steps are GameLaunch's, and
// the fight formulas are table 22's rows. The profile setting, the formula
// engine and the download cache keep the base answers.

#include "HaldenEngine/Launcher/LauncherGameFlow.h"

class GameLauncherFlow : public LauncherGameFlow {
public:
    bool NetIsOk() override;
    void SetLoadInfo(eResLoadStage stage) override;
    void SetLauncherLoadInfo(eLauncherLogType type, float percent) override;
    void SetGameDownLoadWarm(bool bVisible) override;
    void SetLauncherInfoVisable(bool bShow) override;
    void LoadOthers() override;
    void OnStartLauncher() override;
    void RunGame() override;
    // The formula table's rows, once the pack has made it.
    std::vector<FormulaRow> FormulaRows() override;

    // The download warning panel's name.
    static constexpr const char* kDownLoadWarmName = "GameDownLoadWarm";
    // The time of the first stage shown; kept as the display records it,
    // read by nothing yet.
    float fLastTime = 0.0f;
};
