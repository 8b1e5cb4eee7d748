/*
 * Keeps one shared catalogue, made on first use, and makes a track by running the creator stored
 * under its kind.
 */
#include "Stage/timeline/TrackCatalog.h"

namespace stage {
namespace {
std::unique_ptr<TrackCatalog>& Slot() {
    static std::unique_ptr<TrackCatalog> instance;
    return instance;
}
}  // namespace

TrackCatalog& TrackCatalog::GetInstance() {
    if (!Slot()) Slot() = std::make_unique<TrackCatalog>();
    return *Slot();
}

// References obtained earlier dangle after this; the next GetInstance makes a new catalogue.
void TrackCatalog::ResetInstance() { Slot().reset(); }

// A later registration of the same kind replaces the earlier creator.
void TrackCatalog::Register(std::string kind, Creator creator) { creators_[std::move(kind)] = std::move(creator); }

bool TrackCatalog::Has(std::string_view kind) const { return creators_.find(kind) != creators_.end(); }

std::shared_ptr<SequenceTrack> TrackCatalog::Create(std::string_view kind) const {
    auto it = creators_.find(kind);
    if (it == creators_.end() || !it->second) return nullptr;
    auto track = it->second();
    // Stamped here, so creators need not set the kind themselves.
    if (track) track->kind = std::string(kind);
    return track;
}

}  // namespace stage
