#pragma once
// The components of a few kinds on a world's active nodes as of its last
// tree change: the lists World::FindComponents would give for each kind, in
// its order (depth-first, pre-order, roots in creation order), gathered again
// only when a node or a component joined, left, moved or turned on or off in
// the hierarchy. A frame step that advances every component of a kind keeps
// one, so a steady frame walks no tree and allocates nothing. Gathered before
// the step advances any (advancing one may make or end nodes); one destroyed
// since stays in memory until the flush and reads as not live, so the step
// checks IsLive as it would on a fresh list.

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

namespace stage {

template <class... Kinds>
class KindsOnTree {
public:
    // Gathers again when the world or its tree changed since the last call.
    void Refresh(const World& world) {
        if (world_ == &world && version_ == world.TreeVersion()) return;
        world_ = &world;
        version_ = world.TreeVersion();
        std::apply([](auto&... lists) { (lists.clear(), ...); }, lists_);
        world.Walk([this](SceneNode& n) {
            (n.template ForEachComponent<Kinds>([this](Kinds* c) { Of<Kinds>().push_back(c); }), ...);
            return true;
        });
    }

    template <class T>
    const std::vector<T*>& List() const {
        return std::get<std::vector<T*>>(lists_);
    }

private:
    template <class T>
    std::vector<T*>& Of() {
        return std::get<std::vector<T*>>(lists_);
    }

    const World* world_ = nullptr;
    std::uint64_t version_ = 0;
    std::tuple<std::vector<Kinds*>...> lists_;
};

}  // namespace stage
