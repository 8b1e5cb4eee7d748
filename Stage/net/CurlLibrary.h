#pragma once
// libcurl, opened the first time an HTTP client needs it. Only the HTTP client
// reaches the network through it, yet linking it made every program of the
// project (the client, the fight simulator, each test process) map libcurl and
// the two dozen TLS, name and compression libraries under it at start-up,
// about 10 ms a process before main. The functions are those of the headers
// the client is built with, looked up by name in the system's library.
// Opened for its holders only: libcurl brings some thirty TLS, name and
// compression libraries whose relocated pages and start-up allocations each
// process holds for itself (0.5 MiB), while a client fetches its patches at
// start-up and then nothing for hours.

#include <curl/curl.h>

namespace stage {

struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_cleanup) multi_cleanup;

    // The library for one more holder, opened and globally initialised when
    // none held it; null when it cannot be opened or lacks a function (logged
    // once as an error, and not tried again).
    static const CurlLibrary* Acquire();
    // A holder lets go, having cleaned up every handle it made; the last one
    // closes the library.
    static void Release();
    // A transfer ended before libcurl finished it may leave its name look-up
    // running on a detached thread inside the library: from then on the
    // library stays open for the process.
    static void KeepOpen();
    // Whether the library is open now, and whether it stays so (for tests).
    static bool IsOpen();
    static bool KeptOpen();
};

}  // namespace stage
