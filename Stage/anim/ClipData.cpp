/*
 * Turns JSON clip documents into a name-keyed table that animation components look clips up in.
 * The static readers form a chain: a bundle entry yields text, the text is parsed, and the
 * document is checked and read clip by clip. Refusal of a whole document shows as a null result,
 * while a single bad clip is logged and skipped. Fields of the wrong JSON type mostly fall back to
 * defaults, so the checks on name and length decide whether a clip is kept.
 */
#include "Stage/anim/ClipData.h"

#include "Stage/core/LogSink.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace stage {

namespace {

constexpr std::string_view kLog = "clips";

float Number(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

std::optional<ClipInfo> ClipData::ClipFromJson(const nlohmann::json& c) {
    if (!c.is_object()) return std::nullopt;
    ClipInfo clip;
    clip.name = Text(c, "name");
    clip.length = Number(c, "length", 1.0f);
    // A missing or non-numeric length has become 1 by now, so only an explicit zero or negative
    // one fails here. Later code divides by the length, so it must stay positive.
    if (clip.name.empty() || !(clip.length > 0.0f)) return std::nullopt;
    clip.loop = c.value("loop", false);
    if (auto ev = c.find("events"); ev != c.end() && ev->is_array())
        for (const auto& e : *ev)
            if (e.is_object() && !Text(e, "function").empty())
                clip.events.push_back({Number(e, "time", 0.0f), Text(e, "function"), Text(e, "parameter")});
    // Events with equal times keep their document order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // Anything but exactly three numbers leaves the velocity unset, which is distinct from a zero
    // velocity.
    if (auto v = c.find("rootVelocity"); v != c.end() && v->is_array() && v->size() == 3 &&
                                          std::all_of(v->begin(), v->end(), [](auto& x) { return x.is_number(); }))
        clip.rootVelocity = Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
    if (auto cv = c.find("curves"); cv != c.end() && cv->is_array())
        for (const auto& p : *cv)
            if (p.is_string()) clip.curveParameters.push_back(p.get<std::string>());
    return clip;
}

std::shared_ptr<ClipData> ClipData::FromJson(const nlohmann::json& doc, std::string_view context) {
    if (!doc.is_object() || Text(doc, "format") != kFormat || !doc.contains("clips") || !doc["clips"].is_array()) {
        LogSink::Write(LogLevel::Error, "not clip data (stage.clips/1): " + std::string(context), kLog);
        return nullptr;
    }
    auto data = std::make_shared<ClipData>();
    for (const auto& c : doc["clips"]) {
        if (auto clip = ClipFromJson(c))
            data->Add(std::move(*clip));
        else
            LogSink::Write(LogLevel::Warning, "clip without a name or a positive length left out", context);
    }
    return data;
}

std::shared_ptr<ClipData> ClipData::FromText(std::string_view text, std::string_view context) {
    // With exceptions off, malformed text gives a discarded value. That is not an object, so
    // FromJson logs and refuses it.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    return FromJson(doc, context);
}

std::shared_ptr<ClipData> ClipData::FromEntry(const SettingsReader& s, std::string_view entry) {
    const auto bytes = s.ReadEntry(entry);
    if (!bytes) {
        LogSink::Write(LogLevel::Error, "clip data entry not found: " + std::string(entry), s.Context());
        return nullptr;
    }
    return FromText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), entry);
}

void ClipData::Add(ClipInfo clip) {
    // The key is copied first so that it does not refer into the clip being moved. A clip added
    // under an existing name replaces the earlier one.
    const std::string name = clip.name;
    clips_.insert_or_assign(name, std::move(clip));
}

// The pointer refers into the table and is good only while this ClipData lives.
const ClipInfo* ClipData::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace stage

namespace stage {

// Names come out in the map's sorted order, not in document order.
std::vector<std::string> ClipData::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace stage
