#pragma once
// One trick of a custom skill; tricks are learnt in list order.

#include <cstdint>

class S_CustomTrick;

class CCustomTrick {
public:
    // Nothing for a null record.
    void SetServerData(const S_CustomTrick* info);
    void InitData(const CCustomTrick* info);

    std::int32_t nTrickID = 0;
    std::int32_t nAttrID = 0;
    std::int32_t nAttrValue = 0;
    bool bActive = false;
    std::int32_t nTrickActlv = 0;
    std::int32_t nTrickAttrType = 0;
};
