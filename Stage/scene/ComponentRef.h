#pragma once
// Weak references to components: null once the component or its node is
// destroyed or removed.

#include <atomic>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace stage {

class NodeComponent;

class ComponentRefBase {
public:
    ComponentRefBase() = default;
    explicit ComponentRefBase(NodeComponent* c);

    NodeComponent* GetBase() const;
    void SetBase(NodeComponent* c);
    void Reset() {
        c_.reset();
        raw_ = nullptr;
    }
    explicit operator bool() const { return GetBase() != nullptr; }

protected:
    // As NodeRef: the weak pointer tells whether the memory is there, the
    // plain one reads it without a lock and release per check.
    std::weak_ptr<NodeComponent> c_;
    NodeComponent* raw_ = nullptr;
};

template <class T>
class ComponentRef : public ComponentRefBase {
public:
    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    explicit ComponentRef(T* c) : ComponentRefBase(c) {}

    T* Get() const {
        // (Named through T so the check waits for the component's class.)
        using Stored = std::conditional_t<std::is_void_v<T>, T, NodeComponent>;
        Stored* c = GetBase();
        // A reference mostly holds exactly its kind: that needs no walk of
        // the class tree, which game code would pay at every check.
        if constexpr (std::is_base_of_v<NodeComponent, T>) {
            if (c == nullptr) return nullptr;
            const std::type_info& type = typeid(*c);
            if constexpr (!std::is_abstract_v<T>) {
                if (type == typeid(T)) return static_cast<T*>(c);
            }
            // Else mostly the one subclass seen last (a camera's own kind):
            // any object of that class is a T at the same place.
            const std::type_info* seen = seenSubclass_.load(std::memory_order_relaxed);
            if (seen != nullptr && type == *seen) return static_cast<T*>(c);
            T* t = dynamic_cast<T*>(c);
            if (t != nullptr && t == static_cast<T*>(c)) seenSubclass_.store(&type, std::memory_order_relaxed);
            return t;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    // One for each kind of reference in the program, whatever it holds.
    static inline std::atomic<const std::type_info*> seenSubclass_{nullptr};
};

}  // namespace stage
