#pragma once
// Side members and time-line members for the fight tests and the harness.

#include "Fight/CPhalanx.h"
#include "Fight/CTimeMember.h"

#include <cstdint>
#include <memory>

namespace fightmembers {

// A member on the three-column grid at formation key `key`.
inline CPhalanx::Member Side(std::uint64_t id, eCampFlag camp, std::int32_t key) {
    auto m = std::make_shared<CPhalanx::CMember>();
    m->m_nOnlyID = id;
    m->m_eFlag = camp;
    m->m_vecPhalanxPoint = stage::Vector2(static_cast<float>(key / 3), static_cast<float>(key % 3));
    return m;
}

// A fighter acting every `interval` seconds with skill ids base+1, base+2,
// base+3 in the external slots and base+4 as its ultimate.
inline std::shared_ptr<CTimeMember> Timed(std::uint64_t id, float interval, std::int32_t pos = 0,
                                          std::int64_t base = 100) {
    auto m = std::make_shared<CTimeMember>();
    m->m_nOnlyID = id;
    m->m_fCDTime = interval;
    m->FinalCDTime();
    m->m_nPosIndex = pos;
    for (std::int32_t i = 0; i < CTimeMember::kSlots; ++i) {
        CFightSkill& s = m->m_lstFightSkill[static_cast<std::size_t>(i)];
        s.m_nSkillID = base + i + 1;
        s.m_nSkillLevel = 1;
        s.m_fCDTime = 1.0f;
    }
    return m;
}

}  // namespace fightmembers
