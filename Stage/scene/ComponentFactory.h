#pragma once
// Components by registered type name, for node-tree documents: a stage kind
// ("ui.label", "phys.box", ...) or one of the system's own component classes
// by its class name. The factory records the type name on what it makes.

#include "Stage/scene/NodeComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory {
public:
    using Creator = std::function<std::shared_ptr<NodeComponent>()>;

    static ComponentFactory& GetInstance();
    static void ResetInstance();

    // A kind is registered once: a second registration of a name is refused
    // (logged as an error) and the first stays.
    void Register(std::string typeName, Creator creator);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_shared<T>(); });
    }
    // A kind whose maker carries the settings of one start (the game
    // component): a later start's maker replaces the earlier one.
    void Replace(std::string typeName, Creator creator);
    // True the first time a group of registrations (a folder's kinds, a
    // component's own) asks on this factory, false after. Start-up code that
    // runs again (a second start in one process, every screen a test loads)
    // registers nothing twice, and a kind two groups register is refused.
    bool FirstTime(std::string_view group);
    bool Has(std::string_view typeName) const;
    // Null (with a logged error) for an unknown name.
    std::shared_ptr<NodeComponent> Create(std::string_view typeName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Creator, std::less<>> creators_;
    std::set<std::string, std::less<>> groups_;
};

}  // namespace stage
