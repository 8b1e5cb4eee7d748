#include "Stage/net/LocalFileServer.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "Stage/core/LogSink.h"
#include "Stage/net/IoWorker.h"
#include "Stage/net/LocalFileRequest.h"
#include "Stage/runtime/TextReader.h"

namespace stage {
namespace {

using tcp = asio::ip::tcp;

// A request head larger than this is no request of a file client.
constexpr std::size_t kMaxHeadBytes = 16 * 1024;
// A connection that has not sent its head by then is closed, so idle
// connections cannot pile up while the server runs.
constexpr std::chrono::seconds kHeadTimeout{30};
// After a failed accept (no file descriptor left, say), before the next one.
constexpr std::chrono::milliseconds kAcceptPause{100};

const char* StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        default: return "Internal Server Error";
    }
}

std::string ReplyHead(int status, std::size_t bodyBytes) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) + "\r\n";
    if (status == 200) head += "Content-Type: application/octet-stream\r\n";
    if (status == 405) head += "Allow: GET\r\n";
    head += "Content-Length: " + std::to_string(bodyBytes) + "\r\nConnection: close\r\n\r\n";
    return head;
}

using HeadIterator = asio::buffers_iterator<asio::streambuf::const_buffers_type>;

// The end of a request head: a blank line, its line ends "\r\n" or "\n"
// as LocalFileRequest reads them. The search starts over each time; a head
// is small.
std::pair<HeadIterator, bool> HeadEnd(HeadIterator begin, HeadIterator end) {
    for (HeadIterator it = begin; it != end; ++it) {
        if (*it != '\n') continue;
        HeadIterator next = it + 1;
        if (next != end && *next == '\r') ++next;
        if (next != end && *next == '\n') return {next + 1, true};
    }
    return {begin, false};
}

// One connection: its head is read, answered once, and the connection closed.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const std::string& folder)
        : socket_(std::move(socket)), folder_(folder), head_(kMaxHeadBytes), deadline_(socket_.get_executor()) {}

    void Start() {
        deadline_.expires_after(kHeadTimeout);
        deadline_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec) self->Close();
        });
        asio::async_read_until(socket_, head_, HeadEnd,
                               [self = shared_from_this()](const asio::error_code& ec, std::size_t bytes) {
                                   self->OnHead(ec, bytes);
                               });
    }

private:
    void OnHead(const asio::error_code& ec, std::size_t bytes) {
        deadline_.cancel();
        // A head past the limit is refused; a connection that ended early
        // gets nothing.
        if (ec && ec != asio::error::not_found) return Close();
        int status = 400;
        if (!ec) {
            const std::string_view head(static_cast<const char*>(head_.data().data()), bytes);
            const LocalFileAnswer answer = LocalFileRequest::Answer(folder_, head);
            status = answer.status;
            if (status == 200) {
                std::string error;
                std::optional<std::string> file = TextReader::ReadAllBytes(answer.path, error);
                if (file) {
                    body_ = std::move(*file);
                } else {
                    LogSink::Write(LogLevel::Error, "local file server: " + error);
                    status = 500;
                }
            }
        }
        reply_ = ReplyHead(status, body_.size());
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(reply_), asio::buffer(body_)};
        asio::async_write(socket_, buffers, [self = shared_from_this()](const asio::error_code&, std::size_t) {
            self->Close();
        });
    }

    void Close() {
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    tcp::socket socket_;
    const std::string& folder_;
    asio::streambuf head_;
    asio::steady_timer deadline_;
    std::string reply_;
    std::string body_;
};

}  // namespace

struct LocalFileServer::Impl {
    explicit Impl(std::string base) : folder(std::move(base)), acceptor(io), pause(io) {}

    void Accept() {
        acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted) return;
            if (!ec) {
                std::make_shared<Connection>(std::move(socket), folder)->Start();
                Accept();
                return;
            }
            LogSink::Write(LogLevel::Warning, "local file server: accept failed: " + ec.message());
            pause.expires_after(kAcceptPause);
            pause.async_wait([this](const asio::error_code& waitError) {
                if (!waitError) Accept();
            });
        });
    }

    // Connections refer to it: declared first, it goes last, after the
    // io_context has destroyed every connection still pending.
    const std::string folder;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    std::thread thread;
};

LocalFileServer::LocalFileServer(std::filesystem::path folder) : folder_(std::move(folder)) {}

LocalFileServer::~LocalFileServer() { Stop(); }

std::string LocalFileServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
std::string LocalFileServer::HostName() const { return "http://localhost:" + std::to_string(port_); }

bool LocalFileServer::Start() {
    if (impl_) return true;
    std::error_code fec;
    if (!std::filesystem::is_directory(folder_, fec)) {
        LogSink::Write(LogLevel::Error, "local file server: folder " + folder_.string() + " not found");
        return false;
    }
    auto impl = std::make_unique<Impl>(std::filesystem::absolute(folder_, fec).lexically_normal().string());
    const tcp::endpoint loopback(asio::ip::address_v4::loopback(), 0);
    asio::error_code ec;
    impl->acceptor.open(loopback.protocol(), ec);
    if (!ec) impl->acceptor.bind(loopback, ec);
    if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        LogSink::Write(LogLevel::Error, "local file server: no port on 127.0.0.1: " + ec.message());
        return false;
    }
    port_ = impl->acceptor.local_endpoint(ec).port();
    impl->Accept();
    impl->thread = std::thread([raw = impl.get()] { RunIoWorker(raw->io, "local file server"); });
    impl_ = std::move(impl);
    LogSink::Write(LogLevel::Info, "local file server: serving " + folder_.string() + " at " + Address());
    return true;
}

void LocalFileServer::Stop() {
    if (!impl_) return;
    impl_->io.stop();
    impl_->thread.join();
    // Destroying the io_context closes the acceptor's and every connection's
    // socket and drops what they still had to do.
    impl_.reset();
    LogSink::Write(LogLevel::Info, "local file server: stopped serving " + folder_.string());
}

}  // namespace stage
