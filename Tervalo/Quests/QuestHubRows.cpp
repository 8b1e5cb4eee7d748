/*
 * Hands out the shared QuestHubRows value held through ResetRegistry.
 */
#include "Tervalo/Quests/QuestHubRows.h"

#include "Utilites/Core/ResetRegistry.h"

QuestHubRows& QuestHubRows::Hub() {
    return ResetRegistry::StandingValue<QuestHubRows>();
}
