#pragma once
// Composite formatting, with its items {index}, {index,alignment} and
// {index,alignment:format}, and the escapes "{{" and "}}". Table and server
// texts are formatted only through this, never as printf or fmt format
// strings: a text that asks for more arguments than it got, or is malformed,
// throws FormatError (TryFormat returns false instead) and never reads outside
// the arguments. A format that is data (a table's, the server's, the player's)
// goes through TableText (TervaloUtil/TableCore/TableText.h), which shows a
// text it cannot format as it stands; Format with a format of the code's own.
//
// Parsing: an item is "{", decimal digits (below
// 1000000), spaces, optionally "," spaces "-"? digits (width below 1000000),
// spaces, optionally ":" and a format up to the closing "}" (in which "{{" and
// "}}" stand for braces and a lone "{" is an error), then "}". A lone "}"
// outside an item is an error. Padding counts UTF-16 units: a positive width
// pads on the left, a negative one on the right.
//
// Arguments: integers, float and double (number formats of NumberText.h; a
// float writes with 7 and a double with 15 significant digits), bool
// ("True"/"False"), text (std::string, std::string_view, const char*; a null
// pointer is the empty text), NullableString (null is the empty text), char
// and char32_t (one character). Bool, text and characters ignore the format.
// Other types take part through FormatWriter<T>; enumerations must be
// converted by the caller.

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/NumberText.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace stage {

// Specialise for a type that formats itself (the date-time value does):
//   template <> struct FormatWriter<DateTime> {
//       static void Write(std::string& out, const DateTime& v, std::string_view format);
//   };
// Write appends the text for the format (empty when the item has none) and
// throws FormatError for a format it does not know.
template <class T>
struct FormatWriter;

template <class T>
concept HasFormatWriter = requires(std::string& out, const T& v, std::string_view f) {
    FormatWriter<T>::Write(out, v, f);
};

class FormatArg {
public:
    enum class Kind : std::uint8_t { Text, Char, Signed, Unsigned, Float, Double, Bool, Custom };

    static FormatArg Text(std::string_view s) noexcept {
        FormatArg a(Kind::Text);
        a.text_ = s;
        return a;
    }
    static FormatArg Char(char32_t c) noexcept {
        FormatArg a(Kind::Char);
        a.u_ = c;
        return a;
    }
    static FormatArg Signed(std::int64_t v, int byteWidth) noexcept {
        FormatArg a(Kind::Signed);
        a.i_ = v;
        a.width_ = std::uint8_t(byteWidth);
        return a;
    }
    static FormatArg Unsigned(std::uint64_t v, int byteWidth) noexcept {
        FormatArg a(Kind::Unsigned);
        a.u_ = v;
        a.width_ = std::uint8_t(byteWidth);
        return a;
    }
    static FormatArg Float(float v) noexcept {
        FormatArg a(Kind::Float);
        a.f_ = v;
        return a;
    }
    static FormatArg Double(double v) noexcept {
        FormatArg a(Kind::Double);
        a.d_ = v;
        return a;
    }
    static FormatArg Bool(bool v) noexcept {
        FormatArg a(Kind::Bool);
        a.u_ = v ? 1 : 0;
        return a;
    }
    template <class T>
    static FormatArg Custom(const T& v) noexcept {
        FormatArg a(Kind::Custom);
        a.object_ = &v;
        a.write_ = [](std::string& out, const void* p, std::string_view f) {
            FormatWriter<T>::Write(out, *static_cast<const T*>(p), f);
        };
        return a;
    }

    Kind GetKind() const noexcept { return kind_; }

    // Appends the argument's text for the item format; throws FormatError.
    void Append(std::string& out, std::string_view format) const;

private:
    explicit FormatArg(Kind k) noexcept : kind_(k) {}

    using WriteFn = void (*)(std::string&, const void*, std::string_view);

    Kind kind_;
    std::uint8_t width_ = 4;
    union {
        std::int64_t i_;
        std::uint64_t u_ = 0;
        float f_;
        double d_;
    };
    std::string_view text_;
    const void* object_ = nullptr;
    WriteFn write_ = nullptr;
};

// The argument form of a value; a compile error for types that cannot be
// formatted.
template <class T>
FormatArg MakeFormatArg(const T& v) noexcept {
    using U = std::remove_cvref_t<T>;
    if constexpr (HasFormatWriter<U>) {
        return FormatArg::Custom<U>(v);
    } else if constexpr (std::is_same_v<U, bool>) {
        return FormatArg::Bool(v);
    } else if constexpr (std::is_same_v<U, char> || std::is_same_v<U, char32_t>) {
        if constexpr (std::is_same_v<U, char>) {
            // A lone byte is a character only when it is ASCII.
            const auto b = static_cast<unsigned char>(v);
            return FormatArg::Char(b < 0x80 ? char32_t(b) : char32_t(0xFFFD));
        } else {
            return FormatArg::Char(v);
        }
    } else if constexpr (std::is_same_v<U, wchar_t> || std::is_same_v<U, char8_t> ||
                         std::is_same_v<U, char16_t>) {
        static_assert(!sizeof(U), "pass characters as char or char32_t");
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        return FormatArg::Signed(static_cast<std::int64_t>(v), int(sizeof(U)));
    } else if constexpr (std::is_integral_v<U>) {
        return FormatArg::Unsigned(static_cast<std::uint64_t>(v), int(sizeof(U)));
    } else if constexpr (std::is_same_v<U, float>) {
        return FormatArg::Float(v);
    } else if constexpr (std::is_floating_point_v<U>) {
        return FormatArg::Double(static_cast<double>(v));
    } else if constexpr (std::is_same_v<U, NullableString>) {
        return FormatArg::Text(v.Value());
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return FormatArg::Text(v != nullptr ? std::string_view(v) : std::string_view());
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return FormatArg::Text(std::string_view(v));
    } else if constexpr (std::is_enum_v<U>) {
        static_assert(!sizeof(U), "convert an enumeration to a number or its name first");
    } else {
        static_assert(!sizeof(U), "this type cannot be a format argument");
    }
}

// Appends the formatted text; throws FormatError (the output may then hold a
// part of the text).
void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);
// The formatted text; throws FormatError.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// On success replaces out with the formatted text; on a malformed format or
// an index beyond the arguments leaves out unchanged and returns false.
bool TryFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> a{MakeFormatArg(args)...};
    return FormatArgs(format, std::span<const FormatArg>(a.data(), a.size()));
}

template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> a{MakeFormatArg(args)...};
    AppendFormatArgs(out, format, std::span<const FormatArg>(a.data(), a.size()));
}

template <class... Args>
bool TryFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> a{MakeFormatArg(args)...};
    return TryFormatArgs(out, format, std::span<const FormatArg>(a.data(), a.size()));
}

}  // namespace stage
