/*
 * Hands out the one shared GameTransitions table, which ResetRegistry holds.
 */
#include "Tervalo/GameState/GameTransitions.h"

#include "Utilites/Core/ResetRegistry.h"

GameTransitions& GameTransitions::Get() {
    return ResetRegistry::StandingValue<GameTransitions>();
}
