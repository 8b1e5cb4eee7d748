/*
 * Decides when children are laid out, at start or on a frame after repositionNow was set, and
 * supplies the ordered child list and the closing step.
 */
#include "Stage/ui/ChildLayout.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/UiSettings.h"

namespace stage {

void ChildLayout::ReadSettings(const SettingsReader& s) {
    sorting = uisettings::ReadSorting(s, "sorting", sorting);
    pivot = uisettings::ReadPivot(s, "pivot", pivot);
    hideInactive = s.GetBool("hideInactive", hideInactive);
    keepWithinPanel = s.GetBool("keepWithinPanel", keepWithinPanel);
    repositionNow = s.GetBool("repositionNow", repositionNow);
}

void ChildLayout::RegisterMethods(MethodTable& t) { t.Add("Reposition", [this] { Reposition(); }); }

void ChildLayout::OnStart() {
    // Cleared because the layout runs right here; a flag left set would repeat it in OnFrame.
    repositionNow = false;
    Reposition();
}

void ChildLayout::OnFrame() {
    if (!repositionNow) return;
    // Cleared before the call, so a request made while Reposition runs is kept for a later frame.
    repositionNow = false;
    Reposition();
}

std::vector<SceneNode*> ChildLayout::GetChildList() const {
    const SceneNode* n = Node();
    return n ? ChildOrdering::Ordered(*n, hideInactive, sorting, onCustomSort) : std::vector<SceneNode*>{};
}

void ChildLayout::FinishReposition() {
    // The scroll area is restricted first, so onReposition handlers run after that correction.
    if (keepWithinPanel) {
        if (SceneNode* n = Node()) {
            if (ScrollArea* sv = n->GetComponentInParent<ScrollArea>()) sv->RestrictWithinBounds(true);
        }
    }
    onReposition.Invoke();
}

}  // namespace stage
