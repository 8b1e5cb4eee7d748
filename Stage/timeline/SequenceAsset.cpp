/*
 * Builds a sequence from JSON in one pass: Load checks the head of the document, ReadTrack makes
 * each track through the catalog, and ReadClip fills the clips that track creates. A null or false
 * result from a helper means malformed input and travels up until Load logs it and returns null.
 * Bad numbers and names fall back to defaults instead, so only structural errors reject the
 * document.
 */
#include "Stage/timeline/SequenceAsset.h"

#include "Stage/scene/SettingsReader.h"
#include "Stage/timeline/TrackCatalog.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>

namespace stage {
namespace {

// Missing, non-numeric, negative and non-finite values all become 0, so spans and ease times need
// no further checks: -2 gives 0, 1.5 stays 1.5.
double NonNegative(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return 0.0;
    const double v = it->get<double>();
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

bool ReadReferences(const nlohmann::json& refs, SequenceClip& clip) {
    // ReadClip passes null when the clip has no references, which is valid; any other non-object
    // is malformed.
    if (!refs.is_object()) return refs.is_null();
    for (const auto& item : refs.items()) {
        const std::string& field = item.key();
        const nlohmann::json& value = item.value();
        if (value.is_string()) {
            // The short form uses one string twice, so "Gate/Leaf" is both the name a player value
            // can override and the path used otherwise.
            clip.references[field] = {value.get<std::string>(), value.get<std::string>()};
        } else if (value.is_object() && value.value("name", nlohmann::json()).is_string()) {
            clip.references[field] = {value["name"].get<std::string>(), value.value("path", std::string{})};
        } else {
            return false;
        }
    }
    return true;
}

bool ReadClip(const nlohmann::json& j, SequenceTrack& track, const std::string& context) {
    if (!j.is_object()) return false;
    auto clip = track.CreateClip();
    // A track class that returns no clip rejects the whole document, just as malformed JSON does.
    if (!clip) return false;
    clip->start = NonNegative(j, "start");
    clip->duration = NonNegative(j, "duration");
    clip->easeIn = NonNegative(j, "easeIn");
    clip->easeOut = NonNegative(j, "easeOut");
    clip->displayName = j.value("displayName", nlohmann::json()).is_string() ? j["displayName"].get<std::string>() : "";
    if (!ReadReferences(j.value("references", nlohmann::json()), *clip)) return false;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    const auto s = j.find("settings");
    // ReadSettings runs even when the clip has no settings object, on an empty one, so a clip
    // class can rely on being called.
    clip->ReadSettings(SettingsReader(s != j.end() && s->is_object() ? *s : kEmpty, nullptr, context));
    track.clips.push_back(std::move(clip));
    return true;
}

std::shared_ptr<SequenceTrack> ReadTrack(const nlohmann::json& j, const std::string& sequence) {
    if (!j.is_object() || !j.value("kind", nlohmann::json()).is_string()) return nullptr;
    const std::string kind = j["kind"].get<std::string>();
    auto track = TrackCatalog::GetInstance().Create(kind);
    const std::string trackName = j.value("name", nlohmann::json()).is_string() ? j["name"].get<std::string>() : "";
    if (!track) {
        spdlog::error("sequence {}: track \"{}\" has the unknown kind \"{}\"; left out", sequence, trackName, kind);
        // Null would fail the whole load, so an unknown kind returns a track whose kind is empty,
        // which is what Load tests before adding it.
        return std::make_shared<SequenceTrack>();  // an empty stand-in, dropped by the caller
    }
    // Set before the clips are read, so a clip that looks at its track already finds the kind and
    // name.
    track->kind = kind;
    track->name = trackName;
    track->bindingPath = j.value("binding", nlohmann::json()).is_string() ? j["binding"].get<std::string>() : "";
    const auto clips = j.find("clips");
    if (clips != j.end() && !clips->is_array()) return nullptr;
    if (clips != j.end())
        for (const auto& c : *clips)
            if (!ReadClip(c, *track, sequence + "/" + trackName)) return nullptr;
    return track;
}

}  // namespace

std::shared_ptr<SequenceAsset> SequenceAsset::Load(const nlohmann::json& doc, const std::string& name) {
    auto fail = [&](const char* why) {
        spdlog::error("sequence {}: {}; nothing loaded", name, why);
        return std::shared_ptr<SequenceAsset>();
    };
    if (!doc.is_object() || doc.value("format", nlohmann::json()) != kFormat) return fail("not a stage.sequence/1 document");
    auto asset = std::make_shared<SequenceAsset>();
    asset->name = name;
    asset->duration = NonNegative(doc, "duration");
    // Absent means "none", while a value that is not a string becomes "?", which matches no mode
    // and so fails below.
    const std::string wrap = doc.value("wrap", nlohmann::json("none")).is_string() ? doc.value("wrap", "none") : "?";
    if (wrap == "hold") asset->wrap = SequenceWrap::Hold;
    else if (wrap == "loop") asset->wrap = SequenceWrap::Loop;
    else if (wrap != "none") return fail("wrap is none, hold or loop");
    const auto tracks = doc.find("tracks");
    if (tracks != doc.end() && !tracks->is_array()) return fail("tracks is no list");
    if (tracks != doc.end())
        for (const auto& t : *tracks) {
            auto track = ReadTrack(t, name);
            if (!track) return fail("a track or clip is malformed");
            if (!track->kind.empty()) asset->tracks.push_back(std::move(track));
        }
    return asset;
}

std::shared_ptr<SequenceAsset> SequenceAsset::Load(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // With exceptions turned off, a parse error yields a discarded value, which is no object, so
    // the other overload reports it like any wrong format.
    return Load(nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false), name);
}

// The first match wins when names repeat, and null means no such track.
SequenceTrack* SequenceAsset::FindTrack(std::string_view trackName) const {
    for (const auto& t : tracks)
        if (t->name == trackName) return t.get();
    return nullptr;
}

}  // namespace stage
