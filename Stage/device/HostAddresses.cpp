#include "Stage/device/HostAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <memory>

namespace stage {

namespace {

std::unique_ptr<HostAddresses>& Slot() {
    static std::unique_ptr<HostAddresses> slot;
    return slot;
}

std::string AddressText(const sockaddr* addr) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = addr->sa_family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(addr)->sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(addr)->sin6_addr);
    return inet_ntop(addr->sa_family, raw, text, sizeof text) ? std::string(text) : std::string();
}

}  // namespace

HostAddresses::HostAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        if (std::string text = AddressText(it->ifa_addr); !text.empty()) addresses_.push_back(std::move(text));
    }
    freeifaddrs(list);
}

HostAddresses& HostAddresses::GetInstance() {
    std::unique_ptr<HostAddresses>& slot = Slot();
    if (!slot) slot.reset(new HostAddresses());
    return *slot;
}

void HostAddresses::ResetInstance() { Slot().reset(); }

}  // namespace stage
