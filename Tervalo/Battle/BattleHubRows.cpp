#include "Tervalo/Battle/BattleHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

BattleHubRows& BattleHubRows::Hub() {
    static BattleHubRows rows;
    // Tests fill the rows directly, so their reset stands from the start.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { rows = BattleHubRows{}; });
    return rows;
}
