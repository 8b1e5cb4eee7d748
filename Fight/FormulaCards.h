#pragma once
// The decks the fight formulas draw their random decisions from. The engine
// deals from its own CRandom decks; a test installs a scripted source to
// deal given cards and check the order and number of draws.

#include <cstdint>

enum class eFormulaDeck : int {
    Miss = 0,
    Damage = 1,     // damage spread and critical cards
    Gedang = 2,     // block
    Strick = 3,     // counter-attack
    DoubleHit = 4,  // combo
    DamAddHP = 5,   // life-absorb special attribute
    DamBuff = 6,    // the one-off deck of 1000 of the damage-buff attribute
};

class IFormulaCards {
public:
    virtual ~IFormulaCards() = default;
    virtual std::int32_t Deal(eFormulaDeck deck) = 0;
};
