#pragma once
// The base of every creature state, and the machine that runs them: the
// table that turns a state number into a new state object, the pass each
// creature runs once per frame (take a pushed command, move to an aimed
// state, run the current state) and the timed events a state schedules for
// itself.
//
// A state holds its creature (m_obj, mutable: a counter-attack swaps it) and
// at most one pending command, itself a state object. Every transition makes
// a state object as new: the object the transition before left, when no one
// else holds it and its kind can renew itself (Renew), or else a new one.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ImitatorLib/BiologyStateBase.h"
#include "Tervalo/Creatures/StopFindPathFunction.h"

class CBiology;
class DynamicEntity;
class ObjectState;

// A scheduled call of a state: a method of the state taking (time, delta).
// The handler is the pair (state object, member), so a re-timing finds the
// same method of the same object.
struct TimeEvent {
    using Handler = void (ObjectState::*)(float fTime, float fDeltaTime);

    float fBeginTime = 0.0f;
    ObjectState* owner = nullptr;
    Handler fun = nullptr;
    // Set once the handler has run; a fired event stays until ClearTimeEvent.
    bool bFired = false;
};

// Earlier begin time first; equal times end in the order the runtime's list
// sort (stage::ListSort) leaves them.
struct TimeEventComparer {
    int operator()(const TimeEvent& a, const TimeEvent& b) const {
        if (a.fBeginTime < b.fBeginTime) return -1;
        if (a.fBeginTime > b.fBeginTime) return 1;
        return 0;
    }
};

// Line-aligned: what RestsAt reads (the aim, the marks, the resting kind,
// the command and the time events' bounds) lies on the object's first
// cache line, in the order below.
class alignas(64) ObjectState : public BiologyStateBase {
public:
    using Ptr = std::shared_ptr<ObjectState>;
    using StateFunctor = std::function<Ptr(const std::shared_ptr<CBiology>& creature)>;
    using EventFunction = TimeEvent::Handler;

    static constexpr float fImmediateAction = 0.0f;
    static constexpr float fFastAction = 0.2f;
    static constexpr float fBeAction = 1.0f;
    static constexpr float fMaxFixedTime = 0.1f;
    static constexpr float fAttackActionTime = 1.0f;

    explicit ObjectState(std::shared_ptr<CBiology> obj);
    ~ObjectState() override = default;
    ObjectState(const ObjectState&) = delete;
    ObjectState& operator=(const ObjectState&) = delete;

    // Fires the due time events.
    void CheckState(float fTime, float fDeltaTime) override;
    virtual void Destroy() {}
    // Makes this object as its kind's factory would make it for `creature`,
    // in place; false when the kind cannot (a new object is made instead).
    // Called only on an object no one else holds.
    virtual bool Renew(const std::shared_ptr<CBiology>& /*creature*/) { return false; }
    // True for a kind that renews itself and, once kept (its creature and
    // command dropped, Park run), holds no creature (its actions' events
    // hold theirs weakly): only such an object is kept for reuse, so a kept
    // state never keeps a creature alive (a kept attack holding its target
    // would hold its attacker through it).
    virtual bool Reusable() const { return false; }
    // Drops what a kept object must not hold (its creature and command are
    // dropped by the keeping): a reusable kind that holds other creatures
    // lets them go here.
    virtual void Park() {}
    // Makes the spares of the reusable kinds among `ids` for a creature
    // ahead of their use (a fighter as its fight begins), each with room
    // for its time events, so that its first states of these kinds
    // allocate nothing; a constructor only makes its actions, so a spare
    // made ahead and renewed is what a new object would be.
    static void PrepareSpares(const std::shared_ptr<CBiology>& creature, std::initializer_list<StateID> ids);
    // Makes one spare of the state a creature's first pass starts in (idle),
    // when it is made: the first state then comes from the spare, and the
    // frame a creature first runs in allocates nothing for it. A spare is
    // the creature's own (its actions name it), so each creature gets one.
    static void PrepareFirstState(const std::shared_ptr<CBiology>& creature);

    // ---- time events ----
    void AddTimeEvent(const TimeEvent& ev);
    // An event of this state object running this member.
    void AddTimeEvent(float fBeginTime, EventFunction fun) { AddTimeEvent(TimeEvent{fBeginTime, this, fun, false}); }
    void ClearTimeEvent() { m_lstTimeEventHelper.clear(); }
    void _CheckEvent(float fTime, float fDeltaTime);
    // Moves the first not-yet-fired event of the handler; false when none.
    bool ChangeEventTime(float fTime, EventFunction fun);
    // Rescales the remaining wait of every pending event later than fTime.
    void _ChangeEvent(float fTime, float fRate);
    const std::vector<TimeEvent>& TimeEvents() const { return m_lstTimeEventHelper; }

    // ---- the table and the machine ----
    // Registers one factory; false when the number has one already.
    static bool RegisterStateFunc(StateID id, StateFunctor factory);
    // The states that exist register here, once at start-up.
    static void RegisterAllStateFunc();
    // Tests only: no factories, the native set and the stop callbacks empty.
    static void ResetToDefaults();
    static Ptr CreateState(const std::shared_ptr<CBiology>& creature, StateID id);
    static void ProcessState(const std::shared_ptr<CBiology>& creature, Ptr& slot, float fTime, float fDeltaTime);
    // The same for a creature its caller keeps alive through the call (every
    // manager walks owners, or keeps what its walk drops): it takes an owner
    // only to make a state.
    static void ProcessState(CBiology& creature, Ptr& slot, float fTime, float fDeltaTime);
    static void ProcessStateDirectly(const std::shared_ptr<CBiology>& /*creature*/) {}
    static void SetAnimOnceTrigger(const std::shared_ptr<CBiology>& creature, bool bReset);
    static void SetAnimOnceTrigger(DynamicEntity* entity, bool bReset);
    // The member name of a state number ("StateID_Idle").
    static std::string StateName(StateID id);

    static std::set<StateID>& NativeStates() { return m_setNativeState; }
    static std::map<std::uint64_t, StopFindPathFunction>& StopFindPathFuns() { return m_stopfpathfun; }

    static inline bool bDebug = false;

    bool m_bProcessedWhenPushCommand = false;
    bool m_bProcessedOnceCommand = false;

protected:
    // The kind's own number when its step is only its time events (it keeps
    // the base's CheckState and CheckInterrupt), set by its constructor;
    // StateID_Max, which no aim takes, for every other kind.
    StateID m_restingKind = StateID_Max;

public:
    // True when this frame's pass would change nothing: a kind whose step is
    // only its time events, no command to take, the aim is the state itself,
    // both marks stored and no event due by fTime (every event up to it
    // fired). It reads all the pass reads, so a pushed command, a new aim or
    // an event coming due ends the rest on the frame the pass acts.
    bool RestsAt(float fTime) const {
        if (m_aimStateID != m_restingKind || m_command || !m_bProcessedWhenPushCommand || !m_bProcessedOnceCommand) {
            return false;
        }
        for (const TimeEvent& ev : m_lstTimeEventHelper) {
            if (ev.fBeginTime > fTime) return true;
            if (!ev.bFired) return false;
        }
        return true;
    }

    Ptr m_command;

protected:
    std::vector<TimeEvent> m_lstTimeEventHelper;

public:
    // ---- end of what RestsAt reads
    mutable std::shared_ptr<CBiology> m_obj;
    std::int64_t m_iStateSetFrameCount = 0;

protected:
    // The base's part of Renew: the creature, no command, no time event,
    // the aim the constructor sets.
    void RenewBase(const std::shared_ptr<CBiology>& creature);

private:
    // The pass of a state that does not rest.
    [[gnu::noinline]] static void Step(CBiology& creature, Ptr& slot, float fTime, float fDeltaTime);
    void SortEvents();
    // The state `id` for `creature`: its spare renewed, or a new one.
    static Ptr MakeState(const std::shared_ptr<CBiology>& creature, StateID id, const StateFunctor& factory);
    // Keeps the state a transition left as the creature's spare when no one
    // else holds it.
    static void KeepSpare(CBiology& creature, Ptr left);
    // Fills up to `places` of the creature's spare places of `id`.
    static void PrepareSpare(const std::shared_ptr<CBiology>& creature, StateID id, std::size_t places);

    // The creature the object was made for: a spare is renewed only for it
    // (its actions' events name it).
    const CBiology* m_madeFor = nullptr;

    // Time events a state schedules at most in one round (an attack's cast
    // effect, action, exit and effect exit).
    static constexpr std::size_t kReservedTimeEvents = 6;

    static inline std::map<StateID, StateFunctor> m_mapState;
    static std::set<StateID> DefaultNativeStates() {
        return {StateID_Die, StateID_Blow, StateID_Attack, StateID_Riding, StateID_Reving};
    }
    static inline std::set<StateID> m_setNativeState = DefaultNativeStates();
    static inline std::map<std::uint64_t, StopFindPathFunction> m_stopfpathfun;
};
