#pragma once
// The one installed answer of type H to what a manager asks of a higher part
// of the game (a "host"): the game installs its own, tests
// a recording double, and until then a plain H stands in. Set(nullptr)
// puts the stand-in back (a fresh one on the next Get).
//   BackDownLoadHost& host = HostSlot<BackDownLoadHost>::Get();

#include <memory>
#include <string>
#include <utility>

#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/SeamRegistry.h"

template <class H>
class HostSlot {
public:
    static void Set(std::shared_ptr<H> host) {
        if (host) ResetRegistry::Register(&Clear);
        Slot() = std::move(host);
        StandIn().reset();
    }
    // An answer owned elsewhere (a screen controller of the registry), which
    // stays installed until Set or SetBorrowed replaces it: it must outlive that.
    static void SetBorrowed(H* host) { Set(host ? std::shared_ptr<H>(std::shared_ptr<H>(), host) : nullptr); }
    // The game (or a test) has installed an answer.
    static bool Installed() { return Slot() != nullptr; }
    static H& Get() {
        if (H* host = Slot().get()) return *host;
        std::shared_ptr<H>& standIn = StandIn();
        if (!standIn) {
            standIn = std::make_shared<H>();
            ResetRegistry::Register(&Clear);
        }
        return *standIn;
    }
    // The installed answer, or null while the stand-in answers (for seams
    // whose callers skip the work without a host).
    static H* Find() {
        return Slot().get();
    }

private:
    static void Clear() { Set(nullptr); }
    static std::shared_ptr<H>& Slot() {
        static std::shared_ptr<H> host;
        return host;
    }
    static std::shared_ptr<H>& StandIn() {
        static std::shared_ptr<H> host;
        return host;
    }
};

// HostSlot<H> as the seam `name` of the registry: the game's answer is the
// installed one, and the reset puts the stand-in back.
template <class H>
void AddHostSeam(SeamRegistry& registry, const std::string& name, std::string filler) {
    registry.Add(name, std::move(filler), [] { return HostSlot<H>::Installed(); }, [] { HostSlot<H>::Set(nullptr); });
}

// A seam whose game answer installs itself when its owner is made later in
// the start-up (a screen controller, the main role): the game's answer
// exists, so the seam reads "game", with the owner named.
template <class H>
void AddSelfInstalledHostSeam(SeamRegistry& registry, const std::string& name, std::string owner) {
    registry.AddSelfInstalled(name, std::move(owner), [] { HostSlot<H>::Set(nullptr); });
}
