#pragma once
// Dresses the scene's terrain around placed objects: grass in a ring around
// an object's collider and none under it, and a soft, randomised border of
// the last texture layer along its footprint. Each change is kept per object
// id, so placing an object again first undoes its earlier planting or
// painting; a grass cell wanted by several objects keeps its grass until
// all of them have moved. The terrain's grass layer 0 and texture weights
// are backed up on first use for Recover.
//
// Coordinates are the terrain's: a world point's x and z over the terrain's
// size, the terrain standing at the origin. Grass cell number = row x
// columns + column, rows along z and columns along x.

#include <cstdint>
#include <map>
#include <vector>

#include "Stage/render/TerrainField.h"
#include "Stage/scene/ComponentRef.h"
#include "Utilites/Core/InstanceHolder.h"

namespace stage {
class Collider;
}

class TerrainDetail : public InstanceHolder<TerrainDetail> {
public:
    struct GrassRecord {
        std::vector<int> BackupMap;
    };
    // The weights a patch replaced: rows x columns x layers from (mapX, mapY).
    struct PaintRecord {
        int mapX = 0;
        int mapY = 0;
        int width = 0;
        int height = 0;
        std::vector<float> Alphas;
    };
    struct PlantInfo {
        int iPlantedCount = 0;
        std::vector<std::uint64_t> BuildIDs;
    };

    stage::ComponentRef<stage::TerrainField> terrain;
    std::vector<int> GrassBackupMap;
    std::vector<float> TilesAlphaBackUp;
    std::vector<GrassRecord> BackUpRec;
    std::map<std::uint64_t, std::vector<int>> BuildPlanted;
    std::map<std::uint64_t, std::vector<PaintRecord>> TerrainBrushes;
    std::map<int, PlantInfo> PlantInfos;

    // Finds the terrain (the first one) and backs it up.
    void InitTerrain();
    // radius in grass cells.
    void PlantGrass(const stage::Collider& collider, std::uint64_t BuildID, int radius, int iLayer);
    // brushRadius in texture-weight cells; fExtend and gridSize in world units.
    void PaintTerrain(const stage::Collider& collider, std::uint64_t BuildID, float brushRadius, float fExtend,
                      float gridSize);
    // Grass layer 0 and every texture weight as they were backed up.
    void Recover();

private:
    stage::TerrainField* EnsureTerrain();
    void CreateBackup(stage::TerrainField& t);
    void UndoPlanting(std::uint64_t BuildID, std::vector<int>& layer);
    void PaintPatch(stage::TerrainField& t, std::vector<PaintRecord>& records, float px, float pz, float r);
};
