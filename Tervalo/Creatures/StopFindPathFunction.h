#pragma once
// The one-shot callback run when a creature's move stops: the creature and
// whether the move reached its end.

#include <functional>

class CBiology;

using StopFindPathFunction = std::function<void(CBiology* creature, bool bArrived)>;
