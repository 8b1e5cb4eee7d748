/*
 * Moves the header between its fields and a 17-byte buffer with one cursor call, both directions
 * using the same offsets 0, 4, 5, 9, 11 and 13, which must change together.
 */
#include "Utilites/Net/MsgHeader.h"

#include "Utilites/Streams/LittleEndian.h"

bool MsgHeader::Init(NativeCursor& ptr) {
    std::uint8_t b[kSize];
    if (!ptr.Take(b, kSize)) return false;
    m_nlength = LittleEndian::Load<int32_t>(b + 0);
    m_byMsgFlag = b[4];
    m_stID = LittleEndian::Load<int32_t>(b + 5);
    m_stMsgType = LittleEndian::Load<int16_t>(b + 9);
    uMsgServerSrc = LittleEndian::Load<int16_t>(b + 11);
    m_nServerID = LittleEndian::Load<int32_t>(b + 13);
    return true;
}

bool MsgHeader::Write(NativeCursor& ptr) const {
    std::uint8_t b[kSize];
    LittleEndian::Store(b + 0, m_nlength);
    b[4] = m_byMsgFlag;
    LittleEndian::Store(b + 5, m_stID);
    LittleEndian::Store(b + 9, m_stMsgType);
    LittleEndian::Store(b + 11, uMsgServerSrc);
    LittleEndian::Store(b + 13, m_nServerID);
    return ptr.Put(b, kSize);
}

void MsgHeader::Init(int16_t stMsgType, int iMsgLength) {
    // A length of 0 or less keeps the one already set, such as the total that MsgJason::Length
    // stored.
    if (iMsgLength > 0) m_nlength = iMsgLength;
    m_byMsgFlag = 0;
    m_stMsgType = stMsgType;
    m_stID = -1;
    m_nServerID = -1;
}
