#include "Utilites/Core/SingletonManager.h"

#include <utility>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Stage/core/VirtualOverride.h"
#include "Stage/runtime/Exceptions.h"

namespace {

std::unique_ptr<SingletonManager>& Owner() {
    static std::unique_ptr<SingletonManager> owner;
    return owner;
}

// A plain pointer that outlives every static: a singleton destroyed during
// process exit reads it, and it is null once the registry is gone.
SingletonManager* g_live = nullptr;

}  // namespace

SingletonManager::~SingletonManager() {
    if (g_live == this) g_live = nullptr;
}

SingletonManager& SingletonManager::GetInstance() {
    if (g_live == nullptr) {
        Owner() = std::make_unique<SingletonManager>(PassKey{});
        g_live = Owner().get();
        ResetRegistry::Register(&SingletonManager::ResetInstance);
    }
    return *g_live;
}

void SingletonManager::ResetInstance() {
    Owner().reset();
    g_live = nullptr;
    GetInstance();
}

void SingletonManager::AddSingleton(const std::string& strType, Singleton* sin) {
    if (sin == nullptr) {
        // A null entry would fail every pass of every frame from here on.
        DebugCustom::LogError("SingletonManager.AddSingleton: refused a null singleton for \"" + strType + "\"");
        return;
    }
    m_mapStringSingle.Add(strType, sin);
}

void SingletonManager::RemoveSingleton(const std::string& strType) {
    m_mapStringSingle.Remove(strType);
}

Singleton* SingletonManager::GetSingleton(const std::string& strType) const {
    Singleton* sin = nullptr;
    m_mapStringSingle.TryGetValue(strType, sin);
    return sin;
}

std::vector<std::string> SingletonManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, value] : m_mapStringSingle) names.push_back(key);
    return names;
}

void SingletonManager::ForgetSingleton(const Singleton* sin) {
    if (g_live == nullptr || sin == nullptr) return;
    auto& map = g_live->m_mapStringSingle;
    for (;;) {
        std::string name;
        bool found = false;
        for (const auto& [key, value] : map) {
            if (value == sin) {
                name = key;
                found = true;
                break;
            }
        }
        if (!found) return;
        map.Remove(name);
    }
}

std::uint8_t SingletonManager::PassesOf(const Singleton& sin) {
    if (!sin.IsAutoUpdate()) return 0;
    // A hook the manager does not override is the base's empty one.
    static const Singleton base(false);
    std::uint8_t passes = 0;
    const auto in = [&](FramePass pass, void (Singleton::*hook)(float, float)) {
        if (sin.HasFrameWork(pass) && stage::OverridesVirtual(sin, base, hook)) {
            passes = static_cast<std::uint8_t>(passes | static_cast<std::uint8_t>(pass));
        }
    };
    in(FramePass::Before, &Singleton::SingletonBeforeUpdate);
    in(FramePass::Update, &Singleton::SingletonUpdate);
    in(FramePass::After, &Singleton::SingletonAfterUpdate);
    return passes;
}

void SingletonManager::RefreshWalk() {
    if (m_walkMade && m_walkStamp == m_mapStringSingle.Stamp()) return;
    m_walkPasses.clear();
    m_walkSingletons.clear();
    for (const auto& [key, value] : m_mapStringSingle) {
        m_walkPasses.push_back(PassesOf(*value));
        m_walkSingletons.push_back(value);
    }
    m_walkStamp = m_mapStringSingle.Stamp();
    m_walkMade = true;
}

void SingletonManager::FrameWorkChanged(const Singleton* sin) noexcept {
    if (g_live == nullptr || sin == nullptr) return;
    // A table made before a change of the map is made again by the next pass.
    SingletonManager& live = *g_live;
    for (std::size_t i = 0; i < live.m_walkSingletons.size(); ++i) {
        if (live.m_walkSingletons[i] == sin) live.m_walkPasses[i] = PassesOf(*sin);
    }
}

void SingletonManager::RunPass(FramePass pass, void (Singleton::*hook)(float, float), FramePassHooks::Hook factoryHook,
                               FramePassHooks::Hook entityHook, float fTime, float fDTime) {
    RefreshWalk();
    const auto bit = static_cast<std::uint8_t>(pass);
    const std::uint32_t stamp = m_walkStamp;
    // A hook that throws, or a change of the registry (seen after the hook
    // that made it, as a walk of the map sees it), leaves through here. The
    // table keeps its size during the pass: only a change of the map, which
    // stops the pass, makes it again.
    for (std::size_t i = 0; i < m_walkPasses.size(); ++i) {
        if ((m_walkPasses[i] & bit) == 0) continue;
        Singleton* sin = m_walkSingletons[i];
        (sin->*hook)(fTime, fDTime);
        if (m_mapStringSingle.Stamp() != stamp) {
            throw stage::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
        }
    }
    if (factoryHook != nullptr) factoryHook(fTime, fDTime);
    if (entityHook != nullptr) entityHook(fTime, fDTime);
}

void SingletonManager::SingletonsBeforeUpdate(float fTime, float fDTime) {
    RunPass(FramePass::Before, &Singleton::SingletonBeforeUpdate, m_resourceFactoryHooks.SingletonBeforeUpdate,
            m_entityManagerHooks.SingletonBeforeUpdate, fTime, fDTime);
}

void SingletonManager::SingletonsUpdate(float fTime, float fDTime) {
    RunPass(FramePass::Update, &Singleton::SingletonUpdate, m_resourceFactoryHooks.SingletonUpdate, m_entityManagerHooks.SingletonUpdate,
            fTime, fDTime);
}

void SingletonManager::SingletonAfterUpdate(float fTime, float fDTime) {
    RunPass(FramePass::After, &Singleton::SingletonAfterUpdate, m_resourceFactoryHooks.SingletonAfterUpdate,
            m_entityManagerHooks.SingletonAfterUpdate, fTime, fDTime);
}
