/*
 * Replaces files by way of a temporary copy and moves them between places with the same care. Both
 * Write overloads end in WriteStep, which does the work through a FileOps and names the step that
 * failed. Move tries a rename first and falls back to WriteStep when source and target are on
 * different file systems. Nothing touches the target's content before the rename, so each earlier
 * failure just has the temporary file to clear up.
 */
#include "Stage/prefs/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace stage {

namespace {

AtomicStep Fail(FileOps& ops, const std::filesystem::path& tmp, AtomicStep step) {
    ops.Remove(tmp);
    return step;
}

}  // namespace

AtomicStep AtomicFile::WriteStep(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                 const AtomicWriteOptions& options) {
    FileOps& ops = options.ops != nullptr ? *options.ops : FileOps::Real();
    std::error_code ec;
    // A bare file name has no parent, yet the folder is needed by name for the temporary path and
    // for the sync at the end.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        spdlog::error("File {}: folder cannot be made: {}", path.string(), ec.message());
        return AtomicStep::Create;
    }
    // The process id keeps two processes that write the same target from truncating each other's
    // temporary file.
    const auto tmp = options.tempPath.empty()
                         ? folder / (path.filename().string() + ".tmp" + std::to_string(::getpid()))
                         : options.tempPath;
    // An error here is not checked on its own, since a missing folder makes the Open below fail
    // and be logged.
    if (tmp.has_parent_path()) std::filesystem::create_directories(tmp.parent_path(), ec);
    const auto mode = static_cast<mode_t>(options.mode);
    const int fd = ops.Open(tmp, O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) {
        spdlog::error("File {}: cannot write {}: {}", path.string(), tmp.string(), std::strerror(errno));
        return AtomicStep::Create;
    }
    // The umask may have taken bits away, never added; set exactly what was asked.
    ::fchmod(fd, mode);
    // The sync has to succeed before the rename, or a crash could leave the new name pointing at
    // data that never reached the disk.
    const bool written = ops.Write(fd, bytes.data(), bytes.size()) && ops.Sync(fd);
    // Closed even after a failed write, so the descriptor does not leak; a failing close counts as
    // a failed write.
    const bool closed = ops.Close(fd);
    if (!written || !closed) {
        spdlog::error("File {}: writing failed: {}", path.string(), std::strerror(errno));
        return Fail(ops, tmp, AtomicStep::Write);
    }
    // The limit is one byte above the expected size, so a copy of 11 bytes where 10 were written
    // is still returned and fails the size comparison. A longer one comes back as nothing and
    // fails too.
    const auto back = ops.Read(tmp, bytes.size() + 1);
    if (!back || back->size() != bytes.size() ||
        (!bytes.empty() && std::memcmp(back->data(), bytes.data(), bytes.size()) != 0)) {
        spdlog::error("File {}: the written copy does not read back the same; the old file is kept", path.string());
        return Fail(ops, tmp, AtomicStep::ReadBack);
    }
    int error = 0;
    if (!ops.Rename(tmp, path, &error)) {
        spdlog::error("File {}: cannot replace: {}", path.string(), std::strerror(error));
        return Fail(ops, tmp, AtomicStep::Rename);
    }
    // The rename is an entry in the folder, so the folder is synced as well for it to survive a
    // power loss.
    ops.SyncFolder(folder);
    return AtomicStep::None;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    AtomicWriteOptions options;
    options.mode = mode;
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return WriteStep(path, view, options) == AtomicStep::None;
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, unsigned mode) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    // FileOps::Read applies the same limit silently; checking here first gets the refusal logged.
    if (size > maxBytes) {
        spdlog::error("File {}: {} bytes is more than the {} allowed", path.string(), size, maxBytes);
        return std::nullopt;
    }
    return FileOps::Real().Read(path, maxBytes);
}

bool AtomicFile::Move(const std::filesystem::path& from, const std::filesystem::path& to, FileOps& ops) {
    int error = 0;
    if (ops.Rename(from, to, &error)) {
        ops.SyncFolder(to.parent_path());
        return true;
    }
    // Just the cross-device error leads to a copy; after others, such as a missing source, a copy
    // is not tried.
    if (error != EXDEV) return false;
    const auto bytes = ops.Read(from, 1ull << 32);
    AtomicWriteOptions options;
    options.ops = &ops;
    // The copy is as private as the file it replaces.
    struct stat st {};
    if (::stat(from.c_str(), &st) == 0) options.mode = static_cast<unsigned>(st.st_mode & 0777);
    if (!bytes || WriteStep(to, *bytes, options) != AtomicStep::None) return false;
    // Reached after the copy is in place, so the content exists at one path at least. False at
    // this point means that both files exist.
    return ops.Remove(from);
}

}  // namespace stage
