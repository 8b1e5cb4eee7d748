// A creature's visual-script machines and the per-model state component
// that its states feed every frame.

#include "HaldenEngine/Entity/Entity.h"
#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/AnimatorSync.h"
#include "Stage/script/ScriptMachine.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Connects a creature to the script machines and state helper on its model. PrepareFsmData adds
// the components a monster or main role needs, then keeps references to them. The update methods
// pass state, time and movement on through the helper reference and do nothing while it is empty,
// so PrepareFsmData has to run first.
bool CarriesMachines(const Entity& model) {
    const eEntityType type = model.GetEntityType();
    return type == eDynamicEntity || type == eComponentEntity || type == eBoneEntity;
}

// A missing machine or template counts as a mismatch, so the caller adds the component.
bool HasTemplateNamed(const stage::ScriptMachine* fsm, const char* name) {
    return fsm && fsm->Template() && fsm->Template()->name == name;
}

}  // namespace

// Monsters and the main role get their own animator machine, sync component and helper where these
// are lacking; other creatures get only the helper. The references are taken after the adding, so
// they point to the new components. A model of another entity type leaves the old references
// untouched.
void CBiology::PrepareFsmData(Entity* model) {
    if (!model || !CarriesMachines(*model)) return;
    const char* wanted = nullptr;
    const char* path = nullptr;
    if (IsBaseMonster()) {
        wanted = "MonsterAnimatorSync";
        path = kMonsterAnimatorSyncPath;
    } else if (IsMainRole()) {
        wanted = "BiologyStateMachine";
        path = kMainRoleAnimatorSyncPath;
    }
    if (wanted) {
        // Compares the template name, not mere presence: a model carrying a machine with another
        // template still gets the wanted one.
        if (!HasTemplateNamed(model->GetAnimatorFSM(), wanted)) {
            model->AddFSMComponent(path, true);
            if (GlobleConfig::m_bLogResource) {
                const stage::SceneNode* obj = model->GetObject();
                DebugCustom::Log((obj ? obj->Name() : std::string()) + " created " + wanted +
                                 " fsm component ,it should be added from resource");
            }
        }
        if (!model->GetAnimatorFSMSync()) model->AddAnimatorFSMSync(true);
        if (!model->GetStateObjectHelper()) model->AddStateObjectHelper(true);
        // The model keeps the components it has just been given.
        model->LoadFsmData();
    }
    m_StateFSM = stage::ComponentRef<stage::ScriptMachine>(model->GetStateFSM());
    m_AnimatorFSM = stage::ComponentRef<stage::ScriptMachine>(model->GetAnimatorFSM());
    // The synchronisation component follows the machine of its own node.
    m_pAnimatorFSMSync = stage::ComponentRef<stage::AnimatorSync>(model->GetAnimatorFSMSync());
    // Reached with work to do mainly by creatures without a wanted template, as the branch above
    // has already added a helper.
    if (!model->GetStateObjectHelper()) {
        model->AddStateObjectHelper(true);
        model->LoadFsmData();
    }
    m_pBiologyObjectStateHelper = stage::ComponentRef<BiologyObjectHelper>(model->GetStateObjectHelper());
    m_bAddedStateFsmComponent = static_cast<bool>(m_StateFSM);
}

void CBiology::AddAnimatorFSMSync(Entity* model) {
    // Without an animator there is nothing to synchronise, and the earlier reference stays.
    if (!model || !model->GetAnimator()) return;
    m_pAnimatorFSMSync = stage::ComponentRef<stage::AnimatorSync>(model->AddAnimatorFSMSync(true));
}

void CBiology::LoadFsmAsset(const std::string& strPath, stage::ScriptMachine* fsm) {
    Entity::LoadFsmAsset(strPath, fsm, true);
}

BiologyObjectHelper* CBiology::GetBiologyObjectHelper() const { return m_pBiologyObjectStateHelper.Get(); }

// Needs the state machine as well as the helper. The helper gets a plain pointer and no share in
// the state, so the state's owner must keep it alive while the helper uses it.
void CBiology::UpdateStateVariables(const std::shared_ptr<ObjectState>& state) {
    BiologyObjectHelper* helper = m_pBiologyObjectStateHelper.Get();
    if (m_StateFSM && helper) helper->SetBiologyStateHelper(state.get());
}

// Looks the helper up anew on each call, as do the methods below, so a missing one just skips the
// update.
void CBiology::UpdateStateTime(float fTime, float fDeltaTime) {
    if (BiologyObjectHelper* helper = m_pBiologyObjectStateHelper.Get()) helper->UpdateTime(fTime, fDeltaTime);
}

void CBiology::UpdateTranslateData(const stage::Vector3& dir, float fSpeed, float fDistance) {
    if (BiologyObjectHelper* helper = m_pBiologyObjectStateHelper.Get()) helper->UpdateTranslateData(dir, fSpeed, fDistance);
}

void CBiology::UpdateMoveToPos(const stage::Vector3& pos, float fSpeed) {
    if (BiologyObjectHelper* helper = m_pBiologyObjectStateHelper.Get()) helper->UpdateMoveToPos(pos, fSpeed);
}

void CBiology::SetMoveSpeed(float fSpeed) {
    if (BiologyObjectHelper* helper = m_pBiologyObjectStateHelper.Get()) helper->SetMoveSpeed(fSpeed);
}

// The unnamed float is not passed on; the helper receives only the parameters, the direction and
// the hit type.
void CBiology::UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, const stage::Vector3& forward, float,
                                          eHitType hitType) {
    if (BiologyObjectHelper* helper = m_pBiologyObjectStateHelper.Get()) helper->UpdateHitPointFeedbackData(param, forward, hitType);
}
