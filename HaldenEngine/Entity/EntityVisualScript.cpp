// The entity's components of the visual-scripting runtime: its state
// machines, their template, the creature-state helper and the animator
// synchronisation and root-motion proxy.

#include "HaldenEngine/Entity/Entity.h"

#include "HaldenEngine/Resource/ResPathName.h"
#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/anim/NameHash.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/AnimatorSync.h"
#include "Stage/script/RootMotionProxy.h"
#include "Stage/script/ScriptMachine.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Finds the component on the object and adds it only when it is missing and bAdd is set. The
// result is null without an object, or when the component is absent and bAdd is false.
template <class T>
T* GetOrAdd(stage::SceneNode* obj, bool bAdd) {
    if (obj == nullptr) return nullptr;
    T* c = obj->GetComponent<T>();
    if (c == nullptr && bAdd) c = obj->AddComponent<T>();
    return c;
}

}  // namespace

stage::ScriptMachine* Entity::AddFSMComponent(bool bAdd) { return GetOrAdd<stage::ScriptMachine>(m_Object.Get(), bAdd); }

// Calling this again for the same path is cheap: the existing machine is found, and LoadFsmAsset
// leaves a machine that already has a template alone.
stage::ScriptMachine* Entity::AddFSMComponent(const std::string& strPath, bool bAdd) {
    stage::ScriptMachine* fsm = AddFSMComponent(bAdd);
    if (fsm != nullptr) LoadFsmAsset(strPath, fsm, bAdd);
    return fsm;
}

void Entity::LoadFsmAsset(const std::string& strPath, stage::ScriptMachine* FSM, bool bAdd) {
    // With bAdd false this is a pure lookup, so a machine found that way never has a template put
    // on it.
    if (FSM == nullptr || FSM->Template() || strPath.empty() || !bAdd) return;
    EntityHooks::TemplatePtr tmpl;
    // A local version looks the template up by its full path, any other by the bare file name. A
    // hook that is not installed leaves the template null, and the machine then stays as it was.
    if (GlobleConfig::LocalVersion()) {
        if (s_hooks.templateAtPath) tmpl = s_hooks.templateAtPath(strPath);
    } else if (s_hooks.templateByName) {
        tmpl = s_hooks.templateByName(ResPathName::FileNameWithoutExtension(strPath));
    }
    if (tmpl) FSM->SetTemplate(std::move(tmpl));
}

// Finds or adds the helper through BiologyObjectHelper and prepares it on every successful call,
// including when it was already there. The camera-shake and time-scale parameters are passed as
// name hashes computed from the configured names.
BiologyObjectHelper* Entity::AddStateObjectHelper(bool bAdd) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return nullptr;
    BiologyObjectHelper* helper = BiologyObjectHelper::AddBilogyHelperObject(obj, bAdd);
    if (helper != nullptr) {
        helper->PrepareGameNeedData(obj, stage::NameHash(GlobleConfig::g_strCameraShakeParamName),
                                    stage::NameHash(GlobleConfig::g_strTimeScaleParamName));
    } else if (bAdd && !obj->Name().empty()) {
        DebugCustom::LogError(obj->Name() + " failed to add state helper ");
    }
    return helper;
}

stage::AnimatorSync* Entity::AddAnimatorFSMSync(bool bAdd) { return GetOrAdd<stage::AnimatorSync>(m_Object.Get(), bAdd); }

stage::RootMotionProxy* Entity::AddAnimatorFSMMoveProxy(bool bAdd) {
    return GetOrAdd<stage::RootMotionProxy>(m_Object.Get(), bAdd);
}

stage::ScriptMachine* Entity::GetStateFSM() const { return m_StateFSM.Get(); }

void Entity::SetStateFSM(stage::ScriptMachine* fsm) { m_StateFSM = stage::ComponentRef<stage::ScriptMachine>(fsm); }

stage::ScriptMachine* Entity::GetAnimatorFSM() const { return m_AnimatorFSM.Get(); }

stage::AnimatorSync* Entity::GetAnimatorFSMSync() const { return m_pAnimatorFSMSync.Get(); }

// Picks up the components the loaded object already carries and adds none, as every call here
// passes bAdd as false. Only dynamic, bone and component entities are handled; for other kinds the
// fields keep their values.
void Entity::LoadFsmData() {
    if (m_EntityType != eDynamicEntity && m_EntityType != eBoneEntity && m_EntityType != eComponentEntity) return;
    // The path plays no part here: with bAdd false, LoadFsmAsset returns before using it.
    m_AnimatorFSM = stage::ComponentRef<stage::ScriptMachine>(AddFSMComponent(std::string(), false));
    m_pBiologyObjectStateHelper = AddStateObjectHelper(false);
    // The synchronisation component follows the machine of its own node, so
    // handing it the machine needs no call here.
    m_pAnimatorFSMSync = stage::ComponentRef<stage::AnimatorSync>(AddAnimatorFSMSync(false));
}
