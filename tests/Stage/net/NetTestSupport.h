#pragma once
// Support of the download tests: a temporary folder, an HTTP(S) server on
// the loopback address run by the test, and polling a request to its end.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Stage/net/HttpClient.h"
#include "tests/Stage/TempDir.h"

namespace nettest {

// A fresh folder, removed with the object.
using stagetest::TempDir;

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

using stagetest::ReadFile;

inline std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A server on 127.0.0.1 and a free port, listening on its own thread from
// construction to destruction. Routes are added before Start().
class LoopbackServer {
public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    LoopbackServer(const std::string& certFile, const std::string& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), https_(true) {}
    ~LoopbackServer() { Stop(); }

    httplib::Server& Routes() { return *server_; }

    void Start() {
        // One request per connection: a client's idle connection never keeps
        // a worker (and the server's stop) waiting.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop that comes before the accept loop runs would be lost and
        // leave the thread listening for ever.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!server_->is_running() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Stop() {
        Release();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Handlers that must hold a reply back wait here until Release (or a
    // generous limit, so a failing test still ends).
    bool WaitForRelease() {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    std::atomic<int> hits{0};

private:
    std::unique_ptr<httplib::Server> server_;
    bool https_ = false;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

// Polls until the request is done; false when it is not done within the
// limit (a hung transfer fails the test instead of hanging it).
inline bool PollUntilDone(stage::HttpClient& client, const stage::HttpRequest& request,
                          std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Poll();
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

template <class Pred>
bool PollUntil(stage::HttpClient& client, Pred pred, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace nettest
