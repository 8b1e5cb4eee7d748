/*
 * Compresses and decompresses whole buffers in a single zlib call. Both entries run the same
 * argument check, hand zlib a local copy of the capacity, and write the produced size back only on
 * success. Failures are logged and returned as a code, with no state kept between calls.
 */
#include "Stage/net/NetCompression.h"

#include "Stage/core/LogSink.h"

#include <fmt/format.h>
#include <zlib.h>

#include <limits>

namespace stage {

namespace {

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogSink::Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Checks the arguments both entries share; a null pointer or a capacity above
// the limit is refused before zlib sees it.
bool ArgumentsAccepted(const char* entry, const std::uint8_t* dest, const std::uint64_t* destLen,
                       const std::uint8_t* source, std::uint64_t sourceLen) {
    // The length cell is tested first because the later tests read through it. A null buffer
    // passes when its length is zero.
    if (destLen == nullptr || (dest == nullptr && *destLen != 0) ||
        (source == nullptr && sourceLen != 0)) {
        LogError("{}: missing buffer", entry);
        return false;
    }
    if (*destLen > NetCompression::kMaxOutput) {
        LogError("{}: capacity {} above the limit of {} bytes", entry, *destLen,
                      NetCompression::kMaxOutput);
        return false;
    }
    // Where uLong is 32 bits, the casts in both entries would silently truncate a longer source.
    if (sourceLen > std::numeric_limits<uLong>::max()) {
        LogError("{}: source of {} bytes is too long", entry, sourceLen);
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
    // Gives zlib a valid address when the source is null, which the check allows only for zero
    // length.
    static const Bytef kEmpty = 0;
    uLongf produced = static_cast<uLongf>(*destLen);
    const int rc = compress2(dest, &produced, source != nullptr ? source : &kEmpty,
                             static_cast<uLong>(sourceLen), Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK) {
        LogError("Compress: zlib error {}", rc);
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
    // zlib may overwrite this length even when it fails, so the caller's cell stays out of its
    // reach.
    uLongf produced = static_cast<uLongf>(*destLen);
    // An empty source gets this far but ends in an error, since it holds no complete zlib stream.
    const int rc = uncompress(dest, &produced, source != nullptr ? source : &kEmpty,
                              static_cast<uLong>(sourceLen));
    if (rc != Z_OK) {
        LogError("UnCompress: zlib error {}", rc);
        return rc;
    }
    *destLen = produced;
    return kOk;
}

}  // namespace stage
