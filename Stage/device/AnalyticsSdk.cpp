/*
 * Turns each analytics call into one line of text, appended by Record under the mutex;
 * TestDeviceInfo also returns the text last given to SetTestDeviceInfo.
 */
#include "Stage/device/AnalyticsSdk.h"

#include <memory>

namespace stage {

namespace {
std::unique_ptr<AnalyticsSdk>& Slot() {
    static std::unique_ptr<AnalyticsSdk> slot;
    return slot;
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<AnalyticsSdk>();
    return *s;
}

// References obtained from GetInstance dangle after this; the next GetInstance starts with an
// empty record.
void AnalyticsSdk::ResetInstance() { Slot().reset(); }

void AnalyticsSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void AnalyticsSdk::PreInit(const std::string& appKey, const std::string& channel) {
    Record("PreInit " + appKey + " " + channel);
}

void AnalyticsSdk::Start(const std::string& appKey, const std::string& channel) {
    Record("Start " + appKey + " " + channel);
}

void AnalyticsSdk::SetLogEnabled(bool enabled) { Record(std::string("SetLogEnabled ") + (enabled ? "1" : "0")); }

std::string AnalyticsSdk::TestDeviceInfo() {
    Record("TestDeviceInfo");
    // Taken only after Record has released it: the mutex is not recursive, so calling Record with
    // it held would deadlock.
    std::lock_guard lock(mutex_);
    return testDeviceInfo_;
}

void AnalyticsSdk::SetTestDeviceInfo(std::string text) {
    std::lock_guard lock(mutex_);
    testDeviceInfo_ = std::move(text);
}

std::vector<std::string> AnalyticsSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

}  // namespace stage
