/*
 * Walks a creature to the end of its path in one of two ways: a navigation agent does the walking
 * and the state only watches it, or the state moves and turns the creature itself from cell to
 * cell. StartCommand prepares speed, direction and turning, and CheckState picks the way anew on
 * each pass. Arrivals end in StopMove, which clears the path, aims at Auto and calls the stop
 * callback registered for the creature. The permits tidy up when something else interrupts the
 * move.
 */
#include <algorithm>
#include <limits>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Stage/core/FrameClock.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/MovementStates.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/Quests/GuideData.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace creature_states;

namespace {

// Facing along a direction in world x/z from a point.
stage::Rotation FacingAlong(const stage::Vector3& from, const stage::Vector2& dir) {
    // CalDirection takes the target point first and the standpoint second; the y of dir is the
    // world's z.
    return MathEx::CalDirection(from.x + dir.x, from.z + dir.y, from.x, from.z);
}

// 1 + the main role's speed bonus. The bonus is capped above only, so a
// badly injured hero could walk at a negative speed: it stops at 0 instead.
float RoleSpeedFactor(const CMainRole& role) { return std::max(0.0f, 1.0f + role.GetAddMoveSpeedTotal()); }

}  // namespace

ActionSpec MoveState::ArmedRunSpec() {
    return ActionSpec{}.Full(GlobleConfig::s_strWarn).CallbackTime(1.0f).Hook(&CBiology::BattleSync);
}

// Built on the armed spec with only the clip exchanged, so a change to the armed run's timing or
// hook reaches both.
ActionSpec MoveState::FreeRunSpec() { return ArmedRunSpec().Full(GlobleConfig::s_strMove); }

MoveState::MoveState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Move;
    holdMove = MakeAction(m_obj, ArmedRunSpec());
    freeMove = MakeAction(m_obj, FreeRunSpec());
}

bool MoveState::Renew(const std::shared_ptr<CBiology>& creature) {
    // An action a model still holds (its event pending) is not renewed.
    if (!RenewableActions({&holdMove, &freeMove})) return false;
    // Nothing is touched before the check above has passed, so a refused renewal leaves the state
    // as it was. From here on each field of the last move is reset; a new field needs its line
    // here, or a reused state starts with an old value.
    RenewBase(creature);
    m_aimStateID = StateID_Move;
    RenewAction(holdMove, ArmedRunSpec());
    RenewAction(freeMove, FreeRunSpec());
    bMoving = false;
    OrigSpeed = 5.0f;
    m_fMovedTimer = 0.0f;
    perTiletimer = 0.0f;
    m_fCurTimePerTile = 0.0f;
    m_fEndToTargetTime = 1.0f;
    m_fTimePerTile = 1.0f;
    step = 0;
    startGrid.reset();
    endGrid.reset();
    dq = stage::Rotation::Identity();
    sq = stage::Rotation::Identity();
    m_vDir = stage::Vector2{1.0f, 1.0f};
    vparent = stage::Vector2{0.0f, 0.0f};
    m_FromCommandId = StateID_Null;
    speed = 0.0f;
    anglespeed = 0.0f;
    angleacc = 0.0f;
    bSync = false;
    m_fCheckStateTime = 0.0f;
    m_bStartDiffersFromEnd = false;
    return true;
}

ObjectState::Ptr MoveState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<MoveState>(creature);
}

bool MoveState::AgentWalks() const {
    const stage::PathFollower* agent = m_obj->GetNav();
    return agent && agent->Enabled() && agent->IsOnNavMesh();
}

// With an agent on the navigation mesh only the speeds are set. Otherwise direction, facing and
// step time are worked out for CheckGridMove.
void MoveState::StartCommand(float /*fTime*/, StateID from) {
    CBiology& c = *m_obj;
    if (GlobleConfig::m_bLogAttackInfo && c.IsMainRole()) DebugCustom::Log("Start move command");
    if (c.IsMainRole()) {
        c.ResetTarget();
        // A main role that walks out of an attack gives up its cast.
        if (from == StateID_Attack && c.m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID)
            c.m_SkillCastInfo = SkillCastInfo{};
    }
    anglespeed = 0.0f;
    angleacc = 0.0f;
    m_FromCommandId = from;
    speed = 0.0f;
    m_fMovedTimer = perTiletimer = m_fCurTimePerTile = 0.0f;
    const PathTiming timing = TimePath(c, *holdMove, *freeMove);
    m_fTimePerTile = timing.fTimePerTile;
    m_fEndToTargetTime = timing.fTotal;
    endGrid = timing.end;
    // A move that follows a move does not offer the action here; bSync stays false and CheckState
    // offers it on its next pass.
    bSync = from != StateID_Move && c.SyncMoveAction(holdMove, freeMove);
    const SearchNode* head = c.movePaths.Head();
    if (head) startGrid = *head;
    m_bStartDiffersFromEnd = c.movePaths.Count() > 1;

    CMainRole* role = AsMainRole(c);
    stage::PathFollower* agent = c.GetNav();
    if (agent && agent->IsOnNavMesh()) {
        speed = 0.5f / m_fTimePerTile;
        if (role && MainRole().get() == &c) {
            // The main role's speed comes from the configuration and not from the path's timing: 5
            // with a bonus of 0.2 gives 6.
            speed = CommonXML::Instance().m_fRoleMoveSpeed * RoleSpeedFactor(*role);
            agent->speed = speed;
            OrigSpeed = agent->speed;
        } else {
            // Saved before it is overwritten, because StopMove gives the agent this speed back.
            // For the main role the new speed itself is saved.
            OrigSpeed = agent->speed;
            agent->speed = speed;
        }
        return;
    }

    // Grid walking needs a second node and positive times; written as negations, the tests also
    // turn away NaN. The speed then stays at 0.
    if (!head || !head->parent || !(m_fEndToTargetTime > 0.0f) || !(m_fTimePerTile > 0.0f)) return;
    m_fCurTimePerTile = StepTime(*head, *head->parent, m_fTimePerTile);
    // A curve is followed cell by cell, so its first target is the next cell. The other styles
    // head straight for the end cell.
    if (c.findStyle == eFR_Curve) {
        vparent = CellCentre(*head->parent);
    } else if (endGrid) {
        vparent = {endGrid->position.x, endGrid->position.z};
    }
    const stage::Vector3 pos = c.GetPos();
    m_vDir = vparent - stage::Vector2{pos.x, pos.z};
    if (m_fEndToTargetTime > fAutoUpRideMinTime && from != StateID_Riding) c.MoveUpRide();
    speed = 0.5f / m_fTimePerTile;
    if (role) {
        speed *= RoleSpeedFactor(*role);
        if (agent) agent->speed = speed;
    }
    // Needs the full length of m_vDir, so it must come before the normalising: 6 units at 2 per
    // second take 3 seconds.
    if (c.controlMode == eCM_mouse && c.findStyle == eFR_Straight) m_fEndToTargetTime = glm::length(m_vDir) / speed;
    m_vDir = stage::vec::Normalized(m_vDir);
    // A sliding creature faces its aim point; the others face the way they move.
    if (c.findStyle == eFR_Slide) {
        dq = MathEx::CalDirection(c.aimPoint.x, c.aimPoint.y, pos.x, pos.z);
        if (GlobleConfig::m_bLogMoveInfo) DebugCustom::Log("eFindResult.eFR_Slide");
    } else {
        dq = FacingAlong(pos, m_vDir);
    }
    sq = c.GetRotate();
    angleacc = c.findStyle == eFR_Curve ? 8.0f : c.GetMaxAngleSpeed();
    // perTiletimer is still 0 here, so turning starts at speed 0 and gathers pace in
    // CheckGridMove.
    anglespeed = std::clamp(anglespeed + angleacc * perTiletimer, 0.0f, c.GetMaxAngleSpeed());
}

// Time comes from the frame clock and not from the arguments, and the step is capped so that a
// long frame cannot carry the creature too far.
void MoveState::CheckState(float /*fTime*/, float /*fDeltaTime*/) {
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const float fTime = clock.Time();
    const float fDelta = std::min(clock.DeltaTime(), fMaxFixedTime);
    _CheckEvent(fTime, fDelta);
    CBiology& c = *m_obj;
    if (c.CheckMove(m_FromCommandId, fDelta)) {
        if (c.IsNative()) {
            // Only a native creature goes through the full stop with its callback; others just aim
            // at Auto and keep their path.
            StopMove(fTime);
        } else {
            m_aimStateID = StateID_Auto;
            m_fMovedTimer = 0.0f;
        }
        return;
    }
    // A curve adds its time per finished step in CheckGridMove; adding it here too would count it
    // twice.
    if (c.findStyle != eFR_Curve) m_fMovedTimer += fDelta;
    perTiletimer += fDelta;
    if (c.IsMainRole()) {
        c.SoundRun(false);
        if (CMainRole* role = AsMainRole(c)) {
            // The amount is the distance of this pass: 0.02 seconds at speed 5 is 0.1.
            role->BalanceConsume(fDelta * speed);
            role->m_bIsRefViewModel = true;
        }
    }
    if (AgentWalks()) {
        CheckAgentMove(fTime, fDelta);
    } else if (CheckGridMove(fTime, fDelta)) {
        // True means the move has just been stopped, so the run action must not be offered again
        // below.
        return;
    }
    if (!bSync) bSync = c.SyncMoveAction(holdMove, freeMove);
}

bool MoveState::CheckAgentMove(float fTime, float fDeltaTime) {
    const stage::PathFollower* agent = m_obj->GetNav();
    const bool bHasPath = agent->HasPath();
    // Arrived means within the stopping distance, or having had a path before and having none now.
    // A missing path alone does not count, since the agent may not have got its first one yet.
    if ((bHasPath && agent->RemainingDistance() <= agent->stoppingDistance) || (bMoving && !bHasPath)) StopMove(fTime);
    if (m_obj->GetNav()->HasPath()) {
        bMoving = true;
    } else if (!bMoving) {
        // An agent that never gets a path stops one pass after a second.
        m_fCheckStateTime += fDeltaTime;
        if (m_fCheckStateTime >= 1.0f) {
            bMoving = true;
            m_fCheckStateTime = 0.0f;
        }
    }
    return false;
}

bool MoveState::CheckGridMove(float fTime, float fDeltaTime) {
    CBiology& c = *m_obj;
    const stage::Vector3 pos = c.GetPos();
    const stage::Vector2 here{pos.x, pos.z};
    const float fDistance = stage::vec::Distance(here, vparent);
    const float fWant = fDeltaTime * speed;
    // The step is cut to the distance left, so the creature does not overshoot vparent. With 0.1
    // wanted and 0.06 left it moves 0.06, and the test below then ends the move.
    const stage::Vector2 to = here + m_vDir * std::min(fWant, fDistance);
    c.SetPosWithFloorHeight(to.x, to.y);
    if (fWant > fDistance) {
        StopMove(fTime);
        return true;
    }
    anglespeed = std::clamp(anglespeed + perTiletimer * angleacc, 0.0f, c.GetMaxAngleSpeed());
    // Blends from the facing at the start of the step to the wanted one. With an acceleration of
    // 8, a turning speed of 0 and 0.1 seconds into the step, the speed becomes 0.8 and the blend
    // 0.08, if the creature's limit allows it.
    c.SetRot(stage::Rotation::Slerp(sq, dq, anglespeed * perTiletimer));
    if (!(perTiletimer > m_fCurTimePerTile)) return false;

    if (c.findStyle == eFR_Curve) m_fMovedTimer += m_fCurTimePerTile;
    // The rest is carried into the next step: 0.27 seconds against a step of 0.25 leaves 0.02, so
    // no time is lost.
    perTiletimer -= m_fCurTimePerTile;
    // The position is sent once in every SendStep finished steps, not after each one.
    if (++step >= CBiology::SendStep) {
        c.SendMove();
        step = 0;
    }
    const SearchNode* cur = c.movePaths.Head();
    if (!cur || !cur->parent) {
        StopMove(fTime);
        return true;
    }
    const SearchNode* next = cur->parent;
    m_fCurTimePerTile = StepTime(*cur, *next, m_fTimePerTile);
    const stage::Vector3 now = c.GetPos();
    if (c.findStyle == eFR_Curve) {
        vparent = CellCentre(*next);
        // Aiming between the next two cells rounds the corners: centres (1, 1) and (2, 1) give
        // (1.5, 1). The last cell is aimed at directly.
        const stage::Vector2 aim = next->parent ? (vparent + CellCentre(*next->parent)) * 0.5f : vparent;
        m_vDir = aim - stage::Vector2{now.x, now.z};
        const float fLength = glm::length(m_vDir);
        // Stretches of a curve differ in length, so the speed is fitted to the step time: 0.75
        // units in 0.25 seconds need a speed of 3.
        if (c.IsNative()) speed = fLength / m_fCurTimePerTile;
        // A direction without length cannot be normalised. The node is dropped and the facing
        // stays as it was.
        if (!(fLength > std::numeric_limits<float>::denorm_min())) {
            c.movePaths.DropHead();
            return false;
        }
        m_vDir = stage::vec::Normalized(m_vDir);
    }
    dq = FacingAlong(now, m_vDir);
    sq = c.GetRotate();
    c.movePaths.DropHead();
    return false;
}

// Everyone's agent, path and timers are reset, but the part after the native or main role test is
// skipped for other creatures.
void MoveState::StopMove(float /*fTime*/) {
    CBiology& c = *m_obj;
    if (stage::PathFollower* agent = c.GetNav(); agent && agent->Enabled() && agent->IsOnNavMesh()) {
        agent->ResetPath();
        agent->SetStopped(true);
        agent->speed = OrigSpeed;
    }
    c.movePaths.Clear();
    m_aimStateID = StateID_Auto;
    c.fSpeedRate = 1.0f;
    m_fMovedTimer = 0.0f;
    m_fCheckStateTime = 0.0f;
    if (!c.IsNative() && !c.IsMainRole()) return;
    if (const std::shared_ptr<CBiology> role = MainRole()) {
        role->SoundRun(true);
        GameMainNet::Instance().ReqSynCharPos(true);
        GuideData::GetInstance().ContineMove();
    }
    if (GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step2");
    auto& funs = StopFindPathFuns();
    // Looked up with find, because the index operator would add an entry for each creature that
    // stops.
    const auto it = funs.find(c.GetUid());
    if (it == funs.end()) return;
    // Taken out before the call: a callback that starts a new move may
    // register the next one. The creature's entry stays, empty (an empty
    // one calls nothing), so that the next registration makes no new one.
    const StopFindPathFunction fun = std::move(it->second);
    it->second = nullptr;
    // Called last, when path, timers and aim are already reset, so that a move started by the
    // callback is not wiped out by this stop.
    if (fun) fun(&c, false);
}

// True only if the creature was really moved. On a blocked cell without a known end cell it stays
// put and the answer is false.
bool MoveState::CorrectBlockedPosition() {
    if (!endGrid || !IsBlockedUnder(m_obj->GetPos())) return false;
    const stage::Vector2 centre = CellCentre(*endGrid);
    m_obj->SetPos(centre.x, centre.y, 0.0f);
    if (GlobleConfig::m_bLogMoveInfo) DebugCustom::LogError("纠正位置，进入阻挡块内");
    return true;
}

void MoveState::LeaveCleanUp(StateID to) {
    // Move and Dodge walk along movePaths themselves, so the path is left for them.
    if (to != StateID_Move && to != StateID_Dodge && m_obj->IsNative()) m_obj->movePaths.Clear();
}

bool MoveState::PermitCommand(float /*fTime*/, StateID to) {
    // Refused before anything is changed, so the move goes on untouched.
    if (to == StateID_Strike || to == StateID_Weapon) return false;
    CBiology& c = *m_obj;
    LeaveCleanUp(to);
    if (to == StateID_Die && c.IsBaseMonster()) {
        if (GameState::GetInstance().IsFightPaused()) GameState::GetInstance().ResetTimeManger(false);
        if (c.FastSecondAttack()) c.SetFastPlaySpeed(0.0f);
    }
    // Read before the correction, which may move the creature off the blocked cell.
    const bool bBlocked = IsBlockedUnder(c.GetPos());
    if (CorrectBlockedPosition()) {
        m_aimStateID = StateID_Auto;
        return true;
    }
    if (to == StateID_Stand) {
        m_aimStateID = StateID_Auto;
        return true;
    }
    if (StartDiffersFromEnd() && endGrid) c.SendStop(&*endGrid);
    if (c.GetDanceId() >= 1 && !c.IsNative()) c.PushCommand(StateID_Dance);
    // Still blocked at this point means there was no end cell to put the creature on. A living one
    // then refuses the command, while a dead one lets it through.
    return !(bBlocked && c.GetHp() > 0);
}

bool MoveState::PermitState(float /*fTime*/, StateID to) {
    CBiology& c = *m_obj;
    LeaveCleanUp(to);
    CorrectBlockedPosition();
    if (StartDiffersFromEnd() && endGrid) c.SendStop(&*endGrid);
    if (c.GetDanceId() >= 1 && !c.IsNative()) {
        c.PushCommand(StateID_Dance);
        // The waiting dance goes first, so the change of state is refused. PermitCommand pushes
        // the same dance but does not refuse because of it.
        return false;
    }
    return true;
}

// One callback per creature: a second registration replaces the first. Number 0 and empty
// functions are ignored.
void MoveState::SetStopFindPathFun(std::uint64_t uId, StopFindPathFunction fun) {
    if (uId == 0 || !fun) return;
    StopFindPathFuns()[uId] = std::move(fun);
}

void MoveState::ClearFindPathFun() { StopFindPathFuns().clear(); }

// Removes the whole entry, where StopMove only empties it; an unknown number changes nothing.
void MoveState::ClearFindPathFunByID(std::uint64_t uId) { StopFindPathFuns().erase(uId); }
