/*
 * Appends MD5 digests to a text and runs buffers through the network plug-in's compress entries.
 * Both directions share CallEntry, which owns the capacity check, the destination buffer and the
 * judging of the result.
 */
#include "Utilites/Crypto/CMD5DLL.h"

#include "Utilites/Logging/DebugCustom.h"

#include "Stage/net/NetCompression.h"
#include "Utilites/Crypto/HashHelper.h"


namespace {

using Entry = int (*)(std::uint8_t*, std::uint64_t*, const std::uint8_t*, std::uint64_t);

// `name` serves only the log line. A refused capacity is logged, while a failure inside the entry
// comes back silently as nullopt.
std::optional<std::vector<std::uint8_t>> CallEntry(Entry entry, const char* name,
                                                   std::span<const std::uint8_t> src, int nDstLeng) {
    if (nDstLeng <= 0 || static_cast<std::uint64_t>(nDstLeng) > stage::NetCompression::kMaxOutput) {
        DebugCustom::LogError(std::string(name) + ": capacity " + std::to_string(nDstLeng) + " refused");
        return std::nullopt;
    }
    // The destination holds the capacity; the cell says how much of it the
    // plug-in filled.
    std::vector<std::uint8_t> dest(static_cast<std::size_t>(nDstLeng));
    // In and out: the entry reads the capacity here and leaves the length it wrote. With a
    // capacity of 1000 and 120 bytes produced, the cell ends at 120 and the vector is cut to that.
    std::uint64_t cell = static_cast<std::uint64_t>(nDstLeng);
    const int rc = entry(dest.data(), &cell, src.data(), src.size());
    // A cell above the capacity must not reach resize, which would grow the vector with zero bytes
    // that pass for output.
    if (rc != 0 || cell == 0 || cell > dest.size()) {
        return std::nullopt;
    }
    dest.resize(static_cast<std::size_t>(cell));
    return dest;
}

}  // namespace

void CMD5DLL::GetMD5(std::span<const std::uint8_t> srcbyte, std::string& strDes) {
    if (srcbyte.size() > 65535) {
        DebugCustom::LogError("srcbyte.Length is too big");
    }
    strDes += HashHelper::GetMD5(srcbyte);
}

std::optional<std::vector<std::uint8_t>> CMD5DLL::Compress(std::span<const std::uint8_t> srcbyte,
                                                           int nDstLeng) {
    return CallEntry(&stage::NetCompression::Compress, "Compress", srcbyte, nDstLeng);
}

std::optional<std::vector<std::uint8_t>> CMD5DLL::UnCompress(std::span<const std::uint8_t> srcbyte,
                                                             int nDstLeng) {
    return CallEntry(&stage::NetCompression::UnCompress, "UnCompress", srcbyte, nDstLeng);
}
