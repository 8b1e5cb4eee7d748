#pragma once
// The host's network address list, as texts in the order the system lists
// them (IPv4 and IPv6, loopback included). Read from the system on first
// use; tests set their own list.

#include <string>
#include <vector>

namespace stage {

class HostAddresses {
public:
    static HostAddresses& GetInstance();
    static void ResetInstance();

    const std::vector<std::string>& Addresses() const { return addresses_; }
    void SetAddresses(std::vector<std::string> addresses) { addresses_ = std::move(addresses); }

private:
    HostAddresses();
    std::vector<std::string> addresses_;
};

}  // namespace stage
