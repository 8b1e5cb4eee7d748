#pragma once
// Text joining, the engine layer's two text comparisons and file-name
// normalising.

#include <cstddef>
#include <string>
#include <string_view>

#include "Stage/runtime/NullableString.h"

class StringHelper {
public:
    // One piece of text for the joins: a null pointer or a null text counts as
    // the empty text.
    class Piece {
    public:
        Piece(std::string_view s) : text_(s) {}
        Piece(const std::string& s) : text_(s) {}
        Piece(const char* s) : text_(s != nullptr ? std::string_view(s) : std::string_view()) {}
        Piece(const stage::NullableString& s) : text_(s.Value()) {}
        Piece(std::nullptr_t) {}
        std::string_view View() const { return text_; }

    private:
        std::string_view text_;
    };

    static std::string StringFormat(Piece a, Piece b);
    static std::string StringFormat(Piece a, Piece b, Piece c);
    static std::string StringFormat(Piece a, Piece b, Piece c, Piece d);

    // -1 when either text is null or empty (so two empty texts never compare
    // equal: callers test for 0); otherwise the sign of the ordinal comparison
    // of the texts' UTF-16 code units.
    static int EngineFunc_Strcmp(const stage::NullableString& str1, const stage::NullableString& str2);

    // Like EngineFunc_Strcmp, ignoring case: both texts upper-cased code point
    // by code point with the invariant mapping (ASCII, and the C.UTF-8 tables
    // of the C library for the rest).
    static int EngineFunc_Strncmp(const stage::NullableString& str1, const stage::NullableString& str2);

    // Every backslash made a forward slash, then the whole text lower-cased.
    static std::string ConvFileName(std::string_view strFileName);

    // The invariant simple case mappings used above, exposed for the callers
    // that need the same rule.
    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
};
