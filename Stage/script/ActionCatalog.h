#pragma once
// Action classes by type name, as templates name them: the system's own
// actions (BiologyMove, BiologyPush, ...) register here from their own
// libraries at start-up. A later registration of a name replaces the
// earlier one.

#include "Stage/script/ScriptAction.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class ActionCatalog {
public:
    using Creator = std::function<std::unique_ptr<ScriptAction>()>;

    static ActionCatalog& GetInstance();
    static void ResetInstance();

    void Register(std::string typeName, Creator creator);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    bool Has(std::string_view typeName) const;
    // Null for an unknown name.
    std::unique_ptr<ScriptAction> Create(std::string_view typeName) const;

private:
    std::map<std::string, Creator, std::less<>> creators_;
};

}  // namespace stage
