#pragma once
// Runtime permissions (storage, phone state, ...), recorded. A request is
// answered on the main thread at the next frame start with the scripted
// answer (granted unless a test says otherwise); granted permissions stay.

#include "Stage/core/MainThreadQueue.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Permissions {
public:
    using Result = std::function<void(const std::string& permission, bool granted)>;

    explicit Permissions(MainThreadQueue& queue = MainThreadQueue::GetInstance()) : queue_(&queue) {}
    static Permissions& GetInstance();
    static void ResetInstance();

    bool Has(std::string_view permission) const { return granted_.count(std::string(permission)) != 0; }
    void Request(const std::string& permission, Result result = {});
    const std::vector<std::string>& Requested() const { return requested_; }

    // Test side: the answer the next requests of this permission get.
    void SetAnswer(const std::string& permission, bool grant) { answers_[permission] = grant; }
    void Grant(const std::string& permission) { granted_.insert(permission); }
    void Revoke(const std::string& permission) { granted_.erase(permission); }

private:
    MainThreadQueue* queue_;
    std::set<std::string> granted_;
    std::map<std::string, bool> answers_;
    std::vector<std::string> requested_;
};

}  // namespace stage
