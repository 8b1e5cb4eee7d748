#include "Tervalo/Account/ServerAddress.h"

#include <cctype>

namespace {

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A host name of dot-separated labels of letters, digits and inner hyphens
// (dotted numbers included, so a numeric IPv4 address also passes here).
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t start = 0;
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!IsAlnum(c) && c != '-') return false;
        }
        start = end + 1;
    }
    return true;
}

// A numeric IPv6 address: hexadecimal groups, colons and an optional
// dotted tail.
bool IsIPv6(std::string_view host) {
    if (host.size() < 2 || host.size() > 45 || host.find(':') == std::string_view::npos) return false;
    for (char c : host) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    return true;
}

}  // namespace

bool ServerAddress::IsUsableHost(std::string_view host) { return IsHostName(host) || IsIPv6(host); }
