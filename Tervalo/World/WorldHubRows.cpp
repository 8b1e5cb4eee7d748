/*
 * Hands out one shared set of rows kept by the reset registry.
 */
#include "Tervalo/World/WorldHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

WorldHubRows& WorldHubRows::Hub() {
    return ResetRegistry::StandingValue<WorldHubRows>();
}
