#include "Tervalo/Quests/QuestHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

QuestHubRows& QuestHubRows::Hub() {
    static QuestHubRows rows;
    // Tests fill the rows directly, so their reset stands from the start.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { rows = QuestHubRows{}; });
    return rows;
}
