#include "Stage/timeline/CameraRigBrain.h"

#include "Stage/scene/ComponentFactory.h"

namespace stage {

void CameraRigBrain::Register(ComponentFactory& factory) {
    factory.RegisterIfAbsent<CameraRigBrain>("timeline.camera_brain");
}

}  // namespace stage
