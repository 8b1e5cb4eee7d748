#pragma once
// Writing a file so that a crash at any moment leaves either the old or the
// new content whole: the bytes go to a temporary file beside the target,
// are flushed to the disk, read back and compared, and only then renamed
// over the target.

#include "Stage/prefs/FileOps.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace stage {

// The step a write failed at; None when the target holds the new bytes.
enum class AtomicStep { None, Create, Write, ReadBack, Rename };

struct AtomicWriteOptions {
    unsigned mode = 0644;
    // A fixed temporary file, truncated and reused by the next write, so a
    // killed writer leaves at most this one behind. Empty: one named after
    // the process beside the target.
    std::filesystem::path tempPath;
    FileOps* ops = nullptr;  // null: FileOps::Real()
};

class AtomicFile {
public:
    // mode: the permission bits of the new file (0600 for secrets). Creates
    // the parent folder when missing. False (logged) on any failure, in
    // which case the target is unchanged.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
    static bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, unsigned mode = 0644);
    // The same, naming the failed step. The temporary file never outlives a
    // failure, and the target is unchanged by one.
    static AtomicStep WriteStep(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                const AtomicWriteOptions& options);
    // The whole file, or nothing when it is missing or unreadable; files
    // larger than maxBytes are refused.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                         std::uint64_t maxBytes = 64ull * 1024 * 1024);
    // Renames; across file systems writes a synced copy (with the source's
    // permission bits) and deletes the source. False, with the source kept, when neither works.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to, FileOps& ops);
};

}  // namespace stage
