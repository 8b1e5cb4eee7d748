/*
 * Serves the wine house from three places: the hero roster for the tavern slots and hiring, the
 * hero detail screen, and the shop. Hiring is the one call with a later answer, which comes back
 * through a wrapped callback.
 */
#include "Tervalo/GameFlow/GameWineHouseHost.h"

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Shops/ShopLogic.h"

namespace {
GameHeroMgr& Roster() { return GameHeroMgr::GetInstance(); }
}  // namespace

void GameWineHouseHost::SetShopRandHero(const std::vector<S_Hero>& heroes) { Roster().SetShopRandHero(heroes); }

void GameWineHouseHost::AckRecruitHero(std::int64_t lOnlyID) { Roster().AckRecruitHero(lOnlyID); }

void GameWineHouseHost::TryHeroRecruit(std::int32_t nSlot, RecruitCallBack callBack) {
    GameHeroMgr::TryHeroRecruitCallBack onHired;
    // An empty callback is not wrapped, so the roster also receives an empty one and not a wrapper
    // that would call nothing.
    if (callBack) {
        onHired = [callBack = std::move(callBack)](const GameHeroMgr::HeroPtr& hero) {
            // The caller gets the hero's id, not the hero. A null hero gives no call, so callers
            // must not wait for one.
            if (hero) callBack(hero->OnlyID());
        };
    }
    Roster().TryHeroRecruit(nSlot, std::move(onHired));
}

bool GameWineHouseHost::HaveGoodShopHero() { return Roster().HaveGoodShopHero(); }

void GameWineHouseHost::RandShopHeroPos() { Roster().RandShopHeroPos(); }

std::int32_t GameWineHouseHost::GetShopHeroPos(std::int32_t nSlot) { return Roster().GetShopHeroPos(nSlot); }

std::int32_t GameWineHouseHost::GetWineHouseHeroCount() {
    const GameHeroMgr::HeroList* list = Roster().GetHeroListByState(eHS_WineHouse);
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

void GameWineHouseHost::ShowHeroInfo(std::int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward) {
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance())
        detail->ShowHeroInfo(lOnlyID, bNew, bReset, bFirstReward);
}

void GameWineHouseHost::ShowShopByItem(const CShopPair& row) {
    ShopLogic* shop = ShopLogic::GetInstance();
    if (shop == nullptr) return;
    // A hidden shop is made visible before its row is shown; an open one is left as it is.
    if (!shop->IsShow()) shop->SetVisible(true);
    shop->ShowByItem(row, nullptr, false);
}
