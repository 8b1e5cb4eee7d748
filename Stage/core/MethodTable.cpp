/*
 * Maps names to entries that take a MethodArgument and answer whether its kind fitted. Every form
 * of Add ends in Store, and Call wraps its text for CallWith, which looks the entry up, runs it
 * and logs failures.
 */
#include "Stage/core/MethodTable.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace stage {

const char* MethodArgumentKind(const MethodArgument& argument) {
    // Must follow the order of the variant's alternatives, since index() picks the name: a Colour
    // is alternative 4 and gives "colour".
    static constexpr const char* kNames[] = {"text", "float", "int", "vector", "colour", "rotation"};
    return kNames[argument.index()];
}

void MethodTable::Store(std::string name, Entry entry) { methods_[std::move(name)] = std::move(entry); }

void MethodTable::Add(std::string name, Method method) { AddWith<std::string>(std::move(name), std::move(method)); }

void MethodTable::Add(std::string name, std::function<void()> method) {
    // A call without argument is made with the empty text.
    Add(std::move(name), Method([m = std::move(method)](const std::string&) {
            // Calling an empty std::function would throw, so an empty method does nothing and the
            // call still counts as made.
            if (m) m();
        }));
}

void MethodTable::AddTyped(std::string name, TypedMethod method) {
    Store(std::move(name), [m = std::move(method)](const MethodArgument& a) {
        if (m) m(a);
        return true;
    });
}

void MethodTable::Remove(std::string_view name) {
    // The map's std::less<> lets find compare the view directly, without building a string.
    auto it = methods_.find(name);
    if (it != methods_.end()) methods_.erase(it);
}

bool MethodTable::Has(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool MethodTable::Call(std::string_view name, const std::string& argument, bool quiet) const {
    return CallWith(name, MethodArgument(argument), quiet);
}

bool MethodTable::CallWith(std::string_view name, const MethodArgument& argument, bool quiet) const {
    const std::string_view owner = owner_.empty() ? std::string_view("object") : std::string_view(owner_);
    auto it = methods_.find(name);
    if (it == methods_.end() || !it->second) {
        if (!quiet) spdlog::warn("{}: no operation named \"{}\"; call ignored", owner, name);
        return false;
    }
    try {
        // Kinds are not converted: an operation added for float and called with int 3 is not run.
        // The result is still true because the name was found, and quiet does not silence this
        // warning.
        if (!it->second(argument))
            spdlog::warn("{}: operation \"{}\" takes no {} argument; call ignored", owner, name,
                         MethodArgumentKind(argument));
    } catch (const std::exception& e) {
        spdlog::error("{}: operation \"{}\" failed: {}", owner, name, e.what());
    }
    return true;
}

}  // namespace stage
