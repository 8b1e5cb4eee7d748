// The component entity's actions: weapon-specific animator states and
// legacy clips by action kind, with the weapon layer.

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Entity/ComponentEntity.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/eAnimStateType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

const std::string kWeaponState = "end";
const std::string kWeaponBone = "Bip001 Spine1";

// The node's path below the root, as a clip player names its transforms.
std::string PathBelow(const stage::SceneNode& root, const stage::SceneNode& node) {
    // Built from the node upwards, leaving out the root's name: for B under A under the root the
    // result is "A/B". If the root is not among the ancestors, the walk goes on to the topmost
    // node.
    std::string path = node.Name();
    for (const stage::SceneNode* n = node.Parent(); n != nullptr && n != &root; n = n->Parent())
        path = n->Name() + "/" + path;
    return path;
}

}  // namespace

void ComponentEntity::ResetAnimation() {
    stage::SceneNode* obj = m_Object.Get();
    stage::ClipPlayer* legacy = obj != nullptr ? LegacyAnimation() : nullptr;
    if (legacy == nullptr) return;
    legacy->Stop();
    // The player stays disabled until SynAnimationAction enables it for the next clip.
    legacy->SetEnabled(false);
    stage::ClipState* weapon = legacy->State(kWeaponState);
    if (weapon == nullptr) return;
    // On a layer of its own the clip is left alone by fades that stop only their own layer. If the
    // spine bone is missing, the layer is still set but no mixing transform is added.
    weapon->layer = kWeaponLayer;
    if (stage::SceneNode* spine = GetBind(kWeaponBone)) legacy->AddMixingTransform(kWeaponState, PathBelow(*obj, *spine), true);
}

bool ComponentEntity::SyncAction(const ActionPtr& uAction) {
    if (!IsInited()) return false;
    // The earlier event fires before the new action is looked at, even if that action is null or
    // has no matching state.
    FirePendingAction();
    if (m_pAnimator) return SynAnimatorAction(uAction, true);
    return SynAnimationAction(uAction);
}

bool ComponentEntity::SynAnimatorAction(const ActionPtr& uAction, bool) {
    stage::StateAnimator* animator = ActionAnimator(uAction);
    if (animator == nullptr) return false;
    std::string name = uAction->strFull().Value();
    // With full name "run", weapon "sword" and suffix "2" the lookup uses "runsword_2". Without a
    // weapon the suffix is ignored and "run" is used.
    if (!uAction->strWeapon().Value().empty()) {
        name += uAction->strWeapon().Value();
        if (!uAction->strCombSuffix().Value().empty()) name += "_" + uAction->strCombSuffix().Value();
    }
    int state = GlobleConfig::GetActionParam(name);
    // An unknown combined name falls back to the value the action carries itself, and the call
    // fails only if that is eAnimStateType_Max too.
    if (state == eAnimStateType_Max) state = uAction->CombTransValue();
    if (state == eAnimStateType_Max) return false;
    // Passing true forces the state only during a transition; otherwise the animator gets just the
    // integer parameter.
    DriveState(*animator, state, true);
    return true;
}

bool ComponentEntity::MissingState(const ActionPtr& uAction) const {
    const std::string& full = uAction->strFull().Value();
    if (full != "NULL") DebugCustom::LogError(full + " animation not found ");
    return false;
}

bool ComponentEntity::SynAnimationAction(const ActionPtr& uAction) {
    if (!uAction) return false;
    stage::ClipPlayer* legacy = m_Object.Get() != nullptr ? LegacyAnimation() : nullptr;
    using Mode = stage::ClipPlayer::PlayMode;
    switch (uAction->eType) {
        case EAT_upperlower:
        case EAT_upper: {
            if (legacy == nullptr) return false;
            legacy->SetEnabled(true);
            stage::ClipState* upper = legacy->State(uAction->strUpper().Value());
            stage::ClipState* lower = uAction->eType == EAT_upperlower ? legacy->State(uAction->strLower().Value()) : nullptr;
            // Both halves are checked before either is touched, so a missing lower clip cannot
            // leave the upper one playing alone.
            if (upper == nullptr || (uAction->eType == EAT_upperlower && lower == nullptr)) return MissingState(uAction);
            upper->wrapMode = uAction->eMode;
            if (lower != nullptr) {
                lower->wrapMode = uAction->eMode;
                // The lower clip must fade first: its StopAll would also stop an upper clip
                // started before it. The upper clip then stops only its own layer. For EAT_upper
                // there is no lower clip, so clips on other layers keep running.
                legacy->CrossFade(lower->name, uAction->crosstime, Mode::StopAll);
            }
            legacy->CrossFade(upper->name, uAction->crosstime, Mode::StopSameLayer);
            // The event is timed by the upper clip, even when the lower one has another length.
            ArmEvent(uAction, upper->Length());
            return true;
        }
        case EAT_full: {
            // A full action without a clip player counts as done, while the upper kinds above
            // answer false.
            if (legacy == nullptr) return true;
            legacy->SetEnabled(true);
            stage::ClipState* full = legacy->State(uAction->strFull().Value());
            if (full == nullptr) return MissingState(uAction);
            full->wrapMode = uAction->eMode;
            full->speed = uAction->playSpeed;
            legacy->CrossFade(full->name, uAction->crosstime, Mode::StopAll);
            ArmEvent(uAction, full->Length());
            return true;
        }
        default:
            // Other kinds start no clip. The player ends up enabled only if the mode is ping-pong
            // and it was disabled before, so repeating such an action switches it off again.
            if (legacy != nullptr) legacy->SetEnabled(uAction->eMode == stage::ClipState::kPingPong && !legacy->Enabled());
            return true;
    }
}
