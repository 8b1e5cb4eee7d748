#pragma once
// The game's answers to the items on the ground: the boss drop points are
// the logic hub's box list. The map-element delete keeps the base's answer
// until the shared world requests land.

#include "Tervalo/Creatures/GroundItemHost.h"

class GameGroundItemHost : public GroundItemHost {
public:
    bool IsBossDropPoint(std::uint64_t uId) override;
    std::vector<std::int32_t> BossDropPointTiles() override;
};
