#include "Stage/core/MethodTable.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace stage {

void MethodTable::Add(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

void MethodTable::Add(std::string name, std::function<void()> method) {
    Add(std::move(name), Method([m = std::move(method)](const std::string&) {
            if (m) m();
        }));
}

void MethodTable::Remove(std::string_view name) {
    auto it = methods_.find(name);
    if (it != methods_.end()) methods_.erase(it);
}

bool MethodTable::Has(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool MethodTable::Call(std::string_view name, const std::string& argument, bool quiet) const {
    auto it = methods_.find(name);
    if (it == methods_.end() || !it->second) {
        if (!quiet) spdlog::warn("{}: no operation named \"{}\"; call ignored", owner_.empty() ? "object" : owner_, name);
        return false;
    }
    try {
        it->second(argument);
    } catch (const std::exception& e) {
        spdlog::error("{}: operation \"{}\" failed: {}", owner_, name, e.what());
    }
    return true;
}

}  // namespace stage
