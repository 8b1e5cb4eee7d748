// Clients to the login state: 1 and 16 headless clients started together
// against one scripted game server and one shared file server (a folder
// served on the loopback address, given to each client as an address). Each
// client starts on a fresh data folder, so it patches and then loads the
// chain; the figures are per client: the time to the login state (the
// client's own summary) and its peak resident memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Stage/net/LocalFileServer.h"

// The program has to declare environ itself; Spawn hands it on, so each child inherits the bench's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Child {
    // Stays -1 when the child did not start. Test the sign before waiting or signalling, since
    // kill(-1) would reach every process this user may signal.
    pid_t pid = -1;
    fs::path log;
};

// The first argument is the program's path, used as it stands with no PATH search, so the list
// must not be empty. The caller owns the child and has to reap it.
Child Spawn(const std::vector<std::string>& args, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Runs after the open onto descriptor 1, so both streams share one file offset and do not
    // overwrite each other in the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    // The pointers borrow from args, which outlives the call.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child child;
    child.log = log;
    // A failed spawn leaves the pid unspecified, so it is set back to -1.
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// A file that does not exist yet reads as an empty string, which lets PeerPort poll before the log
// appears.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The port the game server says it listens on; 0 when it says nothing.
int PeerPort(const fs::path& log) {
    const std::regex port("listening on 127\\.0\\.0\\.1:([0-9]+)");
    // Up to 500 tries 10 ms apart, so it gives up after roughly five seconds.
    for (int i = 0; i < 500; ++i) {
        std::smatch m;
        const std::string text = ReadAll(log);
        if (std::regex_search(text, m, port)) return std::stoi(m[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

void ClientsToLogin(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    // The process id keeps benches running side by side out of each other's folders.
    const fs::path work = fs::temp_directory_path() / ("tervalo-bench-login-" + std::to_string(getpid()));
    const fs::path content = fs::path(TERVALO_SOURCE_DIR) / "content";
    stage::LocalFileServer files(content / "fileserver");
    if (!files.Start()) {
        state.SkipWithError("the file server does not start");
        return;
    }
    double worstSeconds = 0.0, sumSeconds = 0.0;
    long worstKb = 0, sumKb = 0;
    for (auto _ : state) {
        fs::remove_all(work);
        fs::create_directories(work);
        Child peer = Spawn({TERVALO_GAMEPEER, "--port", "0", "--seconds", "300", "--log", (work / "peer.jsonl").string()},
                           work / "peer.txt");
        const int port = PeerPort(peer.log);
        std::vector<Child> started;
        // Without a port no client starts, and the run counts as failed below. The clients are not
        // waited for here, so they all run at once.
        for (int i = 0; port != 0 && i < clients; ++i) {
            const fs::path dir = work / ("client" + std::to_string(i));
            started.push_back(Spawn({TERVALO_CLIENT, "--content", content.string(), "--data-dir", (dir / "data").string(),
                                     "--cache-dir", (dir / "cache").string(), "--file-server", files.Address(),
                                     "--login-server", "127.0.0.1", "--login-port", std::to_string(port), "--rate", "200",
                                     "--until-state", "login", "--timeout", "120"},
                                    work / ("client" + std::to_string(i) + ".txt")));
        }
        const std::regex summary("summary: state eLogin, UILoadStep 3, [0-9]+ frames, ([0-9.]+) s");
        bool failed = port == 0;
        for (std::size_t i = 0; i < started.size(); ++i) {
            int status = 0;
            rusage usage{};
            // wait4 gives the usage of this one child, where getrusage would merge all children.
            // The status is examined only once the wait has succeeded.
            if (started[i].pid < 0 || wait4(started[i].pid, &status, 0, &usage) < 0 || !WIFEXITED(status) ||
                WEXITSTATUS(status) != 0) {
                failed = true;
                // Goes on to the next client, so the remaining ones are still reaped.
                continue;
            }
            std::smatch m;
            const std::string log = ReadAll(started[i].log);
            const double seconds = std::regex_search(log, m, summary) ? std::stod(m[1]) : 0.0;
            std::fprintf(stderr, "client %zu of %d: login after %.3f s, peak resident %ld kB\n", i + 1, clients, seconds,
                         usage.ru_maxrss);
            worstSeconds = std::max(worstSeconds, seconds);
            sumSeconds += seconds;
            worstKb = std::max(worstKb, usage.ru_maxrss);
            sumKb += usage.ru_maxrss;
        }
        // The game server is stopped only after every client has ended, then reaped.
        if (peer.pid > 0) {
            kill(peer.pid, SIGTERM);
            waitpid(peer.pid, nullptr, 0);
        }
        if (failed) {
            state.SkipWithError("a client did not reach the login state");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    files.Stop();
    fs::remove_all(work);
    // One run is one client in one iteration: 16 clients with 48 s in total give a mean of 3 s.
    const double runs = static_cast<double>(state.iterations()) * clients;
    if (runs > 0) {
        state.counters["login_s_mean"] = sumSeconds / runs;
        state.counters["login_s_max"] = worstSeconds;
        // ru_maxrss is in kilobytes on Linux, so 204800 becomes 200 MB.
        state.counters["peak_rss_MB_mean"] = static_cast<double>(sumKb) / runs / 1024.0;
        state.counters["peak_rss_MB_max"] = static_cast<double>(worstKb) / 1024.0;
    }
}

// The work happens in child processes, so wall time is reported rather than this process's CPU
// time.
BENCHMARK(ClientsToLogin)->Arg(1)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
