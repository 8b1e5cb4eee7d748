#pragma once
// The cap on the length a chunked server transfer (the player data, the
// server list) may announce. A setting of the client's configuration, like
// the ciphers' keys; the default is what the unpacking produces at most, so
// a hostile total never makes the client allocate more than that.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class TransferSettings {
public:
    static constexpr std::int64_t kDefaultMaxTotal = 4194304;
    static constexpr std::string_view kConfigMaxTotal = "Transfer.MaxTotal";

    static std::int64_t MaxTotal();
    // Refuses, logged, a cap below 1 and keeps the old one.
    static bool SetMaxTotal(std::int64_t total);
    // Takes the value under kConfigMaxTotal when present; false when it does
    // not read as a whole number or is refused.
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    // Back to the default; used by tests.
    static void ResetToDefaults();
};
