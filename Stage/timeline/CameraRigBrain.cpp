/*
 * Registers the brain under its component name, and does nothing when the factory's FirstTime
 * check fails.
 */
#include "Stage/timeline/CameraRigBrain.h"

#include "Stage/scene/ComponentFactory.h"

namespace stage {

void CameraRigBrain::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("CameraRigBrain")) return;
    factory.Register<CameraRigBrain>("timeline.camera_brain");
}

}  // namespace stage
