/*
 * Registers the recorder of root-motion steps with the component factory when FirstTime allows it.
 */
#include "Stage/script/RootMotionProxy.h"

#include "Stage/scene/ComponentFactory.h"

namespace stage {

void RootMotionProxy::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("RootMotionProxy")) return;
    factory.Register<RootMotionProxy>("script.root_motion_proxy");
}

}  // namespace stage
