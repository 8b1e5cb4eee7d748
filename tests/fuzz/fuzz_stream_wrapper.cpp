// Typed reads of the stream over outside bytes, in an order the input picks.
// The first byte n: the next 2n bytes are n operations (a kind and an
// argument); the rest is the stream's bytes. The same operations run over
// the bytes as an array, as a stream in memory and as a file (the save's
// form), and the three must agree.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Utilites/Streams/FileByteStream.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

namespace {

struct Vec4 {
    // All components start at zero, so a read that leaves one untouched still compares equal
    // across the three streams.
    float x = 0, y = 0, z = 0, w = 0;
};
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

// What one operation saw, compared between the two forms.
struct Seen {
    std::int64_t result = 0;
    std::uint64_t bits = 0;
    std::vector<std::uint8_t> bytes;
    // Equality is memberwise, so a kind that leaves a member unset compares its default.
    bool operator==(const Seen&) const = default;
};

// Floats are compared by bit pattern: a NaN then equals the same NaN, and -0 differs from +0,
// neither of which holds with a float comparison.
std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Performs one operation at the stream's present state and records its outcome. Any kind byte is
// valid, since it is reduced modulo 16: 35 runs case 3, and 15 is the one remainder left to the
// default.
Seen Run(StreamWrapper& s, std::uint8_t kind, std::int8_t arg) {
    Seen seen;
    switch (kind % 16) {
        case 0: {
            std::uint8_t b = 0;
            seen.result = s.ReadByte(b);
            seen.bits = b;
            break;
        }
        case 1: {
            bool b = false;
            seen.result = s.ReadBool(b);
            seen.bits = b;
            break;
        }
        case 2: {
            std::uint16_t v = 0;
            seen.result = s.ReadUShort(v);
            seen.bits = v;
            break;
        }
        case 3: {
            std::int32_t v = 0;
            seen.result = s.ReadInt(v);
            seen.bits = static_cast<std::uint32_t>(v);
            break;
        }
        case 4: {
            std::uint32_t v = 0;
            seen.result = s.ReadUInt(v);
            seen.bits = v;
            break;
        }
        case 5: {
            std::int64_t v = 0;
            seen.result = s.ReadLong(v);
            seen.bits = static_cast<std::uint64_t>(v);
            break;
        }
        case 6: {
            float v = 0;
            seen.result = s.ReadFloat(v);
            seen.bits = Bits(v);
            break;
        }
        case 7: {
            Vec4 v;
            s.ReadVector4(v);
            // x fills the low 32 bits and w the high 32, so neither disturbs the other.
            seen.bits = Bits(v.x) ^ (static_cast<std::uint64_t>(Bits(v.w)) << 32);
            break;
        }
        case 8: {
            Color c;
            s.ReadColor(c);
            seen.bits = Bits(c.r) ^ (static_cast<std::uint64_t>(Bits(c.a)) << 32);
            break;
        }
        case 9: {
            stage::NullableString text;
            seen.result = s.ReadString(text);
            seen.bits = text.IsNull();
            seen.bytes.assign(text.Value().begin(), text.Value().end());
            break;
        }
        case 10:
            // The product is an int, so the move ranges from -384 to 381 and may point before the
            // start or past the end.
            s.Offset(arg * 3);
            break;
        case 11:
            // The same byte serves signed and unsigned: -1 gives the position one before the
            // current one, with 255 as the second argument.
            seen.bytes = s.GetBytes(s.GetOffset() + arg, static_cast<std::uint8_t>(arg));
            break;
        case 12:
            // Here the second argument can be negative: a byte of 0xFF passes 255 and -1.
            seen.bytes = s.GetBytes(static_cast<std::uint8_t>(arg), arg);
            break;
        case 13: {
            std::vector<std::uint8_t> buffer(static_cast<std::uint8_t>(arg) % 40);
            // The count is independent of the buffer's size and keeps the sign of arg: 47 asks for
            // 47 bytes with a buffer of 7, and -1 passes -1 with a buffer of 15.
            seen.result = s.Read(buffer, arg % 48);
            seen.bytes = std::move(buffer);
            break;
        }
        case 14:
            // Two reads in one operation, through the overloads that return the value itself.
            seen.result = s.ReadInt();
            seen.bits = s.ReadBool();
            break;
        default:
            seen.result = s.ReadLong();
            seen.bits = Bits(s.ReadFloat());
            break;
    }
    // The position goes in from bit 40 up, so equal values read at different positions still
    // differ; position 3 flips bits 40 and 41.
    seen.result ^= static_cast<std::int64_t>(s.GetOffset()) << 40;
    seen.bits ^= s.Failed() ? 1ull << 63 : 0;
    return seen;
}

const std::filesystem::path& File() {
    // The path is made once per process and copied out of the temporary, so each input reuses one
    // file name.
    static const std::filesystem::path file = fuzz::TempPath("stream") += ".bin";
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    // With n = 2, the bytes 03 00 0A FF give a ReadInt and then an Offset of -3. The operations
    // must be taken before Rest.
    const auto ops = in.Bytes(2 * std::size_t{in.Byte()});
    const auto bytes = in.Rest();

    fuzz::WriteFile(File(), bytes);
    StreamWrapper array(bytes);
    StreamWrapper stream(std::make_shared<MemoryByteStream>(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    StreamWrapper file(std::make_shared<FileByteStream>(File(), FileByteStream::Mode::Read));
    // Open files read on after their name is gone; nothing is left behind.
    std::error_code ec;
    std::filesystem::remove(File(), ec);
    // The three streams keep their state between operations, so each one must run on all of them
    // in step.
    for (std::size_t i = 0; i + 1 < ops.size(); i += 2) {
        const auto arg = static_cast<std::int8_t>(ops[i + 1]);
        const Seen seen = Run(array, ops[i], arg);
        if (!(Run(stream, ops[i], arg) == seen) || !(Run(file, ops[i], arg) == seen)) std::abort();
    }
    return 0;
}
