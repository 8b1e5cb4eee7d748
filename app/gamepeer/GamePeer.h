#pragma once
// A loopback game server for development and tests: on each client it
// accepts it sends its script's connect frames (by default the control reply
// 2674 with work type 1 and the resource server on, so the client's load
// chain starts and the launcher patches), and answers each received frame
// by its number (by default the ping 4 echoed, 94 with 1003). Bound to
// 127.0.0.1 only. Every frame received and sent is one JSON line of the log:
// {"ms":<since start>,"client":<n>,"dir":"in"|"out","number":<n>,"length":<n>}
// (a frame a hold line held back, when it is written at last),
// a received frame that a script line answered also with "rule":"<script>:<line>"
// (the first such line); never the bodies. The frames are the game's: an int32 length over the
// whole frame (17..65,535), a flag byte, an int32 identifier, the int16
// number, the int16 source and an int32 server, then the body; a client
// whose length field breaks that is dropped.

#define ASIO_STANDALONE
#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/gamepeer/PeerScript.h"

class GamePeer {
public:
    static constexpr std::size_t kHeaderSize = 17;
    static constexpr std::size_t kMaxFrame = 65535;

    // port 0: a free port. The port is bound at once; clients are accepted
    // only after `listenAfter` (until then a connect is refused).
    GamePeer(asio::io_context& io, std::uint16_t port, PeerScript script, std::ostream& log,
             std::chrono::milliseconds listenAfter = std::chrono::milliseconds(0));
    std::uint16_t Port() const { return m_port; }

    static std::vector<std::uint8_t> Frame(std::int16_t number, const std::vector<std::uint8_t>& body);

    // One log line, at once on the log.
    void LogFrame(int client, bool received, std::int16_t number, std::size_t length,
                  const std::string* rule = nullptr);
    const PeerScript& Script() const { return m_script; }
    // How far the script's clock lines have moved the server's clock.
    std::chrono::seconds ClockAhead() const { return m_clockAhead; }
    void MoveClock(std::chrono::seconds step) { m_clockAhead += step; }
    // Whether `rule` answers a received frame: its conditions hold and, for
    // an nth line, this is the n-th frame they let through.
    bool Answers(const PeerRule& rule, int client, const std::vector<std::uint8_t>& received);
    // The hold line that holds a frame numbered `number` about to be
    // written, counting it for nth lines; null when it goes at once.
    const PeerHold* HoldFor(std::int16_t number);

private:
    void Listen();
    void Accept();

    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_listenTimer;
    PeerScript m_script;
    std::ostream& m_log;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::uint16_t m_port = 0;
    int m_clients = 0;
    std::chrono::seconds m_clockAhead{0};
    std::map<const PeerRule*, long> m_passed;  // nth lines: frames their other conditions let through
    std::map<const PeerHold*, long> m_held;    // nth holds: frames of their number written so far
};
