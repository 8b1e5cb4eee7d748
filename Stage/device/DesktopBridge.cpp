#include "Stage/device/DesktopBridge.h"

#include <spdlog/spdlog.h>

namespace stage {

BridgeValue DesktopBridge::CallStatic(std::string_view className, std::string_view method, const Args& args) {
    spdlog::debug("Platform bridge (desktop): {}.{} with {} values", className, method, args.size());
    auto it = answers_.find({std::string(className), std::string(method)});
    return it == answers_.end() ? BridgeValue{} : it->second;
}

void DesktopBridge::SetAnswer(std::string className, std::string method, BridgeValue value) {
    answers_[{std::move(className), std::move(method)}] = std::move(value);
}

}  // namespace stage
