/*
 * Keeps values_, owners_ and ids_ as parallel arrays without gaps, while places_ maps an id to its
 * current index. Add takes a freed id before making a new one, and Remove fills the hole from the
 * end, so ids stay valid while indices move.
 */
#include "Stage/core/FrameClocks.h"

namespace stage {

FrameClocks::Id FrameClocks::Add(float value, void* owner) {
    Id id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<Id>(places_.size());
        places_.push_back(-1);
        // Room for every id to come free, so a removal never allocates.
        free_.reserve(places_.size());
    }
    places_[static_cast<std::size_t>(id)] = static_cast<std::int32_t>(values_.size());
    values_.push_back(value);
    owners_.push_back(owner);
    ids_.push_back(id);
    return id;
}

void FrameClocks::Reserve(std::size_t n) {
    values_.reserve(n);
    owners_.reserve(n);
    ids_.reserve(n);
    places_.reserve(n);
    free_.reserve(n);
}

void FrameClocks::Remove(Id id) {
    if (id < 0 || static_cast<std::size_t>(id) >= places_.size()) return;
    const std::int32_t place = places_[static_cast<std::size_t>(id)];
    if (place < 0) return;
    const std::size_t at = static_cast<std::size_t>(place);
    const std::size_t last = values_.size() - 1;
    // With ids 0, 1, 2 at places 0, 1, 2, removing id 0 copies id 2's row to place 0 and sets
    // places_[2] to 0.
    if (at != last) {
        values_[at] = values_[last];
        owners_[at] = owners_[last];
        ids_[at] = ids_[last];
        places_[static_cast<std::size_t>(ids_[at])] = place;
    }
    values_.pop_back();
    owners_.pop_back();
    ids_.pop_back();
    places_[static_cast<std::size_t>(id)] = -1;
    free_.push_back(id);
}

}  // namespace stage
