#pragma once
// Reads node-tree documents (JSON, "format": "stage.nodes/1") into templates.
//
//   { "format": "stage.nodes/1",
//     "root": { "name": "Login", "tag": "UI", "layer": 5, "active": true,
//               "transform": { "position": [0,0,0], "rotation": [0,90,0],
//                              "scale": [1,1,1] },
//               "components": [ { "type": "ui.label", "enabled": true,
//                                 "settings": { "target": "Panel/Title" } } ],
//               "children": [ { "name": "cell0", "template": "cells/item_cell" } ] } }
//
// Rotations are Euler degrees. A node with "template" is a copy of that
// document's root; its own name, tag, layer, active flag and transform, when
// given, replace the nested root's, and its components and children are
// added. Node references in settings are paths relative to the document root
// and are resolved after the whole tree exists. An unknown component type or
// a bad setting is logged and left out; a document that is not a node tree
// (bad JSON, wrong format, nesting deeper than kMaxDepth or a template cycle)
// fails as a whole with a logged error.

#include "Stage/assets/TemplateSource.h"
#include "Stage/scene/NodeTemplate.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory;
class NodeComponent;
class SceneNode;

class NodeDocumentLoader {
public:
    static constexpr const char* kFormat = "stage.nodes/1";
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 200000;

    // Templates nested by name that the source does not have (for example
    // ones loaded from another bundle).
    using Fallback = std::function<std::shared_ptr<const NodeTemplate>(std::string_view name)>;

    explicit NodeDocumentLoader(const TemplateSource* source = nullptr,
                                ComponentFactory* factory = nullptr);
    void SetFallback(Fallback fallback) { fallback_ = std::move(fallback); }

    std::shared_ptr<NodeTemplate> Load(const std::vector<std::uint8_t>& bytes, const std::string& name);
    std::shared_ptr<NodeTemplate> Load(const nlohmann::json& doc, const std::string& name);

    // True when the bytes look like a node-tree document (a JSON object with
    // the format key), without reporting anything.
    static bool IsNodeDocument(const std::vector<std::uint8_t>& bytes);

private:
    struct Pending {
        NodeComponent* component;
        const nlohmann::json* settings;
        std::string context;
    };
    std::shared_ptr<NodeTemplate> LoadInner(const nlohmann::json& doc, const std::string& name);
    std::shared_ptr<SceneNode> BuildNode(const nlohmann::json& desc, const std::string& doc, int depth,
                                         std::vector<Pending>& pending);
    std::shared_ptr<const NodeTemplate> Nested(std::string_view name);
    static void ApplyTransform(SceneNode& node, const nlohmann::json& t, const std::string& context);

    const TemplateSource* source_;
    ComponentFactory* factory_;
    Fallback fallback_;
    std::vector<std::string> loading_;  // document names on the way down, for cycles
    std::size_t nodes_ = 0;
    bool failed_ = false;
};

}  // namespace stage
