/*
 * Bakes and reads a grid of layer ids laid over a terrain, one cell per world unit. Baking takes
 * the bounds from the terrain's collider, sizes one of two tables, then picks for each cell the
 * strongest channel of the material's control maps. Lookups turn a world position into an index
 * through the same bounds and read that table. Ids share one number range across both name lists:
 * terrain layers come first, collider areas follow. LayerIndex holds one id per cell, LayerDatas a
 * list whose first entry is the terrain layer.
 */
#include "HaldenEngine/Scene/AreaSearch.h"

#include "Stage/physics/Collider.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelGrid.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace {

// A baked table larger than this is refused: a terrain of 8,192 x 8,192
// units is far beyond any scene, and the cap keeps damaged bounds from
// allocating gigabytes.
constexpr std::int64_t kMaxBakedCells = std::int64_t{8192} * 8192;

const stage::Collider* CollisionOf(const stage::NodeRef& go) {
    return go ? go->GetComponent<stage::Collider>() : nullptr;
}

// The layer of the strictly greatest channel, the best so far carried over
// from an earlier map.
void Dominant(const stage::Colour32& c, int firstLayer, int& best, int& bestValue) {
    // With first map (10, 200, 200, 0) the tie keeps layer 1 at 200; a second map (200, 0, 0, 201)
    // started at layer 4 then wins with layer 7. The first map must go first, since its channel 0
    // resets the running best.
    const std::array<int, 4> channels{c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        if (firstLayer == 0 && i == 0) {
            best = 0;
            bestValue = channels[0];
        } else if (channels[static_cast<std::size_t>(i)] > bestValue) {
            best = firstLayer + i;
            bestValue = channels[static_cast<std::size_t>(i)];
        }
    }
}

// Adds each channel over a square of 2 * half pixels a side, from row - half up to but not
// including row + half. firstLayer must be 0 or 4, because four entries of the eight are written
// from it.
void AddBox(const stage::PixelGrid& pixels, std::int32_t w, std::int32_t row, std::int32_t column, std::int32_t half,
            std::array<std::int64_t, 8>& sums, int firstLayer) {
    const auto& data = pixels.Data();
    for (std::int32_t r = row - half; r < row + half; ++r)
        for (std::int32_t c = column - half; c < column + half; ++c) {
            // Without the column test, column -1 would read the last pixel of the row before.
            if (r < 0 || c < 0 || r >= w || c >= w) continue;
            const auto at = static_cast<std::size_t>(c) + static_cast<std::size_t>(w) * static_cast<std::size_t>(r);
            if (at >= data.size()) continue;
            const stage::Colour32 px = data[at];
            sums[static_cast<std::size_t>(firstLayer) + 0] += px.r;
            sums[static_cast<std::size_t>(firstLayer) + 1] += px.g;
            sums[static_cast<std::size_t>(firstLayer) + 2] += px.b;
            sums[static_cast<std::size_t>(firstLayer) + 3] += px.a;
        }
}

}  // namespace

void AreaSearch::OnCreated() {
    if (!TerrainGo) {
        DebugCustom::LogError("未指定地形");
        return;
    }
    RefreshBound();
}

// A terrain without a collider keeps the bounds it had.
void AreaSearch::RefreshBound() {
    if (const stage::Collider* collider = CollisionOf(TerrainGo)) Bound = collider->WorldBounds();
}

// Offsets from the corner are rounded to the nearest cell. With Width 512 and the corner at the
// origin, (3.6, 2.4) gives a = 4, c = 2 and index 4 + 2 * 512 = 1028. The index can be negative or
// past the table, so callers must test it against their own table.
bool AreaSearch::CellIndex(const stage::Vector3& vPos, std::int64_t& index) {
    // The first lookup refreshes the bounds once. The flag is set whether or not a collider was
    // found, so a terrain that moves later needs its own RefreshBound call.
    if (!bUpdateBound) {
        bUpdateBound = true;
        if (TerrainGo) RefreshBound();
    }
    const stage::Vector3 corner = Bound.Min();
    const double a = std::nearbyint(static_cast<double>(vPos.x - corner.x));
    const double c = std::nearbyint(static_cast<double>(vPos.z - corner.z));
    // Written as negated comparisons so that NaN is refused too.
    if (!(a < Width) || !(c < Width)) return false;
    // Rows are not tested: a point left of the corner reads the end of the
    // row before.
    const double at = std::trunc(a + c * Width);
    // Converting a double outside the 64-bit range is undefined, so huge and infinite offsets stop
    // here.
    if (!(at >= -9.0e18 && at <= 9.0e18)) return false;
    index = static_cast<std::int64_t>(at);
    return true;
}

// Resolves the single-layer table. When no entry is found the result is empty and the out
// parameters keep the caller's values; a terrain hit also leaves go untouched, so callers should
// initialise it.
std::string AreaSearch::GetTerrainLayerName(const stage::Vector3& vPos, stage::SceneNode*& go, std::int32_t& iBuildID,
                                            ColliderType& contrlType) {
    std::int64_t index = 0;
    if (!CellIndex(vPos, index)) return {};
    if (index < 0 || index >= static_cast<std::int64_t>(LayerIndex.size())) return {};
    const std::int32_t id = LayerIndex[static_cast<std::size_t>(index)];
    if (id < 0) return {};
    const auto n = static_cast<std::int64_t>(TerrainLayerNames.size());
    if (id < n) {
        const TerrainLayerInfo& info = TerrainLayerNames[static_cast<std::size_t>(id)];
        iBuildID = info.BuildID;
        contrlType = UnSet;
        return info.LayerName;
    }
    // With 4 terrain layers, id 5 is collider area 1.
    const std::int64_t area = id - n;
    if (area >= static_cast<std::int64_t>(ColliderLayerNames.size())) return {};
    const ColliderAreaData& data = ColliderLayerNames[static_cast<std::size_t>(area)];
    go = data.Go.Get();
    iBuildID = data.BuildID;
    contrlType = data.ContrlType;
    return data.LayerName;
}

// Reads the multi-layer table. Areas are appended to zoneInfos without clearing it, and
// terrainLayerInfo changes only when slot 0 holds a terrain id. The pointers handed out point into
// the name lists, so they are invalid once ReadSettings refills those.
void AreaSearch::GetTerrainLayerInfos(const stage::Vector3& vPos, std::vector<const ColliderAreaData*>& zoneInfos,
                                      const TerrainLayerInfo*& terrainLayerInfo) {
    std::int64_t index = 0;
    if (!CellIndex(vPos, index) || index < 0 || index >= static_cast<std::int64_t>(LayerDatas.size())) return;
    const std::vector<std::int32_t>& ids = LayerDatas[static_cast<std::size_t>(index)].Ids;
    if (ids.empty()) return;
    const auto n = static_cast<std::int64_t>(TerrainLayerNames.size());
    if (ids[0] >= 0 && ids[0] < n) terrainLayerInfo = &TerrainLayerNames[static_cast<std::size_t>(ids[0])];
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const std::int64_t area = ids[i] - n;
        if (area >= 0 && area < static_cast<std::int64_t>(ColliderLayerNames.size()))
            zoneInfos.push_back(&ColliderLayerNames[static_cast<std::size_t>(area)]);
    }
}

// In multi-layer mode the id is appended, duplicates included; otherwise it replaces the cell's
// id. Areas belong after SaveTerrainLayerInfo, which empties every cell list before it writes the
// terrain layer to slot 0.
void AreaSearch::SetLayerIndex(std::int32_t index, std::int32_t layerId, bool bMultiLayer) {
    const std::size_t size = bMultiLayer ? LayerDatas.size() : LayerIndex.size();
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        DebugCustom::LogError("out bound  layer index");
        return;
    }
    if (bMultiLayer)
        LayerDatas[static_cast<std::size_t>(index)].Ids.push_back(layerId);
    else
        LayerIndex[static_cast<std::size_t>(index)] = layerId;
}

// Discards all ids stored so far. Negative sides count as 0, which keeps the unsigned product from
// becoming enormous.
void AreaSearch::InitLayerDatas(std::int32_t width, std::int32_t height) {
    LayerDatas.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)), {});
}

// The entry point of a bake: bounds first, then table size, then content, since each step relies
// on the one before. A multi-layer bake also drops the single-layer table.
void AreaSearch::SaveTerrainLayerInfo(bool bMultiLayer) {
    if (!TerrainGo || TerrainGo->GetComponent<stage::SurfaceRenderer>() == nullptr) return;
    if (const stage::Collider* collider = CollisionOf(TerrainGo)) Bound = collider->WorldBounds();
    const stage::Vector3 size = Bound.Size();
    const std::int64_t width = static_cast<std::int64_t>(std::trunc(size.x));
    const std::int64_t height = static_cast<std::int64_t>(std::trunc(size.z));
    // The cap applies to the product, not to each side: 10,000 x 6,000 cells pass. It has to come
    // before the tables are allocated.
    if (width < 0 || height < 0 || width * height > kMaxBakedCells) {
        DebugCustom::LogError("AreaSearch: terrain bounds too large to bake");
        return;
    }
    if (bMultiLayer) {
        InitLayerDatas(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
        LayerIndex.clear();
    } else {
        LayerIndex.assign(static_cast<std::size_t>(width * height), 0);
    }
    SaveTerrainLayer(bMultiLayer);
}

// Fills the table already sized by SaveTerrainLayerInfo; a cell beyond its end is skipped. Without
// a material or readable control pixels the table stays as it was.
bool AreaSearch::SaveTerrainLayer(bool bMultiLayer) {
    const stage::SurfaceRenderer* renderer = TerrainGo ? TerrainGo->GetComponent<stage::SurfaceRenderer>() : nullptr;
    const std::shared_ptr<stage::Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return false;
    const std::shared_ptr<stage::Texture> control = material->GetTexture("_Control");
    const std::vector<std::string> words = stage::Split(material->Shader(), ' ');
    std::int32_t layerCount = 0;
    // The count decides whether a second control map is read: a second word of 6 brings in layers
    // 4 and up, while the fallback of 4 stays with the first map.
    if (words.size() < 2 || !stage::TryParseInt32(words[1], layerCount)) {
        DebugCustom::LogError("the terrain shader's name must carry its layer count as its second word: " +
                              material->Shader());
        layerCount = 4;
    }
    const std::shared_ptr<stage::Texture> control2 = layerCount > 4 ? material->GetTexture("_Control2") : nullptr;
    if (!control || control->Pixels() == nullptr) return false;
    const stage::Vector3 size = Bound.Size(), corner = Bound.Min();
    const std::int32_t w = control->Width();
    // Pixels per world unit along x: a 1024-pixel map over 512 units gives 2.
    const float scale = static_cast<float>(w) / size.x;
    const stage::PixelGrid* pixels2 = control2 ? control2->Pixels() : nullptr;
    const auto width = static_cast<std::int32_t>(std::trunc(size.x));
    const auto height = static_cast<std::int32_t>(std::trunc(size.z));
    const float y = TerrainGo->GetPlacement().WorldPosition().y;
    for (std::int32_t z = 0; z < height; ++z)
        for (std::int32_t x = 0; x < width; ++x) {
            std::int32_t layer = 0;
            SaveTerrainLayer(Bound, {corner.x + static_cast<float>(x), y, corner.z + static_cast<float>(z)}, w,
                             *control->Pixels(), pixels2, layer, scale);
            // Rows are trunc(size.x) cells long here, while CellIndex steps by Width, so the two
            // must be equal for lookups to hit the baked cell.
            const std::size_t at = static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * static_cast<std::size_t>(width);
            if (bMultiLayer) {
                if (at >= LayerDatas.size()) continue;
                std::vector<std::int32_t>& ids = LayerDatas[at].Ids;
                // Replacing slot 0 instead of appending keeps the area ids behind it and the
                // terrain layer in front.
                if (ids.empty())
                    ids.push_back(layer);
                else
                    ids[0] = layer;
            } else if (at < LayerIndex.size()) {
                LayerIndex[at] = layer;
            }
        }
    return false;
}

// Chooses one cell's layer, first from the single pixel under the position, then, on dense maps,
// from a box of pixels that overrides it. Both axes and both maps use iTexWidth, so the maps are
// taken as square and equally wide. The caller's layer survives when no pixel can be read.
void AreaSearch::SaveTerrainLayer(const stage::Bounds& bounds, const stage::Vector3& vPos, std::int32_t iTexWidth,
                                  const stage::PixelGrid& pixels, const stage::PixelGrid* pixels2, std::int32_t& layer,
                                  float scale) {
    const stage::Vector3 size = bounds.Size(), corner = bounds.Min();
    const float fx = (vPos.x - corner.x) / size.x * static_cast<float>(iTexWidth);
    const float fz = (vPos.z - corner.z) / size.z * static_cast<float>(iTexWidth);
    // A terrain side of zero yields infinity or NaN, which must not reach the integer casts below.
    if (!std::isfinite(fx) || !std::isfinite(fz) || std::fabs(fx) > 1e9f || std::fabs(fz) > 1e9f) return;
    const auto column = static_cast<std::int32_t>(fx), row = static_cast<std::int32_t>(fz);
    const std::int64_t at = std::int64_t{column} + std::int64_t{iTexWidth} * row;
    const auto inside = [&](const stage::PixelGrid* grid) {
        return grid != nullptr && at >= 0 && at < static_cast<std::int64_t>(grid->Data().size());
    };
    if (at < std::int64_t{iTexWidth} * iTexWidth && inside(&pixels)) {
        int best = 0, bestValue = 0;
        Dominant(pixels.Data()[static_cast<std::size_t>(at)], 0, best, bestValue);
        if (inside(pixels2)) Dominant(pixels2->Data()[static_cast<std::size_t>(at)], 4, best, bestValue);
        layer = best;
    }
    // From two pixels per unit on, one pixel no longer represents the cell. Scale 2 gives half 1
    // and a 2 x 2 box, scale 5 gives half 2 and a 4 x 4 box.
    if (scale >= 2.0f) {
        const auto half = static_cast<std::int32_t>(scale / 2.0f);
        std::array<std::int64_t, 8> sums{};
        AddBox(pixels, iTexWidth, row, column, half, sums, 0);
        if (pixels2 != nullptr) AddBox(*pixels2, iTexWidth, row, column, half, sums, 4);
        const std::size_t channels = pixels2 != nullptr ? 8 : 4;
        std::size_t best = 0;
        // Ties go to the higher channel here, unlike in Dominant: sums of 900, 900, 0, 0 select
        // layer 1.
        for (std::size_t i = 1; i < channels; ++i)
            if (sums[i] >= sums[best]) best = i;
        layer = static_cast<std::int32_t>(best);
    }
}

void AreaSearch::ReadSettings(const stage::SettingsReader& s) {
    TerrainGo = s.GetNodeRef("TerrainGo");
    // An entry's position in the list is its id, not its LayerIndex field. Adding a terrain layer
    // therefore shifts the id of every collider area, and tables baked before no longer match.
    TerrainLayerNames.clear();
    for (const stage::SettingsReader& r : s.NestedList("TerrainLayerNames")) {
        TerrainLayerNames.push_back({r.GetInt("LayerIndex"), r.GetString("LayerName"), r.GetInt("BuildID"),
                                     AreaSearch::ColliderTypeOf(r.GetInt("EventType"))});
    }
    ColliderLayerNames.clear();
    for (const stage::SettingsReader& r : s.NestedList("ColliderLayerNames")) {
        ColliderLayerNames.push_back({r.GetInt("LayerIndex"), r.GetString("LayerName"), r.GetInt("BuildID"),
                                      AreaSearch::ColliderTypeOf(r.GetInt("ContrlType")), r.GetNodeRef("Go")});
    }
    Width = s.GetInt("Width", kDefaultWidth);
    LayerIndex = s.GetInts("LayerIndex");
    LayerDatas.clear();
    if (const nlohmann::json* datas = s.Raw("LayerDatas"); datas != nullptr && datas->is_array()) {
        for (const nlohmann::json& cell : *datas) {
            // The entry is added before the type check, so a malformed cell becomes an empty list
            // and later cells keep their index.
            LayerData& data = LayerDatas.emplace_back();
            if (!cell.is_array()) continue;
            for (const nlohmann::json& id : cell)
                if (id.is_number_integer()) data.Ids.push_back(id.get<std::int32_t>());
        }
    }
}

// Covers both places where ReadSettings stores a node reference; a new reference member needs a
// visit here as well.
void AreaSearch::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(TerrainGo);
    for (ColliderAreaData& area : ColliderLayerNames) v.Visit(area.Go);
}
