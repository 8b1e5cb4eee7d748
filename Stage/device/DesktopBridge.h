#pragma once
// The bridge of a desktop development build: there are no platform classes,
// so every call answers with nothing (read as false, 0 or "") unless an
// answer was set for it, and is logged at debug level.

#include "Stage/device/PlatformBridge.h"

#include <map>
#include <string>
#include <utility>

namespace stage {

class DesktopBridge : public PlatformBridge {
public:
    BridgeValue CallStatic(std::string_view className, std::string_view method, const Args& args = {}) override;
    void SetAnswer(std::string className, std::string method, BridgeValue value);

private:
    std::map<std::pair<std::string, std::string>, BridgeValue> answers_;
};

}  // namespace stage
