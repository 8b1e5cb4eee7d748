#pragma once
// Components by registered type name, for node-tree documents: a stage kind
// ("ui.label", "phys.box", ...) or one of the system's own component classes
// by its class name. The factory records the type name on what it makes.

#include "Stage/scene/NodeComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory {
public:
    using Creator = std::function<std::shared_ptr<NodeComponent>()>;

    static ComponentFactory& GetInstance();
    static void ResetInstance();

    // A later registration of a name replaces the earlier one (logged).
    void Register(std::string typeName, Creator creator);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_shared<T>(); });
    }
    // Registers T unless the name is taken, so start-up code may run twice.
    template <class T>
    void RegisterIfAbsent(std::string typeName) {
        if (!Has(typeName)) Register<T>(std::move(typeName));
    }
    bool Has(std::string_view typeName) const;
    // Null (with a logged error) for an unknown name.
    std::shared_ptr<NodeComponent> Create(std::string_view typeName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Creator, std::less<>> creators_;
};

}  // namespace stage
