#include "Tervalo/Records/SCompressData.h"

#include "Utilites/Net/BinaryBody.h"
#include "Utilites/Streams/IntptrToObject.h"

// A count below 1 carries no bytes, and the read goes on; a count beyond what
// the frame holds refuses the body.
bool SCompressData::Init(NativeCursor& ptr) {
    nComLength = IntptrToObject::GetInt(ptr);
    nDataLength = IntptrToObject::GetInt(ptr);
    m_nDataInfo.clear();
    if (nComLength > 0) BinaryBody::GetByteBlock(ptr, nComLength, m_nDataInfo);
    return !ptr.Failed();
}
