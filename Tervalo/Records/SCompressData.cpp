// The compressed block reads nothing for a length below 1: the server sends
// such a block when it has nothing to carry.

#include "Tervalo/Records/SCompressData.h"

#include "Utilites/BinaryBody.h"
#include "Utilites/IntptrToObject.h"

bool SCompressData::Init(NativeCursor& ptr) {
    nComLength = IntptrToObject::GetInt(ptr);
    nDataLength = IntptrToObject::GetInt(ptr);
    if (nComLength < 1) {
        m_nDataInfo.clear();
        return !ptr.Failed();
    }
    BinaryBody::GetByteBlock(ptr, nComLength, m_nDataInfo);
    return !ptr.Failed();
}
