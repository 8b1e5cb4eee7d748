// The whole-buffer inflate against zlib's streaming one: what both take
// they take with the same bytes. libdeflate also takes some streams whose code
// tables zlib refuses to decode; its own CRC-32 and length checks still hold
// for them, so the whole-buffer inflate may take more than zlib (a kept input
// is tests/fixtures/gzip_unbuilt_code.gz). The first input byte, when odd, makes the input a real gzip stream
// of the rest (so the accepting path is reached at once); the fuzzer damages
// it from there.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "Utilites/Text/GzipInflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const bool wrap = (in.Byte() & 1) != 0;
    const auto rest = in.Rest();
    std::vector<std::uint8_t> packed(rest.begin(), rest.end());
    if (wrap) packed = fuzz::Gzip(packed);
    if (packed.empty()) return 0;

    constexpr std::size_t kCap = std::size_t{256} << 10;
    const auto whole = GzipInflate::Whole(packed, kCap);
    if (!whole) return 0;
    const auto streamed = GzipInflate::Streaming(packed, kCap);
    if (streamed && *streamed != *whole) std::abort();
    return 0;
}
