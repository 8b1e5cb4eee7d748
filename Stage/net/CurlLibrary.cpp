#include "Stage/net/CurlLibrary.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "Stage/core/LogSink.h"

namespace stage {

namespace {

// The library's stable name on Linux (its ABI has not changed since 7.16).
constexpr const char* kCurlSoname = "libcurl.so.4";

const CurlLibrary* Open() {
    void* handle = dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        LogSink::Write(LogLevel::Error, std::string("http: libcurl could not be opened: ") + (why ? why : kCurlSoname));
        return nullptr;
    }
    static CurlLibrary lib;
    bool complete = true;
    auto take = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
        if (!fn) {
            LogSink::Write(LogLevel::Error, std::string("http: libcurl has no ") + name);
            complete = false;
        }
    };
    take(lib.easy_init, "curl_easy_init");
    take(lib.easy_setopt, "curl_easy_setopt");
    take(lib.easy_getinfo, "curl_easy_getinfo");
    take(lib.easy_cleanup, "curl_easy_cleanup");
    take(lib.easy_strerror, "curl_easy_strerror");
    take(lib.multi_init, "curl_multi_init");
    take(lib.multi_add_handle, "curl_multi_add_handle");
    take(lib.multi_remove_handle, "curl_multi_remove_handle");
    take(lib.multi_perform, "curl_multi_perform");
    take(lib.multi_info_read, "curl_multi_info_read");
    take(lib.multi_cleanup, "curl_multi_cleanup");
    decltype(&::curl_global_init) global_init = nullptr;
    take(global_init, "curl_global_init");
    // The handle stays open for the process: transfers may outlive any one client.
    if (!complete) return nullptr;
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
