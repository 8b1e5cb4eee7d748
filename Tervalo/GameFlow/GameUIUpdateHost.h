#pragma once
// The game's answers to the screen updater: the main role's (the player
// manager's master's) money, first-game mark and save file. The
// abbreviation, the minors' check and the feature screens' hero timers keep
// the base's answers until their parts land.

#include "Tervalo/UI/UIUpdateHost.h"

class GameUIUpdateHost : public UIUpdateHost {
public:
    bool IsFirstGame() override;
    void SaveDataFile() override;
    std::int32_t GetMoney() override;
    std::int32_t GetSliver() override;
    std::int32_t GetTP() override;
    std::int32_t GetSecretMoney() override;
    bool HasHeroMgr() override { return true; }
    // GameHeroMgr.UpDateTime: the sect re-join cool-down clock.
    void HeroMgrUpDateTime() override;
    // The hero detail screen's cover watch.
    void UpdateEarnings(Logic& heroDetail) override;
    // The life-skill screen ends a swipe on a release over the UI.
    void ClearSelGrow(Logic& liveSkill) override;
};
