#pragma once
// The 17-byte header in front of every frame of the game-server connection:
// little-endian, packed, in this field order.

#include <cstdint>

#include "Utilites/Streams/NativeCursor.h"

class MsgHeader {
public:
    static constexpr int kSize = 17;

    // A new header has every field 0.
    MsgHeader() = default;

    static int Size() { return kSize; }

    // Reads the six fields at the position and advances it by 17; false (the
    // cursor marked failed, the header unchanged) when fewer than 17 bytes remain.
    bool Init(NativeCursor& ptr);
    // Writes the six fields at the position and advances it by 17.
    bool Write(NativeCursor& ptr) const;
    // Prepares an outgoing header: the length only when iMsgLength > 0, flag 0,
    // identifier and server number -1; the source index is left as it is.
    void Init(int16_t stMsgType, int iMsgLength);

    int32_t MsgLength() const { return m_nlength; }
    void MsgLength(int32_t value) { m_nlength = value; }
    int16_t MsgType() const { return m_stMsgType; }
    void MsgType(int16_t value) { m_stMsgType = value; }

    int32_t m_nlength = 0;       // length of the whole frame, these 17 bytes included
    uint8_t m_byMsgFlag = 0;
    int32_t m_stID = 0;
    int16_t m_stMsgType = 0;     // message number
    int16_t uMsgServerSrc = 0;   // request-cache index; negated in an acknowledging frame
    int32_t m_nServerID = 0;
};
