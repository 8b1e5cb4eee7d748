#pragma once
// The game's answers to what the exploration HUD asks of the battle result
// screen: whether its defeat animation still plays (the return-to-town reply
// waits for it), and whether it is shown, so that the return hides it. The
// map plots, the formation screen, the hero photo and the advert flow keep
// the base answers until their parts answer them here.

#include "Tervalo/World/MainProbeLogicHost.h"

class GameMainProbeLogicHost : public MainProbeLogicHost {
public:
    bool IsWaitFailAnim() override;
    bool IsDoneBattleShown() override;
    void HideDoneBattle() override;
};
