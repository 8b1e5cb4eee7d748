/*
 * Moves, switches and reports map objects in three phases: OnStart caches the components a
 * mechanism needs, trigger callbacks start an action, and OnFrame carries it on. TySliding and
 * TySlidingRoute compute no motion; they set speeds and targets on a TGrpSliding on the moved
 * node, which steps each frame and reports arrival through a single callback. TyMovePlatforms in
 * turn drives one or two TySliding components. OnStart has to run before the Go methods, which do
 * nothing without a mover. CToyMgr reaches scene objects by name and by message text, so node
 * names and registered method names are part of the contract.
 */
#include "Tervalo/World/MapMechanisms.h"

#include <string_view>

#include "Stage/anim/NameHash.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Two unit rotations whose dot product lies above this count as the same. The dot is the cosine of
// half the angle between them, so 0.999999 corresponds to about 0.16 degrees.
constexpr float kSameRotation = 1.0f - 0.000001f;

float FrameTime() { return stage::FrameClock::GetInstance().DeltaTime(); }

bool IsPlayer(const stage::SceneNode& other) { return other.CompareTag("Player"); }

// Reuses a mover already on the node, so components that drive the same node share one target, one
// speed and one callback, and the last caller wins.
TGrpSliding* AddMover(stage::SceneNode& node) {
    if (TGrpSliding* mover = node.GetComponent<TGrpSliding>()) return mover;
    return node.AddComponent<TGrpSliding>();
}

}  // namespace

// ---- the mover

void TGrpSliding::ReadSettings(const stage::SettingsReader& r) {
    // The present value is the fallback for each key, so a key absent from the scene keeps the
    // default.
    fMoveToSpeed = r.GetFloat("fMoveToSpeed", fMoveToSpeed);
    fRotationToSpeed = r.GetFloat("fRotationToSpeed", fRotationToSpeed);
    rotationSpeedx = r.GetFloat("rotationSpeedx", rotationSpeedx);
    rotationSpeedy = r.GetFloat("rotationSpeedy", rotationSpeedy);
    rotationSpeedz = r.GetFloat("rotationSpeedz", rotationSpeedz);
}

void TGrpSliding::OnFrame() { Step(FrameTime()); }

// A target move takes precedence over the free move: isMove stays set meanwhile and takes effect
// again after arrival. Rotation is decided separately, so a node can move and turn in one step.
void TGrpSliding::Step(float fDelta) {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    if (isMovingToTarget) {
        MoveTo(targetToMoveTo, fDelta);
    } else if (isMove) {
        // The direction is relative to the node's own axes, so a node that also turns follows a
        // curve.
        node->GetPlacement().Translate(directionToMove * (fMoveToSpeed * fDelta), stage::Space::Self);
    }
    if (isRotationToTarget) {
        RotationTo(targetToRotation);
    } else if (isRotating) {
        node->GetPlacement().Rotate(
            stage::Vector3{rotationSpeedx * fDelta, rotationSpeedy * fDelta, rotationSpeedz * fDelta},
            stage::Space::Self);
    }
}

// Stores the target and takes one step towards it. At speed 2 and fDelta 0.5 the step is 1: from
// distance 3 the node comes to 2, then to 1, and the third call finds 1 > 1 false and lands
// exactly on v. With fDelta 0 the call only stores the target, unless the node already stands on
// v, which counts as arrival at once.
void TGrpSliding::MoveTo(const stage::Vector3& v, float fDelta) {
    targetToMoveTo = v;
    isMovingToTarget = true;
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    stage::Placement& place = node->GetPlacement();
    const stage::Vector3 pos = place.WorldPosition();
    fTempDis = stage::vec::Distance(pos, v);
    const float fStep = fMoveToSpeed * fDelta;
    if (fTempDis > fStep) {
        place.SetWorldPosition(pos + stage::vec::Normalized(v - pos) * fStep);
        return;
    }
    place.SetWorldPosition(v);
    // Cleared before the callback, so that a callback can start the next move without losing it
    // here.
    isMovingToTarget = false;
    if (FunArrivalTargetPos) FunArrivalTargetPos(1);
}

// Each call covers the fraction fRotationToSpeed of the remaining turn, whatever the frame time:
// at 0.5 a turn of 90 degrees has 45 left, then 22.5. The end is recognised by the step having
// become tiny, not by a comparison with q, so a speed of 0 ends on the first call.
void TGrpSliding::RotationTo(const stage::Rotation& q) {
    targetToRotation = q;
    isRotationToTarget = true;
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    stage::Placement& place = node->GetPlacement();
    const stage::Rotation current = place.WorldRotation();
    fTempQR = stage::Rotation::Lerp(current, q, fRotationToSpeed);
    if (stage::Rotation::Dot(current, fTempQR) > kSameRotation) {
        isRotationToTarget = false;
        if (FunArrivalTargetPos) FunArrivalTargetPos(2);
    }
    // The last step is written too, but after the callback, which therefore still sees the
    // rotation from before it.
    place.SetWorldRotation(fTempQR);
}

// Normalizing makes fMoveToSpeed the sole measure of pace; the length of the direction has no
// influence.
void TGrpSliding::SetMoveSpeed(const stage::Vector3& direction) {
    directionToMove = stage::vec::Normalized(direction);
    isMove = true;
}

void TGrpSliding::SetRotateSpeed(float x, float y, float z) {
    rotationSpeedx = x;
    rotationSpeedy = y;
    rotationSpeedz = z;
    isRotating = true;
}

// ---- sliding

void TySliding::ReadSettings(const stage::SettingsReader& r) {
    // The key is tested first so that an absent one keeps the reference set earlier.
    if (r.Has("m_pMoveObj")) m_pMoveObj = r.GetNodeRef("m_pMoveObj");
    if (r.Has("m_vTargetPos")) m_vTargetPos = r.GetNodeRef("m_vTargetPos");
    if (r.Has("m_vRotaionPos")) m_vRotaionPos = r.GetNodeRef("m_vRotaionPos");
    m_fSpeed = r.GetFloat("m_fSpeed", m_fSpeed);
    m_fRotaionSpeed = r.GetFloat("m_fRotaionSpeed", m_fRotaionSpeed);
}

void TySliding::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_pMoveObj);
    v.Visit(m_vTargetPos);
    v.Visit(m_vRotaionPos);
}

// Without m_pMoveObj the component slides its own node. The start position is stored before a Go
// method can act, for GoOriginPos. A missing target is logged, but the mover remains usable for
// rotations and for explicit targets.
void TySliding::OnStart() {
    stage::SceneNode* moved = m_pMoveObj ? m_pMoveObj.Get() : Node();
    if (moved == nullptr) return;
    m_pTGrpSliding = AddMover(*moved);
    m_veOriginPos = moved->GetPlacement().WorldPosition();
    if (!m_vTargetPos) DebugCustom::LogError("m_vTargetPos == null");
}

void TySliding::GoMove() {
    if (stage::SceneNode* target = m_vTargetPos.Get()) GoMove(m_fSpeed, target->GetPlacement().WorldPosition());
}

// MoveTo without a frame time only sets the target here; the motion comes from the mover's own
// OnFrame.
void TySliding::GoMove(float fSpeed, const stage::Vector3& target) {
    if (m_pTGrpSliding == nullptr) return;
    m_pTGrpSliding->SetMoveToSpeed(fSpeed);
    m_pTGrpSliding->MoveTo(target);
}

void TySliding::GoRotaion() {
    // The marker's world position is read as Euler angles in degrees: a marker at (0, 90, 0) means
    // a rotation of 90 degrees about y, not a point to face.
    if (stage::SceneNode* rot = m_vRotaionPos.Get()) GoRotaion(m_fRotaionSpeed, rot->GetPlacement().WorldPosition());
}

void TySliding::GoRotaion(float fSpeed, const stage::Vector3& eulerDeg) {
    if (m_pTGrpSliding == nullptr) return;
    // Has to come before RotationTo, which takes its first step inside the call and already uses
    // this speed.
    m_pTGrpSliding->SetRotationToSpeed(fSpeed);
    m_pTGrpSliding->RotationTo(stage::Rotation::Euler(eulerDeg));
}

void TySliding::GoOriginPos(float fSpeed) { GoMove(fSpeed, m_veOriginPos); }

// The callback lives in the mover: a second call replaces the first, and a call before OnStart is
// lost.
void TySliding::SetFunArrivalTarget(OnArrivalTargetPos fun) {
    if (m_pTGrpSliding != nullptr) m_pTGrpSliding->SetFunArrivalTarget(std::move(fun));
}

// ---- the navigation-point base

void ToyPlf::ReadSettings(const stage::SettingsReader& r) {
    m_ToyName = r.GetString("m_ToyName", m_ToyName);
    m_TID = r.GetInt("m_TID", m_TID);
    m_IsTrigger = r.GetBool("m_IsTrigger", m_IsTrigger);
    m_Index = r.GetInt("m_Index", m_Index);
    m_bContralRigid = r.GetBool("m_bContralRigid", m_bContralRigid);
}

// An entry is passed on only for the player and only in three game states, together with the
// node's current name.
void ToyPlf::OnTriggerEnter(stage::SceneNode& other) {
    if (!IsPlayer(other) || Node() == nullptr) return;
    const GameState::eGameState eState = GameState::GetInstance().GetGameState();
    if (eState != GameState::eProbe && eState != GameState::eTreasureHouse && eState != GameState::ePetProbe) return;
    TableCommonWorld::ProcessCollider(Node(), Node()->Name());
}

// No game state is tested here, so an exit is passed on even if the state changed while the player
// was inside.
void ToyPlf::OnTriggerLeave(stage::SceneNode& other) {
    if (!IsPlayer(other) || Node() == nullptr) return;
    TableCommonWorld::ProcessColliderExit(Node(), Node()->Name());
}

// One remembered value serves the whole component, so entries and exits have to alternate; a
// second entry would remember the frozen state. The constraints are replaced, not extended, so a
// position constraint held before is lifted until the exit.
void ToyPlf::Process_Rigidbody(bool bEnter, stage::SceneNode& other) {
    if (!m_bContralRigid) return;
    stage::PhysicsBody* body = other.GetComponent<stage::PhysicsBody>();
    if (body == nullptr) return;
    if (bEnter) {
        tempRDC = body->constraints;
        body->constraints = stage::body_constraints::kFreezeRotation;
    } else {
        body->constraints = tempRDC;
    }
}

void TyBroken::ReadSettings(const stage::SettingsReader& r) {
    ToyPlf::ReadSettings(r);
    m_EnableCollider = r.GetBool("m_EnableCollider", m_EnableCollider);
}

// The tag is set in either case; m_EnableCollider decides only about the layer and touches no
// collider.
void TyBroken::OnStart() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    node->SetTag("BrokenMonster");
    if (m_EnableCollider) node->SetLayer(8);
}

// ---- the collider set-up

void TyCollider::ReadSettings(const stage::SettingsReader& r) {
    ToyPlf::ReadSettings(r);
    m_ColliderType = r.GetInt("m_ColliderType", m_ColliderType);
    m_EnableCollider = r.GetBool("m_EnableCollider", m_EnableCollider);
}

// Caches the collider that SetColliderEnable switches later; on a node without one those calls do
// nothing. The rename changes the name that ToyPlf passes to TableCommonWorld and by which
// CToyMgr::Door can look the object up.
void TyCollider::SetUpCollider() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    m_collider = node->GetComponent<stage::Collider>();
    if (m_collider != nullptr) {
        m_collider->SetEnabled(m_EnableCollider);
        m_collider->SetTrigger(m_IsTrigger);
    }
    if (!m_ToyName.empty()) node->SetName(m_ToyName);
}

void TyCollider::SetActiveAndCollider(bool b) {
    SetActive(b);
    SetColliderEnable(b);
}

void TyCollider::SetActive(bool b) {
    if (stage::SceneNode* node = Node()) node->SetActive(b);
}

void TyCollider::SetColliderEnable(bool b) {
    if (m_collider != nullptr) m_collider->SetEnabled(b);
}

void TyCollider::RegisterMethods(stage::MethodTable& table) {
    // The argument is text: exactly "true" activates, and anything else, "True" or an empty string
    // included, deactivates. CToyMgr::Door depends on this method name and spelling.
    table.AddWith<std::string>("SetActiveAndCollider",
                               [this](const std::string& arg) { SetActiveAndCollider(arg == "true"); });
}

// ---- bombs

void TGBomb::ReadSettings(const stage::SettingsReader& r) {
    TyCollider::ReadSettings(r);
    nHurtValue = r.GetInt("nHurtValue", nHurtValue);
}

void TGBomb::OnStart() {
    if (stage::SceneNode* node = Node()) pAnimObj = node->GetComponent<stage::StateAnimator>();
}

void TGBomb::FinishWhenPlayed(const std::string& strAnim, bool& bIsPlayAnim) {
    if (!bIsTrigger || pAnimObj == nullptr) return;
    if (bIsPlayAnim) {
        const stage::AnimStateInfo info = pAnimObj->GetCurrentAnimatorStateInfo(0);
        // The state's name is compared as well, since another state with a time above 1 would
        // otherwise hide the bomb too early.
        if (info.shortNameHash != stage::NameHash(strAnim) || info.normalizedTime <= 1.0f) return;
    }
    bIsTrigger = false;
    bIsPlayAnim = false;
    SetActive(false);
}

void TyBomb_Bomb::ReadSettings(const stage::SettingsReader& r) {
    TGBomb::ReadSettings(r);
    BombAnimName = r.GetString("BombAnimName", BombAnimName);
}

// The flag passed by reference belongs to the subclass. It is set only when an animation was
// started, because FinishWhenPlayed would otherwise wait for a state that was never requested.
void TGBomb::Explode(const std::string& strAnim, bool& bIsPlayAnim) {
    Hurt();
    if (!strAnim.empty() && pAnimObj != nullptr) {
        pAnimObj->Play(strAnim);
        bIsPlayAnim = true;
    }
    bIsTrigger = true;
}

// Takes the place of the ToyPlf handler, so the entry is not passed to TableCommonWorld.
void TyBomb_Bomb::OnTriggerEnter(stage::SceneNode& other) {
    if (IsPlayer(other)) Explode(BombAnimName, bIsPlayAnim);
}

void TyBomb_Bomb::OnFrame() { FinishWhenPlayed(BombAnimName, bIsPlayAnim); }

void TyBomb_Landmine::ReadSettings(const stage::SettingsReader& r) {
    TGBomb::ReadSettings(r);
    ActiveAnimName = r.GetString("ActiveAnimName", ActiveAnimName);
    BombAnimName = r.GetString("BombAnimName", BombAnimName);
}

// Entering only starts the warning animation; the explosion waits until the player leaves.
void TyBomb_Landmine::OnTriggerEnter(stage::SceneNode& other) {
    if (!IsPlayer(other)) return;
    if (!ActiveAnimName.empty() && pAnimObj != nullptr) pAnimObj->Play(ActiveAnimName);
}

void TyBomb_Landmine::OnTriggerLeave(stage::SceneNode& other) {
    if (IsPlayer(other)) Explode(BombAnimName, bIsPlayAnim);
}

void TyBomb_Landmine::OnFrame() { FinishWhenPlayed(BombAnimName, bIsPlayAnim); }

// ---- the kinematic switch, spikes and traps

void TyColliderKinematic::ReadSettings(const stage::SettingsReader& r) {
    TyCollider::ReadSettings(r);
    bEnter_PlayerIsKinematic = r.GetBool("bEnter_PlayerIsKinematic", bEnter_PlayerIsKinematic);
    bExit_PlayerIsKinematic = r.GetBool("bExit_PlayerIsKinematic", bExit_PlayerIsKinematic);
}

// The body switched is the one on this component's own node, not the player's; a node without a
// body is left alone.
void TyColliderKinematic::OnTriggerEnter(stage::SceneNode& other) {
    if (!IsPlayer(other)) return;
    if (auto* body = Node() ? Node()->GetComponent<stage::PhysicsBody>() : nullptr)
        body->SetKinematic(bEnter_PlayerIsKinematic);
}

void TyColliderKinematic::OnTriggerLeave(stage::SceneNode& other) {
    if (!IsPlayer(other)) return;
    if (auto* body = Node() ? Node()->GetComponent<stage::PhysicsBody>() : nullptr)
        body->SetKinematic(bExit_PlayerIsKinematic);
}

void TySpiked::ReadSettings(const stage::SettingsReader& r) {
    TyCollider::ReadSettings(r);
    bSustainedHurt = r.GetBool("bSustainedHurt", bSustainedHurt);
    fHurtInterval = r.GetFloat("fHurtInterval", fHurtInterval);
    nHurtValue = r.GetInt("nHurtValue", nHurtValue);
}

void TySpiked::RegisterMethods(stage::MethodTable& table) {
    // The base call keeps SetActiveAndCollider available beside Hurt.
    TyCollider::RegisterMethods(table);
    table.Add("Hurt", [this] { Hurt(); });
}

void TySpiked::OnStart() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    if (node->GetComponent<stage::PhysicsBody>() == nullptr) node->AddComponent<stage::PhysicsBody>();
    SetUpCollider();
    // The name has to match the one in RegisterMethods. With the default interval of 1 the calls
    // fall at 2, 3, 4 and so on.
    if (bSustainedHurt) InvokeRepeating("Hurt", 2.0f, fHurtInterval);
}

// The tag is a first filter; only the main role itself clears the flag. There may be no main role,
// hence the null test.
void TySpiked::OnTriggerLeave(stage::SceneNode& other) {
    if (!IsPlayer(other)) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->IsMainRoleObj(&other)) m_bRoleInColliderRace = false;
}

void TyTrap::ReadSettings(const stage::SettingsReader& r) {
    TyCollider::ReadSettings(r);
    m_nScriptID = r.GetInt("m_nScriptID", m_nScriptID);
}

// Any object springs the trap, not just the player. The cast wraps a negative id: -1 becomes
// 4294967295.
void TyTrap::OnTriggerEnter(stage::SceneNode&) {
    SetActive(false);
    CToyMgr::Instance().Trap_SendEvent(static_cast<std::uint32_t>(m_nScriptID));
}

// ---- the route follower

void TySlidingRoute::ReadSettings(const stage::SettingsReader& r) {
    TyCollider::ReadSettings(r);
    m_IsBackToOrigin = r.GetBool("m_IsBackToOrigin", m_IsBackToOrigin);
    m_fBackToOriginSpeed = r.GetFloat("m_fBackToOriginSpeed", m_fBackToOriginSpeed);
    // Without the key the present route stays; with it the whole route is replaced, even by an
    // empty list.
    if (!r.Has("m_SDRoute")) return;
    m_SDRoute.clear();
    for (const stage::SettingsReader& p : r.NestedList("m_SDRoute")) {
        STySDRoute point;
        if (p.Has("vePos")) point.vePos = p.GetNodeRef("vePos");
        point.fMoveSpeed = p.GetFloat("fMoveSpeed", point.fMoveSpeed);
        point.IsRotation = p.GetBool("IsRotation", point.IsRotation);
        point.veR = p.GetVector3("veR", point.veR);
        point.fRotaSpeed = p.GetFloat("fRotaSpeed", point.fRotaSpeed);
        m_SDRoute.push_back(point);
    }
}

void TySlidingRoute::VisitReferences(stage::ReferenceVisitor& v) {
    for (STySDRoute& point : m_SDRoute) v.Visit(point.vePos);
}

void TySlidingRoute::OnStart() {
    SetUpCollider();
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    m_pTGrpSliding = AddMover(*node);
    // Taken before this component's first move, so it is the place to which the route returns.
    m_veOriginPos = node->GetPlacement().WorldPosition();
}

// Issues the next order once the mover has no target. With three points and m_IsBackToOrigin the
// index runs 0, 1, 2; then 3 becomes -1, which sends the node home and restarts at 0. Without the
// flag 3 becomes 0 directly. Only the move is waited for; an unfinished rotation runs on or gets
// the next point's target.
void TySlidingRoute::OnFrame() {
    if (m_pTGrpSliding == nullptr || m_pTGrpSliding->isMovingToTarget) return;
    if (m_nRouteIndex >= static_cast<std::int32_t>(m_SDRoute.size())) m_nRouteIndex = m_IsBackToOrigin ? -1 : 0;
    if (m_nRouteIndex == -1) {
        m_pTGrpSliding->SetMoveToSpeed(m_fBackToOriginSpeed);
        m_pTGrpSliding->MoveTo(m_veOriginPos);
        m_nRouteIndex = 0;
        return;
    }
    // An empty route gets here with index 0 when m_IsBackToOrigin is off, and the access below
    // would be out of range.
    if (m_SDRoute.empty()) return;
    const STySDRoute& point = m_SDRoute[static_cast<std::size_t>(m_nRouteIndex)];
    if (point.IsRotation) {
        m_pTGrpSliding->SetRotationToSpeed(point.fRotaSpeed);
        m_pTGrpSliding->RotationTo(stage::Rotation::Euler(point.veR));
    }
    // A point without a target node can only turn the object, and the next frame goes on to the
    // following point.
    if (stage::SceneNode* target = point.vePos.Get()) {
        m_pTGrpSliding->SetMoveToSpeed(point.fMoveSpeed);
        m_pTGrpSliding->MoveTo(target->GetPlacement().WorldPosition());
    }
    ++m_nRouteIndex;
}

// ---- the moving platform

void TyMovePlatforms::ReadSettings(const stage::SettingsReader& r) {
    m_bSyncMoveCollider = r.GetBool("m_bSyncMoveCollider", m_bSyncMoveCollider);
    m_bArrivalCancelCollider = r.GetBool("m_bArrivalCancelCollider", m_bArrivalCancelCollider);
    if (r.Has("m_pBoxCollider")) m_pBoxCollider = r.GetNodeRef("m_pBoxCollider");
}

void TyMovePlatforms::OnStart() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    m_pSliding = node->GetComponent<TySliding>();
    if (m_pSliding == nullptr) {
        DebugCustom::LogError("m_pSliding == null");
        return;
    }
    stage::SceneNode* box = m_pBoxCollider.Get();
    // A second slider takes the collider box to the same targets. Its m_pMoveObj is the box, so it
    // gets a mover of its own there in its OnStart.
    if (m_bSyncMoveCollider && box != nullptr) {
        m_pSlidingCollider = box->AddComponent<TySliding>();
        m_pSlidingCollider->m_fRotaionSpeed = m_pSliding->m_fRotaionSpeed;
        m_pSlidingCollider->m_vRotaionPos = m_pSliding->m_vRotaionPos;
        m_pSlidingCollider->m_fSpeed = m_pSliding->m_fSpeed;
        m_pSlidingCollider->m_vTargetPos = m_pSliding->m_vTargetPos;
        m_pSlidingCollider->m_pMoveObj = stage::NodeRef(box);
    }
}

void TyMovePlatforms::OnTriggerEnter(stage::SceneNode& other) {
    if (!other.CompareTag("Player") && !other.CompareTag("Pet")) return;
    if (m_pSliding == nullptr) return;
    // Installed before GoMove, because a platform already at its target reports arrival inside
    // that call. The lambda holds a raw this, so the component has to live as long as the mover
    // can call it.
    m_pSliding->SetFunArrivalTarget([this](std::uint8_t kind) { OnArrival(kind); });
    m_pSliding->GoMove();
    m_pSliding->GoRotaion();
    if (m_bSyncMoveCollider && m_pSlidingCollider != nullptr) {
        m_pSlidingCollider->GoMove();
        m_pSlidingCollider->GoRotaion();
        m_pSlidingCollider->SetFunArrivalTarget([this](std::uint8_t kind) { OnArrival(kind); });
    }
}

// The kind is ignored: the end of the move or of the turn, whichever comes first, disables the
// colliders.
void TyMovePlatforms::OnArrival(std::uint8_t) {
    if (!m_bArrivalCancelCollider) return;
    stage::SceneNode* box = m_pBoxCollider.Get();
    if (box == nullptr) return;
    for (stage::BoxCollider* c : box->GetComponentsInChildren<stage::BoxCollider>(true)) c->SetEnabled(false);
}

// ---- the manager

namespace {
// A static inside a function is built on first use, whatever the order in which other statics are
// initialised.
std::unique_ptr<CToyNet>& NetSlot() {
    static std::unique_ptr<CToyNet> slot;
    return slot;
}
std::unique_ptr<CToyMgr>& MgrSlot() {
    static std::unique_ptr<CToyMgr> slot;
    return slot;
}
}  // namespace

// After a reset the next call builds a new object and registers the reset again. References
// obtained before the reset are no longer valid.
CToyNet& CToyNet::Instance() {
    if (!NetSlot()) {
        NetSlot() = std::make_unique<CToyNet>();
        ResetRegistry::Register(&CToyNet::ResetInstance);
    }
    return *NetSlot();
}
bool CToyNet::Exists() { return NetSlot() != nullptr; }
void CToyNet::ResetInstance() { NetSlot().reset(); }

CToyMgr& CToyMgr::Instance() {
    if (!MgrSlot()) {
        MgrSlot() = std::make_unique<CToyMgr>();
        ResetRegistry::Register(&CToyMgr::ResetInstance);
    }
    return *MgrSlot();
}
void CToyMgr::ResetInstance() { MgrSlot().reset(); }

// Stores a copy, so the caller keeps its record. The first entry of an id wins: null or a known id
// returns false and changes nothing.
bool CToyMgr::AddCfgData(const CToy_Cfg* cfg) {
    if (cfg == nullptr || m_dicToyCfgData.count(cfg->m_ustID) != 0) return false;
    m_dicToyCfgData.emplace(cfg->m_ustID, *cfg);
    return true;
}

// The pointer leads into the map: it survives further AddCfgData calls, but not ClearCfgData or
// ResetInstance.
const CToy_Cfg* CToyMgr::GetToyCfg(std::uint16_t nID) const {
    const auto it = m_dicToyCfgData.find(nID);
    return it == m_dicToyCfgData.end() ? nullptr : &it->second;
}

void CToyMgr::Door(const std::string& strName, const std::string& strParam) {
    stage::SceneNode* door = stage::World::GetInstance().Find(strName);
    if (door == nullptr) {
        DebugCustom::LogError("MapTrap:Door[" + strName + "] Action[" + strParam + "] Fail:NoFindObj");
        return;
    }
    // An open door is an inactive object with its collider off. The success line below says that
    // the object was found and the message sent.
    door->SendMessage("SetActiveAndCollider", strParam == "open" ? "false" : "true");
    DebugCustom::Log("MapTrap:Door[" + strName + "] Action[" + strParam + "] Success.");
}

// The id is dropped; the call just makes sure the CToyNet object is there, so CToyNet::Exists
// returns true afterwards.
void CToyMgr::Trap_SendEvent(std::uint32_t) { CToyNet::Instance(); }

void TyHitchMoving::ReadSettings(const stage::SettingsReader& r) {
    m_bHitchMoving = r.GetBool("m_bHitchMoving", m_bHitchMoving);
}

void MapMechanismKinds::Register(stage::ComponentFactory& factory) {
    // A repeated call ends here. The strings below equal the class names, and a new mechanism
    // needs its own line.
    if (!factory.FirstTime("MapMechanismKinds")) return;
    factory.Register<TGrpSliding>("TGrpSliding");
    factory.Register<TySliding>("TySliding");
    factory.Register<ToyPlf>("ToyPlf");
    factory.Register<TyBroken>("TyBroken");
    factory.Register<TyCollider>("TyCollider");
    factory.Register<TGBomb>("TGBomb");
    factory.Register<TyBomb_Bomb>("TyBomb_Bomb");
    factory.Register<TyBomb_Landmine>("TyBomb_Landmine");
    factory.Register<TyBomb_Missile>("TyBomb_Missile");
    factory.Register<TyBomb_TimeBomb>("TyBomb_TimeBomb");
    factory.Register<TyColliderKinematic>("TyColliderKinematic");
    factory.Register<TySlidingRoute>("TySlidingRoute");
    factory.Register<TySpiked>("TySpiked");
    factory.Register<TyTrap>("TyTrap");
    factory.Register<TyMovePlatforms>("TyMovePlatforms");
    factory.Register<TControlObjState>("TControlObjState");
    factory.Register<TyHitchMoving>("TyHitchMoving");
}
