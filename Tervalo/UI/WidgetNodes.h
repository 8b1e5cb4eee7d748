#pragma once
// The widget's node, and a node shown or hidden, each passing over a widget
// the view did not find.

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SceneNode.h"

struct WidgetNodes {
    static stage::SceneNode* NodeOf(const stage::NodeComponent* widget) { return stage::NodeOf(widget); }
    static void SetActive(stage::SceneNode* node, bool bActive) {
        if (node != nullptr) node->SetActive(bActive);
    }
};
