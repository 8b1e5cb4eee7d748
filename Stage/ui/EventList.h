#pragma once
// A list of callbacks that widgets fire (a button's click list, a tween's and
// an animation's finish list, a toggle's change list). Callbacks run in the
// order they were added; a one-shot callback is taken off the list before it
// runs, so it fires once even when it adds itself again. Adding or removing
// during a call affects the next call, never the one that is running; a
// list destroyed during a call still runs the rest of that call.
//
// Callbacks are runtime state: copying a widget (a template copy) gives the
// copy an empty list, as the copied lambdas would point at the original.

#include <spdlog/spdlog.h>

#include <cstdint>
#include <exception>
#include <cstddef>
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
    // A list moved while it runs leaves its callbacks with the running call
    // (which still calls them) and gives the new list none.
    EventList(EventList&& other) noexcept {
        other.Release();
        entries_ = std::move(other.entries_);
        live_ = std::exchange(other.live_, 0);
        nextId_ = other.nextId_;
    }
    EventList& operator=(EventList&& other) noexcept {
        if (this == &other) return *this;
        Release();
        other.Release();
        entries_ = std::move(other.entries_);
        live_ = std::exchange(other.live_, 0);
        nextId_ = other.nextId_;
        return *this;
    }
    ~EventList() { Release(); }

    Id Add(Callback cb, bool oneShot = false) {
        if (!cb) return 0;
        const Id id = ++nextId_;
        entries_.push_back({id, std::move(cb), oneShot});
        ++live_;
        return id;
    }
    // Replaces every callback with this one.
    Id Set(Callback cb) {
        Clear();
        return Add(std::move(cb));
    }
    bool Remove(Id id) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id == id && entries_[i].removedAt == 0) {
                Retire(i);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        if (calls_ == nullptr) {
            entries_.clear();
            live_ = 0;
            return;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removedAt == 0) Retire(i);
        }
    }
    bool Empty() const { return live_ == 0; }
    std::size_t Size() const { return live_; }

    // An exception from one callback is logged and the others still run.
    // The list is not copied: a callback removed during the call stays in
    // place, marked, until the outermost call ends, and one added goes after
    // the callbacks this call runs; a callback that runs moves out of its
    // place while it runs, so that a list growing under it never moves it.
    void Invoke(Args... args) {
        if (entries_.empty()) return;
        Call call;
        call.outer = calls_;
        call.list = &entries_;
        calls_ = &call;
        const std::uint64_t start = removals_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].oneShot && entries_[i].removedAt == 0) Retire(i);
        }
        for (std::size_t i = 0; i < count && i < call.list->size(); ++i) {
            Entry& e = (*call.list)[i];
            if (e.removedAt != 0 && e.removedAt <= start) continue;
            if (e.running != nullptr) {
                // Called again from inside its own call.
                Run(*e.running, args...);
                continue;
            }
            Callback cb = std::move(e.cb);
            e.running = &cb;
            try {
                Run(cb, args...);
            } catch (...) {
                PutBack(call, i, cb);
                End(call);
                throw;
            }
            PutBack(call, i, cb);
        }
        End(call);
    }

private:
    struct Entry {
        Id id;
        Callback cb;
        bool oneShot;
        // The removal's number (0 while on the list): the calls that began
        // before it still run the callback.
        std::uint64_t removedAt = 0;
        Callback* running = nullptr;
    };
    // A running Invoke, innermost first.
    struct Call {
        Call* outer = nullptr;
        std::vector<Entry>* list = nullptr;
        std::vector<Entry> orphans;  // the list's callbacks once it is gone
        bool released = false;
    };

    // An exception from a callback is logged; one that is no std::exception
    // goes on to the caller.
    static void Run(Callback& cb, Args&... args) {
        try {
            cb(args...);
        } catch (const std::exception& ex) {
            spdlog::error("Widget callback failed: {}", ex.what());
        }
    }

    static void PutBack(Call& call, std::size_t i, Callback& cb) {
        Entry& e = (*call.list)[i];
        e.running = nullptr;
        e.cb = std::move(cb);
    }

    // A list destroyed during the call is no longer touched; the callbacks
    // it left die with the outermost call.
    void End(Call& call) {
        if (call.released) return;
        calls_ = call.outer;
        if (calls_ == nullptr && live_ != entries_.size()) {
            std::erase_if(entries_, [](const Entry& e) { return e.removedAt != 0; });
        }
    }

    void Retire(std::size_t i) {
        if (calls_ == nullptr) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            entries_[i].removedAt = ++removals_;
        }
        --live_;
    }

    // The running calls take the callbacks with them, before the list goes
    // or takes others.
    void Release() noexcept {
        if (calls_ == nullptr) return;
        Call* outermost = calls_;
        while (outermost->outer != nullptr) outermost = outermost->outer;
        outermost->orphans = std::move(entries_);
        for (Call* c = calls_; c != nullptr; c = c->outer) {
            c->list = &outermost->orphans;
            c->released = true;
        }
        calls_ = nullptr;
        entries_.clear();
        live_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t live_ = 0;
    Id nextId_ = 0;
    std::uint64_t removals_ = 0;
    Call* calls_ = nullptr;
};

}  // namespace stage
