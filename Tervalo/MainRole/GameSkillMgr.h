#pragma once
// The world's active-skill bar: the main role's active skills outside the
// turn-based battle, with a public cool-down shared by all of them and one
// per skill, and each pet's own skills. The elements are the caller's
// objects, held, not copied. The start-up registration of the frame-driven
// managers leaves the bar out, so its cool-down tick (the after-update pass)
// runs only under a host that registers it.

#include <cstdint>
#include <memory>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/SkillElement.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CBiology;
class SkillCastInfo;

class GameSkillMgr : public Singleton, public InstanceHolder<GameSkillMgr> {
public:
    using SkillMap = stage::OrderedMap<std::uint32_t, std::shared_ptr<SkillElement>>;
    using ElementPtr = std::shared_ptr<SkillElement>;

    static constexpr std::int32_t iSkillBarCount = 16;
    static constexpr std::int32_t kNoPhaseSkill = 0xFFFF;

    GameSkillMgr();

    void SingletonBeforeUpdate(float /*fTime*/, float /*fDTime*/) override {}
    void SingletonUpdate(float /*fTime*/, float /*fDTime*/) override {}
    // The cool-down tick.
    void SingletonAfterUpdate(float fTime, float fDTime) override;

    float PublicCD() const { return m_fPublicCD; }
    void PublicCD(float value) { m_fPublicCD = value; }
    std::int32_t PhaseSkillID() const { return m_nPhaseSkillID; }
    void PhaseSkillID(std::int32_t value) { m_nPhaseSkillID = value; }

    // False while the public cool-down runs, else the main role's answer.
    bool UpdateSkillAvailable() const;
    // The main role's cool-downs and the public one end; the pets' run on.
    void ClearCD();
    void CleanUp(bool bNative);

    // Each element under its skill id, replacing the one there.
    void UpdateSkills(const std::vector<ElementPtr>& skills);
    // False for null or an id already on the bar (the first element stays).
    bool AddSkill(const ElementPtr& element);
    // False for pet 0, a null element or a skill the pet has already.
    bool AddSkillByPet(std::uint64_t lPetOnlyID, const ElementPtr& element);
    void DeleteSkill(std::uint32_t uSkillID);
    // The skill ids in the map's order.
    std::vector<std::uint32_t> getAllSkills() const;
    const SkillMap& GetAllSkill() const { return m_mapSkill; }
    ElementPtr GetSkill(std::uint32_t uSkillID) const;
    // 1 for a skill not on the bar.
    std::uint32_t GetSkillLevel(std::uint32_t uSkillID) const;
    void SetSkill(std::uint32_t uSkillID, std::int16_t stLevel);
    void LockSkill(std::uint32_t uSkillID, bool bLock);

    // False in the stand-alone mode, else the caster's answer.
    bool CastSkill(const SkillCastInfo& info, CBiology& caster);
    // Aims at the caster's target, or where the caster stands and faces.
    bool CastSkill(std::uint32_t uSkillID, CBiology& caster);

    // 0 (with a logged error) for a skill, pet or pet skill not there.
    float GetSkillLeftCDTime(std::uint32_t uSkillID) const;
    float GetSkillLeftCDTimeByPet(std::uint64_t lPetOnlyID, std::uint32_t uSkillID) const;
    // A started cool-down runs the element's whole length; nothing else
    // changes (the level is not used, the public cool-down stays).
    void SkillBeginCoolDown(std::uint32_t uSkillID, std::int32_t nLevel);
    void SkillBeginCoolDownByPet(std::uint64_t lPetOnlyID, std::uint32_t uSkillID, std::int32_t nLevel);

    void ApplyMutiPosBySperialSkill(CBiology& /*caster*/, const SkillCastInfo& /*info*/) {}
    void UpgradeSkill(std::uint32_t /*uSkillID*/) {}
    void OnUpgreadeSkill(std::uint32_t /*uNewID*/, std::uint32_t /*uOldID*/, std::int32_t /*nParam*/) {}

    // The bar places; empty until the first UpdateSkills or DeleteSkill.
    const std::vector<std::uint32_t>& BarPlaces() const { return lstMainRoleActiveSkills; }

private:
    void MakeBarPlaces();

    std::vector<std::uint32_t> lstMainRoleActiveSkills;
    SkillMap m_mapSkill;
    stage::OrderedMap<std::uint64_t, SkillMap> m_mapPetSkill;
    float m_fPublicCD = 0.0f;
    std::int32_t m_nPhaseSkillID = kNoPhaseSkill;
};
