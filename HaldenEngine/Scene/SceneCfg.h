#pragma once
// A scene's configuration file: a data-block file of type 2147483647 holding,
// in this order, the blocks lights, shadow, cameradata, entityList,
// rendersetting and mapPoint (numbers 0 to 4 and 8, written below 19). Its
// blocks come from the factories registered with the shared block registry
// (SceneManager::InitDataBlock); a block without a factory is logged and
// left out.

#include "Utilites/Data/DataBlockFile.h"

#include <memory>
#include <string>
#include <vector>

class CamBlendSkyBoxData;
class DataBlock;
class DirectionLightData;
class EntityInfoListData;
class MapPointData;
class RenderSettingData;
class ShadowData;
class TerrainBlockData;
class TerrainHeightData;
struct MapPoint;

namespace stage {
class CameraView;
class LightSource;
}  // namespace stage

class SceneCfg : public DataBlockFile {
public:
    static constexpr int kFileType = 2147483647;
    static constexpr int kBlockLimit = 19;
    // Layers 0, 4, 8 to 13, 15, 19, 29, 30 and 31: what the main light lights,
    // whatever mask the file saved.
    static constexpr std::uint32_t kMainLightCullMask = 0xE008BF11u;

    SceneCfg();
    // nW and nH are not used.
    SceneCfg(std::string strName, int nW, int nH);

    bool CheckType(int iType) override { return iType == kFileType; }

    DirectionLightData* GetDirLightData() const;
    ShadowData* GetShadowData() const;
    CamBlendSkyBoxData* GetCamBlendSkyBoxData() const;
    EntityInfoListData* GetEntityInfoListModel() const;
    RenderSettingData* GetRenderSettingBoxData() const;
    TerrainHeightData* GetTerrainHeightData() const;
    TerrainBlockData* GetBlockData() const;
    MapPointData* GetMapPointDataBlock() const;

    // The main camera takes near and far, the given camera a black
    // background, the light the shadow and light blocks; nothing when either
    // is missing.
    void ApplyData(stage::CameraView* cam, stage::LightSource* light) const;
    // Fog, ambient light, flare and halo onto the scene's look.
    void ApplyRenderSetting() const;
    // Hands out the map-point block's own list (null without the block).
    void ApplyMapPoint(std::vector<MapPoint>*& listMapPoints) const;

    static std::unique_ptr<DataBlock> CreateDLightDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateShadowDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateCameraDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateEntityListDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateRenderSettingDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateHeightsDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateBlockDataBlock(int nW, int nH);
    static std::unique_ptr<DataBlock> CreateMapPointBlock(int nW, int nH);
    // Registers the block factories in the scene manager's order
    // (0, 1, 2, 3, 4, 6, 5, 8).
    static void RegisterDataBlocks(DataBlockFactoryManager& registry);

private:
    template <class T>
    T* Block(int number) const;
};
