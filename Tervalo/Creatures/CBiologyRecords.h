#pragma once
// Small records of the creature family: a fight-balance candidate with its
// order, a creature highlighted after a hit, one skill slot of an actor.

#include <cstdint>
#include <memory>

class CBiology;

class CBiologyCanBlance {
public:
    float m_fCanBlanceDistance = 9999.0f;
    std::shared_ptr<CBiology> m_pBiology;
};

// The difference of the distances truncated toward zero: candidates less
// than one unit apart compare equal, so this is no strict weak order and
// sorts only through stage::ListSort.
struct CBiologyCanBlanceCompare {
    static std::int32_t Compare(const CBiologyCanBlance& a, const CBiologyCanBlance& b) {
        const float d = a.m_fCanBlanceDistance - b.m_fCanBlanceDistance;
        // Out of range (or NaN) the cast would be undefined: such gaps only say which side.
        if (!(d > -2147483520.0f && d < 2147483520.0f)) return d > 0.0f ? 1 : (d < 0.0f ? -1 : 0);
        return static_cast<std::int32_t>(d);
    }
    std::int32_t operator()(const CBiologyCanBlance& a, const CBiologyCanBlance& b) const { return Compare(a, b); }
};

struct CHitTarget_HighLightShow {
    std::shared_ptr<CBiology> biology;
    float fStartTime = 0.0f;
};

struct ActorSkill {
    std::int64_t uSkillID = 0;
    bool bLocked = false;
    float fCDTotalTime = 0.0f;
    float fCDLeftTime = 0.0f;
};
