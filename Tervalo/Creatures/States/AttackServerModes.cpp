// What the attack state does differently when the server supplies a hit's
// results: the replayed server fight, the arena replay of cart and
// tournament fights, and the server-seeded simulation (data for some casts,
// the client computing the others). Each mode's fight manager answers.

#include <memory>
#include <vector>

#include "Fight/CPhalanx.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/runtime/Spares.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// Chooses where the results of an attack's hit come from and who decides afterwards whether the
// fight is over. ObtainHitResults tests the replayed fight first, then the arena, then the seeded
// simulation, and falls back to the local calculation. Results land in the caster's
// m_SkillCastInfo.m_listResult, where the later steps of the hit read them. CheckFightOverAfterHit
// tests the modes in the same order, so a change to one order has to be made in the other too. The
// remaining functions put status icons on the fighters.
bool HasCast(const CBiology& c) { return c.m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID; }

// Shows each status id above 0 on the fighter's plate.
void ShowStatusEffects(CMonster& fighter, const std::vector<std::int32_t>& ids) {
    for (const std::int32_t id : ids) {
        if (id > 0) fighter.UpdateStatusIcon({}, id);
    }
}

}  // namespace

// The answer depends on the main role and not on this state's creature, so it is the same for
// every attacker. Without a main role it is false and the other modes get their turn.
bool AttackState::IsReplayedServerFight() {
    const std::shared_ptr<CBiology> main = creature_states::MainRole();
    CMainRole* role = main ? creature_states::AsMainRole(*main) : nullptr;
    return role && role->CanUseServerFight();
}

bool AttackState::IsArenaFight() { return CMonster::IsArenaFight(); }

// True means that the seeded manager supplied this hit's results. The replayed, arena and local
// paths all return false, so false does not mean that there are no results.
bool AttackState::ObtainHitResults(HitWork& work, bool bMuchAtt) {
    if (!m_obj) return false;
    CBiology& c = *m_obj;
    auto* monster = dynamic_cast<CMonster*>(&c);
    if (IsReplayedServerFight()) {
        // Without a cast or a CMonster attacker nothing is fetched and bOverCheck keeps its value.
        // The function still returns here, so a replayed fight never gets locally computed
        // numbers.
        if (HasCast(c) && monster) {
            work.bOverCheck = ServerFightMgr::Instance().GetAttackFightData(*monster, c.m_SkillCastInfo.m_listResult);
        }
        return false;
    }
    // Here the CMonster test is part of the mode condition: another kind of attacker goes on to
    // the code below instead of returning.
    if (IsArenaFight() && monster) {
        if (HasCast(c)) {
            ArenaFightMgr::Instance().GetArenaFightData(*monster, c.m_SkillCastInfo.m_listResult);
            ProcessArenaSecretState_AllTargets(m_obj);
        }
        return false;
    }
    ServerFightMgrEx& seeded = ServerFightMgrEx::Instance();
    // The order matters: the data is requested last, when the mode, the cast and the attacker all
    // fit. A refusal by the manager leads to the local calculation.
    if (seeded.IsCanServerFight() && HasCast(c) && monster &&
        seeded.GetServerFightData(*monster, c.m_SkillCastInfo.m_listResult)) {
        ShowServerFightSecretStateEffect();
        return true;
    }
    ResolveLocalHitPoint(work, bMuchAtt);
    return false;
}

void AttackState::CheckFightOverAfterHit(const HitWork& work) {
    if (IsReplayedServerFight()) {
        // Only the replay waits for the flag its manager returned with the hit data; the other two
        // managers are asked after each hit.
        if (work.bOverCheck) ServerFightMgr::Instance().CheckOver();
    } else if (IsArenaFight()) {
        ArenaFightMgr::Instance().CheckOver();
    } else if (ServerFightMgrEx::Instance().IsCanServerFight()) {
        ServerFightMgrEx::Instance().CheckOver();
    }
}

void AttackState::ProcessArenaSecretState_AllTargets(const std::shared_ptr<CBiology>& attacker) {
    ProcessSecretState_AllTargets(attacker, false);
}

void AttackState::ShowServerFightSecretStateEffect() {
    const std::shared_ptr<SVersifyFightDetail> detail = ServerFightMgrEx::Instance().GetFightDetail(false, false);
    if (!detail || !m_obj || m_obj->IsDied()) return;
    auto* creature = dynamic_cast<CMonster*>(m_obj.get());
    if (!creature) return;
    ShowStatusEffects(*creature, detail->m_lstShowEffSecretStateID);
    // The results follow the targets' order; a dead target keeps its place.
    std::size_t pos = 0;
    // The loop walks a copy, so a change to the attacker's target list while icons are shown
    // cannot disturb it.
    stage::ScratchVector<std::shared_ptr<CBiology>> targets;
    targets->assign(m_obj->Targets().begin(), m_obj->Targets().end());
    for (const std::shared_ptr<CBiology>& t : *targets) {
        // The position advances before any skip. With targets A, B (dead) and C, C still reads
        // lstResult[2].
        const std::size_t at = pos++;
        auto* target = dynamic_cast<CMonster*>(t.get());
        if (!target || target->IsDied() || at >= detail->lstResult.size() || !detail->lstResult[at]) continue;
        ShowStatusEffects(*target, detail->lstResult[at]->m_lstSecretStateID);
    }
}

void AttackState::ShowHitPointServerFightSecretStateEffect() {
    const std::shared_ptr<SVersifyFightDetail> detail = ServerFightMgrEx::Instance().GetFightDetail(false, false);
    const CPhalanx* phalanx = GameState::GetInstance().FightPhalanx();
    if (!detail || !phalanx || phalanx->Red().empty()) return;
    for (const CPhalanx::Member& m : phalanx->Red()) {
        if (!m) continue;
        const std::shared_ptr<CBiology> found = CreatureWorld::FindBiology(m->m_nOnlyID);
        auto* fighter = dynamic_cast<CMonster*>(found.get());
        if (!fighter || fighter->IsDied() || !fighter->IsRed()) continue;
        if (detail->m_dicHitPointEffSecretStateID.Empty()) continue;
        // The ids are keyed by the fighter's uid; a fighter without an entry shows nothing.
        if (const std::vector<std::int32_t>* ids = detail->m_dicHitPointEffSecretStateID.Find(fighter->GetUid())) {
            ShowStatusEffects(*fighter, *ids);
        }
    }
}

void AttackState::ProcessArenaHitPoint_AllTargets(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                                  const std::shared_ptr<CBiology>& mainTarget) {
    if (!attacker) return;
    HitAllTargets(hit, attacker, mainTarget, true, false);
}
