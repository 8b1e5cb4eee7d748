#pragma once
// The game's answers to the items on the ground: the boss drop points are
// the logic hub's box list, the map-element delete the shared world
// request 49.

#include "Tervalo/Creatures/GroundItemHost.h"

class GameGroundItemHost : public GroundItemHost {
public:
    void ReqDelElement(std::uint64_t uId, std::int64_t nElementPoint, bool bCancel, bool bSend) override;
    bool IsBossDropPoint(std::uint64_t uId) override;
    std::vector<std::int32_t> BossDropPointTiles() override;
};
