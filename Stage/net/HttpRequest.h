#pragma once
// One transfer of an HttpClient: a GET of an http(s) address, a read of a
// file of the package folder ("file://"), or a copy served from the download
// cache. The client fills it while it runs; callers poll it, or a routine
// waits for it, since it is an AsyncTask.
//
// A request never finishes inside the call that made it: the earliest it can
// finish is the client's next Poll, so callers always see one uniform order
// whether the bytes came from the network, a file or the cache.

#include "Stage/routine/AsyncTask.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class HttpClient;

class HttpRequest : public AsyncTask {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }

    bool IsDone() const override { return done_; }
    // Body bytes received over the expected length while running; 0 while
    // the length is unknown; 1 once done.
    float Progress() const override;

    // Done without an error.
    bool Succeeded() const { return done_ && error_.empty(); }
    // Empty unless the request failed.
    const std::string& Error() const { return error_; }
    // The final HTTP status; 0 for file and cache reads and when no reply came.
    int Status() const { return status_; }
    bool FromCache() const { return fromCache_; }

    std::uint64_t BytesReceived() const { return received_; }
    // -1 while unknown.
    std::int64_t ExpectedBytes() const { return expected_; }

    // The body of a successful request (empty otherwise).
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

    // Ends the transfer if it still runs (the client drops it at its next
    // Poll and the request ends failed with "disposed") and frees the body.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class HttpClient;

    std::string url_;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t received_ = 0;
    std::int64_t expected_ = -1;
    int status_ = 0;
    bool done_ = false;
    bool fromCache_ = false;
    bool disposed_ = false;
};

}  // namespace stage
