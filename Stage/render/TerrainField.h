#pragma once
// A terrain (node kind render.terrain) with real arrays: a square height map
// of heights 0..1 scaled by the size's y, alpha maps (width x height x
// layers of weights) and detail layers (resolution x resolution counts per
// layer). Blocks are row by row, row y then column x, as the engine's 2D
// arrays are (for alpha maps each cell holds its layers in order). The
// rendering settings are recorded. The active terrain is the first found.
//
// Settings: size [x, y, z], heightmapResolution, heights (row by row),
// alphamapWidth, alphamapHeight, alphamapLayers, detailResolution,
// detailLayers, pixelError, basemapDistance, treeDistance,
// detailObjectDistance, detailObjectDensity, castShadows, lightmapIndex,
// lightmapScaleOffset [x, y, z, w].

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <cstddef>
#include <span>
#include <vector>

namespace stage {

class TerrainField : public CopyableComponent<TerrainField> {
public:
    // Each array holds at most this many values; a larger size is refused.
    static constexpr std::size_t kMaxCells = 16u * 1024u * 1024u;

    TerrainField();
    static TerrainField* Active(const World& world);

    void ReadSettings(const SettingsReader& s) override;

    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; }
    // The node's world position.
    Vector3 Position() const;

    int HeightmapResolution() const { return heightRes_; }
    // 1..4097 samples per side; the heights become 0.
    bool SetHeightmapResolution(int resolution);
    // A sample's height in world units (0..size.y).
    float GetHeight(int x, int y) const;
    std::vector<float> GetHeights(int x, int y, int width, int height) const;
    // Values are clamped to 0..1.
    bool SetHeights(int x, int y, int width, int height, std::span<const float> heights);
    // Bilinear between the four samples around (u, v) in 0..1, in world units.
    float GetInterpolatedHeight(float u, float v) const;
    // The height at the world point's x and z, above the terrain's own y.
    float SampleHeight(const Vector3& world) const;

    int AlphamapWidth() const { return alphaW_; }
    int AlphamapHeight() const { return alphaH_; }
    int AlphamapLayers() const { return alphaLayers_; }
    // The weights become layer 0 everywhere.
    bool SetAlphamapSize(int width, int height, int layers);
    std::vector<float> GetAlphamaps(int x, int y, int width, int height) const;
    bool SetAlphamaps(int x, int y, int width, int height, std::span<const float> weights);

    int DetailResolution() const { return detailRes_; }
    int DetailLayerCount() const { return detailLayers_; }
    bool SetDetailSize(int resolution, int layers);
    std::vector<int> GetDetailLayer(int x, int y, int width, int height, int layer) const;
    bool SetDetailLayer(int x, int y, int width, int height, int layer, std::span<const int> counts);

    float pixelError = 5.0f;
    float basemapDistance = 1000.0f;
    float treeDistance = 5000.0f;
    float detailObjectDistance = 80.0f;
    float detailObjectDensity = 1.0f;
    bool castShadows = true;
    int lightMapIndex = -1;
    Vector4 lightMapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

private:
    bool BlockInside(int x, int y, int width, int height, int fieldW, int fieldH, const char* what) const;

    Vector3 size_{1000.0f, 600.0f, 1000.0f};
    int heightRes_ = 0;
    std::vector<float> heights_;
    int alphaW_ = 0;
    int alphaH_ = 0;
    int alphaLayers_ = 0;
    std::vector<float> alpha_;
    int detailRes_ = 0;
    int detailLayers_ = 0;
    std::vector<int> detail_;
};

}  // namespace stage
