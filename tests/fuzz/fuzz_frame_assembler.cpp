// The received byte stream cut into frames. The first eight bytes give the
// sizes of the reads the stream arrives in (a byte n: a read of n bytes, 0:
// the rest at once), used in turn; the rest is the stream. A read of an odd
// size puts what it can into the unfinished frame's room first, as the
// transport reads, and every frame handed out is given back for reuse.
// Besides surviving it, the assembler must hand out only frames whose length
// field is their size and in bounds, each holding the stream's bytes at its
// place, and lose no byte while the framing holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "Stage/net/FrameAssembler.h"

namespace {

std::int32_t LengthField(const std::vector<std::uint8_t>& frame) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(frame[0]) | (static_cast<std::uint32_t>(frame[1]) << 8) |
                                     (static_cast<std::uint32_t>(frame[2]) << 16) |
                                     (static_cast<std::uint32_t>(frame[3]) << 24));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const auto reads = in.Bytes(8);
    auto stream = in.Rest();
    const auto whole = stream;

    stage::FrameAssembler assembler;
    std::vector<std::vector<std::uint8_t>> frames;
    std::size_t fed = 0;
    std::size_t framed = 0;
    for (std::size_t i = 0; !stream.empty(); ++i) {
        const std::size_t want = reads.empty() ? 0 : reads[i % reads.size()];
        const std::size_t n = want == 0 ? stream.size() : std::min(want, stream.size());
        std::size_t direct = 0;
        if (want % 2 == 1) {
            const std::span<std::uint8_t> room = assembler.Room();
            direct = std::min(room.size(), n);
            std::copy_n(stream.begin(), direct, room.begin());
            assembler.Filled(direct, frames);
        }
        const auto result = assembler.Feed(stream.subspan(direct, n - direct), frames);
        stream = stream.subspan(n);
        fed += n;
        for (const auto& frame : frames) {
            if (frame.size() < stage::FrameAssembler::kHeaderSize ||
                frame.size() > stage::FrameAssembler::kMaxFrameLength ||
                static_cast<std::size_t>(LengthField(frame)) != frame.size() ||
                !std::equal(frame.begin(), frame.end(), whole.begin() + static_cast<std::ptrdiff_t>(framed))) {
                std::abort();
            }
            framed += frame.size();
        }
        for (auto& frame : frames) assembler.Recycle(std::move(frame));
        frames.clear();
        if (result == stage::FrameAssembler::Result::BadLength) {
            if (!assembler.Broken() || assembler.Buffered() != 0) std::abort();
            break;
        }
        if (framed + assembler.Buffered() != fed) std::abort();
    }
    return 0;
}
