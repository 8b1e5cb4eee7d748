// The shared helper's fight starts: the tower's speedy fight with its end
// callback, the fight maps' entry, and the engine's time scale during
// fights.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroDefendInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"

namespace {

// The speedy fight's map fight: no NPC, NPC type 4, no task monster, no map
// point.
constexpr std::int32_t kSpeedyNpcType = 4;

}  // namespace

void LogicCommon::SpeedyFight(std::int32_t nDifficulty, std::int32_t nOPIndex, std::int32_t nMonsterID,
                              CALLFightOver call, bool bShowWarning, CALLCleared cleared) {
    if (call) m_pCall = std::move(call);
    if (cleared) m_pCleared = std::move(cleared);
    m_nDifficulty = nDifficulty;
    m_nLastOPIndex = nOPIndex;
    m_nSpeedyMonster = nMonsterID;
    if (!bShowWarning) {
        ReturnBattleCallBack(true);
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(TableString(eEnumType_WarmAlarm), TableString(eEnumType_UseLasterBattle),
                  [this](bool bYes) { ReturnBattleCallBack(bYes); }, eTypeYesNo);
    }
}

void LogicCommon::ReturnBattleCallBack(bool bPressedYes) {
    HeroBattleLogic* formation = HeroBattleLogic::GetInstance();
    if (formation == nullptr) return;
    if (bPressedYes) {
        formation->TryBattle();
    } else {
        formation->SetVisible(true);
    }
}

void LogicCommon::StartSpeedFight(bool bTowerFight) {
    GameLogicManager::GetInstance().SetRandMonsterID(m_nDifficulty, m_nSpeedyMonster, false, bTowerFight, 0,
                                                      kSpeedyNpcType, false, 0);
}

void LogicCommon::FightCallBack(bool bWin) {
    // A copy, so the callback may store another one while it runs.
    if (const CALLFightOver call = m_pCall) call(m_nLastOPIndex, bWin);
    ClearSpeedFight();
}

void LogicCommon::ClearSpeedFight() {
    m_pCall = nullptr;
    m_nLastOPIndex = -1;
    m_nSpeedyMonster = 0;
    // Moved out first, so what it undoes may start another speedy fight.
    const CALLCleared cleared = std::move(m_pCleared);
    m_pCleared = nullptr;
    if (cleared) cleared();
}

void LogicCommon::EnterFight(std::int32_t nFightMapID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.LastFlyMapID(-1);
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) hub.LastFlyPos(role->GetPos());
    GameMain::GetInstance().EnterFightMap(nFightMapID);
}

void LogicCommon::SoloArenaFight(std::int32_t /*nSoloID*/) { EnterFight(kArenaFightMapID); }

float LogicCommon::GetTimeScale(bool bAddBuff) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (!role) return 1.0f;
    return CMainRole::Host().GetTimeScale(role->GetCurFightSpeed(bAddBuff));
}

void LogicCommon::CheckTimeScale(bool bCanOpen) {
    float fScale = 1.0f;
    if (bCanOpen) {
        const CommonXML& common = CommonXML::Instance();
        fScale = common.m_bTestOpenSpeed ? common.m_fTestFightSpeed : GetTimeScale(true);
    }
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    if (clock.TimeScale() != fScale) clock.SetTimeScale(fScale);
}

// ---- the defending-hero cell

namespace {
HeroDefendInfoCtrl* DefendCell(stage::SceneNode* obj) {
    return obj != nullptr ? obj->GetComponent<HeroDefendInfoCtrl>() : nullptr;
}
}  // namespace

void LogicCommon::InitHeroDefend(stage::SceneNode* obj) {
    if (obj != nullptr) obj->AddComponent<HeroDefendInfoCtrl>();
}

void LogicCommon::RefreshDefendHero(stage::SceneNode* obj, std::int32_t eDefendType) {
    if (HeroDefendInfoCtrl* cell = DefendCell(obj)) cell->UpdateDefendInfo(static_cast<::eDefendType>(eDefendType));
}

void LogicCommon::RefreshDefendHero(stage::SceneNode* obj, const CHero* pHero) {
    HeroDefendInfoCtrl* cell = DefendCell(obj);
    if (cell != nullptr && pHero != nullptr) cell->UpdateDefendInfo(pHero, eDB_None);
}

void LogicCommon::RefreshDefendHeroByID(stage::SceneNode* obj, std::int64_t lHeroOnlyID) {
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false)) {
        RefreshDefendHero(obj, hero.get());
    }
}

stage::SceneNode* LogicCommon::GetDefendHeroBtn(stage::SceneNode* obj) {
    HeroDefendInfoCtrl* cell = DefendCell(obj);
    return cell != nullptr ? cell->GetButton_HeroObject() : nullptr;
}
