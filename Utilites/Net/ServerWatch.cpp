/*
 * Two static fields hold the whole state: when the wait began and whether its stall was logged.
 * Waiting sets the first, Check the second, and Answered clears both, which readies the next
 * warning.
 */
#include "Utilites/Net/ServerWatch.h"

#include <algorithm>
#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"

void ServerWatch::Waiting(std::int64_t nowMs) {
    // A reading of 0 is kept as 1, so it is never taken for "nothing waits".
    if (s_lWaitingSince != 0) return;
    s_lWaitingSince = std::max<std::int64_t>(nowMs, 1);
    MsgMgr::WakeIfMade();
}

void ServerWatch::Answered() {
    s_lWaitingSince = 0;
    s_bLogged = false;
}

bool ServerWatch::Check(std::int64_t nowMs) {
    // A wait begun at 1000 passes at 6000, not at 5999.
    if (s_lWaitingSince == 0 || s_bLogged || nowMs - s_lWaitingSince < kStallMs) return false;
    s_bLogged = true;
    DebugCustom::LogWarning("ServerWatch: the game server has sent nothing for " +
                            std::to_string((nowMs - s_lWaitingSince) / 1000) +
                            " s while a request waits for its answer");
    return true;
}

void ServerWatch::Reset() {
    s_lWaitingSince = 0;
    s_bLogged = false;
}
