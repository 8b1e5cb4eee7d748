#include "Stage/device/NamedObjectMessenger.h"

#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace stage {

namespace {
std::unique_ptr<NamedObjectMessenger>& Slot() {
    static std::unique_ptr<NamedObjectMessenger> slot;
    return slot;
}
}  // namespace

NamedObjectMessenger& NamedObjectMessenger::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<NamedObjectMessenger>();
    return *s;
}

void NamedObjectMessenger::ResetInstance() { Slot().reset(); }

bool NamedObjectMessenger::Send(std::string_view objectName, std::string_view method, const std::string& text) {
    World& w = world_ ? *world_ : World::GetInstance();
    SceneNode* node = w.Find(objectName);
    if (!node) {
        spdlog::warn("Message {} to \"{}\": no such active object; dropped", method, objectName);
        return false;
    }
    return node->SendMessage(method, text);
}

}  // namespace stage
