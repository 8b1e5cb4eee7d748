#pragma once
// The base of every model placed in the world. An entity is made from a
// record shared with its creator, requests its resource on its first update,
// makes its scene object when the resource arrives (always later, from the
// resource managers' frame work), hangs it under its kind's folder and tells
// the creator through the init notification. The manager owns entities and
// calls the per-frame operations; creators keep only the handle.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityHooks.h"
#include "HaldenEngine/Entity/EntityNotify.h"
#include "HaldenEngine/Entity/eEntityType.h"
#include "HaldenEngine/Scene/ShaderType.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"

class BiologyObjectHelper;
class Resource;

namespace stage {
class AnimatorSync;
class Collider;
class Material;
class PathFollower;
class RenderTarget;
class RootMotionProxy;
class ScriptMachine;
class StateAnimator;
class WalkerController;
}  // namespace stage

// Line-aligned: what a standing creature's frame reads of its model (the
// object, the base info, the helper, the notice) shares the object's first
// cache line with the table pointer.
class alignas(64) Entity {
protected:
    // ---- first, on the object's first line: what a standing creature's
    // frame reads of its model every frame
    stage::NodeRef m_Object;
    std::shared_ptr<EntityBaseInfo> m_EntityBaseInfo;
    GameObjectHelper* m_GameObjectHelper = nullptr;
    bool m_bNotified = false;

public:
    // The child bound under this entity's object and the parent it had.
    struct childRecord {
        stage::NodeRef parent;
        // The child's entity, by handle too: it may be deleted before this
        // one, and is then no longer asked anything.
        Entity* ent = nullptr;
        std::uint32_t entHandle = 0;
        // The child itself, so one destroyed since is seen as gone.
        stage::NodeRef child;
    };

    Entity(std::uint32_t Handle, EntityInitNotify notify, eEntityType entityType,
           std::shared_ptr<EntityBaseInfo> entityInfo);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // ---- virtual operations, in slot order ----
    virtual void ReAlive(std::uint32_t uNewHandle, std::shared_ptr<EntityBaseInfo> info, Entity* entSleepObj);
    virtual void SetActive(bool bActive);
    virtual void SetReceShadow(bool bRece);
    virtual void SetCastShadow(bool bCaster);
    virtual stage::Vector3 GetBindPos(const std::string& boneName);
    virtual stage::SceneNode* GetBind(const std::string& boneName);
    virtual stage::Vector3 GetScale();
    virtual void SetPos(const stage::Vector3& vPos) = 0;
    virtual void SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float fVerifyHeight) = 0;
    virtual void SetRot(const stage::Rotation& vRot) = 0;
    virtual void SetScale(const stage::Vector3& vScale) = 0;
    virtual bool IsStaticEntity();
    virtual bool PreUpdate(float fTime, float fDTime);
    virtual bool Update(float fTime, float fDTime);
    virtual bool LateUpdate(float fTime, float fDTime);
    virtual void OnDestroy();
    virtual void Destroy();
    virtual void LoadGameObjectByRes(const std::shared_ptr<Resource>& res);
    virtual void UpdateEntityInfo(const std::shared_ptr<Resource>& res);
    virtual void OnInited();
    virtual void RestoreMaterial(ShaderType shadertype);
    virtual void ApplyMaterial(ShaderType eType);
    // Whether the next Update could do anything. A kind that is not sure
    // answers true (the default); one whose Update is only the base's
    // answers WaitsForLoad(), so its manager may skip its walk. A kind that
    // answers from its own state calls NoteUpdateWork() beside each change
    // that makes it true.
    virtual bool HasUpdateWork() const;

    // ---- seams filled by the layers that own the work ----
    static EntityHooks& Hooks() { return s_hooks; }
    // Tests only: every slot empty.
    static void ResetHooks() { s_hooks = EntityHooks{}; }
    using GroundHeight = std::function<float(float x, float z)>;
    static void SetGroundHeight(GroundHeight height) { s_hooks.groundHeight = std::move(height); }
    using EffectStopper = std::function<void(Entity& effect)>;
    static void SetEffectStopper(EffectStopper stop) { s_hooks.stopEffect = std::move(stop); }

    // Trigger hooks the object's helper calls; nothing in the entities sets them.
    std::function<void(stage::Collider* other)> evtIn;
    std::function<void(stage::Collider* other)> evtOut;

    // ---- notifications ----
    void AddInitNotify(EntityInitNotify notify);
    // The manager puts a new creator's notification in place of the old ones.
    void ReplaceInitNotify(EntityInitNotify notify);
    void AddDestroyNofity(EntityDestroyNotify noti);
    // Each removes the last entry equal to the one given (its copy, or the
    // same member function of the same object); nothing when none is.
    void RemoveNotify(const EntityInitNotify& notify);
    void RemoveDestroyNofity(const EntityDestroyNotify& noti);
    void ClearNotifies();

    // The resource managers' callback.
    void OnResourceLoaded(const std::shared_ptr<Resource>& res);

    // ---- queries ----
    bool IsInited() const { return static_cast<bool>(m_Object); }
    bool IsActive() const { return m_bActive; }
    // A count that moves whenever an entity is shown or hidden, or a static
    // one is made or released: a pass over static entities that changed
    // nothing may skip its next walk while the count stands.
    static std::uint64_t Changes() { return s_changes; }
    static void NoteChange() { ++s_changes; }
    // A count that moves whenever an entity out of its manager's update
    // list gains work (a placement left for the scene, an animator helper,
    // an action event armed, particles driven by hand) or a kind's live set
    // changes: the managers' walks of the listed entities alone, and the
    // registry's skip of managers with none listed, stand while it stands.
    static std::uint64_t UpdateWorkStamp() { return s_updateWork; }
    static void NoteLiveSetChange() { ++s_updateWork; }
    // Called by the scene wherever its answer to the dynamic entities'
    // SceneLoaded may have turned true: the entities whose placement waits
    // for a loaded scene join their manager's walk again.
    static void NoteSceneLoadStep() { ++s_updateWork; }
    // Beside each change that may make HasUpdateWork() true; free while the
    // entity is listed already.
    void NoteUpdateWork() {
        if (!m_bUpdateListed) ++s_updateWork;
    }
    // Set by the manager's update walk: whether the entity stays in its
    // list of entities with work.
    void SetUpdateListed(bool bListed) { m_bUpdateListed = bListed; }
    bool IsUpdateListed() const { return m_bUpdateListed; }
    bool IsNotified() const { return m_bNotified; }
    // The object's first cache line asked for ahead of a read (NodeRef::Prefetch).
    void PrefetchObject() const { m_Object.Prefetch(); }
    float GetDownLoadProcess() const { return m_fEntityInitProcess; }
    stage::SceneNode* GetObject() const { return m_Object.Get(); }
    stage::SceneNode* GetRootNode() const { return m_RootNode.Get(); }
    stage::StateAnimator* GetAnimator() const;
    stage::WalkerController* GetCharacterCtrl() const;
    stage::PathFollower* GetNavAgent() const;
    GameObjectHelper* GetObjectHelper() const { return m_GameObjectHelper; }
    bool IsMeshOptimized() const { return m_bMeshOptimized; }
    const std::shared_ptr<Resource>& GetRes() const { return m_res; }
    const std::shared_ptr<EntityBaseInfo>& GetEntityBaseInfo() const { return m_EntityBaseInfo; }
    std::uint32_t GetEntityHandle() const { return m_uHandle; }
    eEntityType GetEntityType() const { return m_EntityType; }
    const stage::NullableString& GetName() const { return m_strName; }
    ResType GetResType() const;
    std::int32_t GetMemorySize() const;
    stage::Vector3 GetPos() const;
    // A position set before the model arrived waits to be applied to it.
    bool NeedUpdatePosLoaded() const { return m_bNeedUpdatePosLoaded; }
    stage::Rotation GetRotate() const;
    stage::Vector3 GetForward() const;
    void SetLayer(std::int32_t layer);

    // ---- bounds ----
    // The box collider's world bounds, else the capsule's; zero bounds without.
    stage::Bounds GetBoxBound() const;
    void SetBoxBoundCenter(const stage::Vector3& c);
    std::vector<stage::Vector3> GetBoundCenters() const;
    void UpdateBounds() {}

    // ---- materials and drawing ----
    // Tint and alpha of the next material request; nothing changes on screen.
    void SetColor(const stage::Vector4& color) { m_color = color; }
    void SetAlpha(float fAlpha) { m_fAlpha = fAlpha; }
    const stage::Vector4& GetColor() const { return m_color; }
    float GetAlpha() const { return m_fAlpha; }
    const std::shared_ptr<stage::Material>& GetMatRequest() const { return m_curMatRequest; }
    ShaderType GetMatTypeRequest() const { return m_curMatTypeRequest; }
    ShaderType GetCurMatType() const { return m_curMatType; }
    // The instance material of every renderer under the object.
    void SetRenderQueue(std::int32_t queue);
    void SetRenderQueue(const std::shared_ptr<Resource>& res) { (void)res; }
    void WillDraw();
    std::uint32_t GetLastRenderTimer() const { return m_uLastRenderTimes; }
    bool IsStillSee() const;
    // Draws every mesh under the object into the texture at once.
    void DrawMesh(const std::shared_ptr<stage::RenderTarget>& renderTexture);

    // ---- visual-script components ----
    stage::ScriptMachine* AddFSMComponent(bool bAdd);
    // An empty path loads no template.
    stage::ScriptMachine* AddFSMComponent(const std::string& strPath, bool bAdd);
    // Needs no entity: the template comes from the path or the loaded templates.
    static void LoadFsmAsset(const std::string& strPath, stage::ScriptMachine* FSM, bool bAdd);
    BiologyObjectHelper* AddStateObjectHelper(bool bAdd);
    stage::AnimatorSync* AddAnimatorFSMSync(bool bAdd);
    stage::RootMotionProxy* AddAnimatorFSMMoveProxy(bool bAdd);
    void LoadFsmData();
    // The creature layer's machine slot; no entity operation fills it.
    stage::ScriptMachine* GetStateFSM() const;
    void SetStateFSM(stage::ScriptMachine* fsm);
    stage::ScriptMachine* GetAnimatorFSM() const;
    BiologyObjectHelper* GetStateObjectHelper() const { return m_pBiologyObjectStateHelper; }
    stage::AnimatorSync* GetAnimatorFSMSync() const;

    // ---- annotations ----
    const std::string* GetUserString(const std::string& strKey) const;
    void SetUserString(const std::string& strKey, std::string strUserSting);
    bool IsUserStringDefined(const std::string& strKey) const;

    // ---- cache ----
    bool IsAlwaysCached() const { return m_bAlwaysCached; }
    void SetAlwaysCached(bool bCache) { m_bAlwaysCached = bCache; }
    float GetCacheTime() const { return m_fCache; }
    void SetCacheTime(float fCache) { m_fCache = fCache; }
    bool UpdatingCacheTime(float fDTime);

    void PrepareMeshData(const std::shared_ptr<Resource>& res);
    // The kind and parent are not used.
    stage::SceneNode* InstantiateGameObj(const std::shared_ptr<Resource>& res, eEntityType entityType = eStaticEntity,
                                         stage::SceneNode* parent = nullptr);
    void AddChildRecord(stage::SceneNode* child, stage::SceneNode* origParent, Entity* ent);
    void ReParent();

protected:
    // The base Update's work: the first update asks for the resource, and
    // the progress is read until the object is made or the resource's
    // callback came without one (a load that cannot succeed is over, not
    // pending). Once it answers false it turns true again only with a new
    // entity (a change of its manager's map) or with its object destroyed
    // (a change of the world's tree).
    bool WaitsForLoad() const { return m_bNeedLoadResource || (!m_Object && m_res && !m_bLoadEnded); }

    // Every change of m_bActive goes through here, so that Changes() moves.
    void StoreActive(bool bActive) {
        if (m_bActive != bActive) NoteChange();
        m_bActive = bActive;
    }

    float m_fEntityInitProcess = 0.0f;
    bool m_bActive = true;
    bool m_bNeedLoadResource = true;
    // The resource's callback came and made no object: nothing more arrives.
    bool m_bLoadEnded = false;
    std::uint32_t m_uLastRenderTimes = 0;
    eEntityType m_EntityType;
    std::uint32_t m_uHandle;
    stage::NullableString m_strName;
    stage::NodeRef m_RootNode;
    std::map<std::string, std::string> m_UserString;
    std::shared_ptr<Resource> m_res;
    std::map<stage::SceneNode*, childRecord> m_ChildEntity;
    std::vector<EntityInitNotify> m_InitNotifyInvoker;
    std::vector<EntityDestroyNotify> m_DestroyNotifyInvoker;
    std::shared_ptr<stage::Material> m_curMatRequest;
    ShaderType m_curMatTypeRequest = ST_MAX;
    ShaderType m_curMatType = ST_MAX;
    bool m_bMeshOptimized = false;
    stage::ComponentRef<stage::WalkerController> m_CharacterController;
    stage::ComponentRef<stage::StateAnimator> m_pAnimator;
    stage::ComponentRef<stage::PathFollower> NavAgent;
    bool m_bNeedUpdatePosLoaded = false;
    bool m_bNeedUpdateScaleLoaded = false;
    bool m_bNeedUpdateRotLoaded = false;
    bool m_bAlwaysCached = false;
    bool m_bUpdateListed = false;
    float m_fCache = 0.0f;
    float RotateUpAngel = 0.0f;
    float VerifyHeight = 0.0f;
    stage::ComponentRef<stage::ScriptMachine> m_StateFSM;
    stage::ComponentRef<stage::ScriptMachine> m_AnimatorFSM;
    BiologyObjectHelper* m_pBiologyObjectStateHelper = nullptr;
    stage::ComponentRef<stage::AnimatorSync> m_pAnimatorFSMSync;
    stage::Vector4 m_color{0.5f, 0.5f, 0.5f, 1.0f};
    float m_fAlpha = 1.0f;

private:
    void LoadResourceOnce();
    bool IsCooked() const;
    void MoveCooked(bool bShow);
    IResBakedData* CookData() const;
    void ReleaseObject();
    void FindComponents();

    static inline EntityHooks s_hooks;
    static inline std::uint64_t s_changes = 0;
    static inline std::uint64_t s_updateWork = 0;
    void ForgetResourceCallBack();
};
