#pragma once
// Track classes by kind name, as sequence documents name them: the sample
// tracks of the runtime ("timeline.control", "timeline.animation", ...) and
// the system's own track classes, registered by their libraries at start.
// A later registration of a name replaces the earlier one.

#include "Stage/timeline/SequenceTrack.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class TrackCatalog {
public:
    using Creator = std::function<std::shared_ptr<SequenceTrack>()>;

    static TrackCatalog& GetInstance();
    static void ResetInstance();

    void Register(std::string kind, Creator creator);
    template <class T>
    void Register(std::string kind) {
        Register(std::move(kind), [] { return std::make_shared<T>(); });
    }
    bool Has(std::string_view kind) const;
    // Null for an unknown kind.
    std::shared_ptr<SequenceTrack> Create(std::string_view kind) const;

private:
    std::map<std::string, Creator, std::less<>> creators_;
};

}  // namespace stage
