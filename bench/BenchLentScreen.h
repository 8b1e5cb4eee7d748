#pragma once
// The game's screen registry for a bench: a registry lent one controller
// (the screen the bench measures or one its subject asks), in place of the
// registry the logic hub makes.

#include <memory>

#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/LogicInstance.h"

namespace benchscreens {

inline std::unique_ptr<AllUIDefines>& LentRegistry() {
    static std::unique_ptr<AllUIDefines> registry;
    return registry;
}

// The registry answers the controller for its number alone.
inline void LendScreen(eAllUIs uiType, Logic* logic) {
    std::unique_ptr<AllUIDefines>& registry = LentRegistry();
    registry = std::make_unique<AllUIDefines>(AllUIDefines::Lent{});
    registry->Lend(uiType, logic);
    AllUIDefines::SetCurrent(registry.get());
    LogicInstanceCaches::ResetCaches();
}

// No registry: every lookup finds nothing.
inline void ForgetScreens() {
    LentRegistry().reset();
    LogicInstanceCaches::ResetCaches();
}

}  // namespace benchscreens
