/*
 * Carries a creature along its path while it dodges, with the times taken from the skill being
 * cast. StartCommand schedules the skill's events and works out speed, direction and duration;
 * CheckState then moves the creature a little on each pass. In hide mode it is not moved step by
 * step but put on the end cell when the dodge is over. StopImp only aims at the next state, while
 * ClearState undoes what the dodge did to the creature, so leaving goes through ClearState.
 */
#include <algorithm>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/ReactionStates.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace creature_states;

DodgeState::DodgeState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Dodge;
    dodgeAnim = MakeAction(m_obj, ActionSpec{}.Full(GlobleConfig::s_strDodge));
    // The legs dodge while the arms put the weapon away.
    dodgeAnim2hold = MakeAction(m_obj, ActionSpec{}
                                           .Full(GlobleConfig::s_strBattling)
                                           .Upper(GlobleConfig::s_strSwordEnd)
                                           .CallbackTime(0.2f)
                                           .Hook(&CBiology::Dodge));
    // This type plays separate clips for the upper and lower body, so the lower clip has to be
    // named as well.
    dodgeAnim2hold->eType = EAT_upperlower;
    dodgeAnim2hold->strLower(GlobleConfig::s_strDodge);
}

ObjectState::Ptr DodgeState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<DodgeState>(creature);
}

// Returns true only when the cast skill has an information row. Earlier events are cleared after
// the lookups, so a failed call leaves them as they were.
bool DodgeState::ScheduleHits(float fTime) {
    CBiology& c = *m_obj;
    const std::int64_t skillId = c.m_SkillCastInfo.uSkillID;
    // No cast (skill number 0) means no record: nothing to dodge.
    if (skillId == GlobleConfig::s_nInvalidSkillID) return false;
    const std::shared_ptr<CSkillTable>& skills = CSkillTable::Instance();
    const std::shared_ptr<CSkillInfoTable>& infos = CSkillInfoTable::Instance();
    if (!skills || !infos) return false;
    // The row number is the low 32 bits of the skill number: 0x500000064 gives 0x64, row 100. A
    // custom skill's icon number, where there is one, takes its place.
    std::int32_t infoId = static_cast<std::int32_t>(skillId & 0xFFFFFFFF);
    if (const std::optional<std::int32_t> icon = GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(skillId)) {
        infoId = *icon;
    }
    m_newskillinfo = infos->GetSkillInfoPair(infoId);
    if (!m_newskillinfo) {
        DebugCustom::LogError("Dodge: no skill information row " + std::to_string(infoId));
        return false;
    }
    ClearTimeEvent();
    // Hide mode needs at least one hit time and no 0 among them: {0.3, 0.6} turns it on, {} and
    // {0.3, 0} do not. A 0 also ends the loop, so hits listed after it are not scheduled.
    bHideMode = !m_newskillinfo->lstHitTime.empty();
    for (const float fHit : m_newskillinfo->lstHitTime) {
        if (fHit == 0.0f) {
            bHideMode = false;
            break;
        }
        // Hit times count from the start of the cast action: a start at 10, a begin time of 0.1
        // and a hit at 0.3 come due at 10.4.
        AddTimeEvent(fTime + fHit + m_newskillinfo->m_fcastActionBeginTime,
                     static_cast<EventFunction>(&DodgeState::_TimeEvent_HitTarget));
    }
    if (m_newskillinfo->m_ncastEffect != 0) {
        AddTimeEvent(fTime + m_newskillinfo->m_fcastEffectBeginTime,
                     static_cast<EventFunction>(&DodgeState::_TimeEvent_PlayEffect));
    }
    return true;
}

void DodgeState::StartCommand(float fTime, StateID /*from*/) {
    if (!ScheduleHits(fTime)) return;
    m_bStarted = true;
    CBiology& c = *m_obj;
    totaltimer = perTiletimer = curTiletimer = 0.0f;
    const PathTiming timing = TimePath(c, *dodgeAnim, *dodgeAnim2hold);
    fTimePerTile = timing.fTimePerTile;
    fTimeTotal = timing.fTotal;
    endGrid = timing.end;
    if (c.holdWeapon()) {
        c.SyncAction(dodgeAnim, false, nullptr);
    } else {
        c.SyncAction(dodgeAnim2hold, false, nullptr);
        c.SyncHoldFlag(true);
    }
    const SearchNode* head = c.movePaths.Head();
    // A move needs a second node and positive times. Without them the speed division below has no
    // meaning, and m_bWalking is not set.
    if (head && head->parent && fTimeTotal > 0.0f && fTimePerTile > 0.0f) {
        curTiletimer = StepTime(*head, *head->parent, fTimePerTile);
        const stage::Vector3 pos = c.GetPos();
        vDir = c.aimPoint - stage::Vector2{pos.x, pos.z};
        // A tile is half a unit, so 0.25 seconds per tile gives 2 units per second. The path's
        // total time is then replaced by that of the straight line to aimPoint: 3 units take 1.5
        // seconds. The length is needed here, so vDir is normalised only afterwards.
        speed = 0.5f / fTimePerTile;
        fTimeTotal = glm::length(vDir) / speed;
        vDir = stage::vec::Normalized(vDir);
        dq = MathEx::CalDirection(c.aimPoint.x, c.aimPoint.y, pos.x, pos.z);
        c.SetRot(dq);
        m_bWalking = true;
    }
    // The base creature's dodge pushes a Dodge command: on this very state
    // that would restart the dodge on every pass of a creature that is not
    // native, so such a command is dropped.
    const Ptr pending = m_command;
    c.DoDodge();
    // Only a Dodge command that DoDodge itself added is dropped; one of another kind stays.
    if (m_command && m_command != pending && m_command->m_StateID() == StateID_Dodge) m_command = pending;
}

void DodgeState::CheckState(float fTime, float fDeltaTime) {
    // The cap keeps one long frame from throwing the creature far ahead.
    const float fDelta = std::min(fDeltaTime, fMaxFixedTime);
    _CheckEvent(fTime, fDelta);
    // A dodge without its skill does nothing until it is replaced.
    if (!m_bStarted) return;
    totaltimer += fDelta;
    perTiletimer += fDelta;
    CBiology& c = *m_obj;
    if (!c.movePaths.Head()) {
        // A dodge that ran off its path ends as at the end of its time.
        if (m_bWalking) {
            if (bHideMode) PutOnEndCell();
            StopImp();
        }
        return;
    }
    if (totaltimer > fTimeTotal) {
        if (bHideMode) PutOnEndCell();
        StopImp();
        return;
    }
    if (!bHideMode) {
        const stage::Vector3 pos = c.GetPos();
        const stage::Vector2 next = stage::Vector2{pos.x, pos.z} + vDir * (fDelta * speed);
        // Cells are half a unit wide, so the index is the doubled coordinate, rounded: 3.2 becomes
        // 6.4, then cell 6. The test comes before SetPos, so a native creature stops in front of
        // the blocked cell, while others pass on.
        const auto cx = static_cast<std::int32_t>(stage::Round(next.x * 2.0f));
        const auto cz = static_cast<std::int32_t>(stage::Round(next.y * 2.0f));
        if (c.IsNative() && IsBlockedCell(cx, cz)) {
            StopImp();
            return;
        }
        c.SetPos(next.x, next.y, 0.0f);
    }
    if (perTiletimer > curTiletimer) AdvanceSteps();
}

void DodgeState::AdvanceSteps() {
    CBiology& c = *m_obj;
    // Whole step times that have passed: 0.35 seconds at 0.1 per step make 3. A step time of 0
    // counts as no steps, which avoids dividing by it.
    const auto steps = curTiletimer > 0.0f ? static_cast<std::int32_t>(perTiletimer / curTiletimer) : 0;
    // The caller has checked that there is a head, and the loop stops at the last node, so the
    // head read below is not null. The parent link leads forward, to the next cell on the way.
    for (std::int32_t i = 0; i < steps && c.movePaths.Head()->parent; ++i) {
        c.movePaths.DropHead();
        ++step;
    }
    const SearchNode* reached = c.movePaths.Head();
    if (const SearchNode* next = reached->parent) {
        curTiletimer = StepTime(*reached, *next, fTimePerTile);
        c.movePaths.DropHead();
        perTiletimer = 0.0f;
    } else if (bHideMode) {
        PutOnEndCell();
    }
}

// Without an end cell the creature stays where it is.
void DodgeState::PutOnEndCell() {
    if (!endGrid) return;
    const stage::Vector2 centre = CellCentre(*endGrid);
    m_obj->SetPos(centre.x, centre.y, 0.0f);
}

// The creature stays inactive until ClearState turns it on again.
void DodgeState::_TimeEvent_HitTarget(float /*fTime*/, float /*fDeltaTime*/) { m_obj->SetActive(false); }

// Asks for the fight stance but does not leave the state itself. Only a native creature's path is
// cleared.
void DodgeState::StopImp() {
    if (m_obj->IsNative()) m_obj->movePaths.Clear();
    m_aimStateID = StateID_BattleIng;
    totaltimer = 0.0f;
}

void DodgeState::ClearState() {
    CBiology& c = *m_obj;
    c.RestoreBattling(0.0f, 0.0f);
    c.SetActive(true);
    // A hit event left in the list could switch the creature off again after it was made active.
    ClearTimeEvent();
    if (IsBlockedUnder(c.GetPos())) {
        PutOnEndCell();
        m_aimStateID = StateID_BattleIng;
    }
    if (endGrid) c.SendStop(&*endGrid);
    if (c.IsNative()) c.movePaths.Clear();
}

// Puts back the command that was waiting, whatever the calls in ClearState do to m_command.
void DodgeState::ClearStateKeepingCommand() {
    const Ptr accepted = m_command;
    ClearState();
    m_command = accepted;
}

// Dying always breaks a dodge, and so does mounting by a player other than the main role. A
// refused command cleans nothing up, so the dodge simply runs on.
bool DodgeState::PermitCommand(float /*fTime*/, StateID to) {
    CBiology& c = *m_obj;
    const bool bOtherPlayerMounts =
        c.IsPlayer() && !c.IsMainRole() && (to == StateID_Reving || to == StateID_Riding);
    if (to != StateID_Die && !bOtherPlayerMounts) return false;
    ClearStateKeepingCommand();
    return true;
}

// Accepts every state. Unlike PermitCommand, it keeps whatever m_command holds after the clean-up.
bool DodgeState::PermitState(float /*fTime*/, StateID /*to*/) {
    ClearState();
    return true;
}

void DodgeState::Destroy() {
    StopImp();
    ClearStateKeepingCommand();
}
