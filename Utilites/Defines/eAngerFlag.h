#pragma once

// When anger is gained in a fight.
enum eAngerFlag : int {
    eAnger_Attack = 0,
    eAnger_BeAttack = 1,
    eAnger_FightTime = 2,
    eAnger_AttackAndFightTime = 3,
    eAnger_Max = 4,
};
