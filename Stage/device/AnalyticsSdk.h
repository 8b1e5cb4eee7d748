#pragma once
// The mobile analytics SDK: pre-initialisation and start with an
// application key and a channel, its own log switch and the test-device
// information. A recording fake: each call is recorded as one line
// ("PreInit <key> <channel>", "Start <key> <channel>", "SetLogEnabled 1",
// "TestDeviceInfo"); tests script the test-device text.

#include <mutex>
#include <string>
#include <vector>

namespace stage {

class AnalyticsSdk {
public:
    static AnalyticsSdk& GetInstance();
    static void ResetInstance();

    void PreInit(const std::string& appKey, const std::string& channel);
    void Start(const std::string& appKey, const std::string& channel);
    void SetLogEnabled(bool enabled);
    std::string TestDeviceInfo();

    void SetTestDeviceInfo(std::string text);
    std::vector<std::string> Calls() const;

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string testDeviceInfo_;
};

}  // namespace stage
