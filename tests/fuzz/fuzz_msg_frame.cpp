// A received frame, header and all, through the message factory: the header
// decoder, the JSON and binary body decoders of whatever number the header
// gives. A message that is read is written again, so the writers meet every
// value the readers let through.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "Tervalo/Messages/MsgCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::unique_ptr<MsgBase> msg = MsgCodec::Decode(std::span(data, size));
    if (msg) {
        std::vector<std::uint8_t> frame;
        MsgCodec::Encode(*msg, frame);
    }
    return 0;
}
