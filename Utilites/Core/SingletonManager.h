#pragma once
// The registry of managers driven each frame, and its three frame passes.
//
// Each pass walks the registry in the map's walk order (registration order;
// a later registration takes the place last freed by a removal), calls the
// pass's hook of every singleton in the pass (its auto-update flag on, the
// hook overridden, and frame work in the pass: Singleton::SetFrameWork),
// and then the pass's hook of the resource-manager factory and of the entity
// manager. The walk reads a table of the entries in walk order with each
// one's passes, kept beside the map (made again after the map changed, its
// flags written as a manager enters or leaves a pass), so a manager out of
// the pass costs the pass one table entry and nothing of its own.
//
// The registry must not change during a pass: a registration or removal made
// from inside a pass fails the walk at its next step with
// stage::InvalidOperationError. That error, like any error thrown by a hook,
// propagates to the caller; the rest of that pass (later singletons and both
// static hooks) is skipped for the frame, the registry stays intact and the
// next frame runs normally. A pass allocates nothing.
//
// The registry refers to the singletons and does not own them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/FramePassHooks.h"

#include "Utilites/Core/Singleton.h"

class SingletonManager {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    explicit SingletonManager(PassKey) {}
    ~SingletonManager();
    SingletonManager(const SingletonManager&) = delete;
    SingletonManager& operator=(const SingletonManager&) = delete;

    // The process-wide registry, created empty on first use.
    static SingletonManager& GetInstance();
    // A fresh, empty registry with no hooks installed (tests only; never from a pass).
    static void ResetInstance();

    // Registers `sin` under `strType`. A name already registered keeps its
    // first singleton and the call is ignored. A null singleton is refused
    // with a logged error.
    void AddSingleton(const std::string& strType, Singleton* sin);
    // Removes the entry; an unknown name does nothing.
    void RemoveSingleton(const std::string& strType);
    // The registered singleton, or null.
    Singleton* GetSingleton(const std::string& strType) const;
    // The registered names in the passes' walk order.
    std::vector<std::string> Names() const;

    void SingletonsBeforeUpdate(float fTime, float fDTime);
    void SingletonsUpdate(float fTime, float fDTime);
    void SingletonAfterUpdate(float fTime, float fDTime);

    // Installed at start-up by the layers above.
    void SetResourceManagerFactoryHooks(const FramePassHooks& hooks) noexcept { m_resourceFactoryHooks = hooks; }
    void SetEntityManagerHooks(const FramePassHooks& hooks) noexcept { m_entityManagerHooks = hooks; }

    // Takes every entry of a singleton that is being destroyed out of the
    // live registry, if there is one.
    static void ForgetSingleton(const Singleton* sin);
    // The singleton entered or left a pass (Singleton::SetFrameWork).
    static void FrameWorkChanged(const Singleton* sin) noexcept;

private:
    static std::uint8_t PassesOf(const Singleton& sin);
    // Makes the walk table again when the map changed since it was made.
    void RefreshWalk();

    void RunPass(FramePass pass, void (Singleton::*hook)(float, float), FramePassHooks::Hook factoryHook,
                 FramePassHooks::Hook entityHook, float fTime, float fDTime);

    DictionaryView<std::string, Singleton*> m_mapStringSingle;
    // The walk table in two arrays side by side: the passes' bits of every
    // entry, which each pass reads whole (a few lines), and the singletons,
    // read only at the entries the pass calls.
    std::vector<std::uint8_t> m_walkPasses;  // FramePass bits of the passes that visit it
    std::vector<Singleton*> m_walkSingletons;
    std::uint32_t m_walkStamp = 0;
    bool m_walkMade = false;
    FramePassHooks m_resourceFactoryHooks;
    FramePassHooks m_entityManagerHooks;
};
