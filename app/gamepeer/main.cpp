// gamepeer: the loopback game server of development. Prints the port it
// listens on, then serves until it is stopped or --seconds have passed.

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>

#include "app/gamepeer/GamePeer.h"

int main(int argc, char** argv) {
    CLI::App cli{"gamepeer: a loopback game server that starts the client's load chain"};
    int port = 0;
    double seconds = 0.0;
    cli.add_option("--port", port, "port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    cli.add_option("--seconds", seconds, "stop after this many seconds; 0 runs until stopped")
        ->check(CLI::Range(0.0, 1.0e6));
    CLI11_PARSE(cli, argc, argv);
    try {
        asio::io_context io;
        GamePeer peer(io, static_cast<std::uint16_t>(port));
        std::cout << "gamepeer: listening on 127.0.0.1:" << peer.Port() << std::endl;
        asio::signal_set stop(io, SIGINT, SIGTERM);
        stop.async_wait([&io](asio::error_code, int) { io.stop(); });
        asio::steady_timer limit(io);
        if (seconds > 0.0) {
            limit.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(seconds)));
            limit.async_wait([&io](asio::error_code ec) {
                if (!ec) io.stop();
            });
        }
        io.run();
    } catch (const std::exception& e) {
        std::cerr << "gamepeer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
