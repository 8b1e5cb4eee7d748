#pragma once
// The one object of a class T made on first use, for a class whose look-up
// is on the frame path: Get reads one plain pointer while the object lives,
// and reaches its owner (a function-local static, destroyed at exit in the
// order of first use like any other) only to make it. Reset drops it (tests
// only); the next Get makes a fresh one.
//
//   T& T::Instance() { return KeptInstance<T>::Get([] { ...make and register...; }); }

#include <memory>

template <class T>
class KeptInstance {
public:
    // `make(std::unique_ptr<T>&)` fills the empty owner.
    template <class Make>
    static T& Get(Make&& make) {
        if (s_live != nullptr) [[likely]] return *s_live;
        Owner& owner = Hold();
        if (!owner.object) make(owner.object);
        s_live = owner.object.get();
        return *s_live;
    }
    static void Reset() {
        Hold().object.reset();
        s_live = nullptr;
    }

private:
    struct Owner {
        std::unique_ptr<T> object;
        // At exit the pointer goes with its owner.
        ~Owner() { s_live = nullptr; }
    };
    static Owner& Hold() {
        static Owner owner;
        return owner;
    }
    static inline T* s_live = nullptr;
};
