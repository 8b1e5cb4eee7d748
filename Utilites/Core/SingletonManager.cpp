#include "Utilites/Core/SingletonManager.h"

#include <array>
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

SingletonManager::SingletonManager(PassKey) {
    static std::uint32_t made = 0;
    m_serial = ++made;
}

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

void SingletonManager::NoteMapChange(std::uint32_t stampBefore) noexcept {
    if (m_mapStringSingle.Stamp() == stampBefore) return;
    ++m_mapChanges;
    m_listsMade = false;
}

void SingletonManager::AddSingleton(const std::string& strType, Singleton* sin) {
    if (sin == nullptr) {
        // A null entry would fail every pass of every frame from here on.
        DebugCustom::LogError("SingletonManager.AddSingleton: refused a null singleton for \"" + strType + "\"");
        return;
    }
    const std::uint32_t before = m_mapStringSingle.Stamp();
    m_mapStringSingle.Add(strType, sin);
    NoteMapChange(before);
}

void SingletonManager::RemoveSingleton(const std::string& strType) {
    const std::uint32_t before = m_mapStringSingle.Stamp();
    m_mapStringSingle.Remove(strType);
    NoteMapChange(before);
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
        const std::uint32_t before = map.Stamp();
        map.Remove(name);
        g_live->NoteMapChange(before);
    }
}

namespace {

// A manager that overrides no hook: its hooks are the base's empty ones.
const Singleton& PlainSingleton() {
    static const Singleton base(false);
    return base;
}

}  // namespace

std::uint8_t SingletonManager::PassesOf(const Singleton& sin) {
    if (!sin.IsAutoUpdate()) return 0;
    const Singleton& base = PlainSingleton();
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

namespace {

constexpr std::array<FramePass, 3> kPassOrder{FramePass::Before, FramePass::Update, FramePass::After};
constexpr std::array<void (Singleton::*)(float, float), 3> kPassHooks{
    &Singleton::SingletonBeforeUpdate, &Singleton::SingletonUpdate, &Singleton::SingletonAfterUpdate};
// The places of the static hooks in a pass's walk: after every manager.
constexpr std::uint32_t kFactoryPlace = 0xFFFFFFFEu;
constexpr std::uint32_t kEntityPlace = 0xFFFFFFFFu;

// A static hook kept in a visit's call slot, and back: a function pointer
// cast to another function type and back is the same function (through the
// generic function type, which no warning takes for a mismatch).
using AnyFunction = void (*)();

// Where the ABI does not let a hook's function be read, the visit calls the
// hook through its virtual member.
template <std::size_t Pass>
void CallVirtualHook(Singleton* sin, float fTime, float fDTime) {
    (sin->*kPassHooks[Pass])(fTime, fDTime);
}
constexpr std::array<void (*)(Singleton*, float, float), 3> kVirtualCalls{CallVirtualHook<0>, CallVirtualHook<1>,
                                                                          CallVirtualHook<2>};

}  // namespace

void SingletonManager::RefreshWalk() {
    if (m_walkMade && m_walkStamp == m_mapStringSingle.Stamp()) return;
    m_walkPasses.clear();
    m_walkSingletons.clear();
    m_walkHooks.clear();
    for (const auto& [key, value] : m_mapStringSingle) {
        m_walkPasses.push_back(PassesOf(*value));
        m_walkSingletons.push_back(value);
        std::array<ResolvedHook, kPasses> hooks{};
        for (std::size_t k = 0; k < kPasses; ++k) {
            // The function the manager's class provides for the hook (where the
            // ABI lets it be read), called as the virtual call would call it.
            const void* own = stage::detail::ResolvedVirtual(*value, kPassHooks[k]);
            hooks[k] = own == nullptr ? kVirtualCalls[k] : reinterpret_cast<ResolvedHook>(const_cast<void*>(own));
        }
        m_walkHooks.push_back(hooks);
    }
    m_walkStamp = m_mapStringSingle.Stamp();
    m_walkMade = true;
}

void SingletonManager::MakePassLists() {
    RefreshWalk();
    m_visits.clear();
    m_visitPlaces.clear();
    // Room for every manager in every pass and the static hooks: a manager
    // entering a pass later takes its place without allocating.
    m_visits.reserve(kPasses * (m_walkPasses.size() + 2));
    m_visitPlaces.reserve(kPasses * (m_walkPasses.size() + 2));
    const FramePassHooks::Hook FramePassHooks::*statics[kPasses] = {
        &FramePassHooks::SingletonBeforeUpdate, &FramePassHooks::SingletonUpdate, &FramePassHooks::SingletonAfterUpdate};
    for (std::size_t k = 0; k < kPasses; ++k) {
        m_passStart[k] = static_cast<std::uint32_t>(m_visits.size());
        const auto bit = static_cast<std::uint8_t>(kPassOrder[k]);
        for (std::size_t i = 0; i < m_walkPasses.size(); ++i) {
            if ((m_walkPasses[i] & bit) == 0) continue;
            m_visits.push_back(Visit{m_walkSingletons[i], m_walkHooks[i][k]});
            m_visitPlaces.push_back(static_cast<std::uint32_t>(i));
        }
        const auto addStatic = [&](FramePassHooks::Hook hook, std::uint32_t place) {
            if (hook == nullptr) return;
            m_visits.push_back(Visit{nullptr, reinterpret_cast<ResolvedHook>(reinterpret_cast<AnyFunction>(hook))});
            m_visitPlaces.push_back(place);
        };
        addStatic(m_resourceFactoryHooks.*statics[k], kFactoryPlace);
        if ((m_entityWork & bit) != 0) addStatic(m_entityManagerHooks.*statics[k], kEntityPlace);
    }
    m_passStart[kPasses] = static_cast<std::uint32_t>(m_visits.size());
    m_listsMade = true;
}

void SingletonManager::FrameWorkChanged(const Singleton* sin) noexcept {
    if (g_live == nullptr || sin == nullptr) return;
    // A table made before a change of the map is made again, with the lists,
    // by the next pass. Lists made from the table as it stands take the
    // change in place: only the passes whose bit moved, by one visit each.
    SingletonManager& live = *g_live;
    for (std::size_t i = 0; i < live.m_walkSingletons.size(); ++i) {
        if (live.m_walkSingletons[i] != sin) continue;
        const std::uint8_t before = live.m_walkPasses[i];
        const std::uint8_t now = PassesOf(*sin);
        live.m_walkPasses[i] = now;
        if (!live.m_listsMade) continue;
        for (std::size_t k = 0; k < kPasses; ++k) {
            const auto bit = static_cast<std::uint8_t>(kPassOrder[k]);
            if (((before ^ now) & bit) != 0) live.PatchPass(k, static_cast<std::uint32_t>(i), (now & bit) != 0);
        }
    }
    ++live.m_workChanges;
}

void SingletonManager::SetEntityManagerWork(FramePass pass, bool bHasWork) noexcept {
    if (g_live == nullptr) return;
    SingletonManager& live = *g_live;
    const auto bit = static_cast<std::uint8_t>(pass);
    if (((live.m_entityWork & bit) != 0) == bHasWork) return;
    live.m_entityWork = static_cast<std::uint8_t>(bHasWork ? live.m_entityWork | bit : live.m_entityWork & ~bit);
    ++live.m_workChanges;
    if (!live.m_listsMade) return;
    std::size_t k = 0;
    while (kPassOrder[k] != pass) ++k;
    const FramePassHooks::Hook hooks[kPasses] = {live.m_entityManagerHooks.SingletonBeforeUpdate,
                                                 live.m_entityManagerHooks.SingletonUpdate,
                                                 live.m_entityManagerHooks.SingletonAfterUpdate};
    if (hooks[k] == nullptr) return;
    // The entity manager's visit is the last of its pass.
    const std::uint32_t end = live.m_passStart[k + 1];
    if (bHasWork) {
        live.m_visits.insert(live.m_visits.begin() + end,
                             Visit{nullptr, reinterpret_cast<ResolvedHook>(reinterpret_cast<AnyFunction>(hooks[k]))});
        live.m_visitPlaces.insert(live.m_visitPlaces.begin() + end, kEntityPlace);
        for (std::size_t j = k + 1; j <= kPasses; ++j) ++live.m_passStart[j];
    } else if (end > live.m_passStart[k] && live.m_visitPlaces[end - 1] == kEntityPlace) {
        live.m_visits.erase(live.m_visits.begin() + (end - 1));
        live.m_visitPlaces.erase(live.m_visitPlaces.begin() + (end - 1));
        for (std::size_t j = k + 1; j <= kPasses; ++j) --live.m_passStart[j];
    }
}

void SingletonManager::PatchPass(std::size_t passIndex, std::uint32_t place, bool bIn) noexcept {
    std::uint32_t at = m_passStart[passIndex];
    while (at < m_passStart[passIndex + 1] && m_visitPlaces[at] < place) ++at;
    if (bIn) {
        // The lists keep the room of every manager in every pass (made so),
        // so an entry never allocates.
        m_visits.insert(m_visits.begin() + at, Visit{m_walkSingletons[place], m_walkHooks[place][passIndex]});
        m_visitPlaces.insert(m_visitPlaces.begin() + at, place);
        for (std::size_t k = passIndex + 1; k <= kPasses; ++k) ++m_passStart[k];
    } else if (at < m_passStart[passIndex + 1] && m_visitPlaces[at] == place) {
        m_visits.erase(m_visits.begin() + at);
        m_visitPlaces.erase(m_visitPlaces.begin() + at);
        for (std::size_t k = passIndex + 1; k <= kPasses; ++k) --m_passStart[k];
    }
}

void SingletonManager::RunPass(std::size_t passIndex, float fTime, float fDTime) {
    if (!m_listsMade) MakePassLists();
    std::uint32_t i = m_passStart[passIndex];
    const std::uint32_t mapChanges = m_mapChanges;
    // A hook that throws, or a change of the registry (seen after the hook
    // that made it, as a walk of the map sees it), leaves through here.
    while (i < m_passStart[passIndex + 1]) {
        const Visit visit = m_visits[i];
        // Where the pass goes on if the hook changes the lists under it.
        const std::uint32_t place = m_visitPlaces[i];
        const std::uint32_t workChanges = m_workChanges;
        if (visit.sin != nullptr) {
            visit.call(visit.sin, fTime, fDTime);
        } else {
            reinterpret_cast<FramePassHooks::Hook>(reinterpret_cast<AnyFunction>(visit.call))(fTime, fDTime);
        }
        if (m_mapChanges == mapChanges && m_workChanges == workChanges) [[likely]] {
            ++i;
        } else {
            i = NextAfterChange(passIndex, i, place, mapChanges, workChanges, visit.sin != nullptr);
        }
    }
}

std::uint32_t SingletonManager::NextAfterChange(std::size_t passIndex, std::uint32_t at, std::uint32_t place,
                                                std::uint32_t mapChanges, std::uint32_t workChanges, bool bManager) {
    if (bManager && m_mapChanges != mapChanges) {
        throw stage::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
    }
    if (m_workChanges == workChanges) return at + 1;
    // The hook took a manager into a pass or out of one: the pass goes on
    // after this visit's place in the walk, in the lists as they are now.
    if (!m_listsMade) MakePassLists();
    std::uint32_t i = m_passStart[passIndex];
    while (i < m_passStart[passIndex + 1] && m_visitPlaces[i] <= place) ++i;
    return i;
}
