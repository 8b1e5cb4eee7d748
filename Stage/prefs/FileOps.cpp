/*
 * Implements the file calls directly on POSIX and the standard library, reporting failure through
 * return values. A writer uses Open, Write, Sync and Close on one descriptor, then Rename and
 * SyncFolder on paths. The caller owns the descriptor from Open until Close.
 */
#include "Stage/prefs/FileOps.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace stage {

int FileOps::Open(const std::filesystem::path& path, int flags, unsigned mode) {
    // O_CLOEXEC is added for each caller, so a program started by this process does not inherit
    // the descriptor.
    return ::open(path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(mode));
}

bool FileOps::Write(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // One call may take fewer bytes than offered. If 4 of 10 are taken, the pointer moves on
        // by 4 and the loop goes round for the other 6.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FileOps::Sync(int fd) { return ::fsync(fd) == 0; }

bool FileOps::Close(int fd) { return ::close(fd) == 0; }

std::optional<std::vector<std::uint8_t>> FileOps::Read(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken makes the read come up short, which gives
    // nothing and not a partly filled buffer. An empty file gives an empty vector, which differs
    // from nothing.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return out;
}

bool FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to, int* error) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    // errno is copied at once, before another call can change it.
    if (error != nullptr) *error = errno;
    return false;
}

bool FileOps::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    // A file that was not there gives false as well, although that is not an error.
    return std::filesystem::remove(path, ec) && !ec;
}

// Best effort: a folder that cannot be opened or synced is passed over without a report.
void FileOps::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::vector<std::string> FileOps::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the listing with the names found so far, so a missing folder gives an empty
    // list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so an entry whose type cannot be read is skipped without ending the
        // loop.
        std::error_code kind;
        if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting gives callers a stable result.
    std::sort(names.begin(), names.end());
    return names;
}

FileOps& FileOps::Real() {
    static FileOps real;
    return real;
}

}  // namespace stage
