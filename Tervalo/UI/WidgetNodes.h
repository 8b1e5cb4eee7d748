#pragma once
// The widget's node, a node shown or hidden, and a cell's child by name,
// each passing over a widget the view did not find.

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SceneNode.h"

struct WidgetNodes {
    static stage::SceneNode* NodeOf(const stage::NodeComponent* widget) { return stage::NodeOf(widget); }
    static void SetActive(stage::SceneNode* node, bool bActive) {
        if (node != nullptr) node->SetActive(bActive);
    }
    // A reference to the child at the path, or a null reference.
    static stage::NodeRef ChildRef(const stage::SceneNode& node, const char* path) {
        stage::SceneNode* child = node.FindChild(path);
        return child != nullptr ? child->Ref() : stage::NodeRef();
    }
};
