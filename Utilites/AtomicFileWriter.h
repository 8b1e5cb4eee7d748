#pragma once
// Replaces a file as a whole: the bytes go to a temporary file beside it,
// which is flushed to disk, read back and compared, and only then renamed over
// the old file. A crash or a full disk at any point leaves either the old or
// the new file complete, never a mixture, and a shorter new file leaves no
// bytes of a longer old one behind.

#include <cstdint>
#include <filesystem>
#include <span>

class AtomicFileWriter {
public:
    // False (with a logged error, the old file untouched and no temporary
    // left behind) when any step fails.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};
