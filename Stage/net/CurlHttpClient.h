#pragma once
// The real HttpClient over libcurl's multi interface. Poll runs the transfers
// as far as they can go without waiting (name resolution runs in libcurl's
// own resolver thread) and finishes those that ended; no other thread of the
// client touches a request.
//
// Only http and https are spoken, for the first address and for redirects;
// certificates are verified unless the options say otherwise. A reply with a
// status outside 200..299 is a failed request with the text "HTTP <status>".

#include "Stage/net/DownloadCache.h"
#include "Stage/net/HttpClient.h"

#include <memory>
#include <optional>
#include <vector>

namespace stage {

struct CurlLibrary;

class CurlHttpClient : public HttpClient {
public:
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
    void RemoveTransfer(Transfer& t);
    void RunPending();

    const CurlLibrary* curl_ = nullptr;  // null: no transfer can start
    void* multi_ = nullptr;              // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Pending> pending_;
    std::optional<DownloadCache> cache_;
    std::size_t transfersStarted_ = 0;
};

}  // namespace stage
