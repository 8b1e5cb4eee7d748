#pragma once
// The shares the local fight and the verified fight compute alike, single
// precision in the written order (the server computes the same floats).

#include "Utilites/Config/GlobleConfig.h"

#include <cstdint>

namespace fightshares {

// HP ÷ max HP × 100 against a percent threshold: 30 of 100 is 30.0000019
// and so above a threshold of 30; 1 of 2 is exactly 50.
inline bool HpShareAtMost(std::int32_t nHp, std::int32_t nMaxHp, std::int32_t nThreshold) {
    const float fShare = static_cast<float>(nHp) / static_cast<float>(nMaxHp) * 100.0f;
    return fShare <= static_cast<float>(nThreshold);
}

// The change of an action interval: the status layer of the speed
// percentage in per mille, less the secret's speed bonus.
inline float CDTimeShare(std::int32_t nStatusSpeed, float fSecretSpeed) {
    return static_cast<float>(nStatusSpeed) / GlobleConfig::RatePer_1000() - fSecretSpeed;
}

}  // namespace fightshares
