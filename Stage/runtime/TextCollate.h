#pragma once
// Culture-aware text equality and comparison for names the player types: the root
// collation of ICU at tertiary strength (case and accents count) with
// normalisation on, so composed and decomposed forms of a letter are the same
// text and characters the collation ignores (the zero-width space, joiners)
// make no difference. Two texts are equal exactly when the comparison is 0.

#include <string_view>

namespace stage {

// Over UTF-8 texts. False when the collator cannot be opened or a text cannot
// be compared (an ill-formed sequence the library refuses): a name that
// cannot be checked is never taken as a match.
bool CultureEquals(std::string_view a, std::string_view b) noexcept;

}  // namespace stage
