// What a creature aims at: the current target, the targets of a skill, the
// nearest searches, selection, the fighting position, and the fight commands
// the fight logic sends.

#include "Fight/CPhalanx.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CSkillInfoRow.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Exclusive limit: CanBeSelected accepts uid 9999999 and refuses 10000000.
constexpr std::uint64_t kMaxSelectableUid = 10000000;

// Height is ignored and no root is taken, so the result may only be compared with other squares:
// (0,0) to (3,4) gives 25, not 5.
float SqrGroundDistance(const stage::Vector3& a, const stage::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

bool HasSceneObject(const std::shared_ptr<DynamicEntity>& model) { return model && model->GetObject(); }

}  // namespace

// An unchanged target returns at once and leaves the push direction alone. The main role also
// hands its choice to GamePointMgr. Clearing the target, or having no scene object on either side,
// keeps the last m_vPushDir.
void CBiology::SetTarget(const Ptr& target) {
    if (m_Target == target) return;
    m_Target = target;
    if (IsMainRole()) {
        GamePointMgr& pointer = GamePointMgr::GetInstance();
        if (pointer.s_TargetBiology() != target) pointer.s_TargetBiology(target);
    }
    if (HasSceneObject(m_ent) && target && HasSceneObject(target->m_ent)) {
        // Height is dropped after normalizing, so an offset of (3,4,0) ends as (0.6,0,0).
        stage::Vector3 dir = stage::vec::Normalized(target->m_ent->GetPos() - m_ent->GetPos());
        dir.y = 0.0f;
        m_vPushDir = dir;
    }
}

void CBiology::ResetTarget() {
    if (IsMainRole() && GlobleConfig::m_bLogAttackInfo) DebugCustom::Log("ResetTarget");
    SetTarget(nullptr);
}

// Rebuilds the target list for one skill use. A null row leaves the old lists; an objType outside
// the four kinds leaves them empty. A whole-side type without a given target takes the side from
// the phalanx, while a single type prefers m_Target over the parameter.
void CBiology::FillTargets(std::int32_t objType, const std::shared_ptr<CSkillInfoRow>& row, std::int32_t,
                           std::uint32_t, float, float, const Ptr& target) {
    if (!row) return;
    // Only a monster of the red side is red.
    const bool bRed = IsRedMonster();
    m_Targets.clear();
    if (m_Targets_FormularData) {
        m_Targets_FormularData->clear();
    } else {
        stage::LogSink::Write(stage::LogLevel::Info, "Targets_FormularData null");
    }
    // Adds to both lists in one go, so index i names the same creature in each while the fight
    // value list exists.
    auto append = [this](const Ptr& c) {
        m_Targets.push_back(c);
        if (m_Targets_FormularData) m_Targets_FormularData->push_back(c->GetFormularData());
    };
    if (objType < eSkilObjectType_DiFangDanTi || objType > eSkilObjectType_WoFangQuanTi) return;
    const bool bWholeSide = objType == eSkilObjectType_DiFangQuanTi || objType == eSkilObjectType_WoFangQuanTi;
    if (bWholeSide && !target) {
        const CPhalanx* phalanx = GameState::GetInstance().FightPhalanx();
        if (!phalanx) return;
        // The side is relative to the caster. For a caster that is not red,
        // eSkilObjectType_DiFangQuanTi picks Red and eSkilObjectType_WoFangQuanTi picks Bule; a
        // red caster gets the reverse.
        const bool bTakeRed = objType == eSkilObjectType_DiFangQuanTi ? !bRed : bRed;
        for (const CPhalanx::Member& m : bTakeRed ? phalanx->Red() : phalanx->Bule()) {
            if (!m) continue;
            if (const Ptr c = CreatureWorld::FindBiology(m->m_nOnlyID)) append(c);
        }
        return;
    }
    if (!bWholeSide && m_Target) {
        append(m_Target);
        return;
    }
    if (target) append(target);
}

// Grows capacity only, so filling up to kFightSideRoom entries needs no reallocation.
void CBiology::ReserveFightRoom() {
    m_Targets.reserve(kFightSideRoom);
    if (m_Targets_FormularData) m_Targets_FormularData->reserve(kFightSideRoom);
    m_SkillCastInfo.m_listResult.reserve(kFightSideRoom);
}

bool CBiology::AddElementToTarget(const Ptr& target) {
    if (!target || TargetsContainsBiology(target)) return false;
    m_Targets.push_back(target);
    return true;
}

bool CBiology::TargetsContainsBiology(const Ptr& target) const {
    for (const Ptr& c : m_Targets) {
        if (c == target) return true;
    }
    return false;
}

// An empty list answers false, so having no targets does not read as having killed them. Null
// entries count as dead.
bool CBiology::IsTargetDie() const {
    if (m_Targets.empty()) return false;
    for (const Ptr& c : m_Targets) {
        if (c && !c->IsDied()) return false;
    }
    return true;
}

CBiology::Ptr CBiology::FindNearestTargetInTargets() {
    Ptr best;
    float fBest = 0.0f;
    const stage::Vector3 self = GetPos();
    for (const Ptr& c : m_Targets) {
        if (!c || !c->CanBeSelected()) continue;
        const float d = SqrGroundDistance(self, c->GetPos());
        // The test on best lets the first candidate in whatever its distance; the strict
        // comparison then keeps the earlier of two equally near ones.
        if (!best || d < fBest) {
            best = c;
            fBest = d;
        }
    }
    return best;
}

// Works like FindNearestTargetInTargets, measured from the attacked creature, but counts only
// attackers whose current target is that creature.
CBiology::Ptr CBiology::GetNearesetBiologyInAttacker(const Ptr& attacked, const std::vector<Ptr>& attackers) {
    if (!attacked) return nullptr;
    Ptr best;
    float fBest = 0.0f;
    const stage::Vector3 at = attacked->GetPos();
    for (const Ptr& c : attackers) {
        if (!c || !c->CanBeSelected() || c->Target() != attacked) continue;
        const float d = SqrGroundDistance(at, c->GetPos());
        if (!best || d < fBest) {
            best = c;
            fBest = d;
        }
    }
    return best;
}

bool CBiology::CanBeSelected() {
    return m_bActive && !m_bNeedHide && !IsDied() && !beKilled && !m_bDie && GetUid() < kMaxSelectableUid;
}

bool CBiology::CanBalance() {
    if (Arn_NowInMap() && !Arn_NowTheBattle()) return false;
    return CanBeSelected();
}

// Finds a spot fDistance away from the striker on the line between the two. With this creature at
// (0,0), the striker at (10,0) and a distance of 3, the candidate is (7,0); if that cell is
// blocked, the point becomes (3,0). On false, point is untouched.
bool CBiology::TryBattle(const Ptr& striker, float fDistance, stage::Vector2& point) {
    if (!striker) return false;
    const stage::Vector3 a = GetPos();
    const stage::Vector3 b = striker->GetPos();
    const stage::Vector2 self{a.x, a.z};
    const stage::Vector2 other{b.x, b.z};
    const float d = glm::length(other - self);
    float want = fDistance < 0.0f ? 0.0f : fDistance;
    if (want > d) want = d;
    // Already close enough. This also catches two creatures on the same spot, where d is 0 and
    // there is no direction to normalize.
    if (want == d) return false;
    const stage::Vector2 offset = stage::vec::Normalized(other - self) * want;
    const stage::Vector2 candidate = other - offset;
    // Block cells are half a unit wide, so x = 7.3 falls in cell 14.
    const std::int32_t cx = static_cast<std::int32_t>(candidate.x * 2.0f);
    const std::int32_t cz = static_cast<std::int32_t>(candidate.y * 2.0f);
    const bool bBlocked = SceneManager::GetInstance().IsBlockInBlockSpace(cx, cz);
    point = bBlocked ? self + offset : candidate;
    return true;
}

// Stages advance one at a time; a repeat, a skip or a step back is silently ignored.
void CBiology::EnterNextAttackStage(eAttackStage stage) {
    if (stage == m_eAttackStage + 1) m_eAttackStage = stage;
}

// Unlike RestoreBattling, this keeps m_Targets and its fight values.
void CBiology::RestoreComboeBattle(float, float, std::int32_t) {
    SetTarget(nullptr);
    m_SkillCastInfo = SkillCastInfo{};
    PushAndProcess(StateID_BattleIng);
}

void CBiology::RestoreBattling(float, float) {
    SetTarget(nullptr);
    m_SkillCastInfo = SkillCastInfo{};
    m_Targets.clear();
    if (m_Targets_FormularData) m_Targets_FormularData->clear();
    PushAndProcess(StateID_BattleIng);
}

// Returns true on both paths, so the result does not tell whether the attack state was pushed.
bool CBiology::RestoreAttack(std::int64_t skillId, std::uint32_t) {
    if (GetDodgeAlong() == static_cast<float>(skillId)) return true;
    if (IsBaseMonster() && GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step6");
    PushAndProcess(StateID_Attack);
    return true;
}

void CBiology::DoStrike(const Ptr&, StrikeType type) {
    // Stored before the push, so the strike state finds the new type.
    StrikeTypes = type;
    PushAndProcess(StateID_Strike);
}

void CBiology::DoDodge() { PushAndProcess(StateID_Dodge); }
