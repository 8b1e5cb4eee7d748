#pragma once
// The bridge for tests: records every call (class, method, values), answers
// from a table, and lets the test play the platform's side by firing
// listener callbacks or messages to named objects. Fired callbacks are
// queued on MainThreadQueue, so they arrive at the start of the next frame
// as they would from the device. Calls may come from any thread.

#include "Stage/core/MainThreadQueue.h"
#include "Stage/device/PlatformBridge.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace stage {

class NamedObjectMessenger;

class RecordingBridge : public PlatformBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        Args args;
    };
    using Answer = std::function<BridgeValue(const Args&)>;

    explicit RecordingBridge(MainThreadQueue& queue = MainThreadQueue::GetInstance()) : queue_(&queue) {}

    BridgeValue CallStatic(std::string_view className, std::string_view method, const Args& args = {}) override;

    bool HasClass(std::string_view className) override;
    // The platform lacks that class: HasClass answers false.
    void RemoveClass(std::string className);

    void SetAnswer(std::string className, std::string method, BridgeValue value);
    void SetAnswer(std::string className, std::string method, Answer answer);

    std::vector<Call> Calls() const;
    std::vector<Call> CallsTo(std::string_view method) const;
    std::size_t CallCount() const;
    void ClearCalls();

    // The platform calls the game back.
    void FireListener(std::string interfaceName, std::string method, Args args = {});
    // The platform sends a text to a named object (method name plus text).
    void FireMessage(std::string objectName, std::string method, std::string text,
                     NamedObjectMessenger* messenger = nullptr);

private:
    MainThreadQueue* queue_;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<std::string> missingClasses_;
    std::map<std::pair<std::string, std::string>, Answer> answers_;
};

}  // namespace stage
