#pragma once
// A 128-bit identifier in two unsigned 64-bit halves, _a (high) and _b (low).
// Text form: _a and _b as 16 lower-case hexadecimal digits each, joined by
// "-". Parsing takes 32 hexadecimal digits in either case with dashes
// anywhere; a malformed text raises stage::FormatError, which TryParse turns
// into an empty result.

#include <array>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class LorvikGuid {
public:
    static constexpr std::string_view hex = "0123456789ABCDEF";

    LorvikGuid() = default;
    LorvikGuid(std::uint64_t a, std::uint64_t b) : _a(a), _b(b) {}
    // _a from bytes 0..7 and _b from bytes 8..15, each little-endian; fewer
    // than 16 bytes raises stage::IndexOutOfRangeError.
    explicit LorvikGuid(std::span<const std::uint8_t> bytes);
    // As Parse.
    explicit LorvikGuid(std::string_view str);

    static LorvikGuid Parse(std::string_view input);
    static std::optional<LorvikGuid> TryParse(std::string_view input);

    // 16 bytes from the class's shared random source.
    static LorvikGuid RandomGenerate();
    // Replaces the random source (tests); an empty function restores the
    // default, which draws from OpenSSL's generator.
    using RandomSource = std::function<void(std::span<std::uint8_t>)>;
    static void SetRandomSource(RandomSource source);

    std::string ToString() const;
    std::array<std::uint8_t, 16> ToByteArray() const;

    bool operator==(const LorvikGuid& other) const = default;
    bool Equals(const LorvikGuid* other) const { return other != nullptr && *this == *other; }

    // Both the low 32 bits of _a.
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(_a)); }
    std::uint32_t GetUidCode() const { return static_cast<std::uint32_t>(_a); }

    std::uint64_t High() const { return _a; }
    std::uint64_t Low() const { return _b; }

private:
    std::uint64_t _a = 0;
    std::uint64_t _b = 0;
};

template <>
struct std::hash<LorvikGuid> {
    std::size_t operator()(const LorvikGuid& g) const noexcept {
        return std::hash<std::uint64_t>{}(g.High() ^ (g.Low() * 0x9E3779B97F4A7C15ull));
    }
};
