#pragma once
// The real HttpClient over libcurl's multi interface. Poll runs the transfers
// as far as they can go without waiting (name resolution runs in libcurl's
// own resolver thread) and finishes those that ended; no other thread of the
// client touches a request.
//
// Only http and https are spoken, for the first address and for redirects;
// certificates are verified unless the options say otherwise. A reply with a
// status outside 200..299 is a failed request with the text "HTTP <status>".
//
// libcurl is opened by the first network transfer (file and cache reads need
// none) and let go once the client has gone kLibraryIdle without one, so a
// client that fetched its patches at start-up does not keep the TLS
// libraries' pages for the rest of its run.

#include "Stage/net/DownloadCache.h"
#include "Stage/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace stage {

struct CurlLibrary;

class CurlHttpClient : public HttpClient {
public:
    static constexpr std::chrono::seconds kLibraryIdle{10};

    explicit CurlHttpClient(HttpClientOptions options = {});
    ~CurlHttpClient() override;

    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpGetOptions& options = {}) override;
    void Poll() override;
    // A whole poll: transfers advance too.
    void PollBeforeRoutines() override { Poll(); }
    std::size_t ActiveCount() const override { return transfers_.size() + pending_.size(); }
    bool IsCached(std::string_view name, std::int32_t version) const override;
    bool RemoveCached(std::string_view name, std::int32_t version) override;
    bool ClearCache() override;

    // Network transfers started since construction (cache and file reads
    // excluded).
    std::size_t TransfersStarted() const { return transfersStarted_; }
    // Whether this client holds libcurl open now.
    bool HoldsLibrary() const { return multi_ != nullptr; }

private:
    struct Transfer;
    struct Pending {
        enum class Kind { File, Cache, Refused } kind;
        std::shared_ptr<HttpRequest> request;
        std::string text;  // Refused: the reason; Cache: the name
        HttpGetOptions get;
    };

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    void StartTransfer(const std::shared_ptr<HttpRequest>& request, const HttpGetOptions& get);
    void FinishTransfer(Transfer& t, int curlCode);
    // `finished`: libcurl reported the transfer done.
    void RemoveTransfer(Transfer& t, bool finished);
    void RunPending();
    void PollOnce();
    // The library and the transfer set, opened for a transfer; false when
    // the library cannot be had.
    bool OpenTransfers();
    void CloseTransfers();
    void CloseWhenIdle();

    const CurlLibrary* curl_ = nullptr;  // held while multi_ is
    void* multi_ = nullptr;              // CURLM*; null: the library is not held
    // Since when no transfer ran, while the library is held.
    std::optional<std::chrono::nanoseconds> idleSince_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Pending> pending_;
    std::optional<DownloadCache> cache_;
    std::size_t transfersStarted_ = 0;
};

}  // namespace stage
