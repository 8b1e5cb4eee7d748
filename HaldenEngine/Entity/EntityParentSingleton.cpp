/*
 * Builds one set of scene folders on first use and hands out the one that matches an entity kind.
 * The set lives in a function-local static pointer that GetInstance fills and ResetInstance
 * empties. The folders are scene nodes, so GetInstance also checks that they still exist before
 * returning the set.
 */
#include "HaldenEngine/Entity/EntityParentSingleton.h"

#include <memory>
#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<EntityParentSingleton>& Inst() {
    static std::unique_ptr<EntityParentSingleton> inst;
    return inst;
}

// A folder without a parent is marked persistent itself; one with a parent is not marked and
// relies on the persistent folder above it.
stage::NodeRef MakeFolder(const std::string& name, stage::SceneNode* parent = nullptr) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode(name, parent);
    if (parent == nullptr) node->SetPersistent();
    return stage::NodeRef(node);
}

}  // namespace

EntityParentSingleton& EntityParentSingleton::GetInstance() {
    auto& inst = Inst();
    // The folders live in the world; a world made again needs them again.
    if (!inst || !inst->SceneObjParent) {
        // References taken from an earlier GetInstance dangle after this, because the old set is
        // destroyed once the new one is built.
        inst = std::make_unique<EntityParentSingleton>(Key{});
        ResetRegistry::Register(&EntityParentSingleton::ResetInstance);
    }
    return *inst;
}

void EntityParentSingleton::ResetInstance() { Inst().reset(); }

// Members are initialised in the order the class declares them, so the two persist folders must
// stay declared after the bone and effect folders whose nodes they take as parents.
EntityParentSingleton::EntityParentSingleton(Key)
    : StaticEntityObjParent(MakeFolder("StaticEntity")),
      BoneEntityObjParent(MakeFolder("BoneEntity")),
      DynamicEntityObjParent(MakeFolder("DynamicEntity")),
      ComponentEntityObjParent(MakeFolder("ComponentEntity")),
      SoundEntityObjParent(MakeFolder("SoundEntity")),
      TerrainEntityObjParent(MakeFolder("TerrainEntity")),
      EffectEntityObjParent(MakeFolder("EffectEntity")),
      ShatterEntityObjParent(MakeFolder("ShatterEntity")),
      SceneObjParent(MakeFolder("SCENEOBJECT")),
      BoneEntityPersistGoParent(MakeFolder("BoneEntityPersistFolder", BoneEntityObjParent.Get())),
      EffectEntityPersistGoParent(MakeFolder("EffectEntityPersistFolder", EffectEntityObjParent.Get())) {}

stage::SceneNode* EntityParentSingleton::FolderOf(eEntityType type) const {
    switch (type) {
        case eStaticEntity: return StaticEntityObjParent.Get();
        case eDynamicEntity: return DynamicEntityObjParent.Get();
        case eBoneEntity: return BoneEntityObjParent.Get();
        case eComponentEntity: return ComponentEntityObjParent.Get();
        case eSoundEntity: return SoundEntityObjParent.Get();
        case eTerrainEntity: return TerrainEntityObjParent.Get();
        case eEffectEntity: return EffectEntityObjParent.Get();
        case eShatterEntity: return ShatterEntityObjParent.Get();
    }
    // Reached for a value that matches no case.
    return SceneObjParent.Get();
}
