#pragma once
// A game server for tests: an asio acceptor on 127.0.0.1 with its own thread,
// one client at a time. The test writes raw bytes or frames to the client and
// reads back the whole frames the client sent; every wait has a deadline, so
// a fault shows as a failed expectation, never as a hung test.

#define ASIO_STANDALONE
#include <asio.hpp>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

using namespace std::chrono_literals;

// Polls until the condition holds or the deadline passes; the condition's
// last answer.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout = 5000ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A whole frame: the header (length, flag 0, identifier -1, number, source,
// server -1) and the body.
inline std::vector<std::uint8_t> Frame(std::int16_t number, const std::string& body, std::int16_t source = 0) {
    std::vector<std::uint8_t> f(17 + body.size(), 0);
    const auto put = [&f](std::size_t at, auto value) { std::memcpy(f.data() + at, &value, sizeof(value)); };
    put(0, static_cast<std::int32_t>(f.size()));
    put(5, std::int32_t{-1});
    put(9, number);
    put(11, source);
    put(13, std::int32_t{-1});
    std::memcpy(f.data() + 17, body.data(), body.size());
    return f;
}

inline std::int16_t FrameNumber(const std::vector<std::uint8_t>& f) {
    std::int16_t n = 0;
    if (f.size() >= 11) std::memcpy(&n, f.data() + 9, 2);
    return n;
}

inline std::string FrameBody(const std::vector<std::uint8_t>& f) {
    return f.size() > 17 ? std::string(f.begin() + 17, f.end()) : std::string();
}

// A port on 127.0.0.1 that nothing listens on (bound once, then released).
inline int ClosedPort() {
    asio::io_context io;
    asio::ip::tcp::acceptor a(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const int port = a.local_endpoint().port();
    a.close();
    return port;
}

class TestPeer {
public:
    TestPeer()
        : work_(asio::make_work_guard(io_)),
          acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        port_ = acceptor_.local_endpoint().port();
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }

    ~TestPeer() {
        asio::post(io_, [this] {
            asio::error_code ec;
            acceptor_.close(ec);
            if (socket_) socket_->close(ec);
        });
        work_.reset();
        thread_.join();
    }

    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    int Port() const { return port_; }

    int Accepted() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return accepted_;
    }

    bool WaitAccepted(int count = 1, std::chrono::milliseconds timeout = 5000ms) const {
        return WaitFor([&] { return Accepted() >= count; }, timeout);
    }

    // Writes the bytes to the current client, in order with earlier writes.
    void Write(std::vector<std::uint8_t> bytes) {
        auto data = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
        asio::post(io_, [this, data] {
            writes_.push_back(data);
            if (writes_.size() == 1) WriteNext();
        });
    }

    // The next whole frame the client sent, waiting up to the time-out.
    std::optional<std::vector<std::uint8_t>> ReadFrame(std::chrono::milliseconds timeout = 5000ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        std::optional<std::vector<std::uint8_t>> out;
        cv_.wait_for(lock, timeout, [&] { return (out = TakeFrame()).has_value(); });
        return out;
    }

    // True once the client closed its end (end of stream seen).
    bool WaitClientGone(std::chrono::milliseconds timeout = 5000ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, timeout, [&] { return clientGone_; });
    }

    // Drops the current client.
    void DropClient() {
        std::promise<void> done;
        asio::post(io_, [this, &done] {
            asio::error_code ec;
            if (socket_) {
                socket_->shutdown(asio::ip::tcp::socket::shutdown_both, ec);
                socket_->close(ec);
            }
            done.set_value();
        });
        done.get_future().wait();
    }

    std::size_t BytesReceived() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return totalReceived_;
    }

private:
    void Accept() {
        auto socket = std::make_shared<asio::ip::tcp::socket>(io_);
        acceptor_.async_accept(*socket, [this, socket](const asio::error_code& ec) {
            if (ec) return;
            asio::error_code ignored;
            if (socket_) socket_->close(ignored);
            socket->set_option(asio::ip::tcp::no_delay(true), ignored);
            socket_ = socket;
            writes_.clear();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++accepted_;
                clientGone_ = false;
                received_.clear();
            }
            cv_.notify_all();
            Read(socket);
            Accept();
        });
    }

    void Read(const std::shared_ptr<asio::ip::tcp::socket>& socket) {
        socket->async_read_some(asio::buffer(buffer_), [this, socket](const asio::error_code& ec, std::size_t n) {
            if (socket != socket_) return;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (ec) {
                    clientGone_ = true;
                } else {
                    received_.insert(received_.end(), buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n));
                    totalReceived_ += n;
                }
            }
            cv_.notify_all();
            if (!ec) Read(socket);
        });
    }

    void WriteNext() {
        if (writes_.empty() || !socket_) return;
        auto data = writes_.front();
        auto socket = socket_;
        asio::async_write(*socket, asio::buffer(*data), [this, data, socket](const asio::error_code& ec, std::size_t) {
            if (socket != socket_) return;
            if (!writes_.empty()) writes_.pop_front();
            if (!ec) WriteNext();
        });
    }

    // Under mutex_.
    std::optional<std::vector<std::uint8_t>> TakeFrame() {
        if (received_.size() < 4) return std::nullopt;
        std::int32_t length = 0;
        std::memcpy(&length, received_.data(), 4);
        if (length < 4 || received_.size() < static_cast<std::size_t>(length)) return std::nullopt;
        std::vector<std::uint8_t> frame(received_.begin(), received_.begin() + length);
        received_.erase(received_.begin(), received_.begin() + length);
        return frame;
    }

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::tcp::acceptor acceptor_;
    int port_ = 0;
    std::shared_ptr<asio::ip::tcp::socket> socket_;
    std::array<std::uint8_t, 16384> buffer_{};
    std::deque<std::shared_ptr<std::vector<std::uint8_t>>> writes_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    int accepted_ = 0;
    bool clientGone_ = false;
    std::vector<std::uint8_t> received_;
    std::size_t totalReceived_ = 0;
};

}  // namespace nettest
