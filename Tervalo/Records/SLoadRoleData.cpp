#include "Tervalo/Records/SLoadRoleData.h"

#include <string>

#include "Utilites/Net/BinaryBody.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
constexpr std::size_t kBlock = 60000;
}

// The server fills the block only as far as the chunk goes and may send a
// shorter frame; the block is what the frame holds, at most 60,000 bytes. A
// chunk that claims more bytes than arrived refuses the body, so no chunk is
// ever assembled from bytes that are not its own.
bool SLoadRoleData::Init(NativeCursor& ptr) {
    SRoleData::Init(ptr);
    m_charData.Init(ptr);
    if (ptr.Failed()) return false;
    const std::size_t n = ptr.Remaining() < kBlock ? ptr.Remaining() : kBlock;
    BinaryBody::GetByteBlock(ptr, static_cast<int64_t>(n), m_nDataInfo);
    if (m_charData.m_nDataLength > n) {
        DebugCustom::LogError("SLoadRoleData: chunk " + std::to_string(m_charData.m_nIndex) + " claims " +
                              std::to_string(m_charData.m_nDataLength) + " bytes, the frame holds " +
                              std::to_string(n));
        ptr.Refuse("read a chunk of", m_charData.m_nDataLength);
    }
    return !ptr.Failed();
}
