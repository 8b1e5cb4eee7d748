/*
 * Extends a given text to the requested length from a pool joined out of the chosen sets, with one
 * SecureIndex draw per added character.
 */
#include "Tervalo/Account/RandomString.h"

#include "Stage/device/SecureBytes.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"

std::size_t RandomString::SecureIndex(std::size_t nCount) {
    // Rejection keeps the draw uniform: bytes at or above the largest
    // multiple of nCount would favour the low indices.
    const std::size_t limit = 256 - 256 % nCount;
    // With digits, lower and upper case the pool has 54 characters and the limit is 216: byte 215
    // gives index 53, while 216 to 255 are drawn again.
    for (;;) {
        std::uint8_t byte = 0;
        if (!stage::SecureBytes::Fill(&byte, 1)) return 0;
        if (byte < limit) return byte % nCount;
    }
}

std::string RandomString::GetRandomString(std::int32_t nLength, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                          const std::string& custom) const {
    // Length is counted in UTF-16 units, not bytes. The signed 64-bit type lets a negative nLength
    // compare correctly and return custom.
    const std::int64_t have = static_cast<std::int64_t>(stage::Utf16Length(custom));
    if (have >= nLength) return custom;
    std::string chars;
    if (useNum) chars += kNumbers;
    if (useLow) chars += kLowers;
    if (useUpp) chars += kUppers;
    if (useSpe) chars += kSpecials;
    // An empty pool must not reach SecureIndex, whose modulo would divide by zero.
    if (chars.empty()) {
        DebugCustom::LogError("RandomString: no character set chosen for " + std::to_string(nLength - have) +
                              " characters");
        return custom;
    }
    std::string result = custom;
    for (std::int64_t i = have; i < nLength; ++i) result += chars[SecureIndex(chars.size())];
    return result;
}
