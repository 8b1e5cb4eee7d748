/*
 * Holds a mixer's groups and snapshots as flat lists and times the change between snapshots.
 * ReadSettings finds the document, Load checks it and flattens the group tree into paths through
 * ReadGroup, and TransitionTo starts a clock that Advance moves and TransitionProgress reads. No
 * sound is processed here.
 */
#include "Stage/audio/MixBus.h"

#include "Stage/core/LogSink.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace stage {

namespace {

// Bounds the recursion of ReadGroup. The root group is depth 0, so 33 levels pass.
constexpr int kMaxDepth = 32;

// Appends the group's own path before its children's, giving "Master", "Master/Effect",
// "Master/UI". On false, out may already hold some paths, so the caller must discard it.
bool ReadGroup(const nlohmann::json& g, const std::string& parent, int depth, std::vector<std::string>& out) {
    if (!g.is_object() || depth > kMaxDepth) return false;
    const auto name = g.find("name");
    if (name == g.end() || !name->is_string() || name->get<std::string>().empty()) return false;
    const std::string path = parent.empty() ? name->get<std::string>() : parent + "/" + name->get<std::string>();
    out.push_back(path);
    if (auto ch = g.find("children"); ch != g.end()) {
        if (!ch->is_array()) return false;
        for (const auto& c : *ch)
            if (!ReadGroup(c, path, depth + 1, out)) return false;
    }
    return true;
}

}  // namespace

void MixBus::ReadSettings(const SettingsReader& s) {
    // An inline document takes precedence over an entry. Unparsable entry bytes become a discarded
    // value, which Load refuses and logs.
    if (const auto* doc = s.Raw("mixer")) {
        Load(*doc);
    } else if (const std::string entry = s.GetString("mixerEntry"); !entry.empty()) {
        if (auto bytes = s.ReadEntry(entry)) Load(nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false));
    }
}

bool MixBus::Load(const nlohmann::json& doc) {
    // Everything is collected in locals and moved into the members only after the last check, so a
    // refused document leaves the current mixer intact.
    std::vector<std::string> groups, snapshots;
    bool ok = doc.is_object() && doc.value("format", std::string{}) == kFormat && doc.contains("groups") &&
              ReadGroup(doc["groups"], {}, 0, groups);
    if (ok)
        if (auto sn = doc.find("snapshots"); sn != doc.end()) {
            ok = sn->is_array() && std::all_of(sn->begin(), sn->end(), [](auto& x) { return x.is_string(); });
            if (ok)
                for (const auto& x : *sn) snapshots.push_back(x.template get<std::string>());
        }
    if (!ok) {
        LogSink::Write(LogLevel::Error, "not a mixer document (stage.mixer/1)", "audio");
        return false;
    }
    groups_ = std::move(groups);
    snapshots_ = std::move(snapshots);
    current_ = snapshots_.empty() ? std::string{} : snapshots_.front();
    // Zero duration means no transition is running, so progress reads 1.
    elapsed_ = duration_ = 0.0f;
    return true;
}

std::vector<std::string> MixBus::FindMatchingGroups(std::string_view text) const {
    if (text.empty()) return groups_;
    const auto want = Split(text, '/');
    std::vector<std::string> out;
    for (const auto& g : groups_) {
        const auto have = Split(g, '/');
        // Looks for the wanted segments as one unbroken run: "Effect" finds "Master/Effect", but
        // "Eff" does not, and "Master/UI" does not find "Master/Effect/UI".
        if (std::search(have.begin(), have.end(), want.begin(), want.end()) != have.end()) out.push_back(g);
    }
    return out;
}

bool MixBus::TransitionTo(std::string_view snapshot, float seconds) {
    if (std::find(snapshots_.begin(), snapshots_.end(), snapshot) == snapshots_.end()) return false;
    current_ = std::string(snapshot);
    elapsed_ = 0.0f;
    // Zero, negative or NaN seconds complete the transition at once.
    duration_ = seconds > 0.0f ? seconds : 0.0f;
    return true;
}

// The last step may carry elapsed_ past duration_, hence the cap. Half a second into a two-second
// transition gives 0.25.
float MixBus::TransitionProgress() const { return duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f; }

void MixBus::Advance(float realSeconds) {
    if (realSeconds > 0.0f && elapsed_ < duration_) elapsed_ += realSeconds;
}

void MixBus::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("MixBus")) return;
    factory.Register<MixBus>("audio.mixer");
}

}  // namespace stage
