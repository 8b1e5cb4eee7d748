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
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}
