/*
 * Reads lists of named calls from settings and runs them as messages to scene nodes. ReadListFor
 * finds the holder's node and document root, ReadList turns each entry into a target, method and
 * argument, and CallAll later sends them in list order. VisitAll shows the targets to a reference
 * visitor.
 */
#include "Stage/ui/UiMethodCall.h"

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace stage {

UiMethodCall::UiMethodCall(NodeRef target, std::string method, std::string argument)
    : target_(std::move(target)), method_(method), argument_(argument) {}

// Returns false when the target is gone, otherwise whatever SendMessage reports.
bool UiMethodCall::Call() const {
    SceneNode* n = target_.Get();
    if (!n) {
        spdlog::warn("Widget call {}: its target node is gone", method_.Str());
        return false;
    }
    // A copy, as the call may destroy the list that holds this one.
    const SharedText method = method_;
    const SharedText argument = argument_;
    return n->SendMessage(method, argument);
}

std::vector<UiMethodCall> UiMethodCall::ReadList(const SettingsReader& s, std::string_view key,
                                               SceneNode* documentRoot, SceneNode* self) {
    std::vector<UiMethodCall> out;
    // A missing key is not an error and gives an empty list; a value that is not an array is
    // logged.
    const nlohmann::json* raw = s.Raw(key);
    if (!raw) return out;
    if (!raw->is_array()) {
        spdlog::error("{}: {} is not a list of calls; ignored", s.Context(), key);
        return out;
    }
    for (const auto& c : *raw) {
        if (!c.is_object()) {
            spdlog::error("{}: an entry of {} is not an object; left out", s.Context(), key);
            // One bad entry is dropped alone; the others keep their order.
            continue;
        }
        // Each entry gets its own reader, with the same document root for finding targets and the
        // same context for messages.
        SettingsReader one(c, documentRoot, s.Context());
        const std::string method = one.GetString("method");
        if (method.empty()) {
            spdlog::error("{}: an entry of {} names no method; left out", s.Context(), key);
            continue;
        }
        // No target: the node that holds the list.
        NodeRef target = one.Has("target") ? one.GetNodeRef("target") : NodeRef(self);
        out.emplace_back(std::move(target), method, one.GetString("argument"));
    }
    return out;
}

std::vector<UiMethodCall> UiMethodCall::ReadListFor(const SettingsReader& s, std::string_view key,
                                                  NodeComponent& holder) {
    SceneNode* self = holder.Node();
    // A holder without a node passes null for both the root and itself.
    return ReadList(s, key, self ? self->Root() : nullptr, self);
}

void UiMethodCall::CallAll(const std::vector<UiMethodCall>& calls) {
    // Runs on a copy, since a call may change or destroy the list. Calls added meanwhile wait for
    // the next CallAll, and a failed one does not stop the rest.
    const std::vector<UiMethodCall> copy = calls;
    for (const auto& c : copy) c.Call();
}

void UiMethodCall::VisitAll(std::vector<UiMethodCall>& calls, ReferenceVisitor& v) {
    for (auto& c : calls) v.Visit(c.target_);
}

}  // namespace stage
