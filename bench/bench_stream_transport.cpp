// Frames through the socket transport over loopback: the client sends a batch
// of frames to an echo peer and takes them back as they come, waiting (not
// polling) while none is there, as the plain client below waits in its read. Reports frames and bytes per second
// (both directions counted in bytes, the round trips in frames). Beside it,
// a plain single-threaded client with blocking socket calls runs the same
// batches against the same kind of peer, and the run ends with the
// transport's rate as a share of the plain client's, per frame size.
#define ASIO_STANDALONE
#include <asio.hpp>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Stage/core/LogSink.h"
#include "AllocationCount.h"
#include "Stage/net/StreamTransport.h"

namespace {

using tcp = asio::ip::tcp;

// Writes back every byte it reads, on its own thread.
class EchoPeer {
public:
    EchoPeer() : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        acceptor_.async_accept([this](const asio::error_code& ec, tcp::socket s) {
            if (ec) return;
            s.set_option(tcp::no_delay(true));
            socket_ = std::make_unique<tcp::socket>(std::move(s));
            Read();
        });
        thread_ = std::thread([this] { io_.run(); });
    }

    ~EchoPeer() {
        asio::post(io_, [this] {
            asio::error_code ec;
            acceptor_.close(ec);
            if (socket_) socket_->close(ec);
        });
        thread_.join();
    }

    int Port() const { return acceptor_.local_endpoint().port(); }

private:
    void Read() {
        socket_->async_read_some(asio::buffer(buffer_), [this](const asio::error_code& ec, std::size_t n) {
            if (ec) return;
            asio::async_write(*socket_, asio::buffer(buffer_.data(), n), [this](const asio::error_code& wec, std::size_t) {
                if (!wec) Read();
            });
        });
    }

    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::unique_ptr<tcp::socket> socket_;
    std::array<std::uint8_t, 65536> buffer_{};
    std::thread thread_;
};

std::vector<std::uint8_t> MakeFrame(std::size_t size) {
    std::vector<std::uint8_t> f(size, 'x');
    const auto length = static_cast<std::int32_t>(size);
    std::memcpy(f.data(), &length, 4);
    f[4] = 0;
    const std::int16_t number = 1003;
    std::memcpy(f.data() + 9, &number, 2);
    return f;
}

void BM_EchoBatches(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    constexpr int kBatch = 32;
    EchoPeer peer;
    stage::StreamTransport transport;
    transport.Connect("127.0.0.1", peer.Port(), "", 0, 0);
    while (!transport.IsConnected(0)) {
        if (transport.IsClosed(0)) {
            state.SkipWithError("cannot connect to the echo peer");
            return;
        }
        std::this_thread::yield();
    }
    const std::vector<std::uint8_t> frame = MakeFrame(size);
    std::vector<std::uint8_t> buffer(65535);
    const std::uint64_t allocationsBefore = benchalloc::Count();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            if (!transport.Send(frame, 0)) {
                state.SkipWithError("send refused");
                return;
            }
        }
        int back = 0;
        while (back < kBatch) {
            if (transport.Receive(buffer, 0) > 0) {
                ++back;
            } else if (transport.IsClosed(0)) {
                state.SkipWithError("connection lost");
                return;
            } else {
                transport.WaitForFrame(0, std::chrono::seconds(1));
            }
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    const std::uint64_t allocations = benchalloc::Count() - allocationsBefore;
    const auto frames = static_cast<int64_t>(state.iterations()) * kBatch;
    state.SetItemsProcessed(frames);
    state.SetBytesProcessed(frames * static_cast<int64_t>(size) * 2);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Heap allocations of every thread (the caller's, the worker's, the
    // peer's) per frame sent and received back.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(BM_EchoBatches)->Arg(19)->Arg(256)->Arg(4096)->Arg(65535)->UseRealTime();

// The reference: the same batches through one non-blocking socket on the
// benchmark's own thread, each frame handed to the socket as one write.
void BM_PlainClientEchoBatches(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    constexpr int kBatch = 32;
    EchoPeer peer;
    asio::io_context io;
    tcp::socket socket(io);
    asio::error_code ec;
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(peer.Port())), ec);
    if (ec) {
        state.SkipWithError("cannot connect to the echo peer");
        return;
    }
    socket.set_option(tcp::no_delay(true));
    const std::vector<std::uint8_t> frame = MakeFrame(size);
    std::vector<std::uint8_t> buffer(size * kBatch);
    socket.non_blocking(true);
    const std::size_t total = size * kBatch;
    for (auto _ : state) {
        // Writing and reading in turn: a batch of the largest frames is more
        // than the socket buffers hold, so writing it all first would stall.
        int written = 0;
        std::size_t sentOfFrame = 0;
        std::size_t received = 0;
        while (received < total) {
            // Reads only once the batch is out or the socket takes no more.
            if (written < kBatch) {
                sentOfFrame += socket.write_some(asio::buffer(frame.data() + sentOfFrame, size - sentOfFrame), ec);
                if (sentOfFrame == size) {
                    ++written;
                    sentOfFrame = 0;
                }
                if (!ec) continue;
                if (ec != asio::error::would_block) break;
            }
            // Once the batch is out, the rest is waited for, not polled.
            socket.non_blocking(written < kBatch);
            received += socket.read_some(asio::buffer(buffer.data() + received, total - received), ec);
            if (ec && ec != asio::error::would_block) break;
        }
        socket.non_blocking(true);
        if (received < total) {
            state.SkipWithError("connection lost");
            return;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    const auto frames = static_cast<int64_t>(state.iterations()) * kBatch;
    state.SetItemsProcessed(frames);
    state.SetBytesProcessed(frames * static_cast<int64_t>(size) * 2);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PlainClientEchoBatches)->Arg(19)->Arg(256)->Arg(4096)->Arg(65535)->UseRealTime();

// Prints, after the table, the transport's frames per second as a share of
// the plain client's at each frame size.
class ShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the median stands for the size.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            auto it = run.counters.find("frames_per_s");
            if (it == run.counters.end()) continue;
            const std::string name = run.benchmark_name();
            const std::size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            auto& pair = rates_[std::stoi(name.substr(slash + 1))];
            (name.rfind("BM_Plain", 0) == 0 ? pair.second : pair.first) = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [size, rates] : rates_) {
            if (rates.first > 0 && rates.second > 0) {
                std::printf("%6d B frames: transport %.0f, plain client %.0f frames per second; share %.2f\n", size,
                            rates.first, rates.second, rates.first / rates.second);
            }
        }
    }

private:
    std::map<int, std::pair<double, double>> rates_;  // the transport's, the plain client's
};

}  // namespace

int main(int argc, char** argv) {
    stage::LogSinkOptions quiet;
    quiet.minimumLevel = stage::LogLevel::Warning;  // no connect lines between the results
    stage::LogSink::Configure(quiet);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
