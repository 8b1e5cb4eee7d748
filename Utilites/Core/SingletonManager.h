#pragma once
// The registry of managers driven each frame, and its three frame passes.
//
// Each pass walks the registry in the map's walk order (registration order;
// a later registration takes the place last freed by a removal), calls the
// pass's hook of every singleton whose auto-update flag is on, and then the
// pass's hook of the resource-manager factory and of the entity manager.
//
// The registry must not change during a pass: a registration or removal made
// from inside a pass fails the walk at its next step with
// stage::InvalidOperationError. That error, like any error thrown by a hook,
// propagates to the caller; the rest of that pass (later singletons and both
// static hooks) is skipped for the frame, the registry stays intact and the
// next frame runs normally. A pass allocates nothing.
//
// The registry refers to the singletons and does not own them.

#include <memory>
#include <string>
#include <vector>

#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/FramePassHooks.h"

class Singleton;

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

private:
    void RunPass(void (Singleton::*hook)(float, float), FramePassHooks::Hook factoryHook,
                 FramePassHooks::Hook entityHook, float fTime, float fDTime);

    DictionaryView<std::string, Singleton*> m_mapStringSingle;
    FramePassHooks m_resourceFactoryHooks;
    FramePassHooks m_entityManagerHooks;
};
