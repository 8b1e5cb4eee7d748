#pragma once
// The one source of chance of the verified fight: the server's list of
// numbers, consumed in order. The formulas name the step that draws (the
// server's list ignores it; a test checks the order and number of draws
// with it).

#include <cstdint>

enum class eFightDraw : std::uint8_t {
    Miss = 0,     // the hit check
    Spread = 1,   // the damage spread (also of a counter-strike)
    Crit = 2,     // the critical roll
    Parry = 3,    // the parry roll
    DamBuff = 4,  // the raw draw of the damage-buff special attribute
    Absorb = 5,   // the life-absorb special attribute
};

class IFightDraws {
public:
    virtual ~IFightDraws() = default;
    // The next number: with b100 its remainder 100 (a "percent draw", the
    // sign of the number), then its remainder nMax when nMax is 1 or more.
    virtual std::int32_t GetFightRandMod(bool b100, std::int32_t nMax, eFightDraw site) = 0;
};
