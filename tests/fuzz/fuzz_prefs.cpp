// The stored-preferences file as a damaged disk or another program may leave
// it. A file that loads must survive a save: after one more key is set and
// the store written, the file loads again (it is not set aside as damaged)
// and holds that key.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "Stage/prefs/KeyValueStore.h"

namespace {

// A folder of its own for each input, removed after it, so a run leaves
// nothing behind.
const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = fuzz::TempPath("prefs");
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::filesystem::path file = Folder() / "prefs.json";
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    fuzz::WriteFile(file, std::span(data, size));
    bool loaded = false;
    {
        stage::KeyValueStore store(file);
        loaded = std::filesystem::exists(file);
        if (loaded) {
            store.SetString("fuzz.check", "kept");
            if (!store.Flush()) std::abort();
        }
    }
    if (loaded) {
        stage::KeyValueStore again(file);
        if (!std::filesystem::exists(file) || again.GetString("fuzz.check") != "kept") std::abort();
    }
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
