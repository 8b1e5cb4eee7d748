/*
 * Converts a CookSceneRecord to JSON text and back. One table pairs each flag's JSON name with its
 * member pointer and drives both directions, so writer and reader cannot disagree on a name; the
 * scene list is handled apart, after the flags. Reading fills a local record that is returned only
 * once every member found has passed its kind check.
 */
#include "Tervalo/Settings/CookSceneRecord.h"

#include <nlohmann/json.hpp>

#include "Utilites/Json/JSON.h"
#include "Utilites/Logging/DebugCustom.h"

namespace cookscene {
namespace {

struct Flag {
    const char* name;
    bool CookSceneRecord::*field;
};

// A flag added to the struct needs a row here, or it is neither written nor read. The row order is
// the order of the output.
constexpr Flag kFlags[] = {
    {"m_bSeperateTexture", &CookSceneRecord::m_bSeperateTexture},
    {"m_bOptimizeScene", &CookSceneRecord::m_bOptimizeScene},
    {"m_bPackAllFiles", &CookSceneRecord::m_bPackAllFiles},
    {"m_bBuildScript", &CookSceneRecord::m_bBuildScript},
    {"m_bBuildProfile", &CookSceneRecord::m_bBuildProfile},
    {"m_bBuildDevelop", &CookSceneRecord::m_bBuildDevelop},
};

}  // namespace
}  // namespace cookscene

std::string CookSceneRecord::ToJson() const {
    std::string out = "{";
    for (const cookscene::Flag& f : cookscene::kFlags) {
        out += '"';
        out += f.name;
        out += "\":";
        // The comma after each flag, the last included, is valid because m_cookScenes always
        // follows, as [] when there are no scenes.
        out += this->*f.field ? "true," : "false,";
    }
    out += "\"m_cookScenes\":[";
    for (std::size_t i = 0; i < m_cookScenes.size(); ++i) {
        if (i > 0) out += ',';
        JSON::AppendQuoted(out, m_cookScenes[i]);
    }
    out += "]}";
    return out;
}

std::optional<CookSceneRecord> CookSceneRecord::FromJson(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the check below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        DebugCustom::LogError("CookSceneRecord: the text is no JSON object");
        return std::nullopt;
    }
    CookSceneRecord record;
    for (const cookscene::Flag& f : cookscene::kFlags) {
        const auto at = doc.find(f.name);
        if (at == doc.end()) continue;
        // A member present as null is not a missing one: it refuses the whole text.
        if (!at->is_boolean()) {
            DebugCustom::LogError(std::string("CookSceneRecord: ") + f.name + " is no flag");
            return std::nullopt;
        }
        record.*f.field = at->get<bool>();
    }
    if (const auto at = doc.find("m_cookScenes"); at != doc.end()) {
        if (!at->is_array()) {
            DebugCustom::LogError("CookSceneRecord: m_cookScenes is no list");
            return std::nullopt;
        }
        for (const nlohmann::json& scene : *at) {
            if (!scene.is_string()) {
                DebugCustom::LogError("CookSceneRecord: m_cookScenes holds a value that is no text");
                return std::nullopt;
            }
            record.m_cookScenes.push_back(scene.get<std::string>());
        }
    }
    return record;
}
