#pragma once
// Classes made by a registered name, as data files name them (the track
// classes of sequences, the actions of script templates). One shared
// instance per catalogue kind, reset for tests. A later registration of a
// name replaces the earlier one; an unknown name makes nothing (null).
//
//   class ActionCatalog : public NamedCatalog<ActionCatalog, std::unique_ptr<ScriptAction>> {};

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace stage {

template <class Derived, class Pointer>
class NamedCatalog {
public:
    using Creator = std::function<Pointer()>;

    static Derived& GetInstance() {
        if (!Slot()) Slot() = std::make_unique<Derived>();
        return *Slot();
    }
    static void ResetInstance() { Slot().reset(); }

    void Register(std::string name, Creator creator) { creators_[std::move(name)] = std::move(creator); }
    template <class T>
    void Register(std::string name) {
        Register(std::move(name), [] {
            if constexpr (std::is_same_v<Pointer, std::shared_ptr<typename Pointer::element_type>>)
                return Pointer(std::make_shared<T>());
            else
                return Pointer(std::make_unique<T>());
        });
    }
    bool Has(std::string_view name) const { return creators_.find(name) != creators_.end(); }
    Pointer Create(std::string_view name) const {
        auto it = creators_.find(name);
        return it == creators_.end() || !it->second ? Pointer() : it->second();
    }

private:
    static std::unique_ptr<Derived>& Slot() {
        static std::unique_ptr<Derived> instance;
        return instance;
    }
    std::map<std::string, Creator, std::less<>> creators_;
};

}  // namespace stage
