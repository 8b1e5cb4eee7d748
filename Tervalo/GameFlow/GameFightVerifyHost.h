#pragma once
// The game's answers to the fight log for verification: cart and tournament
// fights as the monsters' host tells them, the roster's hero behind a fighter
// with its speed (the shared helper's formula on the hero row, its fight
// attributes and its active movement secret), the fight map through
// GameMain, the main role's distance to a map point's creature, the game
// error and the running fight's clock.

#include "Tervalo/ServerFight/FightVerifyMgr.h"

class GameFightVerifyHost : public FightVerifyHost {
public:
    bool IsCartOrTournamentFight() override;
    std::optional<Hero> FindHero(CMonster& fighter) override;
    void EnterFightMap(std::int32_t nFightMapID) override;
    std::optional<float> MainRoleDistanceToPoint(std::int32_t nPointID) override;
    void GameError() override;
    float FightTime() override;
};
