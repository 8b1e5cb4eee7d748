#pragma once
// Text that may be null as well as empty. Several parts of the system (message slots, strings read
// from streams, file lookups) tell a null text from an empty one. Reading the
// value of a null text gives the empty text, as most of the system's callers
// treat null and empty alike once they have checked.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace stage {

class NullableString {
public:
    // Null by default, like a reference field that was never assigned.
    NullableString() noexcept = default;
    NullableString(std::nullptr_t) noexcept {}
    NullableString(std::string s) : value_(std::move(s)) {}
    NullableString(std::string_view s) : value_(std::string(s)) {}
    // A null pointer gives the null text, never a crash.
    NullableString(const char* s) {
        if (s != nullptr) value_.emplace(s);
    }

    static NullableString Null() noexcept { return NullableString(); }

    bool IsNull() const noexcept { return !value_.has_value(); }
    bool IsNullOrEmpty() const noexcept { return !value_.has_value() || value_->empty(); }
    bool HasValue() const noexcept { return value_.has_value(); }

    // The text; the empty text for null.
    const std::string& Value() const noexcept { return value_ ? *value_ : Empty(); }
    const std::string& operator*() const noexcept { return Value(); }
    const std::string* operator->() const noexcept { return &Value(); }
    operator std::string_view() const noexcept { return Value(); }

    // Mutable access turns a null text into an empty one first.
    std::string& Mutable() {
        if (!value_) value_.emplace();
        return *value_;
    }

    void SetNull() noexcept { value_.reset(); }

    // Null equals only null; null differs from the empty text.
    friend bool operator==(const NullableString& a, const NullableString& b) noexcept {
        return a.value_ == b.value_;
    }
    friend bool operator==(const NullableString& a, std::string_view b) noexcept {
        return a.value_.has_value() && *a.value_ == b;
    }
    friend bool operator==(const NullableString& a, const std::string& b) noexcept {
        return a.value_.has_value() && *a.value_ == b;
    }
    friend bool operator==(const NullableString& a, const char* b) noexcept {
        if (b == nullptr) return a.IsNull();
        return a.value_.has_value() && *a.value_ == b;
    }

private:
    static const std::string& Empty() noexcept {
        static const std::string empty;
        return empty;
    }

    std::optional<std::string> value_;
};

}  // namespace stage

template <>
struct std::hash<stage::NullableString> {
    std::size_t operator()(const stage::NullableString& s) const noexcept {
        // Null and empty hash alike; equality still tells them apart.
        return std::hash<std::string>{}(s.Value());
    }
};
