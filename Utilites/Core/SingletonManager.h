#pragma once
// The registry of managers driven each frame, and its three frame passes.
//
// Each pass walks the registry in the map's walk order (registration order;
// a later registration takes the place last freed by a removal), calls the
// pass's hook of every singleton in the pass (its auto-update flag on, the
// hook overridden, and frame work in the pass: Singleton::SetFrameWork),
// and then the pass's hook of the resource-manager factory and of the entity
// manager. Each pass walks its own list of visits, made from the registry
// when the map, a manager's passes or the static hooks changed: a manager
// out of the pass is not in its list at all, a pass with nothing in it reads
// one line and calls nothing, and a visit reads its 16 bytes of the list
// (the manager and its hook's function, resolved when the list is made, so
// the call does not read the manager's table of virtual functions).
//
// The registry must not change during a pass: a registration or removal made
// from inside a pass fails the walk at its next step with
// stage::InvalidOperationError. That error, like any error thrown by a hook,
// propagates to the caller; the rest of that pass (later singletons and both
// static hooks) is skipped for the frame, the registry stays intact and the
// next frame runs normally. A pass allocates nothing.
//
// The registry refers to the singletons and does not own them.

#include <array>
#include <cstddef>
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
    explicit SingletonManager(PassKey);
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
    // For a name a frame asks for again and again: the answer kept by the
    // asker, looked up anew only when the registry or its map changed since
    // (a registry made anew, a registration, a removal, a singleton gone).
    struct KeptLookup {
        std::uint32_t registry = 0;  // 0: nothing kept yet
        std::uint32_t mapChanges = 0;
        Singleton* sin = nullptr;
    };
    Singleton* GetSingleton(const std::string& strType, KeptLookup& kept) const {
        if (kept.registry != m_serial || kept.mapChanges != m_mapChanges) {
            kept = KeptLookup{m_serial, m_mapChanges, GetSingleton(strType)};
        }
        return kept.sin;
    }
    // The registered names in the passes' walk order.
    std::vector<std::string> Names() const;

    void SingletonsBeforeUpdate(float fTime, float fDTime) { RunPass(0, fTime, fDTime); }
    void SingletonsUpdate(float fTime, float fDTime) { RunPass(1, fTime, fDTime); }
    void SingletonAfterUpdate(float fTime, float fDTime) { RunPass(2, fTime, fDTime); }

    // Installed at start-up by the layers above. A change made by a hook
    // during a pass moves the work count, so that pass goes on in the new
    // lists (a hook installed by a manager before it is called this pass).
    void SetResourceManagerFactoryHooks(const FramePassHooks& hooks) noexcept {
        m_resourceFactoryHooks = hooks;
        m_listsMade = false;
        ++m_workChanges;
    }
    void SetEntityManagerHooks(const FramePassHooks& hooks) noexcept {
        m_entityManagerHooks = hooks;
        m_listsMade = false;
    }
    // Takes the entity manager's hook of the pass out of the live
    // registry's passes (false) or back in (true), as Singleton::SetFrameWork
    // does for a manager: its visit stays the last of the pass, and a hook
    // that wakes it during the pass has it visited in that pass. Nothing
    // when the registry is gone or the hook is where it is asked to be.
    static void SetEntityManagerWork(FramePass pass, bool bHasWork) noexcept;

    // Takes every entry of a singleton that is being destroyed out of the
    // live registry, if there is one.
    static void ForgetSingleton(const Singleton* sin);
    // The singleton entered or left a pass (Singleton::SetFrameWork).
    static void FrameWorkChanged(const Singleton* sin) noexcept;

private:
    // A manager's hook as the function its class provides, called with the
    // manager (where the ABI does not let it be read, a function that makes
    // the virtual call).
    using ResolvedHook = void (*)(Singleton*, float, float);
    // One visit of a pass: a manager and its hook, or (no manager) one of
    // the static hooks, kept in `call` as its own function type.
    struct Visit {
        Singleton* sin;
        ResolvedHook call;
    };
    static constexpr std::size_t kPasses = 3;

    static std::uint8_t PassesOf(const Singleton& sin);
    // Makes the walk table again when the map changed since it was made, and
    // the passes' lists from it.
    void RefreshWalk();
    void MakePassLists();
    // Takes the visit of the table entry at `place` into the pass's list or
    // out of it, in walk order.
    void PatchPass(std::size_t passIndex, std::uint32_t place, bool bIn) noexcept;
    // A change of the map made through this registry.
    void NoteMapChange(std::uint32_t stampBefore) noexcept;

    void RunPass(std::size_t passIndex, float fTime, float fDTime);
    // After a hook that changed the registry: fails the pass when a manager's
    // hook changed the map, else the index of the pass's next visit.
    [[gnu::noinline]] std::uint32_t NextAfterChange(std::size_t passIndex, std::uint32_t at, std::uint32_t place,
                                                    std::uint32_t mapChanges, std::uint32_t workChanges, bool bManager);

    // What every pass reads, first and together: the passes' visits (pass k
    // runs m_visits[m_passStart[k]] up to m_passStart[k + 1]), their places
    // in the walk (the static hooks after every manager: a hook that changes
    // the passes lets the pass go on from there) and the counts a hook's
    // change of the registry moves.
    std::vector<Visit> m_visits;
    std::vector<std::uint32_t> m_visitPlaces;
    std::array<std::uint32_t, kPasses + 1> m_passStart{};
    std::uint32_t m_mapChanges = 0;
    std::uint32_t m_workChanges = 0;
    // This registry among those the process made (KeptLookup), from 1.
    std::uint32_t m_serial = 0;
    bool m_listsMade = false;

    DictionaryView<std::string, Singleton*> m_mapStringSingle;
    // The walk table, one entry a map entry in walk order: the singleton,
    // the FramePass bits of the passes that visit it and its resolved hooks.
    std::vector<Singleton*> m_walkSingletons;
    std::vector<std::uint8_t> m_walkPasses;
    std::vector<std::array<ResolvedHook, kPasses>> m_walkHooks;
    std::uint32_t m_walkStamp = 0;
    bool m_walkMade = false;
    FramePassHooks m_resourceFactoryHooks;
    FramePassHooks m_entityManagerHooks;
    // The FramePass bits of the passes the entity manager's hooks are in.
    std::uint8_t m_entityWork = 7;
};
