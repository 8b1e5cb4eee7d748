#pragma once
// A finished result with the time it is to be shown.

#include "Fight/CAttTargetResult.h"

struct CAttTargetDamResult {
    float fTime = 0.0f;
    CAttTargetResult result;
};
