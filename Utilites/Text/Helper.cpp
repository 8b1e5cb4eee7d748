#include "Utilites/Text/Helper.h"

#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

void Helper::PrintGameLog(std::string_view strDesc) {
    DebugCustom::Log(StringHelper::StringFormat("GameLog ", strDesc));
}

std::string Helper::GetRandomString(int length) {
    static const RandomByteSource openssl = [](std::span<uint8_t> out) {
        return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
    };
    return GetRandomString(length, openssl);
}

std::string Helper::GetRandomString(int length, const RandomByteSource& source) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijklmzopqrstuvwxyz";
    // A real generator gives 40 zero bits in a row with odds of 2^-40 per draw;
    // this many in a row means the source is broken.
    static constexpr int kMaxEmptyDraws = 64;

    std::string text;
    if (length < 1) {
        return text;
    }
    const auto wanted = static_cast<std::size_t>(length);
    text.reserve(wanted);
    int emptyDraws = 0;
    while (text.size() < wanted) {
        std::array<uint8_t, 8> bytes{};
        if (!source || !source(bytes)) {
            DebugCustom::LogError("GetRandomString: the random source failed");
            return text;
        }
        bytes[5] = bytes[6] = bytes[7] = 0;
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) {
            v = (v << 8) | bytes[static_cast<std::size_t>(i)];
        }
        if (v == 0) {
            if (++emptyDraws >= kMaxEmptyDraws) {
                DebugCustom::LogError("GetRandomString: the random source gives only zero bits");
                return text;
            }
            continue;
        }
        emptyDraws = 0;
        while (v != 0 && text.size() < wanted) {
            text.push_back(kAlphabet[v & 31]);
            v >>= 5;
        }
    }
    return text;
}

std::optional<std::vector<uint8_t>> Helper::DecompressData(std::span<const uint8_t> data) {
    return DecompressData(data, s_decompressLimit.load(std::memory_order_relaxed));
}

std::optional<std::vector<uint8_t>> Helper::DecompressData(std::span<const uint8_t> data,
                                                           std::size_t maxOutput) {
    std::vector<uint8_t> out;
    if (data.empty()) {
        return out;
    }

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
