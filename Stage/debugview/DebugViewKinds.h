#pragma once
// Hangs the debug passes on a frame loop: after the cameras have rendered,
// the gizmo pass, then the GUI pass of the immediate-mode panel (each only
// while it is switched on).
#include "Stage/core/FrameLoop.h"

namespace stage {

struct DebugViewKinds {
    static void Attach(FrameLoop& loop);
};

}  // namespace stage
