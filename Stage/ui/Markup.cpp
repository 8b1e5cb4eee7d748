/*
 * Reads inline tags out of label text and turns the text into plain text, styled runs or link
 * lookups. ReadTag alone decides what counts as a tag; Strip and Parse both walk the text with it,
 * so a run's start offset matches the stripped text byte for byte. UrlAt builds on Parse, and
 * Escape works from the other side by breaking up any bracket that could open a tag.
 */
#include "Stage/ui/Markup.h"

#include <array>

namespace stage {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

struct Simple {
    std::string_view body;
    Markup::TagKind kind;
};

// Bodies are compared whole and by exact case, so "[B]" stays ordinary text.
constexpr std::array<Simple, 14> kSimple{{
    {"-", Markup::TagKind::ColourEnd},
    {"b", Markup::TagKind::Bold},
    {"/b", Markup::TagKind::BoldEnd},
    {"i", Markup::TagKind::Italic},
    {"/i", Markup::TagKind::ItalicEnd},
    {"u", Markup::TagKind::Underline},
    {"/u", Markup::TagKind::UnderlineEnd},
    {"s", Markup::TagKind::Strike},
    {"/s", Markup::TagKind::StrikeEnd},
    {"sub", Markup::TagKind::Sub},
    {"/sub", Markup::TagKind::SubEnd},
    {"sup", Markup::TagKind::Sup},
    {"/sup", Markup::TagKind::SupEnd},
    {"/url", Markup::TagKind::UrlEnd},
}};

}  // namespace

std::optional<Markup::Tag> Markup::ReadTag(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text[pos] != '[') return std::nullopt;
    // Tags are short; bounding the search keeps a text full of '[' linear.
    const std::string_view window = text.substr(pos + 1, kMaxTagLength);
    // The closing bracket must lie inside the window too, so the longest body is one byte less
    // than kMaxTagLength. For "[b]x" at 0 the window is "b]x", rel is 1, close is 2, the body is
    // "b" and the length is 3.
    const std::size_t rel = window.find(']');
    if (rel == std::string_view::npos) return std::nullopt;
    const std::size_t close = pos + 1 + rel;
    const std::string_view body = text.substr(pos + 1, close - pos - 1);
    Tag tag;
    tag.length = body.size() + 2;
    for (const Simple& s : kSimple) {
        if (body == s.body) {
            tag.kind = s.kind;
            return tag;
        }
    }
    // Seven digits, or any character that is not a hex digit, fall through and leave the brackets
    // as text.
    if (body.size() == 6 || body.size() == 8) {
        bool hex = true;
        for (char c : body) hex = hex && IsHex(c);
        if (hex && Colour::TryParseHex(std::string(body), tag.colour)) {
            tag.kind = TagKind::Colour;
            tag.hasAlpha = body.size() == 8;
            return tag;
        }
    }
    // An address of at least one byte is required, so "[url=]" is not a tag.
    if (body.size() > 4 && body.substr(0, 4) == "url=") {
        tag.kind = TagKind::Url;
        tag.url = std::string(body.substr(4));
        return tag;
    }
    return std::nullopt;
}

std::string Markup::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            if (auto tag = ReadTag(text, i)) {
                i += tag->length;
                continue;
            }
        }
        // A bracket that opens no tag is copied alone and reading goes on at the next byte. "[[b]"
        // therefore strips to "[": the first bracket is text and the second starts a tag.
        out.push_back(text[i++]);
    }
    return out;
}

std::string Markup::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    EscapeInto(out, text);
    return out;
}

void Markup::EscapeInto(std::string& out, std::string_view text) {
    static constexpr std::string_view kJoiner = "\xE2\x80\x8D";
    out.clear();
    for (const char c : text) {
        out.push_back(c);
        // The joiner is three bytes in UTF-8 and becomes the start of the body, which then matches
        // no tag. "[b]" grows from 3 bytes to 6, so the room reserved by Escape may be exceeded.
        if (c == '[') out.append(kJoiner);
    }
}

std::vector<Markup::Run> Markup::Parse(std::string_view text, const Colour& base) {
    std::vector<Run> runs;
    // The colour stack has the base at the bottom; its top is the current colour.
    std::vector<Colour> colours{base};
    Run cur;
    cur.colour = base;
    std::size_t stripped = 0;
    // Closes the current run and starts the next at the stripped offset, keeping the look. Empty
    // text adds no run, so adjacent tags leave no gaps: "a[b]bc[/b]" gives "a" at 0 and a bold
    // "bc" at 1.
    auto flush = [&] {
        if (!cur.text.empty()) runs.push_back(cur);
        cur.text.clear();
        cur.start = stripped;
    };
    for (std::size_t i = 0; i < text.size();) {
        std::optional<Tag> tag;
        if (text[i] == '[') tag = ReadTag(text, i);
        if (!tag) {
            cur.text.push_back(text[i++]);
            ++stripped;
            continue;
        }
        i += tag->length;
        // Must come before the switch, so that the text gathered so far keeps the look it had
        // before this tag.
        flush();
        switch (tag->kind) {
            case TagKind::Colour: {
                Colour c = tag->colour;
                // Six digits change the hue only: inside text of alpha 0.5, "[ff0000]" gives red
                // at alpha 0.5.
                if (!tag->hasAlpha) c.a = colours.back().a;
                colours.push_back(c);
                cur.colour = c;
                break;
            }
            case TagKind::ColourEnd:
                if (colours.size() > 1) colours.pop_back();
                cur.colour = colours.back();
                break;
            case TagKind::Bold: cur.bold = true; break;
            // Styles are flags and do not nest; one end tag closes any number of starts, so in
            // "[b][b]x[/b]y" the y is not bold.
            case TagKind::BoldEnd: cur.bold = false; break;
            case TagKind::Italic: cur.italic = true; break;
            case TagKind::ItalicEnd: cur.italic = false; break;
            case TagKind::Underline: cur.underline = true; break;
            case TagKind::UnderlineEnd: cur.underline = false; break;
            case TagKind::Strike: cur.strike = true; break;
            case TagKind::StrikeEnd: cur.strike = false; break;
            case TagKind::Sub: cur.script = -1; break;
            case TagKind::Sup: cur.script = 1; break;
            // Both scripts share one value, so either end tag returns to normal text whichever of
            // them was open.
            case TagKind::SubEnd:
            case TagKind::SupEnd: cur.script = 0; break;
            case TagKind::Url: cur.url = tag->url; break;
            case TagKind::UrlEnd: cur.url.clear(); break;
        }
    }
    flush();
    return runs;
}

std::string Markup::EncodeColour(const Colour& c, bool withAlpha) { return "[" + c.ToHex(withAlpha) + "]"; }

std::string Markup::UrlAt(std::string_view text, std::size_t strippedIndex) {
    // Parses the whole text on each call. An index at or past the end of the stripped text matches
    // no run and gives an empty link.
    for (const Run& r : Parse(text)) {
        if (strippedIndex >= r.start && strippedIndex < r.start + r.text.size()) return r.url;
    }
    return {};
}

}  // namespace stage
