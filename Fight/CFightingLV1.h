#pragma once
// A character's eight base attributes (enumFightingLV1), each a layered value.

#include "Fight/FightingAttrSet.h"
#include "Fight/enumFightingLV1.h"

class CFightingLV1 : public FightingAttrSet<eFightingLV1_Max - 1> {
public:
    using FightingAttrSet::FightingAttrSet;

    friend CFightingLV1 operator+(const CFightingLV1& lrs, const CFightingLV1& rrs) {
        CFightingLV1 r(lrs);
        r.AssignSum(lrs, rrs);
        return r;
    }
};
