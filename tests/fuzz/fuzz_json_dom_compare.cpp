// A received JSON body read both ways, for every JSON class of the catalogue:
// the checked reading (syntax check, nlohmann parse, the class's reader) and
// the receive path's (the simdjson document where it can take the text).
// The first two bytes pick the class, the rest is the body text. The verdict,
// every value after InitJson and the log lines must be the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "FuzzSupport.h"
#include "MsgClasses.h"
#include "tests/Tervalo/Messages/BodyReadComparison.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    std::span<const std::uint8_t> body;
    const MsgCatalogueEntry* picked = fuzz::PickJsonBody(in, body);
    if (picked == nullptr) return 0;
    const MsgCatalogueEntry& entry = *picked;
    const auto text = fuzz::Input::AsText(body);
    const msgtest::BodyReading checked = msgtest::ReadChecked(entry.number, text);
    const msgtest::BodyReading received = msgtest::ReadReceived(entry.number, text);
    if (!(checked == received)) {
        std::fprintf(stderr, "%s: verdicts %d and %d\n", entry.className, static_cast<int>(checked.verdict),
                     static_cast<int>(received.verdict));
        std::abort();
    }
    return 0;
}
