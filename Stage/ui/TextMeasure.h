#pragma once
// Measuring, wrapping and placing text in a bitmap font at a print size.
//
// A glyph's width is its advance times (print size / font size) plus the
// kerning with the character before it; spacingX is added between glyphs
// of a line (not after the last) and spacingY between lines. A line is
// (font line height x scale) high. With markup on, tags take no room and are
// kept in wrapped text. Widths are single-precision sums in reading order, so
// results are the same everywhere.

#include "Stage/math/Vectors.h"
#include "Stage/ui/BitmapFont.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class TextMeasure {
public:
    struct Style {
        std::shared_ptr<const BitmapFont> font;  // null: the built-in font
        int fontSize = BitmapFont::kBuiltInSize;
        int spacingX = 0;
        int spacingY = 0;
        bool markup = true;
    };

    struct WrapResult {
        std::string text;  // lines joined by '\n'
        bool fits = true;  // false when something was cut
        int lines = 0;
    };

    struct GlyphPlace {
        std::size_t byteIndex = 0;  // in the measured text
        std::size_t byteLength = 0;
        float x = 0.0f;  // left edge, from the line start
        float y = 0.0f;  // top edge: 0 for the first line, negative below
        float advance = 0.0f;
        int line = 0;
    };

    explicit TextMeasure(Style style);

    const Style& GetStyle() const { return style_; }
    float Scale() const { return scale_; }
    float LineHeight() const { return lineHeight_; }

    // Width of one line (a '\n' inside is measured as a character of no
    // width).
    float LineWidth(std::string_view line) const;
    // Widest line by the height of all lines; (0, 0) for empty text.
    Vector2 PrintedSize(std::string_view text) const;
    // Height of n lines.
    float HeightOfLines(int n) const;
    // Greedy wrapping: lines break after spaces (which are dropped at the
    // break) and around wide characters; a word wider than the line breaks
    // between characters. maxWidth <= 0 means no width limit, maxHeight <= 0
    // and maxLines <= 0 no line limit; lines past a limit are cut.
    WrapResult Wrap(std::string_view text, float maxWidth, float maxHeight = 0.0f, int maxLines = 0) const;
    // The same into a kept result, whose text keeps its room: a wrap that
    // fits the room it had allocates nothing. The text must not be a part of
    // the result's own.
    void Wrap(std::string_view text, float maxWidth, float maxHeight, int maxLines, WrapResult& result) const;
    // Every printed character of the text with its place, line by line.
    std::vector<GlyphPlace> Layout(std::string_view text) const;

private:
    float GlyphWidth(char32_t cp, char32_t prev) const;

    Style style_;
    float scale_;
    float lineHeight_;
};

}  // namespace stage
