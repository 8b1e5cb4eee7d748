#pragma once
// The battle core as the logic hub drives it: set up once with the formula
// texts by formula id, stepped every frame with the engine's time, and asked
// whether the last fight is over. The hub's factory slot
// (GameLogicHost::MakeFight) makes the game's one BattleCore.

#include <cstdint>
#include <map>
#include <string>

class FightCore {
public:
    virtual ~FightCore() = default;
    virtual void Init(const std::map<std::int32_t, std::string>& formulas) = 0;
    virtual void Update(float fTime, float fDTime) = 0;
    virtual bool IsFightOver() const = 0;
};
