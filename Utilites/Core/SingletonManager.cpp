#include "Utilites/Core/SingletonManager.h"

#include <utility>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/ResetRegistry.h"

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

void SingletonManager::RunPass(void (Singleton::*hook)(float, float), FramePassHooks::Hook factoryHook,
                               FramePassHooks::Hook entityHook, float fTime, float fDTime) {
    // A hook that throws, or a change of the registry seen by MoveNext, leaves
    // through here: the enumerator is a plain value and needs no release.
    auto walk = m_mapStringSingle.GetEnumerator();
    while (walk.MoveNext()) {
        Singleton* sin = walk.Current().second;
        if (sin->IsAutoUpdate()) (sin->*hook)(fTime, fDTime);
    }
    walk.Dispose();
    if (factoryHook != nullptr) factoryHook(fTime, fDTime);
    if (entityHook != nullptr) entityHook(fTime, fDTime);
}

void SingletonManager::SingletonsBeforeUpdate(float fTime, float fDTime) {
    RunPass(&Singleton::SingletonBeforeUpdate, m_resourceFactoryHooks.SingletonBeforeUpdate,
            m_entityManagerHooks.SingletonBeforeUpdate, fTime, fDTime);
}

void SingletonManager::SingletonsUpdate(float fTime, float fDTime) {
    RunPass(&Singleton::SingletonUpdate, m_resourceFactoryHooks.SingletonUpdate, m_entityManagerHooks.SingletonUpdate,
            fTime, fDTime);
}

void SingletonManager::SingletonAfterUpdate(float fTime, float fDTime) {
    RunPass(&Singleton::SingletonAfterUpdate, m_resourceFactoryHooks.SingletonAfterUpdate,
            m_entityManagerHooks.SingletonAfterUpdate, fTime, fDTime);
}
