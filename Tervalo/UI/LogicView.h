#pragma once
// The set-up the small overlays share: the view added to the root when the
// root exists, and the close button with the forwarder, its click handler
// and the controller's OnBtnPress.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/Logic.h"

namespace stage {
class PushButton;
}

class LogicView {
public:
    template <class View>
    static stage::ComponentRef<View> Attach(const Logic& logic) {
        stage::SceneNode* root = logic.GetRootObj();
        return stage::ComponentRef<View>(root ? View::Attach(*root) : nullptr);
    }
    // Nothing for a missing button.
    static void RegisterClose(Logic& logic, stage::PushButton* button, UIMessageManager::UIMsgClickNotify click);
};
