/*
 * Plays scripted HTTP replies poll by poll, so that tests need no network. Get sorts an address
 * into a file read, a refusal, a cache hit or a scripted download and queues it in running_. Poll
 * and PollBeforeRoutines empty that queue and put back what must still wait, ending the rest
 * through Succeed, Fail or FinishFileRequest. Both keep the poll-work flag in step with the queue,
 * because the frame callbacks skip a client that reports no work.
 */
#include "Stage/net/FakeHttpClient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Stage/net/DownloadCache.h"

namespace stage {
namespace {

std::string_view WithoutQuery(std::string_view url) {
    const std::size_t q = url.find('?');
    return q == std::string_view::npos ? url : url.substr(0, q);
}

}  // namespace

void FakeHttpClient::Script(std::string url, FakeReply reply) { scripts_[std::move(url)].push_back(std::move(reply)); }

// With replies A and B scripted, three requests get A, B and B: the front is removed only while
// another follows it. The result is a copy, so the script may change while a request runs.
FakeReply FakeHttpClient::NextReply(const std::string& url) {
    auto it = scripts_.find(url);
    if (it == scripts_.end()) it = scripts_.find(WithoutQuery(url));
    if (it == scripts_.end() || it->second.empty()) return default_;
    FakeReply r = it->second.front();
    if (it->second.size() > 1) it->second.pop_front();
    return r;
}

std::size_t FakeHttpClient::RequestCount(std::string_view url) const {
    return static_cast<std::size_t>(std::count_if(requested_.begin(), requested_.end(), [&](const std::string& r) {
        return r == url || WithoutQuery(r) == url;
    }));
}

void FakeHttpClient::PutInCache(std::string name, std::int32_t version, std::vector<std::uint8_t> bytes) {
    cache_[std::move(name)] = {version, std::move(bytes)};
}

bool FakeHttpClient::IsCached(std::string_view name, std::int32_t version) const {
    auto it = cache_.find(name);
    return it != cache_.end() && it->second.first == version;
}

// True in both cases: another version under this name stays, but the one asked about is gone.
bool FakeHttpClient::RemoveCached(std::string_view name, std::int32_t version) {
    auto it = cache_.find(name);
    if (it != cache_.end() && it->second.first == version) cache_.erase(it);
    return true;
}

bool FakeHttpClient::ClearCache() {
    cache_.clear();
    return true;
}

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url, const HttpGetOptions& options) {
    auto request = std::make_shared<HttpRequest>(url);
    Running run;
    run.request = request;
    run.get = options;
    run.startedAt = Now();
    if (IsFileUrl(url)) {
        run.kind = Running::Kind::File;
    } else if (!IsHttpUrl(url) || HasControlCharacter(url)) {
        run.kind = Running::Kind::Refused;
    } else {
        // An empty name, from an address ending in a slash, keeps the download out of the cache in
        // Poll.
        run.cacheName = options.cacheName.empty() ? DownloadCache::NameFromUrl(url) : options.cacheName;
        if (options.useCache && IsCached(run.cacheName, options.version)) {
            run.kind = Running::Kind::Cache;
        } else {
            requested_.push_back(url);
            run.reply = NextReply(url);
            // A scripted count of 0 or less still takes one Poll.
            run.pollsLeft = std::max(1, run.reply.polls);
            SetProgress(*request, run.reply.receivedWhileRunning, run.reply.expectedWhileRunning);
        }
    }
    running_.push_back(std::move(run));
    SetPollWork(true);
    return request;
}

bool FakeHttpClient::FinishWithoutTransfer(Running& run) {
    HttpRequest& r = *run.request;
    if (r.IsDisposed()) {
        Fail(r, "disposed");
        return true;
    }
    switch (run.kind) {
        case Running::Kind::File: FinishFileRequest(r); return true;
        case Running::Kind::Refused: Fail(r, "unsupported address"); return true;
        case Running::Kind::Cache: {
            // Looked up again because RemoveCached, ClearCache or a store of another version may
            // have run since Get.
            auto it = cache_.find(run.cacheName);
            if (it != cache_.end() && it->second.first == run.get.version) {
                Succeed(r, it->second.second, 0, true);
                return true;
            }
            // The copy went away since Get: fetch it after all.
            requested_.push_back(r.Url());
            run.kind = Running::Kind::Network;
            run.reply = NextReply(r.Url());
            run.pollsLeft = std::max(1, run.reply.polls);
            return false;
        }
        case Running::Kind::Network: return false;
    }
    return false;
}

void FakeHttpClient::PollBeforeRoutines() {
    std::vector<Running> work;
    work.swap(running_);
    for (Running& run : work) {
        // A download is put back untouched here; only Poll lowers pollsLeft.
        if (run.kind == Running::Kind::Network || !FinishWithoutTransfer(run)) running_.push_back(std::move(run));
    }
    SetPollWork(!running_.empty());
}

void FakeHttpClient::Poll() {
    std::vector<Running> work;
    work.swap(running_);
    const std::chrono::nanoseconds now = Now();
    const double timeout = options_.stallTimeoutSeconds;
    for (Running& run : work) {
        if (run.kind != Running::Kind::Network) {
            // A cache entry gone since Get waits as a download from here on.
            if (!FinishWithoutTransfer(run)) running_.push_back(std::move(run));
            continue;
        }
        HttpRequest& r = *run.request;
        if (r.IsDisposed()) {
            Fail(r, "disposed");
            continue;
        }
        if (run.reply.stall) {
            // Counted from Get. A time-out that is zero, negative or not finite leaves the request
            // waiting until it is disposed.
            if (timeout > 0 && std::isfinite(timeout) &&
                std::chrono::duration<double>(now - run.startedAt).count() >= timeout) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%g", timeout);
                Fail(r, std::string("no progress for ") + buf + " s");
            } else {
                running_.push_back(std::move(run));
            }
            continue;
        }
        // With three polls scripted the count goes 2, 1, 0 and the request ends in the third Poll.
        if (--run.pollsLeft > 0) {
            running_.push_back(std::move(run));
            continue;
        }
        // The error text decides before the status does, so a reply with an error fails even at
        // status 200.
        if (!run.reply.error.empty()) {
            Fail(r, run.reply.error, run.reply.status);
        } else if (run.reply.status < 200 || run.reply.status > 299) {
            Fail(r, "HTTP " + std::to_string(run.reply.status), run.reply.status);
        } else {
            if (run.get.useCache && !run.cacheName.empty()) {
                // Replaces another version of the name; the body is copied because Succeed needs
                // it next.
                cache_[run.cacheName] = {run.get.version, run.reply.body};
            }
            Succeed(r, run.reply.body, run.reply.status, false);
        }
    }
    SetPollWork(!running_.empty());
}

}  // namespace stage
