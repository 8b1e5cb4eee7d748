// The walkable path of a cave: a band two small tiles wide near the middle of
// every run of walkable ground, clustered by neighbourhood and joined to the
// largest cluster by straight walkable lines.

#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/MeshGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using TileList = MeshGenerator::TileList;
using TilePtr = std::shared_ptr<TileMeshData::TileInfo>;
using Segment = MeshGenerator::Segment;

std::int32_t LineKey(const TileMeshData::TileInfo& t, bool FilterY) { return FilterY ? t.m_SmallGridY : t.m_SmallGridX; }
std::int32_t LinePos(const TileMeshData::TileInfo& t, bool FilterY) { return FilterY ? t.m_SmallGridX : t.m_SmallGridY; }

// The walkable small tiles as a dense grid: the merge tests many lines. Each
// cell keeps its clearance, the chessboard distance to the nearest cell that
// is not walkable (outside the grid counting as not walkable): 0 for such a
// cell, and every cell nearer than its clearance is walkable.
class WalkableGrid {
public:
    explicit WalkableGrid(const TileMeshData& data) {
        std::int32_t w = 0;
        std::int32_t h = 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> points;
        points.reserve(data.m_walkableTiles.size());
        for (const TilePtr& t : data.m_walkableTiles) {
            points.emplace_back(t->m_SmallGridX, t->m_SmallGridY);
            w = std::max(w, t->m_SmallGridX + 1);
            h = std::max(h, t->m_SmallGridY + 1);
        }
        clearance_ = Array2D<std::uint16_t>(w, h);
        for (const auto& [x, y] : points) {
            if (x >= 0 && y >= 0) clearance_.At(x, y) = std::numeric_limits<std::uint16_t>::max();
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

// The squared distance from a point to the nearest point of a box, and
// between the nearest points of two boxes: no tile of the box is nearer.
float Nearest(const Bounds& b, std::int32_t x, std::int32_t y) {
    const auto dx = static_cast<float>(std::max({0, b.minX - x, x - b.maxX}));
    const auto dy = static_cast<float>(std::max({0, b.minY - y, y - b.maxY}));
    return dx * dx + dy * dy;
}

float Nearest(const Bounds& a, const Bounds& b) {
    const auto dx = static_cast<float>(std::max({0, a.minX - b.maxX, b.minX - a.maxX}));
    const auto dy = static_cast<float>(std::max({0, a.minY - b.maxY, b.minY - a.maxY}));
    return dx * dx + dy * dy;
}

// The main cluster's tiles in the order they joined, kept in runs of at most
// kRun consecutive tiles of one join, each run with its box.
class MainTiles {
public:
    static constexpr std::uint32_t kRun = 32;

    struct Run {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        Bounds box;
    };

    std::uint32_t Count() const { return static_cast<std::uint32_t>(x_.size()); }
    std::int32_t X(std::uint32_t mi) const { return x_[mi]; }
    std::int32_t Y(std::uint32_t mi) const { return y_[mi]; }
    const Run& RunAt(std::uint32_t r) const { return runs_[r]; }
    std::uint32_t Runs() const { return static_cast<std::uint32_t>(runs_.size()); }

    void Add(std::int32_t x, std::int32_t y) {
        x_.push_back(x);
        y_.push_back(y);
    }

    // The tiles added since `first` make one join: cut into runs.
    void EndJoin(std::uint32_t first) {
        for (std::uint32_t begin = first; begin < Count(); begin += kRun) {
            Run run;
            run.begin = begin;
            run.end = std::min(begin + kRun, Count());
            for (std::uint32_t mi = run.begin; mi < run.end; ++mi) run.box.Take(x_[mi], y_[mi]);
            runs_.push_back(run);
        }
    }

private:
    std::vector<std::int32_t> x_;
    std::vector<std::int32_t> y_;
    std::vector<Run> runs_;
};

// One step of the merge's search, in a queue ordered by squared distance.
// A pair (main tile, cluster tile) is the walk's unit; a cluster against a
// run, and a cluster tile against a run, stand for all the pairs they hold
// with a distance no pair of theirs is below, and at the same distance are
// taken before any pair, so that the pairs come out in the walk's order:
// squared distance, then cluster, then main tile, then cluster tile. The
// order is kept in two words compared as numbers (a squared distance is
// never negative, so its bits order as it does).
class Step {
public:
    enum Kind : std::uint32_t { kClusterRun, kTileRun, kPair };

    // `at` is the run for kClusterRun and kTileRun, the pair's place among
    // its tile's sorted pairs of one run for kPair.
    Step(float d, Kind kind, std::uint32_t s, std::uint32_t mi, std::uint32_t ti, std::uint32_t at)
        : first_(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(d)) << 32 |
                 (kind == kPair ? kPairBit : 0u) | s),
          second_(static_cast<std::uint64_t>(kind == kPair ? mi : kind) << 32 | ti),
          at_(at) {}

    float D() const { return std::bit_cast<float>(static_cast<std::uint32_t>(first_ >> 32)); }
    Kind What() const { return (first_ & kPairBit) != 0 ? kPair : static_cast<Kind>(second_ >> 32); }
    std::uint32_t S() const { return static_cast<std::uint32_t>(first_) & ~kPairBit; }
    std::uint32_t Mi() const { return static_cast<std::uint32_t>(second_ >> 32); }
    std::uint32_t Ti() const { return static_cast<std::uint32_t>(second_); }
    std::uint32_t At() const { return at_; }

    // Whether step a comes after step b.
    struct After {
        bool operator()(const Step& a, const Step& b) const {
            return a.first_ != b.first_ ? a.first_ > b.first_ : a.second_ > b.second_;
        }
    };

private:
    static constexpr std::uint32_t kPairBit = 1u << 31;
    std::uint64_t first_;
    std::uint64_t second_;
    std::uint32_t at_;
};

// A squared distance to a main tile: a tile's pairs with one run are kept
// sorted, each such list closed by an entry of kNoTile. A cluster's runs to
// look into are kept the same way, by their number.
struct Candidate {
    static constexpr std::uint32_t kNoTile = std::numeric_limits<std::uint32_t>::max();
    float d;
    std::uint32_t mi;
};

class StepQueue {
public:
    bool Empty() const { return steps_.empty(); }
    void Push(const Step& step) {
        steps_.push_back(step);
        std::push_heap(steps_.begin(), steps_.end(), Step::After{});
    }
    Step Pop() {
        std::pop_heap(steps_.begin(), steps_.end(), Step::After{});
        const Step step = steps_.back();
        steps_.pop_back();
        return step;
    }

private:
    std::vector<Step> steps_;
};

// One stable counting pass of places by a key: equal keys keep their order.
template <class Place, class Key>
void CountingPass(const std::vector<Place>& from, std::vector<Place>& to, std::int32_t least, std::size_t span,
                  Key key) {
    std::vector<std::uint32_t> start(span + 1, 0);
    for (const Place& p : from) ++start[static_cast<std::size_t>(key(p) - least) + 1];
    for (std::size_t k = 1; k <= span; ++k) start[k] += start[k - 1];
    to.resize(from.size());
    for (const Place& p : from) to[start[static_cast<std::size_t>(key(p) - least)]++] = p;
}

// The places by line, then by place along the line, equal ones in the order
// given: a stable sort. The keys of a cave lie within twice its width, so
// two counting passes (place, then line) do it in linear time; keys spread
// far wider than the places fall back to the comparison sort.
template <class Place>
void SortPlaces(std::vector<Place>& places) {
    const auto byLine = [](const Place& a, const Place& b) {
        return a.line != b.line ? a.line < b.line : a.pos < b.pos;
    };
    if (places.size() < 2) return;
    std::int32_t lineLo = places.front().line, lineHi = lineLo;
    std::int32_t posLo = places.front().pos, posHi = posLo;
    for (const Place& p : places) {
        lineLo = std::min(lineLo, p.line);
        lineHi = std::max(lineHi, p.line);
        posLo = std::min(posLo, p.pos);
        posHi = std::max(posHi, p.pos);
    }
    const std::int64_t lines = static_cast<std::int64_t>(lineHi) - lineLo + 1;
    const std::int64_t positions = static_cast<std::int64_t>(posHi) - posLo + 1;
    const auto limit = static_cast<std::int64_t>(4 * places.size() + 1024);
    if (lines > limit || positions > limit) {
        std::stable_sort(places.begin(), places.end(), byLine);
        return;
    }
    std::vector<Place> byPos;
    CountingPass(places, byPos, posLo, static_cast<std::size_t>(positions), [](const Place& p) { return p.pos; });
    CountingPass(byPos, places, lineLo, static_cast<std::size_t>(lines), [](const Place& p) { return p.line; });
}

}  // namespace

void MeshGenerator::CalcWalkablePath(const TileMeshData& data, std::int32_t iLayer) {
    TileList tiles;
    WalkableFilter(data, tiles, 5, true);
    PaintPath(tiles, iLayer);
}

void MeshGenerator::PaintPath(const TileList& tiles, std::int32_t iLayer) {
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    for (const TilePtr& tile : tiles) {
        terrain.paintTile(stage::Vector2{static_cast<float>(tile->m_SmallGridX), static_cast<float>(tile->m_SmallGridY)},
                          static_cast<std::uint32_t>(iLayer));
    }
}

void MeshGenerator::WalkableFilter(const TileMeshData& data, TileList& tiles, std::int32_t iLeft, bool FilterY) const {
    // The walkable tiles by line, then by place along the line; tiles at one
    // place stay in the order they were made.
    struct Place {
        std::int32_t line;
        std::int32_t pos;
        std::uint32_t tile;
    };
    const TileList& walkable = data.m_walkableTiles;
    std::vector<Place> places;
    places.reserve(walkable.size());
    for (std::uint32_t i = 0; i < walkable.size(); ++i) {
        places.push_back(Place{LineKey(*walkable[i], FilterY), LinePos(*walkable[i], FilterY), i});
    }
    SortPlaces(places);
    // Each run of consecutive places (a repeated place starts a run as a gap
    // does) gives the two tiles at its middle, moved by the band's offset.
    const std::int32_t o = -(iLeft / 2);
    for (std::size_t begin = 0; begin < places.size();) {
        std::size_t end = begin + 1;
        while (end < places.size() && places[end].line == places[begin].line &&
               places[end].pos == places[end - 1].pos + 1) {
            ++end;
        }
        const std::int32_t c = places[begin].pos + (places[end - 1].pos - places[begin].pos) / 2 + o;
        for (std::size_t k = begin; k < end; ++k) {
            if (places[k].pos == c || places[k].pos == c + 1) tiles.push_back(walkable[places[k].tile]);
        }
        begin = end;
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
// cluster tile. The pairs are tried in that order from one queue across the
// rounds: a pair whose line is not walkable never becomes walkable, and the
// tiles of each join come in as runs whose pairs are brought out only when
// they may be next.
void MeshGenerator::MergeSegments(const TileMeshData& data, std::vector<Segment>& segments, Segment& main) const {
    const WalkableGrid grid(data);
    MainTiles tiles;
    for (const TilePtr& m : main.tiles) tiles.Add(m->m_SmallGridX, m->m_SmallGridY);
    tiles.EndJoin(0);
    std::vector<Bounds> boxes(segments.size());
    for (std::size_t s = 0; s < segments.size(); ++s) {
        for (const TilePtr& t : segments[s].tiles) boxes[s].Take(t->m_SmallGridX, t->m_SmallGridY);
    }
    std::vector<bool> merged(segments.size(), false);
    StepQueue queue;
    // Each cluster keeps the runs it has yet to look into nearest first; the
    // queue holds its nearest (and those that were its nearest before a
    // nearer one came, passed over when they come out).
    std::vector<std::vector<Candidate>> pending(segments.size());
    const auto nearer = [](const Candidate& a, const Candidate& b) { return a.d != b.d ? a.d > b.d : a.mi > b.mi; };
    // Every cluster still apart meets the runs from `first` on.
    const auto meet = [&](std::uint32_t first) {
        for (std::uint32_t s = 0; s < segments.size(); ++s) {
            if (merged[s] || segments[s].tiles.empty()) continue;
            std::vector<Candidate>& runs = pending[s];
            const float before = runs.empty() ? std::numeric_limits<float>::max() : runs.front().d;
            for (std::uint32_t r = first; r < tiles.Runs(); ++r) {
                runs.push_back(Candidate{Nearest(boxes[s], tiles.RunAt(r).box), r});
                std::push_heap(runs.begin(), runs.end(), nearer);
            }
            if (!runs.empty() && runs.front().d < before) {
                queue.Push(Step(runs.front().d, Step::kClusterRun, s, 0, 0, runs.front().mi));
            }
        }
    };
    meet(0);
    std::vector<Candidate> sorted;
    while (!queue.Empty()) {
        const Step step = queue.Pop();
        const std::uint32_t s = step.S();
        if (merged[s]) continue;
        const TileList& seg = segments[s].tiles;
        if (step.What() == Step::kClusterRun) {
            std::vector<Candidate>& runs = pending[s];
            if (runs.empty() || runs.front().mi != step.At()) continue;
            std::pop_heap(runs.begin(), runs.end(), nearer);
            runs.pop_back();
            if (!runs.empty()) queue.Push(Step(runs.front().d, Step::kClusterRun, s, 0, 0, runs.front().mi));
            const Bounds& box = tiles.RunAt(step.At()).box;
            for (std::uint32_t ti = 0; ti < seg.size(); ++ti) {
                queue.Push(Step(Nearest(box, seg[ti]->m_SmallGridX, seg[ti]->m_SmallGridY), Step::kTileRun, s, 0, ti,
                                step.At()));
            }
            continue;
        }
        const TileMeshData::TileInfo& t = *seg[step.Ti()];
        if (step.What() == Step::kTileRun) {
            const MainTiles::Run& run = tiles.RunAt(step.At());
            const auto first = static_cast<std::uint32_t>(sorted.size());
            for (std::uint32_t mi = run.begin; mi < run.end; ++mi) {
                const auto dx = static_cast<float>(tiles.X(mi) - t.m_SmallGridX);
                const auto dy = static_cast<float>(tiles.Y(mi) - t.m_SmallGridY);
                sorted.push_back(Candidate{dx * dx + dy * dy, mi});
            }
            std::sort(sorted.begin() + first, sorted.end(), [](const Candidate& a, const Candidate& b) {
                return a.d != b.d ? a.d < b.d : a.mi < b.mi;
            });
            sorted.push_back(Candidate{0.0f, Candidate::kNoTile});
            queue.Push(Step(sorted[first].d, Step::kPair, s, sorted[first].mi, step.Ti(), first));
            continue;
        }
        const std::int32_t fromX = tiles.X(step.Mi());
        const std::int32_t fromY = tiles.Y(step.Mi());
        const Line line(fromX, fromY, t, step.D());
        if (!line.Walkable(grid, fromX, fromY)) {
            const Candidate& next = sorted[step.At() + 1];
            if (next.mi != Candidate::kNoTile) queue.Push(Step(next.d, Step::kPair, s, next.mi, step.Ti(), step.At() + 1));
            continue;
        }
        // The round's pair: the cluster joins, then the line's tiles.
        TileList& into = main.tiles;
        const std::uint32_t first = tiles.Count();
        const std::uint32_t firstRun = tiles.Runs();
        for (const TilePtr& m : seg) {
            into.push_back(m);
            tiles.Add(m->m_SmallGridX, m->m_SmallGridY);
        }
        for (std::int32_t i = 1; i <= line.n; ++i) {
            const auto [x, y] = line.At(fromX, fromY, i);
            into.push_back(data.GetTileInfo(x, y));
            tiles.Add(x, y);
        }
        merged[s] = true;
        tiles.EndJoin(first);
        meet(firstRun);
    }
    // What is left could not be reached by a straight walkable line.
    std::size_t kept = 0;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (merged[s]) continue;
        if (kept != s) segments[kept] = std::move(segments[s]);
        ++kept;
    }
    segments.resize(kept);
}
