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
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/MonsterHost.h"
#include "Tervalo/Heroes/CHero.h"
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
    fight = CMonster::Host().RunningFight();
    return fight ? fight->TimeManger().GetMember(fighter.GetUid(), false) : nullptr;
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
    MonsterHost& host = Host();
    std::int64_t rowId = skillId;
    if (host.IsCustomSkill(skillId)) {
        const std::optional<std::int32_t> icon = host.CustomSkillIcon(skillId);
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
    if ((IsRed() && m_lHeroMonsterID > 0) || host.IsBeFight()) {
        host.HeroUseSkill(m_lHeroMonsterID, uTrick, bStrike && row ? row->m_strname : std::string{});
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
    MonsterHost& host = Host();
    if ((IsRed() && m_lHeroMonsterID > 0) || host.IsBeFight()) host.HeroUseSkill(m_lHeroMonsterID, uTrick, {});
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
    MonsterHost& host = Host();
    // A fighter that attacks the same living target next stays where it is.
    const bool bTargetAlive = target && !target->IsDied();
    bool bStay = false;
    if (host.IsCartFight() || host.IsTournFight()) {
        bStay = bTargetAlive && host.ArenaCheckNextAttack(m_nPosition, PositionOf(target));
    } else {
        bStay = host.IsCanServerFight() && bTargetAlive &&
                host.ServerFightCheckNextAttack(m_nPosition, PositionOf(target));
    }
    if (!bStay && !IsDied()) {
        const stage::Vector3 pos = GetPos();
        if (pos.x != m_VecBornPos.x || pos.z != m_VecBornPos.y) {
            SetPos(m_VecBornPos.x, m_VecBornPos.y, 0.0f);
            CheckPetRestoreBattling();
        }
    }
    if (const auto& reset = CreatureWorld::Slots().resetTimeManger) reset(false);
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

CBiology::DamageResultPtr CMonster::GetFinalResult() {
    return m_lstSeeDam.empty() ? nullptr : m_lstSeeDam.back().sValue;
}

void CMonster::OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast) {
    if (m_lstSeeDam.empty()) return;
    for (auto it = m_lstSeeDam.begin(); it != m_lstSeeDam.end();) {
        if (bDirectFast || (bCheckTime && it->sKey.m_fTime <= fTime)) {
            m_lstKill.push_back(it->sValue);
            it = m_lstSeeDam.erase(it);
        } else {
            ++it;
        }
    }
    if (m_lstKill.empty()) return;
    if (!bCheckTime) Host().AddHitOutline(fTime, *this);
    GameHUDMgr* hud = GameHUDMgr::getSingleton();
    for (const DamageResultPtr& damage : m_lstKill) {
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
        if (eType != FNT_Miss && !(m_bArenaStatus && (Host().IsCartFight() || Host().IsTournFight()))) {
            SetHp(result.nTagHp);
        }
    }
    m_lstKill.clear();
}

void CMonster::UpdateAttackHP() {
    MonsterHost& host = Host();
    if ((host.IsCartFight() || host.IsTournFight()) && m_nSetAttackHP > 0) SetHp(m_nSetAttackHP);
}

// ---- the pet

void CMonster::CheckPetFollowInBattle(float /*fTime*/, float /*fDeltaTime*/) {
    if (m_lPetOnlyID >= 1) Host().FighterPet(m_lPetOnlyID, *this, MonsterHost::PetAction::Follow);
}

void CMonster::CheckPetStopMove() {
    if (m_lPetOnlyID >= 1) Host().FighterPet(m_lPetOnlyID, *this, MonsterHost::PetAction::StopMove);
}

void CMonster::CheckPetRestoreBattling() {
    if (m_lPetOnlyID >= 1) Host().FighterPet(m_lPetOnlyID, *this, MonsterHost::PetAction::Restore);
}

void CMonster::SetPetDead() {
    if (m_lPetOnlyID >= 1) Host().FighterPet(m_lPetOnlyID, *this, MonsterHost::PetAction::Dead);
}

// ---- death

void CMonster::OnDead() {
    MonsterHost& host = Host();
    bool bOrdinary = false;
    if (host.IsCartFight() || host.IsCanServerFight()) {
        if (IsRed()) {
            if (const std::shared_ptr<CHero> hero = host.FindHero(m_lHeroMonsterID)) {
                host.AddDieHero(m_lHeroMonsterID);
                host.SetHeroDie(*hero);
            }
        }
    } else if (!host.IsTournFight()) {
        bOrdinary = true;
        const std::shared_ptr<CHero> hero = IsRed() && !host.IsFightOver() ? host.FindHero(m_lHeroMonsterID) : nullptr;
        if (hero) {
            if (auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqHeroDie>(Msg_C_S_ReqHeroDie::kMsgType)) {
                msg->lOnlyID = m_lHeroMonsterID;
                MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
            }
            host.SetHeroDie(*hero);
        }
    }
    TotalCount(0);
    if (Fight* fight = host.RunningFight(); fight && fight->DelMember(GetUid()) && bOrdinary) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // Only a decided fight ends: a side left with fighters fights on.
        if (!(role && role->CanUseServerFight()) && fight->End() != eWinOrLos_None) host.CallBackByCountDown();
    }
    SetPetDead();
    CBiology::OnDead();
}
