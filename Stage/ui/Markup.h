#pragma once
// The inline markup of label texts. Recognised tags (anything else between
// brackets is ordinary text):
//   [RRGGBB] [RRGGBBAA]  push a colour (hex digits in either case)
//   [-]                  pop the last pushed colour
//   [b] [/b] [i] [/i] [u] [/u] [s] [/s] [sub] [/sub] [sup] [/sup]
//   [url=ADDRESS] [/url] a link around the text between them
// Tags take no room when a label measures or prints its text.

#include "Stage/math/Colour.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Markup {
public:
    // Longest tag body read (a link address included).
    static constexpr std::size_t kMaxTagLength = 2048;

    enum class TagKind {
        Colour,
        ColourEnd,
        Bold,
        BoldEnd,
        Italic,
        ItalicEnd,
        Underline,
        UnderlineEnd,
        Strike,
        StrikeEnd,
        Sub,
        SubEnd,
        Sup,
        SupEnd,
        Url,
        UrlEnd,
    };

    struct Tag {
        TagKind kind = TagKind::Colour;
        std::size_t length = 0;  // bytes, brackets included
        Colour colour{};         // Colour
        bool hasAlpha = false;   // Colour: eight digits were given
        std::string url;         // Url
    };

    // A stretch of text with one look. `start` is the byte offset of the run's
    // text in the stripped text.
    struct Run {
        std::string text;
        std::size_t start = 0;
        Colour colour{};
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        int script = 0;  // -1 subscript, 1 superscript
        std::string url;
    };

    // The tag that starts at pos, when the text there is one.
    static std::optional<Tag> ReadTag(std::string_view text, std::size_t pos);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // The text made safe to compose into markup: every '[' is followed by a
    // zero-width joiner (U+200D), so no tag can start in it; labels show and
    // measure it as the same characters. For texts that come from outside
    // (player-chosen names), never for the string table's own texts.
    static std::string Escape(std::string_view text);
    // The same written over `out`, whose room it keeps (text must not lie
    // in `out`).
    static void EscapeInto(std::string& out, std::string_view text);
    // The text as runs; colours start at `base` and a pop never goes below it.
    static std::vector<Run> Parse(std::string_view text, const Colour& base = Colour::White());
    // "[RRGGBB]" (or "[RRGGBBAA]" with alpha), the form labels read back.
    static std::string EncodeColour(const Colour& c, bool withAlpha = false);
    // The link of the run that holds the stripped text's byte `index`; empty
    // when that character is not inside a link.
    static std::string UrlAt(std::string_view text, std::size_t strippedIndex);
};

}  // namespace stage
