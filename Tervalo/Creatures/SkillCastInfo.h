#pragma once
// One skill cast by a creature: which skill, at what, from where, and the
// results the fight formulas computed for it; it hands the results to the
// creatures that show them.

#include <cstdint>
#include <memory>
#include <vector>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CAttTargetResult.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/Spares.h"

class CThing;

class SkillCastInfo {
public:
    using ResultPtr = std::shared_ptr<CAttTargetResult>;

    SkillCastInfo();
    SkillCastInfo(const SkillCastInfo&) = default;
    SkillCastInfo(SkillCastInfo&&) = default;
    // Assignment keeps this cast's room for results (every hit refills it)
    // and keeps the records it drops for the next hits.
    SkillCastInfo& operator=(const SkillCastInfo& other);
    SkillCastInfo& operator=(SkillCastInfo&& other);
    // A creature's new cast: the skill and level, at the target (when there
    // is one), from where the caster stands and as it faces.
    static SkillCastInfo Cast(std::int64_t skillId, std::uint32_t uLevel, const CThing* target,
                              const stage::Vector3& pos, const stage::Rotation& rot);

    // The first entry of the pair; else a fresh result that is not added.
    ResultPtr GetElement(std::uint64_t uAttacker, std::uint64_t uTarget) const;
    // An index at or past the end removes nothing.
    bool DelElement(std::size_t index);
    bool DelElement(const ResultPtr& result);
    // Results are appended to m_listResult by the formulas; this adds nothing.
    bool AddElement(const ResultPtr& result);
    // Every result from index `from` on to its target, and the damage that
    // comes back and the life regained to the attacker, stamped with the
    // real time.
    void FastDamageElement(std::size_t from = 0) const;
    // The target side only of the results from index `from` on, stamped
    // with the given time.
    void FastDamageElement(float fTime, std::size_t from = 0) const;
    // Empties the results, keeping their records for the next hits.
    void ClearResults() { ResultSpares().KeepAll(m_listResult); }

    // The thread's kept records of results and of delivered results: a hit
    // takes its records from them and the records it drops go back.
    static stage::SharedSpares<CAttTargetResult>& ResultSpares();
    static stage::SharedSpares<CAttTargetDamResult>& DamageRecordSpares();

    std::int64_t uSkillID;
    std::uint32_t uSkillLevel = 1;
    std::uint64_t uTargetID = ~std::uint64_t{0};
    stage::Vector3 vCastPos{0.0f, 0.0f, 0.0f};
    stage::Rotation qvCastQuater = stage::Rotation::Identity();
    float m_fBeginTime = 0.0f;
    std::vector<ResultPtr> m_listResult;

private:
    // The other cast's fields but its results; this one's results cleared.
    void TakeCast(const SkillCastInfo& other);
};
