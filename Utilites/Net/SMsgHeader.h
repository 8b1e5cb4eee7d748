#pragma once
// A value-type twin of MsgHeader with the same six fields in the same order.

#include <cstdint>

struct SMsgHeader {
    int32_t m_nlength = 0;
    uint8_t m_byMsgFlag = 0;
    int32_t m_stID = 0;
    int16_t m_stMsgType = 0;
    int16_t uMsgServerSrc = 0;
    int32_t m_nServerID = 0;

    int32_t MsgLength() const { return m_nlength; }
    int16_t MsgType() const { return m_stMsgType; }
};
