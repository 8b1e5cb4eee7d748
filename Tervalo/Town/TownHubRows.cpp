/*
 * Hub hands out, by reference, the TownHubRows standing value from ResetRegistry.
 */
#include "Tervalo/Town/TownHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

TownHubRows& TownHubRows::Hub() {
    return ResetRegistry::StandingValue<TownHubRows>();
}
