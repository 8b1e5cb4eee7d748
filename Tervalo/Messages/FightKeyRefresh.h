#pragma once
// A fight's verification key reaches the server in five requests (the two
// full fight logs 202 and 207, the compact log 235, the verification summary
// 328 and the battle result 45). Requests waiting in the request cache stay
// typed objects, so when a new fight starts with a new key, the waiting
// copies take it before they are sent again. Which member carries the key
// is written in the message descriptions (fightkey=).

#include <cstdint>

class MsgBase;

class FightKeyRefresh {
public:
    // Whether requests of this number carry a fight key.
    static bool CarriesKey(int nMsgType);
    // The message's fight key, or 0 for a message without one.
    static int64_t GetKey(const MsgBase& msg);
    // Replaces the message's fight key by lKey when it differs; true when it
    // changed. A message without a fight key is left alone.
    static bool Apply(MsgBase& msg, int64_t lKey);
};
