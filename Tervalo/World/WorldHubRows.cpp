#include "Tervalo/World/WorldHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

WorldHubRows& WorldHubRows::Hub() {
    static WorldHubRows rows;
    // Tests fill the rows directly, so their reset stands from the start.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { rows = WorldHubRows{}; });
    return rows;
}
