#pragma once
// The entity of every model that moves or animates: creatures, the main
// role, pets, carts, items on the ground, and through subclasses effects,
// sounds and skeletons. It keeps the record's placement in step with the
// scene object, holds placement back until the world scene counts as loaded
// (then the next update applies it), puts models on the ground by probing
// the floor, plays actions through the animator ("iState" takes the
// action's state number) or through legacy clips, binds its model under
// another entity's bone, scales particle effects of portrait copies and
// swaps its renderer's material for special looks.
//
// The record is written first by every setter, so queries and the
// placement at load always see the latest request.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/Entity.h"
#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Stage/anim/AnimStateInfo.h"
#include "Stage/math/Ray.h"
#include "Stage/scene/ComponentRef.h"

class AnimationAction;
// The part slots of skeleton entities (defined with them).
enum eComponent : std::int32_t;

namespace stage {
class ClipPlayer;
struct ControllerDescription;
class PhysicsBody;
class SurfaceRenderer;
}  // namespace stage

class DynamicEntity : public Entity {
public:
    using ActionPtr = std::shared_ptr<AnimationAction>;

    // Largest accepted gap between the floor found and the object's height.
    static inline float fHeightElapse = 1.0f;
    // The floor probe: straight down over this distance, on these layers.
    static constexpr float kFloorProbeLength = 15.0f;
    static constexpr std::uint32_t kFloorProbeMask = (1u << 8) | (1u << 11) | (1u << 12) | (1u << 30);
    static constexpr std::int32_t kModelLayer = 9;

    // Whether the world scene counts as loaded (false while the map
    // changes). The scene manager installs it; without one the scene counts
    // as loaded. The terrain height is the base's ground-height hook.
    using SceneLoaded = std::function<bool()>;
    static void SetSceneLoaded(SceneLoaded loaded) { s_sceneLoaded = std::move(loaded); }

    DynamicEntity(std::uint32_t Handle, EntityInitNotify notify, eEntityType eType,
                  std::shared_ptr<EntityBaseInfo> entityInfo);

    // ---- Entity overrides ----
    void SetPos(const stage::Vector3& vPos) override;
    void SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float fVerifyHeight) override;
    void SetRot(const stage::Rotation& vRot) override;
    void SetScale(const stage::Vector3& vScale) override;
    bool IsStaticEntity() override { return false; }
    bool Update(float fTime, float fDTime) override;
    // Update works while the entity waits for its object, a placement waits
    // for the scene, or an animator helper keeps the combo parameters.
    bool HasUpdateWork() const override;
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;
    void RestoreMaterial(ShaderType shadertype) override;
    void ApplyMaterial(ShaderType eType) override;

    // ---- further virtual operations, in slot order ----
    virtual void Bind(stage::SceneNode* bone, Entity* parentEntity);
    virtual bool AttachComponentToBone(eComponent eComponentPart, stage::SceneNode* aimBone);
    virtual void SyncCallbackAction(const ActionPtr& action);
    virtual int UpdateComponent();
    // Whether any model has a part waiting in its attach queue (a bone
    // model's): while none has, UpdateComponent does nothing on any model,
    // so a frame need not call it.
    static bool AnyComponentQueued() { return s_queuedComponents != 0; }
    virtual void SetPhotoScale(float fScale) { m_fPhotoScale = fScale; }
    virtual float GetPhotoScale() { return m_fPhotoScale; }
    virtual void SetPhotoEffectScale(float fScale);
    virtual bool HasAnimation(const std::string& strName);
    virtual bool IsPlaying(const std::string& strName);
    virtual bool SynAnimatorAction(const ActionPtr& uAction, bool bFromStart);
    virtual bool SyncAction(const ActionPtr& uAction);
    virtual bool AttachAnimation(const std::string& strAnimationName);
    virtual void ResetAnimation();
    virtual int GetAnimationsCount();
    virtual std::vector<std::string> GetAnimationNameList();
    virtual float GetAnimationClipTime(const std::string& strActionName);
    virtual void ChangeComponent(eComponent eComponentPart, const std::shared_ptr<Resource>& res,
                                 std::int32_t effectResId, const std::string& strBindBone);
    virtual void RemoveComponent(eComponent eComponentPart);

    // ---- placement ----
    // On the ground at (x, z), never below fHeight.
    void SetPos(float x, float z, float fHeight);
    // On the floor found under the object.
    void SetPosWithFloorHeight(float x, float z);
    // Uniform; a scale of exactly 1 changes only the record.
    void SetScale(float scale);
    void UpdatePos();
    void UpdateRot();
    void UpdateScale();

    // ---- animation ----
    bool HasAnimator() const;
    const stage::ControllerDescription* GetAnimatorController() const;
    const std::shared_ptr<AnimatorControllerHelper>& GetAnimatorControllerHelper() const {
        return m_pAnimatorControllerHelper;
    }
    void ParseAnimator() { LoadAnimatorControlResource(); }
    void LoadAnimatorControlResource();
    bool SynAnimationAction(const ActionPtr& uAction);
    float GetNormalizedTime(const std::string& name);
    void SetNormalizedTime(const std::string& name, float Time);
    stage::AnimStateInfo GetCurrentAnimatorStateInfo(int iLayerIdx) const;
    stage::AnimTransitionInfo GetCurrentAnimatorTransitionInfo(int iLayerIdx) const;
    stage::AnimTransitionInfo GetAnimatorTransitionInfo(int iLayerIdx) const;
    // The clips of the current state; none without an animator.
    std::optional<std::vector<std::string>> GetCurrentAnimClipState(int iLayerIdx) const;
    bool IsPlayingSameAnimClip(int iLayerIdx);
    int GetControllerLayerCount() const;
    void UpdateStateParam();
    void SynchronizeComboStateParam();

    // ---- look and physics ----
    void ApplyMaterial(const std::shared_ptr<stage::Material>& material, ShaderType type, stage::Vector4 color,
                       float alpha);
    stage::PhysicsBody* Simulation(bool b);

protected:
    // The parts waiting in every model's attach queue; moved only beside the
    // queue's own changes.
    static inline std::size_t s_queuedComponents = 0;

    stage::ClipPlayer* LegacyAnimation() const;
    bool SceneIsLoaded() const;
    // The object, when the record may reach it now; else null, and the part
    // whose flag is given stays pending.
    stage::SceneNode* Placeable(bool& pending);
    float TerrainHeight(float x, float z) const;
    bool ProbeFloor(const stage::Vector3& origin, float& height);
    void MoveObject(const stage::Vector3& pos);

    std::shared_ptr<AnimatorControllerHelper> m_pAnimatorControllerHelper;
    std::string m_strCurPlayingAnimClipName;
    stage::ComponentRef<stage::SurfaceRenderer> m_Render;
    std::shared_ptr<stage::Material> m_orgmat;
    float m_fPhotoScale = 1.0f;
    stage::Ray m_FloorRay;

private:
    void PlaceOnGround(EntityBaseInfo& info, stage::SceneNode& obj);
    void ScaleParticles(stage::SceneNode& obj, float fScale);

    static inline SceneLoaded s_sceneLoaded;
};
