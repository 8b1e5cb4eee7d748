#pragma once
// One property of an item: type, value and maximum (a maximum above 0 marks
// a ranged base property of made equipment). Its stream form is the type
// and the value, each a little-endian signed 64-bit integer; the maximum is
// not stored.

#include <cstdint>

#include "Tervalo/PlayerData/EScriptKeyWord.h"

class StreamWrapper;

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
    // Type, value and maximum of another property; null is ignored.
    void SetPro(const CItemProperty* pro) {
        if (pro != nullptr) *this = *pro;
    }
    // Type and value to 0; the maximum stays.
    void Clear() {
        m_nProType = 0;
        m_nProValue = 0;
    }
    // SKW_SET sets the value (0 for a negative one), SKW_SETADD adds,
    // SKW_SETSUB subtracts and stops at 0; any other operator changes nothing.
    void OpeProValue(std::int32_t nValue, std::int32_t eOpeType);

    void Write(StreamWrapper& lf) const;
    // The stored form; a short stream leaves the property as it was and
    // answers false. The four names read the same form.
    bool Read(StreamWrapper& lf);
    bool Read1(StreamWrapper& lf) { return Read(lf); }
    bool Read2(StreamWrapper& lf) { return Read(lf); }
    bool Read3(StreamWrapper& lf) { return Read(lf); }

private:
    std::int32_t m_nProType = 0;
    std::int32_t m_nProValue = 0;
    std::int32_t m_nProValueMax = 0;
};
