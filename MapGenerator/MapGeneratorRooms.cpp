// The cave's regions and rooms, and the passages that join every room to the
// main one.

#include "MapGenerator/MapGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace {

// The smallest squared distance any two cells of the boxes can have.
std::int32_t BoxDistance(const MapGenerator::Room& a, const MapGenerator::Room& b) {
    // The gap between the boxes along x, or 0 where they overlap. With a spanning 3 to 10 and b 14
    // to 20 the gap is 4; a gap of 3 along y then gives 16 + 9 = 25.
    const std::int32_t dx = std::max({0, b.edgeMin.tileX - a.edgeMax.tileX, a.edgeMin.tileX - b.edgeMax.tileX});
    const std::int32_t dy = std::max({0, b.edgeMin.tileY - a.edgeMax.tileY, a.edgeMin.tileY - b.edgeMax.tileY});
    return dx * dx + dy * dy;
}

}  // namespace

// The closest pair found so far. The distance is squared and means nothing until found is set;
// tileA lies in roomA and tileB in roomB.
struct MapGenerator::BestPair {
    bool found = false;
    std::int32_t distance = 0;
    Room* roomA = nullptr;
    Room* roomB = nullptr;
    Coord tileA{};
    Coord tileB{};
};

// Edge tiles are taken from the map as it stands now. Passages carved later do not update them, so
// the closest-pair search keeps measuring between the original room edges.
MapGenerator::Room::Room(std::vector<Coord> roomTiles, const Array2D<std::int32_t>& map)
    : tiles(std::move(roomTiles)), roomSize(static_cast<std::int32_t>(tiles.size())) {
    const std::int32_t w = map.GetLength(0);
    const std::int32_t h = map.GetLength(1);
    for (const Coord& tile : tiles) {
        for (std::int32_t x = tile.tileX - 1; x <= tile.tileX + 1; ++x) {
            for (std::int32_t y = tile.tileY - 1; y <= tile.tileY + 1; ++y) {
                // Diagonal neighbours are skipped: a tile is an edge tile when a wall touches one
                // of its four sides.
                if (x != tile.tileX && y != tile.tileY) continue;
                if (x < 0 || y < 0 || x >= w || y >= h || map.At(x, y) != 1) continue;
                // Pushed once per wall side, so a corner tile with two walls appears twice. The
                // copies are consecutive, which is why comparing with the last kept tile is enough
                // to drop them below.
                edgeTiles.push_back(tile);
            }
        }
    }
    for (const Coord& tile : edgeTiles) {
        if (distinctEdgeTiles.empty()) {
            // The box starts at the first tile; starting from the default (0, 0) would stretch it
            // to the map's corner and make BoxDistance too small to rule rooms out.
            edgeMin = edgeMax = tile;
        } else if (distinctEdgeTiles.back() == tile) {
            continue;
        }
        distinctEdgeTiles.push_back(tile);
        edgeMin = {std::min(edgeMin.tileX, tile.tileX), std::min(edgeMin.tileY, tile.tileY)};
        edgeMax = {std::max(edgeMax.tileX, tile.tileX), std::max(edgeMax.tileY, tile.tileY)};
    }
}

// Access spreads to the other room and whatever it is already linked to. When neither room is
// accessible they are just linked, and a later link to an accessible room flags both.
void MapGenerator::Room::ConnectRooms(Room& roomA, Room& roomB) {
    if (roomA.isAccessibleFromMainRoom) {
        roomB.SetAccessibleFromMainRoom();
    } else if (roomB.isAccessibleFromMainRoom) {
        roomA.SetAccessibleFromMainRoom();
    }
    roomA.connectedRooms.push_back(&roomB);
    roomB.connectedRooms.push_back(&roomA);
}

bool MapGenerator::Room::IsConnected(const Room& other) const {
    // Rooms are compared by address. Sorting m_rooms moves the owning pointers and not the rooms,
    // so these addresses hold until the list is cleared.
    return std::find(connectedRooms.begin(), connectedRooms.end(), &other) != connectedRooms.end();
}

void MapGenerator::Room::SetAccessibleFromMainRoom() {
    std::vector<Room*> pending{this};
    while (!pending.empty()) {
        Room* room = pending.back();
        pending.pop_back();
        // Stopping at a flagged room ends the walk on cycles. It relies on the neighbours of a
        // flagged room being flagged too, which ConnectRooms keeps up.
        if (room->isAccessibleFromMainRoom) continue;
        room->isAccessibleFromMainRoom = true;
        pending.insert(pending.end(), room->connectedRooms.begin(), room->connectedRooms.end());
    }
}

// Breadth-first flood fill over the four sides of each cell. Regions come back in scan order, x
// first and then y, which later settles ties between rooms of equal size.
std::vector<std::vector<MapGenerator::Coord>> MapGenerator::GetRegions(std::int32_t tileType) const {
    std::vector<std::vector<Coord>> regions;
    Array2D<std::uint8_t> visited(std::max(width, 1), std::max(height, 1));
    std::deque<Coord> queue;
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) {
            if (visited.At(x, y) != 0 || map.At(x, y) != tileType) continue;
            std::vector<Coord> region;
            visited.At(x, y) = 1;
            queue.push_back({x, y});
            while (!queue.empty()) {
                const Coord tile = queue.front();
                queue.pop_front();
                region.push_back(tile);
                for (std::int32_t nx = tile.tileX - 1; nx <= tile.tileX + 1; ++nx) {
                    for (std::int32_t ny = tile.tileY - 1; ny <= tile.tileY + 1; ++ny) {
                        if ((nx != tile.tileX && ny != tile.tileY) || !IsInMapRange(nx, ny)) continue;
                        if (visited.At(nx, ny) != 0 || map.At(nx, ny) != tileType) continue;
                        // Marked when queued, not when taken out; otherwise a cell reached from
                        // two neighbours would enter the region twice and inflate its size.
                        visited.At(nx, ny) = 1;
                        queue.push_back({nx, ny});
                    }
                }
            }
            regions.push_back(std::move(region));
        }
    }
    return regions;
}

bool MapGenerator::ProcessMap() {
    if (!FindRooms()) return false;
    ConnectClosestRooms(RoomList());
    return true;
}

bool MapGenerator::FindRooms() {
    // Small wall pockets go first, so the floor regions measured below already include the cells
    // they free. A pocket of 49 cells becomes floor, one of 50 stays.
    for (const auto& region : GetRegions(1)) {
        if (static_cast<std::int32_t>(region.size()) >= kRegionThreshold) continue;
        for (const Coord& tile : region) map.At(tile.tileX, tile.tileY) = 0;
    }
    m_rooms.clear();
    for (auto& region : GetRegions(0)) {
        if (static_cast<std::int32_t>(region.size()) < kRegionThreshold) {
            for (const Coord& tile : region) map.At(tile.tileX, tile.tileY) = 1;
            continue;
        }
        m_rooms.push_back(std::make_unique<Room>(std::move(region), map));
    }
    if (m_rooms.empty()) return false;
    // Stable: among rooms of one size the first found in scan order leads.
    std::stable_sort(m_rooms.begin(), m_rooms.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // The largest room seeds the accessibility that the forced passes of ConnectClosestRooms
    // spread; without a flagged room those passes would have nothing to connect to and would stop
    // at once.
    m_rooms[0]->isMainRoom = true;
    m_rooms[0]->isAccessibleFromMainRoom = true;
    return true;
}

// The pointers stay owned by m_rooms and dangle once FindRooms runs again.
std::vector<MapGenerator::Room*> MapGenerator::RoomList() const {
    std::vector<Room*> all;
    for (const auto& room : m_rooms) all.push_back(room.get());
    return all;
}

void MapGenerator::SearchClosestPair(Room& a, Room& b, BestPair& best) const {
    // A pair of rooms whose boxes lie farther apart than the best can neither
    // beat it nor tie; a repeated edge tile never beats its first copy.
    if (!m_bLiteralRoomConnection && best.found && BoxDistance(a, b) > best.distance) return;
    const std::vector<Coord>& edgesA = m_bLiteralRoomConnection ? a.edgeTiles : a.distinctEdgeTiles;
    const std::vector<Coord>& edgesB = m_bLiteralRoomConnection ? b.edgeTiles : b.distinctEdgeTiles;
    for (const Coord& ta : edgesA) {
        for (const Coord& tb : edgesB) {
            const std::int32_t dx = ta.tileX - tb.tileX;
            const std::int32_t dy = ta.tileY - tb.tileY;
            const std::int32_t d = dx * dx + dy * dy;
            // Ties keep the earlier pair, so the order of rooms and edge tiles decides which
            // passage is dug.
            if (best.found && d >= best.distance) continue;
            best = {true, d, &a, &b, ta, tb};
        }
    }
}

// The first pass joins each still unlinked room to its nearest neighbour; each forced pass then
// digs the one shortest passage between the unreachable and the reachable rooms. With main room A
// near B, and C near D, the first pass makes A-B and C-D, the second joins the two groups, and the
// third finds nobody left outside and returns.
void MapGenerator::ConnectClosestRooms(const std::vector<Room*>& allRooms, bool forceAccessibilityFromMainRoom) {
    bool force = forceAccessibilityFromMainRoom;
    while (true) {
        std::vector<Room*> listA;
        std::vector<Room*> listB;
        for (Room* room : allRooms) {
            if (!force || !room->isAccessibleFromMainRoom) listA.push_back(room);
            if (!force || room->isAccessibleFromMainRoom) listB.push_back(room);
        }
        BestPair best;
        for (Room* roomA : listA) {
            if (!force) {
                // Reset per room, so each gets its own nearest partner. A forced pass skips the
                // reset and lets best run over the whole of listA.
                best.found = false;
                if (!roomA->connectedRooms.empty()) continue;
            }
            for (Room* roomB : listB) {
                if (roomA == roomB || roomA->IsConnected(*roomB)) continue;
                SearchClosestPair(*roomA, *roomB, best);
            }
            if (best.found && !force) CreatePassage(*best.roomA, *best.roomB, best.tileA, best.tileB);
        }
        if (force && !best.found) return;
        if (force) CreatePassage(*best.roomA, *best.roomB, best.tileA, best.tileB);
        force = true;
    }
}

void MapGenerator::CreatePassage(Room& roomA, Room& roomB, const Coord& tileA, const Coord& tileB) {
    Room::ConnectRooms(roomA, roomB);
    for (const Coord& c : GetLine(tileA, tileB)) DrawCircle(c, kPassageRadius);
}

// Integer line stepping along the longer axis; the end tile itself is left out, and equal tiles
// give an empty line. From (0, 0) to (4, 2) the accumulation starts at 2 and the line is (0, 0),
// (1, 1), (2, 1), (3, 2).
std::vector<MapGenerator::Coord> MapGenerator::GetLine(const Coord& from, const Coord& to) const {
    std::vector<Coord> line;
    std::int32_t x = from.tileX;
    std::int32_t y = from.tileY;
    const std::int32_t dx = to.tileX - from.tileX;
    const std::int32_t dy = to.tileY - from.tileY;
    auto sign = [](std::int32_t v) { return (v > 0) - (v < 0); };
    bool inverted = false;
    std::int32_t step = sign(dx);
    std::int32_t gradientStep = sign(dy);
    std::int32_t longest = std::abs(dx);
    std::int32_t shortest = std::abs(dy);
    if (longest < shortest) {
        inverted = true;
        longest = std::abs(dy);
        shortest = std::abs(dx);
        step = sign(dy);
        gradientStep = sign(dx);
    }
    std::int32_t accumulation = longest / 2;
    for (std::int32_t i = 0; i < longest; ++i) {
        line.push_back({x, y});
        if (inverted) {
            y += step;
        } else {
            x += step;
        }
        accumulation += shortest;
        if (accumulation >= longest) {
            if (inverted) {
                x += gradientStep;
            } else {
                y += gradientStep;
            }
            accumulation -= longest;
        }
    }
    return line;
}

// Clears a disc to floor, clipped at the map's rim. For r = 5 the offset (3, 4) is inside, as 9 +
// 16 = 25, while (4, 4) gives 32 and stays as it was.
void MapGenerator::DrawCircle(const Coord& c, std::int32_t r) {
    for (std::int32_t i = -r; i <= r; ++i) {
        for (std::int32_t j = -r; j <= r; ++j) {
            if (i * i + j * j > r * r) continue;
            if (IsInMapRange(c.tileX + i, c.tileY + j)) map.At(c.tileX + i, c.tileY + j) = 0;
        }
    }
}
