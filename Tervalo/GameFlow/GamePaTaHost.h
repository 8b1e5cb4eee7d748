#pragma once
// The game's answers to what the challenge tower asks: the quest manager's
// cleared layer, the task counters' sweeps, the main role's silver, the
// hub's battle-team check, the shared speedy fight, the fight loader's time
// limit, the item tips and the screen registry's switch.

#include "Tervalo/Rank/PaTaHost.h"

class GamePaTaHost : public PaTaHost {
public:
    std::int32_t GetQuestCount(std::int32_t nQuestID) override;
    std::int32_t GetTaskCount(std::int32_t nType) override;
    std::int32_t GetSliver() override;
    bool IsCanFight(bool bShowTips) override;
    void SpeedyFight(std::int32_t nHardLevel, std::int32_t nLayer, std::int32_t nMonsterID, FightOver call,
                     bool bShowWarning) override;
    void FightLimitTime(float fSeconds) override;
    void ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) override;
    void ChangeTo(eAllUIs from, eAllUIs to) override;
};
