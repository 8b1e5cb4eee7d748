#pragma once
// The purchase bridge as the login conversation reaches it. The bridge
// installs itself (HostSlot<IPurchase>::Set); this base stands for "no
// bridge object": empty identifiers, and a certificate goes nowhere.

#include <string>

class IPurchase {
public:
    virtual ~IPurchase() = default;
    // The device's advertising identifier, for the typed login.
    virtual std::string OAID() { return {}; }
    virtual std::string RegionCode() { return {}; }
    // Keeps the device-identifier service's certificate and asks again.
    virtual void OnServerPerm(const std::string& /*strData*/) {}
};
