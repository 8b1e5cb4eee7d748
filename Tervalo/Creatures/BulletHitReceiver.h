#pragma once
// Who a creature bullet reports its arrival to: the attack state that fired
// it. A bullet holds its receiver weakly, so a bullet whose attack state has
// gone lands without a report.

#include <cstdint>

class CBiology;
class SkillCastInfo;
struct HitPointFeedback;

class BulletHitReceiver {
public:
    virtual ~BulletHitReceiver() = default;

    // Called once, in the frame the bullet reaches its target's bind point.
    // hitPoint: the hit point of the skill clip that launched the bullet;
    // uEffectHandle: the bullet's effect handle; castInfo: the cast the
    // bullet was fired for, null for a bullet fired without one.
    virtual void BulletHitNotify(const HitPointFeedback& hitPoint, std::uint32_t uEffectHandle,
                                 CBiology& caster, CBiology& target, std::int64_t uSkillID,
                                 std::uint32_t uSkillLevel, const SkillCastInfo* castInfo) = 0;
};
