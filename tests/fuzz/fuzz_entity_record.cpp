// One entity record as a scene configuration stores it. A record that loads
// is saved and loaded again: the second load must succeed and save the same
// bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Utilites/Streams/MemoryByteStream.h"

namespace {

std::vector<std::uint8_t> Saved(const EntityBaseInfo& info) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    info.Save(w);
    return memory->ToArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    EntityBaseInfo info;
    StreamWrapper in(std::span<const std::uint8_t>(data, size));
    if (!info.Load(in)) return 0;
    const std::vector<std::uint8_t> once = Saved(info);
    EntityBaseInfo again;
    StreamWrapper back(once);
    if (!again.Load(back)) std::abort();
    if (Saved(again) != once) std::abort();
    return 0;
}
