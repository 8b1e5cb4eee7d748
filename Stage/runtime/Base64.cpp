/*
 * Converts bytes to Base64 text and back. Both directions share one alphabet: the encoder indexes
 * it directly, and the decoder uses a reverse table built from it at compile time. Encoding works
 * on groups of three bytes, while decoding strips whitespace, checks length and padding, and then
 * streams six bits per character through an accumulator.
 */
#include "Stage/runtime/Base64.h"

#include <algorithm>
#include <array>

namespace stage {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks a character outside the alphabet; 0 could not, being the value of 'A'.
    for (auto& v : table) {
        v = -1;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        // The cast keeps the index from going negative where char is signed; the lookup in
        // FromBase64 casts the same way.
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Exact final length, rounding up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes become one 24-bit number, cut into four 6-bit indexes: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, or "TWFu".
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) |
                                std::uint32_t{bytes[i + 2]};
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // The missing low bits are zero: "M" alone gives "TQ==", and "Ma" gives "TWE=".
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    // The text without its skipped characters; copied only when it has any.
    std::string kept;
    // This view may point into kept, which is therefore declared at function level to outlive it.
    std::string_view compact = text;
    if (std::any_of(text.begin(), text.end(), IsSkipped)) {
        kept.reserve(text.size());
        for (char c : text) {
            if (!IsSkipped(c)) {
                kept += c;
            }
        }
        compact = kept;
    }
    // Empty text passes this test and decodes to an empty vector, not to nullopt.
    if (compact.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!compact.empty() && compact.back() == '=') {
        // At most two "=" count as padding; a third stays among the data characters and is refused
        // by the table lookup.
        padding = (compact.size() >= 2 && compact[compact.size() - 2] == '=') ? 2 : 1;
    }
    std::vector<std::uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    const std::size_t dataChars = compact.size() - padding;
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const std::int8_t v = kDecode[static_cast<unsigned char>(compact[i])];
        if (v < 0) {
            return std::nullopt;  // includes a "=" before the end
        }
        // Older bits fall off the top of acc harmlessly, because at most the low 12 are still
        // needed. For "TWFu", bits goes 6, 12, 10, 8 and a byte leaves on each of the last three.
        // Bits left over before padding are dropped.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace stage
