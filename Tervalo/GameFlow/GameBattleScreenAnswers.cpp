// The game's answers that the battle screen gives: to the fighters, the
// battle set-up, the roster, the quests, the formation screen and the
// state switch of the logic hub.
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Battle/MainBattleNet.h"
#include "Tervalo/GameFlow/GameBattleHost.h"
#include "Tervalo/GameFlow/GameHeroBattleHost.h"
#include "Tervalo/GameFlow/GameHeroRosterHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMonsterHost.h"
#include "Tervalo/GameFlow/GameQuestHost.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"

void GameMonsterHost::HeroUseSkill(std::int64_t heroId, std::uint32_t uTrick, const std::string& strName) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance())
        screen->HeroUseSkill(static_cast<std::uint64_t>(heroId), uTrick, strName);
}

bool GameMonsterHost::IsFightOver() {
    const MainBattleLogic* screen = MainBattleLogic::GetInstance();
    return screen != nullptr && screen->IsFightOver();
}

void GameBattleHost::ShowBattleAnim(std::uint64_t uAttackerID) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowBattleAnim(uAttackerID);
}

void GameBattleHost::ShowLastHitEffect() {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowLastHitEffect(true);
}

std::int64_t GameHeroRosterHost::BattleHeroOnlyID() {
    const MainBattleLogic* screen = MainBattleLogic::GetInstance();
    return screen != nullptr ? static_cast<std::int64_t>(screen->OnlyID()) : 0;
}

bool GameQuestHost::IsBattleScreenShown() {
    MainBattleLogic* screen = MainBattleLogic::GetInstance();
    return screen != nullptr && screen->IsShow();
}

void GameHeroBattleHost::UpdateHeroState(std::int64_t lOnlyID) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->UpdateHeroState(lOnlyID);
}

namespace {

BattleItemInfoCtrl& ItemCell(stage::SceneNode& cell) {
    BattleItemInfoCtrl* ctrl = cell.GetComponent<BattleItemInfoCtrl>();
    if (ctrl == nullptr) ctrl = cell.AddComponent<BattleItemInfoCtrl>();
    ctrl->Bind();
    return *ctrl;
}

}  // namespace

void GameHeroBattleHost::InitBattleItemCell(stage::SceneNode& cell, const CCharItem* item) {
    ItemCell(cell).InitData(item);
}

void GameHeroBattleHost::SetBattleItemCellSelect(stage::SceneNode& cell, bool bSelect) {
    ItemCell(cell).SetSelect(bSelect);
}

void GameServices::InstallBattleScreen() {
    MainBattleNet::Install();
    HeroBattleHostSlot::Set(std::make_shared<GameHeroBattleHost>());
}

bool GameHeroBattleHost::IsCartFight() { return CartData::GetInstance().IsCartFight(); }

void GameHeroBattleHost::ReqStartCartFight() { CartLogic::ReqStartCartFight(); }

void GameHeroBattleHost::LeaveCartFight() {
    CartData& data = CartData::GetInstance();
    data.IsNeedShowCart(true);
    data.ClearCartFightData();
}

std::int64_t GameHeroBattleHost::GetSelOnlyID() { return HeroData::GetInstance().SelOnlyID(); }

void GameHeroBattleHost::SetSelOnlyID(std::int64_t lOnlyID) { HeroData::GetInstance().SelOnlyID(lOnlyID); }

bool GameHeroBattleHost::IsSpeedFight() { return LogicCommon::GetInstance().IsSpeedFight(); }

void GameHeroBattleHost::StartSpeedFight() { LogicCommon::GetInstance().StartSpeedFight(); }

void GameHeroBattleHost::ClearSpeedFight() { LogicCommon::GetInstance().ClearSpeedFight(); }

void GameHeroBattleHost::CheckQuest(std::int32_t nType, std::int32_t nTarget, std::int32_t nCount,
                                    std::int32_t nParam1, std::int32_t nParam2, std::int32_t nParam3) {
    GameQuestMgr::GetInstance().CheckQuest(static_cast<eRequirement_Type>(nType), nTarget, nCount, nParam1 != 0,
                                           nParam2 != 0, nParam3);
}
