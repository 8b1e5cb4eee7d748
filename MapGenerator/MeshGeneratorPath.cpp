// The walkable path of a cave: a band two small tiles wide near the middle of
// every run of walkable ground, clustered by neighbourhood and joined to the
// largest cluster by straight walkable lines.

#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/MeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using TileList = MeshGenerator::TileList;
using TilePtr = std::shared_ptr<TileMeshData::TileInfo>;

std::int32_t LineKey(const TileMeshData::TileInfo& t, bool FilterY) { return FilterY ? t.m_SmallGridY : t.m_SmallGridX; }
std::int32_t LinePos(const TileMeshData::TileInfo& t, bool FilterY) { return FilterY ? t.m_SmallGridX : t.m_SmallGridY; }

std::vector<MeshGenerator::WalkableLineSegment> SplitRuns(std::int32_t key, TileList line, bool FilterY) {
    std::stable_sort(line.begin(), line.end(),
                     [FilterY](const TilePtr& a, const TilePtr& b) { return LinePos(*a, FilterY) < LinePos(*b, FilterY); });
    std::vector<MeshGenerator::WalkableLineSegment> runs;
    for (const TilePtr& tile : line) {
        const std::int32_t pos = LinePos(*tile, FilterY);
        // A repeated position starts a run as a gap does.
        if (runs.empty() || pos != runs.back().iEnd + 1) {
            runs.emplace_back();
            runs.back().iLineIndex = key;
            runs.back().iStart = pos;
        }
        runs.back().iEnd = pos;
        runs.back().tiles.push_back(tile);
    }
    return runs;
}

bool Touches(const TileMeshData::TileInfo& a, const TileMeshData::TileInfo& b) {
    return std::abs(a.m_SmallGridX - b.m_SmallGridX) <= 1 && std::abs(a.m_SmallGridY - b.m_SmallGridY) <= 1;
}

// The walkable small tiles as a dense grid: the merge tests many lines.
class WalkableGrid {
public:
    explicit WalkableGrid(const TileMeshData& data) {
        std::int32_t w = 0;
        std::int32_t h = 0;
        for (const TilePtr& t : data.m_walkableTiles) {
            w = std::max(w, t->m_SmallGridX + 1);
            h = std::max(h, t->m_SmallGridY + 1);
        }
        cells_ = Array2D<std::uint8_t>(w, h);
        for (const TilePtr& t : data.m_walkableTiles) {
            if (t->m_SmallGridX >= 0 && t->m_SmallGridY >= 0) cells_.At(t->m_SmallGridX, t->m_SmallGridY) = 1;
        }
    }
    bool Walkable(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < cells_.GetLength(0) && y < cells_.GetLength(1) && cells_.At(x, y) != 0;
    }

private:
    Array2D<std::uint8_t> cells_;
};

// The straight line from one tile toward another, one unit step at a time.
struct Line {
    float ux = 0.0f;
    float uy = 0.0f;
    std::int32_t n = 0;

    Line(const TileMeshData::TileInfo& from, const TileMeshData::TileInfo& to, float d) {
        const float dx = static_cast<float>(to.m_SmallGridX - from.m_SmallGridX);
        const float dy = static_cast<float>(to.m_SmallGridY - from.m_SmallGridY);
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 1e-5f) return;  // the same point: nothing between them
        ux = dx / len;
        uy = dy / len;
        n = static_cast<std::int32_t>(std::sqrt(d) / std::sqrt(ux * ux + uy * uy));
    }

    // Step i's small-grid point, each coordinate truncated toward zero.
    std::pair<std::int32_t, std::int32_t> At(const TileMeshData::TileInfo& from, std::int32_t i) const {
        return {static_cast<std::int32_t>(static_cast<float>(from.m_SmallGridX) + ux * static_cast<float>(i)),
                static_cast<std::int32_t>(static_cast<float>(from.m_SmallGridY) + uy * static_cast<float>(i))};
    }

    bool Walkable(const WalkableGrid& grid, const TileMeshData::TileInfo& from) const {
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto [x, y] = At(from, i);
            if (!grid.Walkable(x, y)) return false;
        }
        return true;
    }
};

// A cluster's bounding box: no pair with a tile outside can be nearer than
// the distance to it, so the merge skips what cannot beat its best pair.
struct Box {
    std::int32_t minX = std::numeric_limits<std::int32_t>::max();
    std::int32_t minY = std::numeric_limits<std::int32_t>::max();
    std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
    std::int32_t maxY = std::numeric_limits<std::int32_t>::min();

    explicit Box(const TileList& tiles) {
        for (const TilePtr& t : tiles) {
            minX = std::min(minX, t->m_SmallGridX);
            maxX = std::max(maxX, t->m_SmallGridX);
            minY = std::min(minY, t->m_SmallGridY);
            maxY = std::max(maxY, t->m_SmallGridY);
        }
    }
    float NearestFrom(const TileMeshData::TileInfo& t) const {
        const auto dx = static_cast<float>(std::max({0, minX - t.m_SmallGridX, t.m_SmallGridX - maxX}));
        const auto dy = static_cast<float>(std::max({0, minY - t.m_SmallGridY, t.m_SmallGridY - maxY}));
        return dx * dx + dy * dy;
    }
};

}  // namespace

void MeshGenerator::CalcWalkablePath(const TileMeshData& data, std::int32_t iLayer) {
    TileList tiles;
    WalkableFilter(data, tiles, 5, true);
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    for (const TilePtr& tile : tiles) {
        terrain.paintTile(stage::Vector2{static_cast<float>(tile->m_SmallGridX), static_cast<float>(tile->m_SmallGridY)},
                          static_cast<std::uint32_t>(iLayer));
    }
}

void MeshGenerator::WalkableFilter(const TileMeshData& data, TileList& tiles, std::int32_t iLeft, bool FilterY) const {
    std::map<std::int32_t, TileList> lines;
    for (const TilePtr& tile : data.m_walkableTiles) lines[LineKey(*tile, FilterY)].push_back(tile);
    const std::int32_t o = -(iLeft / 2);
    for (auto& [key, line] : lines) {
        for (WalkableLineSegment& run : SplitRuns(key, std::move(line), FilterY)) {
            const std::int32_t c = run.iStart + (run.iEnd - run.iStart) / 2 + o;
            for (const TilePtr& tile : run.tiles) {
                const std::int32_t pos = LinePos(*tile, FilterY);
                if (pos == c || pos == c + 1) tiles.push_back(tile);
            }
            run.iDrawStart = std::min(run.iDrawStart, c);
            run.iDrawEnd = std::max(run.iDrawEnd, c + 1);
        }
    }
    FormSegments(data, tiles);
}

void MeshGenerator::FormSegments(const TileMeshData& data, TileList& tiles) const {
    std::vector<Segment> segments;
    for (const TilePtr& tile : tiles) {
        auto home = std::find_if(segments.begin(), segments.end(), [&tile](const Segment& s) {
            return std::any_of(s.tiles.begin(), s.tiles.end(),
                               [&tile](const TilePtr& t) { return t != tile && Touches(*t, *tile); });
        });
        if (home == segments.end()) {
            segments.emplace_back();
            segments.back().iOrigSegmentIdx = static_cast<std::int32_t>(segments.size()) - 1;
            home = segments.end() - 1;
        }
        home->tiles.push_back(tile);
    }
    tiles.clear();
    if (segments.empty()) return;
    const auto largest = std::max_element(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
        return a.tiles.size() < b.tiles.size();
    });
    Segment main = std::move(*largest);
    segments.erase(largest);
    MergeSegments(data, segments, main);
    tiles = std::move(main.tiles);
}

void MeshGenerator::MergeSegments(const TileMeshData& data, std::vector<Segment>& segments, Segment& main) const {
    const WalkableGrid grid(data);
    while (!segments.empty()) {
        float best = std::numeric_limits<float>::max();
        std::size_t bestSegment = segments.size();
        TilePtr from;
        std::optional<Line> bestLine;
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const Box box(segments[s].tiles);
            for (const TilePtr& m : main.tiles) {
                if (box.NearestFrom(*m) >= best) continue;
                for (const TilePtr& t : segments[s].tiles) {
                    const auto dx = static_cast<float>(m->m_SmallGridX - t->m_SmallGridX);
                    const auto dy = static_cast<float>(m->m_SmallGridY - t->m_SmallGridY);
                    const float d = dx * dx + dy * dy;
                    if (d >= best) continue;
                    const Line line(*m, *t, d);
                    if (!line.Walkable(grid, *m)) continue;
                    best = d;
                    bestSegment = s;
                    from = m;
                    bestLine = line;
                }
            }
        }
        if (bestSegment == segments.size()) return;  // nothing left within a straight walkable line
        TileList joined;
        for (std::int32_t i = 1; i <= bestLine->n; ++i) {
            const auto [x, y] = bestLine->At(*from, i);
            joined.push_back(data.GetTileInfo(x, y));
        }
        TileList& into = main.tiles;
        into.insert(into.end(), segments[bestSegment].tiles.begin(), segments[bestSegment].tiles.end());
        into.insert(into.end(), joined.begin(), joined.end());
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(bestSegment));
    }
}
