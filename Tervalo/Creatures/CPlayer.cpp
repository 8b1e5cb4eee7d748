/*
 * Keeps a player's hit points within their limits, queues damage results and takes state commands.
 * The points live in the character attributes behind m_formulardata, and without those the setters
 * do nothing. IsDied writes through SetHp too when a safe game state has to keep the player alive.
 * AddDamageResult only queues; OnSeeDamage later empties that map and calls SetHp with the points
 * a result leaves.
 */
#include "Tervalo/Creatures/CPlayer.h"

#include <algorithm>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// GameMain's game states in which a player cannot die.
constexpr std::int32_t kGame = 5, kProbe = 7, kTreasureHouse = 10, kPetProbe = 11;

// The member name of a player's class, as the runtime writes it.
std::string ClassName(tEntity_Class classId) {
    switch (classId) {
        case tEntity_Class_Player:
            return "tEntity_Class_Player";
        case tEntity_Class_HeroPhoto:
            return "tEntity_Class_HeroPhoto";
        default:
            return stage::IntegerToString(static_cast<std::int32_t>(classId));
    }
}

}  // namespace

CPlayer::CPlayer(tEntity_Class classId, std::uint64_t uId) : CBiology(uId) { m_classId = classId; }

bool CPlayer::IsSafeState(std::int32_t nGameState) {
    return nGameState == kGame || nGameState == kProbe || nGameState == kTreasureHouse || nGameState == kPetProbe;
}

void CPlayer::SetMaxHp(std::int32_t nHp) {
    if (m_formulardata && m_formulardata->m_charattr) m_formulardata->m_charattr->SetCharAttr(eCharAttr_HPMax, nHp);
}

void CPlayer::SetHp(std::int32_t nHp) {
    if (!m_formulardata || !m_formulardata->m_charattr) return;
    // The cap comes before the floors: with a maximum of 500 a request for 800 stores 500, and in
    // a safe state even a maximum of 0 ends as 1.
    std::int32_t value = std::min(nHp, GetMaxHp());
    if (IsSafeState(GameState::GetInstance().GetGameState()) && value <= 1) value = 1;
    // Hit points are unsigned: a negative value would read back as about
    // four billion and a dead player would count as alive.
    value = std::max(value, 0);
    m_formulardata->m_charattr->SetCharAttr(eCharAttr_HP, value);
    UpdateHp();
}

bool CPlayer::IsDied() {
    if (GetHp() >= 1) return false;
    if (IsSafeState(GameState::GetInstance().GetGameState())) {
        // The query changes the player here, so asking is not free of side effects.
        SetHp(1);
        return false;
    }
    return true;
}

bool CPlayer::AddDamageResult(const DamageResultPtr& result) {
    if (!result) return false;
    // The map sorts by time, then attacker, which is the order of display. For two results of
    // attacker 7 at time 2.5 the first stays and the second is dropped.
    return m_mapSeeDam.try_emplace({result->fTime, result->result.stAttackerWho}, result).second;
}

void CPlayer::PushCommand(StateID state) {
    // With state processing off the command is dropped, not kept for later.
    if (!m_bProcessState) return;
    if (GlobleConfig::m_bLogState && IsMainRole()) {
        const stage::FrameClock& clock = stage::FrameClock::GetInstance();
        DebugCustom::Log(stage::Format("{0}主角创建命令{1} Time={2} Frame={3}", ClassName(m_classId),
                                       ObjectState::StateName(state), clock.RealtimeSinceStartup(),
                                       clock.FrameCount()));
    }
    TakeCommand(state);
}
