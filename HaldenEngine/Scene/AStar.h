#pragma once
// The grid path finder of the current scene: one static grid of half-unit
// cells built from the scene's block data, the three movement requests of
// the creatures, the scene's block query, the blocking of rectangles and the
// search over the map graph. A point (x, z) lies in cell (trunc(2x), trunc(2z)),
// cell (x, y) at index x + y * width.
//
// Requests hand back a result code and a path the caller owns (NodeChain.h)
// and passes in again on its next request: a non-empty path's head is where
// the next line walk starts. Without a search space (before Init, after
// Release) every cell is walkable and the requests answer with the straight
// line walk.
//
// All requests run on the main thread, one at a time. A search resets only
// the nodes that the previous search touched.

#include "HaldenEngine/Scene/GraphNode.h"
#include "HaldenEngine/Scene/NodeChain.h"
#include "HaldenEngine/Scene/SearchNode.h"
#include "HaldenEngine/Scene/eFindResult.h"

#include <cstdint>

class TerrainBlockData;

class AStar {
public:
    enum eLineTestResult : std::int32_t {
        eTryX = 0,    // blocked on a walk whose main axis is x
        eTryY = 1,    // blocked on a walk whose main axis is z
        eSucess = 2,
        eFailed = 3,  // start and end in one cell, or a blocked cross-walk sample
    };

    // Cell coordinates are held to this bound before their 16-bit arithmetic,
    // so differences of two cells always fit; grids are at most kMaxSide wide.
    static constexpr std::int32_t kCellLimit = 16383;
    static constexpr std::int32_t kMaxSide = kCellLimit + 1;
    static constexpr std::int32_t kDefaultMaxRoute = 0xFFFFF;

    static void Init(const TerrainBlockData& blocks);
    // Drops the grid and the open queue; width and height remain.
    static void Release();
    // True for a blocked cell and for one outside the grid; false without a
    // search space.
    static bool IsBlock(std::int32_t x, std::int32_t y);

    // Pointer target.
    static eFindResult FindPath(float x1, float z1, float x2, float z2, SearchPath& path);
    // Keyboard direction: the straight line, a slide along one axis, or a
    // search toward the side of the direction that bTryBack selects.
    static eFindResult TryLineTest(float x1, float z1, float x2, float z2, SearchPath& path);
    // Keyboard control (dodge): eFR_Block with the start cell alone when no
    // path is found.
    static eFindResult TryLineTestNoNull(float x1, float z1, float x2, float z2, SearchPath& path);
    static eLineTestResult LineTest(float x1, float z1, float x2, float z2, SearchPath& path, bool bUseCross);

    static std::int32_t ManhattanDistance(const SearchNode& a, const SearchNode& b);
    // The step from current to next after predecessor: 1 straight or 2
    // diagonal, plus 0 going straight on, 1 for a 45-degree and 2 for a
    // right-angle bend.
    static std::int32_t ManhattanDistancePenalty(const SearchNode& prev, const SearchNode& cur, const SearchNode& next);
    // Copies the chain that ends at `end` into fresh nodes from start to end;
    // the last copy.
    static SearchNode* ReconstructPathRecursive(const SearchNode& end, SearchPath& path);
    static GraphNode* ReconstructPathRecursive(const GraphNode& end, GraphPath& path);
    // The map graph: the path from start to end through inNeighbors; the
    // path stays unchanged when none is found. Needs the queue of Init.
    static void FindGraphPath(GraphNode& start, GraphNode& end, GraphPath& path);
    // Blocks (true) or unblocks one count of the cells of a world rectangle.
    static void GenBoundGrid(float x1, float z1, float x2, float z2, bool bAddOrRemove);

    // The search budget in neighbour examinations; callers that lower it
    // restore it (ScopedMaxRoute).
    static inline std::int32_t maxRoute = kDefaultMaxRoute;
    // The side of TryLineTest's search; flips after each failed search.
    static inline bool bTryBack = false;

    class ScopedMaxRoute {
    public:
        explicit ScopedMaxRoute(std::int32_t route) : m_iSaved(maxRoute) { maxRoute = route; }
        ~ScopedMaxRoute() { maxRoute = m_iSaved; }
        ScopedMaxRoute(const ScopedMaxRoute&) = delete;
        ScopedMaxRoute& operator=(const ScopedMaxRoute&) = delete;

    private:
        std::int32_t m_iSaved;
    };

    // trunc(2 v) held to +-kCellLimit; NaN gives 0.
    static std::int32_t CellOf(float v);
    static bool HasSearchSpace();
    static std::int32_t Width();
    static std::int32_t Height();
    // The grid's node of a cell inside the grid, else null.
    static const SearchNode* GetNode(std::int32_t x, std::int32_t y);
    // Neighbour examinations of the last grid search.
    static std::int32_t LastExaminations();
    // Tests: no grid, 0 x 0, the initial budget and side.
    static void ResetStatics();
};
