#pragma once
// Downloads for the game: GETs of http and https addresses, reads of the
// package folder through "file://" addresses, and the download cache keyed
// by file name and version. Everything happens on the main thread: a request
// is started by Get and advanced by Poll, which the frame loop calls at the
// start of each frame (Attach) and which never blocks; PollBeforeRoutines
// runs again just before the routines resume, so a read or download that a
// frame hook asked for and that is finished by then goes on in that frame.
//
// Rules every client keeps:
//   - a request finishes in a Poll after the Get that made it, never inside
//     Get; a cache hit or a refused address too;
//   - a transfer that receives no body byte for the stall time-out ends
//     failed, so a stalled server cannot hold a download forever;
//   - a "file://" address names a file of the package folder: the text after
//     the scheme is a path relative to that folder, or an absolute path
//     inside it; anything that would leave the folder (by "..", by an
//     absolute path elsewhere or through a link) is refused, and so is every
//     file address while no package folder is set;
//   - "jar:file://" + package folder + "!/assets/" + name, the form in which a
//     mobile package addresses its own files, names the same file as
//     "file://" + name and passes the same gate; another archive is refused;
//   - with useCache, a copy kept for the same file name and version is
//     served without a request; otherwise a successful download is kept.
//
// CurlHttpClient is the real client (libcurl's multi interface);
// FakeHttpClient answers from a script for tests.

#include "Stage/core/FrameLoop.h"
#include "Stage/net/HttpRequest.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

struct HttpClientOptions {
    // Where the download cache keeps its entries; empty: no cache (a cached
    // GET is then a plain one).
    std::filesystem::path cacheFolder;
    // The root of "file://" addresses; empty: file addresses are refused.
    std::filesystem::path packageFolder;
    // A transfer without a new body byte for this long ends failed; 0 or
    // less: never.
    double stallTimeoutSeconds = 30.0;
    // A body larger than this ends the request failed instead of filling memory.
    std::uint64_t maxBodyBytes = 512ull * 1024 * 1024;
    // Extra certificate authorities (a PEM file), for servers with a private CA.
    std::string caFile;
    bool verifyPeer = true;
    long maxRedirects = 5;
    std::string userAgent = "Tervalo";
    // Monotonic time for the stall time-out; empty: the machine's steady clock.
    std::function<std::chrono::nanoseconds()> monotonic;
};

struct HttpGetOptions {
    bool useCache = false;
    std::int32_t version = 0;
    // The cache name; empty: the address's file name (DownloadCache::NameFromUrl).
    std::string cacheName;
};

class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {}) : options_(std::move(options)) {}
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game downloads through: until one is installed, a
    // CurlHttpClient whose package folder is AppFolders' data folder and whose
    // cache is "DownloadCache" in AppFolders' cache folder.
    static HttpClient& GetInstance();
    static void SetInstance(std::shared_ptr<HttpClient> client);
    static void ResetInstance();
    // Polls the installed client in the Input phase of each frame, and again
    // (PollBeforeRoutines) in the Routines phase before the routines resume.
    static void Attach(FrameLoop& loop);
    static void Detach();

    // Never null; a request that cannot be made ends failed in the next Poll.
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpGetOptions& options = {}) = 0;
    // Advances every request; finished ones are marked done.
    virtual void Poll() = 0;
    // The frame's second poll: finishes what needs no transfer (package
    // files, cache hits, refused addresses); a client may advance its
    // transfers here too.
    virtual void PollBeforeRoutines() = 0;
    // Requests started and not yet finished.
    virtual std::size_t ActiveCount() const = 0;
    // Whether the next poll may have something to do. The frame's handlers
    // poll only then; a client that never says otherwise is polled always.
    bool HasPollWork() const { return pollWork_; }

    // Whether the download cache holds this version of the file name.
    virtual bool IsCached(std::string_view name, std::int32_t version) const = 0;
    // Drops one copy (a copy that turned out unusable); true when none is left.
    virtual bool RemoveCached(std::string_view name, std::int32_t version) = 0;
    virtual bool ClearCache() = 0;

    const HttpClientOptions& Options() const { return options_; }
    void SetStallTimeout(double seconds) { options_.stallTimeoutSeconds = seconds; }
    void SetPackageFolder(std::filesystem::path folder) { options_.packageFolder = std::move(folder); }

    // The file a "file://" address names inside the package folder, or the
    // reason it is refused (in `error`).
    static std::optional<std::filesystem::path> ResolvePackageFile(const std::filesystem::path& packageFolder,
                                                                   std::string_view url, std::string& error);
    // "file://" or the package's "jar:file://" form.
    static bool IsFileUrl(std::string_view url);
    static constexpr std::string_view kFilePrefix = "file://";
    static constexpr std::string_view kJarPrefix = "jar:file://";
    static constexpr std::string_view kJarAssets = "!/assets/";
    static bool IsHttpUrl(std::string_view url);
    // A byte below 0x20 or 0x7F: such an address is refused, never sent.
    static bool HasControlCharacter(std::string_view url);

protected:
    static void SetProgress(HttpRequest& r, std::uint64_t received, std::int64_t expected);
    static void Succeed(HttpRequest& r, std::vector<std::uint8_t> bytes, int status, bool fromCache);
    static void Fail(HttpRequest& r, std::string error, int status = 0);
    // Reads a package file for a "file://" request and finishes the request.
    void FinishFileRequest(HttpRequest& r) const;

    std::chrono::nanoseconds Now() const;
    // Set by a client beside each change of what its polls have to do: true
    // in every call that starts a request, and after a poll whether any
    // request, reply or timer is left.
    void SetPollWork(bool work) { pollWork_ = work; }

    // Before the options, on the object's first line: the idle frame reads
    // this alone.
    bool pollWork_ = true;
    HttpClientOptions options_;
};

}  // namespace stage
