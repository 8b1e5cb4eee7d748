#pragma once
// Operations of one object reachable by name, for calls whose target is only
// known as text: delayed calls, messages to a named node, callbacks of the
// device bridge, step handlers of tweens. Each operation takes one optional
// argument: a text, or one typed value (float, int, vector, colour,
// rotation). An operation registered for one kind and called with another
// is not run (logged). Calling a name that is not registered does nothing
// and logs a warning, as the engine did, so a misspelt callback never stops
// the frame.

#include "Stage/core/MethodArgument.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace stage {

class MethodTable {
public:
    using Method = std::function<void(const std::string& argument)>;
    using TypedMethod = std::function<void(const MethodArgument& argument)>;

    explicit MethodTable(std::string owner = {}) : owner_(std::move(owner)) {}

    void SetOwnerName(std::string owner) { owner_ = std::move(owner); }
    // A later registration of the same name replaces the earlier one.
    void Add(std::string name, Method method);
    void Add(std::string name, std::function<void()> method);
    // An operation that takes any argument kind and inspects it itself.
    void AddTyped(std::string name, TypedMethod method);
    // An operation of one argument kind T (float, int, Vector3, Colour,
    // Rotation or std::string).
    template <class T>
    void AddWith(std::string name, std::function<void(const T&)> method);
    void Remove(std::string_view name);
    bool Has(std::string_view name) const;
    std::size_t Size() const { return methods_.size(); }

    // Runs the operation; false (with a logged warning unless quiet) when the
    // name is unknown. An exception from the operation is logged and the call
    // counts as made.
    bool Call(std::string_view name, const std::string& argument = {}, bool quiet = false) const;
    bool CallWith(std::string_view name, const MethodArgument& argument, bool quiet = false) const;

private:
    // False when the argument is of a kind the operation does not take.
    using Entry = std::function<bool(const MethodArgument& argument)>;
    void Store(std::string name, Entry entry);

    std::string owner_;
    std::map<std::string, Entry, std::less<>> methods_;
};

template <class T>
void MethodTable::AddWith(std::string name, std::function<void(const T&)> method) {
    Store(std::move(name), [m = std::move(method)](const MethodArgument& a) {
        const T* v = std::get_if<T>(&a);
        if (v && m) m(*v);
        return v != nullptr;
    });
}

}  // namespace stage
