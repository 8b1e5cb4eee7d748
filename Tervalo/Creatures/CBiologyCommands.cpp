// Commands, moving, turning and placing a creature.

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/AStar.h"
#include "Stage/core/FrameClock.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/ComponentAttaches.h"
#include "Stage/scene/World.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Takes command requests for a creature, turns them into pending states, and moves, turns and
// places its models. PushCommand filters a request by what else came in during the same frame,
// CheckCommand caps the number, and TakeCommand hangs the new state on the current one as its
// pending command. MoveToPos searches a path into movePaths and then requests a move or dodge
// state, while SetMoveTo first lets ProcessRotate turn the creature over several frames and calls
// MoveToPos when the turn ends. m_eAttackStage carries that hand-over, and rotateTo with
// m_fRotAngleSpeed holds the turn's progress. ProcessRotate has to run every frame for such a turn
// to finish.
constexpr std::int32_t kGameStateFight = 8;

bool IsAny(StateID s, std::initializer_list<StateID> set) {
    for (const StateID x : set) {
        if (s == x) return true;
    }
    return false;
}

}  // namespace

// ---- commands ----

std::string CBiology::KindName() const {
    // The class name of the kind, as the runtime names a type.
    const char* mangled = typeid(*this).name();
    // __cxa_demangle allocates the text it returns, so it is copied into name before the free. If
    // demangling fails, the mangled name is used, and freeing a null pointer does nothing.
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    // Only the part behind the last scope mark is kept: "a::b::C" has its last "::" at 4, so
    // substr(6) gives "C".
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Requests a state; it becomes the pending command or, with no current state, the current one.
// Requests are dropped while m_bProcessState is off. Within one frame a recorded Move, Attack or
// Strike shuts out whatever follows. Example: after a first Stand, an Attack is recorded and
// taken, and a Strike later in that frame is dropped at the Attack test.
void CBiology::PushCommand(StateID state) {
    if (!m_bProcessState) return;
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const std::int64_t frame = clock.FrameCount();
    if (frame == m_frameCount) {
        // A pending Attack or Move keeps the idle-like commands out.
        if (m_curState && m_curState->m_command &&
            IsAny(m_curState->m_command->m_StateID(), {StateID_Attack, StateID_Move}) &&
            IsAny(state, {StateID_Stand, StateID_Auto, StateID_Strike})) {
            return;
        }
        if (m_commands.contains(StateID_Move)) {
            DebugCustom::Log("移动指令优先");
            return;
        }
        if (m_commands.contains(StateID_Attack)) {
            DebugCustom::Log("攻击指令优先");
            return;
        }
        if (m_commands.contains(StateID_Strike)) {
            DebugCustom::Log("被击指令优先");
            return;
        }
        // Recorded before CheckCommand decides, so even a command refused there counts in the
        // priority tests for the rest of the frame.
        m_commands.insert(state);
    } else {
        // The first command of a frame is not recorded: it is the pending one.
        m_commands.clear();
        m_frameCount = frame;
    }
    // Logged ahead of CheckCommand, so the line also appears for a command that is then refused.
    if (GlobleConfig::m_bLogAllState && IsBaseMonster()) {
        DebugCustom::Log(stage::Format("{0}创建Monster命令{1},Time={2}", KindName(),
                                       ObjectState::StateName(state), clock.RealtimeSinceStartup()));
    }
    if (!CheckCommand(state)) return;
    TakeCommand(state);
}

// Only one command can be pending: a later one replaces m_command, so the last accepted request
// wins. Without a current state there is nothing to wait for, and the new state becomes current
// and is initialised at once. A state that CreateState does not deliver leaves everything as it
// was.
void CBiology::TakeCommand(StateID state) {
    ObjectState::Ptr next = ObjectState::CreateState(shared_from_this(), state);
    if (!next) return;
    if (m_curState) {
        m_curState->m_command = std::move(next);
    } else {
        m_curState = std::move(next);
        m_curState->InitCommand();
    }
}

// Limits how many commands one frame may bring and refuses a state already listed in that frame.
// The first call of a frame resets the count to 1 and passes without being listed. With a limit of
// 3, the second and third different states pass at counts 2 and 3, and the fourth is refused at 4.
// m_bCheckCommand keeps the latest verdict.
bool CBiology::CheckCommand(StateID state) {
    const std::int64_t frame = stage::FrameClock::GetInstance().FrameCount();
    if (frame != m_iCheckFrameCount) {
        m_iCheckFrameCount = frame;
        m_iPushCommandsCountInSameFrame = 1;
        m_comandsInOnFrame.clear();
        m_bCheckCommand = true;
        return true;
    }
    ++m_iPushCommandsCountInSameFrame;
    if (m_iPushCommandsCountInSameFrame > g_iMaxPushComandsInSameFrame || m_comandsInOnFrame.contains(state)) {
        m_bCheckCommand = false;
        // The count starts over after a refusal, but the listed states stay, so a repeated one is
        // still refused until the next frame.
        m_iPushCommandsCountInSameFrame = 0;
        DebugCustom::LogError("out of max commands  in same frame ,Please check commands ");
        return false;
    }
    m_comandsInOnFrame.insert(state);
    m_bCheckCommand = true;
    return true;
}

// Runs the state machine at once if the pending command, or the current state when none is
// pending, has not been processed yet. The flag m_bProcessedOnceCommand keeps a state that already
// had its turn from being run again here.
void CBiology::MakeSureStateProcessInOneFrame(float fTime, float fDeltaTime) {
    if (!m_curState) return;
    const ObjectState* pending = m_curState->m_command ? m_curState->m_command.get() : m_curState.get();
    if (!pending->m_bProcessedOnceCommand) ObjectState::ProcessState(*this, m_curState, fTime, fDeltaTime);
}

// Asks about the pending command, not the running state; IsInState answers for the latter.
bool CBiology::IsStateCommon(StateID state) const {
    return m_curState && m_curState->m_command && m_curState->m_command->m_StateID() == state;
}

bool CBiology::IsInState(StateID state) const { return m_curState && m_curState->m_StateID() == state; }

// The argument names the state to leave, not the one to enter: the current state is interrupted
// only if it matches, otherwise nothing happens and false is returned.
bool CBiology::ChangeState(StateID state, float /*fRate*/) {
    if (!IsInState(state)) return false;
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    m_curState->InterruptState(clock.UnscaledTime(), clock.UnscaledDeltaTime());
    return true;
}

// ---- moving ----

std::optional<stage::Vector3> CBiology::PointerGround(float x, float z) {
    // Straight down from 10 above the creature, on the ground layers.
    stage::RayQuery q;
    // The ray covers 10 units above and below the creature: at height 5 it starts at 15 and ends
    // at -5. Ground outside that band is not found, and the caller gets nullopt.
    q.origin = {x, GetPos().y + 10.0f, z};
    q.direction = {0.0f, -1.0f, 0.0f};
    q.maxDistance = 20.0f;
    q.layerMask = (1u << 11) | (1u << 12) | (1u << 30);
    const auto hit = stage::CollisionWorld::Of(stage::World::GetInstance()).Raycast(q);
    if (!hit) return std::nullopt;
    return hit->point;
}

// Starts a move to x, z in the way the mode asks. The path follower, where there is one, gets a
// destination, and the grid search fills movePaths for the state that walks it. Without a moving
// model nothing is changed, and monsters and bosses leave a log line.
void CBiology::MoveToPos(float x, float z, eControlMode mode, std::int32_t nDir, StopFindPathFunction stopFun,
                         bool bCheckRadius) {
    DynamicEntity* model = MovingModel();
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    if (!model) {
        if (IsMonster() || IsBoss()) {
            std::string line = "Stop1-MoveToPos:|MonsterID=" + stage::IntegerToString(GetUid());
            line += "|X=" + stage::FloatToString(x) + "z=" + stage::FloatToString(z);
            line += "|CurTime=" + stage::FloatToString(clock.RealtimeSinceStartup());
            DebugCustom::Log(line);
        }
        return;
    }
    aimPoint = {x, z};
    stage::PathFollower* agent = GetNav();
    if (stopFun) {
        // Kept under the creature's uid, so a new callback replaces the one stored by an earlier
        // move. An empty stopFun leaves the earlier one in place.
        ObjectState::StopFindPathFuns()[GetUid()] = std::move(stopFun);
        if (GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step1" + stage::FloatToString(clock.RealtimeSinceStartup()));
    }
    // The old path is dropped and the stop lifted before the new target is set. The lambda does
    // not test agent, so callers must do so first.
    const auto sendTo = [agent](const stage::Vector3& target) {
        agent->ResetPath();
        agent->SetStopped(false);
        agent->SetDestination(target);
    };
    switch (mode) {
        case eCM_keyboard: {
            // A key still held in the same direction keeps its running path; a new search starts
            // only when the direction changes or the path is used up.
            if (nDir == m_discreteDir && !movePaths.Empty()) break;
            const stage::Vector3 p = model->GetPos();
            // The sum is the point x, z at the model's own height, since only the horizontal
            // difference is added.
            if (agent) sendTo(p + stage::Vector3{x - p.x, 0.0f, z - p.z});
            KeyboardGridMove(*model, x, z, nDir);
            break;
        }
        case eCM_mouse: {
            if (agent) {
                // Without ground under the point the follower gets no new target, but the grid
                // search below still runs.
                if (const auto hit = PointerGround(x, z)) sendTo(*hit);
            }
            const stage::Vector3 p = model->GetPos();
            findStyle = AStar::FindPath(p.x, p.z, x, z, movePaths);
            // A model with its own nav agent moves even when the grid search reports a block,
            // because the agent can find its own way.
            if (findStyle != eFR_Block || model->GetNavAgent()) {
                controlMode = eCM_mouse;
                PushAndProcess(StateID_Move);
                // Forgets the last key direction, so the next keyboard move with a real direction
                // searches anew instead of being taken for a held key.
                m_discreteDir = -1;
            } else {
                // The move cannot start, so what may be waiting for it is released: a paused fight
                // has its time manager reset, and the fast play speed goes to 0.
                if (IsBaseMonster() && GameState::GetInstance().IsFightPaused()) {
                    GameState::GetInstance().ResetTimeManger(false);
                    if (GlobleConfig::m_bLogAllState) DebugCustom::LogError("士兵寻路中断，重置TimeManger");
                }
                if (FastSecondAttack()) SetFastPlaySpeed(0.0f);
            }
            break;
        }
        case eCM_keyboardCtrl: {
            const stage::Vector3 p = model->GetPos();
            {
                // The braces end the route limit right after the search, before PushCommand runs
                // other code.
                const AStar::ScopedMaxRoute route(127);
                findStyle = AStar::TryLineTestNoNull(p.x, p.z, x, z, movePaths);
            }
            if (findStyle != eFR_Block) {
                m_discreteDir = -1;
                controlMode = eCM_keyboardCtrl;
                // Only requested here, not processed at once as the Move of the other modes is.
                PushCommand(StateID_Dodge);
            }
            break;
        }
        case eCM_auto:
            // aimPoint is flat, so its y holds the world z, and the target height is 0.
            if (agent) sendTo({aimPoint.x, 0.0f, aimPoint.y});
            break;
        default:
            break;
    }
    if (bCheckRadius) CheckValidRadius(x, z);
}

// Tests the straight line to the target under a route limit of 127 and enters Move if it is open
// or the model has a nav agent. Otherwise m_discreteDir and controlMode keep their old values.
void CBiology::KeyboardGridMove(DynamicEntity& model, float x, float z, std::int32_t nDir) {
    const stage::Vector3 p = model.GetPos();
    {
        const AStar::ScopedMaxRoute route(127);
        findStyle = AStar::TryLineTest(p.x, p.z, x, z, movePaths);
    }
    if (findStyle != eFR_Block || model.GetNavAgent()) {
        m_discreteDir = nDir;
        controlMode = eCM_keyboard;
        PushAndProcess(StateID_Move);
    }
}

// Adds up the walking time along the parent links from the head of movePaths and leaves the end
// node in last. A step that changes both grid coordinates counts 1.414 times as long: with 0.5 per
// tile, two straight steps and a diagonal give 0.5 + 0.5 + 0.707 = 1.707. An empty path returns
// 99999 and does not touch last; a single node gives 0.
float CBiology::SyncTotalTime(float fTimePerTile, const SearchNode*& last) {
    const SearchNode* node = movePaths.Head();
    if (!node) return 99999.0f;
    float total = 0.0f;
    for (last = node; node->parent; node = node->parent) {
        const SearchNode* next = node->parent;
        const bool straight = node->GetX() == next->GetX() || node->GetY() == next->GetY();
        total += straight ? fTimePerTile : fTimePerTile * 1.414f;
        last = next;
    }
    return total;
}

bool CBiology::FindCloseMastCoordinate(float& /*x*/, float& /*y*/) {
    if (navigateNode && navigateNode->parent) navigateNode = navigateNode->parent;
    return false;
}

void CBiology::CheckValidRadius(float /*x*/, float /*z*/) { m_lstSendPoints.clear(); }

bool CBiology::IsInValidRadius(float fTargetX, float fTargetZ, float fRadius) {
    const stage::Vector3 p = GetPos();
    return IsInValidRadius(p.x, p.z, fTargetX, fTargetZ, fRadius);
}

// Compares squares to save the root; a target exactly on the circle counts as inside.
bool CBiology::IsInValidRadius(float fSrcX, float fSrcZ, float fTargetX, float fTargetZ, float fRadius) {
    const float dx = fSrcX - fTargetX;
    const float dz = fSrcZ - fTargetZ;
    return dx * dx + dz * dz <= fRadius * fRadius;
}

// Tests a square instead of a circle, so corners reach further: an offset of 3 and 4 with radius
// 4.5 passes here (4 <= 4.5) but fails in IsInValidRadius (25 > 20.25).
bool CBiology::IsInValidRadiusEx(float fSrcX, float fSrcZ, float fTargetX, float fTargetZ, float fRadius) {
    return std::abs(fSrcX - fTargetX) <= fRadius && std::abs(fSrcZ - fTargetZ) <= fRadius;
}

// ---- turning ----

namespace {

stage::Rotation Facing(const stage::Vector3& from, float x, float z) {
    const stage::Vector3 dir{x - from.x, 0.0f, z - from.z};
    // A point straight above, below or at the creature gives no direction to look along, so the
    // identity rotation stands in.
    if (dir.x == 0.0f && dir.z == 0.0f) return stage::Rotation::Identity();
    return stage::Rotation::LookRotation(dir);
}

}  // namespace

// Stores the target and the wanted rotation, and restarts the turn speed from 0. With bMove the
// walk is put off until the turn is done; without it m_eAttackStage stays as it is, so a turn only
// happens if one was already awaited.
void CBiology::SetMoveTo(float x, float z, bool bMove) {
    m_fMovePointX = x;
    m_fMovePointZ = z;
    m_fRotAngleSpeed = 0.0f;
    rotateTo = Facing(GetPos(), x, z);
    if (!bMove) return;
    m_bNeedMove = true;
    const bool bAttacking = IsInState(StateID_Attack);
    if (bAttacking && GameState::GetInstance().GetGameState() != kGameStateFight) PushCommand(StateID_Move);
    // During an attack the stage is WaitAttackEnd, which FaceToTargetDir ignores, so the turn does
    // not begin until the stage is changed to WaitRotateEnd.
    m_eAttackStage = bAttacking ? eAttackStage_WaitAttackEnd : eAttackStage_WaitRotateEnd;
}

void CBiology::FaceToTargetDir(float fTime, float fDeltaTime) {
    (void)fTime;
    if (m_eAttackStage != eAttackStage_WaitRotateEnd) return;
    const stage::Rotation current = GetRotate();
    // Slerp only closes part of the gap each time, so a small remaining angle counts as done and
    // SetNewRot below sets the exact rotation.
    if (stage::Rotation::Angle(current, rotateTo) < fElipsonRotAngle) {
        if (m_bNeedMove) {
            MoveToPos(m_fMovePointX, m_fMovePointZ, eCM_mouse, -1, nullptr, false);
            m_bNeedMove = false;
        }
        SetNewRot(rotateTo);
        m_eAttackStage = eAttackStage_WaitInput;
    } else if (!(current == rotateTo)) {
        Rotate(fDeltaTime, current);
    }
}

// m_fRotAngleSpeed is the fraction of the remaining turn made in this call. It grows from call to
// call up to NORMALANGLESPEED: with a delta of 2 and frames of 0.02, it is 0.04, then 0.08. Each
// new turn must therefore reset it to 0.
void CBiology::Rotate(float fDeltaTime, const stage::Rotation& from) {
    m_fRotAngleSpeed = std::clamp(m_fRotAngleSpeed + m_fRotAngleDelta * fDeltaTime, 0.0f, NORMALANGLESPEED);
    SetNewRot(stage::Rotation::Slerp(from, rotateTo, m_fRotAngleSpeed));
}

void CBiology::ProcessRotate(float fTime, float fDeltaTime) {
    // Only a turn that waits to end has work there.
    if (m_eAttackStage == eAttackStage_WaitRotateEnd) FaceToTargetDir(fTime, fDeltaTime);
    if (!m_ent) return;
    GameObjectHelper* helper = m_ent->GetObjectHelper();
    if (!helper) return;
    // Found complete before and nothing attached since: the helper's own
    // lines are not read again.
    if (helper == m_animPointsHelper && m_animPointsAttaches == stage::ComponentAttaches::Count()) return;
    InstallAnimPointCallbacks(*helper);
}

void CBiology::InstallAnimPointCallbacks(GameObjectHelper& helper) {
    // The animation-point feedbacks come with the creature's looks; the
    // callbacks are installed once so the helper knows the creature. Once
    // all are in, a frame takes no weak share of the creature to find that.
    if (helper.HasCallBackOnFreezePoint() && helper.HasCallBackOnSearchAnimPoint() &&
        helper.HasCallBackOnGeneralAnimPoint() && helper.HasCallBackOnShakeCameraAnimPoint()) {
        m_animPointsHelper = &helper;
        m_animPointsAttaches = stage::ComponentAttaches::Count();
        return;
    }
    // The callbacks hold the creature weakly, so the helper cannot keep it alive, and a callback
    // arriving after its end does nothing. The four tests are separate because a helper may
    // already have some of them. The finished result is noted on the next call, which finds all
    // four set.
    const std::weak_ptr<CBiology> self = weak_from_this();
    if (!helper.HasCallBackOnFreezePoint()) {
        helper.SetCallBackOnFreezePoint([self](float t, float d, const std::string& n) {
            if (auto c = self.lock()) c->ProcessFreezeAnimFeedback(t, d, n);
        });
    }
    if (!helper.HasCallBackOnSearchAnimPoint()) {
        helper.SetCallBackOnSearchAnimPoint([self](float t, float d, const std::string& n) {
            if (auto c = self.lock()) c->ProcessSearchAnimFeedback(t, d, n);
        });
    }
    if (!helper.HasCallBackOnGeneralAnimPoint()) {
        helper.SetCallBackOnGeneralAnimPoint([self](float t, float d, const std::string& n) {
            if (auto c = self.lock()) c->ProcessOnGeneralAnimFeedback(t, d, n);
        });
    }
    if (!helper.HasCallBackOnShakeCameraAnimPoint()) {
        helper.SetCallBackOnShakeCameraAnimPoint([self](float t, float d, const std::string& n) {
            if (auto c = self.lock()) c->ProcessOnShakeCameraFeedback(t, d, n);
        });
    }
}

// Takes one turning step towards a direction, not a point. The speed restarts at 0, so the step
// depends only on fTime and not on earlier calls.
void CBiology::SetFaceToWhenMove(float fDirX, float fDirZ, float fTime) {
    const stage::Vector3 p = GetPos();
    rotateTo = Facing(p, p.x + fDirX, p.z + fDirZ);
    m_fRotAngleSpeed = 0.0f;
    Rotate(fTime, GetRotate());
}

void CBiology::FaceToLockTarget(const Ptr& target) {
    if (!target) return;
    FaceToLockTarget(target->GetPos());
}

// Turns at once, without steps, and leaves rotateTo and m_eAttackStage alone.
void CBiology::FaceToLockTarget(const stage::Vector3& pos) { SetNewRot(Facing(GetPos(), pos.x, pos.z)); }

// ---- placing ----

void CBiology::SetPos(float x, float z, float fHeight) {
    if (DynamicEntity* m = MovingModel()) m->SetPos(x, z, fHeight);
    for (DynamicEntity* m : {m_tempEnt.get(), m_revEnt.get(), m_showTargetEnt.get()}) {
        if (m) m->SetPos(x, z, fHeight);
    }
    // Lies 0.1 above the creature. GetPos is asked after the models have been moved; reading it
    // earlier could give the height of the old place.
    if (m_dirEnt) m_dirEnt->SetPos(stage::Vector3{x, GetPos().y + 0.1f, z});
    if (m_footshadowEnt) m_footshadowEnt->SetPos(x, z, fHeight);
}

void CBiology::SetPosWithFloorHeight(float x, float z) {
    if (DynamicEntity* m = MovingModel()) m->SetPosWithFloorHeight(x, z);
    for (DynamicEntity* m : {m_tempEnt.get(), m_revEnt.get(), m_showTargetEnt.get()}) {
        if (m) m->SetPosWithFloorHeight(x, z);
    }
    if (m_dirEnt) m_dirEnt->SetPos(stage::Vector3{x, GetPos().y + 0.1f, z});
    if (m_footshadowEnt) m_footshadowEnt->SetPosWithFloorHeight(x, z);
}

void CBiology::SetPos(const stage::Vector3& pos) {
    if (DynamicEntity* m = MovingModel()) m->SetPos(pos);
    for (DynamicEntity* m : {m_tempEnt.get(), m_revEnt.get(), m_showTargetEnt.get()}) {
        if (m) m->SetPos(pos);
    }
    if (m_dirEnt) m_dirEnt->SetPos(stage::Vector3{pos.x, pos.y + 0.1f, pos.z});
    if (m_footshadowEnt) m_footshadowEnt->SetPos(pos);
}

// Puts the creature back on the floor at its present x and z.
void CBiology::VerifyPos() {
    const stage::Vector3 p = GetPos();
    SetPosWithFloorHeight(p.x, p.z);
}

void CBiology::SetScale(float fScale) {
    // Scales mount and rider both, whereas the placing methods address only the one model that
    // MovingModel returns.
    for (DynamicEntity* m : {m_rideEnt.get(), m_ent.get(), m_revEnt.get()}) {
        if (m) m->SetScale(fScale);
    }
}

void CBiology::SetScale(const stage::Vector3& scale) {
    for (DynamicEntity* m : {m_ent.get(), m_rideEnt.get(), m_revEnt.get()}) {
        if (m) m->SetScale(scale);
    }
}

void CBiology::SetRot(const stage::Rotation& rot) { SetNewRot(rot); }

void CBiology::SetNewRot(const stage::Rotation& rot) {
    // A broken object keeps its rotation, whichever of the turning methods asks, since they end up
    // here.
    if (IsBrokenObject()) return;
    if (DynamicEntity* m = MovingModel()) m->SetRot(rot);
    if (m_revEnt) m_revEnt->SetRot(rot);
    if (m_dirEnt) m_dirEnt->SetRot(rot);
}

void CBiology::SetDirection(const stage::Vector3& eularAngle, float fRotateAngle, float fVerifyHeight) {
    if (DynamicEntity* m = MovingModel()) m->SetDirection(eularAngle, fRotateAngle, fVerifyHeight);
    if (m_revEnt) m_revEnt->SetDirection(eularAngle, fRotateAngle, fVerifyHeight);
    if (m_dirEnt) m_dirEnt->SetDirection(eularAngle, fRotateAngle, fVerifyHeight);
}

// Position and heading are set before Stand is processed, so that state already starts at the new
// place.
void CBiology::PlayerFlyToPos(float x, float z, float fDir, float fHeight) {
    SetPos(x, z, fHeight);
    SetDirection({0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    PushAndProcess(StateID_Stand);
}

// The height comes from pos.y.
void CBiology::PlayerFlyToPos(const stage::Vector3& pos, float fDir, float /*fHeight*/) {
    SetPos(pos);
    SetDirection({0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    PushAndProcess(StateID_Stand);
}
