/*
 * Turns a JSON node tree into a NodeTemplate in two passes: BuildNode creates nodes and components
 * from the top down and queues the components' settings, then LoadInner reads the queue once the
 * tree stands. A "template" key leads from BuildNode through Nested back into LoadInner, so a
 * nested document is finished, settings included, before it is copied into the outer tree. The
 * whole descent shares the stack of open names, the node count and the failure flag, which the
 * public Load resets; one loader therefore handles one load at a time.
 */
#include "Stage/assets/NodeDocumentLoader.h"

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace stage {

namespace {

// Accepts exactly three numbers, integers included. All elements are checked before the write, so
// a refused value leaves out untouched.
bool ReadVec3(const nlohmann::json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& e : j) {
        if (!e.is_number()) return false;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

// Returns the index of the first byte that matters: EF BB BF 0A 7B gives 4, three for the
// byte-order mark and one for the newline. Empty or all-blank input gives b.size(), which callers
// must test before indexing.
std::size_t SkipSpace(const std::vector<std::uint8_t>& b) {
    std::size_t i = 0;
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) i = 3;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\r' || b[i] == '\n')) ++i;
    return i;
}

// With exceptions turned off, bad JSON comes back as a discarded value, which callers detect
// through is_discarded() or a failed is_object().
nlohmann::json Parse(const std::vector<std::uint8_t>& bytes) {
    const std::size_t start = SkipSpace(bytes);
    return nlohmann::json::parse(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), nullptr, false);
}

}  // namespace

// The source is kept as a plain pointer and must outlive the loader. It may be null, in which case
// nested names go straight to the fallback.
NodeDocumentLoader::NodeDocumentLoader(const TemplateSource* source, ComponentFactory* factory)
    : source_(source), factory_(factory ? factory : &ComponentFactory::GetInstance()) {}

bool NodeDocumentLoader::IsNodeDocument(const std::vector<std::uint8_t>& bytes) {
    const std::size_t start = SkipSpace(bytes);
    // Testing the first byte spares binary and plain text entries a full JSON parse.
    if (start >= bytes.size() || bytes[start] != '{') return false;
    const auto doc = Parse(bytes);
    if (!doc.is_object()) return false;
    auto it = doc.find("format");
    return it != doc.end() && it->is_string() && it->get<std::string>() == kFormat;
}

std::shared_ptr<NodeTemplate> NodeDocumentLoader::Load(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const auto doc = Parse(bytes);
    if (doc.is_discarded()) {
        spdlog::error("Node document {}: not valid JSON", name);
        return nullptr;
    }
    return Load(doc, name);
}

std::shared_ptr<NodeTemplate> NodeDocumentLoader::Load(const nlohmann::json& doc, const std::string& name) {
    loading_.clear();
    nodes_ = 0;
    failed_ = false;
    // The outermost name goes on the stack too, so a document that nests itself directly is
    // caught.
    loading_.push_back(name);
    auto t = LoadInner(doc, name);
    loading_.clear();
    return t;
}

// Runs once per document, outer or nested, each with its own pending list and root. Settings paths
// in a nested document thus resolve against that document's root, not the outer one.
std::shared_ptr<NodeTemplate> NodeDocumentLoader::LoadInner(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) {
        spdlog::error("Node document {}: not a JSON object", name);
        return nullptr;
    }
    auto fmt = doc.find("format");
    if (fmt == doc.end() || !fmt->is_string() || fmt->get<std::string>() != kFormat) {
        spdlog::error("Node document {}: format is not \"{}\"", name, kFormat);
        return nullptr;
    }
    auto rootDesc = doc.find("root");
    if (rootDesc == doc.end() || !rootDesc->is_object()) {
        spdlog::error("Node document {}: no root node", name);
        return nullptr;
    }
    std::vector<Pending> pending;
    auto root = BuildNode(*rootDesc, name, 0, pending);
    // This test must come before the pending loop: after a failed build, the queue may point at
    // components of nodes that are already gone.
    if (!root || failed_) {
        failed_ = true;
        return nullptr;
    }
    for (const Pending& p : pending) {
        SettingsReader reader(*p.settings, root.get(), p.context);
        if (source_) reader.SetEntryReader([this](std::string_view entry) { return source_->ReadDocument(entry); });
        // A throwing component costs only its own settings; it stays in the tree with whatever it
        // had read so far, and the rest of the queue still runs.
        try {
            p.component->ReadSettings(reader);
        } catch (const std::exception& e) {
            spdlog::error("{}: settings could not be read: {}", p.context, e.what());
        }
    }
    return std::make_shared<NodeTemplate>(std::move(root), name);
}

std::shared_ptr<const NodeTemplate> NodeDocumentLoader::Nested(std::string_view name) {
    // The stack holds only documents still being built. If a nests b and b nests a, it holds {a,
    // b} when a is asked for again, and the load fails. Two sibling nodes may use the same
    // template, because its name is popped after the first use.
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        spdlog::error("Node document {}: nests itself through \"{}\"", loading_.front(), name);
        return nullptr;
    }
    if (source_) {
        // The source wins over the fallback. A document that it has but that is broken fails here
        // and is not looked up elsewhere.
        if (auto bytes = source_->ReadDocument(name)) {
            const auto doc = Parse(*bytes);
            if (doc.is_discarded()) {
                spdlog::error("Node document {}: not valid JSON", name);
                return nullptr;
            }
            loading_.emplace_back(name);
            auto t = LoadInner(doc, std::string(name));
            // Popped on failure as well, so the stack matches the documents still open.
            loading_.pop_back();
            return t;
        }
    }
    if (fallback_) {
        if (auto t = fallback_(name)) return t;
    }
    spdlog::error("Node document {}: nested template \"{}\" not found in {}", loading_.front(), name,
                  source_ ? source_->Describe() : std::string("(no source)"));
    return nullptr;
}

// Each key stands alone: one that is absent or malformed leaves that part of the placement as it
// was, which for a templated node is the nested root's value.
void NodeDocumentLoader::ApplyTransform(SceneNode& node, const nlohmann::json& t, const std::string& context) {
    if (!t.is_object()) {
        spdlog::error("{}: transform is not an object; ignored", context);
        return;
    }
    auto& p = node.GetPlacement();
    Vector3 v;
    if (auto it = t.find("position"); it != t.end()) {
        if (ReadVec3(*it, v)) p.SetLocalPosition(v); else spdlog::error("{}: bad position; ignored", context);
    }
    if (auto it = t.find("rotation"); it != t.end()) {
        if (ReadVec3(*it, v)) p.SetLocalEulerAngles(v); else spdlog::error("{}: bad rotation; ignored", context);
    }
    if (auto it = t.find("scale"); it != t.end()) {
        if (ReadVec3(*it, v)) p.SetLocalScale(v); else spdlog::error("{}: bad scale; ignored", context);
    }
}

// Builds one node and, recursively, its children. A null result means that failed_ is set and the
// error logged, so callers just pass it up. Faults in the tree's structure end the load this way;
// faulty optional fields are logged and skipped.
std::shared_ptr<SceneNode> NodeDocumentLoader::BuildNode(const nlohmann::json& desc, const std::string& doc,
                                                         int depth, std::vector<Pending>& pending) {
    if (failed_) return nullptr;
    if (!desc.is_object()) {
        spdlog::error("Node document {}: a node is not a JSON object", doc);
        failed_ = true;
        return nullptr;
    }
    // The root has depth 0, so depth 64 still passes and 65 fails. Depth restarts in each nested
    // document, while nodes_ keeps counting across all that this load builds.
    if (depth > kMaxDepth || ++nodes_ > kMaxNodes) {
        spdlog::error("Node document {}: deeper than {} levels or more than {} nodes", doc, kMaxDepth, kMaxNodes);
        failed_ = true;
        return nullptr;
    }
    std::shared_ptr<SceneNode> node;
    if (auto t = desc.find("template"); t != desc.end()) {
        if (!t->is_string()) {
            spdlog::error("Node document {}: \"template\" is not a text", doc);
            failed_ = true;
            return nullptr;
        }
        auto nested = Nested(t->get<std::string>());
        if (!nested) {
            failed_ = true;
            return nullptr;
        }
        // Works on a copy because the name, tag, components and children set below must not alter
        // the nested template, which the fallback may share with other users.
        node = NodeTemplate::DeepCopy(nested->Root(), nullptr);
    } else {
        node = NodeTemplate::CreateDetachedNode("node");
    }
    if (auto it = desc.find("name"); it != desc.end()) {
        if (it->is_string()) node->SetName(it->get<std::string>());
        else spdlog::error("Node document {}: a node name is not a text", doc);
    }
    // Built after the name is applied, so messages carry the final one, such as "Login:cell0".
    const std::string context = doc + ":" + node->Name();
    if (auto it = desc.find("tag"); it != desc.end()) {
        if (it->is_string()) node->SetTag(it->get<std::string>()); else spdlog::error("{}: tag is not a text", context);
    }
    if (auto it = desc.find("layer"); it != desc.end()) {
        // The range is tested on 64 bits before narrowing; otherwise 4294967301 could wrap to
        // layer 5. A value written as 5.0 is not an integer to the JSON library and is refused.
        if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < SceneNode::kLayerCount) {
            node->SetLayer(static_cast<int>(it->get<std::int64_t>()));
        } else {
            spdlog::error("{}: layer is not 0..31; ignored", context);
        }
    }
    if (auto it = desc.find("active"); it != desc.end()) {
        if (it->is_boolean()) node->SetActive(it->get<bool>()); else spdlog::error("{}: active is not a bool", context);
    }
    if (auto it = desc.find("transform"); it != desc.end()) ApplyTransform(*node, *it, context);

    if (auto it = desc.find("components"); it != desc.end()) {
        if (!it->is_array()) {
            spdlog::error("{}: components is not a list; ignored", context);
        } else {
            for (const auto& compDesc : *it) {
                auto type = compDesc.is_object() ? compDesc.find("type") : compDesc.end();
                // The order matters: type may be dereferenced only once the description is known
                // to be an object that has the key.
                if (!compDesc.is_object() || type == compDesc.end() || !type->is_string()) {
                    spdlog::error("{}: a component without a type name; left out", context);
                    continue;
                }
                auto c = factory_->Create(type->get<std::string>());
                if (!c) {
                    spdlog::error("{}: component type \"{}\" is not registered; left out", context,
                                  type->get<std::string>());
                    continue;
                }
                if (auto en = compDesc.find("enabled"); en != compDesc.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
                NodeComponent* raw = node->AttachComponent(c);
                if (auto st = compDesc.find("settings"); raw && st != compDesc.end()) {
                    // Only queued, since a setting may refer to a node not built yet. The pointer
                    // aims into the JSON document, which must stay alive and unchanged until
                    // LoadInner has worked through the queue.
                    pending.push_back({raw, &*st, context + " " + type->get<std::string>()});
                }
            }
        }
    }
    if (auto it = desc.find("children"); it != desc.end()) {
        if (!it->is_array()) {
            spdlog::error("{}: children is not a list; ignored", context);
        } else {
            for (const auto& childDesc : *it) {
                auto child = BuildNode(childDesc, doc, depth + 1, pending);
                if (!child) return nullptr;
                child->SetParent(node.get(), false);
            }
        }
    }
    return node;
}

}  // namespace stage
