// What a fighter does in the fight cycle: it starts its skill, asks the time
// line for its next and its unique skill, goes back to its born position and
// restores its stance (with one fast second attack when armed), shows the
// damage results handed to it when their moment comes and takes the HP they
// leave, and dies.

#include <memory>
#include <string>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroDie.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

constexpr float kWaitAfterUseSkill = 0.5f;

void LogStep(const char* text) {
    if (GlobleConfig::m_bLogAllState) DebugCustom::Log(text);
}

// The fighter's member on the running fight's time line; none without a
// fight or a member.
CTimeManger::Member TimeMember(CMonster& fighter, Fight*& fight) {
    fight = GameState::GetInstance().RunningFight();
    return fight ? fight->TimeManger().GetMember(fighter.GetUid(), false) : nullptr;
}

// The fighter's pet, when the pet manager knows it.
std::shared_ptr<CPet> PetOf(const CMonster& fighter) {
    const std::int64_t petId = fighter.PetOnlyID();
    return petId >= 1 ? GamePetMgr::GetInstance().Get(static_cast<std::uint64_t>(petId)) : nullptr;
}

// The battle screen shows the acting hero's skill.
void ShowHeroSkill(std::int64_t heroId, std::uint32_t uTrick, const std::string& strName) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance())
        screen->HeroUseSkill(static_cast<std::uint64_t>(heroId), uTrick, strName);
}

std::int32_t PositionOf(const CBiology::Ptr& creature) {
    const auto* monster = dynamic_cast<const CMonster*>(creature.get());
    return monster ? monster->Position() : 0;
}

// A result's number over a fighter, by who dealt it: a pet's hits have
// styles of their own; anyone else's keep theirs, and a status hit by them
// shows nothing. A heal shows as a restore number either way.
struct ShownNumber {
    FightNumberType eType;
    bool bShow;
};

ShownNumber ShownAs(FightNumberType eType, bool bFromPet) {
    switch (eType) {
        case FNT_Crit:
            return {bFromPet ? FNT_CritPetAttackMonster : FNT_Crit, true};
        case FNT_Restore:
            return {FNT_Restore, true};
        case FNT_Status:
            return {bFromPet ? FNT_PetAttackMonsterNormal : FNT_Status, bFromPet};
        default:
            return {bFromPet ? FNT_PetAttackMonsterNormal : eType, true};
    }
}

}  // namespace

// ---- skills and the time line

void CMonster::PushSkill(std::int64_t skillId, std::uint32_t uLevel) {
    m_SkillCastInfo = SkillCastInfo::Cast(skillId, uLevel, m_Target.get(), GetPos(), GetRotate());
}

void CMonster::UseSkill(std::int64_t skillId, std::uint32_t uLevel, std::uint32_t uTrick, bool bStrike) {
    LogStep("士兵Step4");
    PushSkill(skillId, uLevel);
    std::int64_t rowId = skillId;
    if (GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance(); custom.IsCustomSkill(skillId)) {
        const std::optional<std::int32_t> icon = custom.GetCustomSkillIcon(skillId);
        if (!icon) return;
        rowId = *icon;
    }
    const std::shared_ptr<CSkillInfoTable>& table = CSkillInfoTable::Instance();
    if (!table) return;
    const auto row = table->GetSkillInfoPair(static_cast<std::int32_t>(rowId));
    if (row && row->m_fguideTime > 0.0f) {
        LogStep("士兵Step5_1");
        PushCommand(StateID_Guide);
        return;
    }
    LogStep("士兵Step5_2");
    if ((IsRed() && m_lHeroMonsterID > 0) || ArenaFightMgr::Instance().IsBeFight()) {
        ShowHeroSkill(m_lHeroMonsterID, uTrick, bStrike && row ? row->m_strname : std::string{});
    } else {
        Fight* fight = nullptr;
        if (const auto member = TimeMember(*this, fight)) member->m_bWaitUseSkill = false;
    }
    if (m_formulardata && m_formulardata->m_charother) {
        if (CCharSkillOther* slot = m_formulardata->m_charother->GetCurAttackSkill()) {
            slot->m_bIsFirstAttack = true;
            slot->m_nCurActIndex = 0;
        }
    }
    RestoreAttack(skillId, uLevel);
}

void CMonster::ShowSpecialTrick(std::uint32_t uTrick) {
    if ((IsRed() && m_lHeroMonsterID > 0) || ArenaFightMgr::Instance().IsBeFight()) ShowHeroSkill(m_lHeroMonsterID, uTrick, {});
}

std::int64_t CMonster::GetNextSkillID(bool bAdvance) {
    Fight* fight = nullptr;
    const auto member = TimeMember(*this, fight);
    if (!member) return 0;
    if (!bAdvance) return member->GetSkillID(member->m_nAttSkillIndex + 1);
    if (!fight->TurnBased().MatchNext(*member, &fight->Phalanx(), member->m_bAutoReset)) return 0;
    return member->GetSkillID(member->m_nAttSkillIndex);
}

std::int64_t CMonster::StartJueJiSkill(std::uint64_t uTargetId) {
    Fight* fight = nullptr;
    const auto member = TimeMember(*this, fight);
    if (!member) return 0;
    const std::int64_t skillId = member->GetSkillID(CTimeMember::kJueJiSlot);
    if (skillId <= 0) return 0;
    return fight->TurnBased().MatchJueJi(uTargetId, *member, &fight->Phalanx(), member->m_bAutoReset) ? skillId : 0;
}

void CMonster::ClearAttIndex() {
    Fight* fight = nullptr;
    if (const auto member = TimeMember(*this, fight)) member->m_nAttSkillIndex = 0;
}

void CMonster::SetWaitUseSkill(bool /*bWait*/) {
    Fight* fight = nullptr;
    const auto member = TimeMember(*this, fight);
    if (member) member->m_bWaitUseSkill = false;
    if (fight) fight->TimeManger().SetWaitTime(kWaitAfterUseSkill);
}

// ---- return and restore

bool CMonster::AttacksAgain(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    if (IsArenaFight()) return ArenaFightMgr::Instance().CheckNextAttack(nAttackerPos, nTargetPos);
    const ServerFightMgrEx& seeded = ServerFightMgrEx::Instance();
    return seeded.IsCanServerFight() && seeded.CheckNextAttack(nAttackerPos, nTargetPos);
}

void CMonster::MoveToBornPos(float fTime, float fDelay) {
    const stage::Vector3 pos = GetPos();
    if (pos.x == m_VecBornPos.x && pos.z == m_VecBornPos.y) {
        m_bStartEndAttack = false;
        MoveToBornPosCallBack(this, false);
        return;
    }
    // The frame update restores once m_fMoveBornPos reaches the wait (0):
    // in the next frame. The time and delay are carried, not used.
    m_fTime = fTime;
    m_fDelayTime = fDelay;
    m_fMoveBornPos = 0.0f;
    m_bStartEndAttack = true;
}

void CMonster::MoveToBornPosCallBack(CBiology* creature, bool /*bCalledBack*/) {
    if (creature) creature->RestoreBattling(m_fTime, m_fDelayTime);
}

void CMonster::RestoreBattling(float fTime, float fDelay) {
    const Ptr target = m_Target;
    if (FastSecondAttack() && HasDoneSecondAttack()) {
        SetFastPlaySpeed(0.0f);
        SetHasDoneSecondAttack(false);
    }
    // A fighter that attacks the same living target next stays where it is.
    const bool bTargetAlive = target && !target->IsDied();
    const bool bStay = bTargetAlive && AttacksAgain(m_nPosition, PositionOf(target));
    if (!bStay && !IsDied()) {
        const stage::Vector3 pos = GetPos();
        if (pos.x != m_VecBornPos.x || pos.z != m_VecBornPos.y) {
            SetPos(m_VecBornPos.x, m_VecBornPos.y, 0.0f);
            CheckPetRestoreBattling();
        }
    }
    GameState::GetInstance().ResetTimeManger(false);
    CBiology::RestoreBattling(fTime, fDelay);
    if (FastSecondAttack() && !HasDoneSecondAttack()) {
        SetTarget(target);
        if (m_MonsterInfo) {
            UseSkill(m_MonsterInfo->GetSkillID(0), static_cast<std::uint32_t>(m_MonsterInfo->GetSkillLv(0)), 0, false);
        }
        SetHasDoneSecondAttack(true);
    }
}

// ---- damage display

bool CMonster::AddDamageResult(const DamageResultPtr& result) {
    if (!result) {
        DebugCustom::LogError("AddDamageResult: no result for " + std::to_string(GetUid()));
        return false;
    }
    m_lstSeeDam.push_back(CSeeDameInfo{CSeeDamgeCompare(result->fTime, result->result.stAttackerWho), result});
    return true;
}

void CMonster::PrepareFighter() {
    ReserveFightRoom();
    m_lstSeeDam.reserve(kFightSideRoom);
    m_lstKill.reserve(kFightSideRoom);
    // Enough for a hit on a whole side with its results coming back.
    SkillCastInfo::ResultSpares().Fill(2 * kFightSideRoom);
    SkillCastInfo::DamageRecordSpares().Fill(2 * kFightSideRoom);
    // The lists a hit borrows (its targets, their ids and its results), as
    // many as a hit with a chain and a counter-attack borrows at once.
    constexpr std::size_t kBorrowed = 8;
    stage::ScratchVector<Ptr>::Reserve(kBorrowed, kFightSideRoom);
    stage::ScratchVector<std::uint64_t>::Reserve(kBorrowed, kFightSideRoom);
    stage::ScratchVector<SkillCastInfo::ResultPtr>::Reserve(kBorrowed, kFightSideRoom);
    AttackState::PrepareHitWork();
    // The states a fighter's turns go through, two of each.
    ObjectState::PrepareSpares(shared_from_this(), {StateID_Stand, StateID_Idle, StateID_Auto, StateID_Move,
                                                    StateID_Attack, StateID_BattleIng, StateID_Strike});
    // An empty entry for the callback of the fighter's moves to come.
    ObjectState::StopFindPathFuns().try_emplace(GetUid());
}

CBiology::DamageResultPtr CMonster::GetFinalResult() {
    return m_lstSeeDam.empty() ? nullptr : m_lstSeeDam.back().sValue;
}

void CMonster::ShowSeenDamage(float fTime, bool bCheckTime, bool bDirectFast) {
    for (auto it = m_lstSeeDam.begin(); it != m_lstSeeDam.end();) {
        if (bDirectFast || (bCheckTime && it->sKey.m_fTime <= fTime)) {
            m_lstKill.push_back(it->sValue);
            it = m_lstSeeDam.erase(it);
        } else {
            ++it;
        }
    }
    if (m_lstKill.empty()) return;
    if (!bCheckTime) GamePointMgr::GetInstance().AddElement_HTHL(fTime, shared_from_this());
    GameHUDMgr* hud = GameHUDMgr::getSingleton();
    // By index, each record held: what a number shown or an HP set does
    // may queue more.
    for (std::size_t i = 0; i < m_lstKill.size(); ++i) {
        const DamageResultPtr damage = m_lstKill[i];
        const CAttTargetResult& result = damage->result;
        FightNumberType eType = GameHUDMgr::GetFightNumberType(result);
        if (!IsBrokenObject()) {
            const Ptr attacker = CreatureWorld::FindBiology(result.stAttackerWho);
            const ShownNumber shown = ShownAs(eType, attacker && attacker->IsPet());
            eType = shown.eType;
            if (hud && shown.bShow && eType == FNT_Restore) {
                // Negated through unsigned arithmetic: the lowest int32 stays itself.
                const auto heal = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(result.stTagNum));
                hud->ShowFightNumberEx(GetUid(), result.stAttackerWho, {}, FNT_Restore, heal, {0.0f, 0.0f, 0.0f},
                                       fInteractiveHeight);
            } else if (hud && shown.bShow) {
                hud->ShowFightNumber(GetUid(), result.stAttackerWho, eType, result.stTagNum,
                                     CColor_Configure::Instance().getColorex(CC_PIAOZI_MONSTER));
            }
        }
        // A cart or tournament replay applies the HP itself (UpdateAttackHP).
        // Other replays mark a fighter whose blow spread over several hits
        // too, but apply no HP of their own: there the result's HP holds, or
        // the fighter would take no damage for the rest of the fight.
        if (eType != FNT_Miss && !(m_bArenaStatus && IsArenaFight())) {
            SetHp(result.nTagHp);
        }
    }
    SkillCastInfo::DamageRecordSpares().KeepAll(m_lstKill);
}

void CMonster::UpdateAttackHP() {
    if (IsArenaFight() && m_nSetAttackHP > 0) SetHp(m_nSetAttackHP);
}

// ---- the pet

void CMonster::CheckPetFollowInBattle(float /*fTime*/, float /*fDeltaTime*/) {
    if (const std::shared_ptr<CPet> pet = PetOf(*this))
        pet->StartSynMasterPos(std::static_pointer_cast<CMonster>(shared_from_this()));
}

void CMonster::CheckPetStopMove() {
    if (const std::shared_ptr<CPet> pet = PetOf(*this)) pet->StopMove();
}

void CMonster::CheckPetRestoreBattling() {
    if (const std::shared_ptr<CPet> pet = PetOf(*this)) pet->RestoreBattling(0.0f, 0.0f);
}

void CMonster::SetPetDead() {
    if (const std::shared_ptr<CPet> pet = PetOf(*this)) {
        pet->Die(true);
        pet->OnDead();
    }
}

// ---- death

void CMonster::OnDead() {
    ServerFightMgrEx& seeded = ServerFightMgrEx::Instance();
    bool bOrdinary = false;
    if (CartData::GetInstance().IsCartFight() || seeded.IsCanServerFight()) {
        if (IsRed()) {
            if (const std::shared_ptr<CHero> hero = RosterHero(m_lHeroMonsterID)) {
                seeded.AddDieHero(m_lHeroMonsterID);
                hero->SetDie();
            }
        }
    } else if (!TournData::Instance().IsTournFight()) {
        bOrdinary = true;
        const MainBattleLogic* screen = MainBattleLogic::GetInstance();
        const bool bOver = screen != nullptr && screen->IsFightOver();
        const std::shared_ptr<CHero> hero = IsRed() && !bOver ? RosterHero(m_lHeroMonsterID) : nullptr;
        if (hero) {
            if (auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqHeroDie>(Msg_C_S_ReqHeroDie::kMsgType)) {
                msg->lOnlyID = m_lHeroMonsterID;
                MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
            }
            hero->SetDie();
        }
    }
    TotalCount(0);
    if (Fight* fight = GameState::GetInstance().RunningFight(); fight && fight->DelMember(GetUid()) && bOrdinary) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // Only a decided fight ends: a side left with fighters fights on.
        if (!(role && role->CanUseServerFight()) && fight->End() != eWinOrLos_None) {
            if (const auto& countDown = GameTransitions::Get().fightCountDown) countDown();
        }
    }
    SetPetDead();
    CBiology::OnDead();
}
