#pragma once
// The file-system calls of a crash-safe write, behind one interface so that a
// test can fail or stop any single step. Real() is the operating system's
// own calls; writers that never need a seam use it without knowing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class FileOps {
public:
    virtual ~FileOps() = default;

    // A descriptor, or -1. flags as for open(2).
    virtual int Open(const std::filesystem::path& path, int flags, unsigned mode);
    // Every byte, retrying short writes and interrupts; false on an error.
    virtual bool Write(int fd, const std::uint8_t* data, std::size_t size);
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    // The whole file, or nothing when missing, unreadable or above maxBytes.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::uint64_t maxBytes);
    // errno-style code in *error when it fails (EXDEV across file systems).
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, int* error = nullptr);
    virtual bool Remove(const std::filesystem::path& path);
    virtual void SyncFolder(const std::filesystem::path& folder);
    // The plain names of the regular files in a folder, sorted.
    virtual std::vector<std::string> List(const std::filesystem::path& folder);

    static FileOps& Real();
};

}  // namespace stage
