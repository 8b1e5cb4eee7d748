/*
 * Takes an entity from its record to a scene object and back. The first Update requests the
 * resource; its callback instantiates the object, applies the record, tells the creators and
 * prepares the mesh, in that order, and Destroy takes it all down. Until the object exists,
 * queries such as GetPos answer from the record, and work that needs an object does nothing.
 * ReAlive runs the same steps for a reused entity without waiting for Update. Work owned by other
 * layers is reached through the static hooks, which are tested before they are called.
 */
#include "HaldenEngine/Entity/Entity.h"

#include <iterator>
#include <utility>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/math/Matrix4.h"
#include "Stage/render/ImmediateDraw.h"
#include "Stage/render/Material.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The animator's culling modes, by the engine's numbers.
constexpr int kAlwaysAnimate = 0;
constexpr int kCullUpdateTransforms = 1;

// Kinds whose instance keeps a parent it came with (bound parts, effects).
bool KeepsOwnParent(eEntityType type) {
    return type == eDynamicEntity || type == eBoneEntity || type == eEffectEntity;
}

void SetLayerTree(stage::SceneNode& node, std::int32_t layer) {
    // A node with this name keeps its own layer, but its children are still walked and changed.
    if (node.Name() != "FogOfWarMask") node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerTree(*child, layer);
}

// The object's own renderers and all under it, inactive ones included.
void SetOnRenderers(stage::SceneNode* obj, void (stage::SurfaceRenderer::*set)(bool), bool on) {
    // One walk serves both shadow switches; the caller picks the setter by passing a pointer to
    // the member function.
    if (obj == nullptr) return;
    for (stage::SurfaceRenderer* r : obj->GetComponentsInChildren<stage::SurfaceRenderer>(true)) (r->*set)(on);
}

}  // namespace

Entity::Entity(std::uint32_t Handle, EntityInitNotify notify, eEntityType entityType,
               std::shared_ptr<EntityBaseInfo> entityInfo)
    : m_EntityBaseInfo(std::move(entityInfo)), m_EntityType(entityType), m_uHandle(Handle) {
    AddInitNotify(std::move(notify));
    // The name is copied out of the record, so messages can still use it after Destroy has dropped
    // the record.
    if (m_EntityBaseInfo) m_strName = m_EntityBaseInfo->m_strName;
}

Entity::~Entity() { ForgetResourceCallBack(); }

void Entity::ForgetResourceCallBack() {
    // The resource outlives a freed entity; its later callback must not
    // reach this one.
    const ResourceLoadedCallBack callback = ResourceLoadedCallBack::Bind(this, &Entity::OnResourceLoaded);
    // The callback is built again from the same object and method as in LoadResourceOnce, so that
    // it can match the one registered there. The factory is told as well, because m_res may be
    // empty at this point.
    if (m_res) m_res->RemoveCallBackEvent(callback);
    ResourceManagerFactory::ForgetCallBack(callback);
}

// ---- virtual operations ----

void Entity::ReAlive(std::uint32_t uNewHandle, std::shared_ptr<EntityBaseInfo> info, Entity*) {
    // The handle and record are replaced first, since the steps below read them. An object kept
    // from the earlier life is used again; a new one is instantiated only when the resource is
    // held and the object is gone.
    m_uHandle = uNewHandle;
    m_EntityBaseInfo = std::move(info);
    SetActive(true);
    if (m_res && !m_Object) LoadGameObjectByRes(m_res);
    UpdateEntityInfo(m_res);
    OnInited();
    PrepareMeshData(m_res);
}

void Entity::SetActive(bool bActive) {
    // The old state is read before StoreActive overwrites it: a cooked part is moved only on a
    // real change, so hiding it twice does not move it twice.
    const bool before = m_bActive;
    StoreActive(bActive);
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    // A cooked mesh draws many models as one: its part stays active and is
    // moved out of sight instead.
    if (IsCooked()) {
        if (bActive != before) MoveCooked(bActive);
        return;
    }
    if (obj->ActiveSelf() != bActive) obj->SetActive(bActive);
}

bool Entity::IsCooked() const { return m_res && m_res->GetResInfo() && m_res->GetResInfo()->m_cookData; }

void Entity::MoveCooked(bool bShow) {
    if (!m_EntityBaseInfo) return;
    // This is a reference into the record, so the height chosen below is stored there as well as
    // given to the object. Showing replaces the hiding height with the ground height at the same x
    // and z.
    stage::Vector3& pos = m_EntityBaseInfo->m_vPos;
    if (!bShow) pos.y = static_cast<float>(GlobleConfig::m_iInActiveHeight);
    else if (s_hooks.groundHeight) pos.y = s_hooks.groundHeight(pos.x, pos.z);
    // Used without a test: SetActive, the only caller, has already returned when there is no
    // object.
    m_Object->GetPlacement().SetWorldPosition(pos);
    // Comes after the move, so the bounds are worked out from the new position.
    if (IResBakedData* cook = CookData()) cook->UpdateBoundBox();
    if (stage::PathFollower* agent = NavAgent.Get()) agent->SetEnabled(true);
}

IResBakedData* Entity::CookData() const {
    return m_res && m_res->GetResInfo() ? m_res->GetResInfo()->m_cookData.get() : nullptr;
}

void Entity::SetReceShadow(bool bRece) {
    // The record is required even when an object exists. With a record and no object yet, only the
    // flag is stored.
    if (!m_EntityBaseInfo) return;
    SetOnRenderers(m_Object.Get(), &stage::SurfaceRenderer::SetReceiveShadows, bRece);
    m_EntityBaseInfo->m_bReceShadow = bRece;
}

void Entity::SetCastShadow(bool bCaster) {
    if (!m_EntityBaseInfo) return;
    SetOnRenderers(m_Object.Get(), &stage::SurfaceRenderer::SetCastShadows, bCaster);
    m_EntityBaseInfo->m_bCastShadow = bCaster;
    IResBakedData* cook = CookData();
    // Combined meshes take the switch through the cook data, in addition to the renderers set
    // above.
    if (cook != nullptr && cook->HasCombiner()) cook->SetShadow(bCaster);
}

// The base ignores the bone name and answers with the middle of the model's height, taken from the
// record: with y at 10 and a size of 2 the result is 11.
stage::Vector3 Entity::GetBindPos(const std::string&) {
    if (!m_EntityBaseInfo) return {0.0f, 0.0f, 0.0f};
    stage::Vector3 pos = m_EntityBaseInfo->m_vPos;
    pos.y += m_EntityBaseInfo->m_vSize.y * 0.5f;
    return pos;
}

stage::SceneNode* Entity::GetBind(const std::string&) { return IsInited() ? m_Object.Get() : nullptr; }

stage::Vector3 Entity::GetScale() {
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vScale : stage::Vector3{0.0f, 0.0f, 0.0f};
}

bool Entity::IsStaticEntity() { return m_EntityBaseInfo && m_EntityBaseInfo->m_bStatic; }

bool Entity::PreUpdate(float, float) { return true; }

bool Entity::Update(float, float) {
    if (m_bNeedLoadResource) LoadResourceOnce();
    // The progress is polled only while the object is still expected. After that it stays at the 1
    // set by UpdateEntityInfo, or at its last value when the callback brought no object.
    if (!m_Object && m_res && !m_bLoadEnded) m_fEntityInitProcess = m_res->GetDownLoadProcess();
    return m_bActive;
}

bool Entity::LateUpdate(float, float) { return true; }

bool Entity::HasUpdateWork() const { return true; }

void Entity::OnDestroy() {
    // A copy is walked, so a listener may add or remove notifications during the call without
    // disturbing the loop. Destroy clears the list, so this has to run before it for the listeners
    // to hear anything.
    const auto listeners = m_DestroyNotifyInvoker;
    for (const auto& noti : listeners)
        if (noti) noti(this);
}

void Entity::Destroy() {
    ClearNotifies();
    // While this flag is set the request has not been made, so there is no resource or callback to
    // give back.
    if (m_bNeedLoadResource) return;
    // Children bound under this object are moved out first; otherwise they would be destroyed, or
    // put in the pool, along with it.
    ReParent();
    m_EntityBaseInfo.reset();
    // Needs m_res, which leads to the cook data and the pool, so the resource is let go only
    // further down.
    ReleaseObject();
    ForgetResourceCallBack();
    if (m_res) ResourceManagerFactory::UnLoadResource(m_res);
    m_res.reset();
    m_bLoadEnded = false;
    m_fEntityInitProcess = 0.0f;
    StoreActive(false);
    m_GameObjectHelper = nullptr;
}

void Entity::ReleaseObject() {
    if (stage::SceneNode* obj = m_Object.Get()) {
        IResBakedData* cook = CookData();
        // The cook data is told while the object still exists, before the pool or the world takes
        // it.
        if (m_bMeshOptimized && cook != nullptr) cook->DestroyGameObject(obj);
        IResInstancePool* pool = m_res && m_res->GetResInfo() ? m_res->GetResInfo()->m_CacheInfo.get() : nullptr;
        // The instance goes back for reuse only when its pool is live and the optimised load is
        // switched on. In the other cases it is destroyed at once.
        if (pool != nullptr && pool->HasLivePool() && GlobleConfig::m_bOptimzieLoad) pool->DestroyInstance(obj);
        else stage::World::GetInstance().DestroyImmediate(obj);
    }
    m_Object.Reset();
    m_RootNode.Reset();
    // A pooled instance lives on: its components are no longer this entity's.
    m_CharacterController.Reset();
    m_pAnimator.Reset();
    NavAgent.Reset();
    m_AnimatorFSM.Reset();
    m_pAnimatorFSMSync.Reset();
    m_pBiologyObjectStateHelper = nullptr;
}

void Entity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    // A second load would lose track of the first object, so the existing one is kept and the call
    // is only logged.
    if (m_Object) {
        DebugCustom::LogError("Entity object already created " + m_strName.Value());
        return;
    }
    stage::SceneNode* obj = InstantiateGameObj(res);
    m_Object = stage::NodeRef(obj);
    if (obj == nullptr) return;
    // The parent an instance arrived with is kept for these kinds; the rest, and those that came
    // without one, go under the folder of their kind.
    if (KeepsOwnParent(m_EntityType) && obj->Parent() != nullptr) return;
    obj->SetParent(EntityParentSingleton::GetInstance().FolderOf(m_EntityType), true);
}

void Entity::UpdateEntityInfo(const std::shared_ptr<Resource>&) { m_fEntityInitProcess = 1.0f; }

void Entity::OnInited() {
    if (stage::SceneNode* obj = m_Object.Get()) {
        // The placement code enables the agent once the position is final.
        NavAgent = stage::ComponentRef<stage::PathFollower>(obj->GetComponent<stage::PathFollower>());
        if (NavAgent) NavAgent->SetEnabled(false);
    }
    // The user object and the list are copied, so both outlast a listener that drops the record or
    // changes the notifications. Listeners are called even when no object was made; IsInited()
    // tells them which case they have.
    const std::any user = m_EntityBaseInfo ? m_EntityBaseInfo->m_UserObject : std::any{};
    const auto listeners = m_InitNotifyInvoker;
    for (const auto& notify : listeners)
        if (notify) notify(this, user);
    // After the notification, so the creator's first one sees no helper yet.
    if (m_Object) FindComponents();
    m_bNotified = true;
}

void Entity::FindComponents() {
    // The caller must have checked m_Object, which is dereferenced here directly.
    stage::SceneNode& obj = *m_Object.Get();
    if (s_hooks.attachObjectHelper) m_GameObjectHelper = s_hooks.attachObjectHelper(obj, *this);
    m_CharacterController = stage::ComponentRef<stage::WalkerController>(obj.GetComponent<stage::WalkerController>());
    m_RootNode = stage::NodeRef(obj.FindChild("Root_node"));
}

void Entity::RestoreMaterial(ShaderType) {
    // Only the stored request is cleared, with ST_MAX standing for none; the renderers are not
    // touched.
    m_curMatRequest.reset();
    m_curMatTypeRequest = ST_MAX;
}

void Entity::ApplyMaterial(ShaderType eType) {
    m_curMatRequest = ShaderManager::GetInstance().GetMaterial(eType);
    m_curMatTypeRequest = eType;
}

// ---- notifications ----

void Entity::AddInitNotify(EntityInitNotify notify) {
    if (notify) m_InitNotifyInvoker.push_back(std::move(notify));
}

void Entity::ReplaceInitNotify(EntityInitNotify notify) {
    // The list is cleared before the add, so an empty notification leaves no listener at all.
    m_InitNotifyInvoker.clear();
    AddInitNotify(std::move(notify));
}

void Entity::AddDestroyNofity(EntityDestroyNotify noti) {
    if (noti) m_DestroyNotifyInvoker.push_back(std::move(noti));
}

namespace {

template <class List, class Notify>
void RemoveLast(List& list, const Notify& notify) {
    if (!notify) return;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == notify) {
            // A reverse iterator's base() lies one past its element, so stepping once more gives
            // the forward iterator of the match. In {A, B, A}, removing A matches at rbegin(),
            // whose base is end(); the next one's base is index 2, and {A, B} remains. The return
            // follows at once because the erase invalidates the iterators.
            list.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace

void Entity::RemoveNotify(const EntityInitNotify& notify) { RemoveLast(m_InitNotifyInvoker, notify); }

void Entity::RemoveDestroyNofity(const EntityDestroyNotify& noti) { RemoveLast(m_DestroyNotifyInvoker, noti); }

void Entity::ClearNotifies() {
    m_InitNotifyInvoker.clear();
    m_DestroyNotifyInvoker.clear();
}

void Entity::OnResourceLoaded(const std::shared_ptr<Resource>& res) {
    // A release before the resource came dropped the record: nothing to make.
    if (m_Object || !m_EntityBaseInfo) return;
    // The record is applied before OnInited, so listeners find the model already placed. A null
    // resource passes through here too and simply makes no object.
    LoadGameObjectByRes(res);
    UpdateEntityInfo(res);
    OnInited();
    PrepareMeshData(res);
    if (m_Object || m_bLoadEnded) return;
    // The load is over and gave nothing to show: the entity stops waiting
    // (and leaves its manager's walk) rather than reading a progress that
    // can no longer move.
    m_bLoadEnded = true;
    DebugCustom::Log("entity " + std::to_string(m_uHandle) + " " + m_strName.Value() + ": " +
                     (res ? res->GetFullUrl() : std::string("its resource")) + " made no object; nothing is shown for it");
}

void Entity::LoadResourceOnce() {
    // Cleared before anything can fail, so that an entity with no record, number 0 or an unknown
    // resource does not ask again on every update.
    m_bNeedLoadResource = false;
    m_bLoadEnded = false;
    if (!m_EntityBaseInfo) return;
    const EntityBaseInfo& info = *m_EntityBaseInfo;
    // Resource number 0 names no resource (an unset model of the
    // configuration): there is nothing to look up, and nothing is missing.
    if (info.m_nResID == 0) {
        DebugCustom::Log(m_strName.Value() + " has no resource (ID 0); nothing is loaded");
        return;
    }
    m_res = ResourceManagerFactory::LoadResource(info.m_nResID,
                                                 ResourceLoadedCallBack::Bind(this, &Entity::OnResourceLoaded));
    if (!m_res)
        DebugCustom::LogError(m_strName.Value() + " cannot find res ,ID：" + std::to_string(info.m_nResID) +
                              ",Type：" + ResTypeName(info.m_eResType));
}

// ---- queries ----

stage::StateAnimator* Entity::GetAnimator() const { return m_pAnimator.Get(); }

stage::WalkerController* Entity::GetCharacterCtrl() const { return m_CharacterController.Get(); }

stage::PathFollower* Entity::GetNavAgent() const { return NavAgent.Get(); }

ResType Entity::GetResType() const { return m_EntityBaseInfo ? m_EntityBaseInfo->m_eResType : eRT_UnKnown; }

std::int32_t Entity::GetMemorySize() const {
    return m_res && m_res->GetResInfo() ? m_res->GetResInfo()->iSize : 0;
}

stage::Vector3 Entity::GetPos() const {
    if (!m_EntityBaseInfo) return {0.0f, 0.0f, 0.0f};
    // The object is preferred because it can move without the record: once bound to a bone it
    // follows the bone, while m_vPos keeps the last position set.
    if (stage::SceneNode* obj = m_Object.Get()) return obj->GetPlacement().WorldPosition();
    return m_EntityBaseInfo->m_vPos;
}

stage::Rotation Entity::GetRotate() const {
    if (!m_EntityBaseInfo) return stage::Rotation::Identity();
    if (stage::SceneNode* obj = m_Object.Get()) return obj->GetPlacement().WorldRotation();
    return m_EntityBaseInfo->m_vRotate;
}

stage::Vector3 Entity::GetForward() const {
    if (!m_EntityBaseInfo) return {0.0f, 0.0f, 0.0f};
    if (stage::SceneNode* obj = m_Object.Get()) return obj->GetPlacement().Forward();
    // Without an object the direction comes from turning the unit forward axis by the recorded
    // rotation.
    return m_EntityBaseInfo->m_vRotate * stage::vec::Forward;
}

void Entity::SetLayer(std::int32_t layer) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->ilayer = layer;
    if (stage::SceneNode* obj = m_Object.Get()) SetLayerTree(*obj, layer);
}

// ---- bounds ----

stage::Bounds Entity::GetBoxBound() const {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return {};
    // Only colliders on the object itself are asked, not those of its children, and a box wins
    // over a capsule when both are present.
    if (auto* box = obj->GetComponent<stage::BoxCollider>()) return box->WorldBounds();
    if (auto* capsule = obj->GetComponent<stage::CapsuleCollider>()) return capsule->WorldBounds();
    return {};
}

void Entity::SetBoxBoundCenter(const stage::Vector3& c) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    if (auto* box = obj->GetComponent<stage::BoxCollider>()) box->SetCenter(c);
    for (stage::SkinnedRenderer* smr : obj->GetComponentsInChildren<stage::SkinnedRenderer>(true)) {
        // This is a copy, so it has to be written back below; the extent stays as it was and only
        // the centre changes.
        stage::Bounds b = smr->GetLocalBounds();
        b.center = c;
        smr->SetLocalBounds(b);
    }
}

std::vector<stage::Vector3> Entity::GetBoundCenters() const {
    std::vector<stage::Vector3> centres;
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return centres;
    // The centres are in each renderer's local space, not in the world's.
    for (stage::SkinnedRenderer* smr : obj->GetComponentsInChildren<stage::SkinnedRenderer>())
        centres.push_back(smr->GetLocalBounds().center);
    return centres;
}

// ---- materials and drawing ----

void Entity::SetRenderQueue(std::int32_t queue) {
    stage::SceneNode* obj = m_Object.Get();
    if (!m_EntityBaseInfo || obj == nullptr) return;
    for (stage::SurfaceRenderer* r : obj->GetComponentsInChildren<stage::SurfaceRenderer>())
        if (std::shared_ptr<stage::Material> mat = r->GetMaterial()) mat->SetRenderQueue(queue);
}

void Entity::DrawMesh(const std::shared_ptr<stage::RenderTarget>& renderTexture) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    // The target has to be set before the loop, as the draws go out immediately.
    stage::RenderTarget::SetActive(renderTexture);
    const stage::Placement& p = obj->GetPlacement();
    const stage::Matrix4 matrix = stage::mat::TRS(p.WorldPosition(), p.WorldRotation(), p.LocalScale());
    for (stage::SurfaceRenderer* r : obj->GetComponentsInChildren<stage::SurfaceRenderer>(true)) {
        if (!r->Geometry()) continue;
        stage::ImmediateDraw::MeshDraw draw;
        draw.mesh = r->Geometry();
        draw.matrix = matrix;
        stage::ImmediateDraw::GetInstance().DrawMesh(std::move(draw));
    }
}


void Entity::WillDraw() {
    m_uLastRenderTimes = static_cast<std::uint32_t>(stage::FrameClock::GetInstance().RenderedFrameCount());
}

bool Entity::IsStillSee() const {
    const auto now = static_cast<std::uint32_t>(stage::FrameClock::GetInstance().RenderedFrameCount());
    // The difference is taken in unsigned 32 bits, so it survives the counter wrapping: last drawn
    // at 4294967295 and now 0 gives 1, still seen. Drawn at frame 100, the entity counts as seen
    // at 101 but not at 102.
    return static_cast<std::uint32_t>(now - m_uLastRenderTimes) < 2u;
}

// ---- annotations ----

const std::string* Entity::GetUserString(const std::string& strKey) const {
    const auto it = m_UserString.find(strKey);
    // The pointer leads into the map, whose entries do not move when others are added. Setting the
    // same key again changes the text behind it.
    return it == m_UserString.end() ? nullptr : &it->second;
}

void Entity::SetUserString(const std::string& strKey, std::string strUserSting) {
    m_UserString[strKey] = std::move(strUserSting);
}

bool Entity::IsUserStringDefined(const std::string& strKey) const { return m_UserString.count(strKey) != 0; }

bool Entity::UpdatingCacheTime(float fDTime) {
    m_fCache -= fDTime;
    // Zero itself has not run out yet: from 1.0 in steps of 0.5 the values are 0.5, 0 and -0.5,
    // and only the third call answers true.
    return m_fCache < 0.0f;
}

// ---- mesh and children ----

void Entity::PrepareMeshData(const std::shared_ptr<Resource>& res) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    // With no hook set the answer is no, and the method leaves the object as it is, animator
    // included.
    const bool cooking = s_hooks.hasCookingData && s_hooks.hasCookingData(*obj);
    if (!cooking) return;
    const std::shared_ptr<ResInfo> desc = res ? res->GetResInfo() : nullptr;
    if (GlobleConfig::m_bOptimeshSkinMesh && desc && s_hooks.buildCookData) {
        auto* smr = obj->GetComponentInChildren<stage::SkinnedRenderer>(true);
        stage::SceneNode* folder = EntityParentSingleton::GetInstance().BoneEntityObjParent.Get();
        // The flag makes ReleaseObject inform the cook data when this object goes.
        if (s_hooks.buildCookData(desc->m_cookData, desc->strName, *obj, smr, folder)) m_bMeshOptimized = true;
    }
    auto* animator = obj->GetComponent<stage::StateAnimator>();
    // Applies to cooking objects whether or not the meshes were combined above; a mode other than
    // always-animate is left alone.
    if (animator != nullptr && animator->cullingMode == kAlwaysAnimate)
        animator->cullingMode = kCullUpdateTransforms;
}

stage::SceneNode* Entity::InstantiateGameObj(const std::shared_ptr<Resource>& res, eEntityType, stage::SceneNode*) {
    return res ? res->Instantiate() : nullptr;
}

void Entity::AddChildRecord(stage::SceneNode* child, stage::SceneNode* origParent, Entity* ent) {
    if (child == nullptr) return;
    // emplace keeps an existing entry, so binding the same child again does not change its record.
    // A child moved from its folder to one bone and then to another still goes back to the folder.
    // The handle is copied now because the entity may be gone when it is needed.
    m_ChildEntity.emplace(child, childRecord{stage::NodeRef(origParent), ent, ent ? ent->GetEntityHandle() : 0u,
                                             stage::NodeRef(child)});
}

namespace {
// A child record's entity while the manager still holds it.
Entity* LiveChildEntity(const Entity::childRecord& record) {
    if (record.ent == nullptr) return nullptr;
    for (const bool bStatic : {false, true}) {
        // The stored pointer is compared but not followed, since it may point to a deleted entity.
        // The handle is looked up among the dynamic and then the static entities, and a different
        // entity under that handle does not match.
        if (EntityManager::GetEntity(record.entHandle, bStatic) == record.ent) return record.ent;
    }
    return nullptr;
}
}  // namespace

void Entity::ReParent() {
    // Children are handed back only under the optimised load, the same switch that lets
    // ReleaseObject return instances to a pool.
    if (!GlobleConfig::m_bOptimzieLoad) return;
    for (const auto& entry : m_ChildEntity) {
        stage::SceneNode* child = entry.second.child.Get();
        stage::SceneNode* parent = entry.second.parent.Get();
        // A child destroyed since, or one whose old parent is gone, is passed over.
        if (child == nullptr || parent == nullptr) continue;
        child->SetParent(parent, true);
        Entity* ent = LiveChildEntity(entry.second);
        // An effect still held by its manager is also stopped, as the model it was bound to is
        // going away.
        if (ent != nullptr && ent->GetEntityType() == eEffectEntity && s_hooks.stopEffect) s_hooks.stopEffect(*ent);
    }
}
