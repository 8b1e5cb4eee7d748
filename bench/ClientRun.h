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
#include <vector>
#include <system_error>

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

// A game server's folder made once under `name`: its script (the login road
// of world_peer.txt, continued by `more` when given) and the character
// record char_transfer.py writes in `mode`. The program removes them at its
// end (RemoveFolders).
inline std::vector<fs::path>& MadeFolders() {
    static std::vector<fs::path> made;
    return made;
}

inline fs::path MakeFolder(const std::string& name, const std::string& mode, const std::string& more) {
    const fs::path dir = fs::temp_directory_path() / ("tervalo-bench-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "peer");
    std::string script = ReadAll(kSource / "app/gamepeer/world_peer.txt");
    if (!more.empty()) script += "\n" + ReadAll(kSource / "app/gamepeer" / more);
    std::ofstream(dir / "peer/world_peer.txt", std::ios::binary) << script;
    const std::string write = "python3 " + Quoted((kSource / "tests/fixtures/char_transfer.py").string()) + " " +
                              mode + " " + Quoted((dir / "peer").string()) + " >/dev/null";
    if (std::system(write.c_str()) != 0) std::fprintf(stderr, "char_transfer.py %s failed\n", mode.c_str());
    MadeFolders().push_back(dir);
    return dir;
}

// The login road's folder, on the character of char_transfer.py's write.
inline const fs::path& PeerFolder() {
    static const fs::path folder = MakeFolder("client", "write", "");
    return folder;
}

// The woods' folder: the fight character and woods_world_peer.txt after the
// road, as the steady run plays the woods (tests/fixtures/steady_woods.play).
inline const fs::path& WoodsFolder() {
    static const fs::path folder = MakeFolder("woods", "fight", "woods_world_peer.txt");
    return folder;
}

inline void RemoveFolders() {
    std::error_code ec;
    for (const fs::path& dir : MadeFolders()) fs::remove_all(dir, ec);
}

// One run of the client beside the game server with these options; its
// log, empty when the run failed.
inline std::string RunClient(const std::string& options, const fs::path& dir = PeerFolder()) {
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
