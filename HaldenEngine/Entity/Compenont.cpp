/*
 * Carries one attached part from resource request to instance, optional effect and teardown.
 * LoadComponentRes registers a callback; when it arrives, the owner attaches the part, shadows and
 * layer are set, and the effect is requested, to be hung on its named bone by OnEffectResLoaded.
 * Callbacks are bound to the bare this pointer, so each must be removed with the same slot it was
 * bound with before the part goes away. Teardown needs the nodes alive while bone entries and
 * materials are undone, so they are destroyed after that. The owner is a plain pointer that may be
 * null.
 */
#include "HaldenEngine/Entity/Compenont.h"

#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
constexpr std::int32_t kPartOwnerLayer = 19;
}

Compenont::Compenont(eComponent name, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
                     const std::string& strBindBone) {
    SetFrom(name, res);
    // An effect id of -1 means no effect, and the bone name is then left empty.
    if (effectResId != -1) {
        m_iEffectResId = effectResId;
        m_strBindBone = strBindBone;
    }
}

Compenont::~Compenont() {
    // A request still on its way must not reach a part that is gone.
    if (m_resource) m_resource->RemoveCallBackEvent(ResourceLoadedCallBack::Bind(this, &Compenont::OnComponentLoadedSlot));
    if (m_effectResource)
        m_effectResource->RemoveCallBackEvent(ResourceLoadedCallBack::Bind(this, &Compenont::OnEffectResLoaded));
}

void Compenont::SetFrom(eComponent name, const std::shared_ptr<Resource>& res) {
    m_eComponent = name;
    const ResInfo* info = res ? res->GetResInfo().get() : nullptr;
    // The kind is reset first, so a resource of another type, or none, leaves it unknown instead
    // of keeping the kind of an earlier fill.
    m_eComponentType = eComponentType_unknown;
    if (info != nullptr && info->iType == eRT_AttachCompenont) m_eComponentType = eComponentType_attach;
    if (info != nullptr && info->iType == eRT_SkinnedCompenont) m_eComponentType = eComponentType_skinned;
    m_uiResID = info != nullptr ? info->nResID : kNoResource;
}

void Compenont::LoadComponentRes(const std::shared_ptr<Resource>& res) {
    // Without resource info no load starts and m_resource keeps its value.
    if (!res || !res->GetResInfo()) return;
    m_resource = ResourceManagerFactory::LoadResource(
        res->GetResInfo(), ResourceLoadedCallBack::Bind(this, &Compenont::OnComponentLoadedSlot));
}

void Compenont::Restore(eComponent eComponentPart, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
                        const std::string& strBindBone) {
    if (res && res->GetResInfo() && res->GetResInfo()->iType == eRT_SkinnedCompenont)
        DebugCustom::LogError("ECT_attach Restore eRT_SkinnedCompenont");
    SetFrom(eComponentPart, res);
    // Overrides what SetFrom derived: a part refilled this way is treated as an attach part
    // whatever the resource's type, and a skinned one is only logged.
    m_eComponentType = eComponentType_attach;
    LoadComponentRes(res);
    if (effectResId != -1) {
        m_iEffectResId = effectResId;
        m_strBindBone = strBindBone;
    }
}

stage::SurfaceRenderer* Compenont::FindMeshRender() {
    stage::SceneNode* inst = m_attachGameObject.Get();
    auto* render = inst != nullptr ? inst->GetComponent<stage::SurfaceRenderer>() : nullptr;
    // A skinned renderer is also a surface renderer, so the lookup can return one. It is
    // discarded, which leaves m_MeshRender empty and makes the shadow and material steps skip this
    // part.
    if (dynamic_cast<stage::SkinnedRenderer*>(render) != nullptr) render = nullptr;
    m_MeshRender = stage::ComponentRef<stage::SurfaceRenderer>(render);
    return render;
}

stage::SceneNode* Compenont::EnsureInstance() {
    // Instantiates only when there is no instance yet, so repeated calls give the same node. The
    // answer is null while no resource is set.
    if (m_attachGameObject.Get() == nullptr && m_resource) {
        stage::SceneNode* inst = m_resource->Instantiate();
        m_attachGameObject = inst != nullptr ? inst->Ref() : stage::NodeRef();
    }
    return m_attachGameObject.Get();
}

void Compenont::OnComponentResLoaded(const std::shared_ptr<Resource>&) {
    if (BoneEntity* owner = m_parentEntity) {
        owner->StaticAttached(*this);
        if (stage::SurfaceRenderer* render = m_MeshRender.Get()) {
            const auto& record = owner->GetEntityBaseInfo();
            // A missing base info record switches both kinds of shadow off.
            render->SetCastShadows(record && record->m_bCastShadow);
            render->SetReceiveShadows(record && record->m_bReceShadow);
        }
        owner->SetLayer(kPartOwnerLayer);
        if (!owner->HideParent) owner->SetActive(true);
    }
    // The effect is requested even without an owner; in that case OnEffectResLoaded creates it but
    // finds no bone to hang it on.
    if (m_iEffectResId != -1) {
        m_effectResource = ResourceManagerFactory::LoadResource(
            static_cast<std::uint32_t>(m_iEffectResId), ResourceLoadedCallBack::Bind(this, &Compenont::OnEffectResLoaded));
    }
}

void Compenont::OnEffectResLoaded(const std::shared_ptr<Resource>& res) {
    // An existing effect is reused and only hung again, so a repeated call makes no duplicate.
    if (m_effectGameObject.Get() == nullptr) {
        // If the member is still empty, the delivered resource is kept, so that ReleaseResource
        // later has something to unload.
        if (!m_effectResource) m_effectResource = res;
        stage::SceneNode* inst = m_effectResource ? m_effectResource->Instantiate() : nullptr;
        m_effectGameObject = inst != nullptr ? inst->Ref() : stage::NodeRef();
    }
    stage::SceneNode* effect = m_effectGameObject.Get();
    stage::SceneNode* bone = m_parentEntity != nullptr ? m_parentEntity->GetBind(m_strBindBone) : nullptr;
    if (effect != nullptr && bone != nullptr) BoneEntity::HangUnder(*effect, *bone);
}

void Compenont::DropEffect() {
    stage::SceneNode* effect = m_effectGameObject.Get();
    if (effect == nullptr) return;
    // The owner's bone entries under the effect are removed while its nodes still exist;
    // afterwards they would refer to destroyed nodes.
    if (m_parentEntity != nullptr) m_parentEntity->RemoveBonesUnder(*effect);
    stage::World::GetInstance().DestroyImmediate(effect);
    m_effectGameObject.Reset();
}

// The slot must be the one bound when loading, or the callback stays registered. It is removed
// before the unload. Since res refers to the member itself, the final reset turns a second release
// into a no-op.
void Compenont::ReleaseResource(std::shared_ptr<Resource>& res,
                                void (Compenont::*slot)(const std::shared_ptr<Resource>&)) {
    if (!res) return;
    res->RemoveCallBackEvent(ResourceLoadedCallBack::Bind(this, slot));
    ResourceManagerFactory::UnLoadResource(res);
    res.reset();
}

void Compenont::OnEffectChange(std::int32_t effectResId, const std::string& strBindBone) {
    if (effectResId == m_iEffectResId) return;
    m_iEffectResId = effectResId;
    m_strBindBone = strBindBone;
    if (m_effectGameObject.Get() != nullptr) {
        DropEffect();
        ReleaseResource(m_effectResource, &Compenont::OnEffectResLoaded);
    }
    // Without an owner only the id and bone name are stored, and OnComponentResLoaded requests the
    // effect from them later.
    if (effectResId != -1 && m_parentEntity != nullptr) {
        m_effectResource = ResourceManagerFactory::LoadResource(
            static_cast<std::uint32_t>(effectResId), ResourceLoadedCallBack::Bind(this, &Compenont::OnEffectResLoaded));
    }
}

void Compenont::DropInstance() {
    stage::SceneNode* inst = m_attachGameObject.Get();
    if (inst != nullptr && m_parentEntity != nullptr) m_parentEntity->RemoveBonesUnder(*inst);
    // Must run while m_MeshRender is still set, because the restore goes through that renderer and
    // does nothing once the reference is cleared.
    RestoreMaterial(ST_MAX);
    // The renderers' material copies go with the instance.
    if (inst != nullptr) stage::World::GetInstance().DestroyImmediate(inst);
    m_attachGameObject.Reset();
    m_MeshRender = stage::ComponentRef<stage::SurfaceRenderer>();
}

void Compenont::ReleasePartResource() { ReleaseResource(m_resource, &Compenont::OnComponentLoadedSlot); }

// Instances go before the resources they were made from. The slot and the owner pointer are kept,
// so Restore can fill the same part again.
void Compenont::Clear() {
    DropEffect();
    DropInstance();
    ReleasePartResource();
    ReleaseResource(m_effectResource, &Compenont::OnEffectResLoaded);
    m_iEffectResId = -1;
    m_uiResID = kNoResource;
    m_strBindBone.clear();
}

void Compenont::ApplyMaterial(const std::shared_ptr<stage::Material>& material, ShaderType shadertype,
                              const stage::Vector4& color, float alpha) {
    if (stage::SurfaceRenderer* render = m_MeshRender.Get()) m_material.Apply(*render, material, shadertype, color, alpha);
}

void Compenont::RestoreMaterial(ShaderType shadertype) {
    if (stage::SurfaceRenderer* render = m_MeshRender.Get()) m_material.Restore(*render, shadertype);
}
