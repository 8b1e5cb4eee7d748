// The decisions that turn one attack into more: the double hit when the
// action starts, the combo check that ends a chained action early, and the
// follow-up chain when the attack ends (a counter-attack, a chained skill,
// a unique skill) with the return of the fighters to their places. In the
// server-supplied fight modes the fight managers decide instead of the rolls.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/DataWeight.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

// The game state in which a fight manager is asked about a double hit. The local roll in
// DecideDoubleHit does not look at it.
constexpr std::int32_t kGameStateFight = 8;

// Returns a borrowed pointer. The local handle is released on return, so the pointer is valid only
// while the fight data has another owner. Null covers no creature, no fight data and no such
// block, so callers need one test.
CCharOtherData* OtherData(CBiology* creature) {
    const std::shared_ptr<CFormularData> data = creature ? creature->GetFormularData() : nullptr;
    return data ? data->m_charother.get() : nullptr;
}

// A second-level attribute over all its layers; 0 without fight data.
std::int32_t Attribute(CBiology& creature, int attr) {
    // The 0 for missing data doubles as a refusal, because Roll turns down a rate of 0.
    const std::shared_ptr<CFormularData> data = creature.GetFormularData();
    return data && data->m_lv2 ? data->m_lv2->GetData(attr, DataWeight::DataFlag_Max) : 0;
}

// The uid attribute the fight logs name a fighter by.
std::int64_t UidAttribute(CBiology* creature) {
    const std::shared_ptr<CFormularData> data = creature ? creature->GetFormularData() : nullptr;
    return data ? data->GetCharAttr(eCharAttr_OnlyID) : 0;
}

// A null fighter counts as not living, so callers may dereference a fighter that passed.
bool Lives(const std::shared_ptr<CBiology>& c) { return c && !c->IsDied(); }

// A roll of n cards passes when its card is below the rate; a rate of 0 or
// less draws none.
bool Roll(std::int32_t nRate, std::int32_t nCards, std::int32_t& nCard) {
    // Leaves through here without touching nCard and without advancing the random sequence.
    if (nRate <= 0) return false;
    nCard = UnManagedHelper::rand(nCards);
    // The comparison is strict. With a rate of 250, card 249 passes and card 250 fails.
    return nCard < nRate;
}

std::int32_t PerMille() { return static_cast<std::int32_t>(GlobleConfig::RatePer_1000()); }

// The rule row that presents a skill: a custom skill's icon row (none when
// the record is missing or its icon is below 1), else the skill's own.
std::shared_ptr<const CSkillPair> RuleRowOf(std::int64_t lSkillID) {
    const auto& skills = CSkillTable::Instance();
    if (!skills) return nullptr;
    // An empty optional means the id is not a custom skill and falls through to the plain lookup.
    // A value that is present but below 1, such as 0, ends the search with no row.
    if (const std::optional<std::int32_t> icon = GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(lSkillID)) {
        return *icon < 1 ? nullptr : skills->GetSkillPair(*icon);
    }
    return skills->GetSkillPair(static_cast<std::int32_t>(lSkillID));
}

// A unique skill of the fighter, when its trigger type is one of the types:
// its rate is the triggered unique rate plus the unique-skill attribute.
bool UniqueSkillRoll(const std::shared_ptr<CBiology>& fighter, const std::shared_ptr<CBiology>& other,
                     std::initializer_list<eJueJiActType> types, std::int32_t& nCard) {
    // The fighter must be alive to act and the other alive to be acted on; either one dead means
    // no card is drawn.
    if (!Lives(fighter) || !Lives(other)) return false;
    const CCharOtherData* data = OtherData(fighter.get());
    if (!data || data->GetJueJiID() <= 0) return false;
    bool bType = false;
    for (const eJueJiActType t : types) bType = bType || data->m_eJueJiType == t;
    if (!bType) return false;
    // The two parts are summed before the roll, so a negative attribute can pull the rate down to
    // 0 or less, and then no card is drawn.
    const std::int32_t nRate = data->GetJueJiRate() + Attribute(*fighter, eFightingLV2_UniqueSkillPer);
    return Roll(nRate, PerMille(), nCard);
}

// A fighter's turn is over: the time line's skill index, wait and outcome reset.
void ResetForNextTurn(CMonster& monster) {
    // All three resets belong together: a leftover wait flag or outcome would be carried into the
    // fighter's next turn. The outcome is skipped for a fighter without fight data.
    monster.ClearAttIndex();
    monster.SetWaitUseSkill(false);
    if (CCharOtherData* data = OtherData(&monster)) data->m_eCurAttackType = eJueJiAct_None;
}

}  // namespace

// ---- the rolls ----

bool AttackState::CanDoubleHit(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target) {
    if (!Lives(attacker) || !Lives(target)) return false;
    // The long-range flag counts only together with the custom-skill flag, so a value left in it
    // has no effect on an ordinary skill.
    if (TargetsOwnSide() || (m_bHasCustomSkill && m_bCustomLongRange)) return false;
    std::int32_t nCard = 0;
    return Roll(Attribute(*attacker, eFightingLV2_DoubleHit), PerMille(), nCard);
}

// The striker is the fighter who was just attacked: FollowUp passes the target first and the
// attacker second. The rate is the strike-back attribute, raised when the striker's last recorded
// outcome was a dodge.
bool AttackState::CanFanJi(const std::shared_ptr<CBiology>& striker, const std::shared_ptr<CBiology>& target) {
    if (!Lives(striker) || !Lives(target)) return false;
    std::int32_t nRate = Attribute(*striker, eFightingLV2_StrickBack);
    if (const CCharOtherData* data = OtherData(striker.get()); data && data->m_ePreAttackType == ePreAttack_Dodge) {
        DebugCustom::LogWarning("LastPreAttackType:ePreAttack_Dodge AttackID：" +
                                std::to_string(UidAttribute(striker.get())) +
                                "  FanJiRate Add :" + std::to_string(data->m_nPreAttackAddValue));
        // A strike-back attribute of 150 with a dodge bonus of 100 rolls at 250. A negative bonus
        // is still logged above but does not lower the rate.
        if (data->m_nPreAttackAddValue >= 0) nRate += data->m_nPreAttackAddValue;
    }
    std::int32_t nCard = 0;
    return Roll(nRate, PerMille(), nCard);
}

// Decides whether the attacker goes on with its next skill. Both skills are compared through the
// rows that present them, so a custom skill is judged by its icon row. The drawn card goes back to
// the caller, which hands it to the verify manager.
bool AttackState::CanNextSkill(const std::shared_ptr<CBiology>& fighter, std::int32_t& nTriggerRand) {
    auto* monster = dynamic_cast<CMonster*>(fighter.get());
    if (!monster || !monster->IsBaseMonster()) return false;
    const std::int64_t next = monster->GetNextSkillID(false);
    if (next <= 0) return false;
    const std::shared_ptr<const CSkillPair> current = RuleRowOf(m_lSkillID);
    const std::shared_ptr<const CSkillPair> following = RuleRowOf(next);
    // Without both rows there is nothing to compare. The type test is applied to the following
    // skill only; the current one is compared by child type below.
    if (!current || !following || following->m_eSkillType != eSkill_Type::eType_WaiGong) return false;
    if (CSkillTable::GetChildType(current->m_strChildType) != CSkillTable::GetChildType(following->m_strChildType)) {
        return false;
    }
    // The next skill's first act continues this one's: it always chains.
    const std::int32_t nThreshold = current->m_nNextActID == following->GetFirstActID() ? 100 : 50;
    // For a skill that is not a direct continuation the threshold is 50: card 49 chains and card
    // 50 does not.
    return Roll(nThreshold, static_cast<std::int32_t>(GlobleConfig::RatePer_100()), nTriggerRand);
}

// The attacker's list shares no type with the target's list in CanTargetUseUniqueSkill, so one
// fighter's unique skill can fire from only one of the two sides.
bool AttackState::CanUseUniqueSkill(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target,
                                    std::int32_t& nTriggerRand) {
    return UniqueSkillRoll(attacker, target, {eJueJiAct_Crit, eJueJiAct_Attack}, nTriggerRand);
}

// The fighter here is the one who was attacked, so the accepted types are those of the receiving
// side. Both fighters must still be alive.
bool AttackState::CanTargetUseUniqueSkill(const std::shared_ptr<CBiology>& fighter,
                                          const std::shared_ptr<CBiology>& other, std::int32_t& nTriggerRand) {
    return UniqueSkillRoll(fighter, other, {eJueJiAct_BeAttacked, eJueJiAct_Dodge, eJueJiAct_Miss, eJueJiAct_Strick},
                           nTriggerRand);
}

// ---- the double hit ----

void AttackState::DecideDoubleHit(bool bGranted) {
    // Settles once, at the start of an action, whether it is a double hit. Exactly one source
    // answers: the replay, the arena, the seeded simulation or the local roll, tested in that
    // order.
    if (!m_obj) return;
    auto* monster = dynamic_cast<CMonster*>(m_obj.get());
    CCharOtherData* data = OtherData(m_obj.get());
    const bool bInFight = monster && GameState::GetInstance().GetGameState() == kGameStateFight;
    // Sets both the state's own flag and the one in the fighter's data. The data pointer may be
    // null, and then only the state's flag is set.
    auto grant = [&] {
        IsDoubleHit = true;
        if (data) data->m_bDoubleHit = true;
    };
    // Returns even when the replay says no, so that a replayed fight never draws a local card.
    if (IsReplayedServerFight()) {
        if (bInFight && ServerFightMgr::Instance().NeedDoubleHit(*monster)) grant();
        return;
    }
    // A fighter that is striking back carries this flag from CounterWithTarget. It keeps a
    // counter-attack from rolling a double hit.
    const bool bInCounter = data && data->m_bStrike;
    if (IsArenaFight()) {
        if (bInFight && ArenaFightMgr::Instance().NeedDoubleHit(*monster)) grant();
    } else if (ServerFightMgrEx::Instance().IsCanServerFight()) {
        // The simulation's double hit plays as one; it grants no further action.
        if (bInFight && ServerFightMgrEx::Instance().NeedDoubleHit(*monster)) IsDoubleHit = true;
    } else if (!bGranted && !bInCounter && CanDoubleHit(m_obj, m_attacktarget)) {
        grant();
    }
}

// ---- the combo check ----

bool AttackState::PlayComboAction(const stage::AnimStateInfo& current) {
    // Returns whether the current skill has actions, not whether the state was left. With a dead
    // target the answer is true in either case.
    if (!m_obj) return false;
    const CommonXML& xml = CommonXML::Instance();
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    if (m_obj->IsTargetDie()) {
        // Below this share of the animation nothing happens yet, and a later call with more
        // progress makes the exit.
        if (current.normalizedTime > xml.DieExitPercent) {
            _TimeEvent_ExitState(clock.RealtimeSinceStartup(), clock.DeltaTime());
        }
        return true;
    }
    auto* monster = dynamic_cast<CMonster*>(m_obj.get());
    // Earlier states of the skill are left to play on; only its last state may be cut short.
    if (m_skill && monster && m_skill->isLastStateHash(current.shortNameHash)) {
        const std::int64_t next = monster->GetNextSkillID(false);
        const float t = current.normalizedTime;
        if (next > 0) {
            if (t > xml.AnimTransPercent) {
                // Without a current cast there is no row to start the transition from, so the
                // animator keeps its value. The state is still left below.
                if (m_obj->m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID) {
                    const std::shared_ptr<const CSkillPair> from = RuleRowOf(m_obj->m_SkillCastInfo.uSkillID);
                    SetAnimOnceTrigger(m_obj, true);
                    const std::shared_ptr<const CSkillPair> to = RuleRowOf(next);
                    const std::shared_ptr<CHero> hero = monster->GetHero();
                    const std::int32_t nSkillType = hero ? hero->GetSkillType() : 7;
                    DynamicEntity* e = m_obj->GetEntity().get();
                    if (stage::StateAnimator* animator = e ? e->GetAnimator() : nullptr) {
                        // The transition value must be in the animator before the exit event that
                        // follows, so that it is set by the time the state ends.
                        animator->SetInteger(AnimatorHasID::g_iStateHashID,
                                             CSkillTable::CalcTransitionValue(from.get(), to.get(), nSkillType));
                    }
                }
                _TimeEvent_ExitState(clock.RealtimeSinceStartup(), clock.DeltaTime());
            }
        } else if (t > xml.TheLastActionPercentToExit) {
            _TimeEvent_ExitState(clock.RealtimeSinceStartup(), clock.DeltaTime());
        }
    }
    return m_skill && !m_skill->m_lstAction.empty();
}

// ---- the follow-up chain ----

void AttackState::CounterWithTarget(bool bClearTargets) {
    // Marks the target before the swap, so the flag lands on the fighter who becomes m_obj.
    // FollowUp finds it there when the counter ends, and FollowUpTail then undoes the swap.
    if (CCharOtherData* data = OtherData(m_attacktarget.get())) data->m_bStrike = true;
    // From here the roles are exchanged. The caller must have checked the target for null, because
    // it is dereferenced as m_obj right below.
    std::swap(m_obj, m_attacktarget);
    if (bClearTargets) m_obj->Targets(std::vector<std::shared_ptr<CBiology>>{});
    m_obj->SetTarget(m_attacktarget);
    const CCharOtherData* data = OtherData(m_obj.get());
    m_obj->UseSkill(data ? data->m_nStrikeID : 0, 1, 0, true);
}

// Runs when an attack ends and starts at most one further action: a counter first, then a chained
// skill, then the attacker's unique skill, then the target's. A started action returns at once, so
// FollowUpTail runs only when the chain is over.
void AttackState::FollowUp(float fTime, float fDelay) {
    CCharOtherData* data = OtherData(m_obj.get());
    const bool bInCounter = data && data->m_bStrike;
    const bool bUnique = data && data->m_bUniqueSkill;
    const CCharOtherData* targetData = OtherData(m_attacktarget.get());
    const bool bTargetUnique = targetData && targetData->m_bUniqueSkill;
    // In the server-supplied modes the fight manager's counter flag decides,
    // and is cleared once used.
    if (IsReplayedServerFight()) {
        // The flag is cleared before the counter starts, so the end of that counter does not find
        // it set and start another.
        ServerFightMgr& replay = ServerFightMgr::Instance();
        if (replay.IsNeedStrike()) {
            replay.IsNeedStrike(false);
            if (m_attacktarget) CounterWithTarget(false);
            return;
        }
    } else if (ServerFightMgrEx& seeded = ServerFightMgrEx::Instance(); seeded.IsCanServerFight()) {
        if (seeded.IsNeedStrike()) {
            seeded.ClearNeedStrike();
            if (m_attacktarget) CounterWithTarget(true);
            return;
        }
    } else if (IsArenaFight()) {
        ArenaFightMgr& arena = ArenaFightMgr::Instance();
        if (arena.IsNeedStrike()) {
            arena.IsNeedStrike(false);
            if (m_attacktarget) CounterWithTarget(false);
            return;
        }
    } else {
        // The counter test comes first in the condition, so a counter cannot be answered by
        // another counter and no card is drawn for it.
        if (!bInCounter && CanFanJi(m_attacktarget, m_obj)) {
            // Must come before CounterWithTarget: data belongs to the attacker, who is no longer
            // m_obj after the swap.
            if (data) data->m_eCurAttackType = eJueJiAct_None;
            CounterWithTarget(false);
            // After the swap m_obj is the fighter striking back, so the log names that one as the
            // attacker.
            DebugCustom::LogWarning("反击 AttackID:" + std::to_string(UidAttribute(m_obj.get())) +
                                    "  TargetID:" + std::to_string(UidAttribute(m_attacktarget.get())));
            return;
        }
        auto* monster = dynamic_cast<CMonster*>(m_obj.get());
        // A counter or a unique skill on either side closes the chain, so a unique skill cannot
        // lead to another skill or unique skill.
        if (m_attacktarget && !bInCounter && !bUnique && !bTargetUnique && !m_attacktarget->IsDied() && monster &&
            monster->IsBaseMonster()) {
            std::int32_t nCard = 0;
            if (CanNextSkill(m_obj, nCard)) {
                // A passed roll may still yield no skill. With an id of 0 or less the code goes on
                // to the unique skills.
                if (const std::int64_t id = monster->StartNextSkill(); id > 0) {
                    FightVerifyMgr::Instance().SetConnectSkill(monster, id, nCard);
                    return;
                }
            }
            monster->ClearAttIndex();
            // The roll returns false without fight data, so data is not null once it has passed.
            if (CanUseUniqueSkill(m_obj, m_attacktarget, nCard) && data->GetJueJiID() > 0) {
                if (const std::int64_t id = monster->StartJueJiSkill(m_attacktarget->GetUid()); id > 0) {
                    data->m_eCurAttackType = eJueJiAct_None;
                    // Read by the next FollowUp, which then blocks further chaining and has
                    // FollowUpTail clear the flag on both fighters.
                    data->m_bUniqueSkill = true;
                    monster->SetWaitUseSkill(true);
                    monster->SetTarget(m_attacktarget);
                    FightVerifyMgr::Instance().SetConnectSkill(monster, id, nCard);
                    return;
                }
            }
            auto* target = dynamic_cast<CMonster*>(m_attacktarget.get());
            // A passing roll means the target has fight data.
            if (CanTargetUseUniqueSkill(m_attacktarget, m_obj, nCard) && target &&
                OtherData(target)->GetJueJiID() > 0) {
                // Here m_obj and the target are not swapped, unlike in a counter: the target acts
                // while the state keeps its roles.
                if (const std::int64_t id = target->StartJueJiSkill(m_obj->GetUid()); id > 0) {
                    CCharOtherData* other = OtherData(target);
                    other->m_eCurAttackType = eJueJiAct_None;
                    other->m_bUniqueSkill = true;
                    FightVerifyMgr::Instance().SetConnectSkill(target, id, nCard);
                    return;
                }
            }
        }
    }
    // Passes the flags as they were read on entry, since the tail clears the stored ones.
    FollowUpTail(fTime, fDelay, bInCounter, bUnique || bTargetUnique);
}

// Closes the exchange: undoes the counter's swap, clears the flags, resets both fighters and sends
// them home. The swap must come first, because all that follows takes m_obj as the original
// attacker.
void AttackState::FollowUpTail(float fTime, float fDelay, bool bInCounter, bool bUnique) {
    if (bInCounter) {
        // Cleared before the swap, while m_obj is still the fighter who struck back.
        if (CCharOtherData* data = OtherData(m_obj.get())) data->m_bStrike = false;
        std::swap(m_obj, m_attacktarget);
    }
    if (bUnique) {
        for (CBiology* c : {m_obj.get(), m_attacktarget.get()}) {
            if (CCharOtherData* data = OtherData(c)) {
                data->m_eCurAttackType = eJueJiAct_None;
                data->m_bUniqueSkill = false;
            }
        }
    }
    auto* monster = dynamic_cast<CMonster*>(m_obj.get());
    auto* target = dynamic_cast<CMonster*>(m_attacktarget.get());
    const bool bTargetLives = Lives(m_attacktarget);
    if (monster && monster->IsBaseMonster()) ResetForNextTurn(*monster);
    // A dead target is not reset; a living one must be ready for its own turn.
    if (target && bTargetLives && target->IsBaseMonster()) ResetForNextTurn(*target);
    if (!monster) return;
    const std::int32_t nTargetPos = target ? target->Position() : 0;
    // An attacker that is to attack again is not sent home; its return callback is called directly
    // instead. Without a living target the answer is always no.
    const bool bStays = bTargetLives && CMonster::AttacksAgain(monster->Position(), nTargetPos);
    if (bStays) {
        monster->MoveToBornPosCallBack(monster, false);
    } else {
        monster->MoveToBornPos(fTime, fDelay);
    }
    // Only a unique skill sends the target home as well.
    if (bUnique && bTargetLives && target) target->MoveToBornPos(fTime, fDelay);
}
