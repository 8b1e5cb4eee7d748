#pragma once
// The screen registry: one controller per registered screen number, created
// and owned here for the life of the program, and the root object name of
// each screen. Both maps keep the order of addition (ascending number).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TervaloUtil/Screens/eAllUIs.h"
#include "Utilites/Containers/DictionaryView.h"

class Logic;

class AllUIDefines {
public:
    // Adds the root names, then registers the controllers.
    AllUIDefines();
    ~AllUIDefines();
    AllUIDefines(const AllUIDefines&) = delete;
    AllUIDefines& operator=(const AllUIDefines&) = delete;

    // Creates each controller not yet registered, calls its InitLogic with
    // the root name and only then adds it, so that a lookup made during its
    // InitLogic finds nothing; finally hides every screen.
    void RegisterAllLogics();

    // The screen of a root name (case-sensitive); eUI_None for an empty or
    // unknown name.
    eAllUIs GetType(const std::string& strName) const;
    // The root name, "" for a number without one.
    std::string GetName(eAllUIs uiType) const;
    Logic* GetLogic(eAllUIs uiType) const;
    // Hides the source and shows the target; false, changing nothing, when
    // either has no controller.
    bool ChangeTo(eAllUIs from, eAllUIs to);
    // Shows or hides the controller of a number; nothing without one.
    void SetUIVisable(eAllUIs uiType, bool bVisible);
    void CloseAllUI();
    // The UpdateUI of every controller with frame work (Logic::HasFrameWork),
    // in registration order; the controllers whose class keeps the base's
    // empty one are never called. A controller that enters the pass during
    // it is visited in it when it comes later in the order.
    void Update(float fTime, float fDTime);
    // The controller entered or left the frame pass (Logic::SetFrameWork).
    void FrameWorkChanged(const Logic& logic) noexcept;
    // The controller left the pass until the game state or the current map
    // changes (Logic::WaitForGameState): the pass reads GameState::Changes()
    // before the first screen and after each screen it calls, so a change
    // made before or during a pass brings the waiting screens back in it
    // (those after the changer in the order), one made after it in the next.
    void WaitForGameState(const Logic& logic) noexcept;
    // The controller left the pass until the frame on which the unscaled
    // clock less `since` is past `span`, compared as the controller itself
    // compares, for an UpdateUI whose only work left is that test: the pass
    // makes it once, before the first screen. Any change of the scene tree
    // (a screen shown or hidden, a node made or gone) brings it back sooner,
    // read before the first screen and after each screen it calls, as the
    // state waiters'; so do SetFrameWork(true) and a show. A time already
    // past, or a controller this registry does not visit, keeps the pass.
    void RestUntilPast(Logic& logic, float since, float span);

    std::size_t NameCount() const { return m_dic.Count(); }
    std::size_t LogicCount() const { return m_dicLogics.Count(); }

    // A registry of controllers made elsewhere (a part of the game run on
    // its own, as a tool or a test does): it starts empty and owns none of
    // them. A lent controller is found by its number (GetLogic, ChangeTo,
    // SetUIVisable) until it is taken back; the frame pass and CloseAllUI
    // visit only the registry's own controllers.
    struct Lent {};
    explicit AllUIDefines(Lent);
    void Lend(eAllUIs uiType, Logic* logic);
    void TakeBack(eAllUIs uiType);

    // The game's registry, which the logic hub makes, owns and sets here;
    // null before it is made and once it is gone (a registry that goes
    // takes itself away). The screens find each other and change to each
    // other through it.
    static AllUIDefines* Current();
    static void SetCurrent(AllUIDefines* registry);
    // The controller of a number in the game's registry; null without one.
    static Logic* Find(eAllUIs uiType);
    // The logic hub has finished its set-up (its registry and battle core
    // made): a screen shown from then on plays its opening animation, and
    // the screens' clock and redraws run. False before and once the hub is
    // gone.
    static bool IsHubInited();
    static void SetHubInited(bool bInited);

private:
    DictionaryView<eAllUIs, std::string> m_dic;
    DictionaryView<eAllUIs, Logic*> m_dicLogics;
    // The controllers themselves, in registration order.
    std::vector<std::unique_ptr<Logic>> m_logics;
    // Those whose class has an UpdateUI of its own, in the same order
    // (Logic::m_nFrameIndex), and two bits each: in the frame pass, and
    // waiting out of it for the game state. The pass reads the bit words and
    // the pointers of those it calls, never an object or the code of a
    // controller out of it.
    std::vector<Logic*> m_updating;
    std::vector<std::uint64_t> m_working;
    std::vector<std::uint64_t> m_stateWaiting;
    std::size_t m_nStateWaiters = 0;
    // GameState::Changes() when the waiters were last checked.
    std::uint64_t m_stateSeen = 0;

    // The controllers resting until a time (RestUntilPast), at most one
    // entry each, and the scene tree's version when they were last checked.
    struct TimedRest {
        std::size_t index;
        float since;
        float span;
    };
    std::vector<TimedRest> m_timedRests;
    std::uint64_t m_restTree = 0;

    void SetWorkBit(std::size_t index, bool bWork) noexcept;
    void WakeStateWaiters() noexcept;
    // Brings back every resting controller when the tree changed, and (with
    // bClock) those whose time has come.
    void WakeTimedRests(bool bClock) noexcept;
    void DropTimedRest(std::size_t index) noexcept;
};
