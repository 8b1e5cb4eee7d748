#include "Tervalo/Logic/ServerSwitches.h"

#include <utility>

#include "Utilites/Core/ResetRegistry.h"

namespace {

// A plain pointer has no destructor to run at exit.
ServerSwitches*& Slot() {
    static ServerSwitches* slot = nullptr;
    return slot;
}

}  // namespace

ServerSwitches& ServerSwitches::GetInstance() {
    ServerSwitches*& slot = Slot();
    if (slot == nullptr) {
        slot = new ServerSwitches();
        ResetRegistry::Register(&ServerSwitches::ResetInstance);
    }
    return *slot;
}

void ServerSwitches::ResetInstance() {
    delete Slot();
    Slot() = nullptr;
}

bool ServerSwitches::Held(Flag flag) const { return m_owner != nullptr && m_holder.holds && m_holder.holds(flag); }

void ServerSwitches::Set(Flag flag, bool bOn) {
    if (Held(flag)) {
        m_holder.set(flag, bOn);
    } else {
        m_flags.at(static_cast<std::size_t>(flag)) = bOn;
    }
}

bool ServerSwitches::Get(Flag flag) const {
    return Held(flag) ? m_holder.get(flag) : m_flags.at(static_cast<std::size_t>(flag));
}

void ServerSwitches::Hold(const void* owner, Holder holder) {
    if (owner == nullptr) return;
    m_owner = owner;
    m_holder = std::move(holder);
}

void ServerSwitches::Release(const void* owner) {
    if (!IsHeldBy(owner)) return;
    m_owner = nullptr;
    m_holder = Holder{};
    m_flags.fill(false);
}
