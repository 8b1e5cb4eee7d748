// The fields of 207 with the fight log in its compact form.

#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"

#include "Utilites/Streams/IntptrToObject.h"

bool Msg_C_S_ReqFightVersifyEx1::Init(NativeCursor& ptr) {
    const std::size_t frameStart = ptr.Position();
    if (!MsgBase::Init(ptr)) return false;
    NativeCursor body = FrameBody(ptr, frameStart);
    // No detail count is worked out from the frame size here, unlike in 207. The log must leave
    // the cursor at its end, where the two times begin.
    sData.InitEx(body);
    nFightRealTime = IntptrToObject::GetInt(body);
    nFightTime = IntptrToObject::GetInt(body);
    return EndRead(ptr, body);
}

// Writes in the order Init reads. A failed header still goes through EndWrite, which gives the
// result on both paths.
bool Msg_C_S_ReqFightVersifyEx1::Write(NativeCursor& ptr) {
    if (!MsgBase::Write(ptr)) return EndWrite(ptr);
    sData.WriteEx(ptr);
    IntptrToObject::SetInt(ptr, nFightRealTime);
    IntptrToObject::SetInt(ptr, nFightTime);
    return EndWrite(ptr);
}
