/*
 * Creates the screen controllers, finds them by number and runs their per-frame work. Only
 * controllers that override UpdateUI enter the frame list, and a bit word per 64 of them marks
 * which have work now. A controller can rest until a time has passed or the scene tree changes, or
 * wait for a game state change; Update wakes such controllers before the pass and after each
 * UpdateUI call. List position, work bit and waiting bit share one index, so m_updating must keep
 * its order.
 */
#include "Tervalo/UI/AllUIDefines.h"

#include <bit>

#include "Stage/core/FrameClock.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"

#include "Stage/core/VirtualOverride.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A plain pointer that owns nothing; the registry it points to clears it on destruction.
AllUIDefines* s_current = nullptr;
bool s_bHubInited = false;

// A test's reset leaves no registry and a hub not set up.
[[maybe_unused]] const bool kAllUIDefinesStandingReset = ResetRegistry::Standing(+[] {
    s_current = nullptr;
    s_bHubInited = false;
});

}  // namespace

// The names of all rows go in before the first controller is created, so GetName and GetType
// already answer while controllers are set up.
AllUIDefines::AllUIDefines() {
    for (const AllUIRegistration& row : AllUIRegistrations()) m_dic.Add(row.number, std::string(row.root));
    RegisterAllLogics();
}

// Starts empty: no names and no controllers, only what Lend adds.
AllUIDefines::AllUIDefines(Lent) {}

AllUIDefines::~AllUIDefines() {
    // Only the current registry clears the pointer, so destroying another one leaves it in place.
    if (s_current == this) s_current = nullptr;
    // The controllers go after this table: none reports to it any more.
    for (Logic* logic : m_updating) logic->m_pFrameOwner = nullptr;
}

// Replaces whatever stood under that number; null only takes it out. The caller keeps ownership,
// and a lent controller is reached by lookup alone: CloseAllUI and the frame pass do not visit it.
void AllUIDefines::Lend(eAllUIs uiType, Logic* logic) {
    TakeBack(uiType);
    if (logic != nullptr) m_dicLogics.Add(uiType, logic);
}

void AllUIDefines::TakeBack(eAllUIs uiType) { m_dicLogics.Remove(uiType); }

AllUIDefines* AllUIDefines::Current() { return s_current; }
void AllUIDefines::SetCurrent(AllUIDefines* registry) { s_current = registry; }

Logic* AllUIDefines::Find(eAllUIs uiType) { return s_current != nullptr ? s_current->GetLogic(uiType) : nullptr; }

bool AllUIDefines::IsHubInited() { return s_bHubInited; }
void AllUIDefines::SetHubInited(bool bInited) { s_bHubInited = bInited; }

void AllUIDefines::RegisterAllLogics() {
    for (const AllUIRegistration& row : AllUIRegistrations()) {
        if (m_dicLogics.ContainsKey(row.number)) continue;
        std::unique_ptr<Logic> logic = row.create();
        logic->InitLogic(row.root);
        m_dicLogics.Add(row.number, logic.get());
        // The frame pass visits only the controllers with frame work of their own.
        static const Logic base(eUI_None);
        if (stage::OverridesVirtual(*logic, base, &Logic::UpdateUI)) {
            logic->m_pFrameOwner = this;
            logic->m_nFrameIndex = m_updating.size();
            m_updating.push_back(logic.get());
            // Adds a word when the list outgrows the bits: the 1st controller adds word 0 and the
            // 65th adds word 1. This must happen before SetWorkBit, which does not check its
            // index.
            if (m_updating.size() > m_working.size() * 64) {
                m_working.push_back(0);
                m_stateWaiting.push_back(0);
            }
            SetWorkBit(logic->m_nFrameIndex, logic->HasFrameWork());
        }
        // Moving the unique_ptr does not move the controller, so the raw pointers stored above
        // stay valid.
        m_logics.push_back(std::move(logic));
    }
    // Runs after the loop, so no screen is hidden before every controller exists.
    CloseAllUI();
}

// Searches by value; an empty or unknown name gives eUI_None.
eAllUIs AllUIDefines::GetType(const std::string& strName) const {
    if (strName.empty()) return eUI_None;
    for (const auto& entry : m_dic) {
        if (entry.second == strName) return entry.first;
    }
    return eUI_None;
}

std::string AllUIDefines::GetName(eAllUIs uiType) const {
    std::string name;
    m_dic.TryGetValue(uiType, name);
    return name;
}

Logic* AllUIDefines::GetLogic(eAllUIs uiType) const {
    Logic* logic = nullptr;
    m_dicLogics.TryGetValue(uiType, logic);
    return logic;
}

// Both screens are looked up before either changes, so a missing target leaves the source visible.
// The source is hidden before the target is shown.
bool AllUIDefines::ChangeTo(eAllUIs from, eAllUIs to) {
    Logic* source = GetLogic(from);
    Logic* target = GetLogic(to);
    if (source == nullptr || target == nullptr) return false;
    source->SetVisible(false);
    target->SetVisible(true);
    return true;
}

void AllUIDefines::SetUIVisable(eAllUIs uiType, bool bVisible) {
    if (Logic* logic = GetLogic(uiType)) logic->SetVisible(bVisible);
}

void AllUIDefines::CloseAllUI() {
    for (const auto& logic : m_logics) logic->SetVisible(false);
}

void AllUIDefines::Update(float fTime, float fDTime) {
    // The clock is tested once per frame, here. The calls inside the loop wake timed rests only
    // for a change of the scene tree.
    if (!m_timedRests.empty()) WakeTimedRests(true);
    WakeStateWaiters();
    // By position and reading the bit word again after each call: an
    // UpdateUI may bring a later screen in (which is then visited) or take
    // itself or another out.
    const std::size_t count = m_updating.size();
    std::size_t i = 0;
    while (i < count) {
        const std::size_t word = i / 64;
        // The mask drops positions already passed. For i = 70 it clears bits 0 to 5 of word 1; if
        // bits 3 and 9 are set, 9 remains and the next index is 73.
        const std::uint64_t left = m_working[word] & (~std::uint64_t{0} << (i % 64));
        if (left == 0) {
            i = (word + 1) * 64;
            continue;
        }
        i = word * 64 + static_cast<std::size_t>(std::countr_zero(left));
        m_updating[i]->UpdateUI(fTime, fDTime);
        if (!m_timedRests.empty()) WakeTimedRests(false);
        WakeStateWaiters();
        ++i;
    }
}

void AllUIDefines::SetWorkBit(std::size_t index, bool bWork) noexcept {
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    std::uint64_t& word = m_working[index / 64];
    word = bWork ? (word | bit) : (word & ~bit);
}

void AllUIDefines::FrameWorkChanged(const Logic& logic) noexcept {
    const std::size_t index = logic.m_nFrameIndex;
    // Turns away controllers that are not in this registry's frame list, whose index would
    // otherwise point at another controller's bit.
    if (index >= m_updating.size() || m_updating[index] != &logic) return;
    SetWorkBit(index, logic.HasFrameWork());
    // A controller back at work must lose its old rest, or that rest would wake it again later.
    if (logic.HasFrameWork() && !m_timedRests.empty()) DropTimedRest(index);
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    std::uint64_t& waiting = m_stateWaiting[index / 64];
    // Back in the pass by any way: it no longer waits for the state.
    if (logic.HasFrameWork() && (waiting & bit) != 0) {
        waiting &= ~bit;
        --m_nStateWaiters;
    }
}

void AllUIDefines::WaitForGameState(const Logic& logic) noexcept {
    const std::size_t index = logic.m_nFrameIndex;
    if (index >= m_updating.size() || m_updating[index] != &logic) return;
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    std::uint64_t& waiting = m_stateWaiting[index / 64];
    if ((waiting & bit) != 0) return;
    // Those already waiting first see a change made before this one waits.
    WakeStateWaiters();
    // One change count serves all waiters. It is taken when the first begins to wait; for later
    // ones the call above has already brought it up to date.
    if (m_nStateWaiters == 0) m_stateSeen = GameState::GetInstance().Changes();
    waiting |= bit;
    ++m_nStateWaiters;
}

// Takes the controller out of the pass until the clock is past since + span: with 10 and 2 it
// still rests at 12.0 and wakes in the first frame after it.
void AllUIDefines::RestUntilPast(Logic& logic, float since, float span) {
    const std::size_t index = logic.m_nFrameIndex;
    if (index >= m_updating.size() || m_updating[index] != &logic) return;
    // Those already resting first see a change made before this one rests.
    if (!m_timedRests.empty()) WakeTimedRests(false);
    // A time already past keeps the controller in the pass.
    if (stage::FrameClock::GetInstance().UnscaledTime() - since > span) return;
    if (m_timedRests.empty()) m_restTree = stage::World::GetInstance().TreeVersion();
    // Made for every controller at once, so that no steady frame allocates.
    if (m_timedRests.capacity() < m_updating.size()) m_timedRests.reserve(m_updating.size());
    // A controller has at most one rest, so a new one replaces the old.
    DropTimedRest(index);
    m_timedRests.push_back(TimedRest{index, since, span});
    logic.SetFrameWork(false);
}

void AllUIDefines::DropTimedRest(std::size_t index) noexcept {
    std::erase_if(m_timedRests, [index](const TimedRest& rest) { return rest.index == index; });
}

void AllUIDefines::WakeTimedRests(bool bClock) noexcept {
    const std::uint64_t tree = stage::World::GetInstance().TreeVersion();
    const bool bTreeChanged = tree != m_restTree;
    m_restTree = tree;
    const float now = bClock ? stage::FrameClock::GetInstance().UnscaledTime() : 0.0f;
    // From the back, each woken rest taken out before its wake.
    for (std::size_t i = m_timedRests.size(); i-- > 0;) {
        const TimedRest rest = m_timedRests[i];
        if (!bTreeChanged && !(bClock && now - rest.since > rest.span)) continue;
        // The last entry fills the gap. Going from the back, that entry has already been checked,
        // so none is skipped.
        m_timedRests[i] = m_timedRests.back();
        m_timedRests.pop_back();
        m_updating[rest.index]->SetFrameWork(true);
    }
}

void AllUIDefines::WakeStateWaiters() noexcept {
    if (m_nStateWaiters == 0) return;
    const std::uint64_t changes = GameState::GetInstance().Changes();
    if (changes == m_stateSeen) return;
    // Count and waiter number are settled before the bits are read, since this one change releases
    // every waiter.
    m_stateSeen = changes;
    m_nStateWaiters = 0;
    for (std::size_t word = 0; word < m_stateWaiting.size(); ++word) {
        std::uint64_t waiting = m_stateWaiting[word];
        m_stateWaiting[word] = 0;
        while (waiting != 0) {
            const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(waiting));
            // Clears the lowest set bit: a word with bits 2 and 4 wakes positions 2 and 4, then
            // ends the loop.
            waiting &= waiting - 1;
            // Sets the flag and the work bit directly; the waiting bits and their count are
            // already cleared, so FrameWorkChanged is not needed for them.
            m_updating[index]->m_bFrameWork = true;
            SetWorkBit(index, true);
        }
    }
}
