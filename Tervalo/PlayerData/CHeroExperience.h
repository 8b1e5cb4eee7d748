#pragma once
// One experience event of a hero character's trip, with its timing, result
// and rewards. Stream form (Write1/Read1): int32 event, int64 start time,
// int32 kind, int32 monster, int32 lost hit points, int32 count and the
// rewards, float time needed, bool won, int32 index.

#include "Tervalo/PlayerData/CExperienceReward.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>
#include <vector>

class S_HeroExperience;

// Scoped: the string table's eString_EnumType has its own eEnumType_None.
enum class eHeroEvent_EnumType : std::int32_t {
    eEnumType_None = 0,
    eEnumType_OuYu = 1,
    eEnumType_ShiQu = 2,
    eEnumType_ShaGuai = 3,
    eEnumType_JuQing = 4,
    eEnumType_Start = 5,
    eEnumType_Max = 6,
};

class CHeroExperience {
public:
    void SetServerData(const S_HeroExperience& info);
    // A deep copy; nothing for a null source.
    void InitData(const CHeroExperience* info);
    void Write1(StreamWrapper& kStream) const;
    // False (logged) when the reward count passes the bytes that remain.
    bool Read1(StreamWrapper& kStream);

    bool operator==(const CHeroExperience&) const = default;

    std::int32_t m_nEventID = 0;
    std::int64_t m_lStartTime = 0;
    std::int32_t m_eHeroEventType = static_cast<std::int32_t>(eHeroEvent_EnumType::eEnumType_None);
    std::int32_t m_nMonsterID = 0;
    std::int32_t m_nDecHP = 0;
    std::vector<CExperienceReward> lstRewardItem;
    float m_fNeedTime = 0.0f;
    bool m_bWinBattle = false;
    std::int32_t m_nIndex = 0;
};
