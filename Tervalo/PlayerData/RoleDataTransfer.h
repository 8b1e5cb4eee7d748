#pragma once
// The end of the character transfer at login: the chunks of 1002 (the whole
// character) and 2120 (one half of it) are gathered in one CClientData; the
// completed text is unpacked, parsed and applied to the live CharInfo, and
// the buffer is emptied for the next transfer.

#include <memory>

class CClientData;
class CharInfoHost;
class Msg_S_C_Ack_CharInfo;
class Msg_S_C_Ack_CharInfo_Qovu;

class RoleDataTransfer {
public:
    // The main role; null installs the base, which holds no CharInfo.
    static void SetHost(std::shared_ptr<CharInfoHost> host);

    // Adds the message's chunk. When it completes the transfer, the text is
    // read as the record the message names and applied, and the buffer is
    // cleared whether or not it could be read. True only when a record was
    // applied; every failure is logged, never with a field's value.
    static bool Receive(CClientData& data, const Msg_S_C_Ack_CharInfo& msg);
    // nDataType 0 carries the first half (base, master, other), 1 the second
    // (item, hero, fog of war, auto scene); another type is refused.
    static bool Receive(CClientData& data, const Msg_S_C_Ack_CharInfo_Qovu& msg);
};
