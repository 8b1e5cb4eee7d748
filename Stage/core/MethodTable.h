#pragma once
// Operations of one object reachable by name, for calls whose target is only
// known as text: delayed calls, messages to a named node, callbacks of the
// device bridge. Each operation takes one optional text argument. Calling a
// name that is not registered does nothing and logs a warning, as the engine
// did, so a misspelt callback never stops the frame.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace stage {

class MethodTable {
public:
    using Method = std::function<void(const std::string& argument)>;

    explicit MethodTable(std::string owner = {}) : owner_(std::move(owner)) {}

    void SetOwnerName(std::string owner) { owner_ = std::move(owner); }
    // A later registration of the same name replaces the earlier one.
    void Add(std::string name, Method method);
    void Add(std::string name, std::function<void()> method);
    void Remove(std::string_view name);
    bool Has(std::string_view name) const;
    std::size_t Size() const { return methods_.size(); }

    // Runs the operation; false (with a logged warning unless quiet) when the
    // name is unknown. An exception from the operation is logged and the call
    // counts as made.
    bool Call(std::string_view name, const std::string& argument = {}, bool quiet = false) const;

private:
    std::string owner_;
    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace stage
