/*
 * Copies the result of a dungeon generation into plain values, so that two generations can be
 * compared with one ==. Of reads the generator and the map after they have finished and replaces
 * pointers by what they point at, which lets snapshots from different worlds match and outlive
 * them. Comparison is exact, floats and element order included, so a change in draw order or piece
 * order shows as a difference.
 */
#pragma once
// Everything a generation leaves behind, in comparable form: rooms, draws,
// kept edges, grids, walkable records, wall pieces and mask pixels.

#include "MapGenerator/DungeonMap.h"
#include "MapGenerator/Generator2D.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/PixelImage.h"
#include "Stage/scene/SceneNode.h"

#include <string>
#include <tuple>
#include <vector>

namespace mapgentest {

struct DungeonSnapshot {
    std::vector<Generator2D::Room> rooms;
    std::vector<float> rates;
    std::vector<std::pair<stage::Vector3, stage::Vector3>> edges;
    std::vector<int> cells;                 // per cell: the kind
    std::vector<Generator2D::Room> tiles;   // per cell: the recorded room, or -1 x
    std::vector<int> usedTile;
    std::vector<std::tuple<float, float, int>> walkable;
    std::vector<std::tuple<std::string, stage::Vector3, std::string>> pieces;
    std::vector<stage::Colour32> mask;
    std::vector<stage::Vector3> wall;

    bool operator==(const DungeonSnapshot&) const = default;

    static DungeonSnapshot Of(const Generator2D& g, const DungeonMap& m) {
        DungeonSnapshot s;
        for (const auto& r : g.rooms) s.rooms.push_back(*r);
        // The recover data must exist by now; it is read without a null check.
        s.rates = m.SavedRecoverData->RandomHallRate;
        // Positions are stored instead of the vertex pointers, which would differ between two
        // equal dungeons.
        for (const auto& e : g.selectedEdges) s.edges.emplace_back(e.U->Position, e.V->Position);
        for (int y = 0; y < g.size.y; ++y) {
            for (int x = 0; x < g.size.x; ++x) {
                s.cells.push_back(static_cast<int>(g.grid(x, y)));
                const auto& t = g.AllTiles(x, y);
                // A cell without a recorded room still gets an entry, so the list keeps one per
                // cell and index x + size.x * y stays valid.
                s.tiles.push_back(t ? *t : Generator2D::Room(-1, -1, 0, 0));
            }
        }
        s.usedTile = m.UsedTile;
        for (const auto& r : m.CanUseTiles) s.walkable.emplace_back(r.Pos.x, r.Pos.y, r.TileIndex);
        for (const auto& p : g.PlacedTiles) {
            if (!p) continue;
            s.pieces.emplace_back(p->Name(), p->GetPlacement().WorldPosition(),
                                  p->Parent() != nullptr ? p->Parent()->Name() : std::string());
        }
        // Without a mask or a wall mesh the lists stay empty, so a map that has one never equals a
        // map that lacks it when that one has content.
        if (m.MaskTexture) s.mask = m.MaskTexture->GetPixels32();
        if (m.WallMesh) s.wall = m.WallMesh->Vertices();
        return s;
    }
};

}  // namespace mapgentest
