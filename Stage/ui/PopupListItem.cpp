/*
 * Passes a click to its list as Select and then Close, which destroys this entry's node.
 */
#include "Stage/ui/PopupListItem.h"

#include "Stage/ui/PopupList.h"

namespace stage {

PopupListItem::PopupListItem(PopupList* list, int index) : list_(list), index_(index) {}

void PopupListItem::OnClick() {
    PopupList* list = list_.Get();
    if (!list) return;
    list->Select(index_);
    list->Close();
}

}  // namespace stage
