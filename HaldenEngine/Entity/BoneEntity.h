#pragma once
// The entity of a skinned model with a skeleton: it knows its bones by name,
// carries attachable parts (weapons in a hand or on the back, armour, wings)
// with their effects, moves parts between bones when striking, plays legacy
// clips with a timed event callback and applies material overrides to its
// skinned mesh and to every attached part.

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/Compenont.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/render/SkinnedRenderer.h"

class BoneEntity : public DynamicEntity {
public:
    // The parts' layer and the one their instances sit on under a bone.
    static constexpr std::int32_t kAttachLayer = 9;
    // Afterimages per baked clip.
    static inline std::int32_t m_iBakeFrame = 10;

    BoneEntity(std::uint32_t Handle, EntityInitNotify notify, eEntityType eType,
               std::shared_ptr<EntityBaseInfo> entityInfo);
    ~BoneEntity() override;

    // Null for the parts and slots without one.
    static const char* Bone2BoneName(eBone eBonePart);
    static const char* Attach2BoneName(eComponent eComponentPart);

    // ---- Entity and DynamicEntity overrides ----
    stage::Vector3 GetBindPos(const std::string& boneName) override;
    stage::SceneNode* GetBind(const std::string& boneName) override;
    bool Update(float fTime, float fDTime) override;
    // Also while an action's event waits for its time.
    bool HasUpdateWork() const override;
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void OnInited() override;
    void RestoreMaterial(ShaderType shadertype) override;
    void ApplyMaterial(ShaderType eType) override;
    void SyncCallbackAction(const ActionPtr& action) override;
    int UpdateComponent() override;
    bool HasAnimation(const std::string& strName) override;
    bool IsPlaying(const std::string& strName) override;
    bool SynAnimatorAction(const ActionPtr& uAction, bool bFromStart) override;
    bool SyncAction(const ActionPtr& uAction) override;
    void ChangeComponent(eComponent eComponentPart, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
                         const std::string& strBindBone) override;
    void RemoveComponent(eComponent eComponentPart) override;

    // ---- bones and parts ----
    using DynamicEntity::AttachComponentToBone;
    virtual bool AttachComponentToBone(eComponent eComponentPart, eBone eAimBone);
    virtual void FillMapBones();
    void SetRenderMesh(bool bRender) { m_bRenderMesh = bRender; }
    bool GetRenderMesh() const { return m_bRenderMesh; }
    void RemoveBone(const std::string& boneName) { m_mapBones.erase(boneName); }
    // Removes every bone-map entry that points at the node or a node under it.
    void RemoveBonesUnder(stage::SceneNode& root);
    eBone GetComponentBone(eComponent eComponentPart) const;
    Compenont* FindComponent(eComponent eComponentPart) const;
    bool DynamicComponentAssign(eBone eDestBone, Compenont* component);
    void StaticAttached(Compenont& component);
    bool DynanmicAttached(Compenont& component);
    // Under the bone with identity local placement.
    static void HangUnder(stage::SceneNode& node, stage::SceneNode& bone);

    // ---- actions ----
    bool SynAnimationAction(const ActionPtr& uAction);
    const ActionPtr& GetPendingAction() const { return m_uActionCallback; }

    // ---- material override ----
    void ApplySkinnedMaterial();
    void RestoreSkinnedMaterial(ShaderType shadertype);
    void ApplyAttachedMaterial();
    void RestoreAttachedMaterial();

    const std::list<eComponent>& GetAttachQueue() const { return m_dynanmicAttachesQuest; }
    const std::list<eComponent>& GetAttachedList() const { return m_dynanmicAttachesCompleted; }
    const std::map<std::string, stage::NodeRef>& GetMapBones() const { return m_mapBones; }
    stage::SkinnedRenderer* GetSkinMeshRender() const { return m_SkinMeshRender.Get(); }

    // When set, a loaded part does not activate the entity.
    bool HideParent = false;

protected:
    // The animator an action may drive now (a controller description, the
    // object active); else null.
    stage::StateAnimator* ActionAnimator(const ActionPtr& uAction) const;
    // "iState" takes the value; the state plays at once when its hash is
    // known, always or only while layer 0 is in a transition.
    static void DriveState(stage::StateAnimator& animator, int state, bool onlyInTransition);
    // Fires a pending callback action early.
    void FirePendingAction();
    // The event set-up of a legacy action on a state of that length.
    void ArmEvent(const ActionPtr& uAction, float length);
    // The part's instance under the bone on the attach layer, with the
    // entity's material request.
    void PlaceOnBone(Compenont& component, stage::SceneNode& inst, stage::SceneNode& bone);

    std::list<eComponent> m_dynanmicAttachesQuest;
    std::list<eComponent> m_dynanmicAttachesCompleted;
    std::map<eComponent, std::unique_ptr<Compenont>> m_components;
    stage::ComponentRef<stage::SkinnedRenderer> m_SkinMeshRender;
    std::map<std::string, stage::NodeRef> m_mapBones;
    std::optional<std::vector<std::shared_ptr<stage::Material>>> m_listOrignalSkinnedMat;
    // Afterimage trail: only its timing is kept; nothing names a clip to bake.
    float m_fBakeTime = 0.0f;
    float m_fBakeInterVal = 0.0f;
    float m_fBakeAccum = 0.0f;
    ActionPtr m_uActionCallback;
    bool m_bRenderMesh = true;

private:
    void ScalePhotoNode(stage::SceneNode& node);
};
