/*
 * Sets up a small world in which bone entities and their parts can be loaded from generated
 * bundles. SetUp adds the part manager, the entity factory and model 40 on top of the base
 * fixture. A test then creates an entity with MakeBone, hands it parts made by Part, and calls
 * Deliver to let their models arrive. A model with another id must be registered before MakeBone
 * asks for it.
 */
#pragma once
// Bone entities on a skeleton model whose bones are named children, with
// attach-part models that arrive a few frames after they are asked for.

#include <memory>
#include <string>

#include "DynamicEntityTestSupport.h"
#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Resource/AttachCompenontResource.h"
#include "HaldenEngine/Resource/AttachCompenontResourceManager.h"

namespace enttest {

class BoneEntityTest : public DynamicEntityTest {
protected:
    void SetUp() override {
        DynamicEntityTest::SetUp();
        ResourceManagerFactory::RegManager(eRT_AttachCompenont, std::make_shared<AttachCompenontResourceManager>());
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        // R_hand_node is there twice and L_hand_node not at all; tests rely on both, for the
        // first-name rule and for the missing-bone warning.
        DynModel(40, "[]",
                 R"([{"name": "B_md_node"}, {"name": "R_hand_node"}, {"name": "Bip001 Spine1",
                     "children": [{"name": "R_hand_node"}]}])");
    }

    // An attach part whose model has a child of that name.
    std::shared_ptr<Resource> Part(std::uint32_t id, const std::string& child = "tip", ResType type = eRT_AttachCompenont) {
        const std::string name = "att_" + std::to_string(id);
        auto info = Info(id, name, type);
        // Publishing the info by id lets a part be found by number alone, as effects are.
        ResInfosResource::m_mapAllResinfo.Set(id, info);
        slot->bundles[name] = restest::MakeZip(
            {{name, R"({"format": "stage.nodes/1", "root": {"name": ")" + name + R"(", "components":
                [{"type": "render.surface", "settings": {"materials": [
                {"format": "stage.material/1", "name": "blade", "shader": "Lorvik/Diffuse"}]}}], "children": [{"name": ")" + child + R"("}]}})"}});
        // Each call makes a new resource object, so a test that needs "the same resource" must
        // keep the returned pointer.
        return std::make_shared<AttachCompenontResource>(info);
    }

    BoneEntity* MakeBone(std::uint32_t id = 40) {
        auto info = Record(id, false);
        records.push_back(info);
        const std::uint32_t h = EntityManager::CreateEntity(eBoneEntity, nullptr, info);
        Deliver();
        // The result is null if the entity is absent or of another type, and the caller does not
        // own it.
        return dynamic_cast<BoneEntity*>(EntityManager::GetEntity(h, false));
    }
};

}  // namespace enttest
