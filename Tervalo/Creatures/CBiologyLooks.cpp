// How a creature looks and moves its body: material swaps on its models,
// the actions it plays with their variants, the struck aim bones, the hit
// push-back and the animation points (search, camera shake).

#include <array>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/eComponent.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Swaps materials on up to four models, records the actions a creature plays, pushes it back when
// hit, answers animation points and binds effects. The material methods share one pair of shader
// kinds, origSt to go back to and replaceSt for the latest swap, with a flag per model telling
// whether it is swapped. The action methods for moving, idling, sitting or dying adjust speed,
// hold flag or material and then pass through SyncAction. Bound effects are listed by id in two
// sets, and a destroy event takes each id out again through OnEffectDestory.
const stage::Vector4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const stage::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const stage::Vector4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Clears ok on failure but leaves it alone on success, so several calls can share one flag that is
// checked once at the end.
float ParsedOr(const std::string& text, float fallback, bool& ok) {
    float v = 0.0f;
    if (stage::TryParseFloat(text, v)) return v;
    ok = false;
    return fallback;
}

}  // namespace

// ---- materials ----

bool CBiology::Mapping2NeedRM(const DynamicEntity* model) const {
    if (!model) return false;
    if (model == m_ent.get()) return bNeedRM1;
    if (model == m_revEnt.get()) return bNeedRM2;
    if (model == m_rideEnt.get()) return bNeedRM3;
    if (model == m_godEnt.get()) return bNeedRM4;
    return false;
}

void CBiology::Set2NeedRM(const DynamicEntity* model, bool bNeed) {
    if (!model) return;
    if (model == m_ent.get()) bNeedRM1 = bNeed;
    else if (model == m_revEnt.get()) bNeedRM2 = bNeed;
    else if (model == m_rideEnt.get()) bNeedRM3 = bNeed;
    else if (model == m_godEnt.get()) bNeedRM4 = bNeed;
}

void CBiology::SetMaterialEnable(DynamicEntity* model, ShaderType type, bool bEnable, const stage::Vector4& color,
                                 float fAlpha) {
    if (!model || !model->IsInited()) return;
    if (bEnable) {
        // A model already swapped goes back to its earlier material first, so swaps do not pile
        // up.
        if (Mapping2NeedRM(model)) model->RestoreMaterial(origSt);
        model->SetAlpha(fAlpha);
        model->SetColor(color);
        model->ApplyMaterial(type);
        Set2NeedRM(model, true);
        replaceSt = type;
        return;
    }
    // Only the latest swap can be undone: after enabling A and then B, disabling A does nothing
    // here, because replaceSt is B.
    if (!Mapping2NeedRM(model) || type != replaceSt) return;
    model->RestoreMaterial(origSt);
    if (origSt != ST_MAX) model->ApplyMaterial(origSt);
    Set2NeedRM(model, false);
}

void CBiology::SetMaterialEnable(ShaderType type, bool bEnable, const stage::Vector4& color, float fAlpha) {
    // Each step may change replaceSt; the four models are taken as they are now.
    const std::array<DynamicEntity*, 4> models{m_ent.get(), m_revEnt.get(), m_rideEnt.get(), m_godEnt.get()};
    for (DynamicEntity* m : models) SetMaterialEnable(m, type, bEnable, color, fAlpha);
}

void CBiology::SetMaterialEnable(ShaderType type, bool bEnable, float fAlpha) {
    SetMaterialEnable(type, bEnable, kBlack, fAlpha);
}

// Passing replaceSt itself makes the type test hold, so the flag of each model alone decides what
// is restored; colour and alpha are not read when disabling.
void CBiology::RestoreMaterial() { SetMaterialEnable(replaceSt, false, kWhite, 1.0f); }

void CBiology::RequestMaterial(DynamicEntity* model, ShaderType type) {
    if (!model) return;
    // The new kind becomes the base that later restores return to, so the model no longer counts
    // as swapped; origSt is one value for all four models.
    Set2NeedRM(model, false);
    model->ApplyMaterial(type);
    origSt = type;
}

// ---- actions ----

bool CBiology::SyncAction(const ActionPtr& action, bool bCombo, const std::shared_ptr<CSkillInfoRow>& row) {
    // The weapon and combo variants of red monsters and of the main role's
    // hero are chosen by those kinds; the base plays the plain action.
    if (action) MonsterActionVariant(*action, bCombo, row);
    return SyncAction(action);
}

bool CBiology::SyncAction(const ActionPtr& action, std::int32_t nPlayCnt, std::int32_t nEffectId) {
    // Only records the request; nothing is played in this call, and a null action is stored as it
    // is.
    m_pRepeat_Anim = action;
    m_nRepeat_PlayCnt = nPlayCnt;
    m_nRepeat_EffectID = nEffectId;
    return true;
}

bool CBiology::StopAction() {
    m_pRepeat_Anim.reset();
    m_nRepeat_PlayCnt = 0;
    DynamicEntity* m = m_revEnt ? m_revEnt.get() : m_ent.get();
    if (!m) return false;
    m->ResetAnimation();
    return true;
}

bool CBiology::SyncMoveAction(const ActionPtr& hold, const ActionPtr&) {
    // The speed is written into the shared action itself, so every other holder of that pointer
    // sees it.
    if (hold) hold->playSpeed = fSpeedRate;
    return SyncAction(hold, false, nullptr);
}

bool CBiology::SyncIdleAction(const ActionPtr& action) { return SyncAction(action, false, nullptr); }
bool CBiology::SyncEnterSceneJoyAction(const ActionPtr& action) { return SyncAction(action, false, nullptr); }
bool CBiology::SyncStandAction(const ActionPtr& action) { return SyncAction(action, false, nullptr); }

bool CBiology::SyncSitAction(const ActionPtr& action) {
    SyncHoldFlag(false);
    return SyncAction(action, false, nullptr);
}

bool CBiology::SyncDanceAction(const ActionPtr& action) {
    SyncHoldFlag(false);
    return SyncAction(action, false, nullptr);
}

void CBiology::SyncDieAction(const ActionPtr& action, bool bRestore) {
    if (bRestore) {
        SetMaterialEnable(ST_TOONYTRANSPARENT, false);
    } else {
        // For a disappearing time of 2 this is 1 / 2.01, about 0.498; the added 0.01 keeps a time
        // of 0 from dividing by zero and gives 100.
        SetMaterialEnable(ST_TOONYTRANSPARENT, true, kGreen, 1.0f / (fDisAppearTime + 0.01f));
    }
    SyncAction(action, false, nullptr);
    SyncHoldFlag(true);
}

void CBiology::AimBone(std::int32_t nPart, stage::SceneNode* bone) {
    const auto it = m_AimBones.find(nPart);
    // A bone already set may be replaced, even by null, which leaves the key in the map. Without
    // one, null is ignored.
    if (it != m_AimBones.end() && it->second) {
        it->second = bone;
        return;
    }
    if (bone) m_AimBones[nPart] = bone;
}

void CBiology::Strike(const ActionPtr& action) {
    if (!m_ent || !m_ent->IsInited()) return;
    for (const auto& [part, bone] : m_AimBones) m_ent->AttachComponentToBone(static_cast<eComponent>(part), bone);
    m_ent->SyncCallbackAction(action);
}

void CBiology::SyncHitPointOffPos(float fTime, float fDeltaTime, const HitPointFeedbackParam& param,
                                  const stage::Vector3& forward, float fStartTime, float fCountTime) {
    // The push lasts two seconds from its start: begun at 10, it still acts at 12 and stops after
    // that.
    if (fStartTime + 2.0f < fTime) return;
    // A zero count time would send the creature to an infinite position.
    if (!(fCountTime * fCountTime > 0.0f)) return;
    // A push of 8 over a count time of 0.5 gives 8 / 0.25 = 32; a frame of 0.02 then moves the
    // creature by 0.0004 * 32 = 0.0128 times forward.
    const float fForce = param.m_fForcePush / (fCountTime * fCountTime);
    SetPos(GetPos() + forward * (fDeltaTime * fDeltaTime * fForce));
}

// ---- animation points ----

void CBiology::ProcessSearchAnimFeedback(float fTime, float fDeltaTime, const std::string& strAction) {
    if (GlobleConfig::m_bLogAttackInfo) DebugCustom::LogWarning(strAction + "ProcessSearchAnimFeedback");
    ResetTarget();
    if (SelectRightTarget(fTime, fDeltaTime)) {
        FaceToLockTarget(m_Target);
    } else {
        DebugCustom::Log("需要扩大搜索范围并移动到攻击范围");
    }
}

void CBiology::ProcessOnShakeCameraFeedback(float, float, const std::string& strAction) {
    if (!IsMainRole()) return;
    const std::vector<std::string> parts = stage::Split(strAction, '|');
    // A shake point of the main role's animation holds the main camera's
    // followed position.
    GameMainCamera& camera = GameMainCamera::getSingleton();
    float fSpeed = 5.0f;
    if (strAction.find("ShakePointStart") != std::string::npos) {
        float fDistance = 0.5f;
        bool ok = parts.size() == 3;
        if (ok) {
            const float s = ParsedOr(parts[1], 5.0f, ok);
            const float d = ParsedOr(parts[2], 0.5f, ok);
            // Both numbers are taken or neither. ShakePointStart|8|0.3 gives speed 8 and distance
            // 0.3; with an unreadable last part the defaults 5 and 0.5 stay and the camera is
            // still held.
            if (ok) {
                fSpeed = s;
                fDistance = d;
            }
        }
        if (!ok) DebugCustom::LogWarning("震屏点字串错误");
        camera.FreezePlayerPos(true, fSpeed, fDistance);
    }
    if (strAction.find("ShakePointEnd") != std::string::npos) {
        bool ok = parts.size() == 2;
        if (ok) {
            const float s = ParsedOr(parts[1], fSpeed, ok);
            if (ok) fSpeed = s;
        }
        if (!ok) DebugCustom::LogWarning("震屏点字串错误 ");
        // Runs even for a malformed text, so a bad number cannot leave the camera held.
        camera.FreezePlayerPos(false, fSpeed, 0.0f);
    }
}

// ---- bound effects ----

namespace {

void BindTo(CBiology& creature, const std::shared_ptr<BindEffectObject>& effect, std::set<std::uint32_t>& listed,
            DynamicEntity* model) {
    if (!effect) return;
    const std::uint32_t uId = effect->GetUID();
    // A weak pointer keeps the event from holding the creature alive; once it is gone the handler
    // does nothing.
    std::weak_ptr<CBiology> weak = creature.weak_from_this();
    const bool added = GameEffectMgr::GetInstance().m_EffectDestoryEvent.Add(uId, [weak](std::uint32_t h) {
        if (const auto c = weak.lock()) c->OnEffectDestory(h);
    });
    if (!added) DebugCustom::LogError("BindEffect: effect " + std::to_string(uId) + " is bound twice");
    listed.insert(uId);
    // While the model is still loading the id is only listed; for m_setBindEffect, OnEntityLoaded
    // does the binding later.
    if (model && model->IsInited()) {
        const std::string* bone = effect->GetBindBoneName();
        effect->Bind(bone ? model->GetBind(*bone) : nullptr, model);
    }
}

}  // namespace

void CBiology::BindEffect(const std::shared_ptr<BindEffectObject>& effect) {
    BindTo(*this, effect, m_setBindEffect, m_ent.get());
}

void CBiology::PhotoBindEffect(const std::shared_ptr<BindEffectObject>& effect) {
    // Kept in its own set, so OnEntityLoaded does not move these effects from m_copyEnt to m_ent.
    BindTo(*this, effect, m_setCopyBindEffect, m_copyEnt.get());
}

void CBiology::OnEffectDestory(std::uint32_t uId) {
    m_setBindEffect.erase(uId);
    m_setCopyBindEffect.erase(uId);
    GameEffectMgr::GetInstance().m_EffectDestoryEvent.Remove(uId);
}
