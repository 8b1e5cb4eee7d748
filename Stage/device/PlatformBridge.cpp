#include "Stage/device/PlatformBridge.h"

#include "Stage/device/DesktopBridge.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace stage {

namespace {
std::unique_ptr<PlatformBridge>& Slot() {
    static std::unique_ptr<PlatformBridge> slot;
    return slot;
}
}  // namespace

PlatformBridge& PlatformBridge::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<DesktopBridge>();
    return *s;
}

void PlatformBridge::SetInstance(std::unique_ptr<PlatformBridge> bridge) { Slot() = std::move(bridge); }

void PlatformBridge::ResetInstance() { Slot().reset(); }

void PlatformBridge::SetListener(std::string interfaceName, Listener listener) {
    if (listener) {
        listeners_[std::move(interfaceName)] = std::move(listener);
    } else {
        listeners_.erase(interfaceName);
    }
}

bool PlatformBridge::HasListener(std::string_view interfaceName) const {
    return listeners_.find(interfaceName) != listeners_.end();
}

void PlatformBridge::DeliverToListener(std::string_view interfaceName, const std::string& method, const Args& args) {
    auto it = listeners_.find(interfaceName);
    if (it == listeners_.end()) {
        spdlog::warn("Platform bridge: callback {}.{} has no listener; dropped", interfaceName, method);
        return;
    }
    Listener l = it->second;  // a copy: the listener may replace itself
    try {
        l(method, args);
    } catch (const std::exception& e) {
        spdlog::error("Platform bridge: listener {}.{} failed: {}", interfaceName, method, e.what());
    }
}

}  // namespace stage
