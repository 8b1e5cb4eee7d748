#include "Stage/prefs/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace stage {

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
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

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    std::error_code ec;
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        spdlog::error("File {}: folder cannot be made: {}", path.string(), ec.message());
        return false;
    }
    const auto tmp = folder / (path.filename().string() + ".tmp" + std::to_string(::getpid()));
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        spdlog::error("File {}: cannot write {}: {}", path.string(), tmp.string(), std::strerror(errno));
        return false;
    }
    // The umask may have taken bits away, never added; set exactly what was asked.
    ::fchmod(fd, static_cast<mode_t>(mode));
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        spdlog::error("File {}: writing failed: {}", path.string(), std::strerror(errno));
        std::filesystem::remove(tmp, ec);
        return false;
    }
    const auto back = Read(tmp, bytes.size() + 1);
    if (!back || back->size() != bytes.size() ||
        (!bytes.empty() && std::memcmp(back->data(), bytes.data(), bytes.size()) != 0)) {
        spdlog::error("File {}: the written copy does not read back the same; the old file is kept", path.string());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        spdlog::error("File {}: cannot replace: {}", path.string(), ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, unsigned mode) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > maxBytes) {
        spdlog::error("File {}: {} bytes is more than the {} allowed", path.string(), size, maxBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return out;
}

}  // namespace stage
