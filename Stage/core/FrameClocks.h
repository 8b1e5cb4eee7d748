#pragma once
// A dense list of count-down clocks that a frame steps in one walk.
//
// An owner whose only frame work is taking the frame's time off a float of
// its own (a released resource's let-go time) keeps that float here instead
// of in its own scattered object, and leaves its frame pass: the walk takes
// the time off every clock in one contiguous run (v -= dt, the very float
// operation the owner made) and names the clocks that fell below 0, so their
// owner is woken into its own pass on the frame it would have acted.
//
// A clock is known by a stable id; its place in the dense arrays moves when
// another clock is removed (the last one fills the gap). Adding may grow the
// arrays beyond the room Reserve made; stepping and removing never allocate.

#include <cstdint>
#include <vector>

namespace stage {

class FrameClocks {
public:
    using Id = std::int32_t;
    static constexpr Id kNone = -1;

    // A clock starting at value, for owner (returned by Owner on a due one).
    Id Add(float value, void* owner);
    void Remove(Id id);
    float Value(Id id) const { return values_[static_cast<std::size_t>(places_[static_cast<std::size_t>(id)])]; }
    void Set(Id id, float value) { values_[static_cast<std::size_t>(places_[static_cast<std::size_t>(id)])] = value; }
    void* Owner(Id id) const { return owners_[static_cast<std::size_t>(places_[static_cast<std::size_t>(id)])]; }
    std::size_t Count() const { return values_.size(); }
    // Room for n clocks, so that adding up to n never allocates.
    void Reserve(std::size_t n);
    bool Empty() const { return values_.empty(); }

    // Takes dt off every clock; calls due(owner, id) for each below 0 after
    // the step (also one that was below 0 already: its owner has not taken it
    // out yet). due must not add or remove clocks.
    template <class Due>
    void CountDown(float dt, Due&& due) {
        const std::size_t n = values_.size();
        float* values = values_.data();
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            values[i] -= dt;
            any |= values[i] < 0.0f;
        }
        if (!any) return;
        for (std::size_t i = 0; i < n; ++i) {
            if (values[i] < 0.0f) due(owners_[i], ids_[i]);
        }
    }

private:
    std::vector<float> values_;
    std::vector<void*> owners_;
    std::vector<Id> ids_;
    // id -> place in the dense arrays, -1 for a free id.
    std::vector<std::int32_t> places_;
    std::vector<Id> free_;
};

}  // namespace stage
