// The bone entity's actions (legacy clips with a timed event callback, the
// animator) and its material override over the skinned mesh and the parts.

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/NameHash.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/render/Material.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/eAnimStateType.h"

// ---- actions ----

bool BoneEntity::HasAnimation(const std::string& strName) {
    // The node is checked before LegacyAnimation is asked, and a missing player counts as having
    // no clips, so an entity without a model answers false for every name.
    stage::ClipPlayer* legacy = m_Object.Get() != nullptr ? LegacyAnimation() : nullptr;
    return legacy != nullptr && legacy->State(strName) != nullptr;
}

bool BoneEntity::IsPlaying(const std::string& strName) {
    // Once an animator exists the legacy clips are not consulted, and only the state on layer 0 is
    // compared.
    if (stage::StateAnimator* animator = m_pAnimator.Get()) {
        const stage::AnimStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // A matching state at 0.4 counts as playing. One at 1.3 is clamped to 1.0 and does not, so
        // a state that has run through once is reported as finished.
        const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
        return info.shortNameHash == stage::NameHash(strName) && t < 1.0f;
    }
    stage::ClipPlayer* legacy = m_Object.Get() != nullptr ? LegacyAnimation() : nullptr;
    return legacy != nullptr && legacy->IsPlaying(strName);
}

bool BoneEntity::SyncAction(const ActionPtr& uAction) {
    if (!IsInited()) return false;
    // Legacy clips take precedence over the animator here, whereas SyncCallbackAction tries the
    // animator first.
    if (LegacyAnimation() != nullptr) return SynAnimationAction(uAction);
    return SynAnimatorAction(uAction, true);
}

// Callers may use uAction unchecked after a non-null answer, because a null action is refused here
// together with a missing helper, a missing animator and an inactive node.
stage::StateAnimator* BoneEntity::ActionAnimator(const ActionPtr& uAction) const {
    stage::StateAnimator* animator = m_pAnimator.Get();
    stage::SceneNode* obj = m_Object.Get();
    if (!m_pAnimatorControllerHelper || animator == nullptr || obj == nullptr || !obj->ActiveSelf() || !uAction)
        return nullptr;
    return animator;
}

void BoneEntity::DriveState(stage::StateAnimator& animator, int state, bool onlyInTransition) {
    // With onlyInTransition false the state is played on every call. With true it is forced only
    // while layer 0 is in transition, and otherwise the integer parameter alone tells the animator
    // what is wanted.
    if (!onlyInTransition || animator.IsInTransition(0)) {
        const stAnimStateInfo info = GlobleConfig::GetStateInfo(state);
        // A hash of -1 means there is no state to play directly; the integer below is still set.
        if (info.m_iStateHashID != -1) animator.Play(info.m_iStateHashID);
    }
    animator.SetInteger(AnimatorHasID::g_iStateHashID, state);
}

bool BoneEntity::SynAnimatorAction(const ActionPtr& uAction, bool) {
    stage::StateAnimator* animator = ActionAnimator(uAction);
    if (animator == nullptr) return false;
    const int state = GlobleConfig::GetActionParam(uAction->strFull().Value());
    // eAnimStateType_Max is the answer for a name without a state, and returning here leaves the
    // animator as it was.
    if (state == eAnimStateType_Max) return false;
    DriveState(*animator, state, false);
    return true;
}

void BoneEntity::FirePendingAction() {
    if (!m_uActionCallback) return;
    // The member is emptied before the callback runs, so a callback that starts another action can
    // arm a new event without losing it afterwards. The local pointer keeps the action alive
    // during the call.
    const ActionPtr pending = std::move(m_uActionCallback);
    m_uActionCallback.reset();
    if (pending->m_EventCallBack) pending->m_EventCallBack(*pending);
}

// The event time is a fraction of the clip: a length of 2.0 with eevttime_percent 0.5 gives a
// start time of 1.0. The passed time is reset because the same action object may be armed again.
// There is one pending slot, so callers fire the earlier event first.
void BoneEntity::ArmEvent(const ActionPtr& uAction, float length) {
    if (!uAction->m_EventCallBack) return;
    uAction->m_evtPassedTime = 0.0f;
    uAction->m_evtStartTime = length * uAction->eevttime_percent;
    m_uActionCallback = uAction;
    NoteUpdateWork();
}

bool BoneEntity::SynAnimationAction(const ActionPtr& uAction) {
    stage::ClipPlayer* legacy = IsInited() ? LegacyAnimation() : nullptr;
    if (legacy == nullptr || !uAction) return false;
    legacy->SetEnabled(true);
    // The earlier action's event is brought forward rather than lost when a new action cuts it
    // short. This happens even if the new clip turns out to be missing.
    FirePendingAction();
    const std::string& name = uAction->strFull().Value();
    stage::ClipState* state = legacy->State(name);
    // A missing clip falls back to the stand clip, which keeps its own wrap mode and speed. That
    // path arms no event and still returns true.
    if (state == nullptr) {
        if (legacy->State(GlobleConfig::s_strStand) == nullptr) return false;
        legacy->CrossFade(GlobleConfig::s_strStand, uAction->crosstime, stage::ClipPlayer::PlayMode::StopAll);
        return true;
    }
    // Wrap mode and speed live on the clip's state and outlast one play, so each action writes its
    // own before the fade.
    state->wrapMode = uAction->eMode;
    state->speed = uAction->playSpeed;
    legacy->CrossFade(name, uAction->crosstime, stage::ClipPlayer::PlayMode::StopAll);
    ArmEvent(uAction, state->Length());
    return true;
}

// Neither fires nor arms an event, and fades legacy clips with crosstime_callback instead of
// crosstime. The animator path goes through the virtual SynAnimatorAction, so a derived entity's
// own state lookup applies.
void BoneEntity::SyncCallbackAction(const ActionPtr& action) {
    if (m_Object.Get() == nullptr || !action) return;
    if (m_pAnimator) {
        SynAnimatorAction(action, true);
        return;
    }
    stage::ClipPlayer* legacy = LegacyAnimation();
    const std::string& name = action->strFull().Value();
    stage::ClipState* state = legacy != nullptr ? legacy->State(name) : nullptr;
    if (state == nullptr) return;
    state->wrapMode = action->eMode;
    state->speed = action->playSpeed;
    legacy->CrossFade(name, action->crosstime_callback, stage::ClipPlayer::PlayMode::StopAll);
}

bool BoneEntity::Update(float fTime, float fDTime) {
    if (!DynamicEntity::Update(fTime, fDTime)) return false;
    if (m_uActionCallback) {
        // The time is compared before it is advanced. With a start time of 0.5 and steps of 0.2,
        // three updates bring it to 0.6 and the fourth fires the event; even a start time of 0
        // waits for the second update.
        if (m_uActionCallback->m_evtPassedTime > m_uActionCallback->m_evtStartTime) FirePendingAction();
        else m_uActionCallback->m_evtPassedTime += fDTime;
    }
    return true;
}

// A pending event counts as work of its own, since only Update moves its time forward.
bool BoneEntity::HasUpdateWork() const { return DynamicEntity::HasUpdateWork() || m_uActionCallback != nullptr; }

// ---- material override ----

void BoneEntity::ApplyMaterial(ShaderType eType) {
    Entity::ApplyMaterial(eType);
    ApplySkinnedMaterial();
    ApplyAttachedMaterial();
}

void BoneEntity::ApplySkinnedMaterial() {
    stage::SkinnedRenderer* smr = m_SkinMeshRender.Get();
    if (smr == nullptr || smr->SharedMaterials().empty()) return;
    // Without a requested material the renderer's own one is recoloured in place. No originals are
    // saved on this path, so RestoreSkinnedMaterial will find nothing to put back.
    if (!m_curMatRequest) {
        if (const auto own = smr->GetMaterial()) ShaderManager::UpdateMaterial(*own, m_curMatTypeRequest, m_color, m_fAlpha);
        return;
    }
    // Saved once: a second request must not take the copies for the originals.
    if (!m_listOrignalSkinnedMat) m_listOrignalSkinnedMat = smr->SharedMaterials();
    std::vector<std::shared_ptr<stage::Material>> copies;
    for (const auto& original : *m_listOrignalSkinnedMat) {
        auto copy = MaterialSwap::CopyWithTexture(*m_curMatRequest, original.get());
        ShaderManager::UpdateMaterial(*copy, m_curMatTypeRequest, m_color, m_fAlpha);
        copies.push_back(std::move(copy));
    }
    smr->SetSharedMaterials(std::move(copies));
    m_curMatType = m_curMatTypeRequest;
}

void BoneEntity::ApplyAttachedMaterial() {
    // Slots that no longer hold a part are skipped. Each part keeps its own saved material, apart
    // from the skinned list above.
    for (eComponent slot : m_dynanmicAttachesCompleted) {
        if (Compenont* part = FindComponent(slot))
            part->ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
    }
}

void BoneEntity::RestoreMaterial(ShaderType shadertype) {
    Entity::RestoreMaterial(shadertype);
    RestoreSkinnedMaterial(shadertype);
    RestoreAttachedMaterial();
}

void BoneEntity::RestoreSkinnedMaterial(ShaderType shadertype) {
    stage::SkinnedRenderer* smr = m_SkinMeshRender.Get();
    if (smr == nullptr || !m_listOrignalSkinnedMat) return;
    // The copies were this renderer's alone; replacing them destroys them.
    smr->SetSharedMaterials(std::move(*m_listOrignalSkinnedMat));
    // Moving from the list does not empty the optional itself. Without the reset, a second restore
    // would hand the renderer a moved-from list.
    m_listOrignalSkinnedMat.reset();
    m_curMatType = shadertype;
}

void BoneEntity::RestoreAttachedMaterial() {
    for (eComponent slot : m_dynanmicAttachesCompleted) {
        if (Compenont* part = FindComponent(slot)) part->RestoreMaterial(m_curMatTypeRequest);
    }
}
