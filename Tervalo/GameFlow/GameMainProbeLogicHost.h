#pragma once
// The game's answers to what the exploration HUD asks of the battle result
// screen: whether its defeat animation still plays (the return-to-town reply
// waits for it), and whether it is shown, so that the return hides it; the
// map's first plot through the NPC dialogue, the hero photo's angle, and the
// settings screen's rewarded advert of the kind the HUD asks for. The
// formation screen is the base's answer.

#include "Tervalo/World/MainProbeLogicHost.h"

class GameMainProbeLogicHost : public MainProbeLogicHost {
public:
    bool IsWaitFailAnim() override;
    bool IsDoneBattleShown() override;
    void HideDoneBattle() override;
    void ShowMapPlot(std::int32_t nTaskID) override;
    void ResetHeroPhotoAngle() override;
    void StartAdvert(std::int32_t nKind) override;
    void ShowAdsBuffInfo() override;
};
