// The walkable path of a cave: a band two small tiles wide near the middle of
// every run of walkable ground, clustered by neighbourhood and joined to the
// largest cluster by straight walkable lines.

#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/MeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace {

using TileList = MeshGenerator::TileList;
using TilePtr = std::shared_ptr<TileMeshData::TileInfo>;
using Segment = MeshGenerator::Segment;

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

// The walkable small tiles as a dense grid: the merge tests many lines. Each
// cell keeps its clearance, the chessboard distance to the nearest cell that
// is not walkable (outside the grid counting as not walkable): 0 for such a
// cell, and every cell nearer than its clearance is walkable.
class WalkableGrid {
public:
    explicit WalkableGrid(const TileMeshData& data) {
        std::int32_t w = 0;
        std::int32_t h = 0;
        for (const TilePtr& t : data.m_walkableTiles) {
            w = std::max(w, t->m_SmallGridX + 1);
            h = std::max(h, t->m_SmallGridY + 1);
        }
        clearance_ = Array2D<std::uint16_t>(w, h);
        for (const TilePtr& t : data.m_walkableTiles) {
            if (t->m_SmallGridX >= 0 && t->m_SmallGridY >= 0) {
                clearance_.At(t->m_SmallGridX, t->m_SmallGridY) = std::numeric_limits<std::uint16_t>::max();
            }
        }
        // Two passes, each taking the neighbours already visited in its order.
        const auto relax = [&](std::int32_t x, std::int32_t y, std::int32_t s) {
            std::uint16_t& c = clearance_.At(x, y);
            if (c == 0) return;
            const std::int32_t least =
                std::min({Clearance(x - s, y - s), Clearance(x - s, y), Clearance(x - s, y + s), Clearance(x, y - s)});
            c = static_cast<std::uint16_t>(std::min<std::int32_t>(c, least + 1));
        };
        for (std::int32_t x = 0; x < w; ++x) {
            for (std::int32_t y = 0; y < h; ++y) relax(x, y, 1);
        }
        for (std::int32_t x = w - 1; x >= 0; --x) {
            for (std::int32_t y = h - 1; y >= 0; --y) relax(x, y, -1);
        }
    }
    std::int32_t Width() const { return clearance_.GetLength(0); }
    std::int32_t Height() const { return clearance_.GetLength(1); }
    std::int32_t Clearance(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < clearance_.GetLength(0) && y < clearance_.GetLength(1) ? clearance_.At(x, y) : 0;
    }

private:
    Array2D<std::uint16_t> clearance_;
};

// The straight line from one tile toward another, one unit step at a time.
struct Line {
    float ux = 0.0f;
    float uy = 0.0f;
    std::int32_t n = 0;

    Line(std::int32_t fromX, std::int32_t fromY, const TileMeshData::TileInfo& to, float d) {
        const float dx = static_cast<float>(to.m_SmallGridX - fromX);
        const float dy = static_cast<float>(to.m_SmallGridY - fromY);
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 1e-5f) return;  // the same point: nothing between them
        ux = dx / len;
        uy = dy / len;
        n = static_cast<std::int32_t>(std::sqrt(d) / std::sqrt(ux * ux + uy * uy));
    }

    // Step i's small-grid point, each coordinate truncated toward zero.
    std::pair<std::int32_t, std::int32_t> At(std::int32_t fromX, std::int32_t fromY, std::int32_t i) const {
        return {static_cast<std::int32_t>(static_cast<float>(fromX) + ux * static_cast<float>(i)),
                static_cast<std::int32_t>(static_cast<float>(fromY) + uy * static_cast<float>(i))};
    }

    // Every step's point is walkable. A unit step moves each coordinate by at
    // most one, so k steps on from a point move it by at most k + 1 cells
    // (truncation adds the one): from a point of clearance c the next c - 2
    // steps are known walkable and are passed over.
    bool Walkable(const WalkableGrid& grid, std::int32_t fromX, std::int32_t fromY) const {
        for (std::int32_t i = 1; i <= n;) {
            const auto [x, y] = At(fromX, fromY, i);
            const std::int32_t c = grid.Clearance(x, y);
            if (c == 0) return false;
            i += std::max(1, c - 1);
        }
        return true;
    }
};

// The extent of the small-grid coordinates a search covers.
struct Bounds {
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t maxX = -1;
    std::int32_t maxY = -1;

    void Take(std::int32_t x, std::int32_t y) {
        if (maxX < minX) {
            minX = maxX = x;
            minY = maxY = y;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    std::int32_t Width() const { return maxX - minX + 1; }
    std::int32_t Height() const { return maxY - minY + 1; }
    bool Holds(std::int32_t x, std::int32_t y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    std::size_t Cell(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x - minX) * static_cast<std::size_t>(Height()) +
               static_cast<std::size_t>(y - minY);
    }
};

constexpr std::uint32_t kNoEntry = std::numeric_limits<std::uint32_t>::max();

// The clusters being formed, by cell: which cluster holds each placed tile.
class SegmentCells {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    explicit SegmentCells(const TileList& tiles) {
        for (const TilePtr& t : tiles) bounds_.Take(t->m_SmallGridX, t->m_SmallGridY);
        // A ring of empty cells around, so the neighbours are always in range.
        if (!tiles.empty()) {
            bounds_.Take(bounds_.minX - 1, bounds_.minY - 1);
            bounds_.Take(bounds_.maxX + 1, bounds_.maxY + 1);
            head_.assign(static_cast<std::size_t>(bounds_.Width()) * static_cast<std::size_t>(bounds_.Height()),
                         kNoEntry);
        }
        entries_.reserve(tiles.size());
    }

    // The first cluster holding a tile next to (or on) this one, not itself.
    std::size_t FirstTouching(const TileMeshData::TileInfo& tile) const {
        std::size_t first = kNone;
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dy = -1; dy <= 1; ++dy) {
                for (std::uint32_t e = head_[bounds_.Cell(tile.m_SmallGridX + dx, tile.m_SmallGridY + dy)];
                     e != kNoEntry; e = entries_[e].next) {
                    if (entries_[e].tile != &tile) first = std::min(first, entries_[e].segment);
                }
            }
        }
        return first;
    }

    void Add(const TileMeshData::TileInfo& tile, std::size_t segment) {
        std::uint32_t& head = head_[bounds_.Cell(tile.m_SmallGridX, tile.m_SmallGridY)];
        entries_.push_back(Entry{&tile, segment, head});
        head = static_cast<std::uint32_t>(entries_.size() - 1);
    }

private:
    struct Entry {
        const TileMeshData::TileInfo* tile;
        std::size_t segment;
        std::uint32_t next;
    };
    Bounds bounds_;
    std::vector<std::uint32_t> head_;
    std::vector<Entry> entries_;
};

// The main cluster's tiles in the order they joined, and for every cell its
// grid (chessboard) distance to the nearest of them, kept by a search from
// the main tiles that goes on from each tile that joins: no main tile is
// nearer to a tile of that cell than the square of that distance.
class MainTiles {
public:
    MainTiles(const WalkableGrid& grid, const Segment& main, const std::vector<Segment>& segments) {
        bounds_.Take(0, 0);
        bounds_.Take(std::max(grid.Width() - 1, 0), std::max(grid.Height() - 1, 0));
        for (const TilePtr& t : main.tiles) bounds_.Take(t->m_SmallGridX, t->m_SmallGridY);
        for (const Segment& s : segments) {
            for (const TilePtr& t : s.tiles) bounds_.Take(t->m_SmallGridX, t->m_SmallGridY);
        }
        const std::size_t cells = static_cast<std::size_t>(bounds_.Width()) * static_cast<std::size_t>(bounds_.Height());
        ring_.assign(cells, std::numeric_limits<std::int32_t>::max());
        head_.assign(cells, kNoEntry);
    }

    std::size_t Count() const { return x_.size(); }
    std::int32_t X(std::size_t mi) const { return x_[mi]; }
    std::int32_t Y(std::size_t mi) const { return y_[mi]; }

    // A tile joins the main cluster (after those before it).
    void Add(std::int32_t x, std::int32_t y) {
        const std::size_t c = bounds_.Cell(x, y);
        next_.push_back(head_[c]);
        head_[c] = static_cast<std::uint32_t>(x_.size());
        x_.push_back(x);
        y_.push_back(y);
        if (!spread_ && ring_[c] != 0) {
            ring_[c] = 0;
            queue_.push_back(static_cast<std::uint32_t>(c));
        }
    }

    // The distances to the tiles added so far; later tiles are kept only by
    // the boxes of their joins.
    void Spread() {
        spread_ = true;
        const std::int32_t h = bounds_.Height();
        const std::int32_t w = bounds_.Width();
        for (std::size_t q = 0; q < queue_.size(); ++q) {
            const std::uint32_t c = queue_[q];
            const auto cx = static_cast<std::int32_t>(c / static_cast<std::uint32_t>(h));
            const auto cy = static_cast<std::int32_t>(c % static_cast<std::uint32_t>(h));
            const std::int32_t r = ring_[c] + 1;
            for (std::int32_t nx = std::max(cx - 1, 0); nx <= std::min(cx + 1, w - 1); ++nx) {
                for (std::int32_t ny = std::max(cy - 1, 0); ny <= std::min(cy + 1, h - 1); ++ny) {
                    const std::size_t n =
                        static_cast<std::size_t>(nx) * static_cast<std::size_t>(h) + static_cast<std::size_t>(ny);
                    if (ring_[n] <= r) continue;
                    ring_[n] = r;
                    queue_.push_back(static_cast<std::uint32_t>(n));
                }
            }
        }
        queue_.clear();
    }

    // The least squared distance any main tile can have from the tile.
    float Nearest(const TileMeshData::TileInfo& t) const {
        const auto r = static_cast<float>(ring_[bounds_.Cell(t.m_SmallGridX, t.m_SmallGridY)]);
        return r * r;
    }

    // The tiles added since the last call make one join, kept as its box.
    void EndJoin(std::size_t first) {
        Bounds box;
        for (std::size_t mi = first; mi < x_.size(); ++mi) box.Take(x_[mi], y_[mi]);
        joins_.push_back(box);
    }
    std::uint32_t Joins() const { return static_cast<std::uint32_t>(joins_.size()); }
    // The least squared distance a tile of the join can have from the tile.
    float JoinNearest(std::uint32_t join, const TileMeshData::TileInfo& t) const {
        const Bounds& b = joins_[join];
        if (b.maxX < b.minX) return std::numeric_limits<float>::max();
        const auto dx = static_cast<float>(std::max({0, b.minX - t.m_SmallGridX, t.m_SmallGridX - b.maxX}));
        const auto dy = static_cast<float>(std::max({0, b.minY - t.m_SmallGridY, t.m_SmallGridY - b.maxY}));
        return dx * dx + dy * dy;
    }

    // The least squared distance a tile of the join can have from any point of the box.
    float JoinNearest(std::uint32_t join, const Bounds& box) const {
        const Bounds& b = joins_[join];
        if (b.maxX < b.minX || box.maxX < box.minX) return std::numeric_limits<float>::max();
        const auto dx = static_cast<float>(std::max({0, b.minX - box.maxX, box.minX - b.maxX}));
        const auto dy = static_cast<float>(std::max({0, b.minY - box.maxY, box.minY - b.maxY}));
        return dx * dx + dy * dy;
    }

    // Calls visit(mi) for every main tile within squared distance `limit` of
    // (x, y), and maybe some more; in no particular order.
    template <class Visit>
    void ForEachNear(std::int32_t x, std::int32_t y, float limit, Visit visit) const {
        const float reach = std::floor(std::sqrt(limit));
        const auto side = static_cast<double>(2.0f * reach + 1.0f);
        if (limit >= std::numeric_limits<float>::max() || side * side >= static_cast<double>(x_.size())) {
            for (std::size_t mi = 0; mi < x_.size(); ++mi) visit(mi);
            return;
        }
        const auto r = static_cast<std::int32_t>(reach);
        for (std::int32_t cx = std::max(x - r, bounds_.minX); cx <= std::min(x + r, bounds_.maxX); ++cx) {
            for (std::int32_t cy = std::max(y - r, bounds_.minY); cy <= std::min(y + r, bounds_.maxY); ++cy) {
                for (std::uint32_t mi = head_[bounds_.Cell(cx, cy)]; mi != kNoEntry; mi = next_[mi]) visit(mi);
            }
        }
    }

private:
    Bounds bounds_;
    std::vector<std::uint32_t> head_;
    std::vector<std::uint32_t> next_;
    std::vector<std::int32_t> x_;
    std::vector<std::int32_t> y_;
    std::vector<std::int32_t> ring_;
    std::vector<std::uint32_t> queue_;
    std::vector<Bounds> joins_;
    bool spread_ = false;
};

// What one cluster tile knows of its best partner: the nearest main tile
// (the first of equals) with a walkable line among those it has tried. Of
// the first `seen` main tiles, every pair up to `tried` has been tried or
// cannot beat the partner; so each pair's line is walked at most once.
struct Partner {
    bool found = false;
    float d = std::numeric_limits<float>::max();
    std::uint32_t mi = 0;
    std::uint32_t seen = 0;
    float tried = -1.0f;
    // No main tile that joined after the first `seen` is nearer than this;
    // it takes in the tiles of every join up to `joins`.
    float fresh = 0.0f;
    std::uint32_t joins = 0;

    // Takes in the joins since the last call.
    void Follow(const MainTiles& main, const TileMeshData::TileInfo& t) {
        for (; joins < main.Joins(); ++joins) fresh = std::min(fresh, main.JoinNearest(joins, t));
    }
    // No pair of this tile is nearer (squared distances are whole numbers).
    float Least(const MainTiles& main) const {
        float least = std::min(d, tried + 1.0f);
        if (seen != main.Count()) least = std::min(least, fresh);
        return least;
    }
    bool Beats(float od, std::uint32_t omi) const { return !found || od < d || (od == d && omi < mi); }
};

// A lower bound on the bounds of all the tiles of one cluster: the least of
// them when they were last all looked at, lowered by every join since (as
// seen from the cluster's box), so a cluster that cannot matter is passed over
// without touching its tiles.
struct SegmentBound {
    Bounds box;
    float floor = 0.0f;
    float fresh = std::numeric_limits<float>::max();
    std::uint32_t joins = 0;

    float Least(const MainTiles& main) {
        for (; joins < main.Joins(); ++joins) fresh = std::min(fresh, main.JoinNearest(joins, box));
        return std::min(floor, fresh);
    }
    // All its tiles were just looked at: `least` is the least of their bounds.
    void Settle(const MainTiles& main, float least) {
        floor = least;
        fresh = std::numeric_limits<float>::max();
        joins = main.Joins();
    }
};

struct Candidate {
    float d;
    std::uint32_t mi;
};

// Tries the pairs of the tile not tried yet, up to squared distance `limit`,
// nearest first: the first with a walkable line becomes the partner.
void CatchUp(const WalkableGrid& grid, const MainTiles& main, const TileMeshData::TileInfo& t, float limit,
             Partner& p, std::vector<Candidate>& heap) {
    heap.clear();
    // The main tiles that joined since are tried as far as the others were,
    // so that one bound holds for all.
    const float reach = std::max(limit, p.tried);
    const auto take = [&](std::size_t mi, float from, float to) {
        const auto dx = static_cast<float>(main.X(mi) - t.m_SmallGridX);
        const auto dy = static_cast<float>(main.Y(mi) - t.m_SmallGridY);
        const float d = dx * dx + dy * dy;
        if (d <= from || d > to) return;
        if (p.Beats(d, static_cast<std::uint32_t>(mi))) heap.push_back(Candidate{d, static_cast<std::uint32_t>(mi)});
    };
    if (limit > p.tried) {
        main.ForEachNear(t.m_SmallGridX, t.m_SmallGridY, p.found ? std::min(limit, p.d) : limit, [&](std::size_t mi) {
            if (mi < p.seen) take(mi, p.tried, limit);
        });
    }
    for (std::size_t mi = p.seen; mi < main.Count(); ++mi) take(mi, -1.0f, reach);
    p.seen = static_cast<std::uint32_t>(main.Count());
    p.tried = reach;
    p.fresh = std::numeric_limits<float>::max();
    p.joins = main.Joins();
    const auto later = [](const Candidate& a, const Candidate& b) { return a.d != b.d ? a.d > b.d : a.mi > b.mi; };
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const Candidate c = heap.back();
        heap.pop_back();
        const std::int32_t fx = main.X(c.mi);
        const std::int32_t fy = main.Y(c.mi);
        if (!Line(fx, fy, t, c.d).Walkable(grid, fx, fy)) continue;
        p.found = true;
        p.d = c.d;
        p.mi = c.mi;
        return;
    }
}

// The best pair of a round: ordered by squared distance, then cluster, then
// main tile, then cluster tile, as a walk over every pair in that order finds it.
struct Pair {
    float d = std::numeric_limits<float>::max();
    std::size_t s = std::numeric_limits<std::size_t>::max();
    std::size_t mi = 0;
    std::size_t ti = 0;

    bool Found() const { return s != std::numeric_limits<std::size_t>::max(); }
    bool Beaten(float od, std::size_t os, std::size_t omi, std::size_t oti) const {
        if (od != d) return od < d;
        if (os != s) return os < s;
        if (omi != mi) return omi < mi;
        return oti < ti;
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
    // Each tile goes to the first cluster holding a neighbour of it (itself
    // excluded), or starts a new one; clusters are never joined here.
    SegmentCells cells(tiles);
    for (const TilePtr& tile : tiles) {
        std::size_t home = cells.FirstTouching(*tile);
        if (home == SegmentCells::kNone) {
            segments.emplace_back();
            segments.back().iOrigSegmentIdx = static_cast<std::int32_t>(segments.size()) - 1;
            home = segments.size() - 1;
        }
        segments[home].tiles.push_back(tile);
        cells.Add(*tile, home);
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

// Each round joins the cluster with the nearest pair (main tile, cluster
// tile) whose straight line is walkable: the least squared distance, and
// among equals the first cluster, then the first main tile, then the first
// cluster tile. Every cluster tile keeps its best partner among the pairs
// it has tried, and tries more only when what it has not tried (bounded by
// the grid distance to the main cluster) may beat the round's best pair.
void MeshGenerator::MergeSegments(const TileMeshData& data, std::vector<Segment>& segments, Segment& main) const {
    const WalkableGrid grid(data);
    MainTiles tiles(grid, main, segments);
    for (const TilePtr& m : main.tiles) tiles.Add(m->m_SmallGridX, m->m_SmallGridY);
    tiles.Spread();
    // Before any pair is tried, the grid distance to the main cluster bounds
    // every tile's pairs; after that, the boxes of the joins since.
    std::vector<std::vector<Partner>> partners;
    std::vector<SegmentBound> bounds(segments.size());
    partners.reserve(segments.size());
    for (std::size_t s = 0; s < segments.size(); ++s) {
        partners.emplace_back(segments[s].tiles.size());
        float floor = std::numeric_limits<float>::max();
        for (std::size_t ti = 0; ti < segments[s].tiles.size(); ++ti) {
            const TileMeshData::TileInfo& t = *segments[s].tiles[ti];
            partners.back()[ti].fresh = tiles.Nearest(t);
            floor = std::min(floor, partners.back()[ti].Least(tiles));
            bounds[s].box.Take(t.m_SmallGridX, t.m_SmallGridY);
        }
        bounds[s].Settle(tiles, floor);
    }
    // Brings every tile of the cluster up to date; the least of their bounds.
    const auto settle = [&](std::size_t s) {
        float least = std::numeric_limits<float>::max();
        for (std::size_t ti = 0; ti < segments[s].tiles.size(); ++ti) {
            Partner& p = partners[s][ti];
            p.Follow(tiles, *segments[s].tiles[ti]);
            least = std::min(least, p.Least(tiles));
        }
        bounds[s].Settle(tiles, least);
        return least;
    };
    std::vector<Candidate> heap;
    std::vector<float> lower(segments.size());
    while (!segments.empty()) {
        // The least bound of all tiles: the clusters whose bound cannot be
        // below the least found so far are not looked into.
        std::size_t start = 0;
        for (std::size_t s = 0; s < segments.size(); ++s) {
            lower[s] = bounds[s].Least(tiles);
            if (lower[s] < lower[start]) start = s;
        }
        float least = std::numeric_limits<float>::max();
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const std::size_t s = (start + k) % segments.size();
            if (lower[s] > least) continue;
            least = std::min(least, settle(s));
        }
        Pair best;
        // The tiles that may be nearest first: their pair passes over most of the rest.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t s = 0; s < segments.size(); ++s) {
                const float floor = bounds[s].Least(tiles);
                if (pass == 0 ? floor > least : best.Found() && floor > best.d) continue;
                const TileList& seg = segments[s].tiles;
                float after = std::numeric_limits<float>::max();
                for (std::size_t ti = 0; ti < seg.size(); ++ti) {
                    Partner& p = partners[s][ti];
                    p.Follow(tiles, *seg[ti]);
                    const float bound = p.Least(tiles);
                    if ((bound == least) != (pass == 0) || (best.Found() && bound > best.d)) {
                        after = std::min(after, bound);
                        continue;
                    }
                    const float limit = best.Found() ? best.d : std::numeric_limits<float>::max();
                    if (bound < p.d || !p.found) CatchUp(grid, tiles, *seg[ti], limit, p, heap);
                    if (p.found && best.Beaten(p.d, s, p.mi, ti)) best = Pair{p.d, s, p.mi, ti};
                    after = std::min(after, p.Least(tiles));
                }
                bounds[s].Settle(tiles, after);
            }
        }
        if (!best.Found()) return;  // nothing left within a straight walkable line
        const std::int32_t fromX = tiles.X(best.mi);
        const std::int32_t fromY = tiles.Y(best.mi);
        const Line line(fromX, fromY, *segments[best.s].tiles[best.ti], best.d);
        TileList& into = main.tiles;
        const std::size_t first = tiles.Count();
        for (const TilePtr& t : segments[best.s].tiles) {
            into.push_back(t);
            tiles.Add(t->m_SmallGridX, t->m_SmallGridY);
        }
        for (std::int32_t i = 1; i <= line.n; ++i) {
            const auto [x, y] = line.At(fromX, fromY, i);
            into.push_back(data.GetTileInfo(x, y));
            tiles.Add(x, y);
        }
        tiles.EndJoin(first);
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(best.s));
        partners.erase(partners.begin() + static_cast<std::ptrdiff_t>(best.s));
        bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(best.s));
    }
}
