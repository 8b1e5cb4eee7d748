/*
 * Runs a creature's states through a slot the caller owns: each pass either skips a resting state
 * or lets Step take a pushed command, follow the aim, and then check the state now in the slot.
 * New states come from CreateState, which renews one of the creature's spares or calls the factory
 * registered for the number; KeepSpare refills those places with the states that transitions
 * leave. Timed events sit in a list sorted by begin time, which both the firing loop and the rest
 * test depend on. The factory table, the native set and the stop callbacks are static, so all
 * creatures share them, and factories must be registered before the first pass.
 */
#include "Tervalo/Creatures/ObjectState.h"

#include <array>

#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/ListSort.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

// The aim starts at idle, so a state of another kind that leaves it so asks to go to idle on each
// pass that has no command.
ObjectState::ObjectState(std::shared_ptr<CBiology> obj) : m_obj(std::move(obj)) { m_aimStateID = StateID_Idle; }

void ObjectState::CheckState(float fTime, float fDeltaTime) { _CheckEvent(fTime, fDeltaTime); }

// Leaves the two processed marks and the frame count alone, since CreateState sets them after the
// renewal. Clearing the list keeps its capacity, so room reserved by PrepareSpare survives.
void ObjectState::RenewBase(const std::shared_ptr<CBiology>& creature) {
    m_obj = creature;
    m_command = nullptr;
    m_lstTimeEventHelper.clear();
    m_aimStateID = StateID_Idle;
}

// ---- time events ----

void ObjectState::SortEvents() { stage::ListSort(m_lstTimeEventHelper, TimeEventComparer{}); }

// The copy is sorted in at once, because _CheckEvent stops at the first event that is not due.
void ObjectState::AddTimeEvent(const TimeEvent& ev) {
    m_lstTimeEventHelper.push_back(ev);
    SortEvents();
}

void ObjectState::_CheckEvent(float fTime, float fDeltaTime) {
    // Handlers leave the list alone while it is walked (they re-time from
    // CheckState afterwards), so indices stay valid.
    for (std::size_t i = 0; i < m_lstTimeEventHelper.size(); ++i) {
        TimeEvent& ev = m_lstTimeEventHelper[i];
        // With events at 1.0, 1.2 and 3.0 and fTime 1.5, the first two run and the third ends the
        // walk.
        if (ev.fBeginTime > fTime) break;
        if (ev.bFired) continue;
        if (ev.owner && ev.fun) (ev.owner->*ev.fun)(fTime, fDeltaTime);
        // Marked by index after the call, so the handler has to leave the order unchanged or the
        // mark would land on another event.
        m_lstTimeEventHelper[i].bFired = true;
    }
}

// Matches on both the method and this object. The loop must end after the sort, because ev may by
// then refer to a different event.
bool ObjectState::ChangeEventTime(float fTime, EventFunction fun) {
    for (TimeEvent& ev : m_lstTimeEventHelper) {
        if (ev.bFired || ev.fun != fun || ev.owner != this) continue;
        ev.fBeginTime = fTime;
        SortEvents();
        return true;
    }
    return false;
}

// At fTime 10 with fRate 0.5, an event due at 14 moves to 12. A positive rate keeps the pending
// events in order among themselves, so no sort is needed.
void ObjectState::_ChangeEvent(float fTime, float fRate) {
    for (TimeEvent& ev : m_lstTimeEventHelper) {
        if (!ev.bFired && ev.fBeginTime > fTime) ev.fBeginTime = fTime + (ev.fBeginTime - fTime) * fRate;
    }
}

// ---- the table ----

bool ObjectState::RegisterStateFunc(StateID id, StateFunctor factory) {
    // The first factory for a number stays; a later one is refused, not swapped in.
    if (!factory || m_mapState.contains(id)) return false;
    m_mapState.emplace(id, std::move(factory));
    return true;
}

// Also puts the native set back to its five defaults, dropping changes made through
// NativeStates().
void ObjectState::RegisterAllStateFunc() {
    m_setNativeState = DefaultNativeStates();
    creature_states::RegisterMovementStates();
    creature_states::RegisterCalmStates();
    creature_states::RegisterReactionStates();
    creature_states::RegisterControlStates();
    creature_states::RegisterAttackStates();
}

// Until factories are registered again, CreateState logs an error and returns null for every
// number.
void ObjectState::ResetToDefaults() {
    m_mapState.clear();
    m_setNativeState = DefaultNativeStates();
    m_stopfpathfun.clear();
    bDebug = false;
}

// The number is the index into the table, so the names must stay in the enum's order. A number
// outside it comes back as digits: 29 gives "29".
std::string ObjectState::StateName(StateID id) {
    static constexpr std::array<const char*, 29> kNames{
        "StateID_Null",      "StateID_Idle",    "StateID_Stand",         "StateID_Move",     "StateID_Dialog",
        "StateID_Auto",      "StateID_Riding",  "StateID_BattleIng",     "StateID_Guide",    "StateID_Attack",
        "StateID_EndAttack", "StateID_Strike",  "StateID_Dodge",         "StateID_Die",      "StateID_Weapon",
        "StateID_Follow",    "StateID_Pick",    "StateID_Reving",        "StateID_Navigate", "StateID_Shake",
        "StateID_Blow",      "StateID_Dance",   "StateID_Born",          "StateID_EnterSceneJoy",
        "StateID_Down",      "StateID_Manual",  "StateID_Sit",           "StateID_Dig",      "StateID_Max",
    };
    const auto n = static_cast<std::int32_t>(id);
    if (n < 0 || n >= static_cast<std::int32_t>(kNames.size())) return std::to_string(n);
    return kNames[static_cast<std::size_t>(n)];
}

ObjectState::Ptr ObjectState::CreateState(const std::shared_ptr<CBiology>& creature, StateID id) {
    const auto it = m_mapState.find(id);
    if (it == m_mapState.end()) {
        DebugCustom::LogError(StateName(id) + " Get stateFunc failed");
        return nullptr;
    }
    Ptr state = MakeState(creature, id, it->second);
    if (!state) return nullptr;
    // A renewed spare still carries the marks of its last use. Clearing them here keeps RestsAt
    // false, so the state gets at least one full pass.
    state->m_iStateSetFrameCount = stage::FrameClock::GetInstance().FrameCount();
    state->m_bProcessedWhenPushCommand = false;
    state->m_bProcessedOnceCommand = false;
    return state;
}

ObjectState::Ptr ObjectState::MakeState(const std::shared_ptr<CBiology>& creature, StateID id,
                                        const StateFunctor& factory) {
    if (creature) {
        for (Ptr& spare : creature->SpareStates(id)) {
            // A use count of 1 means only the spare place holds the object. Renew comes last
            // because it changes the object; if it refuses, the next spare is tried and then the
            // factory.
            if (spare && spare->m_madeFor == creature.get() && spare.use_count() == 1 && spare->Renew(creature)) {
                return std::move(spare);
            }
        }
    }
    Ptr state = factory(creature);
    if (state) state->m_madeFor = creature.get();
    return state;
}

// Takes the pointer by value, so the caller must move it in: a copy left behind would raise the
// use count and the state would be dropped instead of kept.
void ObjectState::KeepSpare(CBiology& creature, Ptr left) {
    if (!left || left.use_count() != 1 || !left->Reusable()) return;
    const std::span<Ptr> spares = creature.SpareStates(left->m_StateID());
    if (spares.empty()) return;
    // Kept without its creature: the creature holds its spares. With both
    // places taken, the one left last replaces the later place's.
    left->Park();
    left->m_obj.reset();
    left->m_command = nullptr;
    Ptr* place = &spares.back();
    for (Ptr& spare : spares) {
        if (!spare) {
            place = &spare;
            break;
        }
    }
    *place = std::move(left);
}

void ObjectState::PrepareSpares(const std::shared_ptr<CBiology>& creature, std::initializer_list<StateID> ids) {
    for (const StateID id : ids) PrepareSpare(creature, id, CBiology::kSparesPerKind);
}

void ObjectState::PrepareFirstState(const std::shared_ptr<CBiology>& creature) {
    PrepareSpare(creature, StateID_Idle, 1);
}

// Places already taken count towards the number asked for, so asking for 1 when the first is taken
// makes nothing. A kind that cannot be reused ends the loop at its first object.
void ObjectState::PrepareSpare(const std::shared_ptr<CBiology>& creature, StateID id, std::size_t places) {
    if (!creature) return;
    const auto it = m_mapState.find(id);
    if (it == m_mapState.end()) return;
    std::size_t filled = 0;
    for (Ptr& spare : creature->SpareStates(id)) {
        if (filled == places) break;
        ++filled;
        if (spare) continue;
        Ptr state = it->second(creature);
        if (!state || !state->Reusable()) break;
        state->m_madeFor = creature.get();
        state->m_lstTimeEventHelper.reserve(kReservedTimeEvents);
        state->Park();
        state->m_obj.reset();
        spare = std::move(state);
    }
}

// ---- the pass ----

void ObjectState::ProcessState(const std::shared_ptr<CBiology>& creature, Ptr& slot, float fTime, float fDeltaTime) {
    if (creature) ProcessState(*creature, slot, fTime, fDeltaTime);
}

void ObjectState::ProcessState(CBiology& creature, Ptr& slot, float fTime, float fDeltaTime) {
    // A resting state's pass would only ask the base's empty interrupt and
    // walk events none of which is due (a creature with a behaviour machine
    // hands its state over every pass instead). The pass itself is out of
    // line, so a rest sets up none of its frame.
    if (slot && slot->RestsAt(fTime) && !creature.HasAddedStateFsmComponent()) return;
    Step(creature, slot, fTime, fDeltaTime);
}

void ObjectState::Step(CBiology& creature, Ptr& slot, float fTime, float fDeltaTime) {
    if (!slot) {
        // Without an idle factory the slot stays empty and each pass tries again. Otherwise the
        // fresh state is also checked in this same pass.
        slot = CreateState(creature.shared_from_this(), StateID_Idle);
        if (slot) slot->StartState(fTime, StateID_Null);
    } else {
        // Runs before the command and the aim are read, so a change it makes to either counts in
        // this pass.
        slot->CheckInterrupt(fTime, fDeltaTime);
        const StateID prev = slot->m_StateID();
        if (slot->m_command) {
            // A non-native creature in StateID_Stand is forced out even if the gate refuses; in
            // StateID_Attack, a default native state, the gate decides. For a native creature the
            // gate decides in every state.
            const bool bForce = !creature.IsNative() && !m_setNativeState.contains(prev);
            // Asked in every case: gates clean up or push a replacement.
            const bool bPermit = slot->PermitCommand(fTime, slot->m_command->m_StateID());
            if (bForce || bPermit) {
                if (bForce) slot->Destroy();
                // The command is taken from the state before that state is parked or freed. It is
                // read again after the gate, so a replacement pushed there is the one that starts.
                Ptr next = std::move(slot->m_command);
                slot->m_command = nullptr;
                Ptr left = std::move(slot);
                slot = std::move(next);
                KeepSpare(creature, std::move(left));
                if (!slot) return;
                if (GlobleConfig::m_bLogState && creature.IsBaseMonster()) {
                    DebugCustom::Log(
                        stage::Format("外部压入主角执行命令{0}=>{1}", StateName(prev), StateName(slot->m_StateID())));
                }
                slot->StartCommand(fTime, prev);
                if (bDebug && GlobleConfig::LocalVersion()) creature.ChangeCreatureName(StateName(slot->m_StateID()));
            } else {
                // A refused command is told so and dropped, not retried. The aim is not looked at
                // until a later pass.
                slot->m_command->TerminalCommand(prev);
                slot->m_command = nullptr;
            }
        } else if (slot->m_aimStateID != slot->m_StateID()) {
            // Reached only with no command pending, so a command goes before an aim. If
            // CreateState fails the slot is left empty, and the next pass begins again from idle.
            const StateID aim = slot->m_aimStateID;
            if (slot->PermitState(fTime, aim)) {
                Ptr next = CreateState(creature.shared_from_this(), aim);
                Ptr left = std::move(slot);
                slot = std::move(next);
                KeepSpare(creature, std::move(left));
                if (slot) {
                    if (GlobleConfig::m_bLogState) {
                        DebugCustom::Log(stage::Format("状态内部逻辑决定，主角创建并执行状态{0}=>{1} ", StateName(prev),
                                                       StateName(slot->m_StateID())));
                    }
                    slot->StartState(fTime, prev);
                }
            }
        }
    }
    // Set before the check while the other mark is set after it, so during its first check a state
    // sees this one true and m_bProcessedOnceCommand still false.
    if (slot && !slot->m_bProcessedWhenPushCommand) slot->m_bProcessedWhenPushCommand = true;
    if (!slot) return;
    // Keep the state alive through its own check, which may replace it.
    const Ptr current = slot;
    // With a behaviour machine, CheckState is not called here, so this pass does not fire the
    // state's timed events.
    if (creature.HasAddedStateFsmComponent()) {
        creature.UpdateStateVariables(current);
    } else {
        current->CheckState(fTime, fDeltaTime);
    }
    // Stored only when it changes: a standing state's line stays clean.
    if (!current->m_bProcessedOnceCommand) current->m_bProcessedOnceCommand = true;
}

// ---- animation ----

void ObjectState::SetAnimOnceTrigger(const std::shared_ptr<CBiology>& creature, bool bReset) {
    if (!creature) return;
    SetAnimOnceTrigger(creature->GetEntity().get(), bReset);
}

// Does nothing without an entity or an animator, so callers need not test for either.
void ObjectState::SetAnimOnceTrigger(DynamicEntity* entity, bool bReset) {
    if (!entity) return;
    stage::StateAnimator* animator = entity->GetAnimator();
    if (!animator) return;
    if (bReset) {
        animator->ResetTrigger(AnimatorHasID::g_strOnceTrigger);
    } else {
        animator->SetTrigger(AnimatorHasID::g_strOnceTrigger);
    }
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kObjectStateStandingReset = ResetRegistry::Standing(&ObjectState::ResetToDefaults);
