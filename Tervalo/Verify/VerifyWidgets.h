#pragma once
// The small widget steps both puzzles take, each skipped for a missing widget.

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"

namespace verifywidgets {

inline void ShowNode(stage::SceneNode* node, bool bShow) {
    if (node != nullptr && node->ActiveSelf() != bShow) node->SetActive(bShow);
}

template <class C>
void ShowOf(C* widget, bool bShow) {
    if (widget != nullptr) ShowNode(widget->Node(), bShow);
}

inline void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace verifywidgets
