#pragma once
// The check a listed address passes before it becomes a TCP peer: a host
// name or a numeric address, and a port of 1 to 65535. The list keeps what
// it read; only the connection is refused.

#include <cstdint>
#include <string_view>

class ServerAddress {
public:
    static bool IsUsableHost(std::string_view host);
    static bool IsUsablePort(std::int32_t port) { return port >= 1 && port <= 65535; }
    static bool IsUsable(std::string_view host, std::int32_t port) { return IsUsableHost(host) && IsUsablePort(port); }
};
