#include "Stage/device/Permissions.h"

#include <memory>

namespace stage {

namespace {
std::unique_ptr<Permissions>& Slot() {
    static std::unique_ptr<Permissions> slot;
    return slot;
}
}  // namespace

Permissions& Permissions::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<Permissions>();
    return *s;
}

void Permissions::ResetInstance() { Slot().reset(); }

void Permissions::Request(const std::string& permission, Result result) {
    requested_.push_back(permission);
    auto it = answers_.find(permission);
    const bool grant = it == answers_.end() ? true : it->second;
    queue_->Post([this, permission, grant, result = std::move(result)] {
        if (grant) granted_.insert(permission);
        if (result) result(permission, grant);
    });
}

}  // namespace stage
