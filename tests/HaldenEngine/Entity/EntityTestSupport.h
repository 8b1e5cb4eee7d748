#pragma once
// A world with model resources that arrive a few frames after they are
// asked for, an entity kind that records its load steps, and its factory.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Stage/scene/SceneNode.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"

namespace enttest {

class ProbeEntity : public Entity {
public:
    using Entity::Entity;

    void SetPos(const stage::Vector3& vPos) override {
        if (stage::SceneNode* obj = GetObject()) obj->GetPlacement().SetWorldPosition(vPos);
    }
    void SetDirection(const stage::Vector3&, float, float) override {}
    // As the static kind answers: by its kind, whatever its record says.
    bool IsStaticEntity() override { return GetEntityType() == eStaticEntity; }
    void SetRot(const stage::Rotation&) override {}
    void SetScale(const stage::Vector3&) override {}

    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override {
        steps.push_back("load");
        Entity::LoadGameObjectByRes(res);
        if (beforeInit && GetObject()) beforeInit(*GetObject());
    }
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override {
        steps.push_back("info");
        Entity::UpdateEntityInfo(res);
    }
    void OnInited() override {
        steps.push_back("inited");
        Entity::OnInited();
    }
    bool PreUpdate(float t, float d) override {
        if (updateLog) updateLog->push_back(eEntityType(-1));
        return Entity::PreUpdate(t, d);
    }
    bool Update(float t, float d) override {
        if (updateLog) updateLog->push_back(GetEntityType());
        return Entity::Update(t, d);
    }
    bool LateUpdate(float t, float d) override {
        if (updateLog) updateLog->push_back(eEntityType(-2));
        return Entity::LateUpdate(t, d);
    }
    void Destroy() override {
        ++destroyed;
        Entity::Destroy();
    }

    std::vector<std::string> steps;
    int destroyed = 0;
    // Runs on the new object before the placement and init steps.
    std::function<void(stage::SceneNode&)> beforeInit;
    // Where the per-frame operations are recorded, when set.
    static inline std::vector<eEntityType>* updateLog = nullptr;
};

class ProbeFactory : public EntityManager {
public:
    explicit ProbeFactory(eEntityType type, std::uint32_t cacheMax = 32) : EntityManager(type, false, false) {
        m_uCacheMax = cacheMax;
    }

    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override {
        if (!info || uHandle == 0 || refuse) return nullptr;
        auto entity = std::make_shared<ProbeEntity>(uHandle, std::move(notify), m_Type, std::move(info));
        made.push_back(entity);
        return entity;
    }

    bool refuse = false;
    // Every entity made, kept alive past its release so tests can look at it.
    std::vector<std::shared_ptr<ProbeEntity>> made;
};

class EntityTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        EntityManager::ResetToDefaults();
        EntityParentSingleton::ResetInstance();
        ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
        EntityManager::InstallFrameHooks();
        statics = std::make_shared<ProbeFactory>(eStaticEntity);
        EntityManager::AddFactory(statics);
        for (std::uint32_t id : {1u, 2u, 3u}) Model(id);
    }
    void TearDown() override {
        Entity::ResetHooks();
        EntityManager::ResetToDefaults();
        statics.reset();
        EntityParentSingleton::ResetInstance();
        ResourceTest::TearDown();
    }

    // A catalogued model whose bundle holds one object with two children;
    // rootFields adds JSON members to the root ("layer": 4, "components": …).
    void Model(std::uint32_t id, const std::string& rootFields = {}) {
        const std::string name = "mdl_" + std::to_string(id);
        ResInfosResource::m_mapAllResinfo.Set(id, Info(id, name));
        const std::string extra = rootFields.empty() ? std::string() : ", " + rootFields;
        slot->bundles[name] = restest::MakeZip(
            {{name, R"({"format": "stage.nodes/1", "root": {"name": ")" + name + "\"" + extra +
                        R"(, "children": [{"name": "Root_node"}, {"name": "FogOfWarMask"}]}})"}});
    }

    static std::shared_ptr<EntityBaseInfo> Record(std::uint32_t resId, bool bStatic = true, std::any user = {}) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = resId;
        info->m_bStatic = bStatic;
        info->m_strName = stage::NullableString("ent" + std::to_string(resId));
        info->m_eResType = eRT_Model;
        info->m_vPos = {1.0f, 2.0f, 3.0f};
        info->m_UserObject = std::move(user);
        return info;
    }

    // Enough frames for a few models to arrive: the slot fetches one at a time.
    void Deliver() { Frames(12); }

    ProbeEntity* Probe(std::uint32_t handle, bool bStatic = true) {
        return dynamic_cast<ProbeEntity*>(EntityManager::GetEntity(handle, bStatic));
    }

    std::shared_ptr<ProbeFactory> statics;
};

}  // namespace enttest
