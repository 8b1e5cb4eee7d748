// The stored-preferences file as a damaged disk or another program may leave
// it. A file that loads must survive a save: after one more key is set and
// the store written, the file loads again (it is not set aside as damaged)
// and holds that key.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "Stage/prefs/KeyValueStore.h"

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path file = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("tervalo-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir / "prefs.json";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::filesystem::path& file = File();
    std::error_code ec;
    std::filesystem::remove(file.string() + ".damaged", ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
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
    std::filesystem::remove(file, ec);
    return 0;
}
