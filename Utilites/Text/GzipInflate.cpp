#include "Utilites/Text/GzipInflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "Utilites/Logging/DebugCustom.h"

namespace {

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

// libdeflate checks the CRC-32 and the length itself, so what both it and
// zlib accept is byte for byte the same. It also decodes some streams whose
// code tables zlib refuses; their CRC-32 and length still check, so it takes
// them. It passes over a header checksum unchecked, so a header with one goes
// the streaming way.
std::optional<std::vector<uint8_t>> GzipInflate::Whole(std::span<const uint8_t> data, std::size_t maxOutput) {
    constexpr std::size_t kTrailer = 8;
    constexpr uint8_t kHeaderChecksumFlag = 0x02;
    if (data.size() < 10 + kTrailer || data[0] != 0x1f || data[1] != 0x8b || (data[3] & kHeaderChecksumFlag) != 0) {
        return std::nullopt;
    }
    const uint8_t* trailer = data.data() + data.size() - 4;
    const std::size_t size = static_cast<std::size_t>(trailer[0]) | static_cast<std::size_t>(trailer[1]) << 8 |
                             static_cast<std::size_t>(trailer[2]) << 16 | static_cast<std::size_t>(trailer[3]) << 24;
    if (size == 0 || size > maxOutput) return std::nullopt;
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor{
        libdeflate_alloc_decompressor()};
    if (!decompressor) return std::nullopt;
    std::vector<uint8_t> out(size);
    std::size_t read = 0;
    std::size_t written = 0;
    const libdeflate_result result = libdeflate_gzip_decompress_ex(decompressor.get(), data.data(), data.size(),
                                                                   out.data(), out.size(), &read, &written);
    if (result != LIBDEFLATE_SUCCESS || read != data.size() || written != size) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> GzipInflate::Streaming(std::span<const uint8_t> data, std::size_t maxOutput) {
    std::vector<uint8_t> out;
    z_stream zs{};
    // 16 + MAX_WBITS: a gzip wrapper only, its header and CRC-32 checked.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
        DebugCustom::LogError("DecompressData: cannot start the gzip reader");
        return std::nullopt;
    }
    struct Closer {
        z_stream* zs;
        ~Closer() { inflateEnd(zs); }
    } closer{&zs};

    constexpr std::size_t kMaxChunk = std::numeric_limits<uInt>::max();
    std::array<uint8_t, 64 * 1024> buffer{};
    std::size_t consumed = 0;  // input bytes handed to zlib so far
    auto feed = [&] {
        if (zs.avail_in == 0 && consumed < data.size()) {
            std::size_t n = std::min(kMaxChunk, data.size() - consumed);
            // zlib's interface is not const-correct; it never writes the input.
            zs.next_in = const_cast<Bytef*>(data.data() + consumed);
            zs.avail_in = static_cast<uInt>(n);
            consumed += n;
        }
    };

    for (;;) {
        feed();
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        int ret = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = buffer.size() - zs.avail_out;
        if (produced > maxOutput - out.size()) {
            DebugCustom::LogError("DecompressData: the data unpacks to more than " +
                                  std::to_string(maxOutput) + " bytes");
            return std::nullopt;
        }
        out.insert(out.end(), buffer.data(), buffer.data() + produced);

        if (ret == Z_STREAM_END) {
            std::size_t left = zs.avail_in + (data.size() - consumed);
            if (left == 0) {
                return out;
            }
            feed();
            // Another member follows only when its magic bytes do.
            std::size_t at = data.size() - left;
            if (left < 2 || data[at] != 0x1f || data[at + 1] != 0x8b) {
                DebugCustom::LogError("DecompressData: " + std::to_string(left) +
                                      " bytes of non-gzip data after the stream");
                return std::nullopt;
            }
            if (inflateReset(&zs) != Z_OK) {
                DebugCustom::LogError("DecompressData: cannot restart the gzip reader");
                return std::nullopt;
            }
            continue;
        }
        if (ret == Z_OK) {
            continue;
        }
        if (ret == Z_BUF_ERROR && zs.avail_in == 0 && consumed == data.size()) {
            DebugCustom::LogError("DecompressData: the gzip stream is truncated");
            return std::nullopt;
        }
        std::string why = zs.msg != nullptr ? zs.msg : "error " + std::to_string(ret);
        DebugCustom::LogError("DecompressData: damaged gzip stream: " + why);
        return std::nullopt;
    }
}
