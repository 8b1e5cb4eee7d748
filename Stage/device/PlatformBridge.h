#pragma once
// The bridge to the device platform's classes (the SDKs of the mobile build).
// The game calls static methods of platform classes by class and method name
// with a few values; the platform calls back through listeners that the game
// registers under an interface name. Callbacks are always delivered on the
// main thread, through MainThreadQueue.
//
// The shared instance is a DesktopBridge unless a program or test installs
// another one (RecordingBridge in tests).

#include "Stage/device/BridgeValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class PlatformBridge {
public:
    using Args = std::vector<BridgeValue>;
    using Listener = std::function<void(const std::string& method, const Args& args)>;

    virtual ~PlatformBridge() = default;

    static PlatformBridge& GetInstance();
    static void SetInstance(std::unique_ptr<PlatformBridge> bridge);
    static void ResetInstance();

    virtual BridgeValue CallStatic(std::string_view className, std::string_view method, const Args& args = {}) = 0;
    // Whether the platform has a class of that full name (a missing SDK).
    virtual bool HasClass(std::string_view /*className*/) { return true; }
    template <class T>
    T CallStaticAs(std::string_view className, std::string_view method, const Args& args = {}) {
        return BridgeAs<T>(CallStatic(className, method, args));
    }

    // A later listener of the same interface replaces the earlier one; an
    // empty one removes it.
    void SetListener(std::string interfaceName, Listener listener);
    bool HasListener(std::string_view interfaceName) const;

protected:
    // Runs the listener now (the caller is on the main thread); an unknown
    // interface is logged.
    void DeliverToListener(std::string_view interfaceName, const std::string& method, const Args& args);

private:
    std::map<std::string, Listener, std::less<>> listeners_;
};

}  // namespace stage
