#pragma once
// The game's answers to the replays of server-computed fights: the running
// fight and its end are the hub's (the end flag, then the count-down
// call-back), the feature switches the main role's, the fighting heroes and
// their formation positions the roster's, and a player-made skill's icon
// the monsters' custom-skill answers.

#include "Tervalo/ServerFight/FightReplay.h"

class GameReplayHost : public ReplayHost {
public:
    Fight* RunningFight() override;
    void EndFight(bool bWin) override;
    bool HasMainRole() override;
    bool IsOpenArena() override;
    bool IsOpenCart() override;
    std::vector<std::int64_t> FightingHeroes() override;
    std::optional<std::int32_t> HeroPosIndex(std::int64_t lOnlyID) override;
    void SetHeroPosIndex(std::int64_t lOnlyID, std::int32_t nPos) override;
    std::optional<std::int64_t> CustomSkillIcon(std::int64_t skillId) override;
};
