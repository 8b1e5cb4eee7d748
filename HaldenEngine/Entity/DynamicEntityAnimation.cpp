// The dynamic entity's animation: the animator path (the action's state
// number into "iState"), the legacy clip path, clip lengths and names, and
// the combo upkeep of each frame.

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/AnimationClipManager.h"
#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Animation/CLocalAnimationHelperPosition.h"
#include "HaldenEngine/Animation/CLocalAnimationHelperRotation.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// Whether an animator state is the one of that name: its full path, its
// short name, or the path under the base layer, where the stand-in animator
// keeps the states of sub-machines ("ComboAttack1.attack02").
bool IsNamed(const stage::AnimStateInfo& info, const std::string& name) {
    const std::int32_t h = stage::NameHash(name);
    // A state in a sub-machine has the short name "attack02" alone, so "ComboAttack1.attack02"
    // matches only by full path, once the base layer's name and a dot stand in front.
    return info.fullPathHash == h || info.shortNameHash == h ||
           info.fullPathHash == stage::NameHash(GlobleConfig::g_strBaseLayerName + "." + name);
}

}  // namespace

// Looked up on each call rather than kept, so a player added by AttachAnimation is found at once.
// Null without an object or a player.
stage::ClipPlayer* DynamicEntity::LegacyAnimation() const {
    stage::SceneNode* obj = m_Object.Get();
    return obj ? obj->GetComponent<stage::ClipPlayer>() : nullptr;
}

bool DynamicEntity::HasAnimator() const { return static_cast<bool>(m_pAnimator); }

const stage::ControllerDescription* DynamicEntity::GetAnimatorController() const {
    return m_pAnimator ? m_pAnimator->Controller() : nullptr;
}

void DynamicEntity::LoadAnimatorControlResource() {
    stage::StateAnimator* animator = m_pAnimator.Get();
    // An early return leaves any helper from before in place.
    if (animator == nullptr || animator->Controller() == nullptr) return;
    m_pAnimatorControllerHelper =
        AnimatorControllerHelperManager::GetInstance().GetAnimatorCtrlCfgByName(animator->controllerName, animator);
    // Having a helper makes HasUpdateWork true, so the entity must be announced to the update walk
    // now.
    if (m_pAnimatorControllerHelper) NoteUpdateWork();
}

// ---- playing actions ----

bool DynamicEntity::SyncAction(const ActionPtr& uAction) {
    // The animator takes precedence: when one exists and its path refuses the action, the legacy
    // clips are not tried.
    if (!IsInited() || !uAction) return false;
    if (m_pAnimator) return SynAnimatorAction(uAction, true);
    if (LegacyAnimation() != nullptr) return SynAnimationAction(uAction);
    return false;
}

// The second argument is ignored. True means the state number was handed to the animator, not that
// the state has been reached. An inactive object is refused.
bool DynamicEntity::SynAnimatorAction(const ActionPtr& uAction, bool) {
    stage::StateAnimator* animator = m_pAnimator.Get();
    stage::SceneNode* obj = m_Object.Get();
    if (!m_pAnimatorControllerHelper || animator == nullptr || obj == nullptr || !obj->ActiveSelf() || !uAction)
        return false;
    const int state = GlobleConfig::GetActionParam(uAction->strFull().Value());
    // eAnimStateType_Max stands for "no state" here, so an action that maps to it leaves the
    // animator untouched.
    if (state == eAnimStateType_Max) return false;
    if (animator->IsInTransition(0)) {
        // Cut the running transition short: the new state plays at once.
        const stAnimStateInfo info = GlobleConfig::GetStateInfo(state);
        // A hash of -1 marks a state that can't be played directly; the running transition then
        // goes on and only the parameter below changes.
        if (info.m_iStateHashID != -1) animator->Play(info.m_iStateHashID);
    }
    // Set after a direct Play too, so that the parameter names the state being played.
    animator->SetInteger(AnimatorHasID::g_iStateHashID, state);
    return true;
}

bool DynamicEntity::SynAnimationAction(const ActionPtr& uAction) {
    stage::ClipPlayer* legacy = LegacyAnimation();
    if (legacy == nullptr || !uAction) return false;
    // ResetAnimation switches the player off, so the next action has to switch it on again.
    if (!legacy->Enabled()) legacy->SetEnabled(true);
    const std::string& name = uAction->strFull().Value();
    stage::ClipState* state = legacy->State(name);
    // The clip must have been added beforehand, for instance by AttachAnimation; this method loads
    // nothing.
    if (state == nullptr) return false;
    // Mode and speed belong to the player's clip state, so they stay until another action with
    // this clip overwrites them. They are set before the fade starts.
    state->wrapMode = uAction->eMode;
    state->speed = uAction->playSpeed;
    legacy->CrossFade(name, uAction->crosstime, stage::ClipPlayer::PlayMode::StopAll);
    return true;
}

// True means the object has a legacy player, not that the clip was found: a name the clip manager
// doesn't know still returns true.
bool DynamicEntity::AttachAnimation(const std::string& strAnimationName) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return false;
    stage::ClipPlayer* legacy = LegacyAnimation();
    if (legacy == nullptr) {
        legacy = obj->AddComponent<stage::ClipPlayer>();
        // The two helpers are added only along with a new player, and each only if the object
        // lacks it. An object that already had a player is left as it is.
        if (!obj->GetComponent<CLocalAnimationHelperPosition>()) obj->AddComponent<CLocalAnimationHelperPosition>();
        if (!obj->GetComponent<CLocalAnimationHelperRotation>()) obj->AddComponent<CLocalAnimationHelperRotation>();
    }
    // A name already present is skipped, so repeated calls neither fetch nor add the clip twice.
    if (legacy->State(strAnimationName) == nullptr) {
        if (auto clip = AnimationClipManager::GetInstance().GetAnimationClip(strAnimationName))
            legacy->AddClip(*clip, strAnimationName);
    }
    return true;
}

void DynamicEntity::ResetAnimation() {
    stage::ClipPlayer* legacy = IsInited() ? LegacyAnimation() : nullptr;
    if (legacy == nullptr) return;
    legacy->Stop();
    legacy->SetEnabled(false);
}

// Counts legacy clips only; an entity driven by an animator alone gives 0.
int DynamicEntity::GetAnimationsCount() {
    stage::ClipPlayer* legacy = LegacyAnimation();
    return legacy ? legacy->GetClipCount() : 0;
}

std::vector<std::string> DynamicEntity::GetAnimationNameList() {
    std::vector<std::string> names;
    if (m_pAnimator) {
        // An animator without a helper gives an empty list; the legacy names are not used in its
        // place.
        if (m_pAnimatorControllerHelper) m_pAnimatorControllerHelper->GetAllStateNames(names);
    } else if (stage::ClipPlayer* legacy = LegacyAnimation()) {
        names = legacy->Names();
    }
    return names;
}

// Zero covers several cases: not yet inited, no helper, no player or an unknown clip. Callers
// can't tell them apart by the result.
float DynamicEntity::GetAnimationClipTime(const std::string& strActionName) {
    if (!IsInited()) return 0.0f;
    if (m_pAnimator)
        return m_pAnimatorControllerHelper ? m_pAnimatorControllerHelper->GetStateActionLength(strActionName) : 0.0f;
    stage::ClipPlayer* legacy = LegacyAnimation();
    const stage::ClipState* state = legacy ? legacy->State(strActionName) : nullptr;
    return state ? state->Length() : 0.0f;
}

float DynamicEntity::GetNormalizedTime(const std::string& name) {
    if (!IsPlaying(name)) return 0.0f;
    stage::ClipPlayer* legacy = LegacyAnimation();
    const stage::ClipState* state = legacy ? legacy->State(name) : nullptr;
    return state ? state->NormalizedTime() : 0.0f;
}

void DynamicEntity::SetNormalizedTime(const std::string& name, float Time) {
    if (!IsPlaying(name)) return;
    stage::ClipPlayer* legacy = LegacyAnimation();
    // Turns the fraction into clip time: 0.5 on a clip of length 2.4 gives 1.2.
    if (stage::ClipState* state = legacy ? legacy->State(name) : nullptr)
        state->time = static_cast<double>(Time) * state->Length();
}

// ---- what the animator reports ----

stage::AnimStateInfo DynamicEntity::GetCurrentAnimatorStateInfo(int iLayerIdx) const {
    return m_pAnimator ? m_pAnimator->GetCurrentAnimatorStateInfo(iLayerIdx) : stage::AnimStateInfo{};
}

stage::AnimTransitionInfo DynamicEntity::GetCurrentAnimatorTransitionInfo(int iLayerIdx) const {
    return GetAnimatorTransitionInfo(iLayerIdx);
}

stage::AnimTransitionInfo DynamicEntity::GetAnimatorTransitionInfo(int iLayerIdx) const {
    return m_pAnimator ? m_pAnimator->GetAnimatorTransitionInfo(iLayerIdx) : stage::AnimTransitionInfo{};
}

std::optional<std::vector<std::string>> DynamicEntity::GetCurrentAnimClipState(int iLayerIdx) const {
    // No animator is kept distinct from an empty clip list; IsPlayingSameAnimClip relies on the
    // difference.
    if (!m_pAnimator) return std::nullopt;
    return m_pAnimator->GetCurrentClipNames(iLayerIdx);
}

// Reports a change once and remembers it: with "idle" remembered and "run" playing alone, the
// first call returns false and stores "run", and the next returns true. One name is kept for the
// entity, whatever layer is asked about. Without an animator nothing counts as changed.
bool DynamicEntity::IsPlayingSameAnimClip(int iLayerIdx) {
    const auto clips = GetCurrentAnimClipState(iLayerIdx);
    if (!clips) return true;
    for (const std::string& name : *clips) {
        if (name != m_strCurPlayingAnimClipName) {
            m_strCurPlayingAnimClipName = name;
            return false;
        }
    }
    return true;
}

int DynamicEntity::GetControllerLayerCount() const { return m_pAnimator ? m_pAnimator->LayerCount() : 0; }

// ---- combo upkeep ----

void DynamicEntity::UpdateStateParam() {
    if (!m_pAnimatorControllerHelper ||
        !m_pAnimatorControllerHelper->HasAnimatorParam(std::string(AnimatorControllerHelper::g_strComboxParm)))
        return;
    // Runs on each visit while layer 0 is in transition, so the combo flag and the helper's combo
    // point stay cleared until the transition ends.
    if (stage::StateAnimator* animator = m_pAnimator.Get(); animator && animator->IsInTransition(0)) {
        if (m_GameObjectHelper != nullptr && m_GameObjectHelper->IsComboPointStarted())
            m_GameObjectHelper->SetComboPointStart(false);
        animator->SetBool(AnimatorHasID::g_strComboxParmHashID, false);
    }
    // Called in either case; outside a transition it returns without effect.
    SynchronizeComboStateParam();
}

// Repeats the checks of UpdateStateParam because it is public and can be called on its own.
void DynamicEntity::SynchronizeComboStateParam() {
    stage::StateAnimator* animator = m_pAnimator.Get();
    if (animator == nullptr || !m_pAnimatorControllerHelper || !animator->IsInTransition(0) ||
        !m_pAnimatorControllerHelper->HasAnimatorParam(AnimatorHasID::g_strState))
        return;
    // The combo flag can carry the graph into the next attack without a new action having set the
    // state number. Reading the state being entered, not the current one, lets the number follow
    // during the transition. Other target states leave it alone.
    const stage::AnimStateInfo next = animator->GetNextAnimatorStateInfo(0);
    if (IsNamed(next, GlobleConfig::g_strStateAttack02))
        animator->SetInteger(AnimatorHasID::g_iStateHashID, eAnimStateType_Attack2);
    else if (IsNamed(next, GlobleConfig::g_strStateAttack03))
        animator->SetInteger(AnimatorHasID::g_iStateHashID, eAnimStateType_Attack3);
}

// ---- what skeleton entities fill in ----

bool DynamicEntity::AttachComponentToBone(eComponent, stage::SceneNode*) { return false; }
void DynamicEntity::SyncCallbackAction(const ActionPtr&) {}
int DynamicEntity::UpdateComponent() { return 0; }
bool DynamicEntity::HasAnimation(const std::string&) { return false; }
// Until a subclass overrides this, GetNormalizedTime returns 0 and SetNormalizedTime does nothing.
bool DynamicEntity::IsPlaying(const std::string&) { return false; }
void DynamicEntity::ChangeComponent(eComponent, const std::shared_ptr<Resource>&, std::int32_t, const std::string&) {}
void DynamicEntity::RemoveComponent(eComponent) {}
