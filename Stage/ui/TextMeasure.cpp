/*
 * Measures text in a bitmap font at a chosen size, breaks it into lines and places its characters.
 * Wrap marks its breaks with newlines in the result text, so PrintedSize and Layout only have to
 * split at newlines and never need the width limit. LineWidth, Wrap and Layout share the same
 * rules: tags and zero-width characters take no room, kerning comes from GlyphWidth, and spacing
 * goes between characters only. A change to one of these rules must be made in all three, or
 * wrapped lines will no longer match their measured size.
 */
#include "Stage/ui/TextMeasure.h"

#include "Stage/runtime/Utf8.h"
#include "Stage/ui/Markup.h"

#include <algorithm>

namespace stage {

namespace {

// The tag at i when markup is read, else 0.
std::size_t TagLength(std::string_view text, std::size_t i, bool markup) {
    // The index must lie inside the text. A bracket that does not open a readable tag gives 0 and
    // is measured as an ordinary character.
    if (!markup || text[i] != '[') return 0;
    auto tag = Markup::ReadTag(text, i);
    return tag ? tag->length : 0;
}

std::string_view TrimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

TextMeasure::TextMeasure(Style style) : style_(std::move(style)) {
    if (!style_.font) style_.font = BitmapFont::BuiltIn();
    if (style_.fontSize < 1) style_.fontSize = 1;
    // The font must be settled before this line. A font of size 16 printed at 24 gets scale 1.5,
    // so its line height of 20 becomes 30.
    scale_ = static_cast<float>(style_.fontSize) / static_cast<float>(style_.font->Size());
    lineHeight_ = static_cast<float>(style_.font->LineHeight()) * scale_;
}

float TextMeasure::GlyphWidth(char32_t cp, char32_t prev) const {
    float w = style_.font->Advance(cp) * scale_;
    // A prev of 0 stands for the start of a line, where there is nothing to kern against.
    if (prev != 0) w += style_.font->Kerning(prev, cp) * scale_;
    return w;
}

float TextMeasure::LineWidth(std::string_view line) const {
    float width = 0.0f;
    int glyphs = 0;
    char32_t prev = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (std::size_t t = TagLength(line, i, style_.markup)) {
            i += t;
            continue;
        }
        const char32_t cp = NextCodePoint(line, i);
        // Skipped before prev is set, so the characters on either side still kern with each other.
        if (BitmapFont::IsZeroWidth(cp)) continue;
        // Spacing is not scaled with the font. Three characters of 10 with spacing 2 and no
        // kerning make 34, not 36.
        if (glyphs > 0) width += static_cast<float>(style_.spacingX);
        width += GlyphWidth(cp, prev);
        prev = cp;
        ++glyphs;
    }
    return width;
}

float TextMeasure::HeightOfLines(int n) const {
    if (n <= 0) return 0.0f;
    // Spacing counts only between lines: three lines of 20 with spacing 4 make 68.
    return lineHeight_ * static_cast<float>(n) + static_cast<float>(style_.spacingY) * static_cast<float>(n - 1);
}

Vector2 TextMeasure::PrintedSize(std::string_view text) const {
    if (text.empty()) return {0.0f, 0.0f};
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        widest = std::max(widest, LineWidth(line));
        // A newline at the end opens one more line, so "a\n" is two lines high.
        ++lines;
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return {widest, HeightOfLines(lines)};
}

TextMeasure::WrapResult TextMeasure::Wrap(std::string_view text, float maxWidth, float maxHeight, int maxLines) const {
    WrapResult result;
    Wrap(text, maxWidth, maxHeight, maxLines, result);
    return result;
}

void TextMeasure::Wrap(std::string_view text, float maxWidth, float maxHeight, int maxLines, WrapResult& result) const {
    result.text.clear();
    result.fits = true;
    result.lines = 0;
    bool stopped = false;
    // Adds a line if it stays within both limits, and otherwise ends the whole wrap. With lines of
    // 20, spacing 4 and a height of 50, two lines (44) stay and the third (68) is refused. If even
    // the first is too high, the text is left empty.
    auto emit = [&](std::string_view line) {
        if (stopped) return;
        const int next = result.lines + 1;
        if ((maxLines > 0 && next > maxLines) || (maxHeight > 0.0f && HeightOfLines(next) > maxHeight)) {
            stopped = true;
            result.fits = false;
            return;
        }
        // Tests the count and not the text, so that an empty first line still gets its newline.
        if (result.lines > 0) result.text.push_back('\n');
        result.text.append(line);
        result.lines = next;
    };

    std::size_t start = 0;
    while (!stopped) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);

        // The line being built is always the run of the paragraph from
        // lineStart to the character read last.
        std::size_t lineStart = 0;
        std::size_t lineEnd = 0;
        const auto line = [&] { return para.substr(lineStart, lineEnd - lineStart); };
        float width = 0.0f;
        int glyphs = 0;
        char32_t prev = 0;
        std::size_t breakAt = std::string::npos;  // in the line: text before it stays, the rest moves down
        for (std::size_t i = 0; i < para.size() && !stopped;) {
            if (std::size_t t = TagLength(para, i, style_.markup)) {
                i += t;
                // The tag joins the line without adding width, and is never split because i jumps
                // over it whole.
                lineEnd = i;
                continue;
            }
            const char32_t cp = NextCodePoint(para, i);
            if (BitmapFont::IsZeroWidth(cp)) {
                lineEnd = i;
                continue;
            }
            const float w = GlyphWidth(cp, prev);
            const float grown = width + (glyphs > 0 ? static_cast<float>(style_.spacingX) : 0.0f) + w;
            // A maxWidth of 0 turns wrapping off. The glyphs test lets the first character of a
            // line stay however wide it is, so the loop always moves on.
            if (maxWidth > 0.0f && grown > maxWidth && glyphs > 0) {
                if (cp == ' ') {
                    // The space that would overflow is the break itself.
                    emit(TrimTrailingSpaces(line()));
                    // Starts behind the space, which therefore appears on neither line.
                    lineStart = lineEnd = i;
                    width = 0.0f;
                    glyphs = 0;
                    prev = 0;
                    breakAt = std::string::npos;
                    continue;
                }
                // With characters 10 wide and a limit of 50, "ab cde" overflows at e with breakAt
                // 2: "ab" goes out, the space is skipped and "cd" moves down. A breakAt of 0, from
                // a leading space, would only send out an empty line, so the line is cut before
                // the current character instead.
                if (breakAt != std::string::npos && breakAt > 0) {
                    emit(TrimTrailingSpaces(line().substr(0, breakAt)));
                    lineStart += breakAt;
                    while (lineStart < lineEnd && para[lineStart] == ' ') ++lineStart;
                } else {
                    emit(line());
                    lineStart = lineEnd;
                }
                const std::string_view rest = line();
                // Measured afresh, since the first carried character has lost the kerning and
                // spacing it had on the old line.
                width = LineWidth(rest);
                glyphs = 0;
                prev = 0;
                for (std::size_t k = 0; k < rest.size();) {
                    if (std::size_t t = TagLength(rest, k, style_.markup)) {
                        k += t;
                        continue;
                    }
                    const char32_t c = NextCodePoint(rest, k);
                    if (!BitmapFont::IsZeroWidth(c)) {
                        ++glyphs;
                        prev = c;
                    }
                }
                breakAt = std::string::npos;
                if (stopped) break;
                // Place this character on the new line; when the carried-over
                // word and it still do not fit, the word gets a line of its
                // own. A line always takes at least one character.
                float w2 = GlyphWidth(cp, prev);
                // With a limit of 50, a carried word of 40 followed by a character of 20 comes to
                // 60, so the word goes out alone and the character starts the next line.
                if (glyphs > 0 && width + static_cast<float>(style_.spacingX) + w2 > maxWidth) {
                    emit(line());
                    if (stopped) break;
                    lineStart = lineEnd;
                    width = 0.0f;
                    glyphs = 0;
                    prev = 0;
                    w2 = GlyphWidth(cp, prev);
                }
                width += (glyphs > 0 ? static_cast<float>(style_.spacingX) : 0.0f) + w2;
            } else {
                width = grown;
            }
            // Taken before lineEnd moves past this character, so a break set from it falls in
            // front of the character.
            const std::size_t lineSize = lineEnd - lineStart;
            if (cp == ' ') {
                breakAt = lineSize;
            } else if (BitmapFont::IsWide(cp)) {
                if (glyphs > 0) breakAt = lineSize;
            } else if (BitmapFont::IsWide(prev) && glyphs > 0) {
                breakAt = lineSize;
            }
            lineEnd = i;
            ++glyphs;
            prev = cp;
            // Now that lineEnd has moved, this break falls behind the wide character, which allows
            // a line to end on either side of it.
            if (BitmapFont::IsWide(cp)) breakAt = lineEnd - lineStart;
        }
        // Also runs for an empty paragraph, which keeps blank lines in the text. Trailing spaces
        // are not trimmed here.
        emit(line());
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

std::vector<TextMeasure::GlyphPlace> TextMeasure::Layout(std::string_view text) const {
    std::vector<GlyphPlace> out;
    float x = 0.0f;
    int line = 0;
    int glyphs = 0;
    char32_t prev = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t t = TagLength(text, i, style_.markup)) {
            i += t;
            continue;
        }
        // Remembered before decoding moves i, so that byteIndex points at the character's first
        // byte.
        const std::size_t s = i;
        const char32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            ++line;
            x = 0.0f;
            glyphs = 0;
            prev = 0;
            continue;
        }
        if (BitmapFont::IsZeroWidth(cp)) continue;
        if (glyphs > 0) x += static_cast<float>(style_.spacingX);
        GlyphPlace g;
        g.byteIndex = s;
        g.byteLength = i - s;
        g.advance = GlyphWidth(cp, prev);
        g.x = x;
        // Gives the top of the line relative to the top of the block, with y growing upwards: for
        // line height 20 and spacing 4, the second line is at -24.
        g.y = -(lineHeight_ + static_cast<float>(style_.spacingY)) * static_cast<float>(line);
        g.line = line;
        out.push_back(g);
        x += g.advance;
        prev = cp;
        ++glyphs;
    }
    return out;
}

}  // namespace stage
