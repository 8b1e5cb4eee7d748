#pragma once
// A sequence ("format": "stage.sequence/1"): its duration, wrap mode and
// tracks, each made by the track class its kind names.
//
//   {"format": "stage.sequence/1", "duration": 3, "wrap": "none",
//    "tracks": [{"name": "Door", "kind": "timeline.control", "binding": "Gate",
//      "clips": [{"start": 1, "duration": 1, "easeIn": 0, "easeOut": 0,
//        "displayName": "Gate", "settings": {...},
//        "references": {"sourceObject": "Gate/Leaf"}}]}]}
//
// A reference is a node path (its exposed name is the path too) or
// {"name": ..., "path": ...}. A track of an unknown kind is logged and left
// out; a malformed document loads nothing.

#include "Stage/timeline/SequenceTrack.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stage {

enum class SequenceWrap { None, Hold, Loop };

class SequenceAsset {
public:
    static constexpr const char* kFormat = "stage.sequence/1";

    std::string name;
    double duration = 0.0;
    SequenceWrap wrap = SequenceWrap::None;
    std::vector<std::shared_ptr<SequenceTrack>> tracks;

    static std::shared_ptr<SequenceAsset> Load(const nlohmann::json& doc, const std::string& name);
    static std::shared_ptr<SequenceAsset> Load(const std::vector<std::uint8_t>& bytes, const std::string& name);

    SequenceTrack* FindTrack(std::string_view trackName) const;
};

}  // namespace stage
