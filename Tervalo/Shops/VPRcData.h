#pragma once
// The recharge screen's page (eDiamond_ShowType: 1 silver, 2 daily offers,
// 3 level gift, 4 VIP), daily offers when made. One object, made by
// GetInstance() on first use. Main thread only.

#include <cstdint>

#include "Utilites/Core/ResetRegistry.h"

class VPRcData {
public:
    static constexpr std::int32_t eShowType_Sliver = 1;
    static constexpr std::int32_t eShowType_Day = 2;
    static constexpr std::int32_t eShowType_LeveGift = 3;
    static constexpr std::int32_t eShowType_VP = 4;

    static VPRcData& GetInstance() {
        static VPRcData data;
        [[maybe_unused]] static const bool kept = (ResetRegistry::Keep(&ResetInstance), true);
        return data;
    }
    // Tests only.
    static void ResetInstance() { GetInstance() = VPRcData{}; }

    std::int32_t CurShowType() const { return m_eCurShowType; }
    void CurShowType(std::int32_t type) { m_eCurShowType = type; }

private:
    std::int32_t m_eCurShowType = eShowType_Day;
};
