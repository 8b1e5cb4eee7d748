#pragma once
// The game's answers to the shared world replies: the server's quest states
// and task counters (1080) and the daily reset of the counters go to the
// quest managers; the level gift's opening and withdrawal go to the
// level-gift data. The guide, the NPC dialogue, the pet map, the map plots,
// the battle result, the NPC shops, the level-gift screen and the settings
// screen keep the base's answers until they exist.

#include "Tervalo/Network/WorldNetHost.h"

class GameWorldNetHost : public WorldNetHost {
public:
    void ResetTaskCounts() override;
    void SetTaskServer(std::int32_t nTaskID, std::int32_t nValue) override;
    void SetQuestServer(std::int32_t nQuestID, std::int32_t nValue) override;
    void InitGiftData(const S_LevelGiftInfo& gift) override;
    void ClearGiftData(bool bGranted) override;
};
