#pragma once
// One active quest: its requirements' progress, the start of its current
// timed state and whether the player tracks it. The stored form leaves the
// progress out; it comes back from the server's quest records.

#include <cstdint>

#include "Stage/runtime/OrderedMap.h"

class S_QuestInfo;
class StreamWrapper;

class CQuestInfo {
public:
    void Reset();
    void Clear();
    void ClearRequire();
    void SetRequire(int32_t nID, int32_t nValue, bool bSet);
    int32_t GetProcess(int32_t nID) const;
    void InitData(const CQuestInfo& info);
    void SetServerData(const S_QuestInfo* info, bool bAdd);
    void Write(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; what was read stays.
    bool Read(StreamWrapper& lf);

    int32_t nQuestID = 0;
    stage::OrderedMap<int32_t, int32_t> m_dicReq;
    int64_t m_lStartTime = 0;
    bool bTrack = false;
};
