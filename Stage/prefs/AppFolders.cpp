/*
 * Resolves each folder on request: an override wins, otherwise a default is worked out from the
 * environment or the working directory. The overrides live in one process-wide object that the
 * setters fill and ResetToDefaults clears. Nothing computed is cached, so a later change of
 * environment or override shows in the next call. The path getters do not create folders; that is
 * left to Ensure.
 */
#include "Stage/prefs/AppFolders.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <optional>

namespace stage {

namespace {

struct Overrides {
    std::optional<std::filesystem::path> data, persistent, cache, streaming;
};

Overrides& State() {
    static Overrides o;
    return o;
}

// An unset, empty or relative value gives nothing, which lets the caller go on to its next choice.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    std::filesystem::path p(v);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// With XDG_DATA_HOME unset and HOME=/home/user, the data folder is
// /home/user/.local/share/Tervalo. The leaf is used just in the temporary folder, where it keeps
// data and cache apart.
std::filesystem::path UnderHome(const char* xdg, const char* homeRel, const char* tempLeaf) {
    if (auto x = AbsoluteEnv(xdg)) return *x / AppFolders::kAppFolderName;
    if (auto h = AbsoluteEnv("HOME")) return *h / homeRel / AppFolders::kAppFolderName;
    return std::filesystem::temp_directory_path() / AppFolders::kAppFolderName / tempLeaf;
}

}  // namespace

std::filesystem::path AppFolders::DataPath() {
    if (State().data) return *State().data;
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    // If the working directory cannot be read, the relative ./content stands in instead of an
    // exception.
    return (ec ? std::filesystem::path(".") : cwd) / "content";
}

std::filesystem::path AppFolders::PersistentDataPath() {
    if (State().persistent) return *State().persistent;
    return UnderHome("XDG_DATA_HOME", ".local/share", "data");
}

std::filesystem::path AppFolders::TemporaryCachePath() {
    if (State().cache) return *State().cache;
    return UnderHome("XDG_CACHE_HOME", ".cache", "cache");
}

std::filesystem::path AppFolders::StreamingAssetsPath() {
    if (State().streaming) return *State().streaming;
    // Goes through DataPath, so overriding the data folder moves this one too unless it has its
    // own override.
    return DataPath();
}

void AppFolders::SetDataPath(std::filesystem::path p) { State().data = std::move(p); }
void AppFolders::SetPersistentDataPath(std::filesystem::path p) { State().persistent = std::move(p); }
void AppFolders::SetTemporaryCachePath(std::filesystem::path p) { State().cache = std::move(p); }
void AppFolders::SetStreamingAssetsPath(std::filesystem::path p) { State().streaming = std::move(p); }
void AppFolders::ResetToDefaults() { State() = Overrides{}; }

bool AppFolders::Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code decides, not the return value: create_directories also returns false when the
    // folder already exists.
    if (ec) {
        spdlog::error("Folder {} cannot be made: {}", folder.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace stage
