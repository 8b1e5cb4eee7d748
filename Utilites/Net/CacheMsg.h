#pragma once
// The request cache: requests of the numbers the server lists after login
// must reach it even when a frame is lost or the connection drops. The latest
// request of each such number stays here from the moment it is queued until
// a received frame acknowledges its cache index (the negated index in the
// header's source field), and is queued again every measured delay (the
// ping's round trip plus 3 seconds) meanwhile.
//
// Cache indices run 100..30,000 and then start again at 100, so they and
// their negations fit the signed 16-bit source field.
//
// Re-sends walk the cached requests in the runtime map's order (insertion,
// freed slots reused), which decides the order they are queued in.
//
// One object, made by Instance() on first use. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Net/MsgBase.h"

class CacheMsg {
public:
    CacheMsg() = default;

    static CacheMsg& Instance();
    static void ResetInstance();  // tests only

    // The cached numbers from the server's text: decimal numbers separated by
    // GlobleConfig's part separator. The old set is cleared first; an empty
    // text leaves it empty. A part that is not a number is logged and skipped;
    // a repeated number counts once. Requests already cached stay cached.
    void InitServerData(std::string_view str);
    bool IsCacheMsg(int nMsgType) const;
    // PushCacheMsg for a request of a cached number.
    void CheckPushCacheMsg(const std::shared_ptr<MsgBase>& pMsg);
    // Stamps the next cache index into the request's source field and keeps
    // it under its number, replacing an earlier request of that number.
    void PushCacheMsg(const std::shared_ptr<MsgBase>& pMsg);
    // A source field of -100 or lower acknowledges the index of its absolute
    // value; -99..-1 (and anything not negative) change nothing.
    void CheckPopCacheMsg(int nSrcMsgIndex);
    // Drops the request carrying the index and restarts the re-send count.
    void PopCacheMsg(int nSrcMsgIndex);
    // Measures the re-send delay from the time (MsgMgr's clock) at which the
    // last ping was sent; a delay already within (0, 5] seconds stays.
    void InitDelayTime(std::int64_t lPingTime);
    // Counts frame time while re-sending is possible and queues every cached
    // request again once the delay has been reached. With nothing cached no
    // time is counted, so the frame's call ends at the count of the cache.
    void UpdateTime(float fDTime) {
        if (HaveCacheMsg()) CountReSendTime(fDTime);
    }
    bool HaveCacheMsg() const { return m_dicCacheMsg.Count() > 0; }
    // The cached request of the number, or null.
    std::shared_ptr<MsgBase> GetCacheMsg(int nMsgType) const;

    // --- state, in the system's order
    stage::OrderedMap<int, int> m_lstNeedCacheMsg;  // used as a set
    stage::OrderedMap<int, std::shared_ptr<MsgBase>> m_dicCacheMsg;
    int nBegin = 100;
    int nEnd = 30000;
    int m_nCacheMsgIndex = 100;
    float m_fDelayTime = 0.0f;     // seconds; 0 while not measured
    float m_fLastSendTime = 0.0f;  // seconds counted since the last re-send or acknowledgement

private:
    bool CanReSend() const;
    void CountReSendTime(float fDTime);
};
