#include "Stage/net/StreamTransport.h"

#define ASIO_STANDALONE
#include <asio.hpp>
#include <asio/bind_allocator.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Stage/core/LogSink.h"
#include "Stage/net/FrameAssembler.h"
#include "Stage/net/HandlerSlot.h"
#include "Stage/net/IoWorker.h"
#include "Stage/runtime/RingQueue.h"

namespace stage {

namespace {

using tcp = asio::ip::tcp;

struct Address {
    std::string host;
    int port = 0;
};

std::string Describe(const Address& a) { return fmt::format("{}:{}", a.host, a.port); }

template <class... Args>
void Log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (LogSink::IsEnabled(level)) LogSink::Write(level, fmt::format(format, std::forward<Args>(args)...));
}

std::int32_t FrameLengthField(std::span<const std::uint8_t> frame) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | frame[static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

}  // namespace

struct WriteBatch;

// One connection index. The fields under `mutex` (and the atomics) are shared
// with the main thread; everything below "worker only" is touched by the
// worker thread alone. `generation` is bumped by the main thread on every
// connect and close: a worker step of an older generation changes nothing,
// so a late completion of an abandoned socket can neither revive a closed
// connection nor slip its frames into the queue.
struct StreamConnection {
    using Frame = std::vector<std::uint8_t>;

    // Frame buffers kept for reuse on each side, so the steady state of a
    // busy connection allocates nothing per frame; a burst beyond this many
    // frames in flight frees its extra buffers again.
    static constexpr std::size_t kMaxSpareFrames = 64;

    StreamConnection(asio::io_context& io, int idx) : index(idx), socket(io), resolver(io), timer(io) {}

    const int index;

    mutable std::mutex mutex;
    // Signalled when frames arrive or the connection closes, while anyone
    // waits in WaitForFrame (a send-only run pays nothing for it).
    mutable std::condition_variable arrived;
    mutable int waiters = 0;  // under mutex
    std::atomic<ConnectionState> state{ConnectionState::Closed};
    std::atomic<std::uint64_t> generation{0};
    RingQueue<Frame> received;                       // under mutex
    // received.size(), stored under mutex with each change: a poll of an
    // empty queue (most frames) reads this and takes no lock.
    std::atomic<std::size_t> waiting{0};
    std::vector<Frame> fetchedFrames;                // under mutex: taken by Receive, for the assembler
    std::size_t receivedBytes = 0;                   // under mutex
    bool readPaused = false;                         // under mutex
    // Frames Send took, with the generation each was sent in, not yet
    // handed to the worker; one hand-over is posted for a whole burst.
    std::vector<std::pair<std::uint64_t, Frame>> outgoing;  // under mutex
    bool outgoingPosted = false;                            // under mutex
    HandlerSlot handOverSlot;  // for the one hand-over posted at a time
    std::vector<Frame> sendSpares;                          // under mutex: written, for Send to fill
    std::atomic<std::size_t> queuedSendBytes{0};

    // ---- worker only
    tcp::socket socket;
    tcp::resolver resolver;
    asio::steady_timer timer;
    std::uint64_t workerGeneration = 0;  // the generation the socket belongs to
    std::vector<Address> addresses;
    std::size_t nextAddress = 0;
    std::uint64_t attemptSerial = 0;  // tells a stale time-out from the current one
    FrameAssembler assembler;
    // Not cleared: a read fills only what it returns, and only that is
    // used; a cleared buffer would make all 64 KB of each connection's
    // buffer resident in every client, where the frames of a game touch
    // a few pages.
    std::array<std::uint8_t, 65536> readBuffer;
    std::vector<std::vector<std::uint8_t>> assembled;  // reused by every read
    bool reading = false;
    RingQueue<Frame> writeQueue;
    std::vector<std::pair<std::uint64_t, Frame>> takenOutgoing;  // reused by every hand-over
    bool writing = false;
    // The batches of the write in flight and of those before it, for reuse;
    // the handler of a write holds its batch while the next one starts.
    std::vector<std::shared_ptr<WriteBatch>> batches;
    WriteBatch* inFlight = nullptr;

    // Keeps a written frame's buffer for a later Send, within the bound.
    void SpareForSend(Frame&& frame) {
        if (sendSpares.size() < kMaxSpareFrames) sendSpares.push_back(std::move(frame));
    }
};

// The frames written by one write: all those queued, up to a bound, in one
// gathered write, so a burst of small frames costs one system call. The
// frames live here until the write ends, whatever happens to the queue.
struct WriteBatch {
    static constexpr std::size_t kMaxFrames = 64;
    std::vector<StreamConnection::Frame> frames;
    std::vector<asio::const_buffer> buffers;
    std::size_t bytes = 0;
};

struct StreamTransport::Impl {
    using ConnPtr = std::shared_ptr<StreamConnection>;

    explicit Impl(StreamTransportOptions o) : options(o), work(asio::make_work_guard(io)) {
        options.connectionCount = std::clamp(options.connectionCount, 1, 16);
        if (options.connectTimeout.count() <= 0) options.connectTimeout = std::chrono::milliseconds(1);
        for (int i = 0; i < options.connectionCount; ++i) connections.push_back(std::make_shared<StreamConnection>(io, i));
        // Started here rather than on first use, so that every handler ever
        // queued runs (and lets go of its connection) before the sockets die.
        worker = std::thread([this] { Run(); });
    }

    ~Impl() {
        for (auto& c : connections) {
            std::lock_guard<std::mutex> lock(c->mutex);
            ++c->generation;
            c->state = ConnectionState::Closed;
        }
        asio::post(io, [this] {
            for (auto& c : connections) ResetSocket(*c);
        });
        work.reset();
        if (worker.joinable()) worker.join();
    }

    void Run() { RunIoWorker(io, "StreamTransport"); }

    StreamConnection* Find(int index, const char* what) const {
        if (index < 0 || index >= static_cast<int>(connections.size())) {
            Log(LogLevel::Error, "StreamTransport: {} on connection {}, which does not exist", what, index);
            return nullptr;
        }
        return connections[static_cast<std::size_t>(index)].get();
    }

    ConnPtr Shared(int index) const { return connections[static_cast<std::size_t>(index)]; }

    // ---- worker side

    static bool Stale(const StreamConnection& c, std::uint64_t gen) {
        return c.generation.load() != gen || c.workerGeneration != gen;
    }

    // Applies a state the worker learned, unless the main thread has moved on.
    static void SetState(StreamConnection& c, std::uint64_t gen, ConnectionState s) {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (c.generation.load() == gen) c.state = s;
        WakeWaiters(c);
    }

    // Called with the connection's mutex held.
    static void WakeWaiters(const StreamConnection& c) {
        if (c.waiters > 0) c.arrived.notify_all();
    }

    void ResetSocket(StreamConnection& c) {
        asio::error_code ignored;
        c.resolver.cancel();
        c.timer.cancel();
        if (c.socket.is_open()) {
            c.socket.shutdown(tcp::socket::shutdown_both, ignored);
            c.socket.close(ignored);
        }
        std::size_t dropped = c.writing && c.inFlight != nullptr ? c.inFlight->bytes : 0;
        for (std::size_t i = 0; i < c.writeQueue.size(); ++i) dropped += c.writeQueue[i].size();
        c.writeQueue.clear();
        c.queuedSendBytes -= dropped;
        c.writing = false;
        c.reading = false;
        c.assembler.Reset();
        // A connection gone gives its spare buffers back to the heap.
        std::lock_guard<std::mutex> lock(c.mutex);
        c.sendSpares.clear();
        c.sendSpares.shrink_to_fit();
        c.fetchedFrames.clear();
    }

    void LoseConnection(StreamConnection& c, std::uint64_t gen) {
        SetState(c, gen, ConnectionState::Closed);
        ResetSocket(c);
    }

    void StartConnect(const ConnPtr& c, std::uint64_t gen, std::vector<Address> addresses) {
        if (c->generation.load() != gen) return;  // a newer connect or a close came after
        ResetSocket(*c);
        c->workerGeneration = gen;
        c->addresses = std::move(addresses);
        c->nextAddress = 0;
        TryNextAddress(c, gen);
    }

    void TryNextAddress(const ConnPtr& c, std::uint64_t gen) {
        if (Stale(*c, gen)) return;
        if (c->nextAddress >= c->addresses.size()) {
            std::string tried;
            for (const auto& a : c->addresses) tried += (tried.empty() ? "" : ", ") + Describe(a);
            Log(LogLevel::Error, "StreamTransport: connection {} could not reach any address ({})", c->index,
                tried.empty() ? "none given" : tried);
            LoseConnection(*c, gen);
            return;
        }
        const Address address = c->addresses[c->nextAddress++];
        const std::uint64_t serial = ++c->attemptSerial;

        c->timer.expires_after(options.connectTimeout);
        c->timer.async_wait([this, c, gen, serial, address](const asio::error_code& ec) {
            if (ec || Stale(*c, gen) || c->attemptSerial != serial) return;
            Log(LogLevel::Warning, "StreamTransport: connection {} to {} timed out after {} ms", c->index,
                Describe(address), options.connectTimeout.count());
            asio::error_code ignored;
            c->resolver.cancel();
            c->socket.close(ignored);  // the pending connect completes as aborted and moves on
        });

        asio::error_code ec;
        const asio::ip::address ip = asio::ip::make_address(address.host, ec);
        if (!ec) {
            ConnectTo(c, gen, serial, address, {tcp::endpoint(ip, static_cast<unsigned short>(address.port))});
            return;
        }
        c->resolver.async_resolve(
            address.host, std::to_string(address.port),
            [this, c, gen, serial, address](const asio::error_code& rec, const tcp::resolver::results_type& results) {
                if (Stale(*c, gen) || c->attemptSerial != serial) return;
                if (rec) {
                    Log(LogLevel::Warning, "StreamTransport: connection {} cannot resolve {}: {}", c->index,
                        Describe(address), rec.message());
                    TryNextAddress(c, gen);
                    return;
                }
                std::vector<tcp::endpoint> endpoints;
                for (const auto& r : results) endpoints.push_back(r.endpoint());
                ConnectTo(c, gen, serial, address, std::move(endpoints));
            });
    }

    void ConnectTo(const ConnPtr& c, std::uint64_t gen, std::uint64_t serial, const Address& address,
                   std::vector<tcp::endpoint> endpoints) {
        asio::error_code ignored;
        if (c->socket.is_open()) c->socket.close(ignored);
        asio::async_connect(
            c->socket, endpoints,
            [this, c, gen, serial, address](const asio::error_code& ec, const tcp::endpoint&) {
                if (Stale(*c, gen) || c->attemptSerial != serial) return;
                if (ec) {
                    Log(LogLevel::Warning, "StreamTransport: connection {} cannot reach {}: {}", c->index,
                        Describe(address), ec.message());
                    asio::error_code ignored2;
                    c->socket.close(ignored2);
                    TryNextAddress(c, gen);
                    return;
                }
                ++c->attemptSerial;  // the time-out of this attempt no longer applies
                c->timer.cancel();
                asio::error_code optionError;
                c->socket.set_option(tcp::no_delay(true), optionError);
                SetState(*c, gen, ConnectionState::Connected);
                Log(LogLevel::Info, "StreamTransport: connection {} connected to {}", c->index, Describe(address));
                StartRead(c, gen);
                StartWrite(c, gen);
            });
    }

    void StartRead(const ConnPtr& c, std::uint64_t gen) {
        if (Stale(*c, gen) || c->reading || !c->socket.is_open()) return;
        {
            std::lock_guard<std::mutex> lock(c->mutex);
            if (c->readPaused) return;
        }
        c->reading = true;
        // The rest of a frame begun in an earlier read goes straight into the
        // frame's buffer and what follows it into the read buffer, both in one
        // read of at most readSize bytes.
        const std::span<std::uint8_t> room = c->assembler.Room();
        const std::size_t direct = std::min(room.size(), readSize);
        const std::array<asio::mutable_buffer, 2> buffers{asio::buffer(room.data(), direct),
                                                          asio::buffer(c->readBuffer.data(), readSize - direct)};
        c->socket.async_read_some(buffers, [this, c, gen, direct](const asio::error_code& ec, std::size_t n) {
            if (c->workerGeneration != gen) return;
            c->reading = false;
            if (Stale(*c, gen)) return;
            if (ec) {
                if (ec == asio::error::eof) {
                    Log(LogLevel::Info, "StreamTransport: connection {} was closed by the server", c->index);
                } else {
                    Log(LogLevel::Warning, "StreamTransport: connection {} lost: {}", c->index, ec.message());
                }
                LoseConnection(*c, gen);
                return;
            }
            std::vector<std::vector<std::uint8_t>>& frames = c->assembled;
            frames.clear();
            const std::size_t intoFrame = std::min(n, direct);
            if (intoFrame > 0) c->assembler.Filled(intoFrame, frames);
            const FrameAssembler::Result result = c->assembler.Feed(
                std::span<const std::uint8_t>(c->readBuffer.data(), n - intoFrame), frames);
            bool paused = false;
            {
                std::lock_guard<std::mutex> lock(c->mutex);
                for (auto& f : c->fetchedFrames) c->assembler.Recycle(std::move(f));
                c->fetchedFrames.clear();
                if (c->generation.load() != gen) return;
                for (auto& f : frames) {
                    c->receivedBytes += f.size();
                    c->received.push_back(std::move(f));
                }
                c->waiting.store(c->received.size(), std::memory_order_release);
                if (c->receivedBytes > options.maxQueuedReceiveBytes) c->readPaused = paused = true;
                if (!frames.empty()) WakeWaiters(*c);
            }
            frames.clear();
            if (result == FrameAssembler::Result::BadLength) {
                Log(LogLevel::Error,
                    "StreamTransport: connection {} received a frame length of {} bytes, outside {}..{}; "
                    "closing the connection",
                    c->index, c->assembler.BadLengthValue(), FrameAssembler::kHeaderSize,
                    FrameAssembler::kMaxFrameLength);
                LoseConnection(*c, gen);
                return;
            }
            if (!paused) StartRead(c, gen);
        });
    }

    // The frames Send took since the last hand-over, in order; a frame of an
    // older generation (a close or a new connect came after it) is dropped.
    void TakeOutgoing(const ConnPtr& c) {
        std::vector<std::pair<std::uint64_t, StreamConnection::Frame>>& taken = c->takenOutgoing;
        {
            std::lock_guard<std::mutex> lock(c->mutex);
            taken.swap(c->outgoing);
            c->outgoingPosted = false;
        }
        for (auto& [gen, frame] : taken) {
            if (Stale(*c, gen) || !c->socket.is_open()) {
                c->queuedSendBytes -= frame.size();
                continue;
            }
            c->writeQueue.push_back(std::move(frame));
            StartWrite(c, gen);
        }
        taken.clear();
    }

    void StartWrite(const ConnPtr& c, std::uint64_t gen) {
        if (Stale(*c, gen) || c->writing || c->writeQueue.empty() || !c->socket.is_open()) return;
        c->writing = true;
        std::shared_ptr<WriteBatch> batch = FreeBatch(*c);
        const std::size_t count = std::min(c->writeQueue.size(), WriteBatch::kMaxFrames);
        for (std::size_t i = 0; i < count; ++i) {
            batch->frames.push_back(std::move(c->writeQueue.front()));
            c->writeQueue.pop_front();
            batch->buffers.push_back(asio::buffer(batch->frames.back()));
            batch->bytes += batch->frames.back().size();
        }
        // A view, so the write does not copy the list of buffers.
        asio::async_write(c->socket, std::span<const asio::const_buffer>(batch->buffers), [this, c, gen, batch](const asio::error_code& ec, std::size_t) {
            if (c->workerGeneration != gen || Stale(*c, gen)) return;  // ResetSocket accounted for it
            c->writing = false;
            c->queuedSendBytes -= batch->bytes;
            {
                std::lock_guard<std::mutex> lock(c->mutex);
                for (auto& frame : batch->frames) c->SpareForSend(std::move(frame));
            }
            batch->frames.clear();
            if (ec) {
                Log(LogLevel::Warning, "StreamTransport: connection {} lost while sending: {}", c->index,
                    ec.message());
                LoseConnection(*c, gen);
                return;
            }
            StartWrite(c, gen);
        });
    }

    // A batch no write holds any more, emptied; a write abandoned by a reset
    // keeps its own until its handler has run.
    static std::shared_ptr<WriteBatch> FreeBatch(StreamConnection& c) {
        auto free = std::find_if(c.batches.begin(), c.batches.end(), [](const auto& b) { return b.use_count() == 1; });
        if (free == c.batches.end()) free = c.batches.insert(c.batches.end(), std::make_shared<WriteBatch>());
        WriteBatch& batch = **free;
        batch.frames.clear();
        batch.buffers.clear();
        batch.bytes = 0;
        c.inFlight = &batch;
        return *free;
    }

    StreamTransportOptions options;
    // A read takes up to a sixteenth of the receive queue's limit, so the
    // queue never overshoots it by much, and at least 16 KiB; with the
    // default limit a whole frame of the largest size fits one read.
    const std::size_t readSize =
        std::clamp(options.maxQueuedReceiveBytes / 16, std::size_t{16384}, std::size_t{65536});
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::vector<ConnPtr> connections;
    std::thread worker;
};

StreamTransport::StreamTransport(StreamTransportOptions options) : impl_(std::make_unique<Impl>(options)) {}

StreamTransport::~StreamTransport() = default;

const StreamTransportOptions& StreamTransport::Options() const { return impl_->options; }

void StreamTransport::Init() {}

void StreamTransport::Connect(std::string_view host, int port, std::string_view backHost, int backPort, int index) {
    StreamConnection* c = impl_->Find(index, "connect");
    if (c == nullptr) return;
    std::vector<Address> addresses;
    auto add = [&addresses, index](std::string_view h, int p, const char* which) {
        if (h.empty()) return;
        if (p <= 0 || p > 65535) {
            Log(LogLevel::Error, "StreamTransport: connection {}: the {} port {} is not a port; address skipped",
                index, which, p);
            return;
        }
        addresses.push_back(Address{std::string(h), p});
    };
    add(host, port, "main");
    add(backHost, backPort, "backup");
    std::uint64_t gen = 0;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        gen = ++c->generation;
        c->state = ConnectionState::Connecting;
        c->readPaused = false;
    }
    asio::post(impl_->io, [impl = impl_.get(), conn = impl_->Shared(index), gen, addresses = std::move(addresses)]() mutable {
        impl->StartConnect(conn, gen, std::move(addresses));
    });
}

ConnectionState StreamTransport::State(int index) const {
    if (index < 0 || index >= static_cast<int>(impl_->connections.size())) return ConnectionState::Closed;
    return impl_->connections[static_cast<std::size_t>(index)]->state.load();
}

bool StreamTransport::Send(std::span<const std::uint8_t> frame, int index) {
    StreamConnection* c = impl_->Find(index, "send");
    if (c == nullptr) return false;
    if (frame.size() < kHeaderSize || frame.size() > kMaxFrameLength ||
        FrameLengthField(frame) != static_cast<std::int32_t>(frame.size())) {
        Log(LogLevel::Error, "StreamTransport: connection {}: refused to send a malformed frame of {} bytes", index,
            frame.size());
        return false;
    }
    if (c->state.load() != ConnectionState::Connected) return false;
    const std::size_t before = c->queuedSendBytes.fetch_add(frame.size());
    if (before + frame.size() > impl_->options.maxQueuedSendBytes) {
        c->queuedSendBytes -= frame.size();
        Log(LogLevel::Error, "StreamTransport: connection {}: {} bytes already wait to be sent; frame refused",
            index, before);
        return false;
    }
    StreamConnection::Frame copy;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        if (!c->sendSpares.empty()) {
            copy = std::move(c->sendSpares.back());
            c->sendSpares.pop_back();
        }
    }
    copy.assign(frame.begin(), frame.end());
    const std::uint64_t gen = c->generation.load();
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        c->outgoing.emplace_back(gen, std::move(copy));
        post = !c->outgoingPosted;
        c->outgoingPosted = true;
    }
    // Waking the worker costs a system call; a burst of sends shares one.
    if (post) {
        asio::post(impl_->io, asio::bind_allocator(c->handOverSlot.Get(), [impl = impl_.get(), conn = impl_->Shared(index)] {
                       impl->TakeOutgoing(conn);
                   }));
    }
    return true;
}

std::size_t StreamTransport::Receive(std::span<std::uint8_t> buffer, int index) {
    if (index < 0 || index >= static_cast<int>(impl_->connections.size())) return 0;
    StreamConnection& c = *impl_->connections[static_cast<std::size_t>(index)];
    // Nothing waits: the locked path would take nothing, and with an empty
    // queue reading is never paused (the Receive that emptied it resumed it).
    if (c.waiting.load(std::memory_order_acquire) == 0) return 0;
    std::size_t copied = 0;
    bool resume = false;
    std::uint64_t gen = 0;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        while (!c.received.empty() && copied == 0) {
            StreamConnection::Frame frame = std::move(c.received.front());
            c.received.pop_front();
            c.receivedBytes -= frame.size();
            if (frame.size() > buffer.size()) {
                Log(LogLevel::Error, "StreamTransport: connection {}: a frame of {} bytes does not fit a buffer of {}; dropped",
                    index, frame.size(), buffer.size());
            } else {
                std::memcpy(buffer.data(), frame.data(), frame.size());
                copied = frame.size();
            }
            if (c.fetchedFrames.size() < StreamConnection::kMaxSpareFrames) c.fetchedFrames.push_back(std::move(frame));
        }
        c.waiting.store(c.received.size(), std::memory_order_release);
        if (c.readPaused && c.receivedBytes <= impl_->options.maxQueuedReceiveBytes / 2) {
            c.readPaused = false;
            resume = true;
            gen = c.generation.load();
        }
    }
    if (resume) {
        asio::post(impl_->io, [impl = impl_.get(), conn = impl_->Shared(index), gen] { impl->StartRead(conn, gen); });
    }
    return copied;
}

std::size_t StreamTransport::PendingFrames(int index) const {
    if (index < 0 || index >= static_cast<int>(impl_->connections.size())) return 0;
    return impl_->connections[static_cast<std::size_t>(index)]->waiting.load(std::memory_order_acquire);
}

void StreamTransport::Close(int index) {
    StreamConnection* c = impl_->Find(index, "close");
    if (c == nullptr) return;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        ++c->generation;
        c->state = ConnectionState::Closed;
        c->received.clear();
        c->waiting.store(0, std::memory_order_release);
        c->receivedBytes = 0;
        c->readPaused = false;
        Impl::WakeWaiters(*c);
    }
    asio::post(impl_->io, [impl = impl_.get(), conn = impl_->Shared(index)] { impl->ResetSocket(*conn); });
}

bool StreamTransport::WaitForFrame(int index, std::chrono::milliseconds timeout) const {
    if (index < 0 || index >= static_cast<int>(impl_->connections.size())) return false;
    const StreamConnection& c = *impl_->connections[static_cast<std::size_t>(index)];
    std::unique_lock<std::mutex> lock(c.mutex);
    ++c.waiters;
    c.arrived.wait_for(lock, timeout,
                       [&c] { return !c.received.empty() || c.state.load() == ConnectionState::Closed; });
    --c.waiters;
    return !c.received.empty();
}

}  // namespace stage
