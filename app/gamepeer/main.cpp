// gamepeer: the loopback game server of development and tests. Prints the
// port it listens on, then serves until it is stopped or --seconds have
// passed.

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/gamepeer/GamePeer.h"
#include "app/ProgramLine.h"

namespace {

// A socket a client: a crowd of thousands needs more than the usual soft
// limit of 1,024 open files, and the hard limit is the user's to give.
void RaiseFileLimit() {
    rlimit files{};
    // A soft limit already at the hard one has no room to rise. Failure here or in setrlimit is
    // not reported: the server then runs with the limit it was given.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

std::chrono::steady_clock::duration Seconds(double s) {
    // The cast cuts off what is finer than a clock tick, so 0.5 becomes half a second exactly.
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}

// "yyyy-MM-dd HH:mm:ss" as a UTC instant; nullopt for another form or a
// date that does not exist.
std::optional<std::chrono::system_clock::time_point> ParseClock(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The widths in the format are maxima, and %n adds nothing to sscanf's count, so the length
    // and `used` are checked as well. "2026-12-28 08:25:1x" has 19 characters and yields six
    // numbers, but the scan stops at 18 and the text is refused.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
            6 ||
        used != 19)
        return std::nullopt;
    // Checked before timegm, as the comparison after it looks at the date alone: 08:61 would turn
    // into 09:01 of the same day and pass.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 2026-12 is stored as 126 and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Reads the fields as UTC whatever the local time zone, and rewrites them in `t`, which the
    // next check relies on: 2026-02-30 comes back as March 2, so its month no longer matches.
    const std::time_t seconds = timegm(&t);
    // timegm carries a day past its month's end into the next month.
    if (t.tm_year != year - 1900 || t.tm_mon != month - 1 || t.tm_mday != day) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"gamepeer: a loopback game server that starts the client's load chain"};
    int port = 0;
    double seconds = 0.0;
    double listenAfter = 0.0;
    std::string scriptFile;
    std::string logFile;
    std::string clockStart;
    cli.add_option("--port", port, "port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    cli.add_option("--seconds", seconds, "stop after this many seconds; 0 runs until stopped")
        ->check(CLI::Range(0.0, 1.0e6));
    cli.add_option("--listen-after", listenAfter,
                   "hold the port but refuse clients for this many seconds (a server that starts late)")
        ->check(CLI::Range(0.0, 1.0e6));
    cli.add_option("--script", scriptFile,
                   "the frames to send on connect and the replies by message number (see PeerScript.h); default: "
                   "2674 and the server list on connect, ping 4 echoed, 94 answered with 1003");
    cli.add_option("--log", logFile, "write the JSON line of each frame here instead of standard output");
    cli.add_option("--clock", clockStart,
                   "the server's clock (the time of 1003) starts at this UTC instant, \"yyyy-MM-dd HH:mm:ss\", and "
                   "runs on from there; default: the wall clock");
    if (const std::optional<int> code = program::Parse(cli, "gamepeer", argc, argv)) return *code;
    if (!clockStart.empty()) {
        const std::optional<std::chrono::system_clock::time_point> start = ParseClock(clockStart);
        if (!start) {
            std::cerr << "gamepeer: --clock wants \"yyyy-MM-dd HH:mm:ss\", not \"" << clockStart << "\"\n";
            return 2;
        }
        // The clock runs on from this call, so the time spent reading the script counts too.
        PeerScript::StartClockAt(*start);
    }

    // A script replaces these defaults whole and is not merged with them.
    PeerScript script = PeerScript::Default();
    if (!scriptFile.empty()) {
        std::string error;
        std::optional<PeerScript> read = PeerScript::Read(scriptFile, error);
        if (!read) {
            std::cerr << "gamepeer: the script " << error << "\n";
            return 2;
        }
        script = std::move(*read);
    }
    // Declared ahead of the peer, which writes to it, so that it is destroyed after the peer.
    std::ofstream logOut;
    if (!logFile.empty()) {
        logOut.open(logFile, std::ios::binary | std::ios::trunc);
        if (!logOut) {
            std::cerr << "gamepeer: the log " << logFile << " cannot be written\n";
            return 2;
        }
    }
    RaiseFileLimit();
    // An exception from here on exits with 1; a bad clock, script or log has already exited with
    // 2.
    try {
        asio::io_context io;
        GamePeer peer(io, static_cast<std::uint16_t>(port), std::move(script), logFile.empty() ? std::cout : logOut,
                      std::chrono::duration_cast<std::chrono::milliseconds>(Seconds(listenAfter)));
        // The port is asked of the peer because --port 0 leaves the choice open until it listens.
        // Handlers run only inside io.run(), and std::endl flushes, so a program reading a pipe
        // gets this line without delay.
        std::cout << "gamepeer: listening on 127.0.0.1:" << peer.Port();
        if (listenAfter > 0.0) std::cout << " after " << listenAfter << " s";
        std::cout << std::endl;
        asio::signal_set stop(io, SIGINT, SIGTERM);
        // The handler runs within io.run(), not in signal context, so a stop by signal leaves
        // through the normal return with 0.
        stop.async_wait([&io](asio::error_code, int) { io.stop(); });
        asio::steady_timer limit(io);
        if (seconds > 0.0) {
            limit.expires_after(Seconds(seconds));
            limit.async_wait([&io](asio::error_code ec) {
                if (!ec) io.stop();
            });
        }
        // The pending signal wait counts as work, so this does not return merely because no client
        // is connected.
        io.run();
    } catch (const std::exception& e) {
        std::cerr << "gamepeer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
