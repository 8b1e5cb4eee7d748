#include "Stage/math/Colour.h"

#include <cmath>

namespace stage {

namespace {
// Clamped to 0..1, times 255, rounded half to even: the engine's conversion
// of float colours to bytes (0.5 becomes 128, and every byte read back as a
// float converts to the same byte again).
std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Colour Colour::Lerp(const Colour& a, const Colour& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour32 Colour::ToColour32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

bool Colour::TryParseHex(const std::string& text, Colour& out) {
    std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
    const std::size_t n = text.size() - start;
    if (n != 6 && n != 8) return false;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(text[start + 2 * i]);
        const int lo = HexDigit(text[start + 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Colour32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColour();
    return true;
}

std::string Colour::ToHex(bool withAlpha) const {
    static const char* digits = "0123456789ABCDEF";
    const Colour32 c = ToColour32();
    const std::uint8_t parts[4] = {c.r, c.g, c.b, c.a};
    std::string s;
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        s += digits[parts[i] >> 4];
        s += digits[parts[i] & 15];
    }
    return s;
}

}  // namespace stage
