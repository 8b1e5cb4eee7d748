#pragma once
// The roster's answers to the wine house: the tavern slots, their standing
// places and the hiring. The hero detail screen and the shop it opens keep
// their base answers until those screens answer here.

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
};
