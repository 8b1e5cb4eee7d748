// The body of a JSON message, for every JSON class of the catalogue: the
// first two bytes pick the class, the rest is the body text. The text goes
// to the class's reader directly (past the syntax check, which would refuse
// most mutations before the reader sees them) and framed through the
// factory, as a received frame would.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "MsgClasses.h"
#include "Tervalo/Messages/MsgCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    std::span<const std::uint8_t> body;
    const MsgCatalogueEntry* picked = fuzz::PickJsonBody(in, body);
    if (picked == nullptr) return 0;
    const MsgCatalogueEntry& entry = *picked;

    const std::unique_ptr<MsgJason> msg = NetworkMsg::CreateRaw(entry.number);
    if (msg->ReadJsonText(fuzz::Input::AsText(body))) {
        msg->InitJson();
        std::vector<std::uint8_t> frame;
        MsgCodec::Encode(*msg, frame);
    }
    MsgCodec::Decode(fuzz::MessageFrame(entry.number, body));
    return 0;
}
