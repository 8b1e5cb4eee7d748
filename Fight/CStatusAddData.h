#pragma once
// The secret bonuses of one weapon class: a damage fraction and per-mille
// attribute bonuses.

#include "Stage/runtime/OrderedMap.h"

#include <cstdint>

class CStatusAddData {
public:
    void Clear();
    // Adds the source's fractions and bonuses to this (fresh) record.
    void InitData(const CStatusAddData* data);
    std::int32_t GetAddProValue(int nProIndex) const;
    void AddProValue(int nProIndex, std::int32_t nProValue);
    void AddDamPer(float fDamPer) { m_fDamPer += fDamPer; }

    float m_fDamPer = 0.0f;
    stage::OrderedMap<int, std::int32_t> m_dicAddPro;  // fight attribute number to bonus
    float m_fBeDamPer = 0.0f;
};
