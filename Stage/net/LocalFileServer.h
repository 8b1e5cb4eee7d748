#pragma once
// Serves a local folder as the file server, over HTTP on the loopback
// address, for runs without a real file server. What a request gets is
// LocalFileRequest's answer: the file, or a status without a body; every
// connection closes after its answer. The server runs on one thread of its
// own from Start to Stop (or destruction); Stop ends that thread and closes
// every connection still open.

#include <filesystem>
#include <memory>
#include <string>

namespace stage {

class LocalFileServer {
public:
    explicit LocalFileServer(std::filesystem::path folder);
    ~LocalFileServer();
    LocalFileServer(const LocalFileServer&) = delete;
    LocalFileServer& operator=(const LocalFileServer&) = delete;

    // Binds a free port of 127.0.0.1 and starts serving; false (logged) when
    // the folder is missing or no port could be bound.
    bool Start();
    void Stop();
    bool Running() const { return impl_ != nullptr; }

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

}  // namespace stage
