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
    factory.RegisterIfAbsent<MaterialHolder>("MaterialHolder");
    factory.RegisterIfAbsent<Texture2DHolder>("Texture2DHolder");
    factory.RegisterIfAbsent<IndexHolder>("IndexHolder");
    factory.RegisterIfAbsent<StringHolder>("StringHolder");
    factory.RegisterIfAbsent<AnimationClipHolder>("AnimationClipHolder");
    factory.RegisterIfAbsent<NavMeshDataHolder>("NavMeshDataHolder");
    factory.RegisterIfAbsent<AnimatorControllerHolder>("AnimatorControllerHolder");
    factory.RegisterIfAbsent<StateMachinesHolder>("StateMachinesHolder");
    factory.RegisterIfAbsent<MeshCookingData>("MeshCookingData");
    factory.RegisterIfAbsent<MeshCookingDataHolder>("MeshCookingDataHolder");
    factory.RegisterIfAbsent<AreaSearch>("AreaSearch");
    factory.RegisterIfAbsent<AreaSearchCollider>("AreaSearchCollider");
}

void ResourceHolderKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }
