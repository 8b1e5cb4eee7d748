#include "Stage/net/NetCompression.h"

#include <spdlog/spdlog.h>
#include <zlib.h>

#include <limits>

namespace stage {

namespace {

// Checks the arguments both entries share; a null pointer or a capacity above
// the limit is refused before zlib sees it.
bool ArgumentsAccepted(const char* entry, const std::uint8_t* dest, const std::uint64_t* destLen,
                       const std::uint8_t* source, std::uint64_t sourceLen) {
    if (destLen == nullptr || (dest == nullptr && *destLen != 0) ||
        (source == nullptr && sourceLen != 0)) {
        spdlog::error("{}: missing buffer", entry);
        return false;
    }
    if (*destLen > NetCompression::kMaxOutput) {
        spdlog::error("{}: capacity {} above the limit of {} bytes", entry, *destLen,
                      NetCompression::kMaxOutput);
        return false;
    }
    if (sourceLen > std::numeric_limits<uLong>::max()) {
        spdlog::error("{}: source of {} bytes is too long", entry, sourceLen);
        return false;
    }
    return true;
}

}  // namespace

int NetCompression::Compress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                             std::uint64_t sourceLen) {
    if (!ArgumentsAccepted("Compress", dest, destLen, source, sourceLen)) {
        return kRefused;
    }
    static const Bytef kEmpty = 0;
    uLongf produced = static_cast<uLongf>(*destLen);
    const int rc = compress2(dest, &produced, source != nullptr ? source : &kEmpty,
                             static_cast<uLong>(sourceLen), Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK) {
        spdlog::error("Compress: zlib error {}", rc);
        return rc;
    }
    *destLen = produced;
    return kOk;
}

int NetCompression::UnCompress(std::uint8_t* dest, std::uint64_t* destLen,
                               const std::uint8_t* source, std::uint64_t sourceLen) {
    if (!ArgumentsAccepted("UnCompress", dest, destLen, source, sourceLen)) {
        return kRefused;
    }
    static const Bytef kEmpty = 0;
    uLongf produced = static_cast<uLongf>(*destLen);
    const int rc = uncompress(dest, &produced, source != nullptr ? source : &kEmpty,
                              static_cast<uLong>(sourceLen));
    if (rc != Z_OK) {
        spdlog::error("UnCompress: zlib error {}", rc);
        return rc;
    }
    *destLen = produced;
    return kOk;
}

}  // namespace stage
