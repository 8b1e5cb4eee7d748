#pragma once
// A call written as data: an operation by name on the components of a node
// (SceneNode::SendMessage), with one text argument. Widgets keep lists of
// them where a screen document wires a button's click or an animation's end
// to another component ("calls": [{"target": "Panel/Popup", "method":
// "PlayForward"}]).

#include "Stage/core/SharedText.h"
#include "Stage/scene/NodeRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace stage {

class NodeComponent;
class ReferenceVisitor;
class SceneNode;
class SettingsReader;

class UiMethodCall {
public:
    UiMethodCall() = default;
    UiMethodCall(NodeRef target, std::string method, std::string argument = {});

    const NodeRef& Target() const { return target_; }
    NodeRef& Target() { return target_; }
    const std::string& Method() const { return method_; }
    const std::string& Argument() const { return argument_; }

    // False (logged) when the target is gone or no component has the method.
    bool Call() const;

    // Reads a list of {"target": path, "method": name, "argument": text};
    // paths are relative to the document root, and a call without a target
    // goes to `self`.
    static std::vector<UiMethodCall> ReadList(const SettingsReader& s, std::string_view key, SceneNode* documentRoot,
                                              SceneNode* self);
    // The same for a component: its node's tree root and its node.
    static std::vector<UiMethodCall> ReadListFor(const SettingsReader& s, std::string_view key, NodeComponent& holder);
    static void CallAll(const std::vector<UiMethodCall>& calls);
    static void VisitAll(std::vector<UiMethodCall>& calls, ReferenceVisitor& v);

private:
    NodeRef target_;
    // The same few operations and arguments in every copy of a screen.
    SharedText method_;
    SharedText argument_;
};

}  // namespace stage
