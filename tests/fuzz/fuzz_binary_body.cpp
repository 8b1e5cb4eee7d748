// The body of a binary message, for every binary class of the catalogue: the
// first two bytes pick the class, the next four are added to the true length
// in the header (0 in the seeds, so the body is read whole; anything else is
// a header that lies about its frame), the rest is the body.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "MsgClasses.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Utilites/Streams/NativeCursor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const auto& classes = fuzz::BinaryClasses();
    if (classes.empty()) return 0;
    fuzz::Input in(data, size);
    const MsgCatalogueEntry& entry = *classes[in.U16() % classes.size()];
    const std::int32_t skew = in.I32();
    const auto body = in.Rest();
    if (body.size() + MsgHeader::kSize > MsgBase::kMaxFrameLength) return 0;

    std::vector<std::uint8_t> frame(MsgHeader::kSize + body.size());
    MsgHeader header;
    header.Init(static_cast<std::int16_t>(entry.number), 0);
    header.m_nlength = static_cast<std::int32_t>(frame.size()) + skew;
    NativeCursor ptr(frame);
    header.Write(ptr);
    std::copy(body.begin(), body.end(), frame.begin() + MsgHeader::kSize);

    const std::unique_ptr<MsgBase> msg = MsgCodec::Decode(frame);
    if (msg) {
        std::vector<std::uint8_t> again;
        MsgCodec::Encode(*msg, again);
    }
    return 0;
}
