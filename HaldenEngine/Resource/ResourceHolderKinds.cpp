/*
 * Ties the component names that documents use to the C++ types the factory makes for them; the
 * overload without arguments passes the global factory to the one that does the work.
 */
#include "HaldenEngine/Resource/ResourceHolderKinds.h"

#include "HaldenEngine/Animation/AnimatorControllerHolder.h"
#include "HaldenEngine/Animation/StateMachinesHolder.h"
#include "HaldenEngine/Resource/AnimationClipHolder.h"
#include "HaldenEngine/Resource/IndexHolder.h"
#include "HaldenEngine/Resource/MaterialHolder.h"
#include "HaldenEngine/Resource/StringHolder.h"
#include "HaldenEngine/Resource/Texture2DHolder.h"
#include "HaldenEngine/Scene/AreaSearch.h"
#include "HaldenEngine/Scene/AreaSearchCollider.h"
#include "HaldenEngine/Scene/NavMeshDataHolder.h"
#include "ImitatorLib/MeshCookingData.h"
#include "ImitatorLib/MeshCookingDataHolder.h"
#include "Stage/scene/ComponentFactory.h"

void ResourceHolderKinds::Register(stage::ComponentFactory& factory) {
    // The factory itself is asked, under this key, whether the registration is new to it, so
    // calling Register again on the same factory adds nothing.
    if (!factory.FirstTime("ResourceHolderKinds")) return;
    // The string is what a document's component name is matched with, so it has to stay as the
    // documents have it even if the C++ class is renamed.
    factory.Register<MaterialHolder>("MaterialHolder");
    factory.Register<Texture2DHolder>("Texture2DHolder");
    factory.Register<IndexHolder>("IndexHolder");
    factory.Register<StringHolder>("StringHolder");
    factory.Register<AnimationClipHolder>("AnimationClipHolder");
    factory.Register<NavMeshDataHolder>("NavMeshDataHolder");
    factory.Register<AnimatorControllerHolder>("AnimatorControllerHolder");
    factory.Register<StateMachinesHolder>("StateMachinesHolder");
    factory.Register<MeshCookingData>("MeshCookingData");
    factory.Register<MeshCookingDataHolder>("MeshCookingDataHolder");
    factory.Register<AreaSearch>("AreaSearch");
    factory.Register<AreaSearchCollider>("AreaSearchCollider");
}

void ResourceHolderKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }
