#pragma once
// The fight harness is the small library Fight/Harness, which the fight
// simulator links too; the tests keep this name for it.

#include "Fight/Harness/CyclingCards.h"
#include "Fight/Harness/FightHarness.h"
