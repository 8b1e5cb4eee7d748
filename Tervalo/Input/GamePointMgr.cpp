/*
 * Turns left-button events into a selection, a target and an action on the world, and refreshes
 * the pointer kind, the target's ring and the outlines in the frame step. A release picks afresh,
 * replaces the selection and offers the tap to CFingerMgr; if that declines it, the selection is
 * acted on here outside touch mode. The action goes by the pointer kind, which Update derives from
 * the selection, so a release uses the kind left by the last Update. Changes to this state wake
 * the frame step, and SingletonUpdate stops it again once Rests finds nothing left to do.
 */
#include "Tervalo/Input/GamePointMgr.h"

#include <any>
#include <vector>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputState.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PointerRouter.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/ShowId.h"
#include "Tervalo/Input/CFingerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

const stage::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The main role, when the creature states have one.
std::shared_ptr<CMainRole> GameMainPlayer() {
    // Null both when there is no role and when the role is not a CMainRole, so callers test the
    // result before use.
    return std::dynamic_pointer_cast<CMainRole>(creature_states::MainRole());
}

bool IsTouchMode() { return GlobleConfig::VexaOperationMode() == eVexaOperation_Touch; }

stage::Vector2 PointerScreenPos() {
    const stage::Vector3 m = stage::InputState::GetInstance().MousePosition();
    return {m.x, m.y};
}

void SwitchOff(const std::shared_ptr<DynamicEntity>& ring) {
    if (ring && ring->IsActive()) ring->SetActive(false);
}

// The first test that holds decides, so the order matters: a creature that is both a box and an
// NPC gives ePickup, not eDialog.
MouseImage KindOf(CBiology& creature, const std::shared_ptr<CMainRole>& role) {
    if (&creature == role.get()) return eCommon;
    if (creature.IsChunnel()) return eTransmit;
    if (creature.IsDropItem() || creature.IsBox()) return ePickup;
    if (creature.IsCollection()) return eCollect;
    if (creature.IsTrap()) return eTransmit;
    if (creature.IsNpc()) return eDialog;
    if (creature.IsSlavePerson()) return eServant;
    // The game answers no creature as one to attack: the attack pointer never shows.
    return eCommon;
}

}  // namespace

// Only the left button has an effect. Every state other than up and down takes the hold path.
void GamePointMgr::InjectSceneMouseEvent(float, float, MouseButton button, eInputMouseState state, float, float) {
    if (button != eLeft) return;
    if (state == eMS_Up) {
        OnLeftButtonUp();
    } else if (state == eMS_Down) {
        OnLeftButtonDown();
    } else {
        OnLeftButtonHold();
    }
}

void GamePointMgr::OnLeftButtonDown() {
    // Decided at the press and kept until the next one: a drag that starts on the UI still counts
    // as UI when it is released over the world.
    m_bIsInUI = stage::PointerRouter::GetInstance().IsOverUi();
    if (!m_bIsInUI) return;
    // The role stops its walk at its next move check.
    if (const auto role = GameMainPlayer()) role->m_bColliderStopMove = true;
}

void GamePointMgr::OnLeftButtonUp() {
    bHold = false;
    // bHold decides the kind of an empty pick, so a frame must run to turn eSearch back into
    // eCommon.
    WakeFrame();
    // A press that began on the UI leaves the selection and the target as they were.
    if (m_bIsInUI) {
        UIUpdate::Instance().CheckButtonUp();
        return;
    }
    const std::shared_ptr<CMainRole> role = GameMainPlayer();
    if (!role) return;
    // The selection below reads the stored pick, so the pick is renewed first.
    ProcessRayCheck();
    // Must come before the assignment: both effect calls work on g_SelectedBiology, and the old
    // NPC would otherwise keep its effect.
    if (g_SelectedBiology) UpdateNpcSelEff();
    g_SelectedBiology = GetMouseSelectObject();
    if (g_SelectedBiology) CreateNpcSelEff();
    // CheckClick stands first in the condition so that it runs even when nothing is selected, as
    // for a tap on bare ground.
    if (!CFingerMgr::Instance().CheckClick(PointerScreenPos()) && g_SelectedBiology && !IsTouchMode()) {
        OnProcess_PickTarget(role);
    }
}

void GamePointMgr::OnLeftButtonHold() {
    if (!GamePlayerMgr::GetInstance().GetMaster() || m_bIsInUI) return;
    bHold = true;
    WakeFrame();
    CFingerMgr::Instance().CheckClickHold(PointerScreenPos());
}

void GamePointMgr::OnProcess_PickPos(float x, float z) {
    if (const auto role = GameMainPlayer()) role->SetMoveTo(x, z, true);
}

void GamePointMgr::OnProcess_PickTarget(const std::shared_ptr<CMainRole>& mainRole) {
    // Set before the null checks, so an empty selection clears the target.
    s_TargetBiology(g_SelectedBiology);
    if (!mainRole || !g_SelectedBiology) return;
    if (IsTouchMode()) mainRole->FaceToLockTarget(g_SelectedBiology);
    // Kinds without a case, such as eServant or eTransmit, only make the creature the target.
    switch (mtype) {
        case eCollect:
            // A repeated tap during picking does not push the command again.
            if (!mainRole->IsInState(StateID_Pick)) mainRole->PushCommand(StateID_Pick);
            break;
        case ePickup: {
            const stage::Vector3 pos = g_SelectedBiology->GetPos();
            mainRole->MoveToPos(pos.x, pos.z, eCM_mouse, -1, nullptr, false);
            break;
        }
        case eDialog:
            GameNpcMgr::GetInstance().TryTalkWithNpc(g_SelectedBiology);
            break;
        default: break;
    }
}

// Keeps this target and the main role's the same; null clears both.
void GamePointMgr::s_TargetBiology(const BiologyPtr& creature) {
    m_TargetBiology = creature;
    WakeFrame();
    if (const auto role = GameMainPlayer()) role->SetTarget(creature);
}

GamePointMgr::BiologyPtr GamePointMgr::GetMouseSelectObject() const {
    // The creature counts only if the nearest ground hit is on an accepted layer. With a creature
    // picked but the ground hit on layer 12, the result is null.
    const PickResult* pick = GetRayCheckResult();
    return pick != nullptr && pick->bPickCreature ? pick->CurPickCreature : nullptr;
}

void GamePointMgr::UpdateNpcSelEff() {
    // The cast gives null for an empty selection and for a creature that is not an NPC, so both
    // are passed over.
    if (auto* npc = dynamic_cast<CNpc*>(g_SelectedBiology.get())) npc->ClearSelEff();
}

void GamePointMgr::CreateNpcSelEff() {
    if (auto* npc = dynamic_cast<CNpc*>(g_SelectedBiology.get())) npc->CreateSelEff();
}

// ---- the frame

void GamePointMgr::SingletonUpdate(float fTime, float fDeltaTime) {
    Update(fTime, fDeltaTime);
    // Tested after Update, so a target or ring that Update has just dropped can end the pass in
    // the same frame.
    if (Rests()) SetFrameWork(FramePass::Update, false);
}

// Mirrors what Update works on. State added to Update has to be tested here as well, or the pass
// may stop before that state is handled.
bool GamePointMgr::Rests() const {
    if (g_SelectedBiology || m_TargetBiology || m_HighLightBiology || !m_HighLightBiology_HitTarget.empty()) {
        return false;
    }
    const auto lit = [](const std::shared_ptr<DynamicEntity>& ring) { return ring && ring->IsActive(); };
    if (lit(m_showTargetEnt_Effect) || lit(m_showTargetEnt_EffectEnemy)) return false;
    // The kinds Update keeps, and the one it gives an empty pick.
    const bool kept = mtype == eTeam || mtype == eSale || mtype == eSplit || mtype == eLock;
    // After a hold on empty ground mtype is eSearch and bHold false, so this compares with
    // eCommon, fails, and leaves Update one more frame to correct the kind.
    return kept || mtype == (bHold ? eSearch : eCommon);
}

void GamePointMgr::Update(float, float) {
    if (GlobleConfig::m_bInitCsvOk && GlobleConfig::m_bInitResOk) {
        if (const std::shared_ptr<CMainRole> role = GameMainPlayer()) {
            // These four kinds come from SetPointer and stay until it or CleanUp sets another; the
            // selection does not override them.
            if (mtype != eTeam && mtype != eSale && mtype != eSplit && mtype != eLock) {
                if (!g_SelectedBiology || g_SelectedBiology->IsDied()) {
                    mtype = bHold ? eSearch : eCommon;
                    HightLightCreature(nullptr, kWhite);
                } else {
                    mtype = KindOf(*g_SelectedBiology, role);
                }
            }
            // Leaves the whole of Update, so the rings and hit outlines stay unchanged while there
            // is no master.
            if (!GamePlayerMgr::GetInstance().GetMaster()) return;
            CheckTarget();
        }
    }
    UpdateShowTargetEffect();
    UpdateHitTargetHighLight();
}

void GamePointMgr::CheckTarget() {
    if (m_TargetBiology && (!m_TargetBiology->GetActive() || m_TargetBiology->IsDied() || m_TargetBiology->IsHide() ||
                            m_TargetBiology->Killed())) {
        s_TargetBiology(nullptr);
    }
    // The check above may just have cleared the target, hence the second null test.
    if (m_TargetBiology && m_TargetBiology->GetCampId() == kUntargetableCamp) s_TargetBiology(nullptr);
}

// Answers null in the frame that creates the ring; the caller binds it in a later frame. If
// creation fails the member stays null and the next call tries again.
DynamicEntity* GamePointMgr::Ring(bool bEnemy, const BiologyPtr& target) {
    std::shared_ptr<DynamicEntity>& ring = bEnemy ? m_showTargetEnt_EffectEnemy : m_showTargetEnt_Effect;
    if (ring) return ring.get();
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = bEnemy ? ShowId::Mouse_Show_Target_EffectEnemy : ShowId::Mouse_Show_Target_Effect;
    info->m_eResType = eRT_Effect;
    info->ilayer = kRingLayer;
    info->m_bStatic = false;
    // Held weakly, so a pending load does not keep the creature alive; if it is gone by then, the
    // callback does nothing.
    std::weak_ptr<CBiology> owner = target;
    const EntityInitNotify loaded = [owner](Entity* entity, const std::any& user) {
        if (auto t = owner.lock()) t->OnShowTargetEffectLoad(entity, user);
    };
    if (bEnemy) {
        DebugCustom::LogWarning(
            stage::Format(" UpdateShowTargetEffect Time={0}", stage::FrameClock::GetInstance().Time()));
    }
    const std::uint32_t handle = EntityManager::CreateEntity(eEffectEntity, loaded, info);
    std::shared_ptr<Entity> entity;
    // Both 0 and kInvalidHandle mean that no entity was made, so neither is looked up.
    if (handle != 0 && handle != EntityManager::kInvalidHandle) EntityManager::_GetEntityMap(false).TryGetValue(handle, entity);
    ring = std::dynamic_pointer_cast<DynamicEntity>(entity);
    if (ring) ring->SetScale(1.0f);
    // Bound by the next frames' step, once it has loaded.
    return nullptr;
}

void GamePointMgr::UpdateShowTargetEffect() {
    if (!m_TargetBiology) {
        SwitchOff(m_showTargetEnt_Effect);
        SwitchOff(m_showTargetEnt_EffectEnemy);
        return;
    }
    if (m_TargetBiology->IsDropItem()) return;
    const bool bEnemy = CreatureWorld::IsTargetCanPK(m_TargetBiology.get(), false, true);
    if (DynamicEntity* ring = Ring(bEnemy, m_TargetBiology)) {
        const std::shared_ptr<DynamicEntity>& model = m_TargetBiology->m_ent;
        stage::SceneNode* bone = model ? model->GetBind(kRingBone) : nullptr;
        stage::SceneNode* obj = ring->GetObject();
        // Binds only when the parent differs, which happens after loading and when the target
        // changes, not in every frame.
        if (model && obj && obj->Parent() != bone) ring->Bind(bone, model.get());
    }
    if (m_showTargetEnt_EffectEnemy && !m_showTargetEnt_EffectEnemy->IsActive()) {
        m_showTargetEnt_EffectEnemy->SetActive(true);
    }
    // No map of the game is a lone role's dungeon, which would hide the friendly ring.
    if (m_showTargetEnt_Effect) m_showTargetEnt_Effect->SetActive(true);
}

// ---- outlines

void GamePointMgr::HightLightCreature(const BiologyPtr& creature, const stage::Vector4& colour) {
    // Update passes null in each frame with an empty pick; this return keeps that from waking the
    // pass for ever.
    if (creature == m_HighLightBiology) return;
    WakeFrame();
    if (m_HighLightBiology) m_HighLightBiology->SetMaterialEnable(ST_OUTLINE, false, colour, 1.0f);
    if (creature && creature->GetActive()) creature->SetMaterialEnable(ST_OUTLINE, true, colour, 1.0f);
    m_HighLightBiology = creature;
}

void GamePointMgr::HightLightCreature_HitTarget(const BiologyPtr& creature, const stage::Vector4& colour, bool bShow) {
    if (creature && creature->GetActive()) creature->SetMaterialEnable(ST_OUTLINE, bShow, colour, 1.0f);
}

void GamePointMgr::UpdateHitTargetHighLight() {
    if (m_HighLightBiology_HitTarget.empty()) return;
    const float now = stage::FrameClock::GetInstance().Time();
    for (auto& [uid, entry] : m_HighLightBiology_HitTarget) {
        // With a show time of 2 seconds, an entry started at 10 goes dark at 12. An entry whose
        // start time is 0 or less does not expire.
        const bool bOld = entry.fStartTime > 0.0f && now - entry.fStartTime >= GlobleConfig::HitTargetHighLightShowTime();
        HightLightCreature_HitTarget(entry.biology, kWhite, !bOld);
        // Collected and erased after the loop, because erasing here would invalidate the iterator
        // the loop stands on.
        if (bOld) bekills.push_back(entry);
    }
    for (const CHitTarget_HighLightShow& entry : bekills) {
        // Erases by the creature's uid, so entries must be stored under that same key.
        if (entry.biology) m_HighLightBiology_HitTarget.erase(entry.biology->GetUid());
    }
    bekills.clear();
}

void GamePointMgr::CleanUp(bool) {
    mtype = eCommon;
    WakeFrame();
    m_HighLightBiology.reset();
    m_WantToLockTarget.reset();
    for (std::shared_ptr<DynamicEntity>* ring : {&m_showTargetEnt_Effect, &m_showTargetEnt_EffectEnemy}) {
        // The handle is read from the ring, so the entity is deleted before the reference is
        // dropped.
        if (*ring) EntityManager::DeleteEntity((*ring)->GetEntityHandle(), false, false);
        ring->reset();
    }
    // Reset directly, because s_TargetBiology(nullptr) would also clear the main role's target.
    m_TargetBiology.reset();
    m_HighLightBiology_HitTarget.clear();
    bekills.clear();
    g_SelectedBiology.reset();
}
