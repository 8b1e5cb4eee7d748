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
    Status = 6,   // the skill's status on its target (the damage multiplier)
    DoubleHit = 7,  // raw: the attacker strikes again
    Counter = 8,    // raw: the target counter-attacks
    Connect = 9,    // the skill connects into the next slot's skill
    Unique = 10,    // raw: the unique skill follows or answers
};

// The raw draws compare the number itself; the others take its remainder 100.
constexpr bool IsRawFightDraw(eFightDraw site) {
    return site == eFightDraw::DamBuff || site == eFightDraw::DoubleHit || site == eFightDraw::Counter ||
           site == eFightDraw::Unique;
}

class IFightDraws {
public:
    virtual ~IFightDraws() = default;
    // The next number: with b100 its remainder 100 (a "percent draw", the
    // sign of the number), then its remainder nMax when nMax is 1 or more.
    virtual std::int32_t GetFightRandMod(bool b100, std::int32_t nMax, eFightDraw site) = 0;
    // A simulation run starts its draws from the first number again.
    virtual void Restart() {}
    // The index of the next number (the trace's modindex).
    virtual std::int32_t GetRandIndex() const { return 0; }
};
