#pragma once
// Registers the data-holder components under their class names, so the
// templates of bundle documents carry them: MaterialHolder, Texture2DHolder,
// IndexHolder, StringHolder, AnimationClipHolder, NavMeshDataHolder,
// AnimatorControllerHolder, StateMachinesHolder, MeshCookingData,
// MeshCookingDataHolder, and the area search of scene models (AreaSearch,
// AreaSearchCollider).

namespace stage {
class ComponentFactory;
}  // namespace stage

class ResourceHolderKinds {
public:
    static void Register(stage::ComponentFactory& factory);
    static void Register();
};
