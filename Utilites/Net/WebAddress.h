#pragma once
// Addresses the server sends for the client to open (a payment page, an
// update page) are opened only when they are web addresses: "http://" or
// "https://" followed by something, and no control characters anywhere, so
// that a damaged or hostile text never reaches the web view or the system's
// opener as a file path, a script or another scheme.

#include <string_view>

#include <string>

class WebAddress {
public:
    static bool IsAccepted(std::string_view address);
    // What a log line may show of an accepted address: its scheme and host
    // ("https://pay.example.com"), without user, password, port, path or
    // query, which can carry an order or a token. Empty for any other text.
    static std::string SchemeAndHost(std::string_view address);
};
