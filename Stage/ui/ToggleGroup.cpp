/*
 * Finds a group's toggles by walking the world's on each call, so no list of members is kept.
 */
#include "Stage/ui/ToggleGroup.h"

#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"

namespace stage {

std::vector<CheckToggle*> ToggleGroup::Members(const World& world, int group) {
    std::vector<CheckToggle*> out;
    // Group 0 has no members, which makes GetActive return null for it.
    if (group == 0) return out;
    for (CheckToggle* t : world.FindComponents<CheckToggle>()) {
        if (t->Group() == group && t->IsLive()) out.push_back(t);
    }
    return out;
}

CheckToggle* ToggleGroup::GetActive(const World& world, int group) {
    for (CheckToggle* t : Members(world, group)) {
        if (t->Value()) return t;
    }
    return nullptr;
}

}  // namespace stage
