/*
 * Carries each request from Get to its end in Poll. Get either starts a transfer at once or queues
 * a Pending entry for file reads, cache hits and refusals, so a caller has its request in hand
 * before it can succeed or fail. Each poll first works off that queue, then advances libcurl, ends
 * the transfers it reports done, and last checks the rest for abandonment and stalls. The library
 * and the multi handle are taken and given back together, and every easy handle must be gone
 * before that.
 */
#include "Stage/net/CurlHttpClient.h"

#include <algorithm>
#include <cmath>

#include "Stage/core/LogSink.h"
#include "Stage/net/CurlLibrary.h"

namespace stage {

// libcurl keeps raw pointers to this object and to errorText, so it must stay at one address until
// its easy handle is cleaned up; transfers_ therefore holds it by unique_ptr. A null easy marks a
// transfer that has ended and waits to be erased.
struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    HttpGetOptions get;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;
    bool inMulti = false;
    // The body size when it last grew, and the time of that; the stall check measures from there.
    std::uint64_t lastSeen = 0;
    std::chrono::nanoseconds lastProgressAt{0};
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Prints 30 as "30" and 2.5 as "2.5", without the trailing zeros of std::to_string.
std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

}  // namespace

std::size_t CurlHttpClient::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The room left is compared rather than the sum, and the min keeps the subtraction from
    // wrapping below zero. With a limit of 100 and 90 bytes held, a chunk of 20 exceeds the 10
    // left and is refused whole.
    if (n > t->maxBytes - std::min<std::uint64_t>(t->maxBytes, t->body.size())) {
        t->tooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    t->body.insert(t->body.end(), reinterpret_cast<const std::uint8_t*>(data),
                   reinterpret_cast<const std::uint8_t*>(data) + n);
    return n;
}

CurlHttpClient::CurlHttpClient(HttpClientOptions options) : HttpClient(std::move(options)) {
    if (!options_.cacheFolder.empty()) cache_.emplace(options_.cacheFolder);
}

// The easy handles go before CloseTransfers, since they belong to the multi handle and their
// cleanup functions live in the library it lets go.
CurlHttpClient::~CurlHttpClient() {
    for (auto& t : transfers_) {
        Fail(*t->request, "client closed");
        RemoveTransfer(*t, false);
    }
    transfers_.clear();
    for (Pending& p : pending_) Fail(*p.request, "client closed");
    pending_.clear();
    CloseTransfers();
}

bool CurlHttpClient::OpenTransfers() {
    // A new transfer ends the idle time even when the library is already held.
    idleSince_.reset();
    if (multi_) return true;
    curl_ = CurlLibrary::Acquire();
    if (!curl_) return false;
    multi_ = curl_->multi_init();
    if (!multi_) {
        LogSink::Write(LogLevel::Error, "http: libcurl could not make its transfer set");
        // Acquire counted this client as a holder, so the count is given back before curl_ is
        // dropped.
        CurlLibrary::Release();
        curl_ = nullptr;
        return false;
    }
    return true;
}

void CurlHttpClient::CloseTransfers() {
    if (!multi_) return;
    curl_->multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
    curl_ = nullptr;
    idleSince_.reset();
    // Release comes last: it may unload the library that multi_cleanup runs in.
    CurlLibrary::Release();
}

// Called only from polls without transfers. The first such poll notes the time and a later one
// closes: idle from second 5, the library goes at the first poll at or after second 15.
void CurlHttpClient::CloseWhenIdle() {
    const std::chrono::nanoseconds now = Now();
    if (!idleSince_) {
        idleSince_ = now;
    } else if (now - *idleSince_ >= kLibraryIdle) {
        CloseTransfers();
    }
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, const HttpGetOptions& get) {
    SetPollWork(true);
    auto request = std::make_shared<HttpRequest>(url);
    if (IsFileUrl(url)) {
        pending_.push_back(Pending{Pending::Kind::File, request, {}, get});
        return request;
    }
    if (!IsHttpUrl(url) || HasControlCharacter(url)) {
        pending_.push_back(Pending{Pending::Kind::Refused, request, "unsupported address", get});
        return request;
    }
    if (get.useCache && cache_) {
        const std::string name = get.cacheName.empty() ? DownloadCache::NameFromUrl(url) : get.cacheName;
        // Has only sees that the entry exists. Its contents are checked when RunPending reads it,
        // and a bad entry turns into a transfer there.
        if (cache_->Has(name, get.version)) {
            pending_.push_back(Pending{Pending::Kind::Cache, request, name, get});
            return request;
        }
    }
    StartTransfer(request, get);
    return request;
}

// Does not report failure to its caller: a transfer that cannot be made becomes a Refused entry,
// which a later RunPending logs and fails.
void CurlHttpClient::StartTransfer(const std::shared_ptr<HttpRequest>& request, const HttpGetOptions& get) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->get = get;
    t->maxBytes = options_.maxBodyBytes;
    t->lastProgressAt = Now();
    // curl_ may be used only after OpenTransfers has succeeded; it is null otherwise.
    t->easy = OpenTransfers() ? curl_->easy_init() : nullptr;
    if (!t->easy) {
        pending_.push_back(Pending{Pending::Kind::Refused, request, "cannot make a transfer", get});
        return;
    }
    CURL* e = t->easy;
    curl_->easy_setopt(e, CURLOPT_URL, request->Url().c_str());
    curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(e, CURLOPT_MAXREDIRS, options_.maxRedirects);
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(e, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttpClient::OnBody);
    curl_->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_->easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Refuses a reply whose announced length is too great before its body is fetched; OnBody
    // counts the bytes of replies that announce none.
    curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, options_.verifyPeer ? 1L : 0L);
    // 2 is libcurl's value for checking that the certificate matches the host name.
    curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, options_.verifyPeer ? 2L : 0L);
    if (!options_.caFile.empty()) curl_->easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    if (curl_->multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        curl_->easy_cleanup(e);
        t->easy = nullptr;
        pending_.push_back(Pending{Pending::Kind::Refused, request, "cannot start a transfer", get});
        return;
    }
    t->inMulti = true;
    ++transfersStarted_;
    // Only the unique_ptr moves; the Transfer stays where the options set above point.
    transfers_.push_back(std::move(t));
    // The transfer starts now (name look-up, connection, request), so the
    // reply can be there by the next poll; only Poll reads what finished,
    // so nothing ends inside Get.
    int running = 0;
    curl_->multi_perform(static_cast<CURLM*>(multi_), &running);
}

// Leaves the entry in transfers_, so that PollOnce can call it while looping over them; the erase
// at its end drops it. The handle leaves the multi handle before it is cleaned up, as libcurl
// requires.
void CurlHttpClient::RemoveTransfer(Transfer& t, bool finished) {
    if (t.easy) {
        if (!finished) CurlLibrary::KeepOpen();
        if (t.inMulti) curl_->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl_->easy_cleanup(t.easy);
    }
    t.easy = nullptr;
    t.inMulti = false;
}

void CurlHttpClient::FinishTransfer(Transfer& t, int curlCode) {
    long status = 0;
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpRequest& r = *t.request;
    // Tested before the general error, because a body stopped by OnBody arrives here as a mere
    // write error and would hide the real reason.
    if (t.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        Fail(r, "reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes", static_cast<int>(status));
    } else if (curlCode != CURLE_OK) {
        std::string text = t.errorText[0] ? std::string(t.errorText)
                                          : std::string(curl_->easy_strerror(static_cast<CURLcode>(curlCode)));
        Fail(r, std::move(text), static_cast<int>(status));
    } else if (status < 200 || status > 299) {
        Fail(r, "HTTP " + std::to_string(status), static_cast<int>(status));
    } else {
        // Stored before Succeed, which is handed the body by move. A failed store costs only a
        // warning: the request still succeeds. The name is worked out as in Get, so the next Get
        // finds the entry.
        if (t.get.useCache && cache_) {
            const std::string name = t.get.cacheName.empty() ? DownloadCache::NameFromUrl(r.Url()) : t.get.cacheName;
            if (name.empty() || !cache_->Store(name, t.get.version, t.body)) {
                LogSink::Write(LogLevel::Warning, "http: download not kept in the cache: " + r.Url());
            }
        }
        Succeed(r, std::move(t.body), static_cast<int>(status), false);
    }
}

void CurlHttpClient::RunPending() {
    // Most frames have nothing waiting: they leave the list untouched.
    if (pending_.empty()) return;
    // The list is swapped out because StartTransfer may append to pending_ while the loop runs;
    // what it adds waits for the next poll.
    std::vector<Pending> work;
    work.swap(pending_);
    for (Pending& p : work) {
        HttpRequest& r = *p.request;
        if (r.IsDisposed()) {
            Fail(r, "disposed");
            continue;
        }
        switch (p.kind) {
            case Pending::Kind::File: FinishFileRequest(r); break;
            case Pending::Kind::Refused:
                LogSink::Write(LogLevel::Error, "http: " + p.text + ": " + r.Url());
                Fail(r, p.text);
                break;
            case Pending::Kind::Cache: {
                std::optional<std::vector<std::uint8_t>> bytes =
                    cache_ ? cache_->Read(p.text, p.get.version) : std::nullopt;
                if (bytes) {
                    // The status is 0, as no server replied.
                    Succeed(r, std::move(*bytes), 0, true);
                } else {
                    // The entry went bad or away since Get: fetch it after all.
                    StartTransfer(p.request, p.get);
                }
                break;
            }
        }
    }
}

void CurlHttpClient::Poll() {
    PollOnce();
    // A library held open waits for its idle time to run out, so it keeps
    // the polls; a transfer is held only with the library.
    SetPollWork(!pending_.empty() || multi_ != nullptr);
}

// Runs pending work first, so a cache entry that had to be fetched after all joins the transfers
// of this same poll.
void CurlHttpClient::PollOnce() {
    RunPending();
    if (!multi_) return;
    if (transfers_.empty()) {
        CloseWhenIdle();
        return;
    }

    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_->multi_perform(multi, &running);

    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        // Gives back the Transfer pointer that StartTransfer stored in the handle.
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        // The result is read before RemoveTransfer, since msg does not outlive the removal of its
        // handle.
        if (!t->request->IsDisposed()) FinishTransfer(*t, static_cast<int>(msg->data.result));
        else Fail(*t->request, "disposed");
        RemoveTransfer(*t, true);
    }

    const std::chrono::nanoseconds now = Now();
    const double timeout = options_.stallTimeoutSeconds;
    for (auto& tp : transfers_) {
        Transfer& t = *tp;
        // Ended in the loop above; its request already has its result.
        if (!t.easy) continue;
        HttpRequest& r = *t.request;
        // Nobody can see the result any more: stop fetching it.
        if (r.IsDisposed() || t.request.use_count() == 1) {
            Fail(r, "disposed");
            RemoveTransfer(t, false);
            continue;
        }
        curl_off_t expected = -1;
        curl_->easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // An unknown or zero length is passed on as -1.
        SetProgress(r, t.body.size(), expected > 0 ? static_cast<std::int64_t>(expected) : -1);
        // Only growth of the body counts as progress, so the time spent on look-up, connecting and
        // headers runs against the limit too. With a limit of 30, a transfer fails at the first
        // poll 30 seconds or more after its last new byte. A limit that is zero, negative or not
        // finite turns the check off.
        if (t.body.size() > t.lastSeen) {
            t.lastSeen = t.body.size();
            t.lastProgressAt = now;
        } else if (timeout > 0 && std::isfinite(timeout) &&
                   std::chrono::duration<double>(now - t.lastProgressAt).count() >= timeout) {
            Fail(r, "no progress for " + SecondsText(timeout) + " s");
            RemoveTransfer(t, false);
        }
    }
    transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(), [](const auto& t) { return !t->easy; }),
                     transfers_.end());
}

bool CurlHttpClient::IsCached(std::string_view name, std::int32_t version) const {
    return cache_ && cache_->Has(name, version);
}

// Without a cache there is nothing to remove, which counts as success.
bool CurlHttpClient::RemoveCached(std::string_view name, std::int32_t version) {
    return !cache_ || cache_->Remove(name, version);
}

bool CurlHttpClient::ClearCache() { return !cache_ || cache_->Clear(); }

}  // namespace stage
