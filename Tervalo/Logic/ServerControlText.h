#pragma once
// The server's short control texts: parts at "|", each part a name and a
// value joined by "*". A part that does not split into exactly two pieces is
// skipped; so is a numbered part whose number or value is not an integer
// (the runtime's integer text rule), and the parts after it still count.

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

class ServerControlText {
public:
    using VersionMap = std::map<std::int32_t, std::int32_t>;

    // Each part of two pieces, in text order; the value is still text.
    static void ForEachPair(std::string_view text,
                            const std::function<void(std::string_view name, std::string_view value)>& fn);
    // Each numbered pair is added unless its number is already there: the
    // first value of a number stays for the run.
    static void AddVersionPairs(std::string_view text, VersionMap& map);
};
