/*
 * Serves the files of one folder over HTTP from a background thread, using cpp-httplib where the
 * build has it; otherwise Start only logs an error and returns false. Start binds the port before
 * it launches the thread, so Address and HostName are meaningful once it has returned true. Stop
 * ends the accept loop and joins the thread.
 */
#include "app/tervalo/LocalFileServer.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

#include "Stage/runtime/SafePath.h"
#include "Stage/runtime/TextReader.h"
#include "Utilites/Logging/DebugCustom.h"

#if TERVALO_HAVE_HTTPLIB
#include <httplib.h>
#endif

// Keeps the httplib types out of the header; without the library it is empty.
struct LocalFileServer::Impl {
#if TERVALO_HAVE_HTTPLIB
    httplib::Server server;
    std::thread thread;
#endif
};

LocalFileServer::LocalFileServer(std::filesystem::path folder)
    : folder_(std::move(folder)), impl_(std::make_unique<Impl>()) {}

// Destroying a std::thread that is still joinable ends the process, so the thread is joined first.
LocalFileServer::~LocalFileServer() { Stop(); }

std::string LocalFileServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
std::string LocalFileServer::HostName() const { return "http://localhost:" + std::to_string(port_); }

#if TERVALO_HAVE_HTTPLIB

bool LocalFileServer::Start() {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) {
        DebugCustom::LogError("tervalo: file-server folder " + folder_.string() + " not found");
        return false;
    }
    // Made absolute once, so a later change of working directory does not move the served root.
    const std::string base = std::filesystem::absolute(folder_, ec).lexically_normal().string();
    impl_->server.Get(".*", [base](const httplib::Request& req, httplib::Response& res) {
        // Drops the leading slash, as the join needs a relative path: "/a/b.bin" becomes
        // "a/b.bin", and "/" becomes empty.
        const std::string relative = req.path.size() > 1 ? req.path.substr(1) : std::string();
        const stage::SafePathResult joined = stage::SafePath::JoinUnder(base, relative);
        std::error_code fec;
        // A folder is answered with 404 too, since only regular files pass.
        if (!joined || !std::filesystem::is_regular_file(joined.path, fec)) {
            res.status = 404;
            return;
        }
        std::string error;
        std::optional<std::string> bytes = stage::TextReader::ReadAllBytes(joined.path, error);
        if (!bytes) {
            res.status = 500;
            return;
        }
        res.set_content(std::move(*bytes), "application/octet-stream");
    });
    // One request per connection, so an idle kept-open connection does not occupy a worker.
    impl_->server.set_keep_alive_max_count(1);
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        DebugCustom::LogError("tervalo: no port for the local file server");
        return false;
    }
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop that came before the accept loop would be lost.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    DebugCustom::Log("tervalo: serving " + folder_.string() + " at " + Address());
    return true;
}

void LocalFileServer::Stop() {
    // Not joinable before Start, after a failed Start or after an earlier Stop, so repeated calls
    // do nothing.
    if (!impl_ || !impl_->thread.joinable()) return;
    impl_->server.stop();
    // listen_after_bind returns only once the server stops, so joining before stop would wait
    // forever.
    impl_->thread.join();
}

#else

bool LocalFileServer::Start() {
    DebugCustom::LogError("tervalo: this build cannot serve a local folder (no cpp-httplib); give --file-server http://...");
    return false;
}

void LocalFileServer::Stop() {}

#endif
