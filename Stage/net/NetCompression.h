#pragma once
// Stand-in for the compress and uncompress entries of the native network
// plug-in. The call shape is zlib's: a destination, an in-out length cell that
// holds the destination's capacity on entry and the produced byte count on
// success, the source and its length; 0 means success. The compressed format
// is the zlib stream the game server sends and expects.

#include <cstdint>

namespace stage {

class NetCompression {
public:
    // The largest output either entry produces. The game always passes this
    // capacity; a larger cell is refused so that a hostile length never makes
    // the caller allocate or the library write beyond it.
    static constexpr std::uint64_t kMaxOutput = 4194304;

    // Result codes besides zlib's own (Z_BUF_ERROR, Z_DATA_ERROR, ...).
    static constexpr int kOk = 0;
    static constexpr int kRefused = -100;

    // zlib compress2 at the default level. Returns kOk and sets *destLen to
    // the compressed size, or an error code and leaves *destLen unchanged.
    static int Compress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                        std::uint64_t sourceLen);

    // zlib uncompress. Returns kOk and sets *destLen to the decompressed size,
    // or an error code (damaged data, output larger than the capacity) and
    // leaves *destLen unchanged.
    static int UnCompress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                          std::uint64_t sourceLen);
};

}  // namespace stage
