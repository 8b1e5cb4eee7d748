#include "Stage/render/JpegSegments.h"

namespace stage {

namespace {

constexpr std::uint8_t kSoi = 0xD8;
constexpr std::uint8_t kEoi = 0xD9;
constexpr std::uint8_t kDht = 0xC4;

// Markers without a length; 0x00 is a stuffed 0xFF of entropy-coded data.
bool Standalone(std::uint8_t m) { return m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7) || m == kSoi; }

// The tables of one DHT segment body: per table a class and id byte, 16
// counts and as many symbols as the counts add up to (at most 256).
std::optional<std::string> CheckTables(std::span<const std::uint8_t> body) {
    std::size_t at = 0;
    while (at < body.size()) {
        if (body.size() - at < 17) return "a Huffman table segment ends inside a table's counts";
        unsigned symbols = 0;
        for (std::size_t i = 1; i <= 16; ++i) symbols += body[at + i];
        if (symbols > 256) return "a Huffman table of " + std::to_string(symbols) + " symbols (at most 256)";
        at += 17;
        if (body.size() - at < symbols) return "a Huffman table segment ends inside a table's symbols";
        at += symbols;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> JpegSegments::Check(std::span<const std::uint8_t> b) {
    if (b.size() < 2 || b[0] != 0xFF || b[1] != kSoi) return "no start-of-image marker";
    std::size_t at = 2;
    while (at < b.size()) {
        // The decoder looks past any other byte for the next marker, in
        // entropy-coded data and in padding alike; so does this walk.
        if (b[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes before a marker
        if (at >= b.size()) break;
        const std::uint8_t marker = b[at++];
        if (marker == kEoi) break;
        if (Standalone(marker)) continue;
        if (b.size() - at < 2) return "a segment length runs past the end";
        const std::size_t length = (static_cast<std::size_t>(b[at]) << 8) | b[at + 1];
        if (length < 2 || length > b.size() - at) return "a segment length runs past the end";
        if (marker == kDht) {
            if (auto why = CheckTables(b.subspan(at + 2, length - 2))) return why;
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace stage
