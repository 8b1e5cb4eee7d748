#pragma once
// Flying skill effects and link effects. A creature bullet flies from the
// caster's start bone to the target's end bone and reports its arrival to
// the attack state that fired it; a scene bullet flies to a point and ends
// there; a line keeps its two ends on two creatures. All three hold their
// creatures by uid and look them up each frame, so a creature that is gone
// ends the effect. The world effect manager owns them and deletes each once
// it is no longer alive.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "HaldenEngine/Effect/EffectObject.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Creatures/BulletHitReceiver.h"
#include "Tervalo/Creatures/SkillCastInfo.h"
#include "TervaloUtil/Records/HitPointFeedback.h"

class CBiology;

// The creature's bind position of the bone once its model is ready, else
// its position.
stage::Vector3 BulletBonePos(CBiology& creature, const std::string& strBone);

// A projectile skill's flight, registered with the world effect manager:
// one creature bullet per target (the targets the caller found alive, in
// order; none without a cast), only the first with sound; without targets
// one scene bullet to the point kSceneBulletAhead units ahead of the caster.
// Templates come from the effect manager's source. Answers the handles made.
std::vector<std::uint32_t> FireSkillBullets(const std::shared_ptr<BulletHitReceiver>& attackState,
                                            const HitPointFeedback& hitPoint, std::uint32_t uEffectID,
                                            CBiology& caster, const std::vector<std::shared_ptr<CBiology>>& targets,
                                            const SkillCastInfo* castInfo, float fSpeed);
inline constexpr float kSceneBulletAhead = 20.0f;

// One creature bullet, registered (castInfo may be null); answers its handle.
std::uint32_t FireCreatureBullet(const std::shared_ptr<BulletHitReceiver>& receiver, const HitPointFeedback& hitPoint,
                                 std::uint32_t uEffectID, CBiology& caster, CBiology& target, std::int64_t uSkillID,
                                 std::uint32_t uSkillLevel, float fSpeed, const SkillCastInfo* castInfo, bool bSound);

class CPlayer2PlayerBullet : public EffectObject {
public:
    // The speed of a bullet created with speed 0, in units per second.
    static constexpr float kDefaultSpeed = 30.0f;
    // The longest flight, in straight flight times at launch.
    static constexpr float kLifeTimeFactor = 5.0f;

    // castInfo may be null (a bullet fired without a cast).
    CPlayer2PlayerBullet(std::shared_ptr<BulletHitReceiver> attackState, const HitPointFeedback& hitPoint,
                         std::uint32_t uEffectID, CBiology& caster, CBiology& target, std::int64_t uSkillID,
                         std::uint32_t uSkillLevel, float fSpeed, std::unique_ptr<EffectData> data,
                         const SkillCastInfo* castInfo);

    void Update(float fTime, float fDTime) override;
    bool IsAlive() const override;

    void InitBullet(CBiology& target, CBiology& caster, std::int64_t uSkillID, std::uint32_t uSkillLevel,
                    std::shared_ptr<BulletHitReceiver> attackState, const HitPointFeedback& hitPoint,
                    const SkillCastInfo* castInfo);

    std::uint64_t GetCasterID() const { return m_uCasterID; }
    std::uint64_t GetTargetID() const { return m_uTargetID; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    float GetDistance() const { return m_fDistance; }
    float GetMaxLifeTime() const { return m_fMaxLifeTime; }

private:
    std::uint64_t m_uCasterID = 0;
    std::uint64_t m_uTargetID = 0;
    std::int64_t m_uSkillID = 0;
    std::uint32_t m_uSkillLevel = 0;
    float m_fMoveSpeed = kDefaultSpeed;
    // Unscaled real time.
    float m_fStartTime = 0.0f;
    // The distance left at the last update; 0 until the bullet is set up.
    float m_fDistance = 0.0f;
    float m_fMaxLifeTime = 0.0f;
    std::optional<SkillCastInfo> m_castInfo;
    // Held while the bullet flies: the attack state may have ended and still
    // resolves the hit when the bullet lands.
    std::shared_ptr<BulletHitReceiver> m_attackState;
    HitPointFeedback m_hitPointFromFXStart;
};

class CPlayer2SceneBullet : public EffectObject {
public:
    CPlayer2SceneBullet(std::uint32_t uEffectID, CBiology& caster, const stage::Vector3& vTargetPos, float fSpeed,
                        std::unique_ptr<EffectData> data);

    void Update(float fTime, float fDTime) override;
    // Alive until it reaches its point.
    bool IsAlive() const override { return m_fDistance > 0.0f; }

    void InitBullet(CBiology& caster, const stage::Vector3& vTargetPos);

    std::uint64_t GetCasterID() const { return m_uCasterID; }
    const stage::Vector3& GetTargetPos() const { return m_vTargetPos; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    float GetDistance() const { return m_fDistance; }

private:
    std::uint64_t m_uCasterID = 0;
    stage::Vector3 m_vTargetPos{0.0f, 0.0f, 0.0f};
    float m_fMoveSpeed = CPlayer2PlayerBullet::kDefaultSpeed;
    // Scaled game time.
    float m_fStartTime = 0.0f;
    float m_fDistance = 0.0f;
};

class CPlayer2PlayerLine : public EffectObject {
public:
    // The ends inside the line model.
    static constexpr const char* kCasterEnd = "effect_1/Point001/Bone001";
    static constexpr const char* kTargetEnd = "effect_1/Point001/Bone002";

    CPlayer2PlayerLine(std::uint32_t uEffectID, std::unique_ptr<EffectData> data, std::uint64_t uCasterID,
                       std::uint64_t uTargetID, float fDurationTime);
    // The shape the world effect manager makes line effects in.
    static std::shared_ptr<EffectObject> Make(std::uint32_t uEffectID, std::unique_ptr<EffectData> data,
                                              std::uint64_t uCasterID, std::uint64_t uTargetID,
                                              float fDurationTime);

    void OnEntityInitNofity(Entity* entity, const std::any& userObject) override;
    void Update(float fTime, float fDTime) override;
    bool IsAlive() const override;

    void SetLinkPoint(std::uint64_t uCasterID, std::uint64_t uTargetID);
    std::uint64_t CasterID() const { return m_uCasterID; }
    std::uint64_t TargetID() const { return m_uTargetID; }

private:
    std::uint64_t m_uCasterID;
    std::uint64_t m_uTargetID;
    stage::NodeRef m_tranCaster;
    stage::NodeRef m_tranTarget;
};
