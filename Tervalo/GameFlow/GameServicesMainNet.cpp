// The game's answers to the player-state pushes: the main role is the player
// manager's master, seen through MainRoleNetRole; a worn piece and its
// hero's recompute come from the roster; the gain tip is the items'; the
// battle-result and ten-draw screens say whether they wait; a pushed visit
// refreshes the town HUD's visit button and model while the HUD is shown.

#include <memory>

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleNetRole.h"
#include "Tervalo/PlayerData/GameMainNet.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/World/GameMainLogic.h"

void GameServices::InstallMainNetAnswers() {
    GameMainNet::Answers& game = GameMainNet::Game();
    // The view of the current master; made again when the master changes.
    game.mainRole = [view = std::shared_ptr<MainRoleNetRole>()]() mutable -> IGameMainNetRole* {
        const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
        if (!master) {
            view.reset();
            return nullptr;
        }
        if (!view || view->Role() != master) view = std::make_shared<MainRoleNetRole>(master);
        return view.get();
    };
    game.findHeroEquip = [](std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID) -> CCharItem* {
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false);
        return hero ? hero->GetEquipByOnlyID(lItemOnlyID) : nullptr;
    };
    game.updateHero = [](std::int64_t lHeroOnlyID) {
        if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, true)) hero->Update();
    };
    game.showGetItem = [](std::int32_t nItemID, std::int32_t nValue, bool bRefresh, std::int64_t lOnlyHeroID,
                          std::int32_t nQuality) {
        ItemLogicCommon::ShowGetItem(nItemID, nValue, bRefresh, lOnlyHeroID, nQuality);
    };
    game.isWaitServerResult = [] {
        const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
        return screen != nullptr && screen->m_bWaitServerResult;
    };
    // The draw screen's pending flag keeps the item gains quiet until its reply.
    game.isReqTenConSkill = [] {
        const TenConSkillLogic* screen = TenConSkillLogic::GetInstance();
        return screen != nullptr && screen->IsReqTenConSkill();
    };
    game.refreshNpcVisit = [] {
        GameMainLogic* hud = GameMainLogic::GetInstance();
        if (hud && hud->IsShow()) hud->RefreshNpcVisit();
    };
}
