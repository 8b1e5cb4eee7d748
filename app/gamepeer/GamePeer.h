#pragma once
// A loopback game server for development: on each client it accepts it
// pushes the control reply 2674 (work type 1, resource server on), so the
// client's load chain starts and the launcher patches; it answers each
// ping (4) with the same body. Bound to 127.0.0.1 only. The frames are the
// game's: an int32 length over the whole frame (17..65,535), a flag byte,
// an int32 identifier, the int16 number, the int16 source and an int32
// server, then the body; a client whose length field breaks that is
// dropped.

#define ASIO_STANDALONE
#include <asio.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class GamePeer {
public:
    static constexpr std::int16_t kControlReply = 2674;
    static constexpr std::int16_t kPing = 4;
    static constexpr std::size_t kHeaderSize = 17;
    static constexpr std::size_t kMaxFrame = 65535;

    // port 0: a free port.
    GamePeer(asio::io_context& io, std::uint16_t port);
    std::uint16_t Port() const { return m_port; }

    static std::vector<std::uint8_t> Frame(std::int16_t number, const std::vector<std::uint8_t>& body);
    static std::vector<std::uint8_t> ControlReply();

private:
    void Accept();

    asio::ip::tcp::acceptor m_acceptor;
    std::uint16_t m_port = 0;
};
