/*
 * Makes, parses and prints 128-bit identifiers. Text and byte forms both end up in the two 64-bit
 * halves, but in different orders: text puts the highest digit of each half first, the byte form
 * its lowest byte. Random identifiers are 16 bytes from the replaceable shared source, or from
 * DefaultRandom while that source is empty, passed through the byte constructor.
 */
#include "Utilites/Crypto/LorvikGuid.h"

#include "Stage/core/CryptoLibrary.h"
#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"

#include <random>

namespace {

// A function-local static is built on first use, so the source can be set or drawn from even
// during static initialisation elsewhere.
LorvikGuid::RandomSource& Source() {
    static LorvikGuid::RandomSource source;
    return source;
}

void DefaultRandom(std::span<std::uint8_t> out) {
    if (stage::RandomBytes(out.data(), out.size())) {
        return;
    }
    // OpenSSL's generator is not seeded: fall back rather than hand out a
    // constant identifier.
    DebugCustom::LogError("LorvikGuid: RAND_bytes failed, using std::random_device");
    static std::random_device device;
    for (auto& b : out) {
        b = static_cast<std::uint8_t>(device());
    }
}

// Starts at the highest index so that byte 0 ends up lowest: the bytes 01 02 followed by six zeros
// give 0x0201. The span must hold at least 8 bytes.
std::uint64_t ReadLittle(std::span<const std::uint8_t> b) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | b[static_cast<std::size_t>(i)];
    }
    return v;
}

void WriteLittle(std::uint64_t v, std::uint8_t* out) {
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// Goes from the top four bits down and keeps leading zeros, so 255 becomes "00000000000000ff" and
// each half has a fixed width.
void AppendHex16(std::string& out, std::uint64_t v) {
    static constexpr char kLower[] = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4) {
        out += kLower[(v >> shift) & 15];
    }
}

}  // namespace

LorvikGuid::LorvikGuid(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 16) {
        throw stage::IndexOutOfRangeError("Index was outside the bounds of the array.");
    }
    _a = ReadLittle(bytes.subspan(0, 8));
    _b = ReadLittle(bytes.subspan(8, 8));
}

LorvikGuid::LorvikGuid(std::string_view str) : LorvikGuid(Parse(str)) {}

LorvikGuid LorvikGuid::Parse(std::string_view input) {
    // The length the system checks is that of its text type: UTF-16 units.
    if (stage::Utf16Length(input) < 32) {
        throw stage::FormatError("Invalid Guid format");
    }
    std::uint64_t halves[2] = {0, 0};
    int digits = 0;
    std::size_t pos = 0;
    while (digits < 32 && pos < input.size()) {
        const char32_t cp = stage::NextCodePoint(input, pos);
        if (cp == U'-') {
            continue;
        }
        char32_t upper = cp;
        if (upper >= U'a' && upper <= U'z') {
            upper = upper - U'a' + U'A';
        }
        // The range test must come before the cast: U+0141 cut down to one byte would be 0x41 and
        // pass for the digit "A".
        const std::size_t value = upper < 128 ? hex.find(static_cast<char>(upper)) : std::string_view::npos;
        if (value == std::string_view::npos) {
            std::string shown;
            // A character outside the basic plane is met as a lone surrogate,
            // which reads back as U+FFFD.
            stage::AppendUtf8(shown, cp > 0xFFFF ? U'\uFFFD' : cp);
            throw stage::FormatError("Invalid Guid format : " + shown + " is not a hexadecimal character");
        }
        // Digits 0 to 15 fill the high half and 16 to 31 the low one; each digit moves the earlier
        // ones up by four bits.
        std::uint64_t& half = halves[digits / 16];
        half = (half << 4) | static_cast<std::uint64_t>(value);
        ++digits;
    }
    if (digits < 32) {
        throw stage::FormatError("Invalid Guid format. String too short");
    }
    return LorvikGuid(halves[0], halves[1]);
}

std::optional<LorvikGuid> LorvikGuid::TryParse(std::string_view input) {
    try {
        return Parse(input);
    } catch (const stage::FormatError&) {
        return std::nullopt;
    }
}

LorvikGuid LorvikGuid::RandomGenerate() {
    std::array<std::uint8_t, 16> bytes{};
    if (Source()) {
        Source()(bytes);
    } else {
        DefaultRandom(bytes);
    }
    return LorvikGuid(std::span<const std::uint8_t>(bytes));
}

void LorvikGuid::SetRandomSource(RandomSource source) { Source() = std::move(source); }

std::string LorvikGuid::ToString() const {
    std::string out;
    out.reserve(33);
    AppendHex16(out, _a);
    out += '-';
    AppendHex16(out, _b);
    return out;
}

// The inverse of the byte constructor: with _a equal to 1 the first byte is 1, whereas the text
// form starts with fifteen zeros.
std::array<std::uint8_t, 16> LorvikGuid::ToByteArray() const {
    std::array<std::uint8_t, 16> out{};
    WriteLittle(_a, out.data());
    WriteLittle(_b, out.data() + 8);
    return out;
}
