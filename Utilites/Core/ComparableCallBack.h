#pragma once
// A callback that a list can find again, to remove it: two callbacks are the
// same when they were made from the same function, or from the same member
// function of the same object, or when one is a copy of the other. A
// callback made from any other callable is equal only to its own copies.
//
// Self is the callback class itself, derived from this one (so Bind gives
// that class); Args are the arguments it is called with:
//
//     class DoneCallBack : public ComparableCallBack<DoneCallBack, int> {
//     public:
//         using ComparableCallBack::ComparableCallBack;
//     };

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

template <class Self, class... Args>
class ComparableCallBack {
public:
    using Fn = std::function<void(Args...)>;
    using FreeFn = void (*)(Args...);

    // None.
    ComparableCallBack() = default;
    ComparableCallBack(std::nullptr_t) {}

    // From a plain function: equal to every callback made from it.
    ComparableCallBack(FreeFn fn) : fn_(fn) {
        if (fn == nullptr) return;
        std::memcpy(key_.method.data(), &fn, sizeof fn);
        key_.kind = Kind::Function;
    }

    // From any other callable: equal only to its copies.
    template <class F>
        requires(!std::is_convertible_v<F, FreeFn> && !std::is_base_of_v<ComparableCallBack, std::decay_t<F>> &&
                 std::is_invocable_v<F&, Args...>)
    ComparableCallBack(F&& f) : fn_(std::forward<F>(f)) {
        key_.kind = Kind::Unique;
        key_.serial = NextSerial();
    }

    // A member function of an object that outlives the callback.
    template <class T>
    static Self Bind(T* obj, void (T::*method)(Args...)) {
        static_assert(sizeof method <= sizeof(Key{}.method), "member pointer wider than the key");
        Self cb;
        ComparableCallBack& base = cb;
        if (obj == nullptr || method == nullptr) return cb;
        // Called through the key: a lambda holding the object and a member
        // pointer is wider than std::function's own buffer and would take
        // the heap for every bind, and binds are made to be compared and
        // dropped (a frame that forgets a callback must not allocate).
        base.member_ = &CallMember<T>;
        base.key_.kind = Kind::Member;
        base.key_.target = obj;
        std::memcpy(base.key_.method.data(), &method, sizeof method);
        return cb;
    }

    explicit operator bool() const { return member_ != nullptr || static_cast<bool>(fn_); }
    void operator()(Args... args) const {
        if (member_ != nullptr) member_(key_, std::forward<Args>(args)...);
        else if (fn_) fn_(std::forward<Args>(args)...);
    }

    friend bool operator==(const ComparableCallBack& a, const ComparableCallBack& b) {
        if (!a || !b) return !a && !b;
        return a.key_.kind == b.key_.kind && a.key_.target == b.key_.target && a.key_.serial == b.key_.serial &&
               a.key_.method == b.key_.method;
    }

private:
    enum class Kind : std::uint8_t { None, Function, Member, Unique };
    struct Key {
        Kind kind = Kind::None;
        const void* target = nullptr;
        std::uint64_t serial = 0;
        std::array<unsigned char, 16> method{};
    };

    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> serial{0};
        return ++serial;
    }

    template <class T>
    static void CallMember(const Key& key, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, key.method.data(), sizeof method);
        (static_cast<T*>(const_cast<void*>(key.target))->*method)(std::forward<Args>(args)...);
    }

    Fn fn_;
    void (*member_)(const Key&, Args...) = nullptr;
    Key key_;
};
