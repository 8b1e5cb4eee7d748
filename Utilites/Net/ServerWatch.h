#pragma once
// Notices a game server that has stopped answering. A request that waits
// for its answer (the ping, which the server echoes, or one a screen sends
// under the request lock) starts the watch; any frame from the server ends
// it. A watch older than kStallMs logs one warning, and no other until a
// frame has come again: one line a stall, however many requests wait in it.
//
// Static state, main thread only; the times are monotonic milliseconds
// (MsgMgr::NowMilliseconds).

#include <cstdint>

class ServerWatch {
public:
    static constexpr std::int64_t kStallMs = 5000;

    // A request that waits for its answer went out; the oldest one counts.
    // The message manager's pass is woken to check the stall in time.
    static void Waiting(std::int64_t nowMs);
    // A frame came from the server.
    static void Answered();
    // Logs the stall once it is kStallMs old; true when this call logged it.
    static bool Check(std::int64_t nowMs);
    // While a watch runs that has not logged: true, with the reading at
    // which Check logs it.
    static bool StallDueAt(std::int64_t& atMs) {
        if (s_lWaitingSince == 0 || s_bLogged) return false;
        atMs = s_lWaitingSince + kStallMs;
        return true;
    }
    static bool IsWaiting() { return s_lWaitingSince != 0; }
    static void Reset();

private:
    static inline std::int64_t s_lWaitingSince = 0;  // 0: nothing waits
    static inline bool s_bLogged = false;
};
