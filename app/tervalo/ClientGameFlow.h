#pragma once
// The headless client's side of the launcher's hand-overs, until the game
// flow exists: the network check answers the --offline option, the loading
// display and its panels are log lines, the start-up chain after the
// launcher ends at once, and running the game ends the launcher's time.

#include "HaldenEngine/Launcher/LauncherGameFlow.h"

class ClientGameFlow : public LauncherGameFlow {
public:
    explicit ClientGameFlow(bool offline) : offline_(offline) {}

    bool NetIsOk() override { return !offline_; }
    void SetLoadInfo(eResLoadStage stage) override;
    void SetGameDownLoadWarm(bool bVisible) override;
    void SetLauncherInfoVisable(bool bShow) override;
    void LoadOthers() override;
    void RunGame() override;
    // The formula table's rows, once the pack has made it.
    std::vector<FormulaRow> FormulaRows() override;

    bool GameRuns() const { return gameRuns_; }

private:
    bool offline_;
    bool gameRuns_ = false;
};
