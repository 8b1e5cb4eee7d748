#pragma once
// Splitting and joining texts. Splitting keeps empty
// entries: "a||b" on '|' gives "a", "", "b"; a separator at either end gives an
// empty first or last entry; the empty text gives one empty entry; a text
// without the separator gives itself. The ...View forms return views into the
// text (valid while it lives) and allocate only the list.
//
// Separators are ASCII characters (or, for the text-separator forms, any
// UTF-8 text); a UTF-8 text never holds an ASCII byte inside a multi-byte
// character, so no character is cut.

#include "Stage/runtime/NullableString.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class SplitOptions {
    None,                // keep empty entries (the runtime's default)
    RemoveEmptyEntries,  // StringSplitOptions.RemoveEmptyEntries
};

// Split(char): at every occurrence of sep.
std::vector<std::string> Split(std::string_view text, char sep,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string_view> SplitView(std::string_view text, char sep,
                                        SplitOptions options = SplitOptions::None);

// Split(params char[]): at every character of seps; an empty set splits at
// white space (the runtime's rule; see TextOps.h for the set).
std::vector<std::string> SplitAny(std::string_view text, std::string_view seps,
                                  SplitOptions options = SplitOptions::None);
std::vector<std::string_view> SplitAnyView(std::string_view text, std::string_view seps,
                                           SplitOptions options = SplitOptions::None);

// Split(char[], count): at most count entries, the last holding the rest of
// the text (separators included); count 0 gives no entry; a negative count
// throws ArgumentError.
std::vector<std::string> SplitAny(std::string_view text, std::string_view seps, int count,
                                  SplitOptions options = SplitOptions::None);

// Split(string[] { sep }, options): at every occurrence of the text sep,
// scanning left to right without overlap; an empty sep does not split.
std::vector<std::string> SplitByText(std::string_view text, std::string_view sep,
                                     SplitOptions options = SplitOptions::None);

// String.Join: the entries with sep between them; a null entry counts as
// empty.
std::string Join(std::string_view sep, const std::vector<std::string>& items);
std::string Join(std::string_view sep, const std::vector<std::string_view>& items);
std::string Join(std::string_view sep, const std::vector<NullableString>& items);

template <class It>
std::string JoinRange(std::string_view sep, It first, It last) {
    std::string out;
    bool any = false;
    for (; first != last; ++first) {
        if (any) out += sep;
        out += std::string_view(*first);
        any = true;
    }
    return out;
}

}  // namespace stage
