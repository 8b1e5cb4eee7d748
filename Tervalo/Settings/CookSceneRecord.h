#pragma once
// The options of the scene-cooking (packaging) step and the scenes it
// cooks, kept by the developer as a JSON document. The step that reads it
// is not part of the client; the record only keeps its fields.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CookSceneRecord {
    bool m_bSeperateTexture = false;
    bool m_bOptimizeScene = false;
    bool m_bPackAllFiles = false;
    bool m_bBuildScript = false;
    bool m_bBuildProfile = false;
    bool m_bBuildDevelop = false;
    std::vector<std::string> m_cookScenes;

    bool operator==(const CookSceneRecord&) const = default;

    // {"m_bSeperateTexture":false,...,"m_cookScenes":["a","b"]}, members in
    // field order.
    std::string ToJson() const;
    // Nothing (logged) for a text that is no JSON object or whose members
    // have the wrong kind; a missing member keeps its default.
    static std::optional<CookSceneRecord> FromJson(std::string_view text);
};
