// The fight simulator's descriptions. Whatever is accepted must also run:
// the fight, bounded to a few hundred frames, plays to its end or its limit
// without fault, whatever the grid, the fighters, the cards, the
// coefficient row or the formula texts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Fight/Harness/FightHarness.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fightharness::FightDescription d;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!fightharness::ReadFightDescription(text, d).Ok()) return 0;
    d.maxFrames = std::min(d.maxFrames, 600);
    fightharness::FightHarness fight(d);
    fight.KeepHits(false);
    fight.Run();
    if (fight.Frames() < 1 || fight.Frames() > d.maxFrames) std::abort();
    return 0;
}
