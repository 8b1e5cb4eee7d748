#pragma once
// A bitmap font's metrics: native size, line height and per-character
// advances (with optional kerning). Nothing is drawn, but every width a label
// reports comes from here, so the numbers are fixed and the same on every
// machine.
//
// A character without a glyph (and every character of the built-in font,
// which has no glyphs at all) takes the built-in advance at the font's size:
//   - zero for control characters, zero-width marks and combining marks;
//   - the full size for East Asian wide and full-width characters (CJK,
//     kana, hangul, full-width forms);
//   - half the size for everything else (Latin, digits, punctuation, space).
//
// Document form ("format": "stage.font/1"):
//   { "format": "stage.font/1", "name": "Main", "size": 20, "lineHeight": 24,
//     "baseline": 18, "defaultAdvance": 10,
//     "glyphs": [ { "char": "A", "advance": 12, "width": 11, "height": 14,
//                   "x": 0, "y": 0 }, { "code": 8364, "advance": 12 } ],
//     "kerning": [ ["A", "V", -2] ] }

#include "Stage/core/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace stage {

class BitmapFont : public Asset {
public:
    static constexpr const char* kFormat = "stage.font/1";
    static constexpr int kBuiltInSize = 16;
    static constexpr int kMaxSize = 1024;
    static constexpr std::size_t kMaxGlyphs = 200000;

    struct Glyph {
        float advance = 0.0f;
        int width = 0;
        int height = 0;
        int offsetX = 0;
        int offsetY = 0;
    };

    // Sizes outside 1..kMaxSize are refused (logged) and the built-in size
    // used; a line height below 1 becomes the size.
    BitmapFont(std::string name, int size, int lineHeight = 0);

    // The font that labels use when theirs is missing.
    static std::shared_ptr<const BitmapFont> BuiltIn();
    // Null (with a logged error) for a document that is not a font.
    static std::shared_ptr<BitmapFont> FromDocument(const nlohmann::json& doc, const std::string& name);
    static std::shared_ptr<BitmapFont> FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name);

    int Size() const { return size_; }
    int LineHeight() const { return lineHeight_; }
    int Baseline() const { return baseline_; }
    void SetBaseline(int b) { baseline_ = b; }
    bool HasGlyphs() const { return !glyphs_.empty(); }
    std::size_t GlyphCount() const { return glyphs_.size(); }

    void SetGlyph(char32_t cp, const Glyph& g) { glyphs_[cp] = g; }
    const Glyph* FindGlyph(char32_t cp) const;
    void SetKerning(char32_t first, char32_t second, float amount);
    float Kerning(char32_t first, char32_t second) const;
    // Advance of a character missing from the glyph table; unset: the
    // built-in rule at this font's size.
    void SetDefaultAdvance(std::optional<float> a) { defaultAdvance_ = a; }

    // The advance of one character at the font's own size.
    float Advance(char32_t cp) const;

    // The built-in rule above.
    static float BuiltInAdvance(char32_t cp, float size);
    static bool IsWide(char32_t cp);
    static bool IsZeroWidth(char32_t cp);

private:
    int size_;
    int lineHeight_;
    int baseline_;
    std::optional<float> defaultAdvance_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace stage
