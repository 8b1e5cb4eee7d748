// Navigation tile bytes as a bundle entry brings them. The first byte picks
// the form: odd, the rest is the whole entry; even, the rest is a list of
// (offset, value) byte changes to a small baked mesh, so mutations reach the
// checks behind the magic and the counts. Bytes the check lets through must
// survive Detour: they are loaded and queried.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Stage/nav/NavData.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/WalkableGeometry.h"

namespace {

const std::vector<std::uint8_t>& Baked() {
    static const std::vector<std::uint8_t> bytes = [] {
        stage::WalkableGeometry g;
        g.AddTriangle({0, 0, 0}, {0, 0, 6}, {6, 0, 0});
        g.AddTriangle({6, 0, 6}, {6, 0, 0}, {0, 0, 6});
        const stage::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        g.AddBox({3, 1, 3}, axes, {0.5f, 1, 0.5f});
        auto d = stage::NavData::Bake(g.vertices, g.triangles);
        return d ? d->ToBytes() : std::vector<std::uint8_t>{};
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    std::vector<std::uint8_t> bytes;
    if (in.Byte() & 1) {
        const auto rest = in.Rest();
        bytes.assign(rest.begin(), rest.end());
    } else {
        bytes = Baked();
        while (in.Remaining() >= 3 && !bytes.empty()) {
            const std::size_t at = in.U16() % bytes.size();
            bytes[at] = in.Byte();
        }
    }
    auto nav = stage::NavData::FromBytes(bytes);
    if (!nav) return 0;
    stage::NavigationService service;
    service.Add(nav);
    (void)service.NearestPoint({1, 0, 1}, 2.0f);
    (void)service.HeightAt({5, 0, 5}, 1.0f);
    (void)service.FindPath({0.5f, 0, 0.5f}, {5.5f, 0, 5.5f});
    return 0;
}
