#pragma once
// The toggles of one group number in a world: the live toggles on active
// nodes whose group is that number, in the world's walk order.

#include <vector>

namespace stage {

class CheckToggle;
class World;

class ToggleGroup {
public:
    static std::vector<CheckToggle*> Members(const World& world, int group);
    // The first member that is on; null when none is (or group is 0).
    static CheckToggle* GetActive(const World& world, int group);
};

}  // namespace stage
