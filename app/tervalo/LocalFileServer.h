#pragma once
// Serves a local folder as the file server, over HTTP on the loopback
// address, for runs without a real file server. GET only; a request path is
// a path under the folder through the path gate (no "..", no absolute or
// control-character paths, nothing outside the folder), anything else is
// 404. The server runs on its own thread from Start to Stop (or
// destruction); the client reaches it like any file server.

#include <filesystem>
#include <memory>
#include <string>

class LocalFileServer {
public:
    explicit LocalFileServer(std::filesystem::path folder);
    ~LocalFileServer();
    LocalFileServer(const LocalFileServer&) = delete;
    LocalFileServer& operator=(const LocalFileServer&) = delete;

    // Binds a free port of 127.0.0.1 and starts serving; false (logged) when
    // the folder is missing or no port could be bound, or when this build
    // has no HTTP server library.
    bool Start();
    void Stop();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" and "http://localhost:<port>".
    std::string Address() const;
    std::string HostName() const;

private:
    struct Impl;
    std::filesystem::path folder_;
    std::unique_ptr<Impl> impl_;
    int port_ = -1;
};
