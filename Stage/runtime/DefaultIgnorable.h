#pragma once
// Default-ignorable code points (the Unicode property Default_Ignorable_Code_Point):
// characters that render as nothing, such as the zero-width space and joiners,
// the soft hyphen, direction marks, variation selectors and tag characters.
// Text checks that must not be fooled by an invisible character compare
// copies with these removed.

#include <string>
#include <string_view>

namespace stage {

bool IsDefaultIgnorable(char32_t cp) noexcept;

// True when the text holds a default-ignorable code point.
bool ContainsDefaultIgnorable(std::string_view utf8);

// The text without its default-ignorable code points; an ill-formed UTF-8
// sequence becomes U+FFFD, as everywhere in the runtime.
std::string RemoveDefaultIgnorables(std::string_view utf8);

}  // namespace stage
