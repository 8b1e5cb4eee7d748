/*
 * Replaces a file as a whole: the bytes go to a temporary file beside it, are synced and read
 * back, and only then is that file renamed over the target. Until the rename the old file is
 * untouched, and a failure up to that point is logged and returns false.
 */
#include "Utilites/AtomicFileWriter.h"

#include "Utilites/DebugCustom.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

void Fail(const std::filesystem::path& path, const std::string& what) {
    DebugCustom::LogError("AtomicFileWriter: " + what + " for " + path.string());
}

// One write may take only part of the bytes, so it goes on from where the last one stopped; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SameContent(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<char> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sizes are compared first so that memcmp stays within both buffers, and an empty file
    // skips it because its data pointers may be null.
    return back.size() == bytes.size() &&
           (bytes.empty() || std::memcmp(back.data(), bytes.data(), bytes.size()) == 0);
}

}  // namespace

bool AtomicFileWriter::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || !path.has_filename()) {
        Fail(path, "no file name");
        return false;
    }
    // The same folder keeps the rename within one file system. The name is fixed for a target, so
    // writes to one path have to come one at a time.
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(path, std::string("cannot open the temporary file (") + std::strerror(errno) + ")");
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Closed even after a failed write, so the descriptor does not leak.
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        Fail(path, std::string("cannot write the temporary file (") + std::strerror(errno) + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (!SameContent(temp, bytes)) {
        Fail(path, "the temporary file does not read back as written");
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Fail(path, "cannot replace the file (" + ec.message() + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened does not fail the write, as the new file is already in place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
