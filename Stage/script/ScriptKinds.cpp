/*
 * Registers the three script components with a given factory or the shared one; each kind checks
 * FirstTime before it adds itself.
 */
#include "Stage/script/ScriptKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Stage/script/AnimatorSync.h"
#include "Stage/script/RootMotionProxy.h"
#include "Stage/script/ScriptMachine.h"

namespace stage {

void ScriptKinds::Register(ComponentFactory& factory) {
    ScriptMachine::Register(factory);
    AnimatorSync::Register(factory);
    RootMotionProxy::Register(factory);
}

void ScriptKinds::Register() { Register(ComponentFactory::GetInstance()); }

}  // namespace stage
