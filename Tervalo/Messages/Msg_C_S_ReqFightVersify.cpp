// The full fight log ends with its details and says nothing of their number:
// read back, the details are the frame's remaining bytes in whole details.

#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"

bool Msg_C_S_ReqFightVersify::Init(NativeCursor& ptr) {
    const std::size_t frameStart = ptr.Position();
    if (!MsgBase::Init(ptr)) return false;
    NativeCursor body = FrameBody(ptr, frameStart);
    const std::size_t fighters = SVersifyFightData::kFullHeadSize;
    const std::size_t details = body.Remaining() > fighters
                                    ? (body.Remaining() - fighters) / SVersifyFightDetail::kFullSize
                                    : 0;
    sData.Init(body, details);
    return EndRead(ptr, body);
}
