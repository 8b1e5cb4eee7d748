// As the full fight log of 202, followed by the two fight times.

#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"

#include "Utilites/Streams/IntptrToObject.h"

bool Msg_C_S_ReqFightVersifyEx::Init(NativeCursor& ptr) {
    const std::size_t frameStart = ptr.Position();
    if (!MsgBase::Init(ptr)) return false;
    NativeCursor body = FrameBody(ptr, frameStart);
    // The 8 bytes are the two 32-bit fight times after the details; without them the division
    // could count one detail too many.
    const std::size_t fixed = SVersifyFightData::kFullHeadSize + 8;
    const std::size_t details =
        body.Remaining() > fixed ? (body.Remaining() - fixed) / SVersifyFightDetail::kFullSize : 0;
    sData.Init(body, details);
    nFightRealTime = IntptrToObject::GetInt(body);
    nFightTime = IntptrToObject::GetInt(body);
    return EndRead(ptr, body);
}
