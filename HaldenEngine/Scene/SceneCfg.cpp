/*
 * Assembles a scene's settings from numbered data blocks, gives typed access to them and copies
 * their values onto the engine's camera, light and scene look. The constructor asks for blocks by
 * number, and the shared registry turns a number into an object through the static Create
 * functions, so RegisterDataBlocks has to run before a SceneCfg is built. The Apply methods go
 * through the typed getters and pass over a block that is absent, which leaves the matching engine
 * values as they were.
 */
#include "HaldenEngine/Scene/SceneCfg.h"

#include "HaldenEngine/Scene/CamBlendSkyBoxData.h"
#include "HaldenEngine/Scene/DirectionLightData.h"
#include "HaldenEngine/Scene/EntityInfoListData.h"
#include "HaldenEngine/Scene/MapPointData.h"
#include "HaldenEngine/Scene/RenderSettingData.h"
#include "HaldenEngine/Scene/ShadowData.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "HaldenEngine/Scene/TerrainHeightData.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Logging/DebugCustom.h"

SceneCfg::SceneCfg() : SceneCfg(std::string(), 0, 0) {}

SceneCfg::SceneCfg(std::string strName, int /*nW*/, int /*nH*/)
    : DataBlockFile(std::move(strName), kFileType, kBlockLimit, &DataBlockFactoryManager::GetInstance()) {
    // Heights and block are not created here, so their getters give null until something else adds
    // those blocks. A size of 0 by 0 is enough because the six factories used here ignore it.
    for (int number : {eDB_CameraData, eDB_Shadow, eDB_Lights, eDB_EntityList, eDB_RenderSetting, eDB_MapPoint}) {
        CreateDataBlock(number, 0, 0);
    }
}

// The cast gives null when the block is of another type as well as when the pointer is null, so
// callers have to test the result. The pointer is borrowed: the block stays with this file object.
template <class T>
T* SceneCfg::Block(int number) const {
    return dynamic_cast<T*>(GetDataBlock(number));
}

DirectionLightData* SceneCfg::GetDirLightData() const { return Block<DirectionLightData>(eDB_Lights); }
ShadowData* SceneCfg::GetShadowData() const { return Block<ShadowData>(eDB_Shadow); }
CamBlendSkyBoxData* SceneCfg::GetCamBlendSkyBoxData() const { return Block<CamBlendSkyBoxData>(eDB_CameraData); }
EntityInfoListData* SceneCfg::GetEntityInfoListModel() const { return Block<EntityInfoListData>(eDB_EntityList); }
RenderSettingData* SceneCfg::GetRenderSettingBoxData() const { return Block<RenderSettingData>(eDB_RenderSetting); }
TerrainHeightData* SceneCfg::GetTerrainHeightData() const { return Block<TerrainHeightData>(eDB_Heights); }
TerrainBlockData* SceneCfg::GetBlockData() const { return Block<TerrainBlockData>(eDB_Block); }
MapPointData* SceneCfg::GetMapPointDataBlock() const { return Block<MapPointData>(eDB_MapPoint); }

void SceneCfg::ApplyData(stage::CameraView* cam, stage::LightSource* light) const {
    if (cam == nullptr || light == nullptr) return;
    if (const CamBlendSkyBoxData* camera = GetCamBlendSkyBoxData()) {
        // The clip planes go to the world's main camera, which need not be the camera passed in;
        // without a main camera they are dropped.
        if (stage::CameraView* main = stage::CameraView::Main(stage::World::GetInstance())) {
            main->SetClipPlanes(camera->m_fNear, camera->m_fFar);
        }
        // This only reports: the planes are already set by now. Near 0.3 with far 0.35 leaves 0.05
        // and is logged, and so is a far plane lying before the near one.
        if (camera->m_fFar - camera->m_fNear < 0.1f) DebugCustom::LogError("Camera Far - Near < 0.1f");
    }
    cam->SetBackground(stage::Colour::Black());
    if (const ShadowData* shadow = GetShadowData()) {
        light->SetShadowBias(shadow->m_fShadowBias);
        light->SetShadows(static_cast<stage::ShadowKind>(shadow->m_uShadowMode));
        light->SetShadowStrength(shadow->m_fShadowStrength);
    }
    if (const DirectionLightData* lights = GetDirLightData()) {
        light->SetIntensity(lights->m_fIntensity);
        light->SetRenderMode(static_cast<stage::LightRenderMode>(lights->m_uLightMode));
        // Direction belongs to the light's node, not to the light, so a light without a node still
        // takes intensity, mode and colour but keeps its rotation.
        if (stage::SceneNode* node = light->Node()) {
            const stage::Vector4& q = lights->m_quat;
            node->GetPlacement().SetLocalRotation(stage::Rotation(q.x, q.y, q.z, q.w));
        }
        light->SetColour(lights->m_Color);
    }
    // Set outside the block tests, so the mask applies even when the shadow and light blocks are
    // both absent.
    light->SetCullingMask(kMainLightCullMask);
}

// Writes into the one shared look, so without the block the values applied earlier, perhaps for
// another scene, stay in force.
void SceneCfg::ApplyRenderSetting() const {
    const RenderSettingData* r = GetRenderSettingBoxData();
    if (r == nullptr) return;
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    look.fog = r->m_bFog;
    look.ambientLight = r->m_colorAmbientLight;
    look.fogColour = r->m_FogColor;
    look.fogDensity = r->m_fFogDensity;
    look.fogEnd = r->m_fFogEndDistance;
    look.fogStart = r->m_fFogStartDistance;
    look.flareStrength = r->m_fFlareStrength;
    look.haloStrength = r->m_fHaloStrength;
    look.fogMode = static_cast<stage::FogMode>(r->m_fogMode);
}

// The pointer aims into the block, so it must not be used after this object or its block is gone,
// and changes made through it change the block itself.
void SceneCfg::ApplyMapPoint(std::vector<MapPoint>*& listMapPoints) const {
    MapPointData* points = GetMapPointDataBlock();
    listMapPoints = points != nullptr ? &points->ListPoints : nullptr;
}

namespace {
DataBlockFactoryManager* Registry() { return &DataBlockFactoryManager::GetInstance(); }
}  // namespace

// The sizes go unused but stay in the signature, because the registry takes one function type for
// all blocks.
std::unique_ptr<DataBlock> SceneCfg::CreateDLightDataBlock(int, int) { return std::make_unique<DirectionLightData>(Registry()); }
std::unique_ptr<DataBlock> SceneCfg::CreateShadowDataBlock(int, int) { return std::make_unique<ShadowData>(Registry()); }
std::unique_ptr<DataBlock> SceneCfg::CreateCameraDataBlock(int, int) { return std::make_unique<CamBlendSkyBoxData>(Registry()); }
std::unique_ptr<DataBlock> SceneCfg::CreateEntityListDataBlock(int, int) {
    return std::make_unique<EntityInfoListData>(Registry());
}
std::unique_ptr<DataBlock> SceneCfg::CreateRenderSettingDataBlock(int, int) {
    return std::make_unique<RenderSettingData>(Registry());
}
// Unlike the factories above, the two terrain factories pass the requested size on to their block.
std::unique_ptr<DataBlock> SceneCfg::CreateHeightsDataBlock(int nW, int nH) {
    return std::make_unique<TerrainHeightData>(nW, nH, Registry());
}
std::unique_ptr<DataBlock> SceneCfg::CreateBlockDataBlock(int nW, int nH) {
    return std::make_unique<TerrainBlockData>(nW, nH, Registry());
}
std::unique_ptr<DataBlock> SceneCfg::CreateMapPointBlock(int, int) { return std::make_unique<MapPointData>(Registry()); }

// Ties a block's text name and number to its factory. The number must be the one its getter asks
// for and the factory must build the type that getter casts to, or the getter returns null.
void SceneCfg::RegisterDataBlocks(DataBlockFactoryManager& r) {
    r.RegEntityFactory("lights", eDB_Lights, &SceneCfg::CreateDLightDataBlock);
    r.RegEntityFactory("shadow", eDB_Shadow, &SceneCfg::CreateShadowDataBlock);
    r.RegEntityFactory("cameradata", eDB_CameraData, &SceneCfg::CreateCameraDataBlock);
    r.RegEntityFactory("entityList", eDB_EntityList, &SceneCfg::CreateEntityListDataBlock);
    r.RegEntityFactory("rendersetting", eDB_RenderSetting, &SceneCfg::CreateRenderSettingDataBlock);
    r.RegEntityFactory("block", eDB_Block, &SceneCfg::CreateBlockDataBlock);
    r.RegEntityFactory("heights", eDB_Heights, &SceneCfg::CreateHeightsDataBlock);
    r.RegEntityFactory("mapPoint", eDB_MapPoint, &SceneCfg::CreateMapPointBlock);
}
