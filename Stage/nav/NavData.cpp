/*
 * Turns baked or stored tiles into a Detour navigation mesh and writes them back as bytes. Bake
 * and FromBytes both end in FromTiles, which checks the tiles, moves them into a new NavData and
 * has AddTiles build the mesh over them. A refusal logs an error and returns null, so a caller
 * gets either a complete mesh or none. The mesh points into the tile bytes, so tiles_ must hold
 * them before AddTiles runs.
 */
#include "Stage/nav/NavData.h"

#include "Stage/core/LogSink.h"
#include "Stage/nav/NavTileBaker.h"
#include "Stage/nav/NavTileCheck.h"
#include "Stage/scene/SettingsReader.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace stage {

namespace {

constexpr std::string_view kLog = "nav";

// Copies the header out, so the bytes need no alignment; the tile must hold at least sizeof h
// bytes.
dtMeshHeader HeaderOf(const NavData::Bytes& tile) {
    dtMeshHeader h{};
    std::memcpy(&h, tile.data(), sizeof h);
    return h;
}

// The tile grid the tiles describe: origin and tile size from the first
// tile's bounds and place, room for every tile and its polygons.
bool ParamsOf(const std::vector<NavData::Bytes>& tiles, dtNavMeshParams& p) {
    const dtMeshHeader first = HeaderOf(tiles.front());
    p.tileWidth = first.bmax[0] - first.bmin[0];
    p.tileHeight = first.bmax[2] - first.bmin[2];
    // Detour walks every tile place a query box covers, so a sliver of a
    // tile would make even a small query walk billions of places.
    constexpr float kMinTileWidth = 0.5f;
    // The negated comparisons also refuse NaN, for which >= is false.
    if (!(p.tileWidth >= kMinTileWidth) || !(p.tileHeight >= kMinTileWidth) || !std::isfinite(p.tileWidth) ||
        !std::isfinite(p.tileHeight))
        return false;
    // Steps back from the first tile's corner to grid place 0: x = 2, bmin 10 and width 5 give
    // origin 0.
    p.orig[0] = first.bmin[0] - static_cast<float>(first.x) * p.tileWidth;
    p.orig[1] = first.bmin[1];
    p.orig[2] = first.bmin[2] - static_cast<float>(first.y) * p.tileHeight;
    unsigned polys = 1;
    for (const auto& t : tiles) polys = std::max(polys, static_cast<unsigned>(HeaderOf(t).polyCount));
    // Detour packs tile and polygon indices into whole bits: 5 tiles take 8 places (3 bits) and
    // 300 polygons take 512 (9 bits), which uses 12 of the 22 bits allowed.
    const unsigned tileRoom = std::bit_ceil(static_cast<unsigned>(tiles.size()));
    const unsigned polyRoom = std::bit_ceil(polys);
    // Detour's 32-bit references need ten bits of salt.
    if (std::countr_zero(tileRoom) + std::countr_zero(polyRoom) > 22) return false;
    p.maxTiles = static_cast<int>(tileRoom);
    p.maxPolys = static_cast<int>(polyRoom);
    return true;
}

// Needs four bytes from at on, which the caller checks; shifting makes the result independent of
// the machine's byte order.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

void NavBakeSettings::Read(const SettingsReader& s) {
    cellSize = std::max(0.01f, s.GetFloat("cellSize", cellSize));
    cellHeight = std::max(0.01f, s.GetFloat("cellHeight", cellHeight));
    agentRadius = std::max(0.0f, s.GetFloat("agentRadius", agentRadius));
    // cellHeight is read first because it is the lower bound here: an agent is at least one cell
    // high.
    agentHeight = std::max(cellHeight, s.GetFloat("agentHeight", agentHeight));
    agentClimb = std::max(0.0f, s.GetFloat("agentClimb", agentClimb));
    maxSlopeDegrees = std::clamp(s.GetFloat("maxSlope", maxSlopeDegrees), 0.0f, 90.0f);
    tileCells = s.GetInt("tileCells", tileCells);
}

void NavData::MeshFree::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

NavData::~NavData() = default;

std::shared_ptr<NavData> NavData::Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                       const NavBakeSettings& settings) {
    // Runs before the baker is given the indices; one bad index refuses the whole bake.
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
            LogSink::Write(LogLevel::Error, "navigation bake: a triangle index is past the vertices", kLog);
            return nullptr;
        }
    const NavTileBaker baker(vertices, triangles, settings);
    std::vector<Bytes> tiles;
    for (int z = 0; z < baker.TilesZ(); ++z)
        for (int x = 0; x < baker.TilesX(); ++x)
            if (auto t = baker.Bake(x, z)) tiles.push_back(std::move(*t));
    if (tiles.empty()) {
        LogSink::Write(LogLevel::Error, "navigation bake: nothing walkable", kLog);
        return nullptr;
    }
    return FromTiles(std::move(tiles));
}

std::shared_ptr<NavData> NavData::FromBytes(std::span<const std::uint8_t> bytes) {
    std::vector<Bytes> tiles;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < 4) return FromTiles({});
        const std::size_t n = Read32(bytes, at);
        at += 4;
        // Compared with the bytes left, so no sum at + n can wrap; an oversized length refuses
        // everything instead of keeping the tiles read so far.
        if (n > bytes.size() - at) return FromTiles({});
        tiles.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    return FromTiles(std::move(tiles));
}

std::shared_ptr<NavData> NavData::FromTiles(std::vector<Bytes> tiles) {
    if (tiles.empty()) {
        LogSink::Write(LogLevel::Error, "navigation data refused: no whole tile in the bytes", kLog);
        return nullptr;
    }
    for (const auto& t : tiles)
        if (auto why = NavTileCheck::Problem(t); !why.empty()) {
            LogSink::Write(LogLevel::Error, "navigation data refused: " + why, kLog);
            return nullptr;
        }
    auto d = std::make_shared<NavData>(Private{});
    d->tiles_ = std::move(tiles);
    if (!d->AddTiles()) {
        LogSink::Write(LogLevel::Error, "navigation data refused: the tiles do not form one mesh", kLog);
        return nullptr;
    }
    return d;
}

bool NavData::AddTiles() {
    dtNavMeshParams params{};
    if (!ParamsOf(tiles_, params)) return false;
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) return false;
    // The flags are 0, not DT_TILE_FREE_DATA, so Detour leaves the bytes to tiles_; mesh_ is
    // declared after tiles_ and is therefore destroyed first.
    for (auto& t : tiles_)
        if (dtStatusFailed(mesh_->addTile(t.data(), static_cast<int>(t.size()), 0, 0, nullptr))) return false;
    return true;
}

NavData::Bytes NavData::ToBytes() const {
    Bytes out;
    for (const auto& t : tiles_) {
        const auto n = static_cast<std::uint32_t>(t.size());
        // Low byte first, as Read32 expects: a length of 300 is written as 44, 1, 0, 0.
        for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(n >> s));
        // Detour's links in these bytes are rebuilt when they are read again.
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

}  // namespace stage
