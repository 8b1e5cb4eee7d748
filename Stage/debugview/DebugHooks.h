#pragma once
// The hooks of one debug pass (the immediate-mode panel's GUI pass, the gizmo
// pass): each belongs to a component and runs, in the order of adding, only
// while that component is live. A hook of a destroyed component is dropped;
// a hook that throws is logged and the pass goes on with the next one.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Stage/scene/NodeComponent.h"

namespace stage {

template <class Pass>
class DebugHooks {
public:
    using Hook = std::function<void(Pass&)>;
    using Id = std::uint64_t;

    // The owner must be held by a shared pointer (every scene component is).
    Id Add(const NodeComponent& owner, Hook hook) {
        entries_.push_back({++lastId_, owner.weak_from_this(), std::move(hook)});
        return lastId_;
    }
    void Remove(Id id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }

    // Runs the hooks of live owners; the list may change while it runs.
    void Run(Pass& pass, std::string_view passName);

private:
    struct Entry {
        Id id;
        std::weak_ptr<const NodeComponent> owner;
        Hook hook;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

// Logs a hook that threw (out of line, so the header needs no logger).
void LogDebugHookError(std::string_view passName, const NodeComponent& owner, const char* what);

template <class Pass>
void DebugHooks<Pass>::Run(Pass& pass, std::string_view passName) {
    std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
    const std::vector<Entry> entries = entries_;
    for (const Entry& e : entries) {
        auto owner = e.owner.lock();
        if (!owner || !owner->IsLive()) continue;
        try {
            e.hook(pass);
        } catch (const std::exception& ex) {
            LogDebugHookError(passName, *owner, ex.what());
        }
    }
}

}  // namespace stage
