// The dynamic entity's model: loading it with its renderer, animator and
// description, binding it under a bone, scaling the particles of portrait
// copies, the material override and the physics switch.

#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/render/Material.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Defines/eAnimStateType.h"

namespace {
constexpr int kAnimatorAlwaysAnimates = 0;
}

void DynamicEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    // The base runs first because everything below works on the object it leaves in m_Object.
    Entity::LoadGameObjectByRes(res);
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    SetLayer(kModelLayer);
    // The object's own mesh renderer; a skinned one is not it.
    auto* render = obj->GetComponent<stage::SurfaceRenderer>();
    // Asking for the base renderer type can also return a skinned one, hence the cast. The
    // reference is then left empty, and ApplyMaterial and RestoreMaterial change no material on
    // this model.
    m_Render = stage::ComponentRef<stage::SurfaceRenderer>(
        render != nullptr && dynamic_cast<stage::SkinnedRenderer*>(render) == nullptr ? render : nullptr);
    stage::StateAnimator* animator = obj->GetComponent<stage::StateAnimator>();
    // Assigned even when null, so that no reference to an earlier model's animator remains.
    m_pAnimator = stage::ComponentRef<stage::StateAnimator>(animator);
    if (animator == nullptr) return;
    if (m_bMeshOptimized) animator->cullingMode = kAnimatorAlwaysAnimates;
    if (animator->Controller() == nullptr) return;
    LoadAnimatorControlResource();
    // The same "no state" number that SynAnimatorAction refuses, so the model starts with no
    // action requested. Models whose controller lacks the parameter are skipped.
    if (m_pAnimatorControllerHelper && m_pAnimatorControllerHelper->HasAnimatorParam(AnimatorHasID::g_strState))
        animator->SetInteger(AnimatorHasID::g_iStateHashID, eAnimStateType_Max);
}

// ---- binding ----

void DynamicEntity::Bind(stage::SceneNode* bone, Entity* parentEntity) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    // Recorded so that releasing the parent hands this model back to its folder.
    if (parentEntity != nullptr && obj->Parent() != nullptr) parentEntity->AddChildRecord(obj, obj->Parent(), this);
    // From here on the parent is the bone, so the old parent has to be recorded before this line.
    obj->SetParent(bone, stage::Reparent::ResetLocal);
    stage::Placement& p = obj->GetPlacement();
    p.SetLocalPosition({0.0f, 0.0f, 0.0f});
    p.SetLocalScale({1.0f, 1.0f, 1.0f});
    p.SetLocalRotation(stage::Rotation::Identity());
    // The portrait scale goes to the particles, since the object's own scale has just been reset
    // to 1.
    if (m_fPhotoScale != 1.0f) SetPhotoEffectScale(m_fPhotoScale);
}

void DynamicEntity::SetPhotoEffectScale(float fScale) {
    stage::SceneNode* obj = m_Object.Get();
    if (fScale == 1.0f || obj == nullptr) return;
    ScaleParticles(*obj, fScale);
}

void DynamicEntity::ScaleParticles(stage::SceneNode& obj, float fScale) {
    std::vector<stage::ParticleEmitter*> systems;
    // The argument asks for inactive children too, so that effects switched on later are scaled as
    // well.
    if (obj.ChildCount() > 0) systems = obj.GetComponentsInChildren<stage::ParticleEmitter>(true);
    else if (auto* own = obj.GetComponent<stage::ParticleEmitter>()) systems.push_back(own);
    for (stage::ParticleEmitter* ps : systems) {
        stage::SceneNode* node = ps->Node();
        if (node == nullptr) continue;
        const bool wasActive = node->ActiveSelf();
        // The node is off while its emitter changes and comes back on only if it was on before, so
        // hidden effects stay hidden.
        node->SetActive(false);
        const bool billboard = node->GetComponent<stage::SurfaceRenderer>() != nullptr &&
                               ps->RenderMode() != stage::ParticleRenderMode::Mesh;
        if (billboard) {
            // Multiplies the current value: a size of 0.5 with a scale of 3 becomes 1.5. Stretched
            // particles also have their lifetime multiplied, from 2 to 6.
            ps->SetStartSize(ps->StartSize() * fScale);
            if (ps->RenderMode() == stage::ParticleRenderMode::Stretched)
                ps->SetStartLifetime(ps->StartLifetime() * fScale);
        } else {
            // Mesh particles, and nodes without a renderer, don't use the factor here. They get a
            // neutral local scale and one control component, which is not added twice.
            node->GetPlacement().SetLocalScale({1.0f, 1.0f, 1.0f});
            if (node->GetComponent<UIParticleSystemCtrl>() == nullptr) node->AddComponent<UIParticleSystemCtrl>();
        }
        if (wasActive) node->SetActive(true);
    }
}

// ---- material override ----

void DynamicEntity::ApplyMaterial(ShaderType eType) {
    Entity::ApplyMaterial(eType);
    // The requested material is read only after the base call, so a change made there is picked
    // up.
    ApplyMaterial(m_curMatRequest, eType, m_color, m_fAlpha);
}

void DynamicEntity::ApplyMaterial(const std::shared_ptr<stage::Material>& material, ShaderType type,
                                  stage::Vector4 color, float alpha) {
    stage::SurfaceRenderer* render = m_Render.Get();
    if (render == nullptr) return;
    // Asking for the original look takes the renderer's present material as the original. The
    // types then match, so the branch below only refreshes the colour and alpha and makes no copy.
    if (type == ST_ORIGIN) {
        m_curMatType = ST_ORIGIN;
        m_orgmat = render->SharedMaterial();
    }
    if (!material) return;
    // The same look again: the renderer's own material is updated in place, which keeps repeated
    // colour or alpha changes from building a new copy each time.
    if (type == m_curMatType) {
        if (const std::shared_ptr<stage::Material> own = render->GetMaterial())
            ShaderManager::UpdateMaterial(*own, type, color, alpha);
        return;
    }
    m_orgmat = render->SharedMaterial();
    // A private copy, so that the texture, colour and alpha set below don't reach other users of
    // the requested material.
    auto copy = std::make_shared<stage::Material>(*material);
    if (m_orgmat) {
        constexpr std::string_view main = stage::Material::kMainTexture;
        // The model keeps its own main texture under the new look. If only the texture's name is
        // available, the name is carried over.
        if (auto texture = m_orgmat->GetTexture(main)) copy->SetTexture(main, std::move(texture));
        else if (m_orgmat->HasTexture(main)) copy->SetTexture(main, m_orgmat->GetTextureName(main));
    }
    // Done before the handover, because the move below leaves copy empty.
    ShaderManager::UpdateMaterial(*copy, type, color, alpha);
    render->SetSharedMaterial(std::move(copy));
    m_curMatType = type;
}

// The argument is the type recorded as current afterwards. Nothing is changed on the renderer if
// no original is kept or that type is already current.
void DynamicEntity::RestoreMaterial(ShaderType shadertype) {
    Entity::RestoreMaterial(shadertype);
    stage::SurfaceRenderer* render = m_Render.Get();
    if (render == nullptr || !m_orgmat || shadertype == m_curMatType) return;
    m_curMatType = shadertype;
    // The replaced copy was this renderer's alone; dropping it destroys it.
    render->SetSharedMaterial(std::move(m_orgmat));
    // Guarantees that the kept original is gone, so a second restore does nothing.
    m_orgmat.reset();
}

// ---- physics ----

stage::PhysicsBody* DynamicEntity::Simulation(bool b) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return nullptr;
    auto* body = obj->GetComponent<stage::PhysicsBody>();
    // Created on first use, also when the simulation is being switched off, so the result is null
    // only without an object.
    if (body == nullptr) body = obj->AddComponent<stage::PhysicsBody>();
    if (b) {
        // The mass follows the box volume: 1 by 2 by 1 gives 0.02. Without a box the body keeps
        // its mass.
        if (const auto* box = obj->GetComponent<stage::BoxCollider>())
            body->mass = box->Size().x * box->Size().y * box->Size().z * 0.01f;
        body->useGravity = true;
        body->SetDetectCollisions(true);
        body->constraints = stage::body_constraints::kFreezeRotation;
        // Woken last, once gravity, collisions and constraints are set.
        body->WakeUp();
    } else {
        // Gravity and the rotation lock keep their settings; only collisions stop and the body
        // sleeps.
        body->SetDetectCollisions(false);
        body->Sleep();
    }
    return body;
}
