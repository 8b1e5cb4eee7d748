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

#include <cstdint>
#include <functional>
#include <optional>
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
    Vector4 GetVector4(std::string_view key, const Vector4& def = Vector4(0.0f)) const;
    // "RRGGBB", "RRGGBBAA" (optional '#') or [r, g, b(, a)] in 0..1.
    Colour GetColour(std::string_view key, const Colour& def = Colour::White()) const;
    // A layer mask: a number (its low 32 bits) or a list of layers 0..31.
    std::uint32_t GetLayerMask(std::string_view key, std::uint32_t def) const;

    // Another entry of the document's bundle or folder by name (meshes,
    // materials and images that settings name); nothing without a source.
    using EntryReader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;
    void SetEntryReader(EntryReader reader) { entries_ = std::move(reader); }
    std::optional<std::vector<std::uint8_t>> ReadEntry(std::string_view name) const;

    // A node by path relative to the document root; null (and an error when
    // the path was given but leads nowhere).
    NodeRef GetNodeRef(std::string_view key) const;
    std::vector<NodeRef> GetNodeRefs(std::string_view key) const;
    // The first component of type T on the node at the path.
    template <class T>
    ComponentRef<T> GetComponentRef(std::string_view key) const;

    // The object under the key, read like the component's own settings
    // (same document root, context and entry reader); an empty one when the
    // key is missing, logged when it holds no object.
    SettingsReader Nested(std::string_view key) const;
    // The objects of the array under the key, in order; any other element is
    // logged and skipped.
    std::vector<SettingsReader> NestedList(std::string_view key) const;

    const std::string& Context() const { return context_; }

private:
    void Mismatch(std::string_view key, const char* wanted) const;
    SceneNode* Resolve(const std::string& path, std::string_view key) const;

    const nlohmann::json& settings_;
    SceneNode* root_;
    std::string context_;
    EntryReader entries_;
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
