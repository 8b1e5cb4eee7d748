#include "Tervalo/Town/TownHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

TownHubRows& TownHubRows::Hub() {
    static TownHubRows rows;
    // Tests fill the rows directly, so their reset stands from the start.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { rows = TownHubRows{}; });
    return rows;
}
