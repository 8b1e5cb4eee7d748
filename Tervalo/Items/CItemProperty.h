#pragma once
// One property of an item: type, value and maximum (a maximum above 0 marks
// a ranged base property of made equipment).

#include <cstdint>

class CItemProperty {
public:
    std::int32_t GetProType() const { return m_nProType; }
    std::int32_t GetProValue() const { return m_nProValue; }
    std::int32_t GetProValueMax() const { return m_nProValueMax; }
    void SetProType(std::int32_t v) { m_nProType = v; }
    void SetProValue(std::int32_t v) { m_nProValue = v; }
    void SetProValueMax(std::int32_t v) { m_nProValueMax = v; }
    void SetPro(std::int32_t nProType, std::int32_t nValue, std::int32_t nValueMax) {
        m_nProType = nProType;
        m_nProValue = nValue;
        m_nProValueMax = nValueMax;
    }

private:
    std::int32_t m_nProType = 0;
    std::int32_t m_nProValue = 0;
    std::int32_t m_nProValueMax = 0;
};
