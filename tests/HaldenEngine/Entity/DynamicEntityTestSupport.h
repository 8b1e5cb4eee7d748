#pragma once
// Dynamic entities against a fake scene: whether it counts as loaded and its
// terrain height are the test's to set; models are documents with the
// components a case needs; the floor is boxes on the probe's layers.

#include <memory>
#include <string>

#include "EntityTestSupport.h"
#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/EntityAnimationHooks.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/DynamicEntityFactory.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/render/RenderKinds.h"

namespace enttest {

class DynamicEntityTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        stage::PhysicsKinds::Register();
        stage::AnimKinds::Register();
        stage::NavKinds::Register();
        stage::RenderKinds::Register();
        AnimatorControllerHelperManager::ResetInstance();
        EntityAnimationHooks::Install();
        Entity::Hooks().groundHeight = [this](float, float) { return terrain; };
        DynamicEntity::SetSceneLoaded([this] { return loaded; });
        EntityManager::AddFactory(std::make_shared<DynamicEntityFactory>());
    }
    void TearDown() override {
        DynamicEntity::SetSceneLoaded(nullptr);
        Entity::ResetHooks();
        AnimatorControllerHelperManager::ResetInstance();
        EntityTest::TearDown();
    }

    // A catalogued model whose root carries these components and children
    // (JSON array texts).
    void DynModel(std::uint32_t id, const std::string& components, const std::string& children = "[]") {
        const std::string name = "mdl_" + std::to_string(id);
        ResInfosResource::m_mapAllResinfo.Set(id, Info(id, name));
        slot->bundles[name] = restest::MakeZip(
            {{name, R"({"format": "stage.nodes/1", "root": {"name": ")" + name + R"(", "components": )" + components +
                        R"(, "children": )" + children + "}}"}});
    }

    // A made and loaded dynamic entity of the model.
    DynamicEntity* Make(std::uint32_t id, const stage::Vector3& pos = {1.0f, 0.0f, 3.0f}) {
        auto info = Record(id, false);
        info->m_vPos = pos;
        records.push_back(info);
        const std::uint32_t h = EntityManager::CreateEntity(eDynamicEntity, nullptr, info);
        Deliver();
        return dynamic_cast<DynamicEntity*>(EntityManager::GetEntity(h, false));
    }

    // A solid box on the layer whose top face is at `top`.
    stage::SceneNode* Floor(float top, int layer = 30, const stage::Vector3& at = {0.0f, 0.0f, 0.0f}) {
        stage::SceneNode* n = stage::World::GetInstance().CreateNode("floor");
        n->SetLayer(layer);
        n->GetPlacement().SetWorldPosition({at.x, top - 0.5f, at.z});
        n->AddComponent<stage::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        return n;
    }

    // The scene finishing its load, with the wake its load steps give.
    void SceneLoads() {
        loaded = true;
        Entity::NoteSceneLoadStep();
    }

    bool loaded = true;
    float terrain = 0.0f;
    std::vector<std::shared_ptr<EntityBaseInfo>> records;
};

}  // namespace enttest
