#include "Stage/net/CurlLibrary.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/runtime/LateLibrary.h"

namespace stage {

namespace {

// The library's stable name on Linux (its ABI has not changed since 7.16).
constexpr const char* kCurlSoname = "libcurl.so.4";

struct CurlState {
    std::mutex mutex;
    std::optional<LateLibrary> so;
    CurlLibrary lib{};
    decltype(&::curl_global_cleanup) globalCleanup = nullptr;
    int holders = 0;
    bool failed = false;  // logged once; never tried again
    bool keptOpen = false;
};

CurlState& State() {
    // Never destroyed: a client made before the first transfer is destroyed
    // after a static made in it, and lets the library go then.
    static CurlState* const state = std::make_unique<CurlState>().release();
    return *state;
}

bool Open(CurlState& s) {
    LateLibrary& so = s.so.emplace(kCurlSoname);
    CurlLibrary& lib = s.lib;
    so.Take(lib.easy_init, "curl_easy_init");
    so.Take(lib.easy_setopt, "curl_easy_setopt");
    so.Take(lib.easy_getinfo, "curl_easy_getinfo");
    so.Take(lib.easy_cleanup, "curl_easy_cleanup");
    so.Take(lib.easy_strerror, "curl_easy_strerror");
    so.Take(lib.multi_init, "curl_multi_init");
    so.Take(lib.multi_add_handle, "curl_multi_add_handle");
    so.Take(lib.multi_remove_handle, "curl_multi_remove_handle");
    so.Take(lib.multi_perform, "curl_multi_perform");
    so.Take(lib.multi_info_read, "curl_multi_info_read");
    so.Take(lib.multi_cleanup, "curl_multi_cleanup");
    decltype(&::curl_global_init) global_init = nullptr;
    so.Take(global_init, "curl_global_init");
    so.Take(s.globalCleanup, "curl_global_cleanup");
    if (!so.Complete()) {
        LogSink::Write(LogLevel::Error, "http: libcurl could not be opened: " + so.Error());
        return false;
    }
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LogSink::Write(LogLevel::Error, "http: libcurl could not initialise");
        return false;
    }
    return true;
}

}  // namespace

const CurlLibrary* CurlLibrary::Acquire() {
    CurlState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.failed) return nullptr;
    if (s.holders == 0 && !s.so && !Open(s)) {
        // What was opened stays open: a library that failed its start is
        // never asked to clean up.
        s.failed = true;
        return nullptr;
    }
    ++s.holders;
    return &s.lib;
}

void CurlLibrary::Release() {
    CurlState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.holders == 0 || --s.holders > 0 || s.keptOpen) return;
    s.globalCleanup();
    s.so->Close();
    s.so.reset();
}

void CurlLibrary::KeepOpen() {
    CurlState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.keptOpen = true;
}

bool CurlLibrary::IsOpen() {
    CurlState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.so.has_value();
}

bool CurlLibrary::KeptOpen() {
    CurlState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.keptOpen;
}

}  // namespace stage
