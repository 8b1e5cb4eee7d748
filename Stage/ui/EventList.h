#pragma once
// A list of callbacks that widgets fire (a button's click list, a tween's and
// an animation's finish list, a toggle's change list). Callbacks run in the
// order they were added; a one-shot callback is taken off the list before it
// runs, so it fires once even when it adds itself again. Adding or removing
// during a call affects the next call, never the one that is running.
//
// Callbacks are runtime state: copying a widget (a template copy) gives the
// copy an empty list, as the copied lambdas would point at the original.

#include <spdlog/spdlog.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace stage {

template <class... Args>
class EventList {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    EventList() = default;
    EventList(const EventList&) {}
    EventList& operator=(const EventList&) { return *this; }
    EventList(EventList&&) noexcept = default;
    EventList& operator=(EventList&&) noexcept = default;

    Id Add(Callback cb, bool oneShot = false) {
        if (!cb) return 0;
        const Id id = ++nextId_;
        entries_.push_back({id, std::move(cb), oneShot});
        return id;
    }
    // Replaces every callback with this one.
    Id Set(Callback cb) {
        entries_.clear();
        return Add(std::move(cb));
    }
    bool Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // An exception from one callback is logged and the others still run.
    void Invoke(Args... args) {
        if (entries_.empty()) return;
        std::vector<Entry> running = entries_;
        for (const Entry& e : running) {
            if (e.oneShot) Remove(e.id);
        }
        for (const Entry& e : running) {
            try {
                e.cb(args...);
            } catch (const std::exception& ex) {
                spdlog::error("Widget callback failed: {}", ex.what());
            }
        }
    }

private:
    struct Entry {
        Id id;
        Callback cb;
        bool oneShot;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 0;
};

}  // namespace stage
