// The shared helper's parts on the hero screens: the tower's speedy fight,
// which the formation screen starts, and the defending-hero cell.

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroDefendInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"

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
