#pragma once
// The game's side of the launcher's hand-overs, installed at start-up with
// Launcher::SetGameFlow: the network check asks the device's reachability,
// the launcher picture and the start-up chain's steps are GameLaunch's, and
// the fight formulas are table 22's rows. The loading display, the download
// warning, the profile setting and the download cache keep the base answers
// until the state machine's display operations exist.

#include "HaldenEngine/Launcher/LauncherGameFlow.h"

class GameLauncherFlow : public LauncherGameFlow {
public:
    bool NetIsOk() override;
    void SetLauncherInfoVisable(bool bShow) override;
    void LoadOthers() override;
    void OnStartLauncher() override;
    void RunGame() override;
    // The formula table's rows, once the pack has made it.
    std::vector<FormulaRow> FormulaRows() override;
};
