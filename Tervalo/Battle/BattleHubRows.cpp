/*
 * Hands out the one shared set of rows, held by ResetRegistry.
 */
#include "Tervalo/Battle/BattleHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

BattleHubRows& BattleHubRows::Hub() {
    return ResetRegistry::StandingValue<BattleHubRows>();
}
