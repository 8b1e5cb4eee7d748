#pragma once
// The roster's answers to the wine house: the tavern slots, their standing
// places and the hiring, the hero detail screen opened on a hired hero, and
// the shop's buy panel on the tavern's goods.

#include "Tervalo/Town/WineHouseHost.h"

class GameWineHouseHost : public WineHouseHost {
public:
    void SetShopRandHero(const std::vector<S_Hero>& heroes) override;
    void AckRecruitHero(std::int64_t lOnlyID) override;
    void TryHeroRecruit(std::int32_t nSlot, RecruitCallBack callBack) override;
    bool HaveGoodShopHero() override;
    void RandShopHeroPos() override;
    std::int32_t GetShopHeroPos(std::int32_t nSlot) override;
    std::int32_t GetWineHouseHeroCount() override;
    // The hero detail screen shows the hero (nothing without the screen).
    void ShowHeroInfo(std::int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward) override;
    void ShowShopByItem(const CShopPair& row) override;
};
