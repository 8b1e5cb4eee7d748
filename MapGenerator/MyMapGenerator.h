#pragma once
// A developer's test of the cave generator, placed by hand beside a
// MapGenerator in a development scene: the panel button "GenMap" generates a
// map of this component's size. Two helpers that nothing else uses sit with
// it: a blocky terrain mesh from a height grid, and a one-quad mesh fill.

#include <cstdint>
#include <memory>

#include "Stage/scene/NodeComponent.h"
#include "Utilites/Containers/Array2D.h"

class MeshData;

namespace stage {
class ImmediatePanel;
}  // namespace stage

class MyMapGenerator : public stage::CopyableComponent<MyMapGenerator> {
public:
    float squareSize = 1.0f;
    std::int32_t width = 50;
    std::int32_t height = 50;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;

    // The panel's button "GenMap" at (0, 0, 100, 100).
    void OnGUI(stage::ImmediatePanel& gui);
    // Sets the sibling MapGenerator's size and generates, trying fresh seeds
    // up to the developer setting's attempts; giving up logs one line.
    // Nothing without a MapGenerator on the node.
    void GenerateMap();

    // One flat tile per grid square at the height of its cell, the height
    // map indexed [column, row]; centred on the origin (real division).
    static std::shared_ptr<MeshData> GenerateTerrainMesh(const Array2D<float>& heightMap, float squareSize);
    // The vertices, triangles and first coordinate set become one quad;
    // the rest of the mesh data is left.
    static void Test(MeshData& meshData);

protected:
    // GenerateMap by name, for a developer run (--dev-call).
    void RegisterMethods(stage::MethodTable& methods) override;
};
