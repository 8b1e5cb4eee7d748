#pragma once
// RGBA colours: Colour with float channels (0..1), Colour32 with bytes.

#include <cstdint>
#include <string>

namespace stage {

struct Colour32;

struct Colour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static constexpr Colour White() { return {1, 1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0, 1}; }
    static constexpr Colour Clear() { return {0, 0, 0, 0}; }
    static constexpr Colour Red() { return {1, 0, 0, 1}; }
    static constexpr Colour Green() { return {0, 1, 0, 1}; }
    static constexpr Colour Blue() { return {0, 0, 1, 1}; }

    static Colour Lerp(const Colour& a, const Colour& b, float t);
    Colour32 ToColour32() const;
    // "RRGGBB" or "RRGGBBAA" hex text (either case, optional leading '#');
    // false and the colour unchanged for anything else.
    static bool TryParseHex(const std::string& text, Colour& out);
    // Upper-case "RRGGBB" (or "RRGGBBAA" when withAlpha).
    std::string ToHex(bool withAlpha = false) const;

    bool operator==(const Colour&) const = default;
    Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Colour operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

struct Colour32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    Colour ToColour() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Colour32&) const = default;
};

}  // namespace stage
