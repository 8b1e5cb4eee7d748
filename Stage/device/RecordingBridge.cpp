#include "Stage/device/RecordingBridge.h"

#include "Stage/device/NamedObjectMessenger.h"

#include <algorithm>

namespace stage {

BridgeValue RecordingBridge::CallStatic(std::string_view className, std::string_view method, const Args& args) {
    Answer answer;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back({std::string(className), std::string(method), args});
        auto it = answers_.find({std::string(className), std::string(method)});
        if (it != answers_.end()) answer = it->second;
    }
    return answer ? answer(args) : BridgeValue{};
}

bool RecordingBridge::HasClass(std::string_view className) {
    std::lock_guard lock(mutex_);
    return std::find(missingClasses_.begin(), missingClasses_.end(), className) == missingClasses_.end();
}

void RecordingBridge::RemoveClass(std::string className) {
    std::lock_guard lock(mutex_);
    missingClasses_.push_back(std::move(className));
}

void RecordingBridge::SetAnswer(std::string className, std::string method, BridgeValue value) {
    SetAnswer(std::move(className), std::move(method), Answer([value](const Args&) { return value; }));
}

void RecordingBridge::SetAnswer(std::string className, std::string method, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[{std::move(className), std::move(method)}] = std::move(answer);
}

std::vector<RecordingBridge::Call> RecordingBridge::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<RecordingBridge::Call> RecordingBridge::CallsTo(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const auto& c : calls_) {
        if (c.method == method) out.push_back(c);
    }
    return out;
}

std::size_t RecordingBridge::CallCount() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

void RecordingBridge::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingBridge::FireListener(std::string interfaceName, std::string method, Args args) {
    queue_->Post([this, interfaceName = std::move(interfaceName), method = std::move(method), args = std::move(args)] {
        DeliverToListener(interfaceName, method, args);
    });
}

void RecordingBridge::FireMessage(std::string objectName, std::string method, std::string text,
                                  NamedObjectMessenger* messenger) {
    queue_->Post([messenger, objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        (messenger ? *messenger : NamedObjectMessenger::GetInstance()).Send(objectName, method, text);
    });
}

}  // namespace stage
