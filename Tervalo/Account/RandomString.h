#pragma once
// Random texts without look-alike characters (no 0, 1, i, l, o, I, L, O):
// the default account and password of a first start. Every character comes
// straight from the OS's cryptographic source; these texts become a new
// account's password.

#include <cstdint>
#include <string>

#include "Utilites/Core/InstanceHolder.h"

class RandomString : public InstanceHolder<RandomString> {
public:
    static constexpr const char* kNumbers = "23456789";
    static constexpr const char* kLowers = "abcdefghjkmnpqrstuvwxyz";
    static constexpr const char* kUppers = "ABCDEFGHJKMNPQRSTUVWXYZ";
    static constexpr const char* kSpecials = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

    static RandomString& Instance() { return GetInstance(); }

    // custom, filled up to nLength characters drawn uniformly from the
    // chosen sets; custom unchanged when it is long enough already. With no
    // set chosen and room to fill, custom and a logged error.
    std::string GetRandomString(std::int32_t nLength, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                const std::string& custom) const;

    // A uniform index below nCount (1 to 256) from the cryptographic source;
    // 0 when the source fails.
    static std::size_t SecureIndex(std::size_t nCount);
};
