#pragma once
// The callback that a resource request gives: called once with the resource
// when it has finished, loaded or failed.
//
// Callbacks are compared the way the game removes them again: two callbacks
// are the same when they were made from the same function, or from the same
// member function of the same object, or when one is a copy of the other. A
// callback made from any other callable is equal only to its own copies.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class Resource;

class ResourceLoadedCallBack {
public:
    using Fn = std::function<void(const std::shared_ptr<Resource>&)>;
    using FreeFn = void (*)(const std::shared_ptr<Resource>&);

    // None.
    ResourceLoadedCallBack() = default;
    ResourceLoadedCallBack(std::nullptr_t) {}

    // From a plain function: equal to every callback made from it.
    ResourceLoadedCallBack(FreeFn fn) : fn_(fn) {
        if (fn == nullptr) return;
        std::memcpy(key_.method.data(), &fn, sizeof fn);
        key_.kind = Kind::Function;
    }

    // From any other callable: equal only to its copies.
    template <class F>
        requires(!std::is_convertible_v<F, FreeFn> && !std::is_same_v<std::decay_t<F>, ResourceLoadedCallBack> &&
                 std::is_invocable_v<F&, const std::shared_ptr<Resource>&>)
    ResourceLoadedCallBack(F&& f) : fn_(std::forward<F>(f)) {
        key_.kind = Kind::Unique;
        key_.serial = NextSerial();
    }

    // A member function of an object that outlives the callback.
    template <class T>
    static ResourceLoadedCallBack Bind(T* obj, void (T::*method)(const std::shared_ptr<Resource>&)) {
        static_assert(sizeof method <= sizeof(Key{}.method), "member pointer wider than the key");
        ResourceLoadedCallBack cb;
        if (obj == nullptr || method == nullptr) return cb;
        cb.fn_ = [obj, method](const std::shared_ptr<Resource>& r) { (obj->*method)(r); };
        cb.key_.kind = Kind::Member;
        cb.key_.target = obj;
        std::memcpy(cb.key_.method.data(), &method, sizeof method);
        return cb;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(const std::shared_ptr<Resource>& res) const {
        if (fn_) fn_(res);
    }

    friend bool operator==(const ResourceLoadedCallBack& a, const ResourceLoadedCallBack& b) {
        if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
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

    Fn fn_;
    Key key_;
};
