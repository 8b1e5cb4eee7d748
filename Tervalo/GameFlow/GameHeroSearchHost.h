#pragma once
// The game's answers to the hero search screen and the material picker: the
// NPC dialogue plays the leave talk, the NPC ask screen keeps the current
// NPC and plays the gamble's outcome, NpcAskNet's outcome flag is cleared
// before a gamble, and the common item tips show an item.

#include "Tervalo/Heroes/HeroSearchHost.h"

class GameHeroSearchHost : public HeroSearchHost {
public:
    void ShowLeaveTask(std::int32_t nTalkID) override;
    void SetCurNpc(std::int32_t nNpcID) override;
    void ClearFinishDuBo() override;
    void SetFinishDuBo(bool bSucc, bool bBig) override;
    void ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) override;
};
