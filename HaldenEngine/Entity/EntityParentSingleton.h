#pragma once
// The scene folders that entity objects are put under, one per kind, plus
// the folders of the instance pools that outlive world loads. Made on first
// use; every folder is kept across world loads.

#include "HaldenEngine/Entity/eEntityType.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class SceneNode;
}

class EntityParentSingleton {
public:
    static EntityParentSingleton& GetInstance();
    // Tests only: the next GetInstance makes the folders again.
    static void ResetInstance();

    // The folder of a kind; any kind without one of its own gets SCENEOBJECT.
    stage::SceneNode* FolderOf(eEntityType type) const;

    stage::NodeRef StaticEntityObjParent;
    stage::NodeRef BoneEntityObjParent;
    stage::NodeRef DynamicEntityObjParent;
    stage::NodeRef ComponentEntityObjParent;
    stage::NodeRef SoundEntityObjParent;
    stage::NodeRef TerrainEntityObjParent;
    stage::NodeRef EffectEntityObjParent;
    stage::NodeRef ShatterEntityObjParent;
    stage::NodeRef SceneObjParent;
    stage::NodeRef BoneEntityPersistGoParent;
    stage::NodeRef EffectEntityPersistGoParent;

private:
    struct Key {};

public:
    explicit EntityParentSingleton(Key);
};
