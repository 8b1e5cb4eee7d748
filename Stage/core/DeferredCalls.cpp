#include "Stage/core/DeferredCalls.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

namespace stage {
namespace {

// The names of the calls being fired, one kept buffer per nesting depth (a
// call may fire another object's due calls): a deque keeps the outer ones in
// place while a deeper one is added.
thread_local std::deque<std::string> t_firingNames;
thread_local std::size_t t_firingDepth = 0;

}  // namespace

void DeferredCalls::Invoke(std::string name, float delay) {
    if (!std::isfinite(delay) || delay < 0.0f) delay = 0.0f;
    calls_.push_back({std::move(name), clock_->TimeAsDouble() + delay, 0.0, nextOrder_++});
    if (listener_) listener_(listenerContext_);
}

void DeferredCalls::InvokeRepeating(std::string name, float delay, float rate) {
    if (!std::isfinite(rate) || rate <= 0.0f) {
        spdlog::error("DeferredCalls: repeat rate {} of \"{}\" refused; it must be above 0", rate, name);
        return;
    }
    if (!std::isfinite(delay) || delay < 0.0f) delay = 0.0f;
    calls_.push_back({std::move(name), clock_->TimeAsDouble() + delay, rate, nextOrder_++});
    if (listener_) listener_(listenerContext_);
}

void DeferredCalls::Cancel(std::string_view name) {
    for (auto& c : calls_) {
        if (c.name == name) c.cancelled = true;
    }
    if (!firing_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void DeferredCalls::CancelAll() {
    for (auto& c : calls_) c.cancelled = true;
    if (!firing_) calls_.clear();
}

bool DeferredCalls::IsInvoking(std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.name == name; });
}

bool DeferredCalls::IsInvoking() const {
    return std::any_of(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; });
}

bool DeferredCalls::WakeTime(const FrameClock& clock, double& due) const {
    if (clock_ != &clock) return false;
    for (const auto& c : calls_) {
        if (!c.cancelled) due = std::min(due, c.due);
    }
    return true;
}

void DeferredCalls::FireDue(const MethodTable& methods) {
    if (firing_) return;
    const double now = clock_->TimeAsDouble();
    std::vector<std::pair<double, std::uint64_t>>& keys = dueKeys_;
    keys.clear();
    for (const auto& c : calls_) {
        if (c.cancelled || c.due > now) continue;
        // Room for a few at the first firing: calls falling due together
        // for the first time later do not grow it then.
        if (keys.capacity() == 0) keys.reserve(kKeptDueKeys);
        keys.emplace_back(c.due, c.order);
    }
    if (keys.empty()) return;
    std::sort(keys.begin(), keys.end());
    firing_ = true;
    if (t_firingNames.size() <= t_firingDepth) t_firingNames.emplace_back();
    ++t_firingDepth;
    struct Leave {
        ~Leave() { --t_firingDepth; }
    } leave;
    for (const auto& key : keys) {
        // A named copy rather than a structured binding: clang 14 does not
        // let a lambda capture a binding.
        const std::uint64_t order = key.second;
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled) continue;
        // A copy (calls_ may grow while it runs) into a kept buffer: a
        // repeating call fires without allocating once the name fits.
        std::string& name = t_firingNames[t_firingDepth - 1];
        name.assign(it->name);
        if (it->rate > 0.0) {
            // Keep the rhythm: the next time follows the previous due time,
            // not the moment of firing, but never falls behind by a backlog.
            it->due += it->rate;
            if (it->due <= now) it->due = now + it->rate;
        } else {
            it->cancelled = true;
        }
        methods.Call(name);  // may invoke or cancel: calls_ may grow here
    }
    firing_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace stage
