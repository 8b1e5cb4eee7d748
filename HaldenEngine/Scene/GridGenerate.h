#pragma once
// The authoring scan of walkable ground: samples the scene's colliders on a
// grid of nodes and gives the two tables a scene stores for its ground, a
// block byte per node (1 blocked, 0 walkable) and a height per world-unit
// vertex, and can build a coloured mesh of the grid for inspection. One
// grid at a time: the state is static.
//
// Direction offsets in the node array (W nodes per row): 0 -W, 1 +1, 2 +W,
// 3 -1, 4 1-W, 5 W+1, 6 W-1, 7 -W-1. Row ends are not tested, so an offset
// of +-1 at the end of a row reaches the neighbouring row.

#include "HaldenEngine/Scene/GridNode.h"
#include "HaldenEngine/Scene/GroundProbe.h"
#include "Stage/math/Colour.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace stage {
class Material;
}

struct GridGenerateSettings {
    float nodeSize = 1.0f;
    float maxClimb = 0.6f;
    int maxClimbAxis = 1;  // the vertical axis
    float maxSlope = 45.0f;
    bool bCheckSlope = false;
    int erodeIterations = 0;
};

class GridGenerate {
public:
    static constexpr int neighbours = 8;
    static constexpr int kMaxSide = 1024;
    // Grids of more nodes are refused: more than any scene of 8,192 x 8,192
    // nodes, and a bad size would allocate gigabytes.
    static constexpr std::int64_t kMaxNodes = std::int64_t{8192} * 8192;

    static inline GridGenerateSettings settings;

    static void Scan(std::int32_t width, std::int32_t depth, float nodeSize, std::vector<std::uint8_t>& blocks,
                     std::vector<float>& heights);
    // The inspection mesh "LorvikGrid", its chunks "LorvikSubGrid".
    static void GenGizmos(const stage::Colour& walkable, const stage::Colour& blocked, const stage::Colour& none);

    static std::vector<GridNode>& nodes() { return s_nodes; }
    static std::int32_t Width() { return s_width; }
    static std::int32_t Depth() { return s_depth; }
    static GroundProbe* Collision() { return s_collision.get(); }

    static void SetUpOffsetsAndCosts();
    static void UpdateNodePositionCollision(GridNode& node, std::int32_t x, std::int32_t z);
    static void CalculateConnections(std::vector<GridNode>& nodes, std::int32_t index, GridNode& node);
    static bool IsValidConnection(const GridNode& a, const GridNode& b);
    static void ErodeWalkableArea();
    static void CalculateOutline(std::vector<GridNode>& nodes, std::int32_t index, GridNode& node);
    static bool IsValidOutline(const GridNode& node) { return node.type != eGT_walkable; }

    // The built-in material the inspection mesh loads by name.
    using MaterialSource = std::function<std::shared_ptr<stage::Material>(std::string_view name)>;
    static void SetMaterialSource(MaterialSource source) { s_materials = std::move(source); }

    // Tests: the initial settings, no nodes and no probe.
    static void ResetStatics();

private:
    static inline std::vector<GridNode> s_nodes;
    static inline std::int32_t s_width = 0;
    static inline std::int32_t s_depth = 0;
    static inline std::unique_ptr<GroundProbe> s_collision;
    static inline std::array<std::int32_t, neighbours> s_neighbourOffsets{};
    static inline MaterialSource s_materials;
};
