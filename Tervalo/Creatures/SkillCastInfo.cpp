/*
 * Fills and copies casts and passes their fight results to the creatures concerned. Records are
 * recycled through two pools per thread: clearing a cast returns its results to one, and each
 * delivery draws from the other. Delivery walks m_listResult, finds creatures by uid and skips
 * those that are gone, leaving the list itself unchanged.
 */
#include "Tervalo/Creatures/SkillCastInfo.h"

#include <algorithm>

#include "Fight/CAttTargetDamResult.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// Records a fight keeps at once at most, as far as the lists reserve room.
constexpr std::size_t kKeptRecords = 64;

// Copies the result into a record of its own, so the creature's copy doesn't change when the
// cast's record is reused. Both fields are overwritten, which clears what a recycled record held.
void Deliver(const std::shared_ptr<CBiology>& creature, float fTime, const CAttTargetResult& result) {
    std::shared_ptr<CAttTargetDamResult> record = SkillCastInfo::DamageRecordSpares().Take();
    record->fTime = fTime;
    record->result = result;
    creature->AddDamageResult(record);
}

}  // namespace

SkillCastInfo::SkillCastInfo() : uSkillID(GlobleConfig::s_nInvalidSkillID) {}

void SkillCastInfo::TakeCast(const SkillCastInfo& other) {
    uSkillID = other.uSkillID;
    uSkillLevel = other.uSkillLevel;
    uTargetID = other.uTargetID;
    vCastPos = other.vCastPos;
    qvCastQuater = other.qvCastQuater;
    m_fBeginTime = other.m_fBeginTime;
    ClearResults();
}

SkillCastInfo& SkillCastInfo::operator=(const SkillCastInfo& other) {
    // TakeCast clears this list before the source is read, so self-assignment would lose the
    // results.
    if (this == &other) return *this;
    TakeCast(other);
    // Copies pointers, not records: a change to a result shows in both casts.
    m_listResult.insert(m_listResult.end(), other.m_listResult.begin(), other.m_listResult.end());
    return *this;
}

SkillCastInfo& SkillCastInfo::operator=(SkillCastInfo&& other) {
    if (this == &other) return *this;
    TakeCast(other);
    // Moves pointer by pointer instead of taking the other vector, so this list keeps its own
    // storage. The source is left with nulls, hence the clear.
    for (ResultPtr& r : other.m_listResult) m_listResult.push_back(std::move(r));
    other.m_listResult.clear();
    return *this;
}

stage::SharedSpares<CAttTargetResult>& SkillCastInfo::ResultSpares() {
    // One pool per thread needs no lock; don't hand the reference to another thread.
    thread_local stage::SharedSpares<CAttTargetResult> spares(kKeptRecords);
    return spares;
}

stage::SharedSpares<CAttTargetDamResult>& SkillCastInfo::DamageRecordSpares() {
    thread_local stage::SharedSpares<CAttTargetDamResult> spares(kKeptRecords);
    return spares;
}

SkillCastInfo SkillCastInfo::Cast(std::int64_t skillId, std::uint32_t uLevel, const CThing* target,
                                  const stage::Vector3& pos, const stage::Rotation& rot) {
    SkillCastInfo info;
    info.uSkillID = skillId;
    info.uSkillLevel = uLevel;
    // Without a target uTargetID keeps its default with all bits set, not 0.
    if (target) info.uTargetID = target->GetUid();
    info.vCastPos = pos;
    info.qvCastQuater = rot;
    return info;
}

// Never returns null. A match is the listed record itself, so writing to it changes the cast;
// writing to the fallback does not.
SkillCastInfo::ResultPtr SkillCastInfo::GetElement(std::uint64_t uAttacker, std::uint64_t uTarget) const {
    for (const ResultPtr& r : m_listResult) {
        if (r && r->stAttackerWho == uAttacker && r->stTargetWho == uTarget) return r;
    }
    return std::make_shared<CAttTargetResult>();
}

bool SkillCastInfo::DelElement(std::size_t index) {
    if (index >= m_listResult.size()) return false;
    // Removal goes by pointer, so with {A, B, A} index 2 removes the first A and leaves {B, A}.
    return DelElement(m_listResult[index]);
}

bool SkillCastInfo::DelElement(const ResultPtr& result) {
    const auto it = std::find(m_listResult.begin(), m_listResult.end(), result);
    if (it == m_listResult.end()) return false;
    m_listResult.erase(it);
    return true;
}

bool SkillCastInfo::AddElement(const ResultPtr& /*result*/) { return false; }

void SkillCastInfo::FastDamageElement(std::size_t from) const {
    const float now = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    for (std::size_t i = from; i < m_listResult.size(); ++i) {
        const ResultPtr& r = m_listResult[i];
        if (!r) continue;
        // A zero or vanished target skips only this delivery; the attacker's side below still
        // runs.
        if (r->stTargetWho != 0) {
            if (auto target = CreatureWorld::FindBiology(r->stTargetWho)) Deliver(target, now, *r);
        }
        if (r->stSrcNum == 0 && r->stSrcHPRestore <= 0) continue;
        auto attacker = CreatureWorld::FindBiology(r->stAttackerWho);
        if (!attacker) continue;
        if (r->stSrcNum != 0) {
            // Swaps the roles: if 1 hits 2 with stSrcNum 30 and nSrcHp 470, creature 1 receives
            // stTagNum 30 from attacker 2 with nTagHp 470.
            CAttTargetResult back;
            back.stTagNum = r->stSrcNum;
            back.stAttackerWho = r->stTargetWho;
            back.nTagHp = r->nSrcHp;
            back.stSrcNum = r->stSrcNum;
            Deliver(attacker, now, back);
        }
        if (r->stSrcHPRestore > 0) {
            CAttTargetResult heal;
            // Healing travels as negative damage: 15 regained gives stTagNum -15. An entry with
            // both effects delivers two records to the attacker.
            heal.stTagNum = -r->stSrcHPRestore;
            heal.stAttackerWho = r->stTargetWho;
            heal.nTagHp = r->nSrcHp;
            heal.stSrcHPRestore = r->stSrcHPRestore;
            Deliver(attacker, now, heal);
        }
    }
}

void SkillCastInfo::FastDamageElement(float fTime, std::size_t from) const {
    for (std::size_t i = from; i < m_listResult.size(); ++i) {
        const ResultPtr& r = m_listResult[i];
        // A zero target can drop the whole entry here, since this overload has no attacker side.
        if (!r || r->stTargetWho == 0) continue;
        if (auto target = CreatureWorld::FindBiology(r->stTargetWho)) Deliver(target, fTime, *r);
    }
}
