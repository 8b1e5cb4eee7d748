/*
 * Holds one process-wide table of creator functions by type name, made on first use, from which
 * ScriptMachine builds its actions.
 */
#include "Stage/script/ActionCatalog.h"

namespace stage {
namespace {
std::unique_ptr<ActionCatalog>& Slot() {
    static std::unique_ptr<ActionCatalog> instance;
    return instance;
}
}  // namespace

ActionCatalog& ActionCatalog::GetInstance() {
    if (!Slot()) Slot() = std::make_unique<ActionCatalog>();
    return *Slot();
}

// Drops the registrations too; the next GetInstance call makes an empty catalog.
void ActionCatalog::ResetInstance() { Slot().reset(); }

void ActionCatalog::Register(std::string typeName, Creator creator) { creators_[std::move(typeName)] = std::move(creator); }

bool ActionCatalog::Has(std::string_view typeName) const { return creators_.find(typeName) != creators_.end(); }

std::unique_ptr<ScriptAction> ActionCatalog::Create(std::string_view typeName) const {
    auto it = creators_.find(typeName);
    // An unknown name and an empty creator both give null.
    return it == creators_.end() || !it->second ? nullptr : it->second();
}

}  // namespace stage
