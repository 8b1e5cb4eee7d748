#pragma once
// The end of the character transfer at login: the chunks of 1002 (the whole
// character) and 2120 (one half of it) are gathered in one CClientData; the
// completed text is unpacked, parsed and applied to the live CharInfo, and
// the buffer is emptied for the next transfer.

#include <cstdint>
#include <functional>
#include <memory>

class CClientData;
class CharInfo;
class Msg_S_C_Ack_CharInfo;
class Msg_S_C_Ack_CharInfo_Qovu;
class SBaseDataInfo;

class RoleDataTransfer {
public:
    enum class Result : std::uint8_t {
        Gathering,  // the chunk was taken or dropped; the transfer is not complete
        Refused,    // complete, but it could not be read or had nowhere to go
        Applied,
    };
    // Runs once the record is read, before it replaces the local data; it sees
    // the record's base part (null for the second half).
    using BeforeApply = std::function<void(const SBaseDataInfo* base)>;

    // Adds the message's chunk. When it completes the transfer, the text is
    // read as the record the message names and applied to info (the main
    // role's; null refuses the record with a logged error), and the buffer is
    // cleared whether or not it could be read. Every failure is logged, never
    // with a field's value.
    static Result Receive(CClientData& data, const Msg_S_C_Ack_CharInfo& msg, CharInfo* info,
                          const BeforeApply& before = {});
    // nDataType 0 carries the first half (base, master, other), 1 the second
    // (item, hero, fog of war, auto scene); another type is refused and
    // empties the buffer, so that a later transfer can start afresh.
    static Result Receive(CClientData& data, const Msg_S_C_Ack_CharInfo_Qovu& msg, CharInfo* info,
                          const BeforeApply& before = {});
};
