#pragma once
// What the wine house asks of the hero roster and of the screens it opens:
// the tavern's four slots (their heroes, seats and recruitment), the hero
// detail screen and the shop. The base answers as a game without a roster:
// no tavern heroes, nothing recruited. The roster installs its answers
// (WineHouseHostSlot::Set); tests a recording double. The tavern slot's
// hero as the screens read it, the hero panel of a slot and the return to
// the main town are the main town HUD's seam (GameMainLogicHost).

#include <cstdint>
#include <functional>
#include <vector>

#include "Tervalo/Records/S_Hero.h"
#include "Utilites/Core/HostSlot.h"

class CShopPair;

class WineHouseHost {
public:
    virtual ~WineHouseHost() = default;

    // GameHeroMgr.SetShopRandHero: the tavern slots take the four records and
    // every slot gets a new random seat 0..3.
    virtual void SetShopRandHero(const std::vector<S_Hero>& /*heroes*/) {}
    // GameHeroMgr.AckRecruitHero: the recruitment of the hero with that only
    // id finished (the slot cleared, the caller's recruit callback run).
    virtual void AckRecruitHero(std::int64_t /*lOnlyID*/) {}
    // GameHeroMgr.TryHeroRecruit: prices, confirms and sends request 33; a
    // negative slot sends nothing. The callback gets the recruited hero's
    // only id once the recruitment succeeded.
    using RecruitCallBack = std::function<void(std::int64_t lOnlyID)>;
    virtual void TryHeroRecruit(std::int32_t /*nSlot*/, RecruitCallBack /*callBack*/) {}
    // GameHeroMgr.HaveGoodShopHero: some tavern hero reaches the alert quality.
    virtual bool HaveGoodShopHero() { return false; }
    // GameHeroMgr.RandShopHeroPos: every slot a new random seat 0..3.
    virtual void RandShopHeroPos() {}
    // GameHeroMgr.GetShopHeroPos: the seat of a slot.
    virtual std::int32_t GetShopHeroPos(std::int32_t /*nSlot*/) { return 0; }
    // GameHeroMgr.GetHeroListByState(eHS_WineHouse).Count: the length of the
    // tavern list, whose entry i is slot i's hero (GetShopHeroByIndex); 0
    // without a list.
    virtual std::int32_t GetWineHouseHeroCount() { return 0; }
    // HeroDetailLogic.ShowHeroInfo.
    virtual void ShowHeroInfo(std::int64_t /*lOnlyID*/, bool /*bNew*/, bool /*bReset*/, bool /*bFirstReward*/) {}
    // ShopLogic.ShowByItem(row, no item, false), the shop shown first when hidden.
    virtual void ShowShopByItem(const CShopPair& /*row*/) {}
};

using WineHouseHostSlot = HostSlot<WineHouseHost>;
