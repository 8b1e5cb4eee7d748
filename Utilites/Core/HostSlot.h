#pragma once
// The one installed answer of type H to what a manager asks of the parts
// of the game that come later (a "host"): the game installs its own, tests
// a recording double, and until then a plain H stands in. Set(nullptr)
// puts the stand-in back on the next Get.
//   GameMainHost& host = HostSlot<GameMainHost>::Get();

#include <memory>
#include <utility>

template <class H>
class HostSlot {
public:
    static void Set(std::shared_ptr<H> host) { Slot() = std::move(host); }
    // An answer owned elsewhere (a screen controller of the registry), which
    // stays installed until Set or SetBorrowed replaces it: it must outlive that.
    static void SetBorrowed(H* host) { Slot() = host ? std::shared_ptr<H>(std::shared_ptr<H>(), host) : nullptr; }
    static H& Get() {
        std::shared_ptr<H>& host = Slot();
        if (!host) host = std::make_shared<H>();
        return *host;
    }

private:
    static std::shared_ptr<H>& Slot() {
        static std::shared_ptr<H> host;
        return host;
    }
};
