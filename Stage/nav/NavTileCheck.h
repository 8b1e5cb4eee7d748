#pragma once
// The check of Detour tile bytes before Detour reads them. Detour trusts a
// tile's header and indices and reads past the end of a buffer that lies, so
// bytes from a bundle or a download pass here first: magic and version, every
// count of the header times its record size against the byte length, and
// every index a query follows (polygon vertices and neighbours, detail
// sub-meshes and triangles, bounding-volume nodes, off-mesh connections)
// against the count it indexes.

#include <cstdint>
#include <span>
#include <string>

namespace stage {

class NavTileCheck {
public:
    // Empty when the bytes are a tile Detour can read safely; else why not.
    static std::string Problem(std::span<const std::uint8_t> bytes);
    static bool IsValid(std::span<const std::uint8_t> bytes) { return Problem(bytes).empty(); }
};

}  // namespace stage
