/*
 * Steps through PNG chunks one after another from just past the signature, testing bounds before
 * the bytes are read and then the checksum. The first bad chunk ends the walk with a reason fit
 * for a log. Reading the claimed size is independent and needs no earlier walk.
 */
#include "Stage/render/PngChunks.h"

#include <zlib.h>

#include <cstring>

namespace stage {

namespace {
constexpr std::size_t kSignature = 8;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}
}  // namespace

std::optional<std::string> PngChunks::Check(std::span<const std::uint8_t> b) {
    std::size_t at = kSignature;
    while (at < b.size()) {
        const std::size_t left = b.size() - at;
        if (left < 8) return "a chunk runs past the end";
        const std::uint32_t length = BigEndian32(b.data() + at);
        const std::uint8_t* type = b.data() + at + 4;
        std::string name(reinterpret_cast<const char*>(type), 4);
        for (char& c : name) {
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) c = '?';  // types are letters; the rest goes to logs
        }
        // Testing left < 12 first keeps left - 12 from wrapping below zero.
        if (length > 0x7FFFFFFFu || left < 12 || left - 12 < length) return "chunk " + name + " runs past the end";
        // The checksum covers the type as well as the data, hence length + 4.
        const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), type, length + 4));
        if (crc != BigEndian32(type + 4 + length)) return "chunk " + name + " fails its checksum";
        if (length == 0 && name == "IDAT") return "an empty image-data chunk";
        // Length, type and checksum take 12 bytes: a 13-byte header chunk at 8 moves the walk to
        // 33.
        at += 12 + static_cast<std::size_t>(length);
        if (name == "IEND") break;
    }
    return std::nullopt;
}

std::optional<PngChunks::Size> PngChunks::HeaderSize(std::span<const std::uint8_t> b) {
    if (b.size() < kSignature + 16 || std::memcmp(b.data() + kSignature + 4, "IHDR", 4) != 0) return std::nullopt;
    return Size{BigEndian32(b.data() + kSignature + 8), BigEndian32(b.data() + kSignature + 12)};
}

}  // namespace stage
