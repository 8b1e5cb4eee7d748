#pragma once
// An HttpClient that answers from a script, for tests. It keeps the rules of
// every client (HttpClient.h): nothing finishes inside Get, file addresses
// read the package folder with the same confinement, the download cache
// (kept in memory, one copy per name) serves an unchanged version without a
// request, and a reply scripted to stall ends failed once the stall time-out
// has passed on the options' monotonic source.

#include "Stage/net/HttpClient.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

struct FakeReply {
    std::vector<std::uint8_t> body;
    // Not empty: the request fails with this text.
    std::string error;
    int status = 200;
    // Polls until the reply is complete (at least 1).
    int polls = 1;
    // Never completes by itself: only the stall time-out (or Dispose) ends it.
    bool stall = false;
    // What the request reports while running.
    std::uint64_t receivedWhileRunning = 0;
    std::int64_t expectedWhileRunning = -1;

    static FakeReply Ok(std::vector<std::uint8_t> body) {
        FakeReply r;
        r.body = std::move(body);
        return r;
    }
    static FakeReply Ok(std::string_view text) { return Ok(std::vector<std::uint8_t>(text.begin(), text.end())); }
    static FakeReply Failed(std::string error, int status = 0) {
        FakeReply r;
        r.error = std::move(error);
        r.status = status;
        return r;
    }
    static FakeReply Stalled() {
        FakeReply r;
        r.stall = true;
        return r;
    }
};

class FakeHttpClient : public HttpClient {
public:
    explicit FakeHttpClient(HttpClientOptions options = {}) : HttpClient(std::move(options)) {}

    // Replies for an address, used in order by its requests; the last one
    // keeps answering. A request matches its exact address first, then its
    // address without the query.
    void Script(std::string url, FakeReply reply);
    // For addresses without a script; by default a 404.
    void ScriptDefault(FakeReply reply) { default_ = std::move(reply); }

    // The network requests made, in order (cache hits and file reads not
    // included).
    const std::vector<std::string>& Requested() const { return requested_; }
    // Requests of this address, exact or with any query.
    std::size_t RequestCount(std::string_view url) const;

    void PutInCache(std::string name, std::int32_t version, std::vector<std::uint8_t> bytes);

    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpGetOptions& options = {}) override;
    void Poll() override;
    // Finishes package files, cache hits and refusals; scripted replies
    // count only the polls at the start of frames, so their timing stays as
    // scripted.
    void PollBeforeRoutines() override;
    std::size_t ActiveCount() const override { return running_.size(); }
    bool IsCached(std::string_view name, std::int32_t version) const override;
    bool RemoveCached(std::string_view name, std::int32_t version) override;
    bool ClearCache() override;

private:
    struct Running {
        std::shared_ptr<HttpRequest> request;
        HttpGetOptions get;
        std::string cacheName;
        enum class Kind { Network, Cache, File, Refused } kind = Kind::Network;
        FakeReply reply;
        int pollsLeft = 1;
        std::chrono::nanoseconds startedAt{0};
    };
    FakeReply NextReply(const std::string& url);
    // Finishes a request of a kind that needs no scripted reply; false when
    // it waits for one (a download, or a cache entry gone since Get).
    bool FinishWithoutTransfer(Running& run);

    std::map<std::string, std::deque<FakeReply>, std::less<>> scripts_;
    FakeReply default_ = FakeReply::Failed("HTTP 404", 404);
    std::vector<std::string> requested_;
    std::vector<Running> running_;
    std::map<std::string, std::pair<std::int32_t, std::vector<std::uint8_t>>, std::less<>> cache_;
};

}  // namespace stage
