#pragma once
// The game's one fight engine behind the hub's battle-core slot. Each attack
// the main queue hands out pauses the main time line until the game has
// played it; the hero queue's attacks pause the hero time line.

#include "Fight/Fight.h"
#include "Tervalo/GameFlow/FightCore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BattleCore : public FightCore {
public:
    // cards: tests only, a scripted source in place of the engine's decks.
    explicit BattleCore(std::shared_ptr<IFormulaCards> cards = nullptr);
    void Init(const std::map<std::int32_t, std::string>& formulas) override;
    void Update(float fTime, float fDTime) override { m_Fight.Update(fTime, fDTime); }
    bool IsFightOver() const override { return m_Fight.IsOver(); }

    ::Fight& Engine() { return m_Fight; }

private:
    ::Fight m_Fight;
};
