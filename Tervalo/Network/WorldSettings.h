#pragma once
// The cap on the arrays the game server stores in the client's world data:
// the elements of a map (replies 1077, request 48) and the id lists of a
// building (reply 1228). A setting of the client's configuration; longer
// arrays are cut to it with one log line naming the message. The JSON
// reader's own limits apply before it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class WorldSettings {
public:
    static constexpr std::int64_t kDefaultMaxServerArray = 10000;
    static constexpr std::string_view kConfigMaxServerArray = "World.MaxServerArray";

    static std::size_t MaxServerArray();
    // Refuses, logged, a cap below 1 and keeps the old one.
    static bool SetMaxServerArray(std::int64_t nMax);
    // Takes the value under kConfigMaxServerArray when present; false when it
    // is no whole number or is refused.
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    static void ResetToDefaults();

    // Cuts the array to the cap; one log line naming the message when it was
    // longer. True when something was cut.
    template <class T>
    static bool Cap(std::vector<T>& items, std::string_view strMsg) {
        const std::size_t nMax = MaxServerArray();
        if (items.size() <= nMax) return false;
        LogCut(strMsg, items.size(), nMax);
        items.resize(nMax);
        return true;
    }

private:
    static void LogCut(std::string_view strMsg, std::size_t nGot, std::size_t nMax);
};
