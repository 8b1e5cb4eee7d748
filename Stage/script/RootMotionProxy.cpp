#include "Stage/script/RootMotionProxy.h"

#include "Stage/scene/ComponentFactory.h"

namespace stage {

void RootMotionProxy::Register(ComponentFactory& factory) {
    factory.RegisterIfAbsent<RootMotionProxy>("script.root_motion_proxy");
}

}  // namespace stage
