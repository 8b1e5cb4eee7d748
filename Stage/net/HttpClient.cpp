/*
 * Holds the one HTTP client installed for the program and the helpers its implementations share.
 * Attach hooks that client into the frame loop; each callback looks it up anew and makes the
 * default one if none is set. Static helpers sort addresses and confine file addresses to the
 * package folder. Results reach a request through SetProgress, Succeed and Fail, and
 * FinishFileRequest uses the last two after reading a package file whole.
 */
#include "Stage/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>

#include "Stage/core/LogSink.h"
#include "Stage/net/CurlHttpClient.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/runtime/SafePath.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

// The client and the loop hooks change independently. The loop is not owned, so Detach must run
// before it is destroyed.
struct Installed {
    std::shared_ptr<HttpClient> client;
    FrameLoop* loop = nullptr;
    FrameLoop::HandlerId handler = 0;
    FrameLoop::HandlerId beforeRoutines = 0;
};

Installed& GetInstalled() {
    static Installed installed;
    return installed;
}

// An installed client with nothing to poll; without one, the first poll
// makes the default client.
bool IdleInstalled() {
    const HttpClient* client = GetInstalled().client.get();
    return client && !client->HasPollWork();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The same folder, written with or without a trailing separator.
bool SameFolder(std::string_view archive, const fs::path& folder) {
    // Compares text only, without asking the disk: "/a/b/" and "/a/./b" both become "/a/b". A lone
    // "/" is kept.
    const auto normal = [](const fs::path& p) {
        std::string text = p.lexically_normal().string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        return text;
    };
    return !archive.empty() && normal(fs::path(archive)) == normal(folder);
}

}  // namespace

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::GetInstance() {
    Installed& in = GetInstalled();
    if (!in.client) {
        // The program's folders: the shipped content is the package, and the
        // cache lives with the other caches of the user.
        HttpClientOptions options;
        options.packageFolder = AppFolders::DataPath();
        options.cacheFolder = AppFolders::TemporaryCachePath() / "DownloadCache";
        in.client = std::make_shared<CurlHttpClient>(std::move(options));
    }
    return *in.client;
}

// The frame callbacks stay attached and use the new client from their next call; after null,
// GetInstance makes the default client.
void HttpClient::SetInstance(std::shared_ptr<HttpClient> client) { GetInstalled().client = std::move(client); }

// Detaching comes first, as a callback left on the loop would make a new default client on its
// next run.
void HttpClient::ResetInstance() {
    Detach();
    GetInstalled().client.reset();
}

// Detaching first keeps a single pair of callbacks however often this is called. The client gets
// one turn in the input phase and another in the routines phase.
void HttpClient::Attach(FrameLoop& loop) {
    Detach();
    Installed& in = GetInstalled();
    in.loop = &loop;
    in.handler = loop.AddCallback(
        FramePhase::Input,
        [](void*) {
            if (IdleInstalled()) return;
            HttpClient::GetInstance().Poll();
        },
        nullptr, 0, "HttpClient.Poll");
    in.beforeRoutines = loop.AddCallback(
        FramePhase::Routines,
        [](void*) {
            if (IdleInstalled()) return;
            HttpClient::GetInstance().PollBeforeRoutines();
        },
        nullptr, FrameLoop::kLoadsBeforeRoutines, "HttpClient.PollBeforeRoutines");
}

void HttpClient::Detach() {
    Installed& in = GetInstalled();
    if (in.loop) {
        in.loop->RemoveHandler(in.handler);
        in.loop->RemoveHandler(in.beforeRoutines);
    }
    in.loop = nullptr;
    in.handler = 0;
    in.beforeRoutines = 0;
}

bool HttpClient::IsFileUrl(std::string_view url) {
    return StartsWithNoCase(url, kFilePrefix) || StartsWithNoCase(url, kJarPrefix);
}

bool HttpClient::IsHttpUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// The cast matters: with a signed char, UTF-8 bytes from 0x80 up would be negative and count as
// below 0x20.
bool HttpClient::HasControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Both address forms are reduced to a path below the folder, which ResolveUnder must then accept.
// With the folder "/pkg", the absolute "/pkg/a/b.txt" becomes "a/b.txt". On refusal the result is
// empty and error holds the reason.
std::optional<fs::path> HttpClient::ResolvePackageFile(const fs::path& packageFolder, std::string_view url,
                                                       std::string& error) {
    if (!IsFileUrl(url)) {
        error = "not a file address";
        return std::nullopt;
    }
    if (packageFolder.empty()) {
        error = "no package folder for file addresses";
        return std::nullopt;
    }
    const std::string base = packageFolder.lexically_normal().string();
    std::string_view rest;
    bool mayBeAbsolute = true;
    if (StartsWithNoCase(url, kJarPrefix)) {
        // The archive is the package folder itself; what follows its assets
        // mark is a name inside it, never an absolute path.
        const std::string_view inner = url.substr(kJarPrefix.size());
        const std::size_t mark = inner.find(kJarAssets);
        if (mark == std::string_view::npos) {
            error = "no assets mark in the package address";
            return std::nullopt;
        }
        if (!SameFolder(inner.substr(0, mark), packageFolder)) {
            error = "another archive than the package folder";
            return std::nullopt;
        }
        rest = inner.substr(mark + kJarAssets.size());
        mayBeAbsolute = false;
    } else {
        rest = url.substr(kFilePrefix.size());
    }
    const std::size_t cut = rest.find_first_of("?#");
    if (cut != std::string_view::npos) rest = rest.substr(0, cut);

    std::string below(rest);
    if (mayBeAbsolute && !rest.empty() && rest.front() == '/') {
        // An absolute path must lie inside the folder; its part below the
        // folder then passes the same gate as a relative one.
        const fs::path abs = fs::path(below).lexically_normal();
        // Normalizing has already folded the dot steps, so "/pkg/../x" is judged as "/x".
        if (!SafePath::IsUnder(base, abs.string())) {
            error = "outside the package folder";
            return std::nullopt;
        }
        below = abs.lexically_relative(fs::path(base)).generic_string();
    }
    SafePathResult r = SafePath::ResolveUnder(base, below);
    if (!r) {
        error = std::string("refused path (") + PathRefusalName(r.refusal) + ")";
        return std::nullopt;
    }
    return fs::path(std::move(r.path));
}

void HttpClient::SetProgress(HttpRequest& r, std::uint64_t received, std::int64_t expected) {
    r.received_ = received;
    r.expected_ = expected;
}

void HttpClient::Succeed(HttpRequest& r, std::vector<std::uint8_t> bytes, int status, bool fromCache) {
    // Sizes are taken before the bytes are moved away. A negative expected size means unknown and
    // becomes the real one: 40 bytes after an expected -1 end as 40 of 40. A disposed request gets
    // no bytes.
    r.received_ = bytes.size();
    if (r.expected_ < 0) r.expected_ = static_cast<std::int64_t>(bytes.size());
    r.bytes_ = r.disposed_ ? std::vector<std::uint8_t>() : std::move(bytes);
    r.status_ = status;
    r.fromCache_ = fromCache;
    r.error_.clear();
    r.done_ = true;
}

// An empty text becomes "failed", so a failed request has a message. The progress numbers stay as
// last reported.
void HttpClient::Fail(HttpRequest& r, std::string error, int status) {
    r.bytes_.clear();
    r.status_ = status;
    r.error_ = error.empty() ? std::string("failed") : std::move(error);
    r.done_ = true;
}

// Reads the whole file within the call, so it blocks for that long. Only a refused address is
// logged; other failures show in the request alone.
void HttpClient::FinishFileRequest(HttpRequest& r) const {
    std::string error;
    const std::optional<fs::path> path = ResolvePackageFile(options_.packageFolder, r.Url(), error);
    if (!path) {
        LogSink::Write(LogLevel::Error, "file address refused: " + error + ": " + r.Url());
        Fail(r, error);
        return;
    }
    std::error_code ec;
    // The error_code forms do not throw; a folder, or a path that cannot be examined, also ends as
    // not found.
    if (!fs::is_regular_file(*path, ec)) {
        Fail(r, "file not found: " + path->string());
        return;
    }
    const std::uintmax_t size = fs::file_size(*path, ec);
    if (ec || size > options_.maxBodyBytes) {
        Fail(r, ec ? "cannot read " + path->string()
                   : "file larger than " + std::to_string(options_.maxBodyBytes) + " bytes");
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(*path, std::ios::binary);
    // A file that could not be opened or has shrunk since fails here; an empty file succeeds with
    // no bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Fail(r, "cannot read " + path->string());
        return;
    }
    Succeed(r, std::move(bytes), 0, false);
}

// Only differences between two values mean anything; a clock in the options lets a caller drive
// time-outs itself.
std::chrono::nanoseconds HttpClient::Now() const {
    if (options_.monotonic) return options_.monotonic();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace stage
