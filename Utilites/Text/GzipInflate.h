#pragma once
// The two inflaters behind Helper::DecompressData, apart so that tests and
// fuzz harnesses can hold one against the other.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class GzipInflate {
public:
    // The whole stream in one call (libdeflate), into a buffer sized from
    // the gzip trailer: several times faster than the streaming inflate on
    // the table packs. Takes only a single member whose trailer tells the
    // truth and fits maxOutput; anything else (several members, a lying or
    // missing trailer, a header checksum, damaged data) gives nullopt without
    // a log line, for the streaming inflate to judge.
    static std::optional<std::vector<uint8_t>> Whole(std::span<const uint8_t> data, std::size_t maxOutput);

    // zlib's streaming inflate with the rules and log lines of
    // Helper::DecompressData; data is not empty.
    static std::optional<std::vector<uint8_t>> Streaming(std::span<const uint8_t> data, std::size_t maxOutput);
};
