#include "Stage/debugview/DebugViewKinds.h"

#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/debugview/ImmediatePanel.h"

namespace stage {

void DebugViewKinds::Attach(FrameLoop& loop) {
    // Late in the render phase, after every camera: a panel draws over the scene.
    constexpr int kAfterCameras = 1000;
    loop.AddHandler(
        FramePhase::Render,
        [] {
            GizmoRecorder::GetInstance().RunPass();
            ImmediatePanel::GetInstance().RunPass();
        },
        kAfterCameras, "debug passes");
}

}  // namespace stage
