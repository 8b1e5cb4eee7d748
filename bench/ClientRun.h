#pragma once
// The real client started as the run command starts it, for the benchmarks
// that measure `tervalo` itself: the bundled content, the scripted game
// server of app/gamepeer/world_peer.txt beside it, a fresh data folder for
// each run. The program defines TERVALO_SOURCE_DIR, TERVALO_CLIENT and
// TERVALO_GAMEPEER (bench/CMakeLists.txt).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace clientrun {

namespace fs = std::filesystem;

inline const fs::path kSource = TERVALO_SOURCE_DIR;

inline std::string Quoted(const std::string& s) { return "'" + s + "'"; }

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game server's folder, made once: its script and the character record
// the script sends. The program removes it at its end.
inline const fs::path& PeerFolder() {
    static const fs::path folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("tervalo-bench-client-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "peer");
        fs::copy_file(kSource / "app/gamepeer/world_peer.txt", dir / "peer/world_peer.txt");
        const std::string write = "python3 " + Quoted((kSource / "tests/fixtures/char_transfer.py").string()) +
                                  " write " + Quoted((dir / "peer").string()) + " >/dev/null";
        if (std::system(write.c_str()) != 0) std::fprintf(stderr, "char_transfer.py write failed\n");
        return dir;
    }();
    return folder;
}

// One run of the client beside the game server with these options; its
// log, empty when the run failed.
inline std::string RunClient(const std::string& options) {
    const fs::path dir = PeerFolder();
    fs::remove_all(dir / "data");
    fs::remove_all(dir / "cache");
    const fs::path log = dir / "client.txt";
    const std::string command =
        "python3 " + Quoted((kSource / "app/gamepeer/with_peer.py").string()) + " " + Quoted(TERVALO_GAMEPEER) +
        " --script " + Quoted((dir / "peer/world_peer.txt").string()) + " -- " + Quoted(TERVALO_CLIENT) +
        " --content " + Quoted((kSource / "content").string()) + " --data-dir " + Quoted((dir / "data").string()) +
        " --cache-dir " + Quoted((dir / "cache").string()) +
        " --login-server 127.0.0.1 --login-port {port} --timeout 120 " + options + " >" + Quoted(log.string()) +
        " 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return ReadAll(log);
}

}  // namespace clientrun
