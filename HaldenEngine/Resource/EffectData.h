#pragma once
// An effect template: what an effect object is made from. The effect table
// builds a new one on each request.

#include "Utilites/Containers/ListView.h"

#include <cstdint>
#include <string>
#include <string_view>

enum eEffectLiveType : std::int32_t {
    eELT_NULL = 0,          // lives until deleted
    eELT_Time = 1,          // lives for fLiveTime
    eELT_ManualDelete = 2,  // lives until deleted
};

class EffectData {
public:
    // A sound that may play with the effect, with its chance in percent.
    struct SMoodSoundInfo {
        std::uint32_t uMoodSoundID = 0;
        std::int32_t nMoodSoundRate = 0;
        bool operator==(const SMoodSoundInfo&) const = default;
    };

    // Empties the mood sounds, then adds each "sound*rate" piece of the
    // '|'-separated text, up to the first piece that is no such pair.
    void AddMoodSound(std::string_view strData);

    std::uint32_t nEffectID = 0;
    std::uint32_t nResID = 0;
    std::string strDesc;
    eEffectLiveType eLiveType = eELT_ManualDelete;
    float fLiveTime = 0.0f;
    std::string strBindBone1 = "Bind_bone";
    std::string strBindBone2 = "Bind_bone";
    std::uint32_t uSoundID = 0;
    ListView<SMoodSoundInfo> listMoodSound;
};
