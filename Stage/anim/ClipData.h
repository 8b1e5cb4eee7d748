#pragma once
// Clip data of a model (JSON, "format": "stage.clips/1"): per clip its
// length in seconds, whether it loops, its events, an optional root velocity
// and the parameters its curves drive.
//
//   {"format": "stage.clips/1", "clips": [{"name": "attack", "length": 2,
//     "loop": false, "events": [{"time": 0.4, "function": "HitPoint1",
//     "parameter": ""}], "rootVelocity": [0, 0, 1.5], "curves": ["fSpeed"]}]}
//
// A document that is not clip data is refused as a whole (logged); a clip
// without a name or with a length that is not positive is left out.

#include "Stage/math/Vectors.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class SettingsReader;

struct ClipEvent {
    float time = 0.0f;
    std::string function;
    std::string parameter;
};

struct ClipInfo {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipEvent> events;  // by time
    std::optional<Vector3> rootVelocity;
    std::vector<std::string> curveParameters;
};

class ClipData {
public:
    static constexpr const char* kFormat = "stage.clips/1";

    static std::shared_ptr<ClipData> FromJson(const nlohmann::json& doc, std::string_view context = {});
    static std::shared_ptr<ClipData> FromText(std::string_view text, std::string_view context = {});
    // The clip data in an entry of the settings' bundle; null (logged) when
    // the entry is missing or not clip data.
    static std::shared_ptr<ClipData> FromEntry(const SettingsReader& s, std::string_view entry);
    // One clip object of the document; nothing for one left out.
    static std::optional<ClipInfo> ClipFromJson(const nlohmann::json& clip);

    void Add(ClipInfo clip);
    const ClipInfo* Find(std::string_view name) const;
    std::size_t Count() const { return clips_.size(); }
    std::vector<std::string> Names() const;

private:
    std::map<std::string, ClipInfo, std::less<>> clips_;
};

}  // namespace stage
