#pragma once
// The game's policy for the message layer, handed to NetworkUtility as
// callbacks when the network starts: which received numbers are processed and
// with which class (the registry), in which game states (the filter), which
// numbers carry binary bodies, and the acknowledgement of cached requests.
// The facts come from the message catalogue; this class only applies them,
// to the shared game state (GameState) and the request cache (CacheMsg).

#include <cstdint>

class NetworkHelper {
public:
    static constexpr int kPingMsgType = 4;

    // The decision of the latest CanDoProcessMsg call.
    static inline bool s_bTempCanUse = false;
    // When the last ping request was sent, in ms of the message manager's monotonic clock.
    static inline int64_t s_lPingTime = 0;

    // Registers one handler per received number of the catalogue, each bound
    // to the catalogue's class of its number.
    static void RegisterProcessMsg();
    // The game-state filter: true when a received message may be processed
    // in the current game state. The ping reply is never processed; it only
    // re-tunes the request cache's re-send delay (from s_lPingTime).
    static bool CanDoProcessMsg(int nMsgType);
    // True for a JSON body, false for the binary numbers.
    static bool IsJasonMsg(int nMsgType);
    // Passes a negative source index on to the request cache.
    static void CheckCacheMsg(int nSrcIndex);

    // Hands the message layer its five callbacks, in the order the network
    // start installs them: the state filter, the handler registration, the
    // message factory (NetworkMsg), the JSON test and the cache test.
    static void InstallCallBacks();

    // Tests only: the statics as at start-up.
    static void ResetToDefaults();
};
