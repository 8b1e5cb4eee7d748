#pragma once
// The terrain model's lookup of which terrain texture layer or marked area
// a ground point lies in. Cells of 1 x 1 world units, counted from the
// corner of the terrain's collision bounds, hold a layer id: 0 .. n-1 name
// a terrain layer (TerrainLayerNames), n .. n+m-1 a marked area
// (ColliderLayerNames, id - n), a negative id nothing. The single-layer
// table holds one id per cell; the multi-layer table a list, the terrain
// layer first and then every area that covers the cell.
//
// The tables travel with the scene model; the editor bake fills the layer
// ids from the terrain material's blend maps "_Control" and "_Control2".
//
// Settings: TerrainGo (node path), TerrainLayerNames ([{LayerIndex,
// LayerName, BuildID, EventType}]), ColliderLayerNames ([{LayerIndex,
// LayerName, BuildID, ContrlType, Go}]), Width (256), LayerIndex ([ids]),
// LayerDatas ([[ids], ...]).

#include "Stage/math/Bounds.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {
class PixelGrid;
}

class AreaSearch : public stage::CopyableComponent<AreaSearch> {
public:
    enum ColliderType : std::int32_t {
        UnSet = 0,
        BuildCollider = 1,
        Plants = 2,
        Task = 3,
        Building = 4,
        Fish = 5,
        Fly = 6,
        Guide = 7,
    };

    struct TerrainLayerInfo {
        std::int32_t LayerIndex = 0;
        std::string LayerName;
        std::int32_t BuildID = 0;
        ColliderType EventType = UnSet;
    };

    struct ColliderAreaData {
        std::int32_t LayerIndex = 0;
        std::string LayerName;
        std::int32_t BuildID = 0;
        ColliderType ContrlType = UnSet;
        stage::NodeRef Go;
    };

    struct LayerData {
        std::vector<std::int32_t> Ids;
    };

    static constexpr std::int32_t kDefaultWidth = 256;

    // A stored kind number; UnSet for one outside the list.
    static ColliderType ColliderTypeOf(std::int32_t v) {
        return v >= UnSet && v <= Guide ? static_cast<ColliderType>(v) : UnSet;
    }

    // The single-layer lookup: the layer's or area's name, or the empty name
    // with the outputs left as the caller had them.
    std::string GetTerrainLayerName(const stage::Vector3& vPos, stage::SceneNode*& go, std::int32_t& iBuildID,
                                    ColliderType& contrlType);
    // The multi-layer lookup: the cell's terrain layer into terrainLayerInfo
    // and each area of the cell appended to zoneInfos, in stored order.
    void GetTerrainLayerInfos(const stage::Vector3& vPos, std::vector<const ColliderAreaData*>& zoneInfos,
                              const TerrainLayerInfo*& terrainLayerInfo);

    // The editor bake: allocates the table from the collision bounds and
    // fills it from the blend maps. Nothing without a renderer on TerrainGo.
    void SaveTerrainLayerInfo(bool bMultiLayer);
    // Fills the allocated table; always false.
    bool SaveTerrainLayer(bool bMultiLayer);
    // The dominant layer of the blend maps at one world point.
    static void SaveTerrainLayer(const stage::Bounds& bounds, const stage::Vector3& vPos, std::int32_t iTexWidth,
                                 const stage::PixelGrid& pixels, const stage::PixelGrid* pixels2, std::int32_t& layer,
                                 float scale);
    void SetLayerIndex(std::int32_t index, std::int32_t layerId, bool bMultiLayer);
    void InitLayerDatas(std::int32_t width, std::int32_t height);

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;

    stage::NodeRef TerrainGo;
    std::vector<TerrainLayerInfo> TerrainLayerNames;
    std::vector<ColliderAreaData> ColliderLayerNames;
    std::int32_t Width = kDefaultWidth;
    std::vector<std::int32_t> LayerIndex;
    std::vector<LayerData> LayerDatas;
    stage::Bounds Bound;
    bool bUpdateBound = false;

private:
    // The cell of a point: each offset from the bounds' corner rounded to the
    // nearest integer, halves to even. False when a side reaches Width.
    bool CellIndex(const stage::Vector3& vPos, std::int64_t& index);
    void RefreshBound();
};
