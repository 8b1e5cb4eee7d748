// The creature's life cycle and its frame update.

#include "Fight/CAttTargetDamResult.h"
#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

// Carries a creature from its first state to its removal. InitConfigureAndChangeModel runs a born
// or automatic state at once, then Update drives each frame: turning, buffs, the death check, the
// leaving timers, and after them the plate, state and animation. Death goes through SeeDeath,
// which queues the die state; UpdateLeaving later hides the models and, once the cache time is
// over, raises beKilled. EnterScene clears the flags and timers that this path shares, and Destroy
// releases models, states, effects and targets. ReInitConfigure chains these steps to rebuild a
// creature in place.
bool CBiology::InitConfigureAndChangeModel() {
    _InitNameModule();
    PushAndProcess(IsBaseMonster() ? StateID_Born : StateID_Auto);
    return true;
}

// The state is processed within this call instead of waiting for the next Update. shared_from_this
// needs the creature to be owned by a shared_ptr already, so a constructor cannot call this.
void CBiology::PushAndProcess(StateID state) {
    PushCommand(state);
    ObjectState::ProcessStateDirectly(shared_from_this());
}

// A leftover m_bCache would make Update return early and count on toward beKilled, so both flags
// and both timers start again together.
void CBiology::EnterScene() {
    beKilled = false;
    m_bCache = false;
    m_isDisAppear = false;
    m_disAppearPassTime = 0.0f;
    m_fCachePassTime = 0.0f;
}

void CBiology::ReInitConfigure() {
    // Copied by value before Destroy deletes the model. Only x and z go back through SetPos; the
    // old y is dropped.
    const stage::Vector3 pos = GetPos();
    const stage::Rotation rot = GetRotate();
    LeaveScene();
    Destroy();
    InitConfigureAndChangeModel();
    SetPos(pos.x, pos.z, 0.0f);
    SetRot(rot);
    EnterScene();
    PushAndProcess(StateID_Auto);
}

void CBiology::PreLoadEntity() {
    if (m_ent) OnEntityLoaded(m_ent.get(), nullptr);
}

void CBiology::OnEntityLoaded(Entity* /*entity*/, const std::shared_ptr<void>& /*userObject*/) {
    if (!m_ent) return;
    // Effects bound before the model arrived go onto their bones now.
    for (const std::uint32_t h : m_setBindEffect) {
        auto* effect = dynamic_cast<BindEffectObject*>(GameEffectMgr::GetInstance().GetEffect(h));
        if (!effect) continue;
        const std::string* bone = effect->GetBindBoneName();
        // An effect that names no bone is bound with a null node but still gets the model.
        effect->Bind(bone ? m_ent->GetBind(*bone) : nullptr, m_ent.get());
    }
    MeasureInteractiveSize();
}

void CBiology::MeasureInteractiveSize() {
    if (!m_ent) return;
    const stage::SceneNode* obj = m_ent->GetObject();
    const float sx = m_ent->GetScale().x;
    const stage::WalkerController* walker = m_ent->GetCharacterCtrl();
    const stage::CapsuleCollider* capsule = nullptr;
    const stage::BoxCollider* box = nullptr;
    if (!walker && obj) {
        capsule = obj->GetComponent<stage::CapsuleCollider>();
        box = obj->GetComponent<stage::BoxCollider>();
    }
    float radius = 0.0f;
    float height = 0.0f;
    if (walker) {
        radius = walker->Radius();
        height = (walker->Height() * 0.5f + walker->Center().y) * sx + 0.3f;
    } else if (capsule) {
        radius = capsule->Radius();
        // A capsule lower than two radii is really a sphere, so its radius sets the top. With
        // height 1, radius 0.6 and centre 0.5, 1 is below 1.2 and the top is 0.6 + 0.5 = 1.1; at
        // height 2 it is 0.5 + 1 = 1.5.
        const float top = capsule->Height() < capsule->Radius() * 2.0f ? capsule->Radius() + capsule->Center().y
                                                                   : capsule->Center().y + capsule->Height() * 0.5f;
        height = top * sx;
    } else if (box) {
        radius = m_ent->GetBoxBound().extents.x;
        height = box->WorldBounds().Max().y * sx;
    }
    // Souls and models without a usable collider get a radius of 0.5; the height stays 0 if no
    // collider was found.
    if (IsSoul() || radius <= 0.0f) radius = 0.5f;
    fInteractiveRadius = radius;
    fInteractiveHeight = height;
}

void CBiology::AddGoThroughCheck() {
    if (IsNpc() || IsSoul() || IsSceneItem() || !m_ent) return;
    const eEntityType type = m_ent->GetEntityType();
    if ((type != eComponentEntity && type != eBoneEntity) || !m_ent->GetObject()) return;
    if (CreatureWorld::Slots().addGoThroughCheck) CreatureWorld::Slots().addGoThroughCheck(*this, *m_ent);
}

void CBiology::SetActive(bool bActive) {
    m_bActive = bActive;
    // The request is kept apart from what is shown: a creature with m_bNeedHide remembers being
    // active while its parts stay hidden.
    const bool bShow = bActive && !m_bNeedHide;
    // While m_revEnt exists it stands in for m_ent, which is left as it was.
    if (m_revEnt) {
        m_revEnt->SetActive(bShow);
    } else if (m_ent) {
        m_ent->SetActive(bShow);
    }
    if (m_rideEnt) m_rideEnt->SetActive(bShow);
    if (m_godEnt) m_godEnt->SetActive(bShow);
    if (m_NameModule) m_NameModule->SetNameVisible(bShow);
    if (m_GodNameModule) m_GodNameModule->SetNameVisible(bShow);
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const std::int32_t start = clock.TickCount();
    if (m_taskEnt) m_taskEnt->SetActive(bShow);
    if (m_dirEnt) m_dirEnt->SetActive(bShow);
    if (m_footshadowEnt) m_footshadowEnt->SetActive(bShow);
    // Tick counts wrap: the interval is their difference.
    const std::int32_t ms = static_cast<std::int32_t>(static_cast<std::uint32_t>(clock.TickCount()) -
                                                      static_cast<std::uint32_t>(start));
    // Starting at 2147483647 and ending one tick later at -2147483648 gives 1 here, so a wrap does
    // not count as a long call.
    if (ms >= GlobleConfig::FunsProcessDoneTime()) {
        DebugCustom::Log("SetActive--Time:" + stage::IntegerToString(ms) + "ms");
    }
}

void CBiology::ClearState() {
    if (m_curState) m_curState->Destroy();
    m_curState.reset();
    for (auto& kind : m_spareStates) {
        for (std::shared_ptr<ObjectState>& spare : kind) spare.reset();
    }
}

void CBiology::Destroy() {
    BiologyHUDLogic::Remove(m_NameModule);
    DeleteModel(m_ent);
    ClearState();
    movePaths.Clear();
    findStyle = eFR_Curve;
    controlMode = eCM_mouse;
    m_discreteDir = -1;
    DeleteModel(m_tempEnt);
    DeleteModel(m_taskEnt);
    DeleteModel(m_revEnt);
    DeleteModel(m_rideEnt);
    DeleteModel(m_godEnt);
    DeleteModel(m_showTargetEnt);
    DeleteModel(m_dirEnt);
    DeleteModel(m_footshadowEnt);
    for (const std::uint32_t h : m_setBindEffect) GameEffectMgr::GetInstance().DeleteEffect(h);
    for (const std::uint32_t h : m_setCopyBindEffect) GameEffectMgr::GetInstance().DeleteEffect(h);
    m_setBindEffect.clear();
    m_setCopyBindEffect.clear();
    if (!IsSoul()) SetTarget(nullptr);
    // Also what a soul's target would keep alive: nothing outlives Destroy.
    m_Targets.clear();
    if (m_Targets_FormularData) m_Targets_FormularData->clear();
    m_bHoldWeapon = false;
    if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) hud->DeleteHUDEffect(GetUid());
    CThing::Destroy();
}

void CBiology::RefreshSight() {
    if (m_Target && (m_Target->IsDied() || m_Target->Killed())) SetTarget(nullptr);
}

void CBiology::Update(float fTime, float fDeltaTime) {
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    // 1. Turning.
    ProcessRotate(fTime, fDeltaTime);
    // 2. Buffs and statuses run on the engine's clock.
    _UpdateBuff(clock.Time(), clock.DeltaTime());
    // Read once, after the buffs. Until the model has loaded, a dead creature does not enter
    // SeeDeath and the stand-by effect stays.
    const bool bModelReady = m_ent && m_ent->IsInited();
    // 3. Death.
    if (bModelReady && IsDied() && !m_isDisAppear && !m_bCache) SeeDeath();
    // 4. The stand-by effect gives way to the loaded model.
    if (m_tempEnt && bModelReady) DeleteModel(m_tempEnt);
    // 5. and 6. Disappearing, then hidden.
    if ((m_isDisAppear || m_bCache) && UpdateLeaving(fDeltaTime)) return;
    // 7. Normal.
    UpdatePlayerUIInfo();
    // With this flag off, both the state and its elapsed time stand still, while the damage and
    // animation steps below go on.
    if (m_bProcessState) {
        ObjectState::ProcessState(*this, m_curState, fTime, fDeltaTime);
        UpdateStateTime(fTime, fDeltaTime);
    }
    // A part waiting in a model's attach queue is the component step's only
    // work; with none queued anywhere the step would return at once.
    if (DynamicEntity::AnyComponentQueued()) {
        if (m_ent) m_ent->UpdateComponent();
        if (m_copyEnt) m_copyEnt->UpdateComponent();
    }
    // The sight and the scale curve test these first themselves.
    if (m_Target) RefreshSight();
    OnSeeDamage(fTime, true, false);
    CheckAnim();
    if (m_fCurveScaleStartTime > 0.0f) CheckUpdateScaleAnimationCurve(fTime);
}

// What a standing creature's frame reads of its own fields lies within its
// first six lines: the table pointer and the base's, then the packed fields
// up to the resting plate's flags.
void CBiology::PrefetchOwnLines() const {
    // Six steps of 64 bytes cover offsets 0 to 383. A prefetch is only a hint: it changes no value
    // and does not fault on a bad address.
    const char* at = reinterpret_cast<const char*>(this);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
    __builtin_prefetch(at + 192);
    __builtin_prefetch(at + 256);
    __builtin_prefetch(at + 320);
}

void CBiology::PrefetchPartLines() const {
    __builtin_prefetch(m_ent.get());
    __builtin_prefetch(m_NameModule.get());
    __builtin_prefetch(m_curState.get());
}

void CBiology::PrefetchNodeLines() const {
    // Unlike the bare pointers prefetched above, these calls go through the object, so null has to
    // be tested.
    if (m_ent) m_ent->PrefetchObject();
    if (m_NameModule) m_NameModule->PrefetchRoot();
}

// The frame's rare steps, out of line: a living creature's frame keeps its
// few code lines together.
void CBiology::SeeDeath() {
    if (m_NameModule) m_NameModule->SetNameVisible(false);
    // Update comes here on each frame of a dead creature until it disappears, so this stops the
    // die command from being queued again.
    if (IsInState(StateID_Die)) return;
    if (GlobleConfig::m_bLogKeyAction) {
        DebugCustom::LogWarning(
            stage::Format("Die FrameCount {0} ID {1}", stage::FrameClock::GetInstance().FrameCount(), GetUid()));
    }
    PushCommand(StateID_Die);
}

// Returns true once the creature is hidden, which ends Update's frame; while it is only
// disappearing it returns false and the frame goes on. With fDisAppearTime 2, m_fDisSlowMotionTime
// 0.5 and frames of 1 second, the timer reads 1, 2 and 3, and the fourth call sees 3 > 2.5 and
// sets m_bCache.
bool CBiology::UpdateLeaving(float fDeltaTime) {
    if (m_isDisAppear) {
        if (m_disAppearPassTime > fDisAppearTime + m_fDisSlowMotionTime) {
            m_bCache = true;
        } else {
            m_disAppearPassTime += fDeltaTime;
        }
    }
    if (!m_bCache) return false;
    // Clearing m_isDisAppear makes this run once and leaves m_bCache alone to bring the following
    // frames back into this function.
    if (m_isDisAppear) {
        SetActive(false);
        m_isDisAppear = false;
    }
    if (m_fCachePassTime > fCacheTime) {
        beKilled = true;
    } else {
        m_fCachePassTime += fDeltaTime;
    }
    // The early return skips UpdatePlayerUIInfo, so the plate has to be hidden here.
    if (m_NameModule) m_NameModule->SetNameVisible(false);
    return true;
}
