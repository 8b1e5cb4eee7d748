#pragma once
// Typed reading of one component's settings in a node-tree document. A value
// of the wrong kind is reported (logged with the document and node) and the
// default used, so one bad setting never stops a whole screen from loading.
// Node references are paths relative to the document's root ("" is the root
// itself); they resolve against the loaded tree.

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace stage {

class SceneNode;

class SettingsReader {
public:
    SettingsReader(const nlohmann::json& settings, SceneNode* documentRoot, std::string context);

    bool Has(std::string_view key) const;
    // The raw value, or null when missing.
    const nlohmann::json* Raw(std::string_view key) const;
    const nlohmann::json& All() const { return settings_; }

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    bool GetBool(std::string_view key, bool def = false) const;
    std::string GetString(std::string_view key, const std::string& def = {}) const;
    std::vector<std::string> GetStrings(std::string_view key) const;
    std::vector<int> GetInts(std::string_view key) const;
    std::vector<float> GetFloats(std::string_view key) const;
    // [x, y] / [x, y, z]; a wrong length is an error and gives the default.
    Vector2 GetVector2(std::string_view key, const Vector2& def = Vector2(0.0f)) const;
    Vector3 GetVector3(std::string_view key, const Vector3& def = Vector3(0.0f)) const;
    // "RRGGBB", "RRGGBBAA" (optional '#') or [r, g, b(, a)] in 0..1.
    Colour GetColour(std::string_view key, const Colour& def = Colour::White()) const;

    // A node by path relative to the document root; null (and an error when
    // the path was given but leads nowhere).
    NodeRef GetNodeRef(std::string_view key) const;
    std::vector<NodeRef> GetNodeRefs(std::string_view key) const;
    // The first component of type T on the node at the path.
    template <class T>
    ComponentRef<T> GetComponentRef(std::string_view key) const;

    const std::string& Context() const { return context_; }

private:
    void Mismatch(std::string_view key, const char* wanted) const;
    SceneNode* Resolve(const std::string& path, std::string_view key) const;

    const nlohmann::json& settings_;
    SceneNode* root_;
    std::string context_;
};

}  // namespace stage

#include "Stage/scene/SceneNode.h"

namespace stage {
template <class T>
ComponentRef<T> SettingsReader::GetComponentRef(std::string_view key) const {
    NodeRef n = GetNodeRef(key);
    if (!n) return {};
    return ComponentRef<T>(n->GetComponent<T>());
}
}  // namespace stage
