#pragma once
// One item of a reward: item, count and quality. Mails and hero experience
// events hold lists of them. Stream form: three int32 in that order.

#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>

class S_ExperienceReward;

class CExperienceReward {
public:
    void SetServerData(const S_ExperienceReward& info);
    // Nothing for a null source.
    void InitData(const CExperienceReward* info);
    void Write1(StreamWrapper& kStream) const;
    void Read1(StreamWrapper& kStream);

    bool operator==(const CExperienceReward&) const = default;

    std::int32_t m_nItemID = 0;
    std::int32_t m_nItemCount = 0;
    std::int32_t m_nQuality = 0;
};
