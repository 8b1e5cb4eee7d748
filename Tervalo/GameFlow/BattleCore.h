#pragma once
// The game's one fight engine, which the logic hub owns: set up once with
// the formula texts by formula id, stepped every frame with the engine's
// time, and asked whether the last fight is over. Each attack the main
// queue hands out pauses the main time line until the game has played it;
// the hero queue's attacks pause the hero time line.

#include "Fight/Fight.h"

#include <cstdint>
#include <map>
#include <string>

class BattleCore {
public:
    BattleCore();
    void Init(const std::map<std::int32_t, std::string>& formulas);
    void Update(float fTime, float fDTime) { m_Fight.Update(fTime, fDTime); }
    bool IsFightOver() const { return m_Fight.IsOver(); }

    ::Fight& Engine() { return m_Fight; }

    // CFormularTable (table 22): formula text by id; none without the table.
    static std::map<std::int32_t, std::string> TableFormulas();

private:
    ::Fight m_Fight;
};
