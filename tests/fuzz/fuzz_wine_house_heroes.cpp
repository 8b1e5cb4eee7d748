// The wine house's refresh reply: four lengths from the server cut its
// compressed block into hero records, each unpacked (capped) and read. The
// input gives the four lengths, the block's two totals and its bytes. A
// cut that succeeds has four records, used exactly the block's bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateHero.h"
#include "Tervalo/Town/WineHouseNet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    MSG_S_C_AckTryUpdateHero msg;
    for (auto& length : msg.vDataIndex) length = in.I32();
    msg.sData.nDataLength = in.I32();
    const auto rest = in.Rest();
    msg.sData.m_nDataInfo.assign(rest.begin(), rest.end());
    msg.sData.nComLength = static_cast<std::int32_t>(rest.size());
    if (const auto heroes = WineHouseNet::ReadShopHeroes(msg)) {
        if (heroes->size() != WineHouseNet::kHeroCount) std::abort();
        std::int64_t used = 0;
        for (const std::int32_t length : msg.vDataIndex) used += length;
        if (used != msg.sData.nComLength) std::abort();
    }
    return 0;
}
