#pragma once
// The game's answers to the shared world replies: the server's quest states
// and task counters (1080) and the daily reset of the counters go to the
// quest managers; the pet map forgets its search spot on a flight elsewhere.
// The guide, the NPC dialogue, the map plots,
// the battle result, the NPC shops, the level gift and the settings screen
// keep the base's answers until they exist.

#include "Tervalo/Network/WorldNetHost.h"

class GameWorldNetHost : public WorldNetHost {
public:
    void ResetTaskCounts() override;
    void SetTaskServer(std::int32_t nTaskID, std::int32_t nValue) override;
    void SetQuestServer(std::int32_t nQuestID, std::int32_t nValue) override;
    void ClearPetMap() override;
};
