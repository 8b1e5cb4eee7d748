#include "Stage/net/CurlLibrary.h"

#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/runtime/LateLibrary.h"

namespace stage {

namespace {

// The library's stable name on Linux (its ABI has not changed since 7.16).
constexpr const char* kCurlSoname = "libcurl.so.4";

const CurlLibrary* Open() {
    LateLibrary so(kCurlSoname);
    static CurlLibrary lib;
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
    if (!so.Complete()) {
        LogSink::Write(LogLevel::Error, "http: libcurl could not be opened: " + so.Error());
        return nullptr;
    }
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LogSink::Write(LogLevel::Error, "http: libcurl could not initialise");
        return nullptr;
    }
    return &lib;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* const lib = Open();
    return lib;
}

}  // namespace stage
