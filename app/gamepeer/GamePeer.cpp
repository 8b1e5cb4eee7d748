#include "app/gamepeer/GamePeer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iostream>

namespace {

// One client: reads whole frames, answers pings, writes in order.
class Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(asio::ip::tcp::socket socket) : m_socket(std::move(socket)) {}

    void Start() {
        Write(GamePeer::ControlReply());
        ReadHeader();
    }

private:
    void ReadHeader() {
        m_frame.assign(GamePeer::kHeaderSize, 0);
        asio::async_read(m_socket, asio::buffer(m_frame), [self = shared_from_this()](asio::error_code ec, std::size_t) {
            if (!ec) self->ReadBody();
        });
    }

    void ReadBody() {
        std::int32_t length = 0;
        std::memcpy(&length, m_frame.data(), 4);
        if (length < static_cast<std::int32_t>(GamePeer::kHeaderSize) ||
            length > static_cast<std::int32_t>(GamePeer::kMaxFrame)) {
            std::cerr << "gamepeer: a frame length of " << length << " breaks the framing; the client is dropped\n";
            asio::error_code ignored;
            m_socket.close(ignored);
            return;
        }
        m_frame.resize(static_cast<std::size_t>(length));
        asio::async_read(m_socket, asio::buffer(m_frame.data() + GamePeer::kHeaderSize, length - GamePeer::kHeaderSize),
                         [self = shared_from_this()](asio::error_code ec, std::size_t) {
                             if (ec) return;
                             self->Answer();
                             self->ReadHeader();
                         });
    }

    void Answer() {
        std::int16_t number = 0;
        std::memcpy(&number, m_frame.data() + 9, 2);
        if (number != GamePeer::kPing) return;
        Write(GamePeer::Frame(GamePeer::kPing, std::vector<std::uint8_t>(m_frame.begin() + GamePeer::kHeaderSize,
                                                                         m_frame.end())));
    }

    void Write(std::vector<std::uint8_t> bytes) {
        m_writes.push_back(std::move(bytes));
        if (m_writes.size() == 1) WriteNext();
    }

    void WriteNext() {
        asio::async_write(m_socket, asio::buffer(m_writes.front()),
                          [self = shared_from_this()](asio::error_code ec, std::size_t) {
                              if (ec) return;
                              self->m_writes.pop_front();
                              if (!self->m_writes.empty()) self->WriteNext();
                          });
    }

    asio::ip::tcp::socket m_socket;
    std::vector<std::uint8_t> m_frame;
    std::deque<std::vector<std::uint8_t>> m_writes;
};

}  // namespace

GamePeer::GamePeer(asio::io_context& io, std::uint16_t port)
    : m_acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port)) {
    m_port = m_acceptor.local_endpoint().port();
    Accept();
}

void GamePeer::Accept() {
    m_acceptor.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) return;
        std::cout << "gamepeer: a client connected; control reply sent" << std::endl;
        std::make_shared<Session>(std::move(socket))->Start();
        Accept();
    });
}

std::vector<std::uint8_t> GamePeer::Frame(std::int16_t number, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> f(kHeaderSize + body.size(), 0);
    const auto put = [&f](std::size_t at, auto value) { std::memcpy(f.data() + at, &value, sizeof(value)); };
    put(0, static_cast<std::int32_t>(f.size()));
    put(5, std::int32_t{-1});
    put(9, number);
    put(13, std::int32_t{-1});
    std::copy(body.begin(), body.end(), f.begin() + kHeaderSize);
    return f;
}

std::vector<std::uint8_t> GamePeer::ControlReply() {
    // Work type 1 (the normal content), resource server 1 (patch from the
    // file server), a random number of 0 and the four flags off.
    std::vector<std::uint8_t> body(12, 0);
    const std::int16_t workType = 1;
    const std::int16_t openResServer = 1;
    std::memcpy(body.data(), &workType, 2);
    std::memcpy(body.data() + 2, &openResServer, 2);
    return Frame(kControlReply, body);
}
