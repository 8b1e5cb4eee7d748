#pragma once
// --auto-login, for development runs and the run tests: presses, as each
// appears, the consent's agree, the minors' notice's confirm, the agreement
// tick (only while it is not ticked), Enter and the create button, through
// the pointer router's click simulation. Each button is pressed once per
// appearance.

#include <set>

#include "Stage/core/FrameLoop.h"

namespace stage {
class SceneNode;
}

class AutoLogin {
public:
    void Attach(stage::FrameLoop& loop);
    void Detach();
    // One look over the shown widgets.
    void Press();

private:
    stage::FrameLoop* m_loop = nullptr;
    stage::FrameLoop::HandlerId m_handler = 0;
    // The buttons pressed while they stay shown.
    std::set<const stage::SceneNode*> m_pressed;
};
