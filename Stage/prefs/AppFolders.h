#pragma once
// The application's folders:
//   data            the shipped content (read only); default ./content
//   persistent data the player's files; default $XDG_DATA_HOME/Tervalo,
//                   else ~/.local/share/Tervalo
//   temporary cache default $XDG_CACHE_HOME/Tervalo, else ~/.cache/Tervalo
//   streaming assets the files shipped beside the content packs for reading
//                   as they are (pages, videos); default the data folder
// Each can be overridden for a run (command-line options, tests). A relative
// XDG value is ignored, as the XDG rules ask; without HOME the system's
// temporary folder is used so the client still has somewhere to write.

#include <filesystem>

namespace stage {

class AppFolders {
public:
    static constexpr const char* kAppFolderName = "Tervalo";

    static std::filesystem::path DataPath();
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();
    static std::filesystem::path StreamingAssetsPath();

    static void SetDataPath(std::filesystem::path p);
    static void SetPersistentDataPath(std::filesystem::path p);
    static void SetTemporaryCachePath(std::filesystem::path p);
    static void SetStreamingAssetsPath(std::filesystem::path p);
    static void ResetToDefaults();

    // Creates the folder (and its parents); false (logged) when it cannot.
    static bool Ensure(const std::filesystem::path& folder);
};

}  // namespace stage
