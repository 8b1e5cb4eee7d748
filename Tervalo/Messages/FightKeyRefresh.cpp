#include "Tervalo/Messages/FightKeyRefresh.h"

#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Utilites/Net/MsgBase.h"

namespace {

// The key field of a message of one of the five classes, or null. 235
// derives from 207 and shares its record.
int64_t* KeyOf(MsgBase& msg) {
    if (auto* m = dynamic_cast<Msg_C_S_ReqFightVersify*>(&msg)) return &m->sData.lKey;
    if (auto* m = dynamic_cast<Msg_C_S_ReqFightVersifyEx*>(&msg)) return &m->sData.lKey;
    if (auto* m = dynamic_cast<Msg_C_S_ReqFightVersify1*>(&msg)) return &m->lKey;
    if (auto* m = dynamic_cast<Msg_C_S_ReqBattleResult*>(&msg)) return &m->lKey;
    return nullptr;
}

}  // namespace

bool FightKeyRefresh::CarriesKey(int nMsgType) {
    return nMsgType == 202 || nMsgType == 207 || nMsgType == 235 || nMsgType == 328 || nMsgType == 45;
}

int64_t FightKeyRefresh::GetKey(const MsgBase& msg) {
    const int64_t* key = KeyOf(const_cast<MsgBase&>(msg));
    return key ? *key : 0;
}

bool FightKeyRefresh::Apply(MsgBase& msg, int64_t lKey) {
    int64_t* key = KeyOf(msg);
    if (key == nullptr || *key == lKey) return false;
    *key = lKey;
    return true;
}
