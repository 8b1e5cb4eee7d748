#pragma once
// What the number text files share: the white space and digits of the number
// grammars.

#include <cstddef>
#include <string_view>

namespace stage::numbertext {

// The white space around a number: U+0009..U+000D and U+0020.
constexpr bool IsNumberWhite(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// After the number: white space, then only NUL characters, which the runtime
// tolerates at the end of a text.
inline bool OnlyTrailingSpaceAndNul(std::string_view s, std::size_t pos) noexcept {
    while (pos < s.size() && IsNumberWhite(s[pos])) ++pos;
    while (pos < s.size() && s[pos] == '\0') ++pos;
    return pos == s.size();
}

}  // namespace stage::numbertext
