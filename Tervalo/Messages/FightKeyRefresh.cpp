/*
 * Finds the key member through MsgFightKeys and reads or overwrites it in place, so no message
 * class is named here.
 */
#include "Tervalo/Messages/FightKeyRefresh.h"

#include "Tervalo/Messages/MsgFightKeys.h"

bool FightKeyRefresh::CarriesKey(int nMsgType) { return MsgFightKeys::Carries(nMsgType); }

int64_t FightKeyRefresh::GetKey(const MsgBase& msg) {
    // The cast only lets this read share the non-const lookup; nothing is written.
    const int64_t* key = MsgFightKeys::Of(const_cast<MsgBase&>(msg));
    return key ? *key : 0;
}

bool FightKeyRefresh::Apply(MsgBase& msg, int64_t lKey) {
    int64_t* key = MsgFightKeys::Of(msg);
    if (key == nullptr || *key == lKey) return false;
    *key = lKey;
    return true;
}
