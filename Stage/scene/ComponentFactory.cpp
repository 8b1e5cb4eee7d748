/*
 * Keeps a table from type names to makers and builds components from it. The shared factory sits
 * in Slot(), is made on first use, and loses its registrations and its record of groups when
 * ResetInstance drops it. A name must go in through Register or Replace before Create can find it.
 */
#include "Stage/scene/ComponentFactory.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
std::unique_ptr<ComponentFactory>& Slot() {
    static std::unique_ptr<ComponentFactory> slot;
    return slot;
}
}  // namespace

ComponentFactory& ComponentFactory::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<ComponentFactory>();
    return *s;
}

// References obtained from GetInstance dangle after this.
void ComponentFactory::ResetInstance() { Slot().reset(); }

void ComponentFactory::Register(std::string typeName, Creator creator) {
    if (creators_.count(typeName)) {
        spdlog::error("ComponentFactory: {} registered again; refused, the first registration stays", typeName);
        return;
    }
    creators_.emplace(std::move(typeName), std::move(creator));
}

void ComponentFactory::Replace(std::string typeName, Creator creator) {
    creators_[std::move(typeName)] = std::move(creator);
}

bool ComponentFactory::FirstTime(std::string_view group) { return groups_.emplace(group).second; }

bool ComponentFactory::Has(std::string_view typeName) const { return creators_.find(typeName) != creators_.end(); }

std::shared_ptr<NodeComponent> ComponentFactory::Create(std::string_view typeName) const {
    auto it = creators_.find(typeName);
    // An empty maker is treated like an unknown name, since calling it would throw.
    if (it == creators_.end() || !it->second) {
        spdlog::error("ComponentFactory: no component type named \"{}\"", typeName);
        return nullptr;
    }
    auto c = it->second();
    // A maker may return null, which is passed on without a log entry.
    if (c) c->SetTypeName(SharedText(typeName));
    return c;
}

std::vector<std::string> ComponentFactory::Names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : creators_) out.push_back(k);
    return out;
}

}  // namespace stage
