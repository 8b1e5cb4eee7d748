#pragma once
// Writing a file so that a crash at any moment leaves either the old or the
// new content whole: the bytes go to a temporary file beside the target,
// are flushed to the disk, read back and compared, and only then renamed
// over the target.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace stage {

class AtomicFile {
public:
    // mode: the permission bits of the new file (0600 for secrets). Creates
    // the parent folder when missing. False (logged) on any failure, in
    // which case the target is unchanged.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
    static bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, unsigned mode = 0644);
    // The whole file, or nothing when it is missing or unreadable; files
    // larger than maxBytes are refused.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                         std::uint64_t maxBytes = 64ull * 1024 * 1024);
};

}  // namespace stage
