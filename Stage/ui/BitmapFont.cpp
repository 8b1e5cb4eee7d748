/*
 * Builds font metrics from JSON and answers how far each character advances. FromBytes parses and
 * hands over to FromDocument, which refuses the whole font for a bad header or glyph list but
 * merely drops single bad entries. Lookups then fall through from the glyph table to the default
 * advance and last to a rule based on code point ranges. That rule needs no data, so a font
 * without glyphs still measures text.
 */
#include "Stage/ui/BitmapFont.h"

#include "Stage/runtime/Utf8.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>

namespace stage {

namespace {

// The first character fills the high 32 bits and the second the low ones, so order counts: A
// (0x41) then V (0x56) gives 0x4100000056, and V then A is another key.
std::uint64_t PairKey(char32_t a, char32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

// One character of a "char" field, or the "code" number.
std::optional<char32_t> ReadChar(const nlohmann::json& j, const char* charKey, const char* codeKey) {
    if (auto it = j.find(charKey); it != j.end() && it->is_string()) {
        const std::string s = it->get<std::string>();
        // Validated before decoding. A string field that fails here does not fall back to the code
        // number.
        if (s.empty() || !IsValidUtf8(s)) return std::nullopt;
        std::size_t pos = 0;
        const char32_t cp = NextCodePoint(s, pos);
        // Bytes left after one code point mean the string held more than one character, which no
        // single glyph can stand for.
        if (pos != s.size()) return std::nullopt;
        return cp;
    }
    if (auto it = j.find(codeKey); it != j.end() && it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v < 0 || v > 0x10FFFF) return std::nullopt;
        return static_cast<char32_t>(v);
    }
    return std::nullopt;
}

std::optional<char32_t> ReadPairChar(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.empty() || !IsValidUtf8(s)) return std::nullopt;
        std::size_t pos = 0;
        const char32_t cp = NextCodePoint(s, pos);
        if (pos != s.size()) return std::nullopt;
        return cp;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= 0 && v <= 0x10FFFF) return static_cast<char32_t>(v);
    }
    return std::nullopt;
}

// Both bounds are exclusive. The range also keeps IntOr's cast to int defined, since converting an
// infinite or huge double is not.
bool SaneMetric(double v) { return std::isfinite(v) && v > -10000.0 && v < 10000.0; }

int IntOr(const nlohmann::json& j, const char* key, int def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return def;
    const double v = it->get<double>();
    if (!SaneMetric(v)) return def;
    // Truncates toward zero: 12.7 gives 12 and -2.9 gives -2.
    return static_cast<int>(v);
}

}  // namespace

BitmapFont::BitmapFont(std::string name, int size, int lineHeight) : Asset(std::move(name)) {
    if (size < 1 || size > kMaxSize) {
        spdlog::error("Font {}: size {} is not 1..{}; the built-in size is used", Name(), size, kMaxSize);
        size = kBuiltInSize;
    }
    size_ = size;
    // The default of 0 falls outside 1..4096 and so becomes the size; this uses the corrected
    // size, not the argument's.
    lineHeight_ = lineHeight >= 1 && lineHeight <= 4 * kMaxSize ? lineHeight : size;
    baseline_ = size;
}

std::shared_ptr<const BitmapFont> BitmapFont::BuiltIn() {
    static const std::shared_ptr<const BitmapFont> font = std::make_shared<BitmapFont>("BuiltIn", kBuiltInSize);
    return font;
}

bool BitmapFont::IsZeroWidth(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0x0300 && cp <= 0x036F) ||
           (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF || (cp >= 0xFE00 && cp <= 0xFE0F);
}

bool BitmapFont::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) || (cp >= 0x3041 && cp <= 0x33FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) ||
           (cp >= 0x20000 && cp <= 0x3FFFD);
}

// At size 16, A advances 8, the kana U+3042 advances 16 and the combining accent U+0301 advances
// 0.
float BitmapFont::BuiltInAdvance(char32_t cp, float size) {
    if (IsZeroWidth(cp)) return 0.0f;
    if (IsWide(cp)) return size;
    return size * 0.5f;
}

const BitmapFont::Glyph* BitmapFont::FindGlyph(char32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? nullptr : &it->second;
}

void BitmapFont::SetKerning(char32_t first, char32_t second, float amount) { kerning_[PairKey(first, second)] = amount; }

float BitmapFont::Kerning(char32_t first, char32_t second) const {
    if (kerning_.empty()) return 0.0f;
    auto it = kerning_.find(PairKey(first, second));
    return it == kerning_.end() ? 0.0f : it->second;
}

// A glyph wins even for a character that would otherwise have no width. The zero-width test comes
// before the default advance, so combining marks do not widen text; wide characters do take the
// default. At size 20 a CJK character without a glyph gives 20, but 10 when defaultAdvance is 10.
float BitmapFont::Advance(char32_t cp) const {
    if (const Glyph* g = FindGlyph(cp)) return g->advance;
    if (IsZeroWidth(cp)) return 0.0f;
    if (defaultAdvance_) return *defaultAdvance_;
    return BuiltInAdvance(cp, static_cast<float>(size_));
}

std::shared_ptr<BitmapFont> BitmapFont::FromDocument(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) {
        spdlog::error("Font {}: not a JSON object", name);
        return nullptr;
    }
    auto fmt = doc.find("format");
    if (fmt == doc.end() || !fmt->is_string() || fmt->get<std::string>() != kFormat) {
        spdlog::error("Font {}: format is not \"{}\"", name, kFormat);
        return nullptr;
    }
    auto sizeIt = doc.find("size");
    // The range is tested on 64 bits, before the cast to int below, so 4294967312 is refused
    // rather than cut down to 16. The type test must come first, because get throws on a value of
    // the wrong type such as a string.
    if (sizeIt == doc.end() || !sizeIt->is_number_integer() || sizeIt->get<std::int64_t>() < 1 ||
        sizeIt->get<std::int64_t>() > kMaxSize) {
        spdlog::error("Font {}: size missing or not 1..{}", name, kMaxSize);
        return nullptr;
    }
    // A non-empty name in the document replaces the caller's for the font, while the log lines
    // here keep the caller's.
    std::string fontName = name;
    if (auto it = doc.find("name"); it != doc.end() && it->is_string() && !it->get<std::string>().empty()) {
        fontName = it->get<std::string>();
    }
    const int size = static_cast<int>(sizeIt->get<std::int64_t>());
    auto font = std::make_shared<BitmapFont>(fontName, size, IntOr(doc, "lineHeight", size));
    font->SetBaseline(IntOr(doc, "baseline", size));
    // A bad value is logged and left unset, so Advance goes on to the built-in rule; zero is
    // accepted.
    if (auto it = doc.find("defaultAdvance"); it != doc.end()) {
        if (it->is_number() && SaneMetric(it->get<double>()) && it->get<double>() >= 0.0) {
            font->SetDefaultAdvance(it->get<float>());
        } else {
            spdlog::error("Font {}: defaultAdvance is not a sane number; ignored", name);
        }
    }
    if (auto it = doc.find("glyphs"); it != doc.end()) {
        if (!it->is_array() || it->size() > kMaxGlyphs) {
            spdlog::error("Font {}: glyphs is not a list of at most {} entries", name, kMaxGlyphs);
            return nullptr;
        }
        std::size_t index = 0;
        for (const auto& g : *it) {
            // Counted before any entry is skipped, so the logged number is the entry's place in
            // the list, from 1.
            ++index;
            const auto cp = g.is_object() ? ReadChar(g, "char", "code") : std::nullopt;
            // An entry that is not an object gets no character, and the test of cp then ends the
            // condition before adv is read.
            auto adv = g.is_object() ? g.find("advance") : g.end();
            if (!cp || adv == g.end() || !adv->is_number() || !SaneMetric(adv->get<double>())) {
                spdlog::error("Font {}: glyph {} has no character or advance; left out", name, index);
                continue;
            }
            Glyph glyph;
            glyph.advance = adv->get<float>();
            glyph.width = IntOr(g, "width", 0);
            glyph.height = IntOr(g, "height", 0);
            glyph.offsetX = IntOr(g, "x", 0);
            glyph.offsetY = IntOr(g, "y", 0);
            // A character listed twice keeps its last entry.
            font->SetGlyph(*cp, glyph);
        }
    }
    if (auto it = doc.find("kerning"); it != doc.end() && it->is_array()) {
        for (const auto& k : *it) {
            // The size is checked before k[2] is touched, and the number test comes before get.
            if (!k.is_array() || k.size() != 3 || !k[2].is_number() || !SaneMetric(k[2].get<double>())) {
                spdlog::error("Font {}: a kerning entry is not [first, second, amount]; left out", name);
                continue;
            }
            const auto a = ReadPairChar(k[0]);
            const auto b = ReadPairChar(k[1]);
            if (!a || !b) {
                spdlog::error("Font {}: a kerning entry names no character; left out", name);
                continue;
            }
            font->SetKerning(*a, *b, k[2].get<float>());
        }
    }
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // The last argument turns exceptions off: malformed input yields a discarded value, tested
    // next, instead of a throw.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) {
        spdlog::error("Font {}: not valid JSON", name);
        return nullptr;
    }
    return FromDocument(doc, name);
}

}  // namespace stage
