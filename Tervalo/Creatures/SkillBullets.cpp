/*
 * Launches skill effects and moves them each frame. The fire functions build a bullet from the
 * effect manager's template, initialise it and file it under its handle; from then on it lives by
 * its Update calls. Both bullet kinds share one step helper, and the distance it leaves behind is
 * part of their alive test. A creature bullet aims anew at its target's bone in each update and
 * notifies its receiver when the flight ends, while a scene bullet keeps a fixed point. A line has
 * no flight: it pins two nodes of its model to two creatures.
 */
#include "Tervalo/Creatures/SkillBullets.h"

#include "HaldenEngine/Entity/Entity.h"
#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/World/GameEffectMgr.h"

namespace {

// Only an exact zero is replaced. This also keeps the creature bullet's life limit, which divides
// by the speed, from dividing by zero.
float SpeedOrDefault(float fSpeed) { return fSpeed == 0.0f ? CPlayer2PlayerBullet::kDefaultSpeed : fSpeed; }

// One frame's step of a bullet towards the aim. The distance is the one
// measured before the step, unless the step reaches the aim: then the bullet
// stands on it and the distance is 0.
void StepTowards(EffectObject& bullet, const stage::Vector3& vAim, float fSpeed, float fDTime, float& fDistance) {
    const stage::Vector3 vTo = vAim - bullet.GetPos();
    fDistance = stage::vec::Magnitude(vTo);
    float fStep = fSpeed * fDTime;
    // Cuts the last step so the bullet can't overshoot. At speed 30 and 0.1 s the step is 3: from
    // 10 units away the bullet moves to 7 while fDistance says 10; from 2 units away it moves 2
    // and fDistance becomes 0. A step exactly equal to the distance lands on the aim, but 0 is
    // reported only by the next step.
    if (fStep > fDistance) {
        fStep = fDistance;
        fDistance = 0.0f;
    }
    bullet.SetPosition(bullet.GetPos() + stage::vec::Normalized(vTo) * fStep);
}

// The creature bullet's start stamp and its age check must both read this clock, or their
// difference means nothing.
float RealTime() { return stage::FrameClock::GetInstance().UnscaledTime(); }

}  // namespace

stage::Vector3 BulletBonePos(CBiology& creature, const std::string& strBone) {
    return creature.IsInited() ? creature.GetBindPos(strBone) : creature.GetPos();
}

// Init makes the entity and so the handle the manager files it under.
static std::uint32_t Register(const std::shared_ptr<EffectObject>& bullet, bool bSound) {
    // A zero handle is not filed with the manager, yet it is still returned, so the list from
    // FireSkillBullets can contain zeros.
    const std::uint32_t handle = bullet->Init(bSound);
    if (handle != 0) GameEffectMgr::GetInstance().AddEffect(handle, bullet);
    return handle;
}

std::vector<std::uint32_t> FireSkillBullets(const std::shared_ptr<BulletHitReceiver>& attackState,
                                            const HitPointFeedback& hitPoint, std::uint32_t uEffectID,
                                            CBiology& caster, const std::vector<std::shared_ptr<CBiology>>& targets,
                                            const SkillCastInfo* castInfo, float fSpeed) {
    std::vector<std::uint32_t> handles;
    if (targets.empty()) {
        // The point is fixed at launch: a caster at the origin facing (0, 0, 1) aims at (0, 0,
        // 20). No receiver is handed over, so this bullet reports no hit.
        const stage::Vector3 vAhead = caster.GetPos() + caster.GetForward() * kSceneBulletAhead;
        handles.push_back(Register(std::make_shared<CPlayer2SceneBullet>(uEffectID, caster, vAhead, fSpeed,
                                                                         GameEffectMgr::Template(uEffectID)),
                                   true));
        return handles;
    }
    // Tested after the scene bullet on purpose of order: without targets a null cast still fires,
    // with targets it yields an empty list.
    if (castInfo == nullptr) return handles;
    for (const std::shared_ptr<CBiology>& target : targets) {
        if (!target) continue;
        // handles.empty() is evaluated before the push, so it is true just for the first bullet
        // made. With targets {null, A, B}, A gets the sound and B is silent.
        handles.push_back(FireCreatureBullet(attackState, hitPoint, uEffectID, caster, *target, castInfo->uSkillID,
                                             castInfo->uSkillLevel, fSpeed, castInfo, handles.empty()));
    }
    return handles;
}

std::uint32_t FireCreatureBullet(const std::shared_ptr<BulletHitReceiver>& receiver, const HitPointFeedback& hitPoint,
                                 std::uint32_t uEffectID, CBiology& caster, CBiology& target, std::int64_t uSkillID,
                                 std::uint32_t uSkillLevel, float fSpeed, const SkillCastInfo* castInfo, bool bSound) {
    return Register(std::make_shared<CPlayer2PlayerBullet>(receiver, hitPoint, uEffectID, caster, target, uSkillID,
                                                           uSkillLevel, fSpeed, GameEffectMgr::Template(uEffectID),
                                                           castInfo),
                    bSound);
}

// ---- bullet to a creature ----

CPlayer2PlayerBullet::CPlayer2PlayerBullet(std::shared_ptr<BulletHitReceiver> attackState,
                                           const HitPointFeedback& hitPoint, std::uint32_t uEffectID,
                                           CBiology& caster, CBiology& target, std::int64_t uSkillID,
                                           std::uint32_t uSkillLevel, float fSpeed, std::unique_ptr<EffectData> data,
                                           const SkillCastInfo* castInfo)
    : EffectObject(uEffectID, std::move(data), 0.0f), m_fMoveSpeed(SpeedOrDefault(fSpeed)) {
    InitBullet(target, caster, uSkillID, uSkillLevel, std::move(attackState), hitPoint, castInfo);
    // The limit uses the creatures' positions, not their bones: 60 units at speed 30 give 60 * 5 /
    // 30 = 10 seconds. It is set here only, so a later InitBullet call keeps the old limit and
    // speed.
    m_fMaxLifeTime = stage::vec::Distance(target.GetPos(), caster.GetPos()) * kLifeTimeFactor / m_fMoveSpeed;
}

void CPlayer2PlayerBullet::InitBullet(CBiology& target, CBiology& caster, std::int64_t uSkillID,
                                      std::uint32_t uSkillLevel, std::shared_ptr<BulletHitReceiver> attackState,
                                      const HitPointFeedback& hitPoint, const SkillCastInfo* castInfo) {
    // Without a config the ids stay 0 and m_fDistance stays 0, so IsAlive is false and Update
    // never gets as far as the step.
    if (!m_config) return;
    m_uTargetID = target.GetUid();
    m_uCasterID = caster.GetUid();
    m_uSkillID = uSkillID;
    m_uSkillLevel = uSkillLevel;
    m_attackState = std::move(attackState);
    m_hitPointFromFXStart = hitPoint;
    // The bullet keeps its own cast, so the caller's pointer need not outlive this call. The
    // result records inside are shared pointers and stay common to both casts.
    if (castInfo != nullptr) m_castInfo = *castInfo;
    else m_castInfo.reset();
    SetPosition(BulletBonePos(caster, m_config->strBindBone1));
    SetRotation(caster.GetRotate());
    m_fStartTime = RealTime();
    // Any value above zero would do: it keeps IsAlive true until the first step measures the real
    // distance.
    m_fDistance = 100000.0f;
}

void CPlayer2PlayerBullet::Update(float fTime, float fDTime) {
    EffectObject::Update(fTime, fDTime);
    const std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(m_uTargetID);
    const std::shared_ptr<CBiology> caster = CreatureWorld::FindBiology(m_uCasterID);
    // When either creature is gone the bullet neither moves nor notifies. IsAlive fails on the
    // same lookup, so the flight ends without a hit.
    if (!target || !caster || !m_config) return;
    StepTowards(*this, BulletBonePos(*target, m_config->strBindBone2), m_fMoveSpeed, fDTime, m_fDistance);
    // Both creatures were found above, so what ends the flight here is arrival or the time limit.
    // A bullet that runs out of time therefore still delivers its hit. Nothing notes that the
    // notice was sent, so an ended bullet must get no further Update.
    if (IsAlive()) return;
    if (m_attackState)
        m_attackState->BulletHitNotify(m_hitPointFromFXStart, GetUID(), *caster, *target, m_uSkillID, m_uSkillLevel,
                                  m_castInfo ? &*m_castInfo : nullptr);
}

bool CPlayer2PlayerBullet::IsAlive() const {
    return CreatureWorld::FindBiology(m_uTargetID) && CreatureWorld::FindBiology(m_uCasterID) &&
           m_fDistance > 0.0f && RealTime() - m_fStartTime < m_fMaxLifeTime;
}

// ---- bullet to a point ----

CPlayer2SceneBullet::CPlayer2SceneBullet(std::uint32_t uEffectID, CBiology& caster, const stage::Vector3& vTargetPos,
                                         float fSpeed, std::unique_ptr<EffectData> data)
    : EffectObject(uEffectID, std::move(data), 0.0f), m_fMoveSpeed(SpeedOrDefault(fSpeed)) {
    InitBullet(caster, vTargetPos);
}

void CPlayer2SceneBullet::InitBullet(CBiology& caster, const stage::Vector3& vTargetPos) {
    if (!m_config) return;
    m_vTargetPos = vTargetPos;
    m_uCasterID = caster.GetUid();
    SetPosition(BulletBonePos(caster, m_config->strBindBone1));
    SetRotation(caster.GetRotate());
    m_fStartTime = stage::FrameClock::GetInstance().Time();
    m_fDistance = 100000.0f;
}

// Looks up no creature and checks no time, so the bullet flies on when its caster is gone;
// reaching the point is what ends it.
void CPlayer2SceneBullet::Update(float fTime, float fDTime) {
    EffectObject::Update(fTime, fDTime);
    StepTowards(*this, m_vTargetPos, m_fMoveSpeed, fDTime, m_fDistance);
}

// ---- line between two creatures ----

CPlayer2PlayerLine::CPlayer2PlayerLine(std::uint32_t uEffectID, std::unique_ptr<EffectData> data,
                                       std::uint64_t uCasterID, std::uint64_t uTargetID, float fDurationTime)
    : EffectObject(uEffectID, std::move(data), fDurationTime), m_uCasterID(uCasterID), m_uTargetID(uTargetID) {}

std::shared_ptr<EffectObject> CPlayer2PlayerLine::Make(std::uint32_t uEffectID, std::unique_ptr<EffectData> data,
                                                       std::uint64_t uCasterID, std::uint64_t uTargetID,
                                                       float fDurationTime) {
    return std::make_shared<CPlayer2PlayerLine>(uEffectID, std::move(data), uCasterID, uTargetID, fDurationTime);
}

// Takes effect at the next Update, which looks the creatures up by these ids; the model's end
// nodes stay as found.
void CPlayer2PlayerLine::SetLinkPoint(std::uint64_t uCasterID, std::uint64_t uTargetID) {
    m_uCasterID = uCasterID;
    m_uTargetID = uTargetID;
}

// Finds the two end nodes once the entity has its model. Without a model the refs are left as they
// were, and the base is still told.
void CPlayer2PlayerLine::OnEntityInitNofity(Entity* entity, const std::any& userObject) {
    stage::SceneNode* model = entity != nullptr ? entity->GetObject() : nullptr;
    if (model != nullptr) {
        m_tranCaster = stage::NodeRef(model->FindChild(kCasterEnd));
        m_tranTarget = stage::NodeRef(model->FindChild(kTargetEnd));
    }
    EffectObject::OnEntityInitNofity(entity, userObject);
}

void CPlayer2PlayerLine::Update(float fTime, float fDTime) {
    EffectObject::Update(fTime, fDTime);
    const std::shared_ptr<CBiology> caster = CreatureWorld::FindBiology(m_uCasterID);
    const std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(m_uTargetID);
    // The ends keep their last places until both creatures and both nodes are present.
    if (!caster || !target || !m_tranCaster || !m_tranTarget || !m_config) return;
    m_tranCaster->GetPlacement().SetWorldPosition(BulletBonePos(*caster, m_config->strBindBone1));
    m_tranTarget->GetPlacement().SetWorldPosition(BulletBonePos(*target, m_config->strBindBone2));
}

// The duration rule of the base applies on top: losing either creature ends the line early.
bool CPlayer2PlayerLine::IsAlive() const {
    return CreatureWorld::FindBiology(m_uCasterID) && CreatureWorld::FindBiology(m_uTargetID) &&
           EffectObject::IsAlive();
}
