#pragma once
// One entry per world, found by the world's address: the collision world,
// the trigger tracker and the body list of each. Each fixed step asks for
// them several times, mostly for the only world, so the one asked last is
// kept beside the map. A map's entries stay where they are and none is ever
// removed (a world's entry outlives it harmlessly), so the kept entry is
// what the map would answer.

#include <map>

namespace stage {

class World;

template <class T>
class PerWorld {
public:
    T& Of(const World& world) {
        if (last_ != &world) {
            lastEntry_ = &entries_[&world];
            last_ = &world;
        }
        return *lastEntry_;
    }

private:
    std::map<const World*, T> entries_;
    const World* last_ = nullptr;
    T* lastEntry_ = nullptr;
};

}  // namespace stage
