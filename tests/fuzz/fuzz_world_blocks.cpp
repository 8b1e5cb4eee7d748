// The bodies of the fog-of-war (13), other (12) and auto-scene (17) blocks
// of the player's save and of the town's city block. The first byte picks
// the block, the second the stored version the body is read as; the rest is
// the body. A body that reads whole is written, read again at the block's
// own version and written again: the two writes must be the same bytes, so
// whatever a save accepted once survives the next save.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CityInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Utilites/Streams/MemoryByteStream.h"

namespace {

std::unique_ptr<DataBlock> Make(std::uint8_t kind) {
    switch (kind % 4) {
        case 0: return std::make_unique<WarOfFogDataInfo>(nullptr);
        case 1: return std::make_unique<OtherDataInfo>(nullptr);
        case 2: return std::make_unique<AutoSceneDataInfo>(nullptr);
        default: return std::make_unique<CityInfo>();
    }
}

bool Read(DataBlock& block, const std::vector<std::uint8_t>& bytes, std::uint32_t version) {
    StreamWrapper r(bytes);
    const std::uint32_t own = block.m_uVersion;
    block.m_uVersion = version;
    block.m_bBodyUnread = false;
    const bool ok = block.ReadBlockData(r);
    block.m_uVersion = own;
    return ok && !block.m_bBodyUnread;
}

std::vector<std::uint8_t> Written(DataBlock& block) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    if (!block.WriteBlockData(w)) std::abort();
    return memory->ToArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const std::uint8_t kind = in.Byte();
    const std::uint32_t version = in.Byte();
    const auto rest = in.Rest();
    const std::vector<std::uint8_t> body(rest.begin(), rest.end());

    AutoSceneDataInfo::ClearAllAutoMapData();
    std::unique_ptr<DataBlock> first = Make(kind);
    if (!Read(*first, body, version)) return 0;
    const std::vector<std::uint8_t> once = Written(*first);
    AutoSceneDataInfo::ClearAllAutoMapData();
    std::unique_ptr<DataBlock> second = Make(kind);
    if (!Read(*second, once, second->m_uVersion) || Written(*second) != once) std::abort();
    return 0;
}
