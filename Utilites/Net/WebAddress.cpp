/*
 * Tests an address by prefix and bytes alone, then cuts a loggable part out of an accepted one.
 * The prefix match is case-sensitive.
 */
#include "Utilites/Net/WebAddress.h"

bool WebAddress::IsAccepted(std::string_view address) {
    std::size_t rest = 0;
    if (address.starts_with("https://")) {
        rest = 8;
    } else if (address.starts_with("http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (address.size() <= rest) return false;
    for (char c : address) {
        // Where char is signed, UTF-8 bytes would otherwise be negative and count as control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string WebAddress::SchemeAndHost(std::string_view address) {
    if (!IsAccepted(address)) return {};
    const std::size_t start = address.find("://") + 3;
    std::string_view authority = address.substr(start);
    // Cut first, so an '@' or ':' in the path or query cannot mislead the searches below.
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority = authority.substr(at + 1);
    // A port follows the last ':' outside an IPv6 literal's brackets.
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        authority = authority.substr(0, colon);
    }
    return std::string(address.substr(0, start)) + std::string(authority);
}
