#pragma once
// The creatures' lookup for tests that records every creature asked for,
// then answers as the lookup it replaced (none without one), so a bound
// effect's request shows whether or not a creature takes it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Tervalo/Creatures/CreatureWorld.h"

namespace effecttest {

struct LookupWorld {
    LookupWorld() {
        CreatureWorld::Slots().findBiology = [this, before = CreatureWorld::Slots().findBiology](std::uint64_t uID) {
            asked.push_back(uID);
            return before ? before(uID) : nullptr;
        };
    }
    std::vector<std::uint64_t> asked;
};

}  // namespace effecttest
