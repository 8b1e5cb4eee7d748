#pragma once
// Weak references to components: null once the component or its node is
// destroyed or removed.

#include <memory>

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

    T* Get() const { return dynamic_cast<T*>(GetBase()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace stage
