// The two decompressors of outside bytes: the gzip reader of pack bodies and
// downloads (with its output cap), and the zlib entry of the network layer
// (with its fixed capacity). The first byte picks the capacity given to the
// network entry; the rest is the compressed data. What either gives back
// must compress and decompress to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "Stage/net/NetCompression.h"
#include "Utilites/Crypto/CMD5DLL.h"
#include "Utilites/Text/Helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const int capacity = in.Byte() << 10;
    const auto packed = in.Rest();

    // A cap well below the default keeps a crafted stream from spending the
    // run's time on unpacking 64 MiB; the cap's check is the same either way.
    if (const auto text = Helper::DecompressData(packed, std::size_t{256} << 10)) {
        const auto again = Helper::DecompressData(fuzz::Gzip(*text), std::size_t{256} << 10);
        if (!again || *again != *text) std::abort();
    }

    if (const auto plain = CMD5DLL::UnCompress(packed, capacity)) {
        const auto packedAgain = CMD5DLL::Compress(*plain, static_cast<int>(stage::NetCompression::kMaxOutput));
        if (!packedAgain) std::abort();
        const auto back = CMD5DLL::UnCompress(*packedAgain, capacity);
        if (!back || *back != *plain) std::abort();
    }
    return 0;
}
