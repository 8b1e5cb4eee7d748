/*
 * Holds a terrain's heights, alpha weights and detail counts in three flat arrays that callers
 * read and write in rectangular blocks. Sizing an array discards its contents, so a size has to be
 * set before the data goes in, as ReadSettings does for heights. Block calls pass one shared
 * bounds check, and the writers also compare the value count before they store anything, so a
 * refused call leaves the old data in place. Heights stay in 0..1 and are multiplied by the size's
 * y only in point queries, so a new size rescales the terrain without touching the samples.
 */
#include "Stage/render/TerrainField.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

constexpr int kMaxHeightmapResolution = 4097;

// The arguments widen to 64 bits before they are multiplied: 65536 x 65536 x 1 gives 4294967296,
// which an int could not hold, and is refused.
bool CellsFit(std::int64_t w, std::int64_t h, std::int64_t layers) {
    return w >= 0 && h >= 0 && layers >= 0 && w * h * layers <= static_cast<std::int64_t>(TerrainField::kMaxCells);
}

// Row-major index: with rows of 33, (2, 3) gives 3 * 33 + 2 = 101. Nothing is checked here, so
// callers pass coordinates they have already clamped or had accepted by BlockInside.
std::size_t At(int x, int y, int rowLength) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(rowLength) + static_cast<std::size_t>(x);
}

}  // namespace

// Starts with 33 x 33 flat samples, because the point queries index heights_ without asking
// whether it is empty.
TerrainField::TerrainField() { SetHeightmapResolution(33); }

TerrainField* TerrainField::Active(const World& world) { return world.FindComponent<TerrainField>(); }

// Without a node the terrain counts as standing at the origin.
Vector3 TerrainField::Position() const {
    const SceneNode* n = Node();
    return n ? n->GetPlacement().WorldPosition() : Vector3(0.0f);
}

bool TerrainField::BlockInside(int x, int y, int width, int height, int fieldW, int fieldH, const char* what) const {
    // Comparing x with fieldW - width avoids the sum x + width, which could overflow. In a field
    // 33 wide, x = 30 passes with width 3 (30 <= 30) and fails with width 4 (30 > 29). An empty
    // block passes too, even at x = 33, and the loops then do nothing.
    if (x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= fieldW - width && y <= fieldH - height) return true;
    spdlog::error("TerrainField: {} block ({}, {}) {} x {} outside {} x {}", what, x, y, width, height, fieldW, fieldH);
    return false;
}

bool TerrainField::SetHeightmapResolution(int resolution) {
    if (resolution < 1 || resolution > kMaxHeightmapResolution) {
        spdlog::error("TerrainField: height-map resolution {} refused (1..{})", resolution, kMaxHeightmapResolution);
        return false;
    }
    // Old heights are not resampled, and they are cleared even when the resolution stays the same.
    heightRes_ = resolution;
    heights_.assign(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution), 0.0f);
    return true;
}

// Coordinates outside the map repeat the nearest edge sample. A stored 0.5 with a size y of 600
// gives 300.
float TerrainField::GetHeight(int x, int y) const {
    x = std::clamp(x, 0, heightRes_ - 1);
    y = std::clamp(y, 0, heightRes_ - 1);
    return heights_[At(x, y, heightRes_)] * size_.y;
}

// Returns the stored 0..1 values, not world units as GetHeight does. An empty result means either
// a refused block or one without cells.
std::vector<float> TerrainField::GetHeights(int x, int y, int width, int height) const {
    std::vector<float> out;
    if (!BlockInside(x, y, width, height, heightRes_, heightRes_, "height")) return out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) out.push_back(heights_[At(col, row, heightRes_)]);
    }
    return out;
}

bool TerrainField::SetHeights(int x, int y, int width, int height, std::span<const float> heights) {
    if (!BlockInside(x, y, width, height, heightRes_, heightRes_, "height")) return false;
    // Checked before the loop, since i runs through the span without a bound of its own.
    if (heights.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        spdlog::error("TerrainField: {} heights for a block of {} x {}", heights.size(), width, height);
        return false;
    }
    std::size_t i = 0;
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) {
            const float h = heights[i++];
            // NaN needs its own case because std::clamp would hand it through unchanged, and it
            // would then spread into every interpolation that uses the sample.
            heights_[At(col, row, heightRes_)] = std::isnan(h) ? 0.0f : std::clamp(h, 0.0f, 1.0f);
        }
    }
    return true;
}

float TerrainField::GetInterpolatedHeight(float u, float v) const {
    // A single sample has no neighbour to blend with, and the limit heightRes_ - 2 below would be
    // -1.
    if (heightRes_ == 1) return heights_[0] * size_.y;
    const float last = static_cast<float>(heightRes_ - 1);
    const float fx = std::isnan(u) ? 0.0f : std::clamp(u, 0.0f, 1.0f) * last;
    const float fy = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f) * last;
    // The cell's lower corner stops one short of the last sample so that x0 + 1 and y0 + 1 stay
    // inside. With 33 samples, u = 1 gives fx = 32, x0 = 31 and tx = 1, which lands exactly on
    // sample 32.
    const int x0 = std::min(static_cast<int>(fx), heightRes_ - 2);
    const int y0 = std::min(static_cast<int>(fy), heightRes_ - 2);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const float a = heights_[At(x0, y0, heightRes_)];
    const float b = heights_[At(x0 + 1, y0, heightRes_)];
    const float c = heights_[At(x0, y0 + 1, heightRes_)];
    const float d = heights_[At(x0 + 1, y0 + 1, heightRes_)];
    // Blends along x on both rows, then along y between the results. With a = 0, b = 1 and tx =
    // 0.25, bottom is 0.25; if top is 0.75 and ty is 0.5, the stored height is 0.5.
    const float bottom = a + (b - a) * tx;
    const float top = c + (d - c) * tx;
    return (bottom + (top - bottom) * ty) * size_.y;
}

float TerrainField::SampleHeight(const Vector3& world) const {
    // Only the node's position is taken off; its rotation and scale play no part. With the node at
    // x = 100 and a size x of 1000, a point at x = 600 gives u = 0.5. Points beyond the terrain
    // get the height at its edge, as GetInterpolatedHeight clamps u and v.
    const Vector3 local = world - Position();
    // A zero extent would divide by zero, so that axis reads from its first sample.
    const float u = size_.x != 0.0f ? local.x / size_.x : 0.0f;
    const float v = size_.z != 0.0f ? local.z / size_.z : 0.0f;
    return GetInterpolatedHeight(u, v);
}

bool TerrainField::SetAlphamapSize(int width, int height, int layers) {
    if (width < 1 || height < 1 || layers < 1 || !CellsFit(width, height, layers)) {
        spdlog::error("TerrainField: alpha maps of {} x {} x {} refused", width, height, layers);
        return false;
    }
    alphaW_ = width;
    alphaH_ = height;
    alphaLayers_ = layers;
    alpha_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(layers),
                  0.0f);
    // Steps from cell to cell and sets the first weight of each: 2 x 1 cells with 3 layers become
    // 1, 0, 0, 1, 0, 0.
    for (std::size_t cell = 0; cell < alpha_.size(); cell += static_cast<std::size_t>(layers)) alpha_[cell] = 1.0f;
    return true;
}

std::vector<float> TerrainField::GetAlphamaps(int x, int y, int width, int height) const {
    std::vector<float> out;
    if (!BlockInside(x, y, width, height, alphaW_, alphaH_, "alpha-map")) return out;
    const auto layers = static_cast<std::size_t>(alphaLayers_);
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers);
    for (int row = y; row < y + height; ++row) {
        // A cell's layers lie side by side, so the cell index is multiplied by the layer count,
        // and a row of the block is one contiguous run that can be copied whole.
        const auto from = alpha_.begin() + static_cast<std::ptrdiff_t>(At(x, row, alphaW_) * layers);
        out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(width) * layers));
    }
    return out;
}

// Weights are stored as given: they are neither clamped nor made to add up to 1. They must come in
// GetAlphamaps' order, with all layers of a cell together.
bool TerrainField::SetAlphamaps(int x, int y, int width, int height, std::span<const float> weights) {
    if (!BlockInside(x, y, width, height, alphaW_, alphaH_, "alpha-map")) return false;
    const auto layers = static_cast<std::size_t>(alphaLayers_);
    const std::size_t rowValues = static_cast<std::size_t>(width) * layers;
    if (weights.size() != rowValues * static_cast<std::size_t>(height)) {
        spdlog::error("TerrainField: {} weights for a block of {} x {} x {}", weights.size(), width, height, layers);
        return false;
    }
    for (int row = 0; row < height; ++row) {
        const auto from = weights.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowValues);
        std::copy(from, from + static_cast<std::ptrdiff_t>(rowValues),
                  alpha_.begin() + static_cast<std::ptrdiff_t>(At(x, y + row, alphaW_) * layers));
    }
    return true;
}

bool TerrainField::SetDetailSize(int resolution, int layers) {
    if (resolution < 1 || layers < 1 || !CellsFit(resolution, resolution, layers)) {
        spdlog::error("TerrainField: detail layers of {} x {} x {} refused", resolution, resolution, layers);
        return false;
    }
    detailRes_ = resolution;
    detailLayers_ = layers;
    detail_.assign(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution) *
                       static_cast<std::size_t>(layers),
                   0);
    return true;
}

std::vector<int> TerrainField::GetDetailLayer(int x, int y, int width, int height, int layer) const {
    std::vector<int> out;
    // The layer is tested first, and BlockInside logs only when the layer exists. Before
    // SetDetailSize there are no layers, so every request ends here.
    if (layer < 0 || layer >= detailLayers_ || !BlockInside(x, y, width, height, detailRes_, detailRes_, "detail")) {
        return out;
    }
    // Unlike alpha maps, each detail layer is a whole plane of its own. At resolution 4, cell (1,
    // 3) of layer 2 is at 2 * 16 + 13 = 45.
    const std::size_t plane = static_cast<std::size_t>(layer) * static_cast<std::size_t>(detailRes_) *
                              static_cast<std::size_t>(detailRes_);
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) out.push_back(detail_[plane + At(col, row, detailRes_)]);
    }
    return out;
}

// Replaces counts in one layer only; the other planes keep theirs. Counts are stored without a
// range check.
bool TerrainField::SetDetailLayer(int x, int y, int width, int height, int layer, std::span<const int> counts) {
    if (layer < 0 || layer >= detailLayers_ || !BlockInside(x, y, width, height, detailRes_, detailRes_, "detail")) {
        return false;
    }
    if (counts.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        spdlog::error("TerrainField: {} detail counts for a block of {} x {}", counts.size(), width, height);
        return false;
    }
    const std::size_t plane = static_cast<std::size_t>(layer) * static_cast<std::size_t>(detailRes_) *
                              static_cast<std::size_t>(detailRes_);
    std::size_t i = 0;
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) detail_[plane + At(col, row, detailRes_)] = counts[i++];
    }
    return true;
}

void TerrainField::ReadSettings(const SettingsReader& s) {
    size_ = s.GetVector3("size", size_);
    // Must come before the heights, whose count has to equal the resolution squared. Giving a
    // resolution without heights flattens the terrain.
    if (s.Has("heightmapResolution")) SetHeightmapResolution(s.GetInt("heightmapResolution", heightRes_));
    if (s.Has("heights")) {
        const auto h = s.GetFloats("heights");
        if (!SetHeights(0, 0, heightRes_, heightRes_, h)) spdlog::error("{}: heights ignored", s.Context());
    }
    if (s.Has("alphamapWidth") || s.Has("alphamapHeight") || s.Has("alphamapLayers")) {
        // Any one of the three keys resizes the maps and resets their weights. A missing key keeps
        // the current value, raised to 1 because an unsized map has 0, which SetAlphamapSize
        // refuses.
        SetAlphamapSize(s.GetInt("alphamapWidth", std::max(alphaW_, 1)), s.GetInt("alphamapHeight", std::max(alphaH_, 1)),
                        s.GetInt("alphamapLayers", std::max(alphaLayers_, 1)));
    }
    if (s.Has("detailResolution") || s.Has("detailLayers")) {
        SetDetailSize(s.GetInt("detailResolution", std::max(detailRes_, 1)), s.GetInt("detailLayers", std::max(detailLayers_, 1)));
    }
    // From here on, each member is its own fallback, so an absent key changes nothing.
    pixelError = s.GetFloat("pixelError", pixelError);
    basemapDistance = s.GetFloat("basemapDistance", basemapDistance);
    treeDistance = s.GetFloat("treeDistance", treeDistance);
    detailObjectDistance = s.GetFloat("detailObjectDistance", detailObjectDistance);
    detailObjectDensity = s.GetFloat("detailObjectDensity", detailObjectDensity);
    castShadows = s.GetBool("castShadows", castShadows);
    lightMapIndex = s.GetInt("lightmapIndex", lightMapIndex);
    lightMapScaleOffset = s.GetVector4("lightmapScaleOffset", lightMapScaleOffset);
}

}  // namespace stage
