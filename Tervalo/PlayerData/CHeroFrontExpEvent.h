#pragma once
// The queue of coming experience events of one hero character, by event
// index. Stream form: int64 hero only id, one byte over flag (non-zero is
// true), int32 count and the events.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CHeroExperience.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>

class S_HeroExperience;
class S_HeroFrontExpEvent;

class CHeroFrontExpEvent {
public:
    // A repeated index keeps the first event.
    void SetServerData(const S_HeroFrontExpEvent& info);
    void InitData(const CHeroFrontExpEvent* info);
    // Nothing for a null record or an index already queued.
    void AddExpEvent(const S_HeroExperience* pInfo);
    void Write1(StreamWrapper& kStream) const;
    bool Read1(StreamWrapper& kStream);

    std::int64_t m_lHeroOnlyID = 0;
    bool m_bOver = false;
    stage::OrderedMap<std::int32_t, CHeroExperience> m_dicFrontEvent;
};
