/*
 * Writes and reads one status as a two-byte id followed by a one-byte level; both directions must
 * keep that order.
 */
#include "Tervalo/Records/SStatusInfo.h"

#include "Utilites/Streams/IntptrToObject.h"

bool SStatusInfo::Write(NativeCursor& ptr) const {
    IntptrToObject::SetShort(ptr, ustStatusID);
    IntptrToObject::SetByte(ptr, nLevel);
    return !ptr.Failed();
}

bool SStatusInfo::Init(NativeCursor& ptr) {
    ustStatusID = IntptrToObject::GetShort(ptr);
    nLevel = IntptrToObject::GetByte(ptr);
    return !ptr.Failed();
}

