#pragma once
// Addresses the server sends for the client to open (a payment page, an
// update page) are opened only when they are web addresses: "http://" or
// "https://" followed by something, and no control characters anywhere, so
// that a damaged or hostile text never reaches the web view or the system's
// opener as a file path, a script or another scheme.

#include <string_view>

class WebAddress {
public:
    static bool IsAccepted(std::string_view address);
};
