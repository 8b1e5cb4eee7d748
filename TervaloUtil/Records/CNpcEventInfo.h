#pragma once
// One event an NPC or an NPC operation offers: its id and what kind of id it is.

#include <cstdint>

enum eEventType : std::int32_t {
    eEventType_Quest = 0,
    eEventType_Operate = 1,
    eEventType_RandEvent = 2,
    eEventType_SpeEvent = 3,
    eEventType_RandEventHero = 4,
};

struct CNpcEventInfo {
    std::int32_t m_nID = 0;
    eEventType m_eType = eEventType_Quest;

    bool operator==(const CNpcEventInfo&) const = default;
};
