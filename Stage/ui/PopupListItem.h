#pragma once
// One entry of an open pop-up list: a click on it chooses the entry.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/PointerListener.h"

namespace stage {

class PopupList;

class PopupListItem : public CopyableComponent<PopupListItem>, public PointerListener {
public:
    PopupListItem() = default;
    PopupListItem(PopupList* list, int index);

    int Index() const { return index_; }
    PopupList* List() const { return list_.Get(); }

    void OnClick() override;

private:
    ComponentRef<PopupList> list_;
    int index_ = -1;
};

}  // namespace stage
