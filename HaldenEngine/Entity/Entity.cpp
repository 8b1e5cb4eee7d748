#include "HaldenEngine/Entity/Entity.h"

#include <utility>

#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Kinds whose instance keeps a parent it came with (bound parts, effects).
bool KeepsOwnParent(eEntityType type) {
    return type == eDynamicEntity || type == eBoneEntity || type == eEffectEntity;
}

void SetLayerTree(stage::SceneNode& node, std::int32_t layer) {
    if (node.Name() != "FogOfWarMask") node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerTree(*child, layer);
}

// The object's own renderers and all under it, inactive ones included.
void SetOnRenderers(stage::SceneNode* obj, void (stage::SurfaceRenderer::*set)(bool), bool on) {
    if (obj == nullptr) return;
    for (stage::SurfaceRenderer* r : obj->GetComponentsInChildren<stage::SurfaceRenderer>(true)) (r->*set)(on);
}

}  // namespace

Entity::Entity(std::uint32_t Handle, EntityInitNotify notify, eEntityType entityType,
               std::shared_ptr<EntityBaseInfo> entityInfo)
    : m_EntityType(entityType), m_uHandle(Handle), m_EntityBaseInfo(std::move(entityInfo)) {
    AddInitNotify(std::move(notify));
    if (m_EntityBaseInfo) m_strName = m_EntityBaseInfo->m_strName;
}

Entity::~Entity() { ForgetResourceCallBack(); }

void Entity::ForgetResourceCallBack() {
    // The resource outlives a freed entity; its later callback must not
    // reach this one.
    if (m_res) m_res->RemoveCallBackEvent(ResourceLoadedCallBack::Bind(this, &Entity::OnResourceLoaded));
}

// ---- virtual operations ----

void Entity::ReAlive(std::uint32_t uNewHandle, std::shared_ptr<EntityBaseInfo> info, Entity*) {
    m_uHandle = uNewHandle;
    m_EntityBaseInfo = std::move(info);
    SetActive(true);
    if (m_res && !m_Object) LoadGameObjectByRes(m_res);
    UpdateEntityInfo(m_res);
    OnInited();
    PrepareMeshData(m_res);
}

void Entity::SetActive(bool bActive) {
    const bool before = m_bActive;
    m_bActive = bActive;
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
    stage::Vector3& pos = m_EntityBaseInfo->m_vPos;
    if (!bShow) pos.y = static_cast<float>(GlobleConfig::m_iInActiveHeight);
    else if (s_groundHeight) pos.y = s_groundHeight(pos.x, pos.z);
    m_Object->GetPlacement().SetWorldPosition(pos);
}

void Entity::SetReceShadow(bool bRece) {
    if (!m_EntityBaseInfo) return;
    SetOnRenderers(m_Object.Get(), &stage::SurfaceRenderer::SetReceiveShadows, bRece);
    m_EntityBaseInfo->m_bReceShadow = bRece;
}

void Entity::SetCastShadow(bool bCaster) {
    if (!m_EntityBaseInfo) return;
    SetOnRenderers(m_Object.Get(), &stage::SurfaceRenderer::SetCastShadows, bCaster);
    m_EntityBaseInfo->m_bCastShadow = bCaster;
}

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
    if (!m_Object && m_res) m_fEntityInitProcess = m_res->GetDownLoadProcess();
    return m_bActive;
}

bool Entity::LateUpdate(float, float) { return true; }

void Entity::OnDestroy() {
    const auto listeners = m_DestroyNotifyInvoker;
    for (const auto& noti : listeners)
        if (noti) noti(this);
}

void Entity::Destroy() {
    ClearNotifies();
    if (m_bNeedLoadResource) return;
    ReParent();
    m_EntityBaseInfo.reset();
    if (stage::SceneNode* obj = m_Object.Get()) stage::World::GetInstance().DestroyImmediate(obj);
    m_Object.Reset();
    m_RootNode.Reset();
    ForgetResourceCallBack();
    if (m_res) ResourceManagerFactory::UnLoadResource(m_res);
    m_res.reset();
    m_fEntityInitProcess = 0.0f;
    m_bActive = false;
}

void Entity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    if (m_Object) {
        DebugCustom::LogError("Entity object already created " + m_strName.Value());
        return;
    }
    stage::SceneNode* obj = InstantiateGameObj(res);
    m_Object = stage::NodeRef(obj);
    if (obj == nullptr) return;
    if (KeepsOwnParent(m_EntityType) && obj->Parent() != nullptr) return;
    obj->SetParent(EntityParentSingleton::GetInstance().FolderOf(m_EntityType), true);
}

void Entity::UpdateEntityInfo(const std::shared_ptr<Resource>&) { m_fEntityInitProcess = 1.0f; }

void Entity::OnInited() {
    const std::any user = m_EntityBaseInfo ? m_EntityBaseInfo->m_UserObject : std::any{};
    const auto listeners = m_InitNotifyInvoker;
    for (const auto& notify : listeners)
        if (notify) notify(this, user);
    if (stage::SceneNode* obj = m_Object.Get()) m_RootNode = stage::NodeRef(obj->FindChild("Root_node"));
    m_bNotified = true;
}

void Entity::RestoreMaterial(ShaderType) { m_curMatTypeRequest = ST_MAX; }

void Entity::ApplyMaterial(ShaderType eType) { m_curMatTypeRequest = eType; }

// ---- notifications ----

void Entity::AddInitNotify(EntityInitNotify notify) {
    if (notify) m_InitNotifyInvoker.push_back(std::move(notify));
}

void Entity::ReplaceInitNotify(EntityInitNotify notify) {
    m_InitNotifyInvoker.clear();
    AddInitNotify(std::move(notify));
}

void Entity::AddDestroyNofity(EntityDestroyNotify noti) {
    if (noti) m_DestroyNotifyInvoker.push_back(std::move(noti));
}

void Entity::ClearNotifies() {
    m_InitNotifyInvoker.clear();
    m_DestroyNotifyInvoker.clear();
}

void Entity::OnResourceLoaded(const std::shared_ptr<Resource>& res) {
    // A release before the resource came dropped the record: nothing to make.
    if (m_Object || !m_EntityBaseInfo) return;
    LoadGameObjectByRes(res);
    UpdateEntityInfo(res);
    OnInited();
    PrepareMeshData(res);
}

void Entity::LoadResourceOnce() {
    m_bNeedLoadResource = false;
    if (!m_EntityBaseInfo) return;
    const EntityBaseInfo& info = *m_EntityBaseInfo;
    m_res = ResourceManagerFactory::LoadResource(info.m_nResID,
                                                 ResourceLoadedCallBack::Bind(this, &Entity::OnResourceLoaded));
    if (!m_res)
        DebugCustom::LogError(m_strName.Value() + " cannot find res ,ID：" + std::to_string(info.m_nResID) +
                              ",Type：" + ResTypeName(info.m_eResType));
}

// ---- queries ----

ResType Entity::GetResType() const { return m_EntityBaseInfo ? m_EntityBaseInfo->m_eResType : eRT_UnKnown; }

std::int32_t Entity::GetMemorySize() const {
    return m_res && m_res->GetResInfo() ? m_res->GetResInfo()->iSize : 0;
}

stage::Vector3 Entity::GetPos() const {
    if (!m_EntityBaseInfo) return {0.0f, 0.0f, 0.0f};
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
    return m_EntityBaseInfo->m_vRotate * stage::vec::Forward;
}

void Entity::SetLayer(std::int32_t layer) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->ilayer = layer;
    if (stage::SceneNode* obj = m_Object.Get()) SetLayerTree(*obj, layer);
}

// ---- drawing ----

void Entity::WillDraw() {
    m_uLastRenderTimes = static_cast<std::uint32_t>(stage::FrameClock::GetInstance().RenderedFrameCount());
}

bool Entity::IsStillSee() const {
    const auto now = static_cast<std::uint32_t>(stage::FrameClock::GetInstance().RenderedFrameCount());
    return static_cast<std::uint32_t>(now - m_uLastRenderTimes) < 2u;
}

// ---- annotations ----

const std::string* Entity::GetUserString(const std::string& strKey) const {
    const auto it = m_UserString.find(strKey);
    return it == m_UserString.end() ? nullptr : &it->second;
}

void Entity::SetUserString(const std::string& strKey, std::string strUserSting) {
    m_UserString[strKey] = std::move(strUserSting);
}

bool Entity::IsUserStringDefined(const std::string& strKey) const { return m_UserString.count(strKey) != 0; }

bool Entity::UpdatingCacheTime(float fDTime) {
    m_fCache -= fDTime;
    return m_fCache < 0.0f;
}

// ---- mesh and children ----

void Entity::PrepareMeshData(const std::shared_ptr<Resource>&) {}

stage::SceneNode* Entity::InstantiateGameObj(const std::shared_ptr<Resource>& res) {
    return res ? res->Instantiate() : nullptr;
}

void Entity::AddChildRecord(stage::SceneNode* child, stage::SceneNode* origParent, Entity* ent) {
    if (child == nullptr) return;
    m_ChildEntity.emplace(child, childRecord{stage::NodeRef(origParent), ent, stage::NodeRef(child)});
}

void Entity::ReParent() {
    if (!GlobleConfig::m_bOptimzieLoad) return;
    for (const auto& entry : m_ChildEntity) {
        stage::SceneNode* child = entry.second.child.Get();
        stage::SceneNode* parent = entry.second.parent.Get();
        if (child == nullptr || parent == nullptr) continue;
        child->SetParent(parent, true);
        Entity* ent = entry.second.ent;
        if (ent != nullptr && ent->GetEntityType() == eEffectEntity && s_effectStopper) s_effectStopper(*ent);
    }
}
